// The real main window, shown and active, with its message boxes and file pickers answered by a
// ScriptedShell, and a keyfile to load.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "derivation.h"
#include "keyfile.h"
#include "quillon_dlg.h"
#include "scripted_shell.h"
#include "temp_dir.h"

namespace tessaro::test {

inline QString QPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

struct DropOutcome {
    bool entered;  // the drag was let in
    bool dropped;  // the drop was taken
    Qt::DropAction action;
};

// Drags `urls` onto `target` and drops them there, as a file manager does offering `offered`;
// then lets a drop that is handled after the fact run.
inline DropOutcome Drop(QWidget* target, const QList<QUrl>& urls,
                        Qt::DropActions offered = Qt::CopyAction) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return {enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

// A drag source that deletes what it moved must never hear that the file was moved: each way a
// source may offer a file, dropped on `target`, and whether `shows` then shows it.
inline void ExpectDropsTakenAsCopyOrLink(QWidget* target, const QString& file,
                                         const std::function<QString()>& shown) {
    struct Case {
        Qt::DropActions offered;
        bool taken;
        Qt::DropAction action;
    };
    const Case cases[] = {
        {Qt::CopyAction | Qt::MoveAction, true, Qt::CopyAction},
        {Qt::MoveAction | Qt::LinkAction, true, Qt::LinkAction},
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, true, Qt::CopyAction},
        {Qt::MoveAction, false, Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offered));
        const DropOutcome outcome = Drop(target, {QUrl::fromLocalFile(file)}, c.offered);
        EXPECT_EQ(outcome.entered, c.taken);
        EXPECT_EQ(outcome.dropped, c.taken);
        if (c.taken) {
            EXPECT_EQ(outcome.action, c.action);
        }
        EXPECT_EQ(shown() == file, c.taken);
        // Back to another path for the next case.
        const QString other = file + QStringLiteral(".other");
        Drop(target, {QUrl::fromLocalFile(other)});
        EXPECT_EQ(shown(), other);
    }
}

class DialogTest : public testing::Test {
public:
    void SetUp() override {
        dialog_.reset();
        shell_ = ScriptedShell();
        keyfile_ = dir_.Write("keyfile.bin", PatternBytes(60'000, 7));
        dialog_ = std::make_unique<CQuillonDlg>(shell_);
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    template <class T>
    T* Find(const char* name) const {
        T* widget = dialog_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QString Text(const char* name) const { return Edit(name)->text(); }

    // Near the left end, which is on a check box's box and inside any button or field.
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
    }
    void Click(const char* name) { Click(Find<QWidget>(name)); }

    // Browse answered with `path`.
    void Browse(const QString& path) {
        shell_.fileAnswers.push_back(path);
        Click("buttonBrowse");
    }
    void LoadKeyfile() { Browse(QPath(keyfile_)); }

    // Types each character as a key press carrying it, which works for any character (QTest's
    // keyClicks passes only Latin-1).
    static void Type(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
        }
    }

    static bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 2000);
    }

    // Replaces a field's text as a user would: click into it (which selects it all), then type.
    void Retype(const char* name, const QString& text) {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            Type(edit, text);
        }
    }

    // The engine's password for the same keyfile and inputs.
    std::string Expected(const std::filesystem::path& keyfile, const QString& site,
                         const QString& master = {}, const QString& user = {}, int length = 15,
                         bool symbols = true) const {
        Pool pool;
        EXPECT_EQ(tessaro::LoadKeyfile(keyfile, pool), KeyfileStatus::Loaded);
        const std::u16string s = site.toStdU16String(), m = master.toStdU16String(),
                             u = user.toStdU16String();
        return GeneratePassword(pool, {s, m, u, length, symbols}).value_or("");
    }
    QString ExpectedQ(const QString& site, const QString& master = {}, const QString& user = {},
                      int length = 15, bool symbols = true) const {
        return QString::fromStdString(Expected(keyfile_, site, master, user, length, symbols));
    }

    TempDir dir_;
    std::filesystem::path keyfile_;
    ScriptedShell shell_;
    std::unique_ptr<CQuillonDlg> dialog_;
};

}  // namespace tessaro::test
