// The primitives next to OpenSSL in the same run: SHA-512 as the derivation uses it (the hex text
// of a short joined text) and single AES-256 blocks as the password cipher uses them. At the end
// the program prints the time ratio ours / OpenSSL for each pair.
#define OPENSSL_SUPPRESS_DEPRECATED  // AES_encrypt: OpenSSL's own single-block table cipher
#include <benchmark/benchmark.h>
#include <openssl/aes.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "aes.h"
#include "sha2.h"

namespace {

// 20 bytes, the size of a typical joined site name, master password and username.
const std::string kText20 = "example.org:secret:u";

void BM_Sha2HexDigest512_20B(benchmark::State& state) {
    for (auto _ : state) {
        std::string hex = tessaro::Sha2HexDigest(kText20, 512);
        benchmark::DoNotOptimize(hex.data());
    }
}
BENCHMARK(BM_Sha2HexDigest512_20B);

void BM_OpenSSL_SHA512_20B(benchmark::State& state) {
    unsigned char md[SHA512_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA512(reinterpret_cast<const unsigned char*>(kText20.data()), kText20.size(), md);
        benchmark::DoNotOptimize(md);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenSSL_SHA512_20B);

const unsigned char kKey256[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// Each block is encrypted in place, so every call waits for the one before, as in CBC.
void BM_Aes256EncryptBlock(benchmark::State& state) {
    tessaro::AesKeySchedule ks;
    tessaro::AesSetEncryptKey(kKey256, 32, ks);
    uint8_t block[16] = {};
    for (auto _ : state) {
        tessaro::AesEncryptBlock(block, block, ks);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_Aes256EncryptBlock);

void BM_OpenSSL_AES_encrypt_256(benchmark::State& state) {
    AES_KEY ks;
    AES_set_encrypt_key(kKey256, 256, &ks);
    unsigned char block[16] = {};
    for (auto _ : state) {
        AES_encrypt(block, block, &ks);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_OpenSSL_AES_encrypt_256);

// For information: the EVP interface, which uses the processor's AES instructions when present.
void BM_OpenSSL_EVP_Aes256Ecb_Block(benchmark::State& state) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, kKey256, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    unsigned char block[16] = {};
    int len = 0;
    for (auto _ : state) {
        EVP_EncryptUpdate(ctx, block, &len, block, 16);
        benchmark::DoNotOptimize(block);
    }
    EVP_CIPHER_CTX_free(ctx);
}
BENCHMARK(BM_OpenSSL_EVP_Aes256Ecb_Block);

// Shows the usual table and keeps each benchmark's CPU time (the median when repeated) for the
// ratios. CPU time, because the machines that run this are often shared and wall time then
// counts other programs' turns.
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that redirected output stays plain text.
    CapturingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) {
                times_[name] =
                    run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(run.time_unit);
                if (median) medians_[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* label, const std::string& ours, const std::string& theirs) const {
        const auto a = times_.find(ours), b = times_.find(theirs);
        if (a == times_.end() || b == times_.end() || b->second <= 0) return;
        std::printf("ratio %s ours/openssl = %.2f\n", label, a->second / b->second);
    }

private:
    std::map<std::string, double> times_;  // CPU seconds per iteration
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions interleaved at random, so that a change in machine load hits both sides of a
    // pair alike; the ratios use the medians. Flags given on the command line come later and win.
    std::vector<char*> args = {argv[0]};
    char repetitions[] = "--benchmark_repetitions=10";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.2";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    for (char* flag : {repetitions, interleave, minTime, aggregates}) args.push_back(flag);
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("sha512", "BM_Sha2HexDigest512_20B", "BM_OpenSSL_SHA512_20B");
    reporter.PrintRatio("aes256 (AES_encrypt)", "BM_Aes256EncryptBlock",
                        "BM_OpenSSL_AES_encrypt_256");
    reporter.PrintRatio("aes256 (EVP)", "BM_Aes256EncryptBlock", "BM_OpenSSL_EVP_Aes256Ecb_Block");
    benchmark::Shutdown();
    return 0;
}
