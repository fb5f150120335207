/*
 * Turns a text's id, or its context and English source, into a finished sentence in a chosen
 * language. The Say functions fetch the entry from CatalogueText, let Lookup choose a translation
 * or the English, and pass the result to Fill, which puts in the values; TranslateIn searches the
 * same tables but skips Fill. Plural choice and digit grouping both come from kRules, found by
 * language code. The one piece of mutable state is the current language's index, which Say and
 * SayCount read before handing over to their In versions.
 */
#include "catalogue.h"

#include <algorithm>
#include <atomic>
#include <tuple>

#include "catalogue_tables.h"

namespace tessaro {

namespace {

using catalogue_tables::kLanguageCount;
using catalogue_tables::kLanguages;
using catalogue_tables::Translation;

// How a language picks a plural form; the forms are in the order Qt Linguist lists them.
enum class PluralRule {
    Single,    // one form for every count (Chinese, Japanese)
    OneOther,  // 1, and every other count (English, German, Spanish, Italian)
    ZeroOne,   // 0 and 1, and every other count (French, Brazilian Portuguese)
    Slavic,    // 1, 21, 31...; 2-4, 22-24...; every other count (Russian)
};

// What the Linguist files do not say about a language: its plural rule and how it groups digits
// (the least digits before the first group is split off, as the Unicode locale data has it).
struct LanguageRules {
    std::string_view code;
    PluralRule plural;
    std::string_view groupSeparator;  // UTF-8
    int minimumDigitsToGroup;
};

// A language added to translations/ needs its line here (docs/TRANSLATIONS.md); the tests fail
// until it has one.
constexpr LanguageRules kRules[] = {
    {"en", PluralRule::OneOther, ",", 4},     {"de", PluralRule::OneOther, ".", 4},
    {"fr", PluralRule::ZeroOne, "\u202F", 4},  // narrow no-break space
    {"es", PluralRule::OneOther, ".", 5},      // "1000", but "10.000"
    {"it", PluralRule::OneOther, ".", 4},     {"pt_BR", PluralRule::ZeroOne, ".", 4},
    {"ru", PluralRule::Slavic, "\u00A0", 4},  // no-break space
    {"zh_CN", PluralRule::Single, ",", 4},    {"ja", PluralRule::Single, ",", 4},
};

// A code without a line in kRules gets the first line's rules, so the English line has to stay
// first.
const LanguageRules& RulesOf(Language language) {
    const std::string_view code = language.Code();
    for (const LanguageRules& rules : kRules)
        if (rules.code == code) return rules;
    return kRules[0];
}

std::atomic<int> g_current{-1};

const Translation* Find(Language language, std::string_view context, std::string_view source,
                        std::string_view comment) {
    // English has index -1 and no table, so this return must come before kLanguages is indexed.
    if (language.IsEnglish()) return nullptr;
    const catalogue_tables::LanguageTable& table = kLanguages[language.Index()];
    const auto key = std::make_tuple(context, source, comment);
    const auto keyOf = [](const Translation& t) {
        return std::make_tuple(std::string_view(t.context), std::string_view(t.source),
                               std::string_view(t.comment));
    };
    const Translation* end = table.texts + table.count;
    // lower_bound gives the first text not less than the key, which may be a neighbour or the end,
    // so the test for the end comes first and the full key is compared after it. The string_views
    // compare contents, byte by byte, which is the order the tables are sorted in.
    const Translation* found = std::lower_bound(
        table.texts, end, key, [&](const Translation& t, const auto& k) { return keyOf(t) < k; });
    if (found == end || keyOf(*found) != key) return nullptr;
    return found;
}

std::string Plain(std::uint64_t n) {
    return std::to_string(n);
}

// Fills %1..%9, %L1..%L9, %n and %Ln in one pass, so that nothing a value brings in is read as a
// placeholder. A placeholder without a value stays as it is.
std::string Fill(Language language, std::string_view text, std::initializer_list<TextArg> args,
                 std::optional<std::uint64_t> count) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        std::size_t at = i + 1;
        // An 'L' that ends the text has nothing after it to group, so it is not skipped and the
        // '%' stays as it is.
        const bool grouped = text[at] == 'L' && at + 1 < text.size();
        if (grouped) ++at;
        const char c = text[at];
        std::optional<TextArg> value;
        if (c == 'n' && count) {
            value = *count;
        } else if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < args.size()) {
            value = *(args.begin() + (c - '1'));
        }
        // Only the '%' is copied; the characters after it are read afresh, so "%%1" with the value
        // 5 gives "%5".
        if (!value) {
            out += text[i];
            continue;
        }
        if (const auto* s = std::get_if<std::string_view>(&*value)) {
            out += *s;
        } else {
            const std::uint64_t n = std::get<std::uint64_t>(*value);
            out += grouped ? GroupedNumber(language, n) : Plain(n);
        }
        i = at;
    }
    return out;
}

