// tessaro-cli.exe --clip on the Windows clipboard: the password as Unicode text with the formats
// that keep it out of clipboard history and the cloud, and the detached clearer that takes it off
// after the time unless another program put something there meanwhile.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "clipboard_text_win32.h"
#include "test_bytes.h"
#include "windows_text.h"

namespace tessaro {
namespace {

using test::ClipboardText;
using test::OpenClipboardSoon;

// The DWORD a registered format holds, or nothing when the clipboard does not have it.
std::optional<DWORD> ClipboardDword(const wchar_t* name) {
    if (!OpenClipboardSoon(nullptr)) return std::nullopt;
    std::optional<DWORD> value;
    if (const HANDLE data = GetClipboardData(RegisterClipboardFormatW(name)); data != nullptr) {
        if (const auto* at = static_cast<const DWORD*>(GlobalLock(data)); at != nullptr) {
            if (GlobalSize(data) >= sizeof(DWORD)) value = *at;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return value;
}

// Another program's copy: this test process owns it and stays alive, so the text stays.
void PutText(const std::wstring& text) {
    const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(OpenClipboardSoon(owner));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    CloseClipboard();
}

// Runs the real program with `args` (which name no file with spaces) and returns its exit status.
DWORD RunProgram(const std::string& args) {
    std::wstring command = L"\"" + WideFromUtf8(TESSARO_CLI_PATH) + L"\" " + WideFromUtf8(args);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return ~DWORD{0};
    }
    WaitForSingleObject(started.hProcess, 60'000);
    DWORD status = ~DWORD{0};
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return status;
}

class WindowsClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        keyfile_ = dir_.Write("key.bin", test::PatternBytes(80'000, 7)).string();
        const CliResult plain =
            RunTool({"derive", "--keyfile", keyfile_, "--site", "clip.example"});
        ASSERT_EQ(plain.status, 0) << plain.err;
        ASSERT_FALSE(plain.out.empty());
        password_ = WideFromUtf8(plain.out.substr(0, plain.out.size() - 1));
    }
    std::string Derive(int seconds) const {
        return "derive --keyfile " + keyfile_ + " --site clip.example --clip " +
               std::to_string(seconds);
    }

    test::TempDir dir_;
    std::string keyfile_;
    std::wstring password_;
};

// One test, both ways: the session has one clipboard, and tests run side by side.
TEST_F(WindowsClipboard, PasswordIsKeptOutOfHistoryAndClearedUnlessReplaced) {
    ASSERT_EQ(RunProgram(Derive(2)), 0u);
    EXPECT_EQ(ClipboardText(), password_);
    EXPECT_EQ(ClipboardDword(L"CanIncludeInClipboardHistory"), DWORD{0});
    EXPECT_EQ(ClipboardDword(L"CanUploadToCloudClipboard"), DWORD{0});
    ASSERT_TRUE(OpenClipboardSoon(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(
        RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing")));
    CloseClipboard();
    Sleep(3500);
    EXPECT_EQ(ClipboardText(), std::nullopt);

    // Another program's copy after ours is the user's: the clearer leaves it.
    ASSERT_EQ(RunProgram(Derive(2)), 0u);
    ASSERT_EQ(ClipboardText(), password_);
    PutText(L"another program's text");
    Sleep(3500);
    EXPECT_EQ(ClipboardText(), std::wstring(L"another program's text"));
}

}  // namespace
}  // namespace tessaro
