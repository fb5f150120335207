/*
 * Forks a child, sets up its streams, limits and user, and execs the program there; afterwards
 * gathers its captured output and wait status. RunProgram is StartProgram, then feeding the input
 * pipe, then WaitProgram; a test that must act while the program runs makes the calls around its
 * own steps. Output goes to scratch files rather than pipes, so a talkative program cannot stall
 * on a full pipe while its input is still being written. The file names travel in StartedProgram,
 * and WaitProgram deletes the files, so it is called once for each start.
 */
#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tessaro::test {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// mkstemp creates the file as well as the name, and the child depends on that: it opens its
// captures without O_CREAT.
std::string ScratchName() {
    char name[] = "/tmp/tessaro-run-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    return name;
}

struct Captures {
    std::string out, err;
};

// Returns in the parent only, with the pid, or -1 when the pipe or the fork fails. A failed setup
// check ends the child with 127, just as a failed exec does. _exit keeps the child from flushing
// stdio buffers copied from the test.
int Start(const ProgramRun& run, const Captures& files, int& inputPipe) {
    int pipeFds[2] = {-1, -1};
    if (run.input && ::pipe(pipeFds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid != 0) {
        // The parent must give up the read end, or writing to a program that has gone could block
        // on a full pipe instead of failing.
        if (run.input) {
            ::close(pipeFds[0]);
            inputPipe = pipeFds[1];
        }
        return pid;
    }
    // The child.
    if (run.input) {
        ::dup2(pipeFds[0], 0);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    } else if (run.inputFile) {
        const int fd = ::open(run.inputFile->c_str(), O_RDONLY);
        if (fd < 0) ::_exit(127);
        ::dup2(fd, 0);
        ::close(fd);
    } else {
        ::close(0);
    }
    if (run.closeOutput) {
        ::close(1);
    } else {
        const std::string& target = run.outputFile ? *run.outputFile : files.out;
        // Without O_CREAT, a file named by the test must already exist.
        const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0) ::_exit(127);
        ::dup2(fd, 1);
        ::close(fd);
    }
    // If stream 0 or 1 was closed above, open may hand out that number; the close after dup2 frees
    // it again, so the stream is still closed at exec.
    const int errFd = ::open(files.err.c_str(), O_WRONLY | O_TRUNC);
    if (errFd < 0) ::_exit(127);
    ::dup2(errFd, 2);
    ::close(errFd);
    // Stream files were opened before this, so their relative paths start from the test's
    // directory, while a relative argv[0] starts from the new one.
    if (!run.workingDir.empty() && ::chdir(run.workingDir.c_str()) != 0) ::_exit(127);
    if (run.fileSizeLimit) {
        const rlimit limit{*run.fileSizeLimit, *run.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
    }
    if (run.coreLimit) {
        // An ordinary user cannot raise the hard limit: take as much of it as there is.
        rlimit limit{};
        ::getrlimit(RLIMIT_CORE, &limit);
        // With a hard limit of 0 and a request for 4096, the limit stays 0; with an unlimited one
        // it becomes 4096.
        if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > *run.coreLimit)
            limit.rlim_max = *run.coreLimit;
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_CORE, &limit) != 0) ::_exit(127);
    }
    // The program gets the signal dispositions a shell would give it.
    ::signal(SIGXFSZ, SIG_DFL);
    ::signal(SIGPIPE, SIG_DFL);
    // The user changes last, since giving up root also gives up the right to change groups.
    if (run.asNobody && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(127);
    }
    if (run.beforeExec) run.beforeExec();
    std::vector<char*> argv;
    for (const std::string& a : run.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace

bool IsRoot() {
    return ::geteuid() == 0;
}

StartedProgram StartProgram(const ProgramRun& run) {
    const Captures files{ScratchName(), ScratchName()};
    // "nobody" must be able to write its captures.
    ::chmod(files.out.c_str(), 0666);
    ::chmod(files.err.c_str(), 0666);
    StartedProgram started;
    started.outFile = files.out;
    started.errFile = files.err;
    started.pid = Start(run, files, started.input);
    return started;
}

ProgramResult WaitProgram(const StartedProgram& started) {
    const int pid = started.pid;
    ProgramResult result;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exited = WIFEXITED(status);
    if (result.exited) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.coreDumped = WCOREDUMP(status);
    }
    // Stays empty when standard output went to the test's own file or was closed.
    result.out = Slurp(started.outFile);
    result.err = Slurp(started.errFile);
    std::remove(started.outFile.c_str());
    std::remove(started.errFile.c_str());
    return result;
}

ProgramResult RunProgram(const ProgramRun& run) {
    const StartedProgram started = StartProgram(run);
    if (started.input >= 0) {
        // A program that stops reading early must not kill the test with SIGPIPE.
        const auto old = ::signal(SIGPIPE, SIG_IGN);
        std::size_t done = 0;
        // A pipe may take only part of the data, so the loop resumes at `done`. Closing the pipe
        // afterwards gives the program its end of file; without it, one that reads to the end
        // would keep WaitProgram waiting.
        while (done < run.input->size()) {
            const ssize_t put =
                ::write(started.input, run.input->data() + done, run.input->size() - done);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        ::close(started.input);
        ::signal(SIGPIPE, old);
    }
    return WaitProgram(started);
}

}  // namespace tessaro::test
