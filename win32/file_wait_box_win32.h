// The Windows window's side of a wait for a file another program holds: the window stays painted,
// and a small box with Cancel says what it waits for.
#pragma once

#include <windows.h>

#include <filesystem>
#include <utility>

#include "file_wait.h"
#include "lock_wait.h"

namespace tessaro::win32 {

class FileWaitBox final : public WaitBoxPort {
public:
    explicit FileWaitBox(HWND owner) : owner_(owner) {}
    ~FileWaitBox() override { CloseWaitBox(); }
    FileWaitBox(const FileWaitBox&) = delete;
    FileWaitBox& operator=(const FileWaitBox&) = delete;

    void ProcessEvents(bool userInput) override;
    void ShowWaitBox(const std::filesystem::path& file) override;
    bool WaitBoxCancelled() override { return cancelled_; }
    void CloseWaitBox() override;

private:
    static INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);

    HWND owner_;
    HWND box_ = nullptr;
    bool cancelled_ = false;
};

// Runs `work` (a load, seal or mount) so that a file another program holds is waited for with the
// box; `cancelled` tells whether the user gave up the wait.
template <class Work>
auto RunWaitingForFiles(HWND owner, bool& cancelled, Work work) {
    FileWaitBox box(owner);
    return RunWithWaitBox(box, cancelled, std::move(work));
}

}  // namespace tessaro::win32
