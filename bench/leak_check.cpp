// A timing-leak check of each AES implementation this processor runs, in the manner of dudect:
// the time of one CBC decryption of a few blocks under a fixed random key, for inputs of two
// classes (one fixed ciphertext, or a fresh random one each time) interleaved at random, and
// Welch's t-test between the two classes. |t| above 4.5 says the time depends on the data.
//
// Before every measurement the table AES's tables are flushed from the cache, as a process
// sharing the core would evict them: a table implementation then pays a miss for each distinct
// line its lookups touch, which a fixed input keeps the same and a random one spreads out. That
// makes the table path the positive control (it must show a large |t|, or the check proves
// nothing); the constant-time paths must stay below 4.5.
//
// It prints one line per implementation: "leak |t| IMPL VALUE". A check, not a promise: a low
// |t| says this run found no leak, not that none exists. Not a test: timings depend on the machine
// and its load.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

#include "aes.h"
#include "aes_tables.h"

namespace {

using namespace tessaro;

constexpr std::size_t kBlocks = 4;  // ciphertext blocks a measurement decrypts
constexpr std::size_t kInput = 16 * (kBlocks + 1);

inline std::uint64_t Now() {
#if defined(__x86_64__)
    _mm_lfence();
    const std::uint64_t t = __rdtsc();
    _mm_lfence();
    return t;
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// Flushes the lookup tables of the table AES from every cache level.
void EvictTables() {
#if defined(__x86_64__)
    for (const auto* set : {&aes_detail::kDecRound, &aes_detail::kDecLast, &aes_detail::kEncRound,
                            &aes_detail::kEncLast}) {
        const auto* bytes = reinterpret_cast<const char*>(set->data());
        for (std::size_t i = 0; i < sizeof *set; i += 64) _mm_clflush(bytes + i);
    }
    _mm_mfence();
#endif
}

// Welch's t statistic between two samples, by running means and variances.
class Welch {
public:
    void Add(int group, double x) {
        Group& g = groups_[group];
        g.n += 1;
        const double delta = x - g.mean;
        g.mean += delta / g.n;
        g.m2 += delta * (x - g.mean);
    }
    double T() const {
        const Group &a = groups_[0], &b = groups_[1];
        if (a.n < 2 || b.n < 2) return 0;
        const double va = a.m2 / (a.n - 1), vb = b.m2 / (b.n - 1);
        return (a.mean - b.mean) / std::sqrt(va / a.n + vb / b.n);
    }

private:
    struct Group {
        double n = 0, mean = 0, m2 = 0;
    };
    Group groups_[2];
};

double MeasureLeak(AesImpl impl, std::size_t measurements, std::mt19937_64& rng) {
    if (!AesUseImpl(impl)) return 0;
    std::uint8_t key[32];
    for (auto& b : key) b = static_cast<std::uint8_t>(rng());
    AesKeySchedule ks;
    if (AesSetDecryptKey(key, 32, ks) != 0) std::abort();

    // Every input is prepared beforehand, in its own slot whichever its class, so that preparing
    // and fetching them looks the same for both classes.
    // The fixed class is the ciphertext that the first AddRoundKey turns into zeros, so that all
    // the first round's lookups fall into one line of each table: a known-key choice that makes
    // the difference between the classes as large as a table lookup allows.
    std::uint8_t fixed[kInput];
    for (std::size_t j = 0; j < 16; ++j) fixed[j] = static_cast<std::uint8_t>(rng());
    for (std::size_t j = 16; j < kInput; ++j)
        fixed[j] = reinterpret_cast<const std::uint8_t*>(ks.roundKeys)[j % 16];
    std::vector<std::uint8_t> inputs(measurements * kInput);
    std::vector<int> classes(measurements);
    for (std::size_t i = 0; i < measurements; ++i) {
        classes[i] = static_cast<int>(rng() & 1);
        std::uint8_t* in = inputs.data() + i * kInput;
        for (std::size_t j = 0; j < kInput; ++j)
            in[j] = classes[i] == 0 ? fixed[j] : static_cast<std::uint8_t>(rng());
    }
    std::vector<std::uint64_t> times(measurements);
    std::uint8_t out[16 * kBlocks];
    for (std::size_t i = 0; i < measurements; ++i) {
        EvictTables();
        const std::uint64_t start = Now();
        if (AesCbcDecrypt(ks, inputs.data() + i * kInput, out, kBlocks) != 0) std::abort();
        times[i] = Now() - start;
    }

    // The slowest tenth is mostly interrupts and other programs' turns; it is left out.
    std::vector<std::uint64_t> sorted = times;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() * 9 / 10, sorted.end());
    const std::uint64_t crop = sorted[sorted.size() * 9 / 10];
    Welch welch;
    for (std::size_t i = 0; i < measurements; ++i) {
        if (times[i] <= crop) welch.Add(classes[i], static_cast<double>(times[i]));
    }
    return std::fabs(welch.T());
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t measurements = 200000;
    if (argc > 1) measurements = std::strtoull(argv[1], nullptr, 10);
    if (measurements < 100) {
        std::fprintf(stderr, "usage: leak_check [MEASUREMENTS (at least 100)]\n");
        return 2;
    }
    std::mt19937_64 rng(std::random_device{}());
    const AesImpl start = AesCurrentImpl();
    for (AesImpl impl : kAesImpls) {
        if (!AesImplAvailable(impl)) continue;
        const double t = MeasureLeak(impl, measurements, rng);
        std::printf("leak |t| %-6s %8.2f   (%s)\n", AesImplName(impl), t,
                    AesImplIsConstantTime(impl) ? "constant-time, should be below 4.5"
                                                : "table lookups, should be well above 4.5");
    }
    return AesUseImpl(start) ? 0 : 1;
}
