#include "file_wait_box.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tessaro {

FileWaitBox::~FileWaitBox() {
    CloseWaitBox();
}

void FileWaitBox::ProcessEvents(bool userInput) {
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents
                                              : QEventLoop::ExcludeUserInputEvents);
}

void FileWaitBox::ShowWaitBox(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    box_ = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("tessaro::FileWaitBox",
                                    "Waiting for another program that is using '%1'\u2026")
            .arg(name),
        QCoreApplication::translate("tessaro::FileWaitBox", "Cancel"), 0, 0, &owner_);
    box_->setObjectName(QStringLiteral("fileWaitBox"));
    box_->setWindowTitle(QCoreApplication::translate("tessaro::FileWaitBox", "Tessaro Generator"));
    // Modal, so that the window behind it takes no clicks while the work waits; the busy cursor
    // is not shown over a box that waits for the user.
    box_->setWindowModality(Qt::ApplicationModal);
    box_->setMinimumDuration(0);
    box_->setAutoClose(false);
    box_->setAutoReset(false);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box_->show();
}

bool FileWaitBox::WaitBoxCancelled() {
    return box_ != nullptr && box_->wasCanceled();
}

void FileWaitBox::CloseWaitBox() {
    if (box_ == nullptr) return;
    box_->hide();
    box_.reset();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace tessaro
