#include "secret_input_posix.h"

#include <fcntl.h>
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

// The terminal's settings while a prompt is up, for the signal handlers to put back, and the
// quiet settings and the prompt to put up again after a stop.
volatile sig_atomic_t g_restoreFd = -1;
termios g_savedTerminal{};
termios g_quietTerminal{};
const char* g_prompt = nullptr;
std::size_t g_promptSize = 0;
int g_promptFd = -1;
constexpr int kRestoredSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Ctrl-Z, and the `fg` or `bg` that follows.
constexpr int kJobSignals[] = {SIGTSTP, SIGCONT};

extern "C" void RestoreTerminalAndDie(int signal) {
    const int fd = g_restoreFd;
    if (fd >= 0) ::tcsetattr(fd, TCSANOW, &g_savedTerminal);
    // Ends the program as the signal would have: the default action, raised again on return.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Ctrl-Z at the prompt: the shell gets its terminal back as it was (echo on) while the program
// is stopped; SIGCONT turns echo off again and shows the prompt again, so that what is typed
// after `fg` is not shown.
extern "C" void StopAtPrompt(int signal) {
    const int saved = errno;
    const int fd = g_restoreFd;
    if (signal == SIGTSTP) {
        if (fd >= 0) ::tcsetattr(fd, TCSANOW, &g_savedTerminal);
        // Stops here; the SIGCONT that resumes the program is handled below.
        ::raise(SIGSTOP);
    } else if (fd >= 0) {
        ::tcsetattr(fd, TCSANOW, &g_quietTerminal);
        (void)!::write(g_promptFd, "\n", 1);
        (void)!::write(g_promptFd, g_prompt, g_promptSize);
    }
    errno = saved;
}

// Where the prompt goes: the terminal that is read, also when standard error is sent to a file;
// standard error when that terminal cannot be written.
int PromptFd(int terminal) {
    return ::fcntl(terminal, F_GETFL) >= 0 && (::fcntl(terminal, F_GETFL) & O_ACCMODE) != O_RDONLY
               ? terminal
               : STDERR_FILENO;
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
    const int promptFd = PromptFd(fd_);
    termios saved{};
    const bool haveTerm = ::tcgetattr(fd_, &saved) == 0;
    struct sigaction previous[std::size(kRestoredSignals)]{};
    struct sigaction previousJob[std::size(kJobSignals)]{};
    if (haveTerm) {
        // Block the signals while the handlers' state is set up, so none finds it half-done.
        sigset_t block, old;
        sigemptyset(&block);
        for (int s : kRestoredSignals) sigaddset(&block, s);
        for (int s : kJobSignals) sigaddset(&block, s);
        ::sigprocmask(SIG_BLOCK, &block, &old);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        g_savedTerminal = saved;
        g_quietTerminal = quiet;
        g_prompt = prompt.data();
        g_promptSize = prompt.size();
        g_promptFd = promptFd;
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
        struct sigaction stop {};
        stop.sa_handler = StopAtPrompt;
        sigemptyset(&stop.sa_mask);
        for (int s : kJobSignals) sigaddset(&stop.sa_mask, s);
        for (std::size_t i = 0; i < std::size(kJobSignals); ++i) {
            ::sigaction(kJobSignals[i], nullptr, &previousJob[i]);
            if (previousJob[i].sa_handler != SIG_IGN) ::sigaction(kJobSignals[i], &stop, nullptr);
        }
        ::tcsetattr(fd_, TCSAFLUSH, &quiet);
        // Only now, with echo off and the handlers in place: a Ctrl-Z as soon as the prompt shows
        // finds them, and nothing typed after it is shown.
        (void)!::write(promptFd, prompt.data(), prompt.size());
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
    } else {
        (void)!::write(promptFd, prompt.data(), prompt.size());
    }
    const SecretRead result = ReadLineFromFd(fd_, secret, error_);
    if (haveTerm) {
        sigset_t block, old;
        sigemptyset(&block);
        for (int s : kJobSignals) sigaddset(&block, s);
        ::sigprocmask(SIG_BLOCK, &block, &old);
        ::tcsetattr(fd_, TCSANOW, &saved);
        g_restoreFd = -1;
        for (std::size_t i = 0; i < std::size(kRestoredSignals); ++i) {
            if (previous[i].sa_handler != SIG_IGN)
                ::sigaction(kRestoredSignals[i], &previous[i], nullptr);
        }
        for (std::size_t i = 0; i < std::size(kJobSignals); ++i) {
            if (previousJob[i].sa_handler != SIG_IGN)
                ::sigaction(kJobSignals[i], &previousJob[i], nullptr);
        }
        g_prompt = nullptr;
        g_promptSize = 0;
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
    }
    // Without echo the user's Enter is not shown, except through ECHONL; at the end of input
    // (Ctrl-D) there was no Enter at all.
    if (result != SecretRead::Read) (void)!::write(promptFd, "\n", 1);
    return result;
}

}  // namespace tessaro
