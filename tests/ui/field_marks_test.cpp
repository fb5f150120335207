// The marks in the main window's fields: the fingerprints of the pool and of the master password,
// the warnings about a weak or public keyfile and about text the code page changes, each shown,
// hidden and named for a screen reader, against the engine's own answers for the same inputs.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <atomic>
#include <thread>

#include "ansi_text.h"
#include "dialog_fixture.h"
#include "engine_messages.h"
#include "field_mark.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_consent.h"
#include "keyfile_strength.h"
#include "mark_style.h"
#include "master_password.h"
#include "qt_text.h"
#include "shell.h"
#include "startup.h"

namespace tessaro::test {
namespace {

constexpr const char* kMarks[] = {"markKeyfileWarning",        "markKeyfileFingerprint",
                                  "markSiteNameWarning",       "markUsernameWarning",
                                  "markMasterPasswordWarning", "markMasterPasswordFingerprint"};

Pool PoolOf(const std::filesystem::path& keyfile) {
    Pool pool;
    EXPECT_EQ(tessaro::LoadKeyfile(keyfile, pool), KeyfileStatus::Loaded);
    return pool;
}

QString KeyfileDescription(const std::filesystem::path& keyfile) {
    return QString::fromStdString(
        FingerprintDescription(KeyfileFingerprint(PoolOf(keyfile)).value()));
}

QString MasterDescription(const std::filesystem::path& keyfile, const std::u16string& master) {
    return QString::fromStdString(
        FingerprintDescription(MasterPasswordFingerprint(PoolOf(keyfile), master).value()));
}

class FieldMarksTest : public DialogTest {
public:
    QLabel* Mark(const char* name) const { return Find<QLabel>(name); }
    bool Shown(const char* name) const { return Mark(name)->isVisible(); }
    QString Tip(const char* name) const { return Mark(name)->toolTip(); }
    std::vector<std::string> ShownMarks() const {
        std::vector<std::string> shown;
        for (const char* name : kMarks) {
            if (Shown(name)) shown.emplace_back(name);
        }
        return shown;
    }
};

// The fingerprint is the engine's for the file loaded, by Browse or by a drop, changes with the
// keyfile, is the tooltip, the mark's accessible name and part of the field's description; it
// sits inside the field, whose text then stops short of it.
TEST_F(FieldMarksTest, KeyfileFingerprintFollowsEveryLoad) {
    EXPECT_TRUE(ShownMarks().empty());
    LoadKeyfile();
    ASSERT_TRUE(Shown("markKeyfileFingerprint"));
    const QString first = KeyfileDescription(keyfile_);
    EXPECT_TRUE(first.startsWith("Keyfile fingerprint: "));
    EXPECT_EQ(Tip("markKeyfileFingerprint"), first);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Mark("markKeyfileFingerprint"))
                  ->text(QAccessible::Name),
              first);
    // The mark's description adds that the code, not the colours, tells fingerprints apart.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Mark("markKeyfileFingerprint"))
                  ->text(QAccessible::Description),
              first + " Colours can look alike: compare the shapes and the four-character code.");
    EXPECT_EQ(Edit("editKeyfile")->accessibleDescription(), first);
    // A random keyfile of the user's own: no warning, and the load said nothing.
    EXPECT_EQ(ShownMarks(), std::vector<std::string>{"markKeyfileFingerprint"});
    EXPECT_TRUE(shell_.messages.empty());
    const QRect mark = Mark("markKeyfileFingerprint")->geometry();
    EXPECT_TRUE(Edit("editKeyfile")->rect().contains(mark));
    EXPECT_GE(Edit("editKeyfile")->textMargins().right(), mark.width());

    const auto other = dir_.Write("other.bin", PatternBytes(70'000, 8));
    Drop(dialog_.get(), {QUrl::fromLocalFile(QPath(other))});
    ASSERT_TRUE(WaitFor([&] { return Text("editKeyfile") == QPath(other); }));
    EXPECT_EQ(Tip("markKeyfileFingerprint"), KeyfileDescription(other));
    EXPECT_NE(Tip("markKeyfileFingerprint"), first);

    // A refused file leaves the pool, and so its fingerprint.
    const auto small = dir_.Write("small.bin", PatternBytes(1'000, 4));
    Browse(QPath(small));
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(Tip("markKeyfileFingerprint"), KeyfileDescription(other));
}

// Typing shows the fingerprint of the master password as typed so far, under the loaded keyfile,
// never any of its characters; without a keyfile, and for an emptied field, there is none.
TEST_F(FieldMarksTest, MasterFingerprintFollowsTyping) {
    QLineEdit* master = Edit("editMasterPassword");
    master->setFocus();
    Type(master, "hunter");
    EXPECT_FALSE(Shown("markMasterPasswordFingerprint"));  // no keyfile: nothing to key it with
    LoadKeyfile();
    ASSERT_TRUE(Shown("markMasterPasswordFingerprint"));
    EXPECT_EQ(Tip("markMasterPasswordFingerprint"), MasterDescription(keyfile_, u"hunter"));
    master->setFocus();
    Type(master, "2");
    EXPECT_EQ(Tip("markMasterPasswordFingerprint"), MasterDescription(keyfile_, u"hunter2"));
    EXPECT_NE(MasterDescription(keyfile_, u"hunter2"), MasterDescription(keyfile_, u"hunter"));
    EXPECT_EQ(master->accessibleDescription(), MasterDescription(keyfile_, u"hunter2"));
    EXPECT_FALSE(Shown("markMasterPasswordWarning"));
    EXPECT_FALSE(Tip("markMasterPasswordFingerprint").contains("hunter"));
    Retype("editMasterPassword", "");
    EXPECT_FALSE(Shown("markMasterPasswordFingerprint"));
    EXPECT_TRUE(master->accessibleDescription().isEmpty());
}

// Hiding the keyfile and the password hides their fingerprints and brings them back as they were;
// a warning stays in view and in the fields' descriptions (a weak keyfile or a wrong mount matters
// as much to someone who hides the fields), and the site name and username keep theirs too.
TEST_F(FieldMarksTest, HideHidesTheFingerprintsNeverAWarning) {
    const auto weakFile = dir_.Write("weak.bin", test::WeakBytes(60'000));
    Browse(QPath(weakFile));
    Retype("editMasterPassword", QString::fromUtf8("пароль"));
    Retype("editSiteName", QString::fromUtf8("例え.jp"));
    const std::vector<std::string> all(std::begin(kMarks), std::end(kMarks));
    std::vector<std::string> withoutUsername = all;
    std::erase(withoutUsername, "markUsernameWarning");
    ASSERT_EQ(ShownMarks(), withoutUsername);
    // Each mark says what it shows to a screen reader, and it is not the password.
    for (const std::string& name : withoutUsername) {
        SCOPED_TRACE(name);
        const QString spoken =
            QAccessible::queryAccessibleInterface(Mark(name.c_str()))->text(QAccessible::Name);
        EXPECT_FALSE(spoken.isEmpty());
        EXPECT_EQ(spoken, Tip(name.c_str()));
        EXPECT_FALSE(spoken.contains(QString::fromUtf8("пар")));
    }
    const QString tip = Tip("markKeyfileFingerprint");
    const QString keyfileWarning = Tip("markKeyfileWarning");
    const std::vector<std::string> warnings = {"markKeyfileWarning", "markSiteNameWarning",
                                               "markMasterPasswordWarning"};

    Click("checkHide");
    EXPECT_EQ(Text("editKeyfile"), "********");
    EXPECT_EQ(ShownMarks(), warnings);
    EXPECT_EQ(Edit("editKeyfile")->accessibleDescription(), keyfileWarning);
    EXPECT_EQ(Tip("markKeyfileWarning"), keyfileWarning);
    EXPECT_FALSE(Edit("editKeyfile")->accessibleDescription().contains(tip));
    // A hidden fingerprint draws no glyph and says nothing, to the eye or to a screen reader.
    for (const char* name : {"markKeyfileFingerprint", "markMasterPasswordFingerprint"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Mark(name)->text().isEmpty());
        EXPECT_TRUE(Mark(name)->pixmap().isNull());
        EXPECT_TRUE(Tip(name).isEmpty());
        EXPECT_TRUE(Mark(name)->accessibleName().isEmpty());
    }
    // Typing while hidden shows no fingerprint either.
    Retype("editMasterPassword", "other");
    EXPECT_EQ(ShownMarks(),
              (std::vector<std::string>{"markKeyfileWarning", "markSiteNameWarning"}));

    Click("checkHide");
    EXPECT_EQ(Tip("markKeyfileFingerprint"), tip);
    EXPECT_EQ(Tip("markMasterPasswordFingerprint"), MasterDescription(weakFile, u"other"));
    std::erase(withoutUsername, "markMasterPasswordWarning");
    EXPECT_EQ(ShownMarks(), withoutUsername);
}

// What the code page changes is said in plain view under the fields, not only in a tooltip: a
// Cyrillic site name with its xn-- form, a username, and a master password that is refused (no
// password is derived from it until it is mended).
TEST_F(FieldMarksTest, CodePageChangesAreSaidUnderTheFields) {
    LoadKeyfile();
    QLabel* said = Find<QLabel>("labelTextWarning");
    EXPECT_FALSE(said->isVisible());
    const QString site = QString::fromUtf8("пример.рф");
    Retype("editSiteName", site);
    ASSERT_TRUE(said->isVisible());
    EXPECT_EQ(said->text().toStdString(), ShownTextWarning(site.toStdU16String(), true));
    EXPECT_TRUE(said->text().contains("xn--e1afmkfd.xn--p1ai")) << said->text().toStdString();
    EXPECT_TRUE(dialog_->rect().contains(said->geometry()));
    EXPECT_EQ(Text("editResult"), ExpectedQ(site));  // warned, never refused

    Retype("editMasterPassword", QString::fromUtf8("мойсекрет"));
    EXPECT_EQ(Text("editResult"), "");
    EXPECT_TRUE(said->text().startsWith(
        QString::fromStdString(MasterPasswordMessage(MasterPasswordStatus::NotInCodePage))));
    Retype("editMasterPassword", QStringLiteral("?????????"));  // as such passwords were hashed
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, QStringLiteral("?????????")));

    Retype("editSiteName", "example.org");
    Retype("editMasterPassword", "");
    EXPECT_FALSE(said->isVisible());
}

// Each kind of keyfile, loaded by Browse without a word: the level the engine measures for it
// and whether it came with the system decide the warning.
TEST_F(FieldMarksTest, KeyfileWarningNamesWeakAndPublicFiles) {
    std::vector<std::uint8_t> halfZero = PatternBytes(60'000, 9);
    std::fill(halfZero.begin() + 30'000, halfZero.end(), 0);
    const std::filesystem::path publicLink = dir_.path() / "ls-link";
    std::filesystem::create_symlink("/bin/ls", publicLink);
    const QString weak = QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::Weak));
    const QString fair = QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::Fair));
    const QString isPublic = QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::Public));
    struct Case {
        std::filesystem::path file;
        QString tip;  // empty: no mark
    };
    const Case cases[] = {
        {dir_.Write("weak.bin", test::WeakBytes(60'000)), weak},
        {dir_.Write("half-zero.bin", halfZero), fair},
        {dir_.Write("random.bin", PatternBytes(60'000, 10)), {}},
        {"/bin/ls", isPublic},
        {publicLink, isPublic},  // the link is ours, the file it names is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        Browse(QPath(c.file));
        EXPECT_TRUE(shell_.messages.empty());
        EXPECT_TRUE(Shown("markKeyfileFingerprint"));
        EXPECT_EQ(Shown("markKeyfileWarning"), !c.tip.isEmpty());
        EXPECT_EQ(Tip("markKeyfileWarning"), c.tip);
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(Mark("markKeyfileWarning"))
                          ->text(QAccessible::Name),
                      c.tip);
            EXPECT_EQ(Edit("editKeyfile")->accessibleDescription(),
                      c.tip + "\n" + Tip("markKeyfileFingerprint"));
            // Beside the fingerprint, towards the text.
            EXPECT_LT(Mark("markKeyfileWarning")->geometry().right(),
                      Mark("markKeyfileFingerprint")->geometry().left());
        }
    }
}

// A degenerate keyfile is asked about, never refused: No (the default) leaves the earlier pool and
// says nothing more; Yes loads it, and the warning mark stays.
TEST_F(FieldMarksTest, DegenerateKeyfileLoadsAfterYes) {
    const auto zeros = dir_.Write("zeros.bin", std::vector<std::uint8_t>(60'000, 0));
    Pool accepted;
    const KeyfileResult refused = tessaro::LoadKeyfile(zeros, accepted);
    ASSERT_TRUE(refused.degenerate.has_value());
    ASSERT_EQ(tessaro::LoadKeyfile(zeros, accepted, KeyfileConsent::AcceptDegenerate),
              KeyfileStatus::Loaded);
    const QString question = QString::fromStdString(DegenerateKeyfileQuestion(*refused.degenerate));
    EXPECT_TRUE(question.contains("0.00 bits per character")) << question.toStdString();

    LoadKeyfile();
    const QString before = Tip("markKeyfileFingerprint");
    Browse(QPath(zeros));
    ASSERT_EQ(shell_.questions.size(), 1u);
    EXPECT_EQ(shell_.questions[0].text, question);
    EXPECT_EQ(shell_.questions[0].owner, dialog_.get());
    EXPECT_TRUE(shell_.messages.empty());
    EXPECT_EQ(Tip("markKeyfileFingerprint"), before);

    shell_.yesNoAnswers.push_back(true);
    Browse(QPath(zeros));
    EXPECT_EQ(shell_.questions.size(), 2u);
    EXPECT_TRUE(shell_.messages.empty());
    EXPECT_EQ(Tip("markKeyfileFingerprint"),
              QString::fromStdString(FingerprintDescription(KeyfileFingerprint(accepted).value())));
    EXPECT_TRUE(Shown("markKeyfileWarning"));
    EXPECT_EQ(Tip("markKeyfileWarning"),
              QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::Degenerate)));
}

// The real question box answers No to Enter and Escape, and Yes only to its Yes button.
TEST(DesktopShellTest, QuestionDefaultsToNo) {
    DesktopShell shell;
    const auto answer = [&](const std::function<void(QMessageBox&)>& press) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            press(*box);
        });
        return shell.AskYesNo(nullptr, MessageIcon::Warning, QStringLiteral("Tessaro Generator"),
                              QStringLiteral("Use it anyway?"));
    };
    EXPECT_FALSE(answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }));
    EXPECT_FALSE(answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
    EXPECT_TRUE(answer([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }));
}

