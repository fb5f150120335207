// The file layer where Windows differs from Linux: another program's share mode decides whether a
// file can be opened at all, and byte-range locks (not flock) keep a reader and a seal apart.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "file_io.h"
#include "keyfile_strength.h"
#include "temp_dir.h"
#include "test_bytes.h"

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using test::PatternBytes;
using test::TempDir;

// Long enough for a lock wait to show, short enough for the suite; a result that takes longer
// than the watchdog is a hang.
constexpr auto kStillWaiting = 400ms;
constexpr auto kWatchdog = 20s;

// A handle as another program would hold it.
class OtherProgramsHandle {
public:
    OtherProgramsHandle(const std::filesystem::path& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherProgramsHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    OtherProgramsHandle(const OtherProgramsHandle&) = delete;
    OtherProgramsHandle& operator=(const OtherProgramsHandle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // The whole file and anything past its end, as a seal locks it.
    bool LockAll(bool exclusive) {
        OVERLAPPED at{};
        return ::LockFileEx(handle_,
                            (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0) | LOCKFILE_FAIL_IMMEDIATELY,
                            0, MAXDWORD, MAXDWORD, &at) != 0;
    }
    bool UnlockAll() {
        OVERLAPPED at{};
        return ::UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &at) != 0;
    }
    bool AppendBytes(const std::vector<std::uint8_t>& bytes) {
        LARGE_INTEGER end{};
        DWORD written = 0;
        return ::SetFilePointerEx(handle_, end, nullptr, FILE_END) != 0 &&
               ::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                           nullptr) != 0 &&
               written == bytes.size();
    }

private:
    HANDLE handle_;
};

