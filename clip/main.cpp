// tessaro-clip: holds a password on the desktop clipboard for tessaro-cli, which links no
// toolkit. tessaro-cli starts it with the seconds to keep the password as its only argument and
// writes the password into its standard input, a pipe: never the command line or the
// environment, which other programs can read. It takes the clipboard (natively on Wayland where
// the compositor allows it, else on X11), answers "ok" or the reason it failed on standard
// output, and goes on alone in the background until it clears the clipboard after the given
// seconds, or until another program puts something on the clipboard, which it then leaves alone.
//
// usage: tessaro-clip SECONDS   (password on standard input)
//        tessaro-clip --check   (whether the clipboard could be had, taking nothing)
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "clipboard_owner.h"
#include "input_limits.h"
#include "secure_wipe.h"
#include "write_all_posix.h"

namespace tessaro {

int MillisecondsUntil(ClipboardOwner::Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace tessaro

namespace {

// One page, locked in memory where the limit allows so the password never reaches swap, and
// wiped before the program ends.
alignas(4096) char g_text[tessaro::kMaxSecretBytes];

void Answer(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    tessaro::WriteAll(STDOUT_FILENO, text.data(), text.size());
}

[[noreturn]] void Fail(std::string_view reason) {
    tessaro::SecureWipe(g_text, sizeof g_text);
    Answer(reason);
    std::exit(1);
}

// Reads the whole of standard input; returns its length. A full buffer is taken only when the
// input ends there: more is refused, never cut short.
std::size_t ReadText() {
    std::size_t length = 0;
    for (;;) {
        char more = 0;
        const bool full = length == sizeof g_text;
        const ssize_t got = full ? read(STDIN_FILENO, &more, 1)
                                 : read(STDIN_FILENO, g_text + length, sizeof g_text - length);
        tessaro::SecureWipe(&more, sizeof more);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("the clipboard helper could not read the password.");
        if (got == 0) return length;
        if (full) Fail(tessaro::SecretTooLongMessage("password") + ".");
        length += static_cast<std::size_t>(got);
    }
}

bool HasValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Points the standard descriptors `fds` at /dev/null. They stay taken, so that the display
// connection never lands on one of them.
void PointAtNull(std::initializer_list<int> fds) {
    const int null = open("/dev/null", O_RDWR);
    if (null < 0) return;
    for (int fd : fds) dup2(null, fd);
    if (null > STDERR_FILENO) close(null);
}

// Tries Wayland first where there is one: a program on X11 there (through Xwayland) reaches
// native Wayland programs' clipboard only as the compositor relays it, and some relay only while
// an X11 window has the focus. Xwayland remains the way on compositors without data-control.
// False with the reason when neither display gave the clipboard.
template <class Wayland, class X11>
bool ReachClipboard(std::string& reason, Wayland wayland, X11 x11) {
    std::string waylandError, x11Error;
    if (HasValue("WAYLAND_DISPLAY") && wayland(waylandError)) return true;
    if (HasValue("DISPLAY") && x11(x11Error)) return true;
    if (waylandError.empty() && x11Error.empty()) {
        reason =
            "there is no desktop session to put the password on its clipboard (neither "
            "WAYLAND_DISPLAY nor DISPLAY is set).";
        return false;
    }
    reason = "the password could not be put on the clipboard: " + waylandError;
    if (!waylandError.empty() && !x11Error.empty()) reason += "; ";
    reason += x11Error + ".";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // No core file and no same-user ptrace: the password is in this process's memory.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    tessaro::LockSecretMemory(g_text, sizeof g_text);
    // A paste whose reader has gone would otherwise end the program.
    signal(SIGPIPE, SIG_IGN);
    // Whatever else tessaro-cli's caller left open (a test harness's log, a pipe a script waits
    // on) is not held for the seconds we stay.
    close_range(STDERR_FILENO + 1, ~0U, 0);

    int seconds = 0;
    const std::string_view arg = argc == 2 ? argv[1] : "";
    // tessaro-cli asks first, before the user types any secret, whether the clipboard can be had.
    if (arg == "--check") {
        PointAtNull({STDIN_FILENO});
        std::string reason;
        if (!ReachClipboard(reason, tessaro::ReachWaylandClipboard, tessaro::ReachX11Clipboard))
            Fail(reason);
        Answer("ok");
        return 0;
    }
    const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
    if (argc != 2 || parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size() ||
        seconds < 1 || seconds > tessaro::kMaxClipSeconds || isatty(STDIN_FILENO)) {
        Fail("usage: tessaro-clip SECONDS (" + tessaro::ClipSecondsRange() +
             "), the password on standard input; tessaro-cli derive --clip runs it.");
    }
    const std::string_view text(g_text, ReadText());
    PointAtNull({STDIN_FILENO});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

    std::unique_ptr<tessaro::ClipboardOwner> owner;
    std::string reason;
    if (!ReachClipboard(
            reason,
            [&](std::string& error) {
                owner = tessaro::TakeWaylandClipboard(text, error);
                return owner != nullptr;
            },
            [&](std::string& error) {
                owner = tessaro::TakeX11Clipboard(text, error);
                return owner != nullptr;
            }))
        Fail(reason);

    // The clipboard is ours. The first process reports that and ends, so tessaro-cli returns at
    // once; a child in a session of its own keeps the clipboard, and a closed terminal does not
    // take it away early.
    const pid_t child = fork();
    if (child < 0) Fail("the clipboard helper could not go on in the background.");
    if (child > 0) {
        tessaro::SecureWipe(g_text, sizeof g_text);
        Answer("ok");
        _exit(0);
    }
    // Memory locks are not inherited: the child that keeps the password locks it again.
    tessaro::RelockSecretMemoryAfterFork();
    setsid();
    if (chdir("/") != 0) {
        // Only a mount point kept busy; the clipboard works the same.
    }
    // The shell that ran tessaro-cli may wait for every holder of its pipes to close them, and
    // must not wait for us.
    PointAtNull({STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
    owner->ServeUntil(deadline);
    owner.reset();
    tessaro::SecureWipe(g_text, sizeof g_text);
    return 0;
}
