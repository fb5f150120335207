// The About box: the program's name and version, the link to its guide, OK.
#pragma once

#include <windows.h>

namespace tessaro::win32 {

// Runs a fresh About box modally over `owner`; nothing survives between two openings.
void RunAboutBox(HWND owner);

}  // namespace tessaro::win32
