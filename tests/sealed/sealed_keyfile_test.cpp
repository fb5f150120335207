#include "sealed_keyfile.h"

#include <gtest/gtest.h>

#include "ansi_text.h"
#include "file_io.h"
#include "seal_report.h"
#include "sealed_format.h"
#include "sealed_keyfile_detail.h"
#include "sealed_test_util.h"
#include "temp_dir.h"
#include "test_platform.h"

namespace tessaro {
namespace {

using test::Bytes;
using test::PatternBytes;
using test::ReadAll;
using test::SamePool;
using test::Slice;
using test::TempDir;
using test::Unseal;

constexpr std::u16string_view kPassword = u"p\u00e4ssw\u00f6rd";
const std::string kNarrow = "p\xe4ssw\xf6rd";  // what the sealed bytes are keyed with

// A trailer built by hand, so that its header can claim any length.
Bytes HandMadeTrailer(const Bytes& keyfile, std::uint32_t claimedLength,
                      std::string_view password) {
    // The order is fixed by how a mount reads: sealed keyfile first, then sealed header, then the
    // length byte at the very end. Only the header's number is taken from claimedLength; the real
    // sealed length stays keyfile.size() + 16.
    Bytes trailer = test::Seal(keyfile, password);
    const auto header = FormatSealedHeader(claimedLength);
    const Bytes sealedHeader = test::Seal(Bytes(header.begin(), header.end()), password);
    trailer.insert(trailer.end(), sealedHeader.begin(), sealedHeader.end());
    // 50 header bytes plus 16 make 66, which fits in the one byte.
    trailer.push_back(static_cast<std::uint8_t>(sealedHeader.size()));
    return trailer;
}

// The pool a mount must produce when it finds no usable trailer: at most the first
// kMaxKeyfileBytes of the file, trailer bytes included if they fall within that, decrypted as one
// sealed keyfile.
Pool StandalonePool(const Bytes& file, std::string_view password) {
    const std::size_t k = std::min<std::size_t>(file.size(), kMaxKeyfileBytes);
    return test::PoolFrom(Unseal(Slice(file, 0, k), password));
}

TEST(SealKeyfile, SmallestKeyfileOntoANewHost) {
    TempDir dir;
    const Bytes keyfile = PatternBytes(51'200, 1);
    const auto source = dir.Write("key", keyfile);
    const auto host = dir.path() / "new-host";

    ASSERT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Sealed);
    const Bytes sealed = ReadAll(host);
    // 51,200 + 16 bytes of sealed keyfile, 66 of sealed header and 1 length byte make 51,283. The
    // host did not exist before, so the sealed keyfile starts at offset 0.
    ASSERT_EQ(sealed.size(), 51'283u);
    EXPECT_EQ(sealed.back(), 66);
    const Bytes header = Unseal(Slice(sealed, 51'216, 51'282), kNarrow);
    ASSERT_EQ(header.size(), 50u);
    EXPECT_EQ(std::string(header.begin(), header.begin() + 21), "Cindermarrow    51216");
    EXPECT_EQ(Slice(header, 21, 50), Bytes(29, 0));
    EXPECT_EQ(Unseal(Slice(sealed, 0, 51'216), kNarrow), keyfile);

    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(kPassword, host, mounted), CryptStatus::MountedAppended);
    EXPECT_TRUE(SamePool(mounted, test::LoadedPool(source)));
}

// Whether a file may hold a trailer is told from its end alone: a host a seal wrote may, a plain
// file whose last byte is not the header's length may not, nor one too short for any trailer.
TEST(SealKeyfile, MayHoldTrailerFromTheFileEnd) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(51'200, 1));
    const auto host = dir.path() / "host";
    ASSERT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Sealed);
    Bytes plain = PatternBytes(60'000, 2);
    plain.back() = 65;
    Bytes endsLikeOne = plain;
    endsLikeOne.back() = 66;
    Bytes tooShort(51'200 + 66, 0);
    tooShort.back() = 66;
    const struct {
        std::filesystem::path file;
        bool may;
    } cases[] = {
        {host, true},
        {dir.Write("plain", plain), false},
        {dir.Write("ends-like-one", endsLikeOne), true},  // no password can tell more
        {dir.Write("too-short", tooShort), false},
        {dir.Write("empty", Bytes()), false},
        {dir.path() / "missing", false},
        {dir.path(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayHoldTrailer(c.file), c.may) << c.file;
    }
}

TEST(SealKeyfile, LargeKeyfileSealsItsFirstTenMebibytesAfterTheHost) {
    TempDir dir;
    const Bytes keyfile = PatternBytes(20u << 20, 2);
    const Bytes hostBytes = PatternBytes(1000, 3);
    const auto source = dir.Write("key", keyfile);
    const auto host = dir.Write("host", hostBytes);

    ASSERT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Sealed);
    const Bytes sealed = ReadAll(host);
    // The source holds 20 MiB, but only 10,485,760 bytes are sealed, and encryption adds 16.
    // Mounting still gives the same pool as loading the full source, because loading must stop at
    // the same limit.
    const std::size_t w = 10'485'776;
    ASSERT_EQ(sealed.size(), 1000 + w + 66 + 1);
    EXPECT_EQ(Slice(sealed, 0, 1000), hostBytes);
    const Bytes header = Unseal(Slice(sealed, 1000 + w, 1000 + w + 66), kNarrow);
    EXPECT_EQ(std::string(header.begin(), header.begin() + 21), "Cindermarrow 10485776");

    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(kPassword, host, mounted), CryptStatus::MountedAppended);
    EXPECT_TRUE(SamePool(mounted, test::LoadedPool(source)));
}

// The same file by its path, a hard link or a symbolic link (same device and inode) is the keyfile
// itself: refused before anything is written. A copy is another file.
TEST(SealKeyfile, OntoItselfIsRefusedByDeviceAndInode) {
    TempDir dir;
    const struct {
        const char* what;
        const char* host;  // made from "key" below
        CryptStatus status;
    } cases[] = {
        {"the same path", "key", CryptStatus::OntoItself},
        {"a hard link", "hard-link", CryptStatus::OntoItself},
        {"a symbolic link", "symbolic-link", CryptStatus::OntoItself},
        {"a copy", "copy", CryptStatus::Sealed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes keyBytes = PatternBytes(60'000, 4);
        const auto file = dir.Write("key", keyBytes);
        const Pool original = test::LoadedPool(file);
        for (const char* name : {"hard-link", "symbolic-link", "copy"})
            std::filesystem::remove(dir.path() / name);
        std::filesystem::create_hard_link(file, dir.path() / "hard-link");
        const bool symlinked = test::MakeSymlink(file, dir.path() / "symbolic-link");
        std::filesystem::copy_file(file, dir.path() / "copy");
        if (std::string_view(c.host) == "symbolic-link" && !symlinked) continue;
        const auto host = dir.path() / c.host;

        const std::optional<CryptResult> refused = CheckSealFiles(file, host);
        EXPECT_EQ(refused.has_value(), c.status == CryptStatus::OntoItself);
        if (refused) {
            EXPECT_EQ(*refused, c.status);
        }
        const CryptResult sealed = SealKeyfile(kPassword, file, host);
        ASSERT_EQ(sealed, c.status);
        EXPECT_EQ(ReadAll(file), keyBytes);
        if (c.status == CryptStatus::OntoItself) {
            EXPECT_FALSE(CryptSucceeded(sealed));
            EXPECT_EQ(sealed.file, FileRole::Host);
            continue;
        }
        EXPECT_EQ(std::filesystem::file_size(host), 60'000u + 60'016 + 67);
        Pool mounted;
        EXPECT_EQ(MountSealedKeyfile(kPassword, host, mounted), CryptStatus::MountedAppended);
        EXPECT_TRUE(SamePool(mounted, original));
    }
}

// A keyfile sealed onto itself by an earlier version (its own bytes, then its trailer) still
// mounts to the keyfile's tables.
// Decided from the two files' identities alone, so that the cases a test machine cannot mount
// (the same file number on another volume) are covered too.
TEST(SealKeyfile, OntoItselfOnlyForTheSameFileOnTheSameVolume) {
    const FileId keyfile{7, {1234, 0}};
    const struct {
        const char* what;
        FileId host;
        bool ontoItself;
    } cases[] = {
        {"the same file", {7, {1234, 0}}, true},
        {"the same file number on another volume", {8, {1234, 0}}, false},
        {"another file on the same volume", {7, {1235, 0}}, false},
        {"a 128-bit file ID differing in its high half", {7, {1234, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SealsOntoItself(keyfile, c.host), c.ontoItself);
        EXPECT_EQ(SealsOntoItself(c.host, keyfile), c.ontoItself);
    }
}

TEST(SealKeyfile, KeyfileSealedOntoItselfBeforeStillMounts) {
    TempDir dir;
    const Bytes keyBytes = PatternBytes(60'000, 9);
    const auto key = dir.Write("key", keyBytes);
    const auto earlier = dir.Write("earlier", keyBytes);  // what the earlier self-seal began with
    ASSERT_EQ(SealKeyfile(kPassword, key, earlier), CryptStatus::Sealed);
    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(kPassword, earlier, mounted), CryptStatus::MountedAppended);
    EXPECT_TRUE(SamePool(mounted, test::LoadedPool(key)));
}

// The check under the append's lock: the host's name is moved onto the keyfile after the check
// before reading, and nothing is written to it.
TEST(AppendToFile, RefusesTheExcludedFile) {
    TempDir dir;
    const Bytes keyBytes = PatternBytes(60'000, 4);
    const auto key = dir.Write("key", keyBytes);
    // Another name for it: a symbolic link, or a hard link where there are none.
    const auto link = dir.path() / "link";
    if (!test::MakeSymlink(key, link)) std::filesystem::create_hard_link(key, link);
    const FileId excluded = *FileIdAt(key);
    EXPECT_EQ(AppendToFile(link, PatternBytes(100, 1), &excluded), AppendResult::Excluded);
    EXPECT_EQ(ReadAll(key), keyBytes);
    const auto other = dir.Write("other", PatternBytes(10, 2));
    EXPECT_EQ(AppendToFile(other, PatternBytes(100, 1), &excluded), AppendResult::Appended);
    EXPECT_FALSE(FileIdAt(dir.path() / "missing").has_value());
}

// A keyfile whose passwords would repeat one character is refused for sealing (nothing is
// written) and for mounting (the pool stays as it was), as it is for loading.
TEST(SealKeyfile, DegenerateKeyfileIsRefused) {
    TempDir dir;
    const Bytes zeros(80'000, 0);
    const auto source = dir.Write("zeros", zeros);
    const Bytes hostBytes = PatternBytes(2000, 5);
    const auto host = dir.Write("host", hostBytes);
    EXPECT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Degenerate);
    EXPECT_EQ(SealKeyfile(kPassword, source, dir.path() / "new-host"), CryptStatus::Degenerate);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new-host"));
    EXPECT_EQ(ReadAll(host), hostBytes);

    // Sealed some other way (by an earlier version, say): mounting refuses it too.
    const auto sealed = dir.Write("sealed", test::Seal(zeros, "secret-1"));
    constexpr std::u16string_view kSealedWith = u"secret-1";
    const Pool before = test::PoolFrom(PatternBytes(60'000, 6));
    Pool pool = before;
    EXPECT_EQ(MountSealedKeyfile(kSealedWith, sealed, pool), CryptStatus::Degenerate);
    EXPECT_TRUE(SamePool(pool, before));
}

TEST(MountSealedKeyfile, WrongPasswordReadsTheFileAsStandalone) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(70'000, 5));
    const auto host = dir.Write("host", PatternBytes(3000, 6));
    ASSERT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Sealed);

    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(u"wrong password", host, mounted), CryptStatus::MountedStandalone);
    EXPECT_TRUE(mounted.ready);
    // Decrypting with a wrong password yields other bytes, not an error, so the pool still becomes
    // ready. The header then lacks its marker, and all 3,000 + 70,016 + 67 = 73,083 bytes are read
    // as one sealed keyfile.
    EXPECT_TRUE(SamePool(mounted, StandalonePool(ReadAll(host), "wrong password")));
}

// The fingerprint a seal tells the user to write down comes only from the trailer it appended:
// a mount that falls back to the whole file (a wrong password, no trailer) gives none.
TEST(SealedKeyfileFingerprint, OnlyFromTheTrailerAtTheEnd) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(60'000, 2));
    const auto host = dir.Write("host", PatternBytes(70'000, 3));
    const auto plain = dir.Write("plain", PatternBytes(70'000, 4));
    ASSERT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::Sealed);
    const std::optional<Fingerprint> sealed = SealedKeyfileFingerprint(kPassword, host);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed, KeyfileFingerprint(test::LoadedPool(source)));
    EXPECT_FALSE(SealedKeyfileFingerprint(u"another password", host).has_value());
    EXPECT_FALSE(SealedKeyfileFingerprint(kPassword, plain).has_value());
}

TEST(MountSealedKeyfile, StandaloneFileUsesItsFirstTenMebibytes) {
    TempDir dir;
    // Sealing adds 16 bytes, so the sealed keyfile fills exactly the first 10 MiB and the tail
    // lies wholly beyond the limit. The expected pool is then that of the plain keyfile alone.
    const Bytes keyfile = PatternBytes(10'485'760 - 16, 7);
    Bytes file = test::Seal(keyfile, kNarrow);
    // Past 10,495,816 bytes a mount that read the whole file would build with another block
    // size (and so other tables) than one that reads only the first 10 MiB.
    const Bytes tail = PatternBytes(12'000, 8);
    file.insert(file.end(), tail.begin(), tail.end());
    file.back() = 15;  // a length byte below 16: no trailer
    // Guards the test itself: if both sizes gave the same block size, reading too much might go
    // unnoticed.
    ASSERT_GT(TabulaBlockSize(file.size() - 16), TabulaBlockSize(kMaxKeyfileBytes - 16));

    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(kPassword, dir.Write("standalone", file), mounted),
              CryptStatus::MountedStandalone);
    EXPECT_TRUE(SamePool(mounted, test::PoolFrom(keyfile)));
}

// Each case changes one thing in an otherwise well-formed trailer. In the range cases
// claimedLength equals the real sealed length, for example 51,185 + 16 = 51,201, so the limit
// alone decides. In the last case the file has 2,000 + 60,016 + 67 = 62,083 bytes, while a claim
// of 62,017 would need 62,084.
TEST(MountSealedKeyfile, TrailerTestEdges) {
    const Bytes host = PatternBytes(2000, 9);
    struct Case {
        const char* what;
        std::size_t keyfileLength;  // plaintext; the sealed keyfile is 16 longer
        std::uint32_t claimedLength;
        int lastByte;  // -1: the length byte as written
        CryptStatus status;
    };
    const Case cases[] = {
        {"smallest accepted", 51'185, 51'201, -1, CryptStatus::MountedAppended},
        {"one below the range", 51'184, 51'200, -1, CryptStatus::MountedStandalone},
        {"largest accepted", 10'485'775, 10'485'791, -1, CryptStatus::MountedAppended},
        {"one above the range", 10'485'776, 10'485'792, -1, CryptStatus::MountedStandalone},
        {"length byte 15", 60'000, 60'016, 15, CryptStatus::MountedStandalone},
        {"length byte 0", 60'000, 60'016, 0, CryptStatus::MountedStandalone},
        // Claims more bytes than lie in front of the header: must not read before the file.
        {"reaches before the file", 60'000, 62'017, -1, CryptStatus::MountedStandalone},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes keyfile = PatternBytes(c.keyfileLength, 10);
        Bytes file = host;
        const Bytes trailer = HandMadeTrailer(keyfile, c.claimedLength, kNarrow);
        file.insert(file.end(), trailer.begin(), trailer.end());
        if (c.lastByte >= 0) file.back() = static_cast<std::uint8_t>(c.lastByte);

        Pool mounted;
        ASSERT_EQ(MountSealedKeyfile(kPassword, dir.Write("sealed", file), mounted), c.status);
        // A rejected trailer is no error: the expected pool then comes from the file's start, host
        // bytes and all, not from the keyfile that was appended.
        const Pool expected = c.status == CryptStatus::MountedAppended
                                  ? test::PoolFrom(keyfile)
                                  : StandalonePool(file, kNarrow);
        EXPECT_TRUE(SamePool(mounted, expected));
    }
}

TEST(MountSealedKeyfile, TheLastTrailerWins) {
    TempDir dir;
    const auto first = dir.Write("first", PatternBytes(51'200, 11));
    const auto second = dir.Write("second", PatternBytes(80'000, 12));
    const auto host = dir.Write("host", PatternBytes(100, 13));
    ASSERT_EQ(SealKeyfile(kPassword, first, host), CryptStatus::Sealed);
    // The second seal treats the first trailer as ordinary host bytes and appends after it. Since
    // a mount starts from the last byte, it finds the 80,000-byte keyfile and the first one stays
    // unread.
    ASSERT_EQ(SealKeyfile(kPassword, second, host), CryptStatus::Sealed);

    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(kPassword, host, mounted), CryptStatus::MountedAppended);
    EXPECT_TRUE(SamePool(mounted, test::LoadedPool(second)));
}

// A seal killed part-way (SIGKILL, a crash, a power cut) leaves the first bytes of its trailer
// after the earlier, complete one; a later seal with another password looks the same to this
// password. The mount finds the last complete trailer that opens, wherever the remains end.
TEST(MountSealedKeyfile, BehindTheRemainsOfACutOffSealTheEarlierOneMounts) {
    TempDir dir;
    const Bytes hostBytes = PatternBytes(20'000, 40);
    const Bytes earlier = PatternBytes(60'000, 41), older = PatternBytes(52'000, 42);
    const Bytes later = test::Seal(PatternBytes(70'000, 43), kNarrow);
    const Bytes longest = HandMadeTrailer(PatternBytes(10'485'775, 44), 10'485'791, kNarrow);
    struct Case {
        const char* what;
        bool olderSealFirst;   // another complete trailer before the earlier one
        bool earlierSeal;      // the complete trailer the mount should find
        const Bytes* remains;  // what follows it
        std::size_t length;    // how many bytes of `remains`
        CryptStatus status;
    };
    const Case cases[] = {
        {"one byte of a later seal", false, true, &later, 1, CryptStatus::MountedEarlier},
        {"as long as a header", false, true, &later, 67, CryptStatus::MountedEarlier},
        {"half of a later seal", true, true, &later, later.size() / 2, CryptStatus::MountedEarlier},
        {"all but its header's last byte", false, true, &later, later.size() - 1,
         CryptStatus::MountedEarlier},
        {"the longest remains a seal can leave", false, true, &longest, longest.size() - 1,
         CryptStatus::MountedEarlier},
        {"a complete seal with another password", true, true, &longest, 0,
         CryptStatus::MountedEarlier},
        {"no complete seal before the remains", false, false, &later, later.size() / 2,
         CryptStatus::MountedStandalone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = hostBytes;
        const auto append = [&](const Bytes& bytes) {
            file.insert(file.end(), bytes.begin(), bytes.end());
        };
        if (c.olderSealFirst) append(HandMadeTrailer(older, older.size() + 16, kNarrow));
        if (c.earlierSeal) append(HandMadeTrailer(earlier, earlier.size() + 16, kNarrow));
        if (c.length == 0) {
            append(HandMadeTrailer(PatternBytes(55'000, 45), 55'016, "another password"));
        } else {
            append(Slice(*c.remains, 0, c.length));
            // The remains end in a random byte (the IV's or the ciphertext's). One value in 256
            // makes the end read as a trailer all the same, as the format allows: a header
            // length that reaches back to a header whose first blocks open (the earlier one, or
            // the later one short of its last byte). Below 16 it is no length byte at all.
            file.back() = static_cast<std::uint8_t>(file.back() % 16);
        }
        Pool mounted;
        ASSERT_EQ(MountSealedKeyfile(kPassword, dir.Write("sealed", file), mounted), c.status);
        EXPECT_EQ(MountedPoolLoad(c.status) == PoolLoad::MountedEarlier,
                  c.status == CryptStatus::MountedEarlier);
        EXPECT_TRUE(SamePool(
            mounted, c.earlierSeal ? test::PoolFrom(earlier) : StandalonePool(file, kNarrow)));
    }
}

TEST(CryptKeyfile, SourceChecksInBothModes) {
    TempDir dir;
    const auto tooSmall = dir.Write("small", PatternBytes(51'199, 14));
    const auto missing = dir.path() / "missing";
    const auto host = dir.Write("host", PatternBytes(10, 15));
    for (CryptMode mode : {CryptMode::Seal, CryptMode::Mount}) {
        for (const auto& [source, status] : {std::pair{tooSmall, CryptStatus::TooSmall},
                                             std::pair{missing, CryptStatus::DoesNotExist}}) {
            Pool pool;
            EXPECT_EQ(CryptKeyfile(mode, kPassword, source, host, pool), status);
            EXPECT_FALSE(pool.ready);
            EXPECT_EQ(std::filesystem::file_size(host), 10u);
        }
    }

    // 51,200 bytes pass in both modes.
    const auto smallest = dir.Write("smallest", PatternBytes(51'200, 16));
    Pool pool;
    EXPECT_EQ(CryptKeyfile(CryptMode::Mount, kPassword, smallest, {}, pool),
              CryptStatus::MountedStandalone);
    EXPECT_EQ(CryptKeyfile(CryptMode::Seal, kPassword, smallest, host, pool), CryptStatus::Sealed);
}

TEST(SealKeyfile, DestinationThatCannotBeOpenedIsReported) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(51'200, 17));
    const auto host = dir.path() / "no-such-folder" / "host";
    EXPECT_EQ(SealKeyfile(kPassword, source, host), CryptStatus::DestinationUnopenable);
    EXPECT_FALSE(std::filesystem::exists(host));
    // A folder is no file to append to, and is told apart from one that cannot be opened.
    EXPECT_EQ(SealKeyfile(kPassword, source, dir.path()), CryptStatus::DestinationNotRegular);
}

}  // namespace
}  // namespace tessaro
