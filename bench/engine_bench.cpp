// The engine next to its peers in the same run: SHA-512 as the derivation uses it (the hex text of
// a short joined text) next to OpenSSL; the table build over 10 MiB next to a memchr scan of the
// same bytes, which is how fast memory can be read at all; a keyfile load with its check for a
// rewrite next to a single read and build; one whole derivation; and single
// AES-256 blocks as the password cipher uses them. The ratios are printed at the end.
#define OPENSSL_SUPPRESS_DEPRECATED  // AES_encrypt: OpenSSL's own single-block table cipher
#include <benchmark/benchmark.h>
#include <openssl/aes.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aes.h"
#include "byte_sum.h"
#include "derivation.h"
#include "file_io.h"
#include "keyfile.h"
#include "ratio_main.h"
#include "sha2.h"
#include "tabula_recta.h"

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

constexpr std::size_t k10MiB = 10'485'760;

const std::vector<std::uint8_t>& Keyfile10MiB() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(k10MiB);
        std::uint32_t x = 2463534242u;
        for (auto& v : b) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            v = static_cast<std::uint8_t>(x % 255);  // never 0xFF, the byte memchr looks for
        }
        return b;
    }();
    return bytes;
}

void BM_BuildTabulaRecta_10MiB(benchmark::State& state) {
    const auto& bytes = Keyfile10MiB();
    tessaro::Pool pool;
    for (auto _ : state) {
        tessaro::BuildTabulaRecta(pool, bytes);
        benchmark::DoNotOptimize(pool.symbols.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BuildTabulaRecta_10MiB)->Unit(benchmark::kMicrosecond);

// The same build on one byte-sum path, forced for the run and given back afterwards.
void BuildOnPath(benchmark::State& state, tessaro::SumPath path) {
    const tessaro::SumPath before = tessaro::SumCurrentPath();
    if (!tessaro::SumUsePath(path)) {
        state.SkipWithError("path not available");
        return;
    }
    BM_BuildTabulaRecta_10MiB(state);
    if (!tessaro::SumUsePath(before)) state.SkipWithError("could not restore the path");
}

// Every byte read once, nothing found: the speed at which these 10 MiB can be read at all.
void BM_Memchr_10MiB(benchmark::State& state) {
    const auto& bytes = Keyfile10MiB();
    for (auto _ : state) {
        const void* hit = std::memchr(bytes.data(), 0xFF, bytes.size());
        benchmark::DoNotOptimize(hit);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Memchr_10MiB)->Unit(benchmark::kMicrosecond);

// A 10 MiB keyfile on disk (in the page cache after the first run), written once.
const std::filesystem::path& KeyfilePath10MiB() {
    static const std::filesystem::path path = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() /
                                  ("tessaro-bench-key-" + std::to_string(::getpid()));
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(Keyfile10MiB().data()),
                  static_cast<std::streamsize>(k10MiB));
        std::atexit([] { std::filesystem::remove(KeyfilePath10MiB()); });
        return p;
    }();
    return path;
}

// Loading the keyfile as the program does: one read into the tables, then the second read that
// tells a read which overlapped a rewrite.
void BM_LoadKeyfile_10MiB(benchmark::State& state) {
    tessaro::Pool pool;
    for (auto _ : state) {
        if (tessaro::LoadKeyfile(KeyfilePath10MiB(), pool) != tessaro::KeyfileStatus::Loaded)
            state.SkipWithError("the keyfile did not load");
        benchmark::DoNotOptimize(pool.symbols.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k10MiB));
}
BENCHMARK(BM_LoadKeyfile_10MiB)->Unit(benchmark::kMicrosecond);

// The same open, read and table build with no second read: what the check adds is the ratio.
void BM_ReadAndBuildOnce_10MiB(benchmark::State& state) {
    tessaro::Pool pool;
    std::vector<std::uint8_t> piece(tessaro::kKeyfilePieceSize);
    for (auto _ : state) {
        const tessaro::ReadableFile file(KeyfilePath10MiB());
        tessaro::TabulaBuilder builder(file.Size());
        for (std::uint64_t offset = 0; offset < file.Size(); offset += piece.size()) {
            if (!file.ReadAt(offset, piece)) state.SkipWithError("the keyfile could not be read");
            builder.Add(piece);
        }
        builder.Finish(pool);
        benchmark::DoNotOptimize(pool.symbols.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k10MiB));
}
BENCHMARK(BM_ReadAndBuildOnce_10MiB)->Unit(benchmark::kMicrosecond);

// What each keystroke costs: join, convert, hash, fold and 15 table lookups.
void BM_GeneratePassword(benchmark::State& state) {
    tessaro::Pool pool;
    tessaro::BuildTabulaRecta(pool, Keyfile10MiB());
    for (auto _ : state) {
        auto password =
            tessaro::GeneratePassword(pool, {u"example.org", u"correct horse", u"alice", 15, true});
        benchmark::DoNotOptimize(password->data());
    }
}
BENCHMARK(BM_GeneratePassword);

const unsigned char kKey256[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// Each block is encrypted in place, so every call waits for the one before, as in CBC.
void BM_Aes256EncryptBlock(benchmark::State& state) {
    tessaro::AesKeySchedule ks;
    if (tessaro::AesSetEncryptKey(kKey256, 32, ks) != 0) state.SkipWithError("no schedule");
    uint8_t block[16] = {};
    for (auto _ : state) {
        const int result = tessaro::AesEncryptBlock(block, block, ks);
        benchmark::DoNotOptimize(result);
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<tessaro::bench::RatioPair> pairs = {
        {"sha512 hex digest, 20 bytes", "BM_Sha2HexDigest512_20B", "BM_OpenSSL_SHA512_20B"},
        {"table build / memchr, 10 MiB", "BM_BuildTabulaRecta_10MiB", "BM_Memchr_10MiB"},
        {"keyfile load / one read and build, 10 MiB", "BM_LoadKeyfile_10MiB",
         "BM_ReadAndBuildOnce_10MiB"},
        {"aes256 block (AES_encrypt)", "BM_Aes256EncryptBlock", "BM_OpenSSL_AES_encrypt_256"},
        {"aes256 block (EVP, AES-NI)", "BM_Aes256EncryptBlock", "BM_OpenSSL_EVP_Aes256Ecb_Block"}};
    // The table build on each byte-sum path this processor runs.
    static std::vector<std::string> names;  // the pairs point into it
    std::vector<tessaro::SumPath> paths;
    for (tessaro::SumPath path : tessaro::kSumPaths) {
        if (!tessaro::SumPathAvailable(path)) continue;
        paths.push_back(path);
        names.push_back(std::string("BM_BuildTabulaRecta_10MiB_") + tessaro::SumPathName(path));
        names.push_back(std::string("table build / memchr, 10 MiB, ") + tessaro::SumPathName(path));
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        benchmark::RegisterBenchmark(names[2 * i].c_str(), BuildOnPath, paths[i])
            ->Unit(benchmark::kMicrosecond);
        pairs.push_back({names[2 * i + 1].c_str(), names[2 * i].c_str(), "BM_Memchr_10MiB"});
    }
    return tessaro::bench::RunWithRatios(argc, argv, pairs);
}