std::string Lookup(Language language, const CatalogueEntry& entry,
                   std::optional<std::uint64_t> count) {
    if (const Translation* t = Find(language, entry.context, entry.source, entry.comment)) {
        const int form = count ? PluralForm(language, *count) : 0;
        // A text stored with fewer forms than the language's rule can ask for gives its last one:
        // form 2 with a formCount of 1 reads forms[0].
        return t->forms[std::min(form, t->formCount - 1)];
    }
    // Reached for English and for texts the language lacks, so an untranslated text follows the
    // English plural: 0 takes source, and so does 1 when englishOne is null.
    if (count && *count == 1 && entry.englishOne != nullptr) return entry.englishOne;
    return entry.source;
}

}  // namespace

std::string_view Language::Code() const {
    return IsEnglish() ? std::string_view("en") : std::string_view(kLanguages[index_].code);
}

std::optional<Language> FindLanguage(std::string_view code) {
    if (code == "en") return Language::English();
    for (std::size_t k = 0; k < kLanguageCount; ++k)
        if (code == kLanguages[k].code) return Language(static_cast<int>(k));
    return std::nullopt;
}

std::optional<Language> LanguageForLocale(std::string_view locale) {
    // Drops an encoding or modifier: "de_DE.UTF-8" becomes "de_DE", then "de" below if only that
    // has a table. With neither sign present, find_first_of gives npos and substr keeps the whole
    // name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string name(locale);
    std::replace(name.begin(), name.end(), '-', '_');
    if (std::optional<Language> exact = FindLanguage(name)) return exact;
    const std::size_t region = name.find('_');
    if (region == std::string::npos) return std::nullopt;
    return FindLanguage(std::string_view(name).substr(0, region));
}

std::size_t TranslatedLanguageCount() {
    return kLanguageCount;
}

Language TranslatedLanguage(std::size_t k) {
    // k must be below TranslatedLanguageCount(); it is not checked here.
    return Language(static_cast<int>(k));
}

Language CurrentLanguage() {
    // Relaxed order is enough, as the index stands alone and no other data is published through
    // it.
    return Language(g_current.load(std::memory_order_relaxed));
}

void SetCurrentLanguage(Language language) {
    g_current.store(language.Index(), std::memory_order_relaxed);
}

std::string SayIn(Language language, TextId id, std::initializer_list<TextArg> args) {
    return Fill(language, Lookup(language, CatalogueText(id), std::nullopt), args, std::nullopt);
}

std::string Say(TextId id, std::initializer_list<TextArg> args) {
    return SayIn(CurrentLanguage(), id, args);
}

std::string SayCountIn(Language language, TextId id, std::uint64_t count,
                       std::initializer_list<TextArg> args) {
    return Fill(language, Lookup(language, CatalogueText(id), count), args, count);
}

std::string SayCount(TextId id, std::uint64_t count, std::initializer_list<TextArg> args) {
    return SayCountIn(CurrentLanguage(), id, count, args);
}

std::string TranslateIn(Language language, std::string_view context, std::string_view source,
                        std::string_view comment, std::optional<std::uint64_t> count) {
    const Translation* t = Find(language, context, source, comment);
    if (t == nullptr) return std::string(source);
    const int form = count ? PluralForm(language, *count) : 0;
    return t->forms[std::min(form, t->formCount - 1)];
}

std::string GroupedNumber(Language language, std::uint64_t n) {
    const LanguageRules& rules = RulesOf(language);
    std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < rules.minimumDigitsToGroup) return digits;
    std::string out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // Counts the digits still to come: in 51200 three are left at k = 2, which gives "51,200"
        // in English. The test k > 0 keeps a separator from the front of 512000, where six are
        // left at the start.
        if (k > 0 && (digits.size() - k) % 3 == 0) out += rules.groupSeparator;
        out += digits[k];
    }
    return out;
}

int PluralForm(Language language, std::uint64_t count) {
    switch (RulesOf(language).plural) {
        case PluralRule::Single:
            return 0;
        case PluralRule::OneOther:
            return count == 1 ? 0 : 1;
        case PluralRule::ZeroOne:
            return count <= 1 ? 0 : 1;
        case PluralRule::Slavic: {
            const std::uint64_t ones = count % 10, tens = count % 100;
            if (ones == 1 && tens != 11) return 0;
            // Here tens is the number's last two digits: 22 gives form 1, while 12 to 14 fall
            // through to form 2, as 11 does from the line above.
            if (ones >= 2 && ones <= 4 && (tens < 10 || tens > 20)) return 1;
            return 2;
        }
    }
    return 0;
}

// Must stay one more than the highest form PluralForm can return for the same rule.
int PluralFormCount(Language language) {
    switch (RulesOf(language).plural) {
        case PluralRule::Single:
            return 1;
        case PluralRule::OneOther:
        case PluralRule::ZeroOne:
            return 2;
        case PluralRule::Slavic:
            return 3;
    }
    return 2;
}

}  // namespace tessaro
