// Every language the window speaks, from the .qm files the build makes, as the program loads them:
// each text of the Linguist files translated with its placeholders and mnemonic kept; in each
// dialog, the mnemonics unique and every text within its control in the real fonts, with the
// layout no larger than in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "about_dlg.h"
#include "catalogue.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "fingerprint.h"
#include "input_limits.h"
#include "keyfile.h"
#include "keyfile_crypter.h"
#include "keyfile_strength.h"
#include "keyfile_warnings.h"
#include "link_button.h"
#include "quillon_dlg.h"
#include "scripted_shell.h"
#include "seal_password.h"
#include "sealed_keyfile.h"
#include "text_fit.h"
#include "translations.h"

namespace tessaro::test {
namespace {

// One text of a Linguist file. Context, source and comment together are the key a QTranslator
// looks it up by; numerus marks a text with plural forms, whose lookup also needs a count.
struct Message {
    QString context, source, comment;
    bool numerus = false;
};

// The messages of a Linguist file, read as lupdate wrote them.
std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
    // A failed open is only recorded here, since ASSERT cannot be used in a function that returns
    // a value. The caller's check on the number of messages then ends the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its end tag, when its source and comment have both been read.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.push_back(current);
            continue;
        }
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            // The context name stands before its messages, so it is kept here and copied into
            // those that follow until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting from empty strings keeps a message without a comment from inheriting the
            // one before it, which would make its lookup fail.
            current = {context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// "%1", "%L2", "%n" as they occur, in order of their names.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?[0-9n]"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found.insert(m.captured());
    return found;
}

// The mnemonic letter ("&x" gives "x", lower-cased); empty when there is none ("&&" is a plain
// ampersand).
QString Mnemonic(const QString& text) {
    // The loop stops one short of the end because a last "&" has no letter after it. In "Save &&
    // &Close" the pair at 5 and 6 is stepped over and the "&" at 8 gives "c".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return QString();
}

// The build passes the languages as one string. The split keeps empty parts, so exactly one space
// must stand between two names.
QStringList Languages() {
    return QString::fromLatin1(TESSARO_LANGUAGES).split(QLatin1Char(' '));
}

// Loads a language without installing it; the caller owns the translator. If loading fails the
// failure is recorded and an empty translator comes back, so later lookups find nothing.
std::unique_ptr<QTranslator> LoadQm(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(TESSARO_QM_DIR "/tessaro_%1.qm").arg(language);
    EXPECT_TRUE(translator->load(file)) << file.toStdString();
    return translator;
}

// The parameter is the language as it appears in the names of the .qm and .ts files.
class LanguageTest : public testing::TestWithParam<QString> {};

TEST_P(LanguageTest, EveryTextTranslatedWithItsPlaceholdersAndMnemonic) {
    const std::unique_ptr<QTranslator> translator = LoadQm(GetParam());
    const std::vector<Message> messages =
        ReadMessages(QStringLiteral(TESSARO_TS_DIR "/tessaro_%1.ts").arg(GetParam()));
    // Without this, a file that could not be read would give no messages and the loop below would
    // pass having checked nothing.
    ASSERT_GT(messages.size(), 50u);
    for (const Message& m : messages) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                         comment = m.comment.toUtf8();
        // Every plural form the language has: 1, 2, 5 and 21 differ in Russian.
        const std::vector<int> counts =
            m.numerus ? std::vector<int>{1, 2, 5, 21, 100} : std::vector<int>{-1};
        // The count -1 is Qt's value for a text without plural forms, so such a text is looked up
        // once.
        for (const int n : counts) {
            // The translator is asked directly, not through QCoreApplication::translate, which
            // would hand back the source text for a missing entry and put the number in place of
            // "%n". Here a missing entry stays empty and "%n" is still there to compare.
            const QString text = translator->translate(context, source, comment, n);
            ASSERT_FALSE(text.isEmpty()) << "untranslated, n = " << n;
            EXPECT_EQ(Placeholders(text), Placeholders(m.source)) << text.toStdString();
            // Only the presence of a mnemonic is compared, as the letter may well differ between
            // languages. Clashes between letters are looked for in the dialogs below.
            EXPECT_EQ(Mnemonic(text).isEmpty(), Mnemonic(m.source).isEmpty()) << text.toStdString();
            EXPECT_EQ(text.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                << text.toStdString();
            // The product's name stays as it is.
            if (m.source.contains(QLatin1String("Tessaro Generator"))) {
                EXPECT_TRUE(text.contains(QLatin1String("Tessaro Generator")))
                    << text.toStdString();
            }
        }
    }
}

// Stands in for the crypter that the Mount dialog needs to be constructed; it touches no file and
// returns a default result.
class NoCrypter final : public KeyfileCrypter {
public:
    CryptResult Mount(QWidget&, const QString&, const QString&) override { return {}; }
};

// The window and its three dialogs, made in the language installed at the time.
struct Dialogs {
    // The order of these members matters: the dialogs are given the shell and the crypter when
    // constructed, so those two must be made first and, by the reverse order of destruction, go
    // last.
    ScriptedShell shell;
    NoCrypter crypter;
    CQuillonDlg main{shell};
    CDlgEncrypt encrypt{shell, nullptr, QString()};
    CDlgMount mount{crypter, shell, nullptr};
    CAboutDlg about{shell, nullptr};