// The warning mark shows the engine's keyfile warnings one to a line, and nothing without any.
TEST(FieldMarkTest, KeyfileWarningMarkShowsEachWarning) {
    const FieldMark mark = KeyfileWarningMark({KeyfileWarning::Weak, KeyfileWarning::Public});
    EXPECT_TRUE(mark.visible);
    EXPECT_EQ(mark.kind, MarkKind::Warning);
    EXPECT_EQ(mark.text, KeyfileWarningMessage(KeyfileWarning::Weak) + "\n" +
                             KeyfileWarningMessage(KeyfileWarning::Public));
    EXPECT_FALSE(KeyfileWarningMark({}).visible);
}

// Text the code page changes is named in its field; the password is still the engine's for the
// text as typed. The master password's warning counts and names no character.
TEST_F(FieldMarksTest, CodePageWarningsLeaveThePasswordAsTheEngineMakesIt) {
    LoadKeyfile();
    const QString site = QString::fromUtf8("例え.jp");
    Retype("editSiteName", site);
    ASSERT_TRUE(Shown("markSiteNameWarning"));
    EXPECT_EQ(Tip("markSiteNameWarning").toStdString(),
              AnsiConversionWarning(site.toStdU16String(), AnsiTextKind::Shown));
    EXPECT_TRUE(Tip("markSiteNameWarning").contains(QString::fromUtf8("例")));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Mark("markSiteNameWarning"))->text(QAccessible::Name),
        Tip("markSiteNameWarning"));
    EXPECT_EQ(Text("editResult"), ExpectedQ(site));

    // In the code page, even where best fit is not needed: no warning.
    Retype("editUsername", QString::fromUtf8("Zoë"));
    EXPECT_FALSE(Shown("markUsernameWarning"));
    Retype("editUsername", QString::fromUtf8("Đorđe"));
    EXPECT_TRUE(Shown("markUsernameWarning"));

    const QString master = QString::fromUtf8("пароль");
    Retype("editMasterPassword", master);
    ASSERT_TRUE(Shown("markMasterPasswordWarning"));
    const QString tip = Tip("markMasterPasswordWarning");
    EXPECT_EQ(tip.toStdString(),
              AnsiConversionWarning(master.toStdU16String(), AnsiTextKind::Secret));
    for (const QChar ch : master) EXPECT_FALSE(tip.contains(ch));
    EXPECT_TRUE(tip.contains("6 characters"));
    // Such a master password is refused: no password, and the reason under the fields.
    EXPECT_EQ(Text("editResult"), "");
    EXPECT_TRUE(dialog_->Password().isEmpty());
    EXPECT_TRUE(Find<QLabel>("labelTextWarning")
                    ->text()
                    .startsWith(QString::fromStdString(
                        MasterPasswordMessage(MasterPasswordStatus::NotInCodePage))));

    Retype("editSiteName", "example.org");
    EXPECT_FALSE(Shown("markSiteNameWarning"));
}