// What opening for reading and appending give while another program holds the file: a program
// that shares what we need never locks us out; one that does not is "busy" at once, never a wait
// and never "does not exist"; a refused append leaves the file as it was.
TEST(WindowsFileSharing, AnotherProgramsShareModeDecides) {
    const struct {
        const char* what;
        DWORD access;
        DWORD share;
        FileCheck read;
        AppendResult append;
    } cases[] = {
        {"a reader sharing everything", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FileCheck::Regular,
         AppendResult::Appended},
        {"an editor writing it and sharing everything", GENERIC_READ | GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FileCheck::Regular,
         AppendResult::Appended},
        {"a reader that lets nobody write", GENERIC_READ, FILE_SHARE_READ, FileCheck::Regular,
         AppendResult::Busy},
        {"a program sharing nothing", GENERIC_READ, 0, FileCheck::Busy, AppendResult::Busy},
        {"a writer sharing nothing", GENERIC_READ | GENERIC_WRITE, 0, FileCheck::Busy,
         AppendResult::Busy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = dir.Write("file", PatternBytes(70'000, 3));
        const auto before = test::ReadAll(path);
        auto other = std::make_unique<OtherProgramsHandle>(path, c.access, c.share);
        ASSERT_TRUE(other->IsOpen());

        auto read = std::async(std::launch::async, [&] {
            ReadableFile file(path);
            std::vector<std::uint8_t> head(16);
            const bool readable = file.IsOpen() && file.ReadAt(0, head);
            return std::pair(file.OpenCheck(), readable);
        });
        ASSERT_EQ(read.wait_for(kWatchdog), std::future_status::ready) << "opening waited";
        const auto [check, readable] = read.get();
        EXPECT_EQ(check, c.read);
        EXPECT_EQ(readable, c.read == FileCheck::Regular);

        const std::vector<std::uint8_t> tail(100, 0x5a);
        auto append = std::async(std::launch::async, [&] { return AppendToFile(path, tail); });
        ASSERT_EQ(append.wait_for(kWatchdog), std::future_status::ready) << "appending waited";
        EXPECT_EQ(append.get().status, c.append);
        other.reset();
        std::vector<std::uint8_t> expected = before;
        if (c.append == AppendResult::Appended)
            expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(test::ReadAll(path), expected);
    }
}

// A seal waits for a reader (a mount, a fingerprint) that has the file open, and then appends.
TEST(WindowsFileLocks, AppendWaitsForAnOpenReader) {
    TempDir dir;
    const auto path = dir.Write("host", PatternBytes(5'000, 4));
    const std::vector<std::uint8_t> tail(3'000, 0x33);
    auto reader = std::make_unique<ReadableFile>(path);
    ASSERT_TRUE(reader->IsOpen());

    auto append = std::async(std::launch::async, [&] { return AppendToFile(path, tail); });
    EXPECT_EQ(append.wait_for(kStillWaiting), std::future_status::timeout)
        << "the append did not wait for the reader";
    EXPECT_EQ(std::filesystem::file_size(path), 5'000u);
    reader.reset();
    ASSERT_EQ(append.wait_for(kWatchdog), std::future_status::ready);
    EXPECT_EQ(append.get().status, AppendResult::Appended);
    EXPECT_EQ(std::filesystem::file_size(path), 8'000u);
}

// A reader that comes while a seal holds its exclusive lock waits for it, and then sees the file
// with the whole trailer, never a part of it.
TEST(WindowsFileLocks, ReaderWaitsForASealAndSeesItsWholeTrailer) {
    TempDir dir;
    const auto path = dir.Write("host", PatternBytes(5'000, 5));
    OtherProgramsHandle seal(path, GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(seal.IsOpen());
    ASSERT_TRUE(seal.LockAll(true));

    auto read = std::async(std::launch::async, [&] {
        ReadableFile file(path);
        return std::pair(file.OpenCheck(), file.Size());
    });
    EXPECT_EQ(read.wait_for(kStillWaiting), std::future_status::timeout)
        << "the reader did not wait for the seal";
    ASSERT_TRUE(seal.AppendBytes(std::vector<std::uint8_t>(2'000, 0x44)));
    ASSERT_TRUE(seal.UnlockAll());
    ASSERT_EQ(read.wait_for(kWatchdog), std::future_status::ready);
    const auto [check, size] = read.get();
    EXPECT_EQ(check, FileCheck::Regular);
    EXPECT_EQ(size, 7'000u);
}

// Two seals of the same host one after the other, never interleaved: the second waits for the
// first's lock and appends after its bytes.
TEST(WindowsFileLocks, SecondSealWaitsForTheFirst) {
    TempDir dir;
    const auto path = dir.Write("host", PatternBytes(1'000, 6));
    OtherProgramsHandle first(path, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(first.IsOpen());
    ASSERT_TRUE(first.LockAll(true));
    const std::vector<std::uint8_t> second(500, 0x66);
    auto append = std::async(std::launch::async, [&] { return AppendToFile(path, second); });
    EXPECT_EQ(append.wait_for(kStillWaiting), std::future_status::timeout);
    ASSERT_TRUE(first.AppendBytes(std::vector<std::uint8_t>(700, 0x55)));
    ASSERT_TRUE(first.UnlockAll());
    ASSERT_EQ(append.wait_for(kWatchdog), std::future_status::ready);
    EXPECT_EQ(append.get().status, AppendResult::Appended);
    const auto bytes = test::ReadAll(path);
    ASSERT_EQ(bytes.size(), 2'200u);
    EXPECT_EQ(bytes[1'000], 0x55);
    EXPECT_EQ(bytes[1'699], 0x55);
    EXPECT_EQ(bytes[1'700], 0x66);
}

// Windows names: a file reached by another name (a hard link) is the same file; a copy is not.
TEST(WindowsFileIdentity, HardLinkIsTheSameFileACopyIsNot) {
    TempDir dir;
    const auto path = dir.Write("key", PatternBytes(60'000, 7));
    std::filesystem::create_hard_link(path, dir.path() / "link");
    std::filesystem::copy_file(path, dir.path() / "copy");
    const ReadableFile a(path), link(dir.path() / "link"), copy(dir.path() / "copy");
    ASSERT_TRUE(a.IsOpen() && link.IsOpen() && copy.IsOpen());
    EXPECT_EQ(a.Id(), link.Id());
    EXPECT_NE(a.Id(), copy.Id());
}

// An append that runs out of space part-way: the file is cut back to its own bytes, a file the
// append made is removed, and the reason is the system's "disk full". On a small volume of the
// run's own (tools/test-windows.sh mounts one under Wine as root; on Windows, a small drive).
TEST(WindowsFileFull, AppendThatRunsOutOfSpaceCutsBack) {
    const char* full = std::getenv("TESSARO_TEST_FULL_DIR");
    if (full == nullptr || *full == '\0') {
        GTEST_SKIP() << "no small volume: TESSARO_TEST_FULL_DIR names a folder on one";
    }
    const std::filesystem::path dir =
        std::filesystem::path(full) / ("run-" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(dir);
    ULARGE_INTEGER space{};
    ASSERT_TRUE(::GetDiskFreeSpaceExW(dir.c_str(), &space, nullptr, nullptr));
    const std::vector<std::uint8_t> tooMuch(static_cast<std::size_t>(space.QuadPart) + (1 << 20),
                                            0x77);
    const std::vector<std::uint8_t> own = PatternBytes(50'000, 8);
    {
        std::ofstream(dir / "host", std::ios::binary)
            .write(reinterpret_cast<const char*>(own.data()),
                   static_cast<std::streamsize>(own.size()));
    }
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "onto a file" : "onto a new file");
        const auto path = dir / (existing ? "host" : "new");
        const auto result = AppendToFile(path, tooMuch);
        EXPECT_EQ(result.status,
                  existing ? AppendResult::WriteFailed : AppendResult::WriteFailedRemoved);
        EXPECT_TRUE(result.error == ERROR_DISK_FULL || result.error == ERROR_HANDLE_DISK_FULL)
            << result.error;
        if (existing) {
            EXPECT_EQ(test::ReadAll(path), own);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
    std::filesystem::remove_all(dir);
}

// Windows' own files are public keyfiles by any spelling of their path: another case, either
// slash, a way through ".."; a copy of one elsewhere is the user's file, judged by its content.
TEST(WindowsPublicKeyfile, SystemFoldersWithoutRegardToCase) {
    wchar_t folder[MAX_PATH];
    ASSERT_GT(::GetSystemDirectoryW(folder, MAX_PATH), 0u);
    const std::filesystem::path system = folder;
    const std::filesystem::path kernel = system / L"kernel32.dll";
    ASSERT_TRUE(std::filesystem::exists(kernel));
    std::wstring upper = kernel.native(), slashes = kernel.native();
    for (wchar_t& c : upper) c = static_cast<wchar_t>(::towupper(c));
    for (wchar_t& c : slashes) c = c == L'\\' ? L'/' : c;
    TempDir dir;
    const auto copy = dir.path() / L"kernel32.dll";
    std::filesystem::copy_file(kernel, copy);
    wchar_t programs[MAX_PATH];
    ASSERT_GT(
        ::ExpandEnvironmentStringsW(L"%ProgramFiles%\\Some Program\\data.bin", programs, MAX_PATH),
        0u);

    const struct {
        std::filesystem::path path;
        bool isPublic;
    } cases[] = {
        {kernel, true},
        {upper, true},
        {slashes, true},
        {system / L".." / L"win.ini", true},
        {programs, true},  // judged as written when it does not exist
        {copy, false},
        {system.root_path() / L"WindowsNot" / L"file", false},  // whole names only
        {system / L".." / L".." / L"Users" / L"photo.jpg", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPublicKeyfile(c.path), c.isPublic) << c.path;
}

}  // namespace
}  // namespace tessaro
