// Copy, Paste and Empty Clipboard on the desktop clipboard, and the window's key and click rules.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <cstdlib>

#include "clipboard_expiry.h"
#include "color_edit.h"
#include "dialog_fixture.h"

namespace tessaro::test {
namespace {

QClipboard* Clipboard() {
    return QGuiApplication::clipboard();
}

TEST_F(DialogTest, CopyPutsThePasswordOrAnEmptyText) {
    Clipboard()->setText("earlier");
    Click("buttonCopy");
    EXPECT_EQ(Clipboard()->text(), "");  // nothing derived yet

    LoadKeyfile();
    Click("buttonCopy");
    EXPECT_EQ(Clipboard()->text(), ExpectedQ("Facebook"));
    // Clipboard managers keep no history of it.
    EXPECT_EQ(Clipboard()->mimeData()->data("x-kde-passwordManagerHint"), "secret");
    // The result field takes no typing, so what it shows is always what is copied.
    Retype("editResult", "typed over");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
    Click("buttonCopy");
    EXPECT_EQ(Clipboard()->text(), ExpectedQ("Facebook"));
}

// Copy with one key from anywhere in the window: Ctrl+Shift+C in any control, Ctrl+C in the
// result field (with any part of it selected: the whole password goes, with the hint that keeps
// it out of clipboard managers), and Enter or Space on the focused Copy button. The button says
// which key it has, to the eye and to a screen reader.
TEST_F(DialogTest, CopyWithOneKeyFromAnywhere) {
    LoadKeyfile();
    const QString password = ExpectedQ("Facebook");
    struct Case {
        const char* focus;
        QKeyCombination key;
    };
    const Case cases[] = {
        {"editKeyfile", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"editSiteName", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"editMasterPassword", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"comboLength", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"checkHide", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"buttonExit", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"editResult", Qt::CTRL | Qt::Key_C},
        {"editResult", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"buttonCopy", QKeyCombination(Qt::Key_Return)},
        {"buttonCopy", QKeyCombination(Qt::Key_Enter)},
        {"buttonCopy", QKeyCombination(Qt::Key_Space)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        Clipboard()->setText("earlier");
        QWidget* widget = Find<QWidget>(c.focus);
        widget->setFocus();
        if (auto* field = qobject_cast<QLineEdit*>(widget)) field->setSelection(0, 3);
        QTest::keyClick(widget, c.key.key(), c.key.keyboardModifiers());
        ASSERT_TRUE(WaitFor([&] { return Clipboard()->text() == password; }))
            << Clipboard()->text().toStdString();
        EXPECT_EQ(Clipboard()->mimeData()->data("x-kde-passwordManagerHint"), "secret");
        EXPECT_TRUE(dialog_->isVisible());
    }
    const auto* copy = Find<QPushButton>("buttonCopy");
    EXPECT_TRUE(copy->toolTip().contains("Ctrl+Shift+C")) << copy->toolTip().toStdString();
    EXPECT_EQ(copy->accessibleDescription(), copy->toolTip());
}

// A password with spaces shows each one with a faint mark under it, drawn and never part of the
// text: the field's text and the copy are exactly the password. The prompt's spaces carry none.
TEST_F(DialogTest, SpacesInThePasswordAreMarkedButNeverCopied) {
    LoadKeyfile();
    QString site;
    for (int i = 0; i < 1000 && site.isEmpty(); ++i) {
        const QString candidate = QStringLiteral("site%1").arg(i);
        if (ExpectedQ(candidate).startsWith(QLatin1Char(' '))) site = candidate;
    }
    ASSERT_FALSE(site.isEmpty()) << "no site name gives a password that starts with a space";
    Retype("editSiteName", site);
    auto* result = Find<CColorEdit>("editResult");
    EXPECT_EQ(result->text(), ExpectedQ(site));
    EXPECT_TRUE(result->SpacesMarked());
    const QImage marked = result->grab().toImage();
    result->SetSpacesMarked(false);
    const QImage plain = result->grab().toImage();
    result->SetSpacesMarked(true);
    // The mark lies under the first character, the space, near the text's start.
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width() / 4; ++x)
            changed += marked.pixel(x, y) != plain.pixel(x, y);
    }
    EXPECT_GT(changed, 2);
    Click("buttonCopy");
    EXPECT_EQ(Clipboard()->text(), ExpectedQ(site));

