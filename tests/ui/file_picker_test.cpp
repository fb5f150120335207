// The real file pickers behind DesktopShell, not the scripted ones: the save-type picker takes an
// existing host without asking to replace it, and nothing of the visit is written to the user's
// configuration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "scripted_shell.h"  // printing of QString
#include "shell.h"
#include "temp_dir.h"

namespace tessaro::test {
namespace {

// Answers whatever modal window turns up while a picker runs: the picker gets `path` typed into
// its file name and Enter; any message box is recorded and closed with its escape answer, and a
// picker still up two seconds later is cancelled, so that a question fails the test instead of
// blocking it.
class PickerDriver : public QObject {
public:
    explicit PickerDriver(QString path) : path_(std::move(path)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(20);
    }

    QFileDialog* picker = nullptr;
    QStringList acceptModes, filters;
    QStringList questions;

private:
    void Step() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box != nullptr && box->isVisible()) {
                questions << box->text();
                box->reject();
                return;
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || dialog == picker) {
            // The picker is still up after Enter for two seconds: give up rather than hang.
            if (dialog != nullptr && ++waits_ > 100) dialog->reject();
            return;
        }
        picker = dialog;
        acceptModes << (dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        filters << dialog->nameFilters();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            dialog->reject();
            return;
        }
        name->setText(path_);
        // Pressed after this step returns: a question would run its own loop inside the press,
        // and this timer does not fire again while its step is still running.
        QMetaObject::invokeMethod(
            name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
    }

    QString path_;
    QTimer timer_;
    int waits_ = 0;
};

TEST(FilePickerTest, SavePickerTakesAnExistingHostWithoutAskingAndStoresNothing) {
    TempDir dir;
    const std::filesystem::path host = dir.Write("host.dat", PatternBytes(1'000, 4));
    const QString hostPath = QString::fromStdString(host.string());
    DesktopShell shell;
    QWidget owner;
    owner.show();

    PickerDriver driver(hostPath);
    const QString picked = shell.GetSaveFileName(&owner, QStringLiteral("All Files (*)"));
    EXPECT_EQ(picked, hostPath);
    EXPECT_EQ(driver.acceptModes, QStringList{"save"});
    EXPECT_EQ(driver.filters, QStringList{"All Files (*)"});
    EXPECT_TRUE(driver.questions.isEmpty()) << driver.questions.join("\n").toStdString();
    EXPECT_EQ(std::filesystem::file_size(host), 1'000u);

    // The open-type picker the same way, for a keyfile.
    PickerDriver openDriver(hostPath);
    EXPECT_EQ(shell.GetOpenFileName(&owner, QStringLiteral("All Files (*)")), hostPath);
    EXPECT_EQ(openDriver.acceptModes, QStringList{"open"});

    // Both pickers are gone, which is when Qt would record the folder and a history.
    const QString settingsFile =
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_FALSE(QFileInfo::exists(settingsFile)) << settingsFile.toStdString();
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_FALSE(QFileInfo::exists(configHome + QStringLiteral("/QtProject.conf")))
        << configHome.toStdString();
}

}  // namespace
}  // namespace tessaro::test
