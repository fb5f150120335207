// Every sentence the program says, in English once, and in each language the translators filled
// in: the window asks for the user's language, tessaro-cli for English. The engine below reports
// facts (a status, a size, a count); the words for them live here, so that both windows and the
// CLI say the same thing and a translator sees each sentence once.
//
// Texts take Qt's placeholders, so the Linguist files read as translators expect: %1 to %9 are
// replaced in one pass (a file name holding "%2" stays as it is), %L1 is a number with the
// language's digit grouping ("51.200" in German), %n is the count that picks the plural form and
// %Ln the same count grouped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "catalogue_texts.h"

namespace tessaro {

// A language the program speaks. English is the source language; every other one has its
// table, built from translations/tessaro_CODE.ts.
class Language {
public:
    static Language English() { return Language(-1); }
    // "de", "pt_BR": as the Linguist file is named.
    std::string_view Code() const;
    bool IsEnglish() const { return index_ < 0; }
    bool operator==(const Language&) const = default;

    // Internal: the language's place in the build's tables.
    explicit Language(int index) : index_(index) {}
    int Index() const { return index_; }

private:
    int index_;
};

// The language named `code` exactly ("de", "pt_BR", "en"), or nothing for one without a table.
std::optional<Language> FindLanguage(std::string_view code);

// The language for a locale name as the system gives it ("de_DE.UTF-8", "pt-BR", "zh_CN", "fr"):
// the language and region first, then the language alone; nothing when neither has a table.
std::optional<Language> LanguageForLocale(std::string_view locale);

// Every language with a table, English not included.
std::size_t TranslatedLanguageCount();
Language TranslatedLanguage(std::size_t k);

// The language the window speaks. English until a front end sets another; tessaro-cli never does.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// One value for a placeholder: text (UTF-8) or a number.
using TextArg = std::variant<std::string_view, std::uint64_t>;

// The catalogue's text `id` in `language`, with %1... filled from `args` in order. A text the
// language has not translated is said in English.
std::string SayIn(Language language, TextId id, std::initializer_list<TextArg> args = {});
// The same in the current language.
std::string Say(TextId id, std::initializer_list<TextArg> args = {});
// A text with a count (%n, %Ln), in the plural form the language uses for `count`.
std::string SayCountIn(Language language, TextId id, std::uint64_t count,
                       std::initializer_list<TextArg> args = {});
std::string SayCount(TextId id, std::uint64_t count, std::initializer_list<TextArg> args = {});

// Any text of the Linguist files by its context and English source (a dialog's labels, for a
// window that builds them from a table); `source` itself when `language` has no translation.
// Placeholders are left as they are.
std::string TranslateIn(Language language, std::string_view context, std::string_view source,
                        std::string_view comment = {}, std::optional<std::uint64_t> count = {});

// `n` with the language's digit grouping: "51,200" in English, "51.200" in German.
std::string GroupedNumber(Language language, std::uint64_t n);

// Which plural form (0, 1 or 2) `language` uses for `count`, in the order the Linguist files
// list them.
int PluralForm(Language language, std::uint64_t count);
// How many plural forms `language` has (1 to 3).
int PluralFormCount(Language language);

// Every text the catalogue holds, for the tests that hold translations to it.
struct CatalogueEntry {
    TextId id;
    const char* context;
    const char* source;   // English; for a counted text, its plural form
    const char* comment;  // tells two texts with the same English apart; empty for most
    bool counted;
    const char* englishOne;  // a counted text's English singular; null for other texts
};
const CatalogueEntry& CatalogueText(TextId id);

}  // namespace tessaro
