// The window's own texts on Windows, in the user's language, and what the link opens.
#pragma once

#include <windows.h>

#include <string>

#include "dialog_layout.h"

namespace tessaro::win32 {

enum class WindowText {
    MainCaption,
    AboutCaption,
    EncryptCaption,
    MountCaption,
    ResultStart,
    KeyfileStart,
    PoolPrompt,
    AboutMenuItem,
    ErrorCaption,
    LinkCaption,
};

std::wstring Text(WindowText text);
// A control's shown text: its table text, or for a link its caption as a link.
std::wstring ControlText(const DialogControl& control);
// Opens the program's page (the user guide installed beside the program) with the shell.
void OpenHomePage(HWND owner);

}  // namespace tessaro::win32
