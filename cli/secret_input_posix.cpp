#include "secret_input_posix.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaro {
namespace {

// A failed read is an error with its reason in `error`, never taken for the end of the input.
SecretRead ReadLineFromFd(int fd, SecretString& secret, int& error) {
    unsigned char byte = 0;
    error = 0;
    const SecretRead result = ReadSecretLine(
        [&]() -> int {
            for (;;) {
                const ssize_t got = ::read(fd, &byte, 1);
                if (got == 1) return byte;
                if (got == 0) return kSecretInputEnd;
                if (errno != EINTR) {
                    error = errno;
                    return kSecretInputError;
                }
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

std::unique_ptr<SecretSource> StandardInputSecrets() {
    if (::isatty(STDIN_FILENO)) return std::make_unique<TerminalSecretSource>(STDIN_FILENO);
    return std::make_unique<FdSecretSource>(STDIN_FILENO);
}

SecretRead FdSecretSource::Read(std::string_view, SecretString& secret) {
    return ReadLineFromFd(fd_, secret, error_);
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
    const SecretRead result = ReadLineFromFd(fd_, secret, error_);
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
