// What every program does first: keep its secrets out of core files, crash dumps and debuggers
// (process_guard_posix.cpp, process_guard_win32.cpp).
#pragma once

namespace tessaro {

// Unix: makes the process non-dumpable (no core file; other processes of the same user can no
// longer attach with ptrace or read its memory) and sets the core file size limit to 0. Standard
// input, output and error that are closed are held by a read-only /dev/null, so that no file
// opened later takes their numbers (and writes to a closed output still fail). (A seal survives
// the file size limit by itself: AppendToFile holds SIGXFSZ off while it writes.)
// Windows: a crash ends the process at once, with no error box and no report or dump that could
// carry a secret, and DLLs are loaded only from the system folder, never from the current or
// the program's folder.
void HardenProcess();

}  // namespace tessaro