    Click("checkHide");
    EXPECT_FALSE(result->SpacesMarked());
    Click("checkHide");
    EXPECT_TRUE(result->SpacesMarked());
    dialog_ = std::make_unique<CQuillonDlg>(shell_);
    EXPECT_FALSE(Find<CColorEdit>("editResult")->SpacesMarked());  // the start text
}

// TESSARO_CLIP_SECONDS for one test: the seam that lets a copy expire in a second or two.
class ClipSeconds {
public:
    explicit ClipSeconds(const char* seconds) { setenv("TESSARO_CLIP_SECONDS", seconds, 1); }
    ~ClipSeconds() { unsetenv("TESSARO_CLIP_SECONDS"); }
    ClipSeconds(const ClipSeconds&) = delete;
    ClipSeconds& operator=(const ClipSeconds&) = delete;
};

TEST(ClipboardSecondsTest, OnlyShortensTheDefault) {
    EXPECT_EQ(ClipboardSeconds(), 45);
    const std::pair<const char*, int> cases[] = {
        {"1", 1},   {"3", 3}, {"45", 45}, {"46", 45}, {"0", 45},
        {"-3", 45}, {"", 45}, {"3s", 45}, {" 3", 45}, {"99999999999", 45}};
    for (const auto& [text, seconds] : cases) {
        const ClipSeconds seam(text);
        EXPECT_EQ(ClipboardSeconds(), seconds) << text;
    }
}

// Copy counts down at the result field's end, then takes the password off the clipboard; the
// mark says so to a screen reader too, and goes with the password.
TEST_F(DialogTest, CopyIsClearedAfterItsTime) {
    const ClipSeconds seam("2");
    LoadKeyfile();
    Click("buttonCopy");
    const auto* mark = Find<QLabel>("markClipboard");
    ASSERT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->toolTip(), "Copied; the clipboard clears in 2 s");
    EXPECT_EQ(mark->accessibleName(), mark->toolTip());
    EXPECT_TRUE(mark->text().contains("2 s"));
    EXPECT_TRUE(Edit("editResult")->rect().contains(mark->geometry()));
    EXPECT_EQ(Clipboard()->text(), ExpectedQ("Facebook"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark->toolTip().endsWith(" 1 s"); }, 2500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clipboard()->text().isEmpty(); }, 2500));
    EXPECT_FALSE(mark->isVisible());
    const QMimeData* left = Clipboard()->mimeData();
    EXPECT_TRUE(left == nullptr || left->formats().isEmpty());
}

// Whatever was copied after the password stays: the mark goes at once and nothing is cleared,
// later or at exit. A second Copy starts the count again.
TEST_F(DialogTest, ACopyReplacedMeanwhileIsLeftAlone) {
    const ClipSeconds seam("1");
    LoadKeyfile();
    Click("buttonCopy");
    Click("buttonCopy");
    const auto* mark = Find<QLabel>("markClipboard");
    EXPECT_TRUE(mark->isVisible());
    Clipboard()->setText("copied elsewhere");
    EXPECT_FALSE(mark->isVisible());
    QTest::qWait(1500);
    EXPECT_EQ(Clipboard()->text(), "copied elsewhere");
    dialog_.reset();
    EXPECT_EQ(Clipboard()->text(), "copied elsewhere");
}

// Closing the window takes its copy with it; Empty Clipboard ends the count.
TEST_F(DialogTest, ExitAndEmptyClipboardEndTheCopy) {
    LoadKeyfile();
    Click("buttonCopy");
    const auto* mark = Find<QLabel>("markClipboard");
    EXPECT_TRUE(mark->toolTip().endsWith(" 45 s"));
    Click("buttonEmptyClipboard");
    EXPECT_FALSE(mark->isVisible());

    Click("buttonCopy");
    ASSERT_EQ(Clipboard()->text(), ExpectedQ("Facebook"));
    dialog_.reset();
    EXPECT_TRUE(Clipboard()->text().isEmpty());
}

