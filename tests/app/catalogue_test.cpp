// The catalogue: each text's English as the program says it, the placeholders filled in one pass,
// plural forms and digit grouping by language, and every text translated in every language with
// its placeholders kept.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalogue_tables.h"
#include "dialog_layout.h"
#include "engine_messages.h"
#include "input_limits.h"

namespace tessaro {
namespace {

using namespace std::string_literals;

// Passed explicitly wherever English wording is expected, because the message functions fall back
// to the current language when none is given, and CurrentLanguage changes that one.
const Language kEnglish = Language::English();

// An unknown code fails the calling test but still returns a usable Language, English, so the test
// runs on instead of reading an empty optional.
Language Lang(std::string_view code) {
    const std::optional<Language> language = FindLanguage(code);
    EXPECT_TRUE(language.has_value()) << code;
    return language.value_or(kEnglish);
}

// "%1", "%L2", "%n" as they occur.
std::multiset<std::string> Placeholders(std::string_view text) {
    // A multiset, so a placeholder used twice in the source must be used twice in the translation;
    // order does not count, since a translation may put its words in another order.
    std::multiset<std::string> found;
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty text. A '%' in
    // last place has nothing after it and is not looked at.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        // `at` is the place of the digit or 'n': for "%1" it is i + 1 and two characters are
        // taken, for "%L1" it is i + 2 and three are taken.
        const std::size_t at = text[i + 1] == 'L' ? i + 2 : i + 1;
        // A text that ends in "%L" puts `at` one past the last character, hence the bounds check
        // first. One digit is read, so "%12" counts as "%1" followed by a plain 2.
        if (at < text.size() && (text[at] == 'n' || (text[at] >= '0' && text[at] <= '9')))
            found.insert(std::string(text.substr(i, at + 1 - i)));
    }
    return found;
}

// Searches the generated tables directly, so a gap shows as nullptr. Context, source and comment
// must all match; with the default empty comment, an entry that has a comment is not found.
// Index() picks the table unchecked, so pass a language that has one: callers here take theirs
// from TranslatedLanguage. The result points into the table and is not owned.
const catalogue_tables::Translation* Translated(Language language, std::string_view context,
                                                std::string_view source,
                                                std::string_view comment = {}) {
    const catalogue_tables::LanguageTable& table = catalogue_tables::kLanguages[language.Index()];
    for (std::size_t k = 0; k < table.count; ++k) {
        const catalogue_tables::Translation& t = table.texts[k];
        if (t.context == context && t.source == source && t.comment == comment) return &t;
    }
    return nullptr;
}

// Hands on the entry's comment too, which keeps apart entries that share context and source but
// differ in comment.
const catalogue_tables::Translation* Translated(Language language, const CatalogueEntry& e) {
    return Translated(language, e.context, e.source, e.comment);
}

TEST(Catalogue, EveryTextTranslatedInEveryLanguageWithItsPlaceholders) {
    // With no languages the loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_GE(TranslatedLanguageCount(), 8u);
    for (std::size_t l = 0; l < TranslatedLanguageCount(); ++l) {
        const Language language = TranslatedLanguage(l);
        SCOPED_TRACE(std::string(language.Code()));
        // The cast needs the TextId values to run from 0 to kTextCount - 1 without gaps.
        for (std::size_t k = 0; k < kTextCount; ++k) {
            const CatalogueEntry& e = CatalogueText(static_cast<TextId>(k));
            SCOPED_TRACE(e.source);
            const catalogue_tables::Translation* t = Translated(language, e);
            // ASSERT, not EXPECT, because t is dereferenced below. It ends the whole test at the
            // first missing text, so further gaps show only once that one is filled.
            ASSERT_NE(t, nullptr) << "untranslated";
            // One form per plural form of the language: a language without its rules here would
            // pick the wrong one.
            EXPECT_EQ(t->formCount, e.counted ? PluralFormCount(language) : 1);
            // Bounded by the entry's own formCount: the check above does not stop the test on a
            // mismatch, and the expected count could then run past the forms present.
            for (int f = 0; f < t->formCount; ++f) {
                // Slavic and CJK languages may say a count of one without "%n".
                std::multiset<std::string> expected = Placeholders(e.source),
                                           got = Placeholders(t->forms[f]);
                // Lifts the demand for the count alone: if the source has "%n" and "%L1", a form
                // without the count must still have "%L1". Both spellings are erased since the
                // source may use either. A form that has "%n" where the source has "%Ln" does
                // contain a count, so nothing is erased and the comparison fails.
                if (e.counted && !got.contains("%n") && !got.contains("%Ln")) {
                    expected.erase("%n");
                    expected.erase("%Ln");
                }
                EXPECT_EQ(got, expected) << t->forms[f];
            }
        }
    }
}

// A window built from the dialog layouts (the Win32 one, without Qt) finds every label's
// translation in the catalogue, under the dialog's context.
TEST(Catalogue, EveryDialogTextTranslatedInEveryLanguage) {
    // Pairs each layout with the context its texts are filed under. The lookup compares contexts
    // exactly, and a dialog is covered only if it is listed here.
    const std::pair<const char*, DialogLayout> dialogs[] = {
        {"tessaro::CQuillonDlg", MainDialogLayout()},
        {"tessaro::CDlgEncrypt", EncryptDialogLayout()},
        {"tessaro::CDlgMount", MountDialogLayout()},
        {"tessaro::CAboutDlg", AboutDialogLayout()},
    };
    for (std::size_t l = 0; l < TranslatedLanguageCount(); ++l) {
        const Language language = TranslatedLanguage(l);
        for (const auto& [context, layout] : dialogs) {
            for (const DialogControl& control : layout.controls) {
                // Controls without a label have nothing to translate. The null test must come
                // first, as the second test reads through the pointer.
                if (control.text == nullptr || *control.text == '\0') continue;
                EXPECT_NE(Translated(language, context, control.text), nullptr)
                    << language.Code() << " " << context << ": " << control.text;
                // Asks only for some text from the program's own lookup; that a translation exists
                // is proved by the table search above.
                EXPECT_NE(TranslateIn(language, context, control.text), "");
            }
        }
    }
    // The '&' marks the access key and belongs to the text: it is part of the lookup key, and the
    // translation puts it before a letter of its own.
    EXPECT_EQ(TranslateIn(Lang("de"), "tessaro::CQuillonDlg", "E&xit"), "&Beenden");
    EXPECT_EQ(TranslateIn(kEnglish, "tessaro::CQuillonDlg", "E&xit"), "E&xit");
}

TEST(Catalogue, EnglishAsTheProgramSaysIt) {
    // The key is the message the program gave, so calls that give the same text share one entry.
    // The two pairs for "The file could not be read." fold into one, which loses nothing as both
    // want the same words. The last two rows differ in count: 1,000 takes "bytes", 1 takes "byte".
    const std::map<std::string, std::string> said = {
        {KeyfileStatusMessage(KeyfileStatus::DoesNotExist, kEnglish), "The file does not exist."},
        {KeyfileStatusMessage(KeyfileStatus::TooSmall, kEnglish), "The File size is too small."},
        {KeyfileStatusMessage(KeyfileStatus::Unreadable, kEnglish), "The file could not be read."},
        {CryptStatusMessage(CryptStatus::SourceUnreadable, kEnglish),
         "The file could not be read."},
        {CryptStatusMessage(CryptStatus::DestinationUnopenable, kEnglish),
         "The destination file could not be opened for writing."},
        {SealPasswordMessage(SealPasswordStatus::Mismatch, kEnglish),
         "The passwords you entered do not match."},
        {SealPasswordMessage(SealPasswordStatus::TooShort, kEnglish),
         "Your password must be at least 6 characters long."},
        {SealPasswordMessage(SealPasswordStatus::TooLong, kEnglish),
         "Enter no more than 64 characters."},
        {TooLongMessage(kMaxTextLength, kEnglish), "Enter no more than 128 characters."},
        {KeyfileSizeDetail(1000, kEnglish),
         "The file holds 1,000 bytes; a keyfile needs at least 51,200."},
        {KeyfileSizeDetail(1, kEnglish), "The file holds 1 byte; a keyfile needs at least 51,200."},
    };
    for (const auto& [got, want] : said) EXPECT_EQ(got, want);

    // A refusal of the source of a seal or mount says what the same refusal of a keyfile says.
    for (const auto& [crypt, keyfile] :
         {std::pair{CryptStatus::DoesNotExist, KeyfileStatus::DoesNotExist},
          {CryptStatus::TooSmall, KeyfileStatus::TooSmall},
          {CryptStatus::SourceNotRegular, KeyfileStatus::NotRegular},
          {CryptStatus::SourceChanged, KeyfileStatus::Changed},
          {CryptStatus::Degenerate, KeyfileStatus::Degenerate},
          {CryptStatus::Busy, KeyfileStatus::Busy}})
        EXPECT_EQ(CryptStatusMessage(crypt), KeyfileStatusMessage(keyfile));
    // Successes have nothing to say.
    for (const CryptStatus s :
         {CryptStatus::Sealed, CryptStatus::MountedAppended, CryptStatus::MountedStandalone})
        EXPECT_EQ(CryptStatusMessage(s), "");
    EXPECT_EQ(KeyfileStatusMessage(KeyfileStatus::Loaded), "");
    EXPECT_EQ(SealPasswordMessage(SealPasswordStatus::Accepted), "");
    for (const KeyfileWarning w : {KeyfileWarning::MountFallback, KeyfileWarning::Weak,
                                   KeyfileWarning::Fair, KeyfileWarning::Public})
        EXPECT_NE(KeyfileWarningMessage(w), "");
}

// Filling %1 and then searching the result for %2 would find the one inside the file name "key
// %2.bin" and put the host's name there. One pass over the original text never looks at inserted
// values.
TEST(Catalogue, PlaceholdersFilledOnceAndInOrder) {
    Fingerprint f;
    f.symbolIndex = {3, 6, 9};
    f.code = "K4VG";
    // A file name that holds a placeholder stays as it is.
    EXPECT_EQ(SealReport("key %2.bin", "host %1.jpg", f, kEnglish),
              "Sealed 'key %2.bin' onto 'host %1.jpg'; keyfile fingerprint: \u25A0 \u273F \u2691 "
              "K4VG (green square, pink flower, orange flag), check it at every mount.");
    EXPECT_EQ(SealReport("key", "host", std::nullopt, kEnglish),
              "Sealed 'key' onto 'host' (it could not be mounted back to show its fingerprint).");
    // A placeholder without a value is left alone.
    EXPECT_EQ(SayIn(kEnglish, TextId::TooLong), "Enter no more than %1 characters.");
    // Plain %1 is not grouped; %L1 is.
    EXPECT_EQ(SayIn(Lang("de"), TextId::TooLong, {std::uint64_t{4096}}),
              "Geben Sie höchstens 4096 Zeichen ein.");
    // 51,199 is one byte under the minimum. Both numbers, the count and the minimum, follow the
    // language's grouping.
    EXPECT_EQ(KeyfileSizeDetail(51'199, Lang("de")),
              "Die Datei enthält 51.199 Bytes; eine Schlüsseldatei braucht mindestens 51.200.");
}

TEST(Catalogue, Fingerprints) {
    // From the fingerprint vectors (tests/core/data/fingerprint_vectors.txt).
    Fingerprint f;
    // Indexes count from 0 in the order of the symbol texts: 3 is the green square, 6 the pink
    // flower, 9 the orange flag.
    f.symbolIndex = {3, 6, 9};
    f.code = "K4VG";
    EXPECT_EQ(FingerprintSymbolNames(f, kEnglish), "green square, pink flower, orange flag");
    EXPECT_EQ(FingerprintDescription(f, kEnglish),
              "Keyfile fingerprint: green square, pink flower, orange flag; code K4VG");
    // The kind changes the leading words only; the code set above is kept and still shows as K4VG.
    f.kind = FingerprintKind::MasterPassword;
    f.symbolIndex = {8, 12, 6};
    EXPECT_EQ(FingerprintDescription(f, kEnglish),
              "Master password fingerprint: red note, blue crown, pink flower; code K4VG");
    // 15 is the last symbol. A repeated symbol must be named in each of its places, not folded
    // into one.
    f.symbolIndex = {15, 15, 15};
    EXPECT_EQ(FingerprintSymbolNames(f, kEnglish), "brown arrow, brown arrow, brown arrow");

    // Every symbol has its own name and its own shape: none is told apart by colour alone.
    std::set<std::string> names, shapes;
    // Walks the symbol texts by adding k to the first one's id, which needs their ids to be
    // consecutive and in index order.
    for (std::size_t k = 0; k < kFingerprintSymbolCount; ++k) {
        const std::string name = SayIn(
            kEnglish, static_cast<TextId>(static_cast<std::size_t>(TextId::SymbolRedStar) + k));
        names.insert(name);
        // Drops the colour word: in "green square" the space is at 5, so the shape starts at 6.
        // This relies on a colour being a single word.
        shapes.insert(name.substr(name.find(' ') + 1));
    }
    // A set keeps one copy of equal strings, so a size equal to the symbol count means no two were
    // alike.
    EXPECT_EQ(names.size(), kFingerprintSymbolCount);
    EXPECT_EQ(shapes.size(), kFingerprintSymbolCount);
    // Ties the id range to the count, so a symbol added to one but not the other is caught.
    EXPECT_EQ(static_cast<std::size_t>(TextId::SymbolBrownArrow) -
                  static_cast<std::size_t>(TextId::SymbolRedStar) + 1,
              kFingerprintSymbolCount);
}

TEST(Catalogue, PluralFormsByLanguage) {
    // Russian: 1, 21, 101; 2-4, 22-24; 0, 5-20, 25-30, 111-114.
    const Language ru = Lang("ru");
    // Maps a count to the index of its form. The last digit alone is not enough: 22 takes form 1
    // but 12 takes form 2, and likewise 122 takes form 1 but 112 takes form 2.
    const std::map<std::uint64_t, int> russian = {
        {0, 2},  {1, 0},  {2, 1},  {4, 1},   {5, 2},   {11, 2},  {12, 2},  {14, 2},
        {21, 0}, {22, 1}, {25, 2}, {101, 0}, {111, 2}, {112, 2}, {122, 1}, {51'199, 2}};
    for (const auto& [n, form] : russian) EXPECT_EQ(PluralForm(ru, n), form) << n;
    // Zero is plural in German but singular in French; Japanese has a single form, so even 1 gives
    // index 0.
    EXPECT_EQ(PluralForm(Lang("de"), 0), 1);
    EXPECT_EQ(PluralForm(Lang("fr"), 0), 0);
    EXPECT_EQ(PluralForm(Lang("ja"), 1), 0);
    EXPECT_EQ(KeyfileSizeDetail(2, ru),
              "Файл содержит 2 байта, а файл-ключ должен содержать не менее 51\u00a0200.");
    EXPECT_EQ(KeyfileSizeDetail(1, Lang("de")),
              "Die Datei enthält 1 Byte; eine Schlüsseldatei braucht mindestens 51.200.");
}

TEST(Catalogue, DigitGroupingByLanguage) {
    // The rows cover the edges: 999 gets no separator, and the largest 64-bit value has 20 digits,
    // so its first group has two. French and Russian group with no-break spaces, which keep a
    // number on one line.
    const struct {
        const char* code;
        std::uint64_t n;
        const char* grouped;
    } cases[] = {
        {"en", 999, "999"},
        {"en", 51'200, "51,200"},
        {"en", 18'446'744'073'709'551'615u, "18,446,744,073,709,551,615"},
        {"de", 1000, "1.000"},
        {"fr", 51'200, "51\u202f200"},
        {"es", 1000, "1000"},  // four digits stay whole in Spanish
        {"es", 1'234'567, "1.234.567"},
        {"ru", 1'234'567, "1\u00a0234\u00a0567"},
        {"ja", 51'200, "51,200"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupedNumber(Lang(c.code), c.n), c.grouped) << c.code;
}

TEST(Catalogue, LanguageForLocale) {
    // The encoding and "@" suffixes are ignored, and '-' works like '_'. The region is dropped for
    // German, French and English but decides for Portuguese and Chinese: pt_BR is found, pt_PT
    // gives none rather than the Brazilian texts.
    const struct {
        const char* locale;
        const char* code;  // nullptr: none
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},         {"pt_BR.UTF-8", "pt_BR"},
        {"pt-BR", "pt_BR"},    {"pt_PT", nullptr},   {"zh_CN", "zh_CN"},
        {"zh_TW", nullptr},    {"fr_CA@euro", "fr"}, {"en_GB", "en"},
        {"C", nullptr},        {"", nullptr},        {"ko_KR", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Language> found = LanguageForLocale(c.locale);
        EXPECT_EQ(found.has_value(), c.code != nullptr) << c.locale;
        // The check above does not stop the test, so both sides must be present before they are
        // compared.
        if (found && c.code) {
            EXPECT_EQ(found->Code(), c.code) << c.locale;
        }
    }
}

// The window's language is the current one; the CLI never sets another and speaks English.
TEST(Catalogue, CurrentLanguage) {
    // The current language is shared by the whole process, so this holds only while no earlier
    // test has left another one set.
    EXPECT_EQ(CurrentLanguage(), kEnglish);
    SetCurrentLanguage(Lang("it"));
    EXPECT_EQ(KeyfileStatusMessage(KeyfileStatus::DoesNotExist), "Il file non esiste.");
    // Also puts the shared state back for later tests that leave out the language.
    SetCurrentLanguage(kEnglish);
    EXPECT_EQ(KeyfileStatusMessage(KeyfileStatus::DoesNotExist), "The file does not exist.");
}

TEST(AnsiConversionWarning, SaysWhatTheConversionDoes) {
    // These characters are all in Windows-1252. The euro and trade mark signs have code points
    // above 255, so a check on the code point's size alone would warn about them wrongly.
    const std::u16string unchanged[] = {u"caf\u00e9", u"", u"\u20ac 5 \u2122"};
    for (const std::u16string& text : unchanged) {
        EXPECT_EQ(AnsiConversionWarning(text, AnsiTextKind::Shown, kEnglish), "");
        EXPECT_EQ(AnsiConversionWarning(text, AnsiTextKind::Secret, kEnglish), "");
    }
    // The s suffix keeps the whole literal; without it the string would end at U+0000 and hold
    // just "ab", with nothing to warn of. A shown text is quoted as it will be hashed, a secret is
    // not.
    EXPECT_EQ(AnsiConversionWarning(u"ab\u0000cd"s, AnsiTextKind::Shown, kEnglish),
              "The character U+0000 and everything after it are ignored. This text hashes like "
              "\"ab\", so it gives the same passwords as that text.");
    EXPECT_EQ(AnsiConversionWarning(u"ab\u0000cd"s, AnsiTextKind::Secret, kEnglish),
              "The character U+0000 and everything after it in this password are ignored.");
}

TEST(AnsiConversionWarning, NamesReplacedCharactersButNoneOfAPassword) {
    EXPECT_EQ(AnsiConversionWarning(u"\u4f8b\u3048.jp", AnsiTextKind::Shown, kEnglish),
              "Some characters are not in the Western code page (Windows-1252) and are replaced "
              "before hashing: \"\u4f8b\" (U+4F8B) by \"?\", \"\u3048\" (U+3048) by \"?\". This "
              "text hashes like \"??.jp\", so it gives the same passwords as that text.");
    EXPECT_EQ(AnsiConversionWarning(u"\u0100pple\U0001F511", AnsiTextKind::Shown, kEnglish),
              "Some characters are not in the Western code page (Windows-1252) and are replaced "
              "before hashing: \"\u0100\" (U+0100) by \"A\", \"\U0001F511\" (U+1F511) by \"??\". "
              "This text hashes like \"Apple??\", so it gives the same passwords as that text.");
    // A long list is cut short.
    const std::string many =
        AnsiConversionWarning(u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419",
                              AnsiTextKind::Shown, kEnglish);
    // Ten different letters are replaced; eight are named and the other two only counted.
    EXPECT_NE(many.find(", and 2 more."), std::string::npos) << many;

    // A password's warning names none of its characters and shows no form of it.
    EXPECT_EQ(
        AnsiConversionWarning(u"\u043f\u0430\u0440\u043e\u043b\u044c", AnsiTextKind::Secret,
                              kEnglish),
        "This password has 6 characters that are not in the Western code page (Windows-1252). "
        "Before hashing, each is replaced by \"?\" or a similar plain character, so the "
        "password works like a simpler one.");
    // The characters that convert unchanged must not be quoted either, not only the replaced one.
    EXPECT_EQ(AnsiConversionWarning(u"secret\u0100", AnsiTextKind::Secret, kEnglish).find("secret"),
              std::string::npos);
    // A count of one takes the singular wording, "character that is".
    EXPECT_NE(AnsiConversionWarning(u"secret\u0100", AnsiTextKind::Secret, kEnglish)
                  .find(" 1 character that is "),
              std::string::npos);
    EXPECT_EQ(AnsiConversionWarning(u"caf\u00e9", AnsiTextKind::Secret, kEnglish), "");
}

}  // namespace
}  // namespace tessaro
