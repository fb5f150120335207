// Ctrl+C and Ctrl+Break during a seal, sent as real console events to the real tessaro-cli.exe:
// the host is cut back to its own bytes (a host it made is removed), and the program ends as the
// key would have ended it.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "sealed_test_util.h"
#include "temp_dir.h"
#include "test_bytes.h"

namespace tessaro {
namespace {

using namespace std::chrono_literals;

// This test program takes the console's keys itself (so that only the child ends), and makes
// sure it has a console to send them through: started without one (under ctest, from a pipe),
// it makes one of its own.
class ConsoleKeys {
public:
    ConsoleKeys() {
        HANDLE input =
            ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (input != INVALID_HANDLE_VALUE) {
            ::CloseHandle(input);
        } else {
            ::FreeConsole();
            allocated_ = ::AllocConsole() != 0;
        }
        ::SetConsoleCtrlHandler(&Swallow, TRUE);
    }
    ~ConsoleKeys() {
        ::SetConsoleCtrlHandler(&Swallow, FALSE);
        if (allocated_) ::FreeConsole();
    }
    ConsoleKeys(const ConsoleKeys&) = delete;
    ConsoleKeys& operator=(const ConsoleKeys&) = delete;

    // Sends the key to every program on the console, this one (which ignores it) included.
    static bool Press(DWORD key) { return ::GenerateConsoleCtrlEvent(key, 0) != 0; }

private:
    static BOOL WINAPI Swallow(DWORD) { return TRUE; }
    bool allocated_ = false;
};

// tessaro-cli.exe seal, on this console, its passwords through a pipe.
class SealProcess {
public:
    SealProcess(const std::filesystem::path& keyfile, const std::filesystem::path& host) {
        SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
        HANDLE readEnd = nullptr, writeEnd = nullptr;
        if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return;
        ::SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
        const std::string passwords = "Seal-Pass-1\nSeal-Pass-1\n";
        DWORD written = 0;
        ::WriteFile(writeEnd, passwords.data(), static_cast<DWORD>(passwords.size()), &written,
                    nullptr);
        ::CloseHandle(writeEnd);
        HANDLE nul = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, 0, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = readEnd;
        startup.hStdOutput = nul;
        startup.hStdError = nul;
        std::wstring command = L"\"" + std::filesystem::path(TESSARO_CLI_PATH).wstring() +
                               L"\" seal --keyfile \"" + keyfile.wstring() + L"\" --host \"" +
                               host.wstring() + L"\"";
        started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                    nullptr, &startup, &process_) != 0;
        ::CloseHandle(readEnd);
        ::CloseHandle(nul);
    }
    ~SealProcess() {
        if (!started_) return;
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_.hProcess, 99);
        }
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    SealProcess(const SealProcess&) = delete;
    SealProcess& operator=(const SealProcess&) = delete;

    bool Started() const { return started_; }
    bool Running() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    void Freeze() { ::SuspendThread(process_.hThread); }
    void Thaw() { ::ResumeThread(process_.hThread); }
    // Its exit code, or nothing when it has not ended within the time.
    std::optional<DWORD> Wait(std::chrono::milliseconds limit) {
        if (::WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) !=
            WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        ::GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

std::uint64_t SizeOf(HANDLE file) {
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(file, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

// The seal's appending thread is stopped as soon as the host grows, the key goes to the console
// then, and the seal goes on: it must see the key before its next piece, cut the host back to
// its own bytes (or remove the host it made) and end with the key's status. A seal that finished
// before it could be stopped is tried again.
void ExpectKeyCutsTheHostBack(DWORD key, bool hostExists) {
    test::TempDir dir;
    // The largest keyfile the seal takes whole, so that its trailer is written in many pieces.
    const auto keyfile = dir.Write("key.bin", test::PatternBytes(10 << 20, 11));
    const auto host = dir.path() / "host";
    const auto hostBytes = test::PatternBytes(hostExists ? 4096 : 0, 12);
    int caughtMidway = 0;
    for (int attempt = 0; attempt < 8 && caughtMidway == 0; ++attempt) {
        std::filesystem::remove(host);
        if (hostExists) dir.Write("host", hostBytes);
        SealProcess seal(keyfile, host);
        ASSERT_TRUE(seal.Started());
        HANDLE watch = INVALID_HANDLE_VALUE;
        bool grew = false;
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (seal.Running() && std::chrono::steady_clock::now() < giveUp) {
            if (watch == INVALID_HANDLE_VALUE) {
                watch = ::CreateFileW(host.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
            } else if (SizeOf(watch) > hostBytes.size()) {
                seal.Freeze();
                grew = true;
                break;
            }
        }
        if (watch != INVALID_HANDLE_VALUE) ::CloseHandle(watch);
        if (grew) {
            EXPECT_TRUE(ConsoleKeys::Press(key)) << ::GetLastError();
            // The key's handler runs on a thread of its own, which is not the stopped one.
            std::this_thread::sleep_for(300ms);
            seal.Thaw();
        }
        const auto code = seal.Wait(60s);
        ASSERT_TRUE(code.has_value()) << "the seal did not end";
        if (*code == 0) {
            // Finished before the key came: a whole trailer; tried again on a fresh host.
            EXPECT_GT(test::ReadAll(host).size(), hostBytes.size() + (10u << 20));
            continue;
        }
        EXPECT_EQ(*code, static_cast<DWORD>(STATUS_CONTROL_C_EXIT));
        if (hostExists) {
            EXPECT_EQ(test::ReadAll(host), hostBytes) << "the host was not cut back";
        } else {
            EXPECT_FALSE(std::filesystem::exists(host)) << "the host the seal made is still there";
        }
        ++caughtMidway;
    }
    EXPECT_GT(caughtMidway, 0) << "no seal could be stopped part-way";
}

TEST(SealInterruptedOnWindows, CtrlCCutsTheHostBack) {
    ConsoleKeys keys;
    for (const bool hostExists : {true, false}) {
        SCOPED_TRACE(hostExists ? "onto a file" : "onto a new file");
        ExpectKeyCutsTheHostBack(CTRL_C_EVENT, hostExists);
    }
}

TEST(SealInterruptedOnWindows, CtrlBreakCutsTheHostBack) {
    ConsoleKeys keys;
    // Wine's console sends Ctrl+C but not Ctrl+Break; Windows sends both.
    if (!ConsoleKeys::Press(CTRL_BREAK_EVENT))
        GTEST_SKIP() << "this console cannot send Ctrl+Break";
    ExpectKeyCutsTheHostBack(CTRL_BREAK_EVENT, true);
}

}  // namespace
}  // namespace tessaro
