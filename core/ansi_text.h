// Converting typed (UTF-16) text to the single-byte Western code page the passwords are
// hashed in, and UTF-8 <-> UTF-16 for text that arrives from a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// Windows-1252 with Windows' default best-fit replacements ("Ā" -> "A") and "?" where there is
// none. One byte per UTF-16 unit (so each half of a surrogate pair becomes "?"); the result ends
// at the first zero byte, i.e. at an embedded U+0000.
std::string NarrowToAnsi(std::u16string_view text);

// One UTF-16 unit to its Windows-1252 byte, best fit included.
unsigned char AnsiByteFor(char16_t unit);

// The character a Windows-1252 byte stands for in the code page's own table (no best fit). The
// five bytes the code page leaves undefined stand for the control characters of the same number.
char16_t AnsiByteToUnit(unsigned char byte);

// One character that NarrowToAnsi does not keep as typed.
struct AnsiReplacement {
    std::u16string original;     // as typed: one UTF-16 unit, or both halves of a surrogate pair
    std::u16string replacement;  // what is hashed in its place, as text: "A", "?", "??" for a pair
};

// What NarrowToAnsi does to a text, for a warning. It holds pieces of the text: for a password,
// ask AnsiConversionChanges or CountAnsiConversion instead.
struct AnsiConversion {
    std::vector<AnsiReplacement> replacements;  // each different character once, first met first
    std::size_t replacedCount = 0;              // characters replaced, repeats included
    bool truncated = false;                     // a U+0000 ends the hashed text
    std::u16string hashedAs;                    // the text as it is hashed, decoded for showing

    bool Changed() const { return replacedCount > 0 || truncated; }
};

AnsiConversion DescribeAnsiConversion(std::u16string_view text);

// A warning lists this many replaced characters at most: enough to show the kind of change
// without a tooltip the size of the screen.
inline constexpr std::size_t kMaxListedReplacements = 8;

// "U+00E9" for one character (one UTF-16 unit, or a surrogate pair).
std::string CodePoint(std::u16string_view character);

// What NarrowToAnsi does to a password, counted without keeping any piece of it.
struct AnsiCount {
    std::size_t replacedCount = 0;  // characters replaced, repeats included
    bool truncated = false;         // a U+0000 ends the hashed text
};

AnsiCount CountAnsiConversion(std::u16string_view text);

// Whether the conversion hashes anything other than the text as typed: a character outside
// Windows-1252 or one that best fit changes, or a U+0000 that cuts the text short.
bool AnsiConversionChanges(std::u16string_view text);

enum class AnsiTextKind {
    Shown,   // a field that shows its text (site name, username): the warning names the characters
    Secret,  // a password: the warning counts the characters and names none
};

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends code point `c` (at most U+10FFFF) to `out` in UTF-8. A lone surrogate would be written
// as its three bytes, which is not UTF-8: callers replace those first.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tessaro