    std::vector<QWidget*> All() { return {&main, &encrypt, &mount, &about}; }
};

// The prompt the result field shows once a site name is typed without a keyfile.
void ShowPrompt(CQuillonDlg& main) {
    // Two clicks leave the box as it was, while the window receives a clicked signal for both.
    // Setting the state from code would not send that signal.
    main.findChild<QCheckBox*>(QStringLiteral("checkSymbols"))->click();
    main.findChild<QCheckBox*>(QStringLiteral("checkSymbols"))->click();
}

TEST_P(LanguageTest, DialogsKeepTheirSizeAndShowEveryTextWhole) {
    std::map<QString, QSize> englishSizes;
    {
        Dialogs english;
        for (QWidget* dialog : english.All()) englishSizes[dialog->objectName()] = dialog->size();
    }
    const std::unique_ptr<QTranslator> translator = LoadQm(GetParam());
    QCoreApplication::installTranslator(translator.get());
    // The window's own words come from the catalogue, in the same language.
    SetCurrentLanguage(FindLanguage(GetParam().toStdString()).value_or(Language::English()));
    {
        Dialogs translated;
        for (bool prompt : {false, true}) {
            if (prompt) ShowPrompt(translated.main);
            for (QWidget* dialog : translated.All()) {
                SCOPED_TRACE(dialog->objectName().toStdString());
                const QSize english = englishSizes[dialog->objectName()];
                EXPECT_LE(dialog->width(), english.width()) << "a text made the layout grow";
                EXPECT_EQ(dialog->height(), english.height());
                // The room each control has in the English layout, to name the texts that would
                // make it grow.
                const double shrink = std::min(1.0, double(english.width()) / dialog->width());
                std::map<QString, QString> mnemonics;  // letter -> the text that has it
                for (QWidget* child : dialog->findChildren<QWidget*>()) {
                    const std::optional<TextFit> fit = FitOf(*child);
                    if (!fit) continue;
                    EXPECT_LE(fit->needed, fit->room)
                        << child->objectName().toStdString() << " cuts \""
                        << fit->text.toStdString() << "\"";
                    EXPECT_LE(fit->needed, int(fit->room * shrink))
                        << child->objectName().toStdString() << " is too narrow in the English "
                        << "layout for \"" << fit->text.toStdString() << "\" (" << fit->needed
                        << " of " << int(fit->room * shrink) << " pixels)";
                    if (prompt) continue;
                    const QString letter = Mnemonic(fit->text);
                    if (letter.isEmpty()) continue;
                    EXPECT_FALSE(mnemonics.contains(letter))
                        << "\"" << fit->text.toStdString() << "\" and \""
                        << mnemonics[letter].toStdString() << "\" share &" << letter.toStdString();
                    mnemonics[letter] = fit->text;
                }
            }
        }
    }
    QCoreApplication::removeTranslator(translator.get());
    SetCurrentLanguage(Language::English());
}

// The language becomes the end of the test's name, where googletest accepts only letters, digits
// and underscores: "pt_BR" would do, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Translations, LanguageTest, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The catalogue's tables, which the build makes from the Linguist files without any Qt tool, say
// what Qt's own .qm files say: every text of every context, and for a counted text the form Qt
// picks for each count.
TEST_P(LanguageTest, CatalogueSaysWhatQtSays) {
    const std::unique_ptr<QTranslator> translator = LoadQm(GetParam());
    const std::optional<Language> language = FindLanguage(GetParam().toStdString());
    ASSERT_TRUE(language.has_value());
    EXPECT_EQ(LanguageForLocale(QLocale(GetParam()).name().toStdString() + ".UTF-8"), language);
    // The language the window's Translations hands the catalogue: the .qm file's own.
    EXPECT_EQ(LanguageForLocale(translator->language().toStdString()), language);
    for (const Message& m :
         ReadMessages(QStringLiteral(TESSARO_TS_DIR "/tessaro_%1.ts").arg(GetParam()))) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                         comment = m.comment.toUtf8();
        if (!m.numerus) {
            EXPECT_EQ(TranslateIn(*language, context.toStdString(), source.toStdString(),
                                  comment.toStdString()),
                      translator->translate(context, source, comment).toStdString());
            continue;
        }
        for (int n = 0; n <= 230; ++n) {
            EXPECT_EQ(TranslateIn(*language, context.toStdString(), source.toStdString(),
                                  comment.toStdString(), static_cast<std::uint64_t>(n)),
                      translator->translate(context, source, comment, n).toStdString())
                << "n = " << n;
        }
    }
}

// Figures come grouped as Qt groups them for the same language ("51.200", "51 200").
TEST_P(LanguageTest, DigitsGroupedAsQtGroupsThem) {
    const std::optional<Language> language = FindLanguage(GetParam().toStdString());
    ASSERT_TRUE(language.has_value());
    const QLocale locale(GetParam());
    for (const std::uint64_t n : {0ull, 7ull, 999ull, 1000ull, 1024ull, 9999ull, 10000ull, 51199ull,
                                  51200ull, 100000ull, 999999ull}) {
        EXPECT_EQ(GroupedNumber(*language, n), locale.toString(qulonglong{n}).toStdString()) << n;
    }
}

}  // namespace
}  // namespace tessaro::test
