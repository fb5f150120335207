// The real application object started under the desktop's language (LANG set by the test's
// environment, as a user's session sets it): the window's labels and buttons, an error message in
// the program's own box with its figures grouped as the language groups digits, and Qt's standard
// texts come in that language, and every text of the window and its dialogs shows whole in the
// fonts that language gets.
//
// usage: ui_system_locale_test LANGUAGE   (de or ja: what QLocale::system() must be)
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <map>

#include "about_dlg.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "quillon_app.h"
#include "quillon_dlg.h"
#include "scripted_shell.h"
#include "shell.h"
#include "text_fit.h"

namespace {

struct Expected {
    QLocale::Language language;
    std::map<QString, QString> texts;  // object name -> text
    QString missingFile;               // the message for a keyfile that does not exist
    QString tooSmall;                  // the message and its detail for a 1,000-byte keyfile
    QString tooSmallDetail;
    QString errorCaption;
    QString qtCancel;  // Qt's own "Cancel"
};

const std::map<std::string, Expected>& Table() {
    static const std::map<std::string, Expected> table = {
        {"de",
         {QLocale::German,
          {{"labelSiteName", "Name der Anwendung/Website:"},
           {"buttonExit", "&Beenden"},
           {"checkHide", "Datei und Passwort &verbergen"}},
          "Die Datei existiert nicht.",
          "Die Datei ist zu klein.",
          "Die Datei enthält 1.000 Bytes; eine Schlüsseldatei braucht mindestens 51.200.",
          "Fehler",
          "Abbrechen"}},
        {"ja",
         {QLocale::Japanese,
          {{"labelSiteName", "アプリ/サイトの名前："},
           {"buttonExit", "終了(&X)"},
           {"checkHide", "キーとパスワードを隠す(&H)"}},
          "ファイルが存在しません。",
          "ファイルサイズが小さすぎます。",
          "このファイルは 1,000 バイトです。キーファイルには 51,200 バイト以上必要です。",
          "エラー",
          "キャンセル"}},
    };
    return table;
}

int failures = 0;

void Check(bool ok, const QString& what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what.toUtf8().constData());
        ++failures;
    }
}

void CheckEqual(const QString& got, const QString& want, const QString& what) {
    Check(got == want, what + ": \"" + got + "\", not \"" + want + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !Table().contains(argv[1])) {
        std::fprintf(stderr, "usage: ui_system_locale_test de|ja\n");
        return 2;
    }
    const Expected& expected = Table().at(argv[1]);
    tessaro::CQuillonApp app(argc, argv);
    if (QLocale::system().language() != expected.language) {
        std::fprintf(stderr, "FAIL: the system locale is %s (LANG=%s)\n",
                     QLocale::system().name().toUtf8().constData(), qgetenv("LANG").constData());
        return 1;
    }

    tessaro::test::ScriptedShell shell;
    tessaro::CQuillonDlg dialog(shell);
    dialog.show();
    for (const auto& [name, text] : expected.texts) {
        auto* widget = dialog.findChild<QWidget*>(name);
        Check(widget != nullptr, "no " + name);
        if (widget == nullptr) continue;
        const QString shown = qobject_cast<QLabel*>(widget) != nullptr
                                  ? qobject_cast<QLabel*>(widget)->text()
                                  : qobject_cast<QAbstractButton*>(widget)->text();
        CheckEqual(shown, text, name);
    }

    // Every text whole in the fonts this desktop language gets.
    tessaro::CDlgEncrypt encrypt(shell, &dialog, QString());
    tessaro::CDlgMount mount(dialog, shell, &dialog);
    tessaro::CAboutDlg about(shell, &dialog);
    for (QWidget* window : std::initializer_list<QWidget*>{&dialog, &encrypt, &mount, &about}) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const std::optional<tessaro::test::TextFit> fit = tessaro::test::FitOf(*child);
            if (!fit) continue;
            Check(fit->needed <= fit->room, QStringLiteral("%1 cuts \"%2\" (%3 of %4 pixels)")
                                                .arg(child->objectName(), fit->text)
                                                .arg(fit->needed)
                                                .arg(fit->room));
        }
    }

    // A refused keyfile: the program's message and caption.
    dialog.OpenKeyfile(QStringLiteral("/nonexistent/keyfile.bin"));
    QCoreApplication::processEvents();
    Check(shell.messages.size() == 1, "no message for a missing keyfile");
    if (!shell.messages.empty()) {
        CheckEqual(shell.messages.front().text, expected.missingFile, "message");
        CheckEqual(shell.messages.front().caption, expected.errorCaption, "caption");
    }

    // A keyfile too small to use: its size and the least a keyfile needs, in the language's words
    // and digit grouping.
    const QTemporaryDir scratch;
    QFile small(scratch.filePath(QStringLiteral("small.bin")));
    Check(small.open(QIODevice::WriteOnly) && small.write(QByteArray(1000, 'x')) == 1000,
          "cannot write a small file");
    small.close();
    dialog.OpenKeyfile(small.fileName());
    QCoreApplication::processEvents();
    Check(shell.messages.size() == 2, "no message for a keyfile too small");
    if (shell.messages.size() == 2) {
        CheckEqual(shell.messages.back().text, expected.tooSmall, "message");
        CheckEqual(shell.messages.back().detail, expected.tooSmallDetail, "its detail");
    }

    // The real message box, with Qt's own button texts in the same language.
    QString boxText, boxTitle, buttonText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        boxText = box->text();
        boxTitle = box->windowTitle();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) buttonText = ok->text();
        box->accept();
    });
    tessaro::DesktopShell desktop;
    desktop.ShowMessage(&dialog, tessaro::MessageIcon::Critical, tessaro::ErrorCaption(),
                        shell.messages.empty() ? QString() : shell.messages.front().text);
    CheckEqual(boxText, expected.missingFile, "message box text");
    CheckEqual(boxTitle, expected.errorCaption, "message box caption");
    Check(!buttonText.isEmpty(), "the message box has no OK button");
    CheckEqual(QCoreApplication::translate("QPlatformTheme", "Cancel"), expected.qtCancel,
               "Qt's own Cancel");

    if (failures == 0) std::printf("PASS: the window speaks %s\n", argv[1]);
    return failures == 0 ? 0 : 1;
}
