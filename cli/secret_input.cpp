#include "secret_input.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaro {
namespace {

constexpr int kEnd = -1;
constexpr int kError = -2;

// Reads one line a byte at a time from `next` (a byte, kEnd or kError) into `secret`, keeping
// at most kMaxSecretBytes of it (and the line ending).
template <class NextByte>
SecretRead ReadLine(NextByte next, SecretString& secret) {
    secret.Wipe();
    // Reserved once, so that the line never regrows (each regrowth is wiped, but why copy).
    secret.str().reserve(kMaxSecretBytes + 2);
    bool nul = false;
    for (;;) {
        const int c = next();
        if (c == kError) {
            secret.Wipe();
            return SecretRead::Failed;
        }
        if (c == kEnd) {
            if (secret.empty()) return SecretRead::Ended;
            break;  // a last line without its line ending
        }
        if (c == '\n') break;
        if (c == '\0') nul = true;
        secret.str().push_back(static_cast<char>(c));
        // One byte over for a "\r" that may end the line.
        if (secret.size() > kMaxSecretBytes + 1) {
            secret.Wipe();
            return SecretRead::TooLong;
        }
    }
    if (!secret.empty() && secret.str().back() == '\r') secret.str().pop_back();
    if (secret.size() > kMaxSecretBytes) {
        secret.Wipe();
        return SecretRead::TooLong;
    }
    if (nul) {
        secret.Wipe();
        return SecretRead::ContainsNul;
    }
    return SecretRead::Read;
}

SecretRead ReadLineFromFd(int fd, SecretString& secret) {
    unsigned char byte = 0;
    const SecretRead result = ReadLine(
        [&]() -> int {
            for (;;) {
                const ssize_t got = ::read(fd, &byte, 1);
                if (got == 1) return byte;
                if (got == 0) return kEnd;
                if (errno != EINTR) return kError;
            }
        },
        secret);
    SecureWipe(&byte, sizeof byte);
    return result;
}

// The terminal's settings while a prompt is up, for the signal handler to put back.
volatile sig_atomic_t g_restoreFd = -1;
termios g_savedTerminal{};
constexpr int kRestoredSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RestoreTerminalAndDie(int signal) {
    const int fd = g_restoreFd;
    if (fd >= 0) ::tcsetattr(fd, TCSANOW, &g_savedTerminal);
    // Ends the program as the signal would have: the default action, raised again on return.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void StripLineEnding(SecretString& line) {
    if (!line.empty() && line.str().back() == '\n') line.str().pop_back();
    if (!line.empty() && line.str().back() == '\r') line.str().pop_back();
}

SecretRead StreamSecretSource::Read(std::string_view, SecretString& secret) {
    return ReadLine(
        [&]() -> int {
            const auto c = in_.get();
            if (c == std::istream::traits_type::eof()) return in_.bad() ? kError : kEnd;
            return static_cast<unsigned char>(c);
        },
        secret);
}

SecretRead FdSecretSource::Read(std::string_view, SecretString& secret) {
    return ReadLineFromFd(fd_, secret);
}

SecretRead TerminalSecretSource::Read(std::string_view prompt, SecretString& secret) {
    (void)!::write(STDERR_FILENO, prompt.data(), prompt.size());
    termios saved{};
    const bool haveTerm = ::tcgetattr(fd_, &saved) == 0;
    struct sigaction previous[std::size(kRestoredSignals)]{};
    if (haveTerm) {
        // Block the signals while the handler's state is set up, so none finds it half-done.
        sigset_t block, old;
        sigemptyset(&block);
        for (int s : kRestoredSignals) sigaddset(&block, s);
        ::sigprocmask(SIG_BLOCK, &block, &old);
        g_savedTerminal = saved;
        g_restoreFd = fd_;
        struct sigaction action {};
        action.sa_handler = RestoreTerminalAndDie;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kRestoredSignals); ++i) {
            ::sigaction(kRestoredSignals[i], nullptr, &previous[i]);
            // A signal the caller ignores (nohup) stays ignored.
            if (previous[i].sa_handler != SIG_IGN)
                ::sigaction(kRestoredSignals[i], &action, nullptr);
        }
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(fd_, TCSAFLUSH, &quiet);
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
    }
    const SecretRead result = ReadLineFromFd(fd_, secret);
    if (haveTerm) {
        ::tcsetattr(fd_, TCSANOW, &saved);
        g_restoreFd = -1;
        for (std::size_t i = 0; i < std::size(kRestoredSignals); ++i) {
            if (previous[i].sa_handler != SIG_IGN)
                ::sigaction(kRestoredSignals[i], &previous[i], nullptr);
        }
    }
    // Without echo the user's Enter is not shown, except through ECHONL; at the end of input
    // (Ctrl-D) there was no Enter at all.
    if (result != SecretRead::Read) (void)!::write(STDERR_FILENO, "\n", 1);
    return result;
}

}  // namespace tessaro
