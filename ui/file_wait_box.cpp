#include "file_wait_box.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "program_info.h"

namespace tessaro {

FileWaitBox::~FileWaitBox() {
    CloseWaitBox();
}

void FileWaitBox::ProcessEvents(bool userInput) {
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents
                                              : QEventLoop::ExcludeUserInputEvents);
}

void FileWaitBox::ShowWaitBox(const std::filesystem::path& file) {
    // Qt's own Cancel button, in the language of its translations.
    box_ = std::make_unique<QProgressDialog>(&owner_);
    box_->setLabelText(QString::fromStdString(WaitingForFileText(file.string())));
    box_->setRange(0, 0);
    box_->setObjectName(QStringLiteral("fileWaitBox"));
    box_->setWindowTitle(QString::fromLatin1(kProgramName));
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