TEST_F(DialogTest, PasteKeepsTheFirst64UnitsAndDerivesFromThem) {
    LoadKeyfile();
    QString hundred;
    for (int i = 0; i < 100; ++i) hundred += QChar(u'a' + i % 26);
    Clipboard()->setText(hundred);
    Click("buttonPasteSite");
    EXPECT_EQ(Text("editSiteName"), hundred.left(64));
    EXPECT_EQ(Text("editResult"), ExpectedQ(hundred.left(64)));

    // Whitespace stays part of the text; a zero character ends it.
    Clipboard()->setText(QStringLiteral(" bob\t") + QChar(u'\0') + QStringLiteral("tail"));
    Click("buttonPasteUsername");
    EXPECT_EQ(Text("editUsername"), " bob\t");
    EXPECT_EQ(Text("editResult"), ExpectedQ(hundred.left(64), {}, " bob\t"));
}

TEST_F(DialogTest, PasteWithoutTextOnTheClipboardChangesNothing) {
    LoadKeyfile();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    Clipboard()->setImage(image);
    Click("buttonPasteSite");
    Clipboard()->clear();
    Click("buttonPasteUsername");
    EXPECT_EQ(Text("editSiteName"), "Facebook");
    EXPECT_EQ(Text("editUsername"), "");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
}

// Paste derives whether or not there is a pool, so it never shows the prompt.
TEST_F(DialogTest, PasteBeforeAnyKeyfileEmptiesTheResult) {
    Clipboard()->setText("example.org");
    Click("buttonPasteSite");
    EXPECT_EQ(Text("editSiteName"), "example.org");
    EXPECT_EQ(Text("editResult"), "");
}

TEST_F(DialogTest, EmptyClipboardRemovesEveryFormat) {
    auto* data = new QMimeData;
    data->setText("secret");
    data->setHtml("<b>secret</b>");
    Clipboard()->setMimeData(data);
    Click("buttonEmptyClipboard");
    const QMimeData* left = Clipboard()->mimeData();
    EXPECT_TRUE(left == nullptr || left->formats().isEmpty());
}

// In every kind of control, Enter and Escape neither press Exit nor close the window, and keys
// pressed while one of them is held are dropped. Only Enter on a focused button presses that one.
TEST_F(DialogTest, EnterAndEscapeCloseNothing) {
    LoadKeyfile();
    const QString result = Text("editResult");
    for (const char* name : {"editKeyfile", "editSiteName", "editMasterPassword", "editResult",
                             "comboLength", "checkSymbols"}) {
        QWidget* widget = Find<QWidget>(name);
        widget->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(widget, key);
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog_->isVisible()) << name << " key " << key;
        }
    }
    EXPECT_EQ(Text("editResult"), result);

    QLineEdit* site = Edit("editSiteName");
    site->setFocus();
    site->end(false);
    for (const Qt::Key held : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyPress(site, held);
        QTest::keyClick(site, Qt::Key_Z);
        QTest::keyClick(dialog_.get(), Qt::Key_X, Qt::AltModifier);
        QTest::keyRelease(site, held);
        EXPECT_EQ(site->text(), "Facebook");
        EXPECT_TRUE(dialog_->isVisible());
    }
    QTest::keyClick(site, Qt::Key_Z);
    EXPECT_EQ(site->text(), "Facebookz");

    // Escape on a focused button does nothing; Enter on Exit presses Exit.
    QPushButton* exit = Find<QPushButton>("buttonExit");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog_->isVisible());
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_TRUE(WaitFor([&] { return !dialog_->isVisible(); }));
}

TEST_F(DialogTest, ClickSelectsAFieldOnceCtrlASelectsEveryTime) {
    QLineEdit* site = Edit("editSiteName");
    QLineEdit* user = Edit("editUsername");
    Retype("editUsername", "alice");
    for (QLineEdit* field : {site, user, site}) {
        Click(field);
        EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
    }
    Click(site);  // the remembered field: the caret is placed, nothing selected
    EXPECT_TRUE(site->selectedText().isEmpty());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(site, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(site->selectedText(), "Facebook");
        Click(site);
        EXPECT_TRUE(site->selectedText().isEmpty());
    }

    QLineEdit* master = Edit("editMasterPassword");
    Retype("editMasterPassword", "hunter2");
    master->deselect();
    QTest::keyClick(master, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(master->hasSelectedText());
    EXPECT_EQ(master->selectionLength(), 7);

    // A click on a label leaves the focus where it is and selects the focused field.
    user->setFocus();
    user->deselect();
    Click("labelIntro");
    EXPECT_EQ(QApplication::focusWidget(), user);
    EXPECT_EQ(user->selectedText(), "alice");
}

}  // namespace
}  // namespace tessaro::test
