// The expiry of a copied password on a real X server (Xvfb), with xclip as the other program: the
// primary selection is cleared with the copy only where it holds the password, and what another
// program selected during the countdown is left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>

#include "clipboard_expiry.h"

namespace tessaro {
namespace {

// Another program owning the primary selection with `text`: xclip goes on serving it in the
// background until the selection passes to someone else or the X server ends.
void SelectInAnotherProgram(const QString& text) {
    QProcess xclip;
    xclip.start("xclip", {"-selection", "primary", "-i"});
    ASSERT_TRUE(xclip.waitForStarted());
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    ASSERT_TRUE(xclip.waitForFinished(5000));
}

QString Primary() {
    QProcess xclip;
    xclip.start("xclip", {"-selection", "primary", "-o"});
    xclip.waitForFinished(5000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(ClipboardSelection, ExpiryClearsTheSelectionOnlyWhereItHoldsThePassword) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no primary selection";
    const QString password = "Tr0ub4dor&3-xyz";
    const struct {
        const char* what;
        QString selected;  // what another program selects during the countdown
        QString after;     // the primary selection once the copy expired
    } cases[] = {
        {"another program's own selection", "someone else's words", "someone else's words"},
        {"the password pasted and selected elsewhere", password, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClipboardExpiry expiry;
        auto* data = new QMimeData;
        data->setText(password);
        clipboard->setMimeData(data, QClipboard::Clipboard);
        expiry.Watch(data, 1);
        SelectInAnotherProgram(c.selected);
        WaitUntil([&] { return Primary() == c.selected; }, 3000);
        ASSERT_EQ(Primary(), c.selected);
        WaitUntil([&] { return clipboard->text(QClipboard::Clipboard) != password; }, 5000);
        EXPECT_NE(clipboard->text(QClipboard::Clipboard), password) << "the copy did not expire";
        WaitUntil([&] { return Primary() == c.after; }, 1000);
        EXPECT_EQ(Primary(), c.after);
    }
}

}  // namespace
}  // namespace tessaro
