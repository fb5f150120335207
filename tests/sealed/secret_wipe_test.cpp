// Every secret is wiped before its memory goes: the sealing key, the decrypted keyfile, the
// keyfile's bytes, and the joined text that carries the master password. The wipe observer
// sees each range as it is wiped, so a wipe left out shows here.
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "derivation.h"
#include "keyfile.h"
#include "locked_memory.h"
#include "run_program.h"
#include "sealed_keyfile.h"
#include "sealed_test_util.h"
#include "temp_dir.h"
#include "wipe_recorder.h"

namespace tessaro {
namespace {

using test::Bytes;
using test::PatternBytes;

// 64 bytes from the middle of `bytes`, which no other buffer holds by chance.
std::string Middle(const Bytes& bytes) {
    return std::string(bytes.begin() + static_cast<long>(bytes.size() / 2),
                       bytes.begin() + static_cast<long>(bytes.size() / 2 + 64));
}

std::string Sha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

// The digest as the lowercase hex text the key is read from.
std::string HexOf(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

TEST(SecretWipe, SealAndMountWipeTheKeyThePasswordAndTheKeyfile) {
    test::TempDir dir;
    const Bytes keyfile = PatternBytes(70'000, 21);
    const auto source = dir.Write("key", keyfile);
    const auto host = dir.Write("host", PatternBytes(900, 22));
    {
        test::WipeRecorder wiped;
        // The AES key is SHA-256 of the narrow password (from OpenSSL here, not our SHA-2).
        wiped.Watch("sealing key", Sha256("Seal-Pass\xe9"));
        wiped.Watch("sealing key as hex text", HexOf(Sha256("Seal-Pass\xe9")));
        wiped.Watch("narrow password", std::string("Seal-Pass\xe9"));
        wiped.Watch("keyfile bytes", Middle(keyfile));
        ASSERT_EQ(SealKeyfile(u"Seal-Pass\u00e9", source, host), CryptStatus::Sealed);
        EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
        // Two encryptions (keyfile and header), each wiping the digest it took the key from, the
        // key, and the key schedule (which holds the key in its round keys).
        EXPECT_GE(wiped.Count("sealing key"), 6);
    }
    for (const bool appended : {true, false}) {
        SCOPED_TRACE(appended ? "appended" : "standalone");
        Bytes standalone = test::Seal(keyfile, "Seal-Pass\xe9");
        standalone.back() = 15;  // no trailer to try: one decryption
        const auto file = appended ? host : dir.Write("standalone", standalone);
        test::WipeRecorder wiped;
        wiped.Watch("mounting key", Sha256("Seal-Pass\xe9"));
        wiped.Watch("mounting key as hex text", HexOf(Sha256("Seal-Pass\xe9")));
        wiped.Watch("narrow password", std::string("Seal-Pass\xe9"));
        wiped.Watch("decrypted keyfile", Middle(keyfile));
        Pool pool;
        ASSERT_TRUE(CryptSucceeded(MountSealedKeyfile(u"Seal-Pass\u00e9", file, pool)));
        EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
        // Header and body, or the body alone, each as for sealing.
        EXPECT_GE(wiped.Count("mounting key"), appended ? 6 : 3);
    }
    {
        test::WipeRecorder wiped;
        wiped.Watch("keyfile bytes", Middle(keyfile));
        Pool pool;
        ASSERT_EQ(LoadKeyfile(source, pool), KeyfileStatus::Loaded);
        EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
    }
}

// The last partial block of a sealed keyfile is opened in a local array (ciphertext stealing);
// that copy on the stack is wiped too, not only the heap buffers the rest goes through.
TEST(SecretWipe, MountWipesTheStolenTailOnTheStack) {
    test::TempDir dir;
    const Bytes keyfile = PatternBytes(70'015, 24);  // 16 * 4375 + 15: a 15-byte tail
    Bytes sealed = test::Seal(keyfile, "tail-pass");
    const auto file = dir.Write("standalone", sealed);
    test::WipeRecorder wiped;
    wiped.Watch("stolen tail", std::string(keyfile.end() - 15, keyfile.end()));
    Pool pool;
    ASSERT_EQ(MountSealedKeyfile(u"tail-pass", file, pool), CryptStatus::MountedStandalone);
    EXPECT_GE(wiped.CountOnStack("stolen tail"), 1);
}

// What the secret types hand over leaves nothing behind: the plain string KeepSecret takes over
// (a conversion's result), and a moved-from secret short enough to live inside the object, whose
// bytes are copied rather than handed over with a heap buffer.
TEST(SecretWipe, HandOversLeaveNoCopyBehind) {
    const auto holds = [](const char* at, std::size_t size, std::string_view text) {
        return ::memmem(at, size, text.data(), text.size()) != nullptr;
    };
    std::string plain(40, 'k');  // longer than the small-string buffer: on the heap
    const char* plainBytes = plain.data();
    {
        const SecretString kept = KeepSecret(std::move(plain));
        EXPECT_EQ(kept.view(), std::string(40, 'k'));
        EXPECT_FALSE(holds(plainBytes, 40, std::string(40, 'k')));
    }
    for (const bool assign : {false, true}) {
        SCOPED_TRACE(assign ? "move assignment" : "move construction");
        SecretString source{std::string_view("s3cret-pw")};
        const char* inside = source.str().data();
        ASSERT_TRUE(inside >= reinterpret_cast<const char*>(&source) &&
                    inside < reinterpret_cast<const char*>(&source + 1))
            << "the text is not in the small-string buffer";
        std::optional<SecretString> target;
        if (assign) {
            target.emplace(std::string_view("other"));
            *target = std::move(source);
        } else {
            target.emplace(std::move(source));
        }
        EXPECT_EQ(target->view(), "s3cret-pw");
        // Not its first byte alone: a moved-from string zeroes that much by itself.
        EXPECT_FALSE(holds(inside, source.str().capacity() + 1, "cret-pw"));
    }
}

TEST(SecretWipe, DerivationWipesTheJoinedText) {
    const Pool pool = test::PoolFrom(PatternBytes(60'000, 23));
    test::WipeRecorder wiped;
    wiped.Watch("joined text, UTF-16", std::u16string_view(u"example.orgM4ster-Pw\u00e9alice"));
    wiped.Watch("joined text, narrow", std::string("example.orgM4ster-Pw\xe9"
                                                   "alice"));
    ASSERT_TRUE(GeneratePassword(pool, {u"example.org", u"M4ster-Pw\u00e9", u"alice", 20, true}));
    EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
}

// Secret buffers are locked in memory while the locked-memory limit allows it.
TEST(SecretMemory, SecretBuffersAreLockedWhileTheyLive) {
    const auto lockedKiB = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("VmLck:")) return std::stol(line.substr(6));
        }
        return -1L;
    };
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#endif
    rlimit limit{};
    ::getrlimit(RLIMIT_MEMLOCK, &limit);
    const long before = lockedKiB();
    if (before < 0 || (limit.rlim_cur != RLIM_INFINITY &&
                       limit.rlim_cur < 1024 * 1024 + static_cast<rlim_t>(before) * 1024))
        GTEST_SKIP() << "the locked-memory limit leaves no room";
    {
        SecretBytes secret(512 * 1024);
        EXPECT_GE(lockedKiB(), before + 512);
    }
    EXPECT_LE(lockedKiB(), before + 4);
}

// The kernel does not count locks: munlock of one block unlocks its whole page. Two secrets on one
// page must keep it locked until both are gone.
TEST(SecretMemory, FreeingOneSecretKeepsAnotherOnTheSamePageLocked) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#endif
    alignas(4096) static unsigned char page[4096];
    ASSERT_FALSE(test::IsLockedPage(page));
    LockSecretMemory(page, 100);
    LockSecretMemory(page + 2000, 100);
    if (!test::IsLockedPage(page)) GTEST_SKIP() << "the locked-memory limit leaves no room";
    UnlockSecretMemory(page, 100);
    EXPECT_TRUE(test::IsLockedPage(page + 2000)) << "freeing one secret unlocked the other";
    UnlockSecretMemory(page + 2000, 100);
    EXPECT_FALSE(test::IsLockedPage(page));

    // The same through the wiping allocator: two small secrets the heap put side by side.
    auto first = std::make_unique<SecretBytes>(64);
    const SecretBytes second(64);
    const auto pageOf = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) / 4096; };
    if (pageOf(first->data()) == pageOf(second.data())) {
        first.reset();
        EXPECT_TRUE(test::IsLockedPage(second.data()));
    }
}

// The real program holds its tables in locked memory: VmLck while it writes the password.
TEST(SecretMemory, TheProgramsTablesAreLocked) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#endif
    test::TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(4 * 1024 * 1024, 23));
    const auto ready = dir.path() / "ready", go = dir.path() / "go";
    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH, "derive", "--keyfile", keyfile.string(), "--site", "a"};
    run.beforeExec = [&] {
        ::setenv("LD_PRELOAD", TESSARO_PAUSE_SHIM, 1);
        ::setenv("TESSARO_PAUSE_AT", "write", 1);
        ::setenv("TESSARO_PAUSE_FD", "1", 1);
        ::setenv("TESSARO_PAUSE_READY", ready.c_str(), 1);
        ::setenv("TESSARO_PAUSE_GO", go.c_str(), 1);
    };
    const test::StartedProgram started = test::StartProgram(run);
    for (int i = 0; i < 60'000 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const long locked = test::LockedKiB(std::to_string(started.pid));
    std::ofstream{go};
    const test::ProgramResult r = test::WaitProgram(started);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Both tables (2 x 11,025 bytes) span at least six pages.
    EXPECT_GE(locked, 24) << "VmLck of tessaro-cli while it prints the password";
}

// Where the locked-memory limit is too small, the program says so once, and goes on.
TEST(SecretMemory, TooSmallALimitIsSaidOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#endif
    test::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto keyfile = dir.Write("key", PatternBytes(300'000, 24));
    std::filesystem::permissions(keyfile, std::filesystem::perms::all);
    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH, "derive", "--keyfile", keyfile.string(), "--site", "a"};
    run.asNobody = true;  // root may lock past the limit
    run.beforeExec = [] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_MEMLOCK, &none);
    };
    const test::ProgramResult r = test::RunProgram(run);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(r.out.empty());
    const std::string warning = "tessaro-cli: warning: the locked-memory limit (ulimit -l: 0 KiB)";
    const std::size_t at = r.err.find(warning);
    EXPECT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(warning, at + 1), std::string::npos) << "said more than once";
}

}  // namespace
}  // namespace tessaro
