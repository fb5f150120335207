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
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "engine_text.h"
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
#include "seal_report.h"
#include "sealed_keyfile.h"
#include "text_fit.h"
#include "translations.h"

namespace tessaro::test {
namespace {

struct Message {
    QString context, source, comment;
    bool numerus = false;
};

// The messages of a Linguist file, read as lupdate wrote them.
std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.push_back(current);
            continue;
        }
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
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

// "%1", "%2", "%n" as they occur, in order of their names.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%[0-9n]"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found.insert(m.captured());
    return found;
}

// The mnemonic letter ("&x" gives "x", lower-cased); empty when there is none ("&&" is a plain
// ampersand).
QString Mnemonic(const QString& text) {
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

QStringList Languages() {
    return QString::fromLatin1(TESSARO_LANGUAGES).split(QLatin1Char(' '));
}

std::unique_ptr<QTranslator> LoadQm(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(TESSARO_QM_DIR "/tessaro_%1.qm").arg(language);
    EXPECT_TRUE(translator->load(file)) << file.toStdString();
    return translator;
}

class LanguageTest : public testing::TestWithParam<QString> {};

TEST_P(LanguageTest, EveryTextTranslatedWithItsPlaceholdersAndMnemonic) {
    const std::unique_ptr<QTranslator> translator = LoadQm(GetParam());
    const std::vector<Message> messages =
        ReadMessages(QStringLiteral(TESSARO_TS_DIR "/tessaro_%1.ts").arg(GetParam()));
    ASSERT_GT(messages.size(), 50u);
    for (const Message& m : messages) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                         comment = m.comment.toUtf8();
        // Every plural form the language has: 1, 2, 5 and 21 differ in Russian.
        const std::vector<int> counts =
            m.numerus ? std::vector<int>{1, 2, 5, 21, 100} : std::vector<int>{-1};
        for (const int n : counts) {
            const QString text = translator->translate(context, source, comment, n);
            ASSERT_FALSE(text.isEmpty()) << "untranslated, n = " << n;
            EXPECT_EQ(Placeholders(text), Placeholders(m.source)) << text.toStdString();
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

class NoCrypter final : public KeyfileCrypter {
public:
    CryptResult Mount(QWidget&, const QString&, const QString&) override { return {}; }
};

// The window and its three dialogs, made in the language installed at the time.
struct Dialogs {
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
}

INSTANTIATE_TEST_SUITE_P(Translations, LanguageTest, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// Without a translation, the texts the window puts together are the engine's, word for word.
TEST(EngineTextTest, EnglishAsTheEngineSaysIt) {
    for (std::size_t a = 0; a < kFingerprintSymbolCount; ++a) {
        for (const FingerprintKind kind :
             {FingerprintKind::Keyfile, FingerprintKind::MasterPassword}) {
            Fingerprint f;
            f.kind = kind;
            f.symbolIndex = {static_cast<std::uint8_t>(a),
                             static_cast<std::uint8_t>((a + 5) % kFingerprintSymbolCount),
                             static_cast<std::uint8_t>((a + 11) % kFingerprintSymbolCount)};
            f.code = "7K3Q";
            EXPECT_EQ(FingerprintText(f).toStdString(), f.Description());
        }
    }
    Fingerprint sealed;
    sealed.symbolIndex = {1, 6, 12};
    sealed.code = "7K3Q";
    for (const std::optional<Fingerprint>& fingerprint :
         {std::optional(sealed), std::optional<Fingerprint>()}) {
        std::string report = SealReport("key %1.bin", "host.jpg", fingerprint);
        report[0] = 'S';
        EXPECT_EQ(
            SealReportText(QStringLiteral("key %1.bin"), QStringLiteral("host.jpg"), fingerprint)
                .toStdString(),
            report + ".");
    }
    using namespace std::string_literals;
    const std::u16string texts[] = {
        u"caf\u00e9"s,                                                     // kept
        u"\u4f8b\u3048.jp"s,                                               // two replaced
        u"\u0100"s,                                                        // best fit
        u"a\U0001F600b"s,                                                  // a surrogate pair
        u"x\0y"s,                                                          // cut short
        u"\u0100\0"s,                                                      // both
        u"\u0400\u0401\u0402\u0403\u0404\u0405\u0406\u0407\u0408\u0409"s,  // more than listed
    };
    for (const std::u16string& text : texts) {
        for (const AnsiTextKind kind : {AnsiTextKind::Shown, AnsiTextKind::Secret}) {
            EXPECT_EQ(AnsiWarningText(text, kind).toStdString(), AnsiConversionWarning(text, kind));
        }
    }
}

TEST(EngineTextTest, LimitInTheEnginesWords) {
    for (const int limit : {kMaxSealPasswordLength, kMaxTextLength, kMaxPathLength})
        EXPECT_EQ(TooLongText(limit).toStdString(), TooLongMessage(limit));
}

// Each fixed message the engine can give has its place in the translations.
TEST(EngineTextTest, KnowsEveryFixedEngineMessage) {
    std::vector<const char*> said;
    for (const KeyfileStatus s :
         {KeyfileStatus::DoesNotExist, KeyfileStatus::TooSmall, KeyfileStatus::Unreadable,
          KeyfileStatus::NotRegular, KeyfileStatus::Changed, KeyfileStatus::Degenerate,
          KeyfileStatus::Busy})
        said.push_back(KeyfileStatusMessage(s));
    for (const CryptStatus s :
         {CryptStatus::DoesNotExist, CryptStatus::TooSmall, CryptStatus::SourceUnreadable,
          CryptStatus::SourceNotRegular, CryptStatus::DestinationUnopenable,
          CryptStatus::DestinationNotRegular, CryptStatus::OntoItself, CryptStatus::WriteFailed,
          CryptStatus::WriteFailedRemoved, CryptStatus::WriteFailedLeftEmpty,
          CryptStatus::WriteFailedUnrestored, CryptStatus::CipherRefused, CryptStatus::Busy})
        said.push_back(CryptStatusMessage(s));
    for (const SealPasswordStatus s :
         {SealPasswordStatus::Mismatch, SealPasswordStatus::TooShort, SealPasswordStatus::TooLong,
          SealPasswordStatus::NotInCodePage})
        said.push_back(SealPasswordMessage(s));
    for (const KeyfileStrengthLevel s : {KeyfileStrengthLevel::Weak, KeyfileStrengthLevel::Fair})
        said.push_back(KeyfileStrengthMessage(s));
    said.push_back(PublicKeyfileMessage());
    said.push_back(MountFallbackMessage());
    const std::span<const char* const> known = EngineTexts();
    for (const char* text : said) {
        EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                                [text](const char* k) { return std::strcmp(k, text) == 0; }))
            << "no translation entry for \"" << text << "\"";
    }
}

}  // namespace
}  // namespace tessaro::test
