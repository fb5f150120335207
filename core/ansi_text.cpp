/*
 * Turns UTF-16 text into the Windows-1252 bytes that get hashed, reports what that step loses, and
 * converts between UTF-8 and UTF-16. Both the narrowing and the reports take each unit's byte from
 * one table lookup, so a warning matches what is hashed. The reports share one walk over the text
 * and differ in what their callback keeps: the replaced pieces, or a bare count. The functions
 * hold no state between calls, so they can be called in any order.
 */
#include "ansi_text.h"

#include <algorithm>
#include <cstdio>

#include "ansi_bestfit_table.h"

namespace tessaro {

// Binary search, so the table must stay sorted by unit. There is no shortcut for ASCII: a unit is
// kept only because the table lists it.
unsigned char AnsiByteFor(char16_t unit) {
    const AnsiBestFitEntry* end = kAnsiBestFit + kAnsiBestFitCount;
    const AnsiBestFitEntry* it =
        std::lower_bound(kAnsiBestFit, end, unit, [](const AnsiBestFitEntry& e, char16_t u) {
            return e.unit < static_cast<std::uint16_t>(u);
        });
    if (it != end && it->unit == static_cast<std::uint16_t>(unit)) return it->byte;
    return '?';
}

// This stops at a zero byte while WalkAnsiConversion stops at a zero unit. The two agree as long
// as the table gives byte 0 to U+0000 and to no other unit.
std::string NarrowToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        const unsigned char b = AnsiByteFor(unit);
        // The narrow text is a C string to the hash: it ends at the first zero byte.
        if (b == 0) break;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

char16_t AnsiByteToUnit(unsigned char byte) {
    // Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // For example, 0x85 reads kHigh[5], U+2026; 0xE9 lies outside the range and is returned
    // unchanged as U+00E9.
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

namespace {

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Walks the text as NarrowToAnsi does, one character (a unit, or a surrogate pair) at a time,
// and calls visit(original, replacement) for each character that is not kept as typed.
// Returns whether a U+0000 ended the walk.
template <class Visit>
bool WalkAnsiConversion(std::u16string_view text, std::u16string* hashedAs, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i];
        // The narrow text is a C string to the hash: a zero ends it, and it and anything after
        // are not hashed.
        if (unit == 0) return true;
        // A surrogate without its partner, or a high one at the very end of the text, counts as a
        // character of one unit.
        const std::size_t len =
            IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
        const std::u16string_view original = text.substr(i, len);
        std::u16string replacement;
        for (char16_t u : original) replacement.push_back(AnsiByteToUnit(AnsiByteFor(u)));
        // A typed "?" comes back as "?", so it is not reported, although it looks the same as a
        // failed conversion.
        if (replacement != original) visit(original, replacement);
        if (hashedAs != nullptr) hashedAs->append(replacement);
        i += len;
    }
    return false;
}

}  // namespace

// The argument must not be empty. The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, shown
// as "U+1F600".
std::string CodePoint(std::u16string_view character) {
    char32_t cp = character[0];
    if (character.size() == 2) cp = 0x10000 + ((cp - 0xD800) << 10) + (character[1] - 0xDC00);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

AnsiConversion DescribeAnsiConversion(std::u16string_view text) {
    AnsiConversion result;
    result.truncated = WalkAnsiConversion(
        text, &result.hashedAs,
        [&result](std::u16string_view original, std::u16string_view replacement) {
            // Counted before the duplicate check: "ĀbĀ" gives a count of 2, a single list entry
            // and hashedAs "AbA".
            ++result.replacedCount;
            const bool seen =
                std::any_of(result.replacements.begin(), result.replacements.end(),
                            [&](const AnsiReplacement& r) { return r.original == original; });
            if (!seen)
                result.replacements.push_back(
                    {std::u16string(original), std::u16string(replacement)});
        });
    return result;
}

bool AnsiConversionChanges(std::u16string_view text) {
    const AnsiCount count = CountAnsiConversion(text);
    return count.replacedCount > 0 || count.truncated;
}

AnsiCount CountAnsiConversion(std::u16string_view text) {
    AnsiCount result;
    result.truncated = WalkAnsiConversion(
        text, nullptr,
        [&result](std::u16string_view, std::u16string_view) { ++result.replacedCount; });
    return result;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // Stays U+FFFD for a byte that cannot start a sequence: need remains 0, and one byte is
        // skipped.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            std::size_t need = 0;
            // The smallest code point that needs this length; it rejects overlong forms such as C0
            // 80, which would otherwise decode to U+0000.
            char32_t min = 0;
            if ((c & 0xE0) == 0xC0) {
                need = 1, cp = c & 0x1F, min = 0x80;
            } else if ((c & 0xF0) == 0xE0) {
                need = 2, cp = c & 0x0F, min = 0x800;
            } else if ((c & 0xF8) == 0xF0) {
                need = 3, cp = c & 0x07, min = 0x10000;
            }
            bool ok = need > 0;
            for (std::size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                    ok = false;  // resume at the byte that broke the sequence
                    break;
                }
                cp = (cp << 6) | (s[i + k] & 0x3F);
                // Counts only the bytes accepted so far: E2 82 41 becomes one U+FFFD for the first
                // two, then "A".
                len = k + 1;
            }
            if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the top ten bits, 0x3D, give D83D and the low ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // Replacing the lone half here keeps AppendUtf8 from writing a surrogate as three
            // bytes.
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: four bits, then six, then six.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace tessaro
