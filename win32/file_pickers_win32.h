// What the window asks Windows for: the open picker, the host picker, a dropped file, an error
// box. Each dialog of the program goes through these, so they look and behave alike.
#pragma once

// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <shellapi.h>
// clang-format on

#include <filesystem>
#include <optional>
#include <string>

namespace tessaro::win32 {

// The open picker ("All Files (*.*)"); nothing when the user cancels.
std::optional<std::wstring> PickFileToOpen(HWND owner);
// The save-type picker for the file a sealed keyfile is appended to: a new or an existing file,
// never a question about replacing it, since nothing is replaced.
std::optional<std::wstring> PickHostFile(HWND owner);
// The one file of a drop; nothing when several (or none) were dropped.
std::optional<std::wstring> SingleDroppedFile(HDROP drop);
// A message box with the caption "Error" and the error icon, owned by `owner`; `detail` (the
// system's reason, figures) goes under the message.
void ShowErrorBox(HWND owner, const std::string& message, const std::string& detail = {});
// A path from the window's UTF-16 text.
std::filesystem::path PathFromWide(const std::wstring& path);

}  // namespace tessaro::win32