// `tessaro FILE`: the argument Qt leaves, made absolute; then the window takes it as a drop, with
// the same message for a file it refuses. What follows "--" is never Qt's, and an option left
// before it is an error.
TEST(KeyfileArgumentTest, TakesTheFirstFileArgument) {
    const QString here = QDir::currentPath();
    struct Case {
        std::vector<std::string> argv;  // as given, program first
        std::optional<QString> file;
        std::string unknown;
    };
    const Case cases[] = {
        {{"tessaro"}, std::nullopt, ""},
        {{"tessaro", "/home/a/key file.jpg"}, "/home/a/key file.jpg", ""},
        {{"tessaro", "key.bin"}, here + "/key.bin", ""},
        {{"tessaro", "key.bin", "second"}, here + "/key.bin", ""},
        {{"tessaro", "--", "-name"}, here + "/-name", ""},
        {{"tessaro", "--", "--help"}, here + "/--help", ""},
        {{"tessaro", "-unknown", "key.bin"}, std::nullopt, "-unknown"},
        {{"tessaro", "-x", "--"}, std::nullopt, "-x"},
        {{"tessaro", "--", ""}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.argv) joined += a + " ";
        SCOPED_TRACE(joined);
        std::vector<char*> argv;
        std::vector<std::string> copies = c.argv;
        for (std::string& a : copies) argv.push_back(a.data());
        const StartupArguments arguments(static_cast<int>(argv.size()), argv.data());
        // Qt never sees what follows "--".
        for (const std::string& a : arguments.Left()) EXPECT_NE(a, "-name");
        std::string unknown;
        EXPECT_EQ(KeyfileArgument(arguments.Left(), arguments.AfterDashes(), unknown), c.file);
        EXPECT_EQ(unknown, c.unknown);
    }
    const std::string message = UnknownOptionMessage("-x");
    EXPECT_TRUE(message.starts_with("tessaro: unknown option '-x'")) << message;
}

