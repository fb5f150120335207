// The window on Windows, driven as a user's keys and clicks drive it: texts set into the controls
// by their IDs (which raises the same change notifications typing does), buttons pressed, the
// result field and the clipboard read back, against the engine's own derivation.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "catalogue.h"
#include "clipboard_text_win32.h"
#include "derivation.h"
#include "dialog_layout.h"
#include "file_wait.h"
#include "keyfile.h"
#include "mark_contrast.h"
#include "quillon_dlg_win32.h"
#include "sealed_keyfile.h"
#include "temp_dir.h"
#include "utf8_path.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

using namespace main_dialog;

std::wstring TextOf(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Press(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The clipboard's text; empty when it holds none.
std::wstring ClipboardText() {
    return test::ClipboardText().value_or(L"");
}

void PutClipboardText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* at = static_cast<wchar_t*>(GlobalLock(block));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, at);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// Plays a user's part in the boxes the window opens, from another thread (each box runs its own
// modal loop on the test's thread): each step waits for a visible box of the window's thread that
// `matches`, then `acts` on it. Played() tells how many steps were.
class BoxScript {
public:
    struct Step {
        std::function<bool(HWND)> matches;
        std::function<void(HWND)> acts;
    };
    BoxScript(HWND owner, std::vector<Step> steps)
        : thread_([this, owner, steps = std::move(steps), ui = GetCurrentThreadId()] {
              for (const Step& step : steps) {
                  HWND found = nullptr;
                  for (int k = 0; k < 1000 && !done_ && found == nullptr; ++k) {
                      HWND box = nullptr;
                      while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
                          if (box != owner && IsWindowVisible(box) &&
                              GetWindowThreadProcessId(box, nullptr) == ui && step.matches(box)) {
                              found = box;
                              break;
                          }
                      }
                      if (found == nullptr) Sleep(10);
                  }
                  if (found == nullptr) return;
                  step.acts(found);
                  ++played_;
              }
          }) {}
    ~BoxScript() {
        done_ = true;
        thread_.join();
    }
    int Played() const { return played_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> played_{0};
    std::thread thread_;
};

// The step that answers the next box with `button`.
BoxScript::Step Answer(WPARAM button = IDOK) {
    return {[](HWND) { return true; },
            [button](HWND box) { PostMessageW(box, WM_COMMAND, button, 0); }};
}

// Holds a whole file locked, as a seal in another program does, until Release (from any thread).
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        OVERLAPPED at{};
        locked_ = handle_ != INVALID_HANDLE_VALUE &&
                  LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             MAXDWORD, MAXDWORD, &at) != 0;
    }
    ~HeldLock() {
        Release();
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool Locked() const { return locked_; }
    void Release() {
        if (!locked_.exchange(false)) return;
        OVERLAPPED at{};
        UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &at);
    }

private:
    HANDLE handle_;
    std::atomic<bool> locked_{false};
};

class Win32Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The window of an earlier test ended the way the program ends (WM_QUIT), which would end
        // this test's message boxes at once.
        MSG pending;
        while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) {
        }
        SetCurrentLanguage(Language::English());
        keyfile_ = dir_.Write("key file é.bin", test::PatternBytes(60000, 7));
        ASSERT_EQ(LoadKeyfile(keyfile_, pool_).status, KeyfileStatus::Loaded);
    }
    void TearDown() override {
        if (dialog_ != nullptr && window_ != nullptr) DestroyWindow(window_);
    }

    // The window, started with the keyfile on its command line (or none).
    void Start(bool withKeyfile = true) {
        dialog_ = std::make_unique<CQuillonDlg>(withKeyfile ? keyfile_.wstring() : L"");
        window_ = dialog_->Create(GetModuleHandleW(nullptr));
        ASSERT_NE(window_, nullptr);
    }

    // A path typed into the keyfile field and Enter pressed there; true when the window took the
    // key for itself.
    bool EnterKeyfilePath(const std::filesystem::path& path) {
        const HWND field = GetDlgItem(window_, kIdKeyfile);
        SetWindowTextW(field, path.wstring().c_str());
        MSG enter{field, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        const bool taken = dialog_->PreTranslateMessage(enter);
        MSG up{field, WM_KEYUP, VK_RETURN, 0, 0, {}};
        dialog_->PreTranslateMessage(up);
        return taken;
    }

    std::wstring Expected(const std::u16string& site, int length = 15, bool symbols = true,
                          const std::u16string& username = u"") {
        const auto password = GeneratePassword(pool_, {site, u"", username, length, symbols});
        return password ? WideFromUtf8(*password) : L"";
    }

    test::TempDir dir_;
    std::filesystem::path keyfile_;
    Pool pool_;
    std::unique_ptr<CQuillonDlg> dialog_;
    HWND window_ = nullptr;
};

