#include <windows.h>

#include <cstdlib>

#include "process_guard.h"

namespace tessaro {
namespace {

// A crash ends the process on the spot: no error box waits for a click, and Windows Error
// Reporting, which would otherwise write the process's memory (and the secrets in it) into a
// dump and may send it away, is never reached.
LONG WINAPI EndAtOnce(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception != nullptr && exception->ExceptionRecord != nullptr
                           ? exception->ExceptionRecord->ExceptionCode
                           : static_cast<DWORD>(EXIT_FAILURE);
    TerminateProcess(GetCurrentProcess(), code);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void HardenProcess() {
    // DLLs only from the system folder: a DLL planted beside a keyfile, in the current folder or
    // in a download folder next to the program is never loaded.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(EndAtOnce);
#if defined(_UCRT)
    // The universal C runtime's abort() would otherwise hand the process to Windows Error
    // Reporting too (the older msvcrt.dll's never does).
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
#endif
}

}  // namespace tessaro
