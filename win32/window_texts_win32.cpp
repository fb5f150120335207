#include "window_texts_win32.h"

#include <shellapi.h>

#include <filesystem>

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

std::wstring Text(WindowText text) {
    switch (text) {
        case WindowText::MainCaption:
            return L"Tessaro Generator";
        case WindowText::AboutCaption:
            return L"About Tessaro Generator";
        case WindowText::EncryptCaption:
            return L"Create an encrypted keyfile";
        case WindowText::MountCaption:
            return L"Mount the keyfile";
        case WindowText::ResultStart:
            return L"The converted password will be shown here.";
        case WindowText::KeyfileStart:
            return L"Drag and drop the key file( any file larger than 50KB ) here.";
        case WindowText::PoolPrompt:
            return L"Please initialize the pool with a keyfile large than 50KB first.";
        case WindowText::AboutMenuItem:
            return L"&About Tessaro Generator...";
        case WindowText::ErrorCaption:
            return L"Error";
        case WindowText::LinkCaption:
            return L"User guide";
    }
    return {};
}

std::wstring ControlText(const DialogControl& control) {
    if (control.kind == ControlKind::Link) return L"<a>" + Text(WindowText::LinkCaption) + L"</a>";
    return WideFromUtf8(control.text);
}

void OpenHomePage(HWND owner) {
    const std::wstring guide = GuidePath();
    ShellExecuteW(owner, L"open", guide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tessaro::win32
