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
    // The product's name is the same in every language.
    constexpr char kName[] = "Tessaro Generator";
    switch (text) {
        case WindowText::MainCaption:
            return WideFromUtf8(kName);
        case WindowText::AboutCaption:
            return WideFromUtf8(Say(TextId::AboutTitle, {kName}));
        case WindowText::EncryptCaption:
            return WideFromUtf8(Say(TextId::EncryptTitle));
        case WindowText::MountCaption:
            return WideFromUtf8(Say(TextId::MountTitle));
        case WindowText::ResultStart:
            return WideFromUtf8(Say(TextId::ResultPlaceholder));
        case WindowText::KeyfileStart:
            return WideFromUtf8(Say(TextId::KeyfilePlaceholder));
        case WindowText::PoolPrompt:
            return WideFromUtf8(Say(TextId::PoolNotReady));
        case WindowText::AboutMenuItem:
            return WideFromUtf8(Say(TextId::AboutMenuItem));
        case WindowText::ErrorCaption:
            return WideFromUtf8(Say(TextId::ErrorCaption));
        case WindowText::Cancel:
            return WideFromUtf8(TranslateIn(CurrentLanguage(), kEncryptContext, "Cancel"));
        case WindowText::LinkCaption:
            return WideFromUtf8(Say(TextId::UserGuideLink));
    }
    return {};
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
