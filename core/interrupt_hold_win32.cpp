#include <windows.h>

#include <atomic>

#include "interrupt_hold.h"

namespace tessaro {
namespace {

// Ctrl+C, Ctrl+Break and closing the console end a console program unless it handles them.
std::atomic<DWORD> g_interruptedBy{0};
constexpr DWORD kNotInterrupted = 0;
// Set once the outermost hold ends; closing the console waits for it, because the system ends
// the program as soon as the handler returns.
HANDLE g_holdDone = nullptr;
std::atomic<int> g_depth{0};
bool g_installed = false;

BOOL WINAPI NoteInterrupt(DWORD event) {
    g_interruptedBy.store(event + 1);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The system gives a handler 5 seconds, then ends the program all the same.
        if (g_holdDone != nullptr) WaitForSingleObject(g_holdDone, 4500);
    }
    return TRUE;
}

// Lets a closed console end the program now, puts the system's handling back, and ends the
// program as it would have ended without the hold.
void HandOn() {
    if (g_holdDone != nullptr) SetEvent(g_holdDone);
    if (g_installed) SetConsoleCtrlHandler(NoteInterrupt, FALSE);
    g_installed = false;
    const DWORD by = g_interruptedBy.load();
    // Ctrl+C and Ctrl+Break end the program as the system's own handler would have; a closed
    // console ends it once its handler returns.
    if (by == CTRL_C_EVENT + 1 || by == CTRL_BREAK_EVENT + 1) ExitProcess(STATUS_CONTROL_C_EXIT);
    // The handler of a closed console may still be waiting on the event: it stays.
    if (by != kNotInterrupted) {
        for (;;) Sleep(INFINITE);
    }
    if (g_holdDone != nullptr) CloseHandle(g_holdDone);
    g_holdDone = nullptr;
}

}  // namespace

InterruptHold::InterruptHold() : outermost_(g_depth.fetch_add(1) == 0) {
    if (!outermost_) return;
    g_interruptedBy.store(kNotInterrupted);
    g_holdDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_installed = SetConsoleCtrlHandler(NoteInterrupt, TRUE) != 0;
}

InterruptHold::~InterruptHold() {
    g_depth.fetch_sub(1);
    if (outermost_) HandOn();
}

bool InterruptHold::Interrupted() {
    return g_interruptedBy.load() != kNotInterrupted;
}

void InterruptHold::TakeEffectNow() {
    if (Interrupted()) HandOn();
}

}  // namespace tessaro
