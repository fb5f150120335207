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

// Drags `urls` onto `target` and drops them there, as a file manager does; then lets a drop that
// is handled after the fact run.
inline void Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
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