TEST_F(Win32Dialog, DerivesOnEveryChangeAsTheEngineDoes) {
    Start();
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
    struct Case {
        const wchar_t* site;
        const wchar_t* username;
        int length;
        bool symbols;
    };
    for (const Case& c :
         {Case{L"example.org", L"", 15, true}, Case{L"example.org", L"anna", 15, true},
          Case{L"Grüße ★", L"", 64, true}, Case{L"x", L"", 6, false}}) {
        SetDlgItemTextW(window_, kIdSiteName, c.site);
        SetDlgItemTextW(window_, kIdUsername, c.username);
        SendDlgItemMessageW(window_, kIdLength, CB_SETCURSEL, c.length - 6, 0);
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(kIdLength, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(window_, kIdLength)));
        if ((IsDlgButtonChecked(window_, kIdSymbols) == BST_CHECKED) != c.symbols) {
            Press(window_, kIdSymbols);
        }
        const std::u16string site(reinterpret_cast<const char16_t*>(c.site));
        const std::u16string username(reinterpret_cast<const char16_t*>(c.username));
        EXPECT_EQ(TextOf(window_, kIdResult), Expected(site, c.length, c.symbols, username))
            << "site " << Utf8FromWide(c.site);
    }
}

TEST_F(Win32Dialog, HideMasksTheKeyfileAndThePasswordButCopyTakesThePassword) {
    Start();
    SetDlgItemTextW(window_, kIdSiteName, L"example.org");
    Press(window_, kIdHide);
    EXPECT_EQ(TextOf(window_, kIdResult), L"********");
    EXPECT_EQ(TextOf(window_, kIdKeyfile), L"********");
    Press(window_, kIdCopy);
    EXPECT_EQ(ClipboardText(), Expected(u"example.org"));
    Press(window_, kIdHide);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"example.org"));
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    Press(window_, kIdEmptyClipboard);
    EXPECT_EQ(ClipboardText(), L"");
}

TEST_F(Win32Dialog, PasteTakesAtMostSixtyFourUnitsAndDerives) {
    Start();
    const std::wstring longText(100, L'q');
    PutClipboardText(longText);
    Press(window_, kIdPasteSite);
    EXPECT_EQ(TextOf(window_, kIdSiteName), longText.substr(0, 64));
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(std::u16string(64, u'q')));
    PutClipboardText(L"anna");
    Press(window_, kIdPasteUsername);
    EXPECT_EQ(TextOf(window_, kIdUsername), L"anna");
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(std::u16string(64, u'q'), 15, true, u"anna"));
}

TEST_F(Win32Dialog, WithoutAPoolTheResultFieldAsksForAKeyfile) {
    Start(false);
    EXPECT_EQ(TextOf(window_, kIdResult), WideFromUtf8(Say(TextId::ResultPlaceholder)));
    SetDlgItemTextW(window_, kIdSiteName, L"example.org");
    EXPECT_EQ(TextOf(window_, kIdResult), WideFromUtf8(Say(TextId::PoolNotReady)));
}

TEST_F(Win32Dialog, EnterAndEscapeDoNothingButCtrlShiftCCopies) {
    Start();
    SetDlgItemTextW(window_, kIdSiteName, L"example.org");
    const HWND site = GetDlgItem(window_, kIdSiteName);
    for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}}) {
        MSG msg{site, WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_TRUE(dialog_->PreTranslateMessage(msg));
        MSG up{site, WM_KEYUP, key, 0, 0, {}};
        dialog_->PreTranslateMessage(up);
    }
    EXPECT_TRUE(IsWindow(window_));
    PutClipboardText(L"something else");
    // GetKeyState reads the thread's key state, which SendInput-free tests set directly.
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    MSG copy{site, WM_KEYDOWN, 'C', 0, 0, {}};
    EXPECT_TRUE(dialog_->PreTranslateMessage(copy));
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(ClipboardText(), Expected(u"example.org"));
}

TEST_F(Win32Dialog, TheKeyfileFieldNamesWhatThePoolHolds) {
    Start();
    const std::wstring before = TextOf(window_, kIdResult);
    // A refused file is said, and the field goes back to the file the pool was built from.
    const auto small = dir_.Write("small.bin", test::PatternBytes(1000, 3));
    {
        const BoxScript answer(window_, {Answer()});
        EXPECT_TRUE(EnterKeyfilePath(small));
        EXPECT_EQ(answer.Played(), 1);
    }
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    EXPECT_EQ(TextOf(window_, kIdResult), before);
    // Enter loads a typed path.
    const auto other = dir_.Write("other.bin", test::PatternBytes(70000, 9));
    EXPECT_TRUE(EnterKeyfilePath(other));
    EXPECT_EQ(TextOf(window_, kIdKeyfile), other.wstring());
    ASSERT_EQ(LoadKeyfile(other, pool_).status, KeyfileStatus::Loaded);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
}

