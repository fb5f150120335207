// Peak memory of the real `tessaro-cli derive` on a 10 MiB keyfile, plain and sealed, measured
// from the parent with wait4 (the child's maximum resident set). The figure is what the 10 MiB
// file adds over the same command on a keyfile of the minimum size, which holds the program, its
// libraries and the pool. Each run is repeated and the median kept.
//
// A child's maximum resident set also counts what it held between fork and exec, which is this
// program's own resident set at the fork. So the big files are made in a child process that
// exits, this program's own size is printed, and the figures are refused if it could hide the
// command's peak.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "sealed_keyfile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBig = 10'485'760;
constexpr std::size_t kSmall = 51'200;
constexpr int kRuns = 7;
constexpr char kPassword[] = "benchmark password";

void WriteRandom(const fs::path& path, std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<char> bytes(size);
    for (char& b : bytes) b = static_cast<char>(rng());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

// Runs the CLI with `input` on standard input and returns its peak resident set in bytes, or -1.
long PeakOfRun(const std::vector<std::string>& args, const std::string& input) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[0]);
    if (::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        std::perror("write");
    }
    ::close(fds[1]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tessaro-cli failed (status %d)\n", status);
        return -1;
    }
    return usage.ru_maxrss * 1024L;  // kilobytes on Linux
}

// This process's resident set now, in bytes, or -1.
long OwnResidentSet() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) * 1024L;
    }
    return -1;
}

// Runs `work` in a child process, so that whatever memory it takes never counts in this one.
template <class Work>
bool InChild(Work work) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) ::_exit(work() ? 0 : 1);
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long Median(std::vector<long> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the small and the big case alternately and returns the medians' difference in bytes.
long PeakOverBaseline(const std::string& option, const fs::path& small, const fs::path& big,
                      const std::string& input) {
    std::vector<long> smallPeaks, bigPeaks;
    for (int i = 0; i < kRuns; ++i) {
        for (const fs::path& file : {small, big}) {
            const long peak = PeakOfRun(
                {TESSARO_CLI_PATH, "derive", option, file.string(), "--site", "example.org"},
                input);
            if (peak < 0) std::exit(1);
            (file == small ? smallPeaks : bigPeaks).push_back(peak);
        }
    }
    const long base = Median(smallPeaks), peak = Median(bigPeaks);
    const long own = OwnResidentSet();
    if (own < 0 || own >= base) {
        std::fprintf(stderr, "this program's own %.2f MB could hide the command's peak\n",
                     own / 1e6);
        std::exit(1);
    }
    std::printf(
        "derive %-9s  baseline %8.2f MB   10 MiB keyfile %8.2f MB   over baseline %8.2f MB\n",
        option.c_str(), base / 1e6, peak / 1e6, (peak - base) / 1e6);
    return peak - base;
}

}  // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "tessaro-memory-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    const fs::path dir = pattern;
    const fs::path small = dir / "small", big = dir / "big";
    const fs::path smallSealed = dir / "small.sealed", bigSealed = dir / "big.sealed";
    const bool made = InChild([&] {
        WriteRandom(small, kSmall, 1);
        WriteRandom(big, kBig, 2);
        for (const auto& [plain, sealed] :
             {std::pair{small, smallSealed}, std::pair{big, bigSealed}}) {
            if (tessaro::SealKeyfile(u"benchmark password", plain, sealed) !=
                tessaro::CryptStatus::Sealed)
                return false;
        }
        return true;
    });
    if (!made) return 1;
    std::printf("this program's own resident set at the forks: %.2f MB\n", OwnResidentSet() / 1e6);

    const long sealedOver =
        PeakOverBaseline("--sealed", smallSealed, bigSealed, std::string(kPassword) + "\n");
    const long plainOver = PeakOverBaseline("--keyfile", small, big, "");
    fs::remove_all(dir);

    std::printf("\nPeak memory over the baseline (below 1: within the goal's unit):\n");
    std::printf("ratio %-34s %8.3f   (derive --sealed, over baseline / 10 MiB keyfile)\n",
                "peak memory --sealed / keyfile", double(sealedOver) / double(kBig));
    std::printf("ratio %-34s %8.3f   (derive --keyfile, over baseline / 1 MiB)\n",
                "peak memory --keyfile / 1 MiB", double(plainOver) / double(1 << 20));
    return 0;
}
