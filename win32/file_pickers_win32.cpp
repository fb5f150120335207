#include "file_pickers_win32.h"

#include <commdlg.h>

#include "input_limits.h"
#include "window_texts_win32.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

constexpr wchar_t kAllFiles[] = L"All Files (*.*)\0*.*\0";

std::optional<std::wstring> Pick(HWND owner, bool save) {
    std::wstring path(static_cast<std::size_t>(kMaxPathLength) + 1, L'\0');
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpstrFilter = kAllFiles;
    choice.lpstrFile = path.data();
    choice.nMaxFile = static_cast<DWORD>(path.size());
    choice.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!save) choice.Flags |= OFN_FILEMUSTEXIST;
    if (!(save ? GetSaveFileNameW(&choice) : GetOpenFileNameW(&choice))) return std::nullopt;
    path.resize(wcslen(path.c_str()));
    return path;
}

}  // namespace

std::optional<std::wstring> PickFileToOpen(HWND owner) {
    return Pick(owner, false);
}

std::optional<std::wstring> PickHostFile(HWND owner) {
    return Pick(owner, true);
}

std::optional<std::wstring> SingleDroppedFile(HDROP drop) {
    if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) != 1) return std::nullopt;
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, 0, path.data(), length + 1);
    path.resize(length);
    return path;
}

void ShowErrorBox(HWND owner, const std::string& message, const std::string& detail) {
    std::wstring text = WideFromUtf8(message);
    if (!detail.empty()) text += L"\n\n" + WideFromUtf8(detail);
    MessageBoxW(owner, text.c_str(), Text(WindowText::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

std::filesystem::path PathFromWide(const std::wstring& path) {
    return std::filesystem::path(path);
}

}  // namespace tessaro::win32