TEST_F(Win32Dialog, ADegenerateKeyfileIsUsedOnlyAfterYes) {
    Start();
    const std::wstring before = TextOf(window_, kIdResult);
    const auto zeros = dir_.Write("scan.bin", std::vector<std::uint8_t>(60000, 0));
    {
        const BoxScript no(window_, {Answer(IDNO)});
        EnterKeyfilePath(zeros);
        EXPECT_EQ(no.Played(), 1);
    }
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    EXPECT_EQ(TextOf(window_, kIdResult), before);
    {
        const BoxScript yes(window_, {Answer(IDYES)});
        EnterKeyfilePath(zeros);
        EXPECT_EQ(yes.Played(), 1);
    }
    EXPECT_EQ(TextOf(window_, kIdKeyfile), zeros.wstring());
    ASSERT_EQ(LoadKeyfile(zeros, pool_, KeyfileConsent::AcceptDegenerate).status,
              KeyfileStatus::Loaded);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
}

// A keyfile another program holds: the window says so in a box of its own and takes no input
// behind it; when the file is let go, the load goes on; Cancel leaves everything as it was, with
// no message (nothing was changed, as asked).
TEST_F(Win32Dialog, AHeldKeyfileIsWaitedForInABoxWithCancel) {
    Start();
    const std::wstring before = TextOf(window_, kIdResult);
    const auto other = dir_.Write("held.bin", test::PatternBytes(70000, 5));
    const std::wstring waiting = WideFromUtf8(WaitingForFileText(Utf8FromPath(other)));
    // Enter in the keyfile field while another program holds the file; once the wait box is up,
    // Cancel is pressed or the file let go. Any other box after it is one too many.
    const auto loadWhileHeld = [&](bool cancel) {
        HeldLock lock(other);
        ASSERT_TRUE(lock.Locked());
        std::atomic<bool> ownerEnabled{true};
        std::atomic<HWND> waitBox{nullptr};
        const HWND window = window_;
        const auto saysWaiting = [&waiting](HWND box) {
            wchar_t said[512] = {};
            GetDlgItemTextW(box, 100, said, 512);
            return said == waiting;
        };
        const auto letGo = [&, window, cancel](HWND box) {
            waitBox = box;
            ownerEnabled = IsWindowEnabled(window) != 0;
            if (cancel) {
                PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            } else {
                lock.Release();
            }
        };
        const BoxScript script(window_,
                               {{saysWaiting, letGo},
                                {[&waitBox](HWND box) { return box != waitBox; }, Answer().acts}});
        EnterKeyfilePath(other);
        EXPECT_GE(script.Played(), 1) << "no wait box";
        EXPECT_LE(script.Played(), 1) << "a message after the wait";
        EXPECT_FALSE(ownerEnabled) << "the window took input behind the box";
    };
    loadWhileHeld(true);
    EXPECT_TRUE(IsWindowEnabled(window_));
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    EXPECT_EQ(TextOf(window_, kIdResult), before);
    loadWhileHeld(false);
    EXPECT_TRUE(IsWindowEnabled(window_));
    EXPECT_EQ(TextOf(window_, kIdKeyfile), other.wstring());
    ASSERT_EQ(LoadKeyfile(other, pool_).status, KeyfileStatus::Loaded);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
}