// Messages Qt logs from its own threads before the window is up are all held and passed on once,
// however many threads log at the same time.
std::atomic<int> g_passedOn{0};

void CountPassedOn(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QLatin1String("held "))) ++g_passedOn;
}

TEST(DisplayErrorGuardTest, HoldsMessagesFromEveryThread) {
    const QtMessageHandler before = qInstallMessageHandler(CountPassedOn);
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    {
        const DisplayErrorGuard guard;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < kEach; ++i) qWarning("held %d %d", t, i);
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(g_passedOn.load(), 0);
    }
    EXPECT_EQ(g_passedOn.load(), kThreads * kEach);
    qInstallMessageHandler(before);
}

// A file name that is not valid UTF-8 comes back byte for byte, so the window opens the same file
// as tessaro-cli does.
TEST(KeyfileArgumentTest, NamesThatAreNotUtf8OpenTheSameFile) {
    for (const std::string& name :
         {std::string("caf\xc3\xa9.bin"), std::string("caf\xe9.bin"), std::string("\xff\xfe\x80"),
          std::string("\xed\xa0\x80 surrogate"), std::string("\xc0\xaf overlong"),
          std::string("\xf0\x9f\x94\x91 key"), std::string("cut \xe2\x82")}) {
        EXPECT_EQ(ToFsPath(FromFsName(name)).native(), name);
    }
    EXPECT_EQ(FromFsName("caf\xc3\xa9"), QString::fromUtf8("café"));
    EXPECT_EQ(ToFsPath(QString::fromUtf8("café")).native(), "caf\xc3\xa9");

    TempDir dir;
    const auto file = dir.Write(std::string("key-\xe9.bin"), PatternBytes(60'000, 3));
    std::string unknown;
    const std::optional<QString> chosen = KeyfileArgument({file.string()}, {}, unknown);
    ASSERT_TRUE(chosen);
    Pool pool;
    EXPECT_EQ(LoadKeyfile(ToFsPath(*chosen), pool), KeyfileStatus::Loaded);
}

// A dark desktop's colours, as a dark theme gives them to every field.
QPalette DarkPalette() {
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return dark;
}

// Every colour a fingerprint can show, on the field's real background in the light and the dark
// palette, keeps body-text contrast, and every symbol is drawn at least as tall as a capital.
TEST_F(FieldMarksTest, EverySymbolIsReadableOnLightAndDark) {
    QLineEdit* field = Edit("editKeyfile");
    for (const QPalette& palette : {QApplication::palette(), DarkPalette()}) {
        field->setPalette(palette);
        const QColor base = field->palette().color(QPalette::Base);
        SCOPED_TRACE(base.name().toStdString());
        const int capital = QFontMetrics(field->font()).capHeight();
        for (const FingerprintSymbol& symbol : kFingerprintSymbols) {
            SCOPED_TRACE(symbol.glyph);
            const QColor shown = ReadableOn(QColor(symbol.red, symbol.green, symbol.blue), base);
            EXPECT_GE(ContrastRatio(shown, base), kMinMarkContrast);
            // Still the named colour: only its lightness moved.
            EXPECT_NEAR(shown.hslHueF(), QColor(symbol.red, symbol.green, symbol.blue).hslHueF(),
                        0.01);
            const QString glyph = QString::fromUtf8(symbol.glyph);
            QFont sized = field->font();
            sized.setPixelSize(GlyphPixelSize(glyph, field->font(), field->height()));
            EXPECT_GE(QFontMetrics(sized).tightBoundingRect(glyph).height(), capital);
        }
    }
}

// The mark itself: the code as text beside the symbols, and colours read back from what the label
// draws, against the field's background, after the desktop turns dark.
TEST_F(FieldMarksTest, FingerprintShowsItsCodeInReadableColours) {
    LoadKeyfile();
    const Fingerprint fingerprint = KeyfileFingerprint(PoolOf(keyfile_)).value();
    QLabel* mark = Mark("markKeyfileFingerprint");
    for (const QPalette& palette : {QApplication::palette(), DarkPalette()}) {
        Edit("editKeyfile")->setPalette(palette);
        const QColor base = Edit("editKeyfile")->palette().color(QPalette::Base);
        const QString html = mark->text();
        EXPECT_TRUE(html.contains(QString::fromStdString(fingerprint.code))) << html.toStdString();
        const QRegularExpression colour(QStringLiteral("color:(#[0-9a-f]{6})"));
        int colours = 0;
        for (const QRegularExpressionMatch& m : colour.globalMatch(html)) {
            EXPECT_GE(ContrastRatio(QColor(m.captured(1)), base), kMinMarkContrast)
                << html.toStdString();
            ++colours;
        }
        EXPECT_EQ(colours, 4);  // three symbols and the code
        EXPECT_TRUE(Edit("editKeyfile")->rect().contains(mark->geometry()));
    }
}

TEST_F(FieldMarksTest, OpenKeyfileLoadsAsADropDoes) {
    dialog_->OpenKeyfile(QPath(keyfile_));
    ASSERT_TRUE(WaitFor([&] { return Text("editKeyfile") == QPath(keyfile_); }));
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
    EXPECT_EQ(Tip("markKeyfileFingerprint"), KeyfileDescription(keyfile_));

    const auto small = dir_.Write("small.bin", PatternBytes(1'000, 4));
    dialog_->OpenKeyfile(QPath(small));
    ASSERT_TRUE(WaitFor([&] { return !shell_.messages.empty(); }));
    // The text exactly as ever; the figures below it.
    EXPECT_EQ(shell_.messages[0].text, "The File size is too small.");
    EXPECT_EQ(shell_.messages[0].detail,
              "The file holds 1,000 bytes; a keyfile needs at least 51,200.");
    EXPECT_EQ(shell_.messages[0].caption, "Error");
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));  // what the pool still holds
}

}  // namespace
}  // namespace tessaro::test
