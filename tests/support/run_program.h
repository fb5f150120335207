// Runs a real program in a child process with the standard streams, limits and user a test asks
// for, and collects what it wrote and how it ended.
#pragma once

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::test {

struct ProgramRun {
    std::vector<std::string> argv;  // argv[0] is the program's path
    // Standard input: these bytes through a pipe (closed after them), or a file to open, or
    // closed when neither is set.
    std::optional<std::string> input;
    std::optional<std::string> inputFile;
    bool closeInput = false;
    // Standard output: captured, or this file (e.g. "/dev/full"), or closed.
    std::optional<std::string> outputFile;
    bool closeOutput = false;
    std::optional<rlim_t> fileSizeLimit;  // RLIMIT_FSIZE, soft and hard
    std::optional<rlim_t> coreLimit;      // RLIMIT_CORE
    std::string workingDir;               // empty: the test's own
    bool asNobody = false;                // drop to uid/gid 65534 when running as root
    // Called in the child just before exec (after the streams are set up).
    std::function<void()> beforeExec;
};

struct ProgramResult {
    bool exited = false;
    int exitCode = -1;  // when exited
    int signal = 0;     // when killed by a signal
    bool coreDumped = false;
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const ProgramRun& run);

// Starts the program without waiting: its pid, and a pipe to its standard input (-1 if none).
struct StartedProgram {
    int pid = -1;
    int input = -1;
    std::string outFile, errFile;  // where its output is captured
};
StartedProgram StartProgram(const ProgramRun& run);
ProgramResult WaitProgram(const StartedProgram& started);

// True when running as root, which may drop to "nobody" to be refused access.
bool IsRoot();

}  // namespace tessaro::test