// Mount: a wrong password is asked about (take the whole file as a standalone sealed keyfile?),
// and No leaves the pool as it was, the dialog open; the right one loads the sealed keyfile, and
// the keyfile field names the file it came from.
TEST_F(Win32Dialog, MountAsksAboutAWrongPasswordAndLoadsWithTheRightOne) {
    Start();
    const std::wstring before = TextOf(window_, kIdResult);
    const auto sealedKey = dir_.Write("sealed key.bin", test::PatternBytes(70000, 11));
    const auto host = dir_.Write("host file.dat", test::PatternBytes(3000, 4));
    ASSERT_EQ(SealKeyfile(u"mount-secret", sealedKey, host).status, CryptStatus::Sealed);
    const auto isMount = [](HWND box) {
        return GetDlgItem(box, mount_dialog::kIdFileName) != nullptr && IsWindowEnabled(box);
    };
    // Any box but the Mount dialog, which may still show while it is taken down.
    std::atomic<HWND> mountBox{nullptr};
    const auto isOther = [&mountBox](HWND box) { return box != mountBox; };
    const auto fillIn = [&host, &mountBox](const wchar_t* password) {
        return [&host, &mountBox, password](HWND box) {
            mountBox = box;
            SetDlgItemTextW(box, mount_dialog::kIdFileName, host.wstring().c_str());
            SetDlgItemTextW(box, mount_dialog::kIdSealPassword, password);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        };
    };
    const auto press = [](WPARAM button) {
        return [button](HWND box) { PostMessageW(box, WM_COMMAND, button, 0); };
    };
    {
        const BoxScript script(window_, {{isMount, fillIn(L"not-the-password")},
                                         {isOther, press(IDNO)},
                                         {isMount, press(IDCANCEL)}});
        Press(window_, kIdMount);
        EXPECT_EQ(script.Played(), 3);
    }
    EXPECT_EQ(TextOf(window_, kIdKeyfile), keyfile_.wstring());
    EXPECT_EQ(TextOf(window_, kIdResult), before);
    {
        const BoxScript script(window_,
                               {{isMount, fillIn(L"mount-secret")}, {isOther, press(IDOK)}});
        Press(window_, kIdMount);
        EXPECT_EQ(script.Played(), 1) << "a box after the mount";
    }
    EXPECT_EQ(TextOf(window_, kIdKeyfile), host.wstring());
    ASSERT_EQ(LoadKeyfile(sealedKey, pool_).status, KeyfileStatus::Loaded);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
}

TEST_F(Win32Dialog, AMasterPasswordTheCodePageChangesIsRefused) {
    Start();
    SetDlgItemTextW(window_, kIdMasterPassword,
                    L"\u043c\u043e\u0439\u0441\u0435\u043a\u0440\u0435\u0442");
    EXPECT_EQ(TextOf(window_, kIdResult), L"");
    PutClipboardText(L"before");
    Press(window_, kIdCopy);
    EXPECT_EQ(ClipboardText(), L"");
    // The question marks it hashes as give the passwords made with it before.
    SetDlgItemTextW(window_, kIdMasterPassword, L"?????????");
    const auto password = GeneratePassword(pool_, {u"Facebook", u"?????????", u"", 15, true});
    ASSERT_TRUE(password);
    EXPECT_EQ(TextOf(window_, kIdResult), WideFromUtf8(*password));
}

// Pixels of `field` in the faint colour of the space marks, left of `right` (client pixels).
int SpaceMarkPixels(HWND field, int right) {
    RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const MarkColour faint = SpaceMarkColour(kResultTextColour, kResultBackground);
    RECT client{};
    GetClientRect(field, &client);
    const HDC dc = GetDC(field);
    int count = 0;
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < std::min(right, static_cast<int>(client.right)); ++x) {
            count += GetPixel(dc, x, y) == RGB(faint.red, faint.green, faint.blue);
        }
    }
    ReleaseDC(field, dc);
    return count;
}

// A password that starts with a space shows a faint mark under it, drawn and never part of the
// text: the field's text and the copy are exactly the password. The mask carries none.
TEST_F(Win32Dialog, SpacesInThePasswordAreMarkedButNeverCopied) {
    Start();
    std::wstring site;
    for (int i = 0; i < 1000 && site.empty(); ++i) {
        const std::wstring candidate = L"site" + std::to_wstring(i);
        const std::u16string wide(candidate.begin(), candidate.end());
        if (Expected(wide).starts_with(L' ')) site = candidate;
    }
    ASSERT_FALSE(site.empty()) << "no site name gives a password that starts with a space";
    const std::wstring password = Expected(std::u16string(site.begin(), site.end()));
    SetDlgItemTextW(window_, kIdSiteName, site.c_str());
    ASSERT_EQ(TextOf(window_, kIdResult), password);
    const HWND result = GetDlgItem(window_, kIdResult);
    // The first character's cell ends where the second begins.
    const int second = static_cast<short>(LOWORD(SendMessageW(result, EM_POSFROMCHAR, 1, 0)));
    EXPECT_GT(SpaceMarkPixels(result, second), 2) << "no mark under the leading space";
    Press(window_, kIdCopy);
    EXPECT_EQ(ClipboardText(), password);
    Press(window_, kIdHide);
    EXPECT_EQ(SpaceMarkPixels(result, 10000), 0) << "a mark on the mask";
    Press(window_, kIdHide);
    EXPECT_GT(SpaceMarkPixels(result, second), 2);
}

TEST_F(Win32Dialog, TheResultFieldTakesNoTyping) {
    Start();
    const HWND result = GetDlgItem(window_, kIdResult);
    EXPECT_NE(GetWindowLongPtrW(result, GWL_STYLE) & ES_READONLY, 0);
    SendMessageW(result, WM_CHAR, L'x', 0);
    EXPECT_EQ(TextOf(window_, kIdResult), Expected(u"Facebook"));
}

}  // namespace
}  // namespace tessaro::win32
