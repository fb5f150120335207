#include <signal.h>

#include <atomic>
#include <cstddef>
#include <iterator>

#include "interrupt_hold.h"

namespace tessaro {
namespace {

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Set by the signal handler and read by the thread that appends, which in the window need not be
// the thread the signal lands on: a lock-free atomic is safe for both, where a volatile
// sig_atomic_t is only safe within one thread.
std::atomic<int> g_interruptedBy{0};
static_assert(std::atomic<int>::is_always_lock_free,
              "a signal handler may only use lock-free atomics");

// How many holds are open; the handlers the outermost one replaced.
std::atomic<int> g_depth{0};
struct sigaction g_saved[std::size(kInterruptSignals)]{};
bool g_installed[std::size(kInterruptSignals)] = {};

extern "C" void NoteInterrupt(int signal) {
    g_interruptedBy.store(signal);
}

// Puts back the handlers the outermost hold replaced and raises the signal that came, if one did.
void HandOn() {
    for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i) {
        if (g_installed[i]) ::sigaction(kInterruptSignals[i], &g_saved[i], nullptr);
        g_installed[i] = false;
    }
    if (const int signal = g_interruptedBy.exchange(0); signal != 0) ::raise(signal);
}

}  // namespace

InterruptHold::InterruptHold() : outermost_(g_depth.fetch_add(1) == 0) {
    if (!outermost_) return;
    g_interruptedBy.store(0);
    for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i) {
        struct sigaction current {};
        g_installed[i] = ::sigaction(kInterruptSignals[i], nullptr, &current) == 0 &&
                         current.sa_handler != SIG_IGN;
        if (!g_installed[i]) continue;
        struct sigaction catcher {};
        catcher.sa_handler = NoteInterrupt;
        sigemptyset(&catcher.sa_mask);
        g_installed[i] = ::sigaction(kInterruptSignals[i], &catcher, &g_saved[i]) == 0;
    }
}

InterruptHold::~InterruptHold() {
    g_depth.fetch_sub(1);
    if (outermost_) HandOn();
}

bool InterruptHold::Interrupted() {
    return g_interruptedBy.load() != 0;
}

void InterruptHold::TakeEffectNow() {
    if (Interrupted()) HandOn();
}

}  // namespace tessaro
