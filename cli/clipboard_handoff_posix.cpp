#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "clipboard_handoff.h"
#include "memory_lock.h"
#include "write_all_posix.h"

#ifndef TESSARO_LIBEXEC_DIR
#define TESSARO_LIBEXEC_DIR "/usr/local/libexec/tessaro"
#endif

namespace tessaro {
namespace {

constexpr const char* kHelperName = "tessaro-clip";
// The helper answers as soon as it owns the clipboard; a display that does not answer in this
// time is taken as gone.
constexpr int kAnswerMilliseconds = 10'000;

// Beside this program first (the build tree, or a folder of programs moved as a whole), then the
// libexec folder of an install into any prefix, then the one this build was configured for.
std::string FindHelper() {
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        candidates.push_back(self.parent_path() / kHelperName);
        candidates.push_back(self.parent_path().parent_path() / "libexec" / "tessaro" /
                             kHelperName);
    }
    candidates.push_back(std::filesystem::path(TESSARO_LIBEXEC_DIR) / kHelperName);
    for (const auto& path : candidates) {
        if (::access(path.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(path, ec)) {
            return path.string();
        }
    }
    return {};
}

// Puts `fd` at `target` for the helper; dup2 leaves the copy open across exec.
void MoveTo(int fd, int target) {
    if (fd == target) {
        ::fcntl(fd, F_SETFD, 0);
    } else {
        ::dup2(fd, target);
    }
}

// Everything the helper says, up to the end of its output or until the time is up.
std::string ReadAnswer(int fd, bool& timedOut) {
    std::string answer;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
    char buffer[512];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return answer;
        }
        pollfd readable = {fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return answer;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
}

// What one run of the helper said and how it ended.
struct HelperRun {
    bool started = false;
    bool timedOut = false;
    bool exitedWell = false;
    std::string said;  // without its line end
};

// Runs the helper with `argument`, writes `input` (the password, or nothing) to its standard
// input and waits for its answer.
HelperRun RunHelper(std::string helper, std::string argument, std::string_view input) {
    HelperRun run;
    int secret[2], answer[2];
    if (::pipe2(secret, O_CLOEXEC) != 0) return run;
    if (::pipe2(answer, O_CLOEXEC) != 0) {
        ::close(secret[0]);
        ::close(secret[1]);
        return run;
    }
    // Everything exec needs is made before fork: the child only moves descriptors and execs. A
    // refused lock this program has warned about is not warned about again by the helper.
    if (LockRefusalReported()) ::setenv(kLockRefusalSaidVariable, "1", 1);
    char* const argv[] = {helper.data(), argument.data(), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        MoveTo(secret[0], STDIN_FILENO);
        MoveTo(answer[1], STDOUT_FILENO);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(secret[0]);
    ::close(answer[1]);
    if (pid < 0) {
        ::close(secret[1]);
        ::close(answer[0]);
        return run;
    }
    run.started = true;

    // A helper that has already failed closes its end; that must be a message, not SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    WriteAll(secret[1], input.data(), input.size());
    ::close(secret[1]);
    ::sigaction(SIGPIPE, &previous, nullptr);

    run.said = ReadAnswer(answer[0], run.timedOut);
    ::close(answer[0]);
    if (run.timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!run.said.empty() && (run.said.back() == '\n' || run.said.back() == '\r'))
        run.said.pop_back();
    return run;
}

// Runs the helper and says on `err` why it failed, if it did.
bool AskHelper(std::string_view argument, std::string_view input, std::ostream& err) {
    const std::string helper = FindHelper();
    if (helper.empty()) {
        err << "tessaro-cli: the clipboard helper " << kHelperName
            << " was not found beside tessaro-cli or in " << TESSARO_LIBEXEC_DIR << ".\n";
        return false;
    }
    HelperRun run = RunHelper(helper, std::string(argument), input);
    if (!run.started) {
        err << "tessaro-cli: the clipboard helper could not be started.\n";
        return false;
    }
    if (!run.timedOut && run.exitedWell && run.said == "ok") return true;
    if (run.timedOut) {
        run.said = "the desktop's clipboard did not answer.";
    } else if (run.said.empty()) {
        run.said = "the clipboard helper " + helper +
                   " ended without putting the password on the clipboard.";
    }
    err << "tessaro-cli: " << run.said << '\n';
    return false;
}

}  // namespace

bool ClipboardReachable(std::ostream& err) {
    return AskHelper("--check", {}, err);
}

bool HandOffToClipboard(std::string_view password, int seconds, std::ostream& err) {
    if (!AskHelper(std::to_string(seconds), password, err)) return false;
    err << "tessaro-cli: " << ClipboardHandedOffText(seconds) << '\n';
    return true;
}

}  // namespace tessaro
