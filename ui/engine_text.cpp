#include "engine_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

#include "qt_text.h"

namespace tessaro {

namespace {

// The context all these texts are translated in.
struct Words {
    // Gives Words a static tr() that looks texts up in the context "EngineText". The
    // QT_TRANSLATE_NOOP entries below must name the same context: with another one their
    // translations would be filed where tr() does not look, and the English would be shown.
    Q_DECLARE_TR_FUNCTIONS(EngineText)
};

// clang-format off
constexpr std::array kEngineTexts = {
    // Keyfile loading; a seal's or mount's source is refused with the same words.
    QT_TRANSLATE_NOOP("EngineText", "The file does not exist."),
    QT_TRANSLATE_NOOP("EngineText", "The File size is too small."),
    QT_TRANSLATE_NOOP("EngineText", "The file could not be read."),
    QT_TRANSLATE_NOOP("EngineText", "The path is not a regular file (it is a folder, device or pipe)."),
    QT_TRANSLATE_NOOP("EngineText", "The file changed while it was read (another program is writing it). Try again once it is saved."),
    QT_TRANSLATE_NOOP("EngineText", "Another program is using the file. Nothing was changed; try again when it has finished."),
    QT_TRANSLATE_NOOP("EngineText", "This file cannot be used as a keyfile: it is almost all the same bytes (zeros, an empty or sparse file, a short repeated pattern), so every password it makes would be one character repeated or a short pattern. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files."),
    // Seal and mount.
    QT_TRANSLATE_NOOP("EngineText", "The destination file could not be opened for writing."),
    QT_TRANSLATE_NOOP("EngineText", "The destination is not a regular file (it is a folder, device or pipe). Nothing was written."),
    QT_TRANSLATE_NOOP("EngineText", "The sealed keyfile could not be written to the destination file. The destination file was left as it was."),
    QT_TRANSLATE_NOOP("EngineText", "The sealed keyfile could not be written to the destination file. The new destination file was removed again."),
    QT_TRANSLATE_NOOP("EngineText", "The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty."),
    QT_TRANSLATE_NOOP("EngineText", "The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it."),
    QT_TRANSLATE_NOOP("EngineText", "The keyfile could not be encrypted. Nothing was written."),
    QT_TRANSLATE_NOOP("EngineText", "The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file."),
    // The seal password.
    QT_TRANSLATE_NOOP("EngineText", "The passwords you entered do not match."),
    QT_TRANSLATE_NOOP("EngineText", "Your password must be at least 6 characters long."),
    QT_TRANSLATE_NOOP("EngineText", "Enter no more than 64 characters."),
    QT_TRANSLATE_NOOP("EngineText", "This password has characters that are not in the Western code page (Windows-1252). They would be replaced by \"?\" or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page."),
    // The keyfile's warning mark.
    QT_TRANSLATE_NOOP("EngineText", "Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files."),
    QT_TRANSLATE_NOOP("EngineText", "Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile."),
    QT_TRANSLATE_NOOP("EngineText", "Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files."),
    QT_TRANSLATE_NOOP("EngineText", "No sealed keyfile was found at the end of this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a file that was changed after sealing: the passwords will be wrong."),
};

// The names of kFingerprintSymbols, in its order.
constexpr std::array<const char*, kFingerprintSymbolCount> kSymbolNames = {
    QT_TRANSLATE_NOOP("EngineText", "red star"),
    QT_TRANSLATE_NOOP("EngineText", "orange circle"),
    QT_TRANSLATE_NOOP("EngineText", "yellow triangle"),
    QT_TRANSLATE_NOOP("EngineText", "green square"),
    QT_TRANSLATE_NOOP("EngineText", "blue diamond"),
    QT_TRANSLATE_NOOP("EngineText", "purple moon"),
    QT_TRANSLATE_NOOP("EngineText", "pink flower"),
    QT_TRANSLATE_NOOP("EngineText", "brown house"),
    QT_TRANSLATE_NOOP("EngineText", "red note"),
    QT_TRANSLATE_NOOP("EngineText", "orange flag"),
    QT_TRANSLATE_NOOP("EngineText", "yellow sun"),
    QT_TRANSLATE_NOOP("EngineText", "green cross"),
    QT_TRANSLATE_NOOP("EngineText", "blue crown"),
    QT_TRANSLATE_NOOP("EngineText", "purple horse"),
    QT_TRANSLATE_NOOP("EngineText", "pink pencil"),
    QT_TRANSLATE_NOOP("EngineText", "brown arrow"),
};
// clang-format on

QString FromU16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

}  // namespace

// The lookup matches the whole English text, so a message must have the same words in the engine,
// in kEngineTexts and in the translation files. One changed letter and the user sees English, with
// no error to tell of it. Null and empty both give a null QString before the lookup.
QString EngineText(const char* english) {
    if (english == nullptr || *english == '\0') return QString();
    return Words::tr(english);
}

// Covers the fixed messages alone: the symbol names and the sentences with places in them are not
// in this list. The span points at a constant array, so it stays valid as long as the program
// runs.
std::span<const char* const> EngineTexts() {
    return kEngineTexts;
}

// The table's "Enter no more than 64 characters." is a source text of its own: a translation of
// this sentence does not serve it, nor the other way round.
QString TooLongText(int limit) {
    return Words::tr("Enter no more than %1 characters.").arg(limit);
}

namespace {

// "red star, orange circle, yellow triangle".
QString SymbolNames(const Fingerprint& fingerprint) {
    // Keeps the order of symbolIndex, so the names line up with the glyphs shown beside them. Each
    // index must be below kFingerprintSymbolCount, since the array access is unchecked.
    QStringList names;
    for (const std::uint8_t index : fingerprint.symbolIndex)
        names << Words::tr(kSymbolNames[index]);
    // The separator is translated too, for languages that use another mark. AnsiWarningText asks
    // for the same text with the same "list separator" note, so one translation serves both lists.
    return names.join(Words::tr(", ", "list separator"));
}

}  // namespace

QString SealReportText(const QString& keyfile, const QString& host,
                       const std::optional<Fingerprint>& fingerprint) {
    // No fingerprint does not mean that the seal failed: the text still reports the sealing and
    // only says why there is nothing to compare later.
    if (!fingerprint) {
        // Both names go into one arg() call, which fills all places in a single pass. With chained
        // calls a keyfile named "a%2.jpg" would bring in a second %2, and the host's name would be
        // put there as well.
        return Words::tr(
                   "Sealed '%1' onto '%2' (it could not be mounted back to show its "
                   "fingerprint).")
            .arg(keyfile, host);
    }
    // Takes symbols 0 to 2 by hand, while SymbolNames goes through the whole of symbolIndex. If
    // the number of symbols changes, this line must change with it, or the glyphs and the names in
    // brackets no longer match.
    const QString glyphs = QString::fromUtf8(fingerprint->Symbol(0).glyph) + QLatin1Char(' ') +
                           QString::fromUtf8(fingerprint->Symbol(1).glyph) + QLatin1Char(' ') +
                           QString::fromUtf8(fingerprint->Symbol(2).glyph);
    // Place %3 takes the three glyphs as one string, so a translator can move the group but not
    // split it. All five values go in at once, for the same reason as above.
    return Words::tr(
               "Sealed '%1' onto '%2'; keyfile fingerprint: %3 %4 (%5), check it at every "
               "mount.")
        .arg(keyfile, host, glyphs, QString::fromStdString(fingerprint->code),
             SymbolNames(*fingerprint));
}

// Each kind has a whole sentence of its own instead of a noun put into a shared one, since other
// languages may have to change more than the noun. Any kind but Keyfile is worded as a master
// password.
QString FingerprintText(const Fingerprint& fingerprint) {
    const QString listed = SymbolNames(fingerprint);
    const QString code = QString::fromStdString(fingerprint.code);
    if (fingerprint.kind == FingerprintKind::Keyfile)
        return Words::tr("Keyfile fingerprint: %1; code %2").arg(listed, code);
    return Words::tr("Master password fingerprint: %1; code %2").arg(listed, code);
}

QString AnsiWarningText(std::u16string_view text, AnsiTextKind kind) {
    QStringList sentences;
    if (kind == AnsiTextKind::Secret) {
        const AnsiCount conversion = CountAnsiConversion(text);
        const std::size_t count = conversion.replacedCount;
        if (count == 1) {
            sentences << Words::tr(
                "This password has 1 character that is not in the Western code page "
                "(Windows-1252). Before hashing, each is replaced by \"?\" or a similar plain "
                "character, so the password works like a simpler one.");
        } else if (count > 1) {
            sentences << Words::tr(
                "This password has %n characters that are not in the Western code page "
                "(Windows-1252). Before hashing, each is replaced by \"?\" or a similar plain "
                "character, so the password works like a simpler one.",
                nullptr, static_cast<int>(count));
        }
        if (conversion.truncated) {
            sentences << Words::tr(
                "The character U+0000 and everything after it in this password are ignored.");
        }
        return sentences.join(QLatin1Char(' '));
    }

    const AnsiConversion conversion = DescribeAnsiConversion(text);
    if (!conversion.Changed()) return QString();
    if (conversion.replacedCount > 0) {
        QStringList replaced;
        const std::size_t listed = std::min(conversion.replacements.size(), kMaxListedReplacements);
        for (std::size_t k = 0; k < listed; ++k) {
            const AnsiReplacement& r = conversion.replacements[k];
            replaced << Words::tr("\"%1\" (%2) by \"%3\"")
                            .arg(FromU16(r.original), QString::fromStdString(CodePoint(r.original)),
                                 FromU16(r.replacement));
        }
        QString list = replaced.join(Words::tr(", ", "list separator"));
        if (conversion.replacements.size() > listed) {
            list += Words::tr(", and %n more", nullptr,
                              static_cast<int>(conversion.replacements.size() - listed));
        }
        sentences << Words::tr(
                         "Some characters are not in the Western code page (Windows-1252) and are "
                         "replaced before hashing: %1.")
                         .arg(list);
    }
    if (conversion.truncated)
        sentences << Words::tr("The character U+0000 and everything after it are ignored.");
    sentences << Words::tr(
                     "This text hashes like \"%1\", so it gives the same passwords as that "
                     "text.")
                     .arg(FromU16(conversion.hashedAs));
    return sentences.join(QLatin1Char(' '));
}

}  // namespace tessaro
