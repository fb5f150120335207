#include "window_texts_win32.h"

#include <shellapi.h>

#include <filesystem>

#include "catalogue.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

// The user guide that the installer and the zip put beside the program.
std::wstring GuidePath() {
    std::wstring module(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()));
    module.resize(length);
    return (std::filesystem::path(module).parent_path() / L"README.txt").wstring();
}

struct Source {
    const char* context;
    const char* english;
};

Source SourceOf(WindowText text) {
    switch (text) {
        case WindowText::MainCaption:
            return {kMainContext, "Tessaro Generator"};
        case WindowText::AboutCaption:
            return {kAboutContext, "About %1"};
        case WindowText::EncryptCaption:
            return {kEncryptContext, "Create an encrypted keyfile"};
        case WindowText::MountCaption:
            return {kMountContext, "Mount the keyfile"};
        case WindowText::ResultStart:
            return {kMainContext, "The converted password will be shown here."};
        case WindowText::KeyfileStart:
            return {kMainContext, "Drag and drop the key file( any file larger than 50KB ) here."};
        case WindowText::PoolPrompt:
            return {kMainContext,
                    "Please initialize the pool with a keyfile large than 50KB first."};
        case WindowText::AboutMenuItem:
            return {kMainContext, "&About Tessaro Generator..."};
        case WindowText::ErrorCaption:
            return {"tessaro::Shell", "Error"};
        case WindowText::LinkCaption:
            return {kMainContext, "User guide"};
    }
    return {"", ""};
}

}  // namespace

void ChooseLanguage() {
    std::wstring locale(LOCALE_NAME_MAX_LENGTH, L'\0');
    const LANGID ui = GetUserDefaultUILanguage();
    const int length = LCIDToLocaleName(MAKELCID(ui, SORT_DEFAULT), locale.data(),
                                        static_cast<int>(locale.size()), 0);
    if (length <= 1) return;
    locale.resize(static_cast<std::size_t>(length - 1));
    if (const auto language = LanguageForLocale(Utf8FromWide(locale))) {
        SetCurrentLanguage(*language);
    }
}

std::wstring Text(WindowText text) {
    const Source source = SourceOf(text);
    std::string said = TranslateIn(CurrentLanguage(), source.context, source.english);
    if (text == WindowText::AboutCaption) {
        if (const auto at = said.find("%1"); at != std::string::npos) {
            said.replace(at, 2, "Tessaro Generator");
        }
    }
    return WideFromUtf8(said);
}

std::wstring ControlText(const char* context, const DialogControl& control) {
    if (control.kind == ControlKind::Link) return L"<a>" + Text(WindowText::LinkCaption) + L"</a>";
    if (*control.text == '\0') return {};
    return WideFromUtf8(TranslateIn(CurrentLanguage(), context, control.text));
}

void OpenHomePage(HWND owner) {
    const std::wstring guide = GuidePath();
    ShellExecuteW(owner, L"open", guide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tessaro::win32
