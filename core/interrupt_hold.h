// Holding off the signals that end a program (Ctrl-C, a logout, a closed terminal, Ctrl-\) while
// a file is written and what happened to it is said: one that comes meanwhile is noted, and takes
// effect as it would have, only once the hold ends (interrupt_hold_posix.cpp; on Windows the
// console's Ctrl+C, Ctrl+Break and close, interrupt_hold_win32.cpp).
#pragma once

namespace tessaro {

// Holds nest: only the outermost one catches the signals and hands on the one that came, so that
// a seal can cut its host back, say so, and only then end as the signal asked. Signals the
// program ignores stay ignored.
class InterruptHold {
public:
    InterruptHold();
    ~InterruptHold();
    InterruptHold(const InterruptHold&) = delete;
    InterruptHold& operator=(const InterruptHold&) = delete;

    // Whether a signal came since the outermost hold began; work that can stop early does.
    static bool Interrupted();
    // Lets a signal that came take effect now, for work that has changed nothing and so has
    // nothing to say (a wait for another program's lock).
    static void TakeEffectNow();

private:
    bool outermost_ = false;
};

}  // namespace tessaro
