// The window's side of a wait for a file another program holds: the window stays painted, and a
// small box with Cancel says what it waits for.
#pragma once

#include <QProgressDialog>
#include <memory>
#include <utility>

#include "file_wait.h"

class QWidget;

namespace tessaro {

class FileWaitBox final : public WaitBoxPort {
public:
    explicit FileWaitBox(QWidget& owner) : owner_(owner) {}
    ~FileWaitBox() override;
    FileWaitBox(const FileWaitBox&) = delete;
    FileWaitBox& operator=(const FileWaitBox&) = delete;

    void ProcessEvents(bool userInput) override;
    void ShowWaitBox(const std::filesystem::path& file) override;
    bool WaitBoxCancelled() override;
    void CloseWaitBox() override;

private:
    QWidget& owner_;
    std::unique_ptr<QProgressDialog> box_;
};

// Runs `work` (a load, seal or mount) so that a file another program holds is waited for with
// the box; `cancelled` tells whether the user gave up the wait.
template <class Work>
auto RunWaitingForFiles(QWidget& owner, bool& cancelled, Work work) {
    FileWaitBox box(owner);
    return RunWithWaitBox(box, cancelled, std::move(work));
}

}  // namespace tessaro
