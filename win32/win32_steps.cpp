#include "win32_steps.h"

#include <string>

#include "catalogue.h"
#include "engine_messages.h"
#include "file_pickers_win32.h"
#include "file_result.h"
#include "file_wait_box_win32.h"
#include "keyfile_consent.h"
#include "utf8_path.h"
#include "window_texts_win32.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

// A wait cursor while the files are worked on, the wait box when another program holds one.
// Returns whether the user gave up a wait.
bool RunBusy(HWND owner, const std::function<void()>& work) {
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    bool cancelled = false;
    RunWaitingForFiles(owner, cancelled, [&] {
        work();
        return 0;
    });
    SetCursor(previous);
    return cancelled;
}

// Under a failure's message: the system's reason, the file it is about (a seal or mount names it,
// as its dialog stays for another try), the figures of a file too small.
template <class Status>
std::string FailureDetail(const FileResult<Status>& result, const std::filesystem::path& file) {
    std::string detail = SystemReason(result.error);
    std::string more = KeyfileSizeDetail(result);
    if (!file.empty()) {
        const std::string named = Say(TextId::FileConcerned, {Utf8FromPath(file)});
        more = more.empty() ? named : named + "\n" + more;
    }
    if (!more.empty()) detail += (detail.empty() ? "" : "\n") + more;
    return detail;
}

void ShowFailure(HWND owner, const CryptResult& result, const std::filesystem::path& file) {
    ShowErrorBox(owner, CryptStatusMessage(result.status), FailureDetail(result, file));
}

std::string FileName(const std::filesystem::path& path) {
    return Utf8FromPath(path.filename());
}

}  // namespace

bool CheckPassed(HWND owner, const CryptRequestCheck& check) {
    if (check.noInputFile) {
        ShowErrorBox(owner, Say(TextId::NoInputFile));
    } else if (check.password != SealPasswordStatus::Accepted) {
        ShowErrorBox(owner, SealPasswordMessage(check.password));
    }
    return check.Ready();
}

bool AskToUseDegenerateKeyfile(HWND owner, const TableStrength& measured) {
    return MessageBoxW(owner, WideFromUtf8(DegenerateKeyfileQuestion(measured)).c_str(),
                       Text(WindowText::MainCaption).c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void WindowLoadSteps::Busy(const std::function<void()>& work) {
    cancelled_ = RunBusy(owner_, work);
}

void WindowLoadSteps::LoadFailed(const KeyfileResult& result, const std::filesystem::path&) {
    // Nothing for a wait the user gave up, nor for a degenerate keyfile they declined.
    if (cancelled_ || result.degenerate) return;
    ShowErrorBox(owner_, KeyfileStatusMessage(result.status), FailureDetail(result, {}));
}

void WindowLoadSteps::Loaded(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) {
    warnings_ = warnings;
}

void WindowSealSteps::Busy(const std::function<void()>& work) {
    cancelled_ = RunBusy(owner_, work);
}

void WindowSealSteps::Failed(const CryptResult& result, const std::filesystem::path& file) {
    // A wait the user gave up shows nothing: nothing was changed, as they asked.
    if (!cancelled_) ShowFailure(owner_, result, file);
}

void WindowSealSteps::Warn(const std::vector<KeyfileWarning>& warnings) {
    std::string text;
    for (const KeyfileWarning warning : warnings) {
        if (!text.empty()) text += "\n\n";
        text += KeyfileWarningMessage(warning);
    }
    MessageBoxW(owner_, WideFromUtf8(text).c_str(), Text(WindowText::MainCaption).c_str(),
                MB_OK | MB_ICONWARNING);
}

void WindowSealSteps::Sealed(const std::filesystem::path& keyfile,
                             const std::filesystem::path& host,
                             const std::optional<Fingerprint>& fingerprint) {
    const std::string report = SealReport(FileName(keyfile), FileName(host), fingerprint);
    MessageBoxW(owner_, WideFromUtf8(report).c_str(), Text(WindowText::MainCaption).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

void WindowMountSteps::Busy(const std::function<void()>& work) {
    cancelled_ = RunBusy(owner_, work);
}

void WindowMountSteps::Failed(const CryptResult& result, const std::filesystem::path& file) {
    if (!cancelled_) ShowFailure(owner_, result, file);
}

bool WindowMountSteps::AcceptStandalone(const std::filesystem::path& source) {
    const std::string question = Say(TextId::NoSealedKeyfileAtEnd, {FileName(source)}) + "\n\n" +
                                 Say(TextId::StandaloneQuestion);
    return MessageBoxW(owner_, WideFromUtf8(question).c_str(),
                       Text(WindowText::MainCaption).c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void WindowMountSteps::Mounted(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) {
    if (warnings_ != nullptr) *warnings_ = warnings;
}

}  // namespace tessaro::win32
