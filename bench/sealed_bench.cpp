// Sealing and mounting a 10 MiB keyfile next to OpenSSL's EVP AES-256-CBC over the same bytes, in
// the same run. Two pairs for each direction: the cipher alone in memory, and the whole file
// operation (read, cipher, append or pool build) against the same file work done with OpenSSL's
// cipher. At the end the program prints the time ratio ours / OpenSSL for each pair.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "aes.h"
#include "file_io.h"
#include "keyfile.h"
#include "password_cipher.h"
#include "ratio_main.h"
#include "sealed_keyfile.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSize = 10'485'760;
constexpr std::u16string_view kPassword = u"benchmark password";
const unsigned char kKey[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const unsigned char kIv[16] = {};

// The files all benchmarks share: a 10 MiB keyfile and a host with it sealed onto it.
struct Files {
    fs::path dir;
    fs::path keyfile;
    fs::path sealed;
    fs::path host;
    Bytes keyfileBytes;

    Files() {
        std::string pattern = (fs::temp_directory_path() / "tessaro-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        keyfile = dir / "keyfile";
        sealed = dir / "sealed";
        host = dir / "host";
        std::mt19937 rng(1);
        keyfileBytes.resize(kSize);
        for (auto& b : keyfileBytes) b = static_cast<std::uint8_t>(rng());
        std::ofstream(keyfile, std::ios::binary)
            .write(reinterpret_cast<const char*>(keyfileBytes.data()),
                   static_cast<std::streamsize>(kSize));
        if (tessaro::SealKeyfile(kPassword, keyfile, sealed) != tessaro::CryptStatus::Sealed)
            std::abort();
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

// OpenSSL's AES-256-CBC over whole blocks (the 10 MiB keyfile is 655,360 of them).
void OpenSslCbc(bool encrypt, const std::uint8_t* in, std::size_t size, Bytes& out) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey, kIv, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, out.data(), &length, in, static_cast<int>(size));
    EVP_CIPHER_CTX_free(ctx);
}

void BM_EncryptWithPassword_10MiB(benchmark::State& state) {
    const Bytes& in = TheFiles().keyfileBytes;
    Bytes out(kSize + 16);
    for (auto _ : state) {
        std::size_t length = 0;
        if (!tessaro::EncryptWithPassword(in, out, length, "benchmark password"))
            state.SkipWithError("seal failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_EncryptWithPassword_10MiB)->Unit(benchmark::kMillisecond);

void BM_OpenSSL_Aes256CbcEncrypt_10MiB(benchmark::State& state) {
    const Bytes& in = TheFiles().keyfileBytes;
    Bytes out(kSize + 32);
    for (auto _ : state) {
        OpenSslCbc(true, in.data(), in.size(), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_OpenSSL_Aes256CbcEncrypt_10MiB)->Unit(benchmark::kMillisecond);

// Opening in place, as a mount does (one buffer); OpenSSL decrypts in place over the same
// buffer size. Each pass decrypts what the one before left, which costs the same.
void BM_DecryptWithPassword_10MiB(benchmark::State& state) {
    Bytes buffer(kSize + 16);
    std::size_t length = 0;
    if (!tessaro::EncryptWithPassword(TheFiles().keyfileBytes, buffer, length,
                                      "benchmark password"))
        state.SkipWithError("seal failed");
    for (auto _ : state) {
        if (!tessaro::DecryptWithPassword(buffer, buffer, length, "benchmark password"))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_DecryptWithPassword_10MiB)->Unit(benchmark::kMillisecond);

// A benchmark on one AES implementation, forced for the run and given back afterwards.
void OnImpl(benchmark::State& state, tessaro::AesImpl impl, void (*run)(benchmark::State&)) {
    const tessaro::AesImpl before = tessaro::AesCurrentImpl();
    if (!tessaro::AesUseImpl(impl)) {
        state.SkipWithError("implementation not available");
        return;
    }
    run(state);
    if (!tessaro::AesUseImpl(before)) state.SkipWithError("could not restore the implementation");
}

void BM_OpenSSL_Aes256CbcDecrypt_10MiB(benchmark::State& state) {
    Bytes buffer = TheFiles().keyfileBytes;
    buffer.resize(kSize + 32);
    for (auto _ : state) {
        OpenSslCbc(false, buffer.data(), kSize, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_OpenSSL_Aes256CbcDecrypt_10MiB)->Unit(benchmark::kMillisecond);

#if defined(__x86_64__)
// No cipher at all: only the 14 AESDEC rounds of each of the 655,360 blocks, eight independent
// blocks at a time and nothing loaded or stored. This is the fastest any AES-NI decryption of
// 10 MiB can be on this processor (it has one AES unit), so its ratio to OpenSSL is the lowest
// the mount cipher ratio can reach without VAES.
__attribute__((target("aes"))) void AesDecRoundsOnly(std::size_t blocks, __m128i* state) {
    const __m128i key = _mm_set1_epi32(0x01234567);
    for (std::size_t i = 0; i < blocks; i += 8) {
#pragma GCC unroll 14
        for (int round = 0; round < 14; ++round) {
#pragma GCC unroll 8
            for (int j = 0; j < 8; ++j) state[j] = _mm_aesdec_si128(state[j], key);
        }
    }
}

void BM_AesDecRoundsOnly_10MiB(benchmark::State& state) {
    if (!__builtin_cpu_supports("aes")) state.SkipWithError("no AES instructions");
    __m128i blocks[8] = {};
    for (auto _ : state) {
        AesDecRoundsOnly(kSize / 16, blocks);
        benchmark::DoNotOptimize(blocks);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_AesDecRoundsOnly_10MiB)->Unit(benchmark::kMillisecond);
#endif

// The whole seal: read the keyfile, seal it and the header, append to a host emptied each time.
void BM_SealKeyfile_10MiB(benchmark::State& state) {
    Files& files = TheFiles();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(files.host, std::ios::trunc).close();
        state.ResumeTiming();
        if (tessaro::SealKeyfile(kPassword, files.keyfile, files.host) !=
            tessaro::CryptStatus::Sealed)
            state.SkipWithError("seal failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_SealKeyfile_10MiB)->Unit(benchmark::kMillisecond);

// The same file work with OpenSSL's cipher: read, encrypt, append.
void BM_OpenSSL_SealFileWork_10MiB(benchmark::State& state) {
    Files& files = TheFiles();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(files.host, std::ios::trunc).close();
        state.ResumeTiming();
        Bytes in(kSize);
        tessaro::ReadableFile(files.keyfile).ReadAt(0, in);
        Bytes out(kSize + 32);
        OpenSslCbc(true, in.data(), in.size(), out);
        out.resize(kSize + 16 + 66 + 1);
        if (tessaro::AppendToFile(files.host, out) != tessaro::AppendResult::Appended)
            state.SkipWithError("append failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_OpenSSL_SealFileWork_10MiB)->Unit(benchmark::kMillisecond);

// The whole mount: find the trailer, read and unseal the keyfile, build the pool.
void BM_MountKeyfile_10MiB(benchmark::State& state) {
    Files& files = TheFiles();
    tessaro::Pool pool;
    for (auto _ : state) {
        if (tessaro::MountSealedKeyfile(kPassword, files.sealed, pool) !=
            tessaro::CryptStatus::MountedAppended)
            state.SkipWithError("mount failed");
        benchmark::DoNotOptimize(pool.symbols.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_MountKeyfile_10MiB)->Unit(benchmark::kMillisecond);

// The same file work with OpenSSL's cipher: read the sealed keyfile, decrypt, build the pool.
void BM_OpenSSL_MountFileWork_10MiB(benchmark::State& state) {
    Files& files = TheFiles();
    tessaro::Pool pool;
    for (auto _ : state) {
        Bytes in(kSize + 16);
        tessaro::ReadableFile(files.sealed).ReadAt(0, in);
        Bytes out(kSize + 32);
        OpenSslCbc(false, in.data() + 16, kSize, out);
        out.resize(kSize);
        tessaro::BuildTabulaRecta(pool, out);
        benchmark::DoNotOptimize(pool.symbols.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_OpenSSL_MountFileWork_10MiB)->Unit(benchmark::kMillisecond);

}  // namespace

// OpenSSL's AES-NI bit (57 of the first capability word) cleared: its own constant-time fallback.
constexpr const char* kOpenSslWithoutAesNi = "~0x200000000000000";

// Runs this program again with OpenSSL's AES instructions masked, on the constant-time code and
// OpenSSL's cipher only. OpenSSL reads the mask once, at start-up, hence the second process.
// Flags given on the command line go along. Returns the second run's exit status (1 when it could
// not be started or did not end normally).
int RunMaskedOpenSsl(int argc, char** argv) {
    std::string filter = "--benchmark_filter=_ct$|OpenSSL_Aes256Cbc";
    std::vector<char*> args = {argv[0], filter.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("OPENSSL_ia32cap", kOpenSslWithoutAesNi, 1);
        ::execv("/proc/self/exe", args.data());
        ::_exit(127);
    }
    if (child < 0) {
        std::perror("sealed_bench: fork");
        return 1;
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

int main(int argc, char** argv) {
    static std::vector<std::string> names;  // the ratio pairs point into it
    names.reserve(64);
    std::vector<tessaro::bench::RatioPair> pairs = {
        {"seal cipher, 10 MiB", "BM_EncryptWithPassword_10MiB",
         "BM_OpenSSL_Aes256CbcEncrypt_10MiB"},
        {"mount cipher, 10 MiB", "BM_DecryptWithPassword_10MiB",
         "BM_OpenSSL_Aes256CbcDecrypt_10MiB"},
        {"AESDEC rounds alone (the floor)", "BM_AesDecRoundsOnly_10MiB",
         "BM_OpenSSL_Aes256CbcDecrypt_10MiB"},
        {"whole seal, 10 MiB", "BM_SealKeyfile_10MiB", "BM_OpenSSL_SealFileWork_10MiB"},
        {"whole mount, 10 MiB", "BM_MountKeyfile_10MiB", "BM_OpenSSL_MountFileWork_10MiB"}};
    const bool masked = std::getenv("OPENSSL_ia32cap") != nullptr;
    const char* peer = masked ? ", OpenSSL without AES-NI" : "";
    // The two ciphers on each AES implementation this processor runs.
    const auto name = [](std::string text) { return names.emplace_back(std::move(text)).c_str(); };
    for (tessaro::AesImpl impl : tessaro::kAesImpls) {
        if (!tessaro::AesImplAvailable(impl)) continue;
        const std::string id = tessaro::AesImplName(impl);
        const char* seal = name("BM_EncryptWithPassword_10MiB_" + id);
        const char* mount = name("BM_DecryptWithPassword_10MiB_" + id);
        benchmark::RegisterBenchmark(seal, OnImpl, impl, BM_EncryptWithPassword_10MiB)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(mount, OnImpl, impl, BM_DecryptWithPassword_10MiB)
            ->Unit(benchmark::kMillisecond);
        pairs.push_back(
            {name("seal cipher, 10 MiB, " + id + peer), seal, "BM_OpenSSL_Aes256CbcEncrypt_10MiB"});
        pairs.push_back({name("mount cipher, 10 MiB, " + id + peer), mount,
                         "BM_OpenSSL_Aes256CbcDecrypt_10MiB"});
    }
    pairs.push_back({"mount cipher, ct / table", "BM_DecryptWithPassword_10MiB_ct",
                     "BM_DecryptWithPassword_10MiB_table"});
    pairs.push_back({"seal cipher, ct / table", "BM_EncryptWithPassword_10MiB_ct",
                     "BM_EncryptWithPassword_10MiB_table"});
    // Each iteration moves 10 MiB through a file. Ten repetitions: the ciphers sit within a few
    // per cent of OpenSSL's, closer than five medians on a shared machine can tell apart.
    int status = tessaro::bench::RunWithRatios(argc, argv, pairs, "--benchmark_repetitions=10");
#if defined(__x86_64__)
    if (!masked && RunMaskedOpenSsl(argc, argv) != 0 && status == 0) status = 1;
#endif
    return status;
}
