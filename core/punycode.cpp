/*
 * Turns a domain name typed in UTF-16 into its ASCII form. AsciiDomainForm decodes the text to
 * code points and splits it at dots; a plain ASCII label is copied, any other is lowercased and
 * goes through PunycodeEncode behind "xn--". One refused character, empty label or failed encoding
 * makes the whole result nullopt. PunycodeEncode itself neither lowercases nor adds the prefix, so
 * a caller using it directly must do both.
 */
#include "punycode.h"

#include <cstdint>
#include <limits>

namespace tessaro {
namespace {

// Bootstring's parameters for Punycode.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;

// Values 0 to 25 give 'a' to 'z' and 26 to 35 give '0' to '9'; d must stay below kBase.
char Digit(std::uint32_t d) {
    return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26));
}

// Chooses the bias for the next delta from the size of the last one. The first delta is damped by
// 700 instead of 2, because it holds the whole jump up from 0x80. For "bücher" it is 745: 745 /
// 700 = 1, plus 1 / 6 = 0, so the new bias is 36 * 1 / (1 + 38) = 0.
std::uint32_t Adapt(std::uint32_t delta, std::uint32_t points, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / points;
    std::uint32_t k = 0;
    while (delta > ((kBase - kTMin) * kTMax) / 2) {
        delta /= kBase - kTMin;
        k += kBase;
    }
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

// UTF-16 to code points; nothing for a lone surrogate.
std::optional<std::u32string> CodePoints(std::u16string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                          (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            return std::nullopt;
        } else {
            out.push_back(u);
        }
    }
    return out;
}

// The plain lower case of the letters that have one in the alphabets whose names people type
// most (Latin, Greek, Cyrillic, Armenian); every other code point as it is.
char32_t Lowered(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x178) return 0xFF;  // Ÿ
    if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x138 && c != 0x149) {
        // Latin Extended-A pairs capital and small letters as even and odd, except where its
        // few unpaired letters shift the pairing by one.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // 0x100 becomes 0x101 by the even rule, 0x139 becomes 0x13A by the odd one.
        if (oddPairs ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF)) &&
        c % 2 == 0)
        return c + 1;
    if (c >= 0x531 && c <= 0x556) return c + 0x30;
    return c;
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// A character a domain label may hold as typed: ASCII letters, digits and hyphens, and anything
// outside ASCII but spaces, controls and the punctuation of the Latin-1 block.
bool MayBeInLabel(char32_t c) {
    if (c < 0x80) return IsAsciiLetterOrDigit(c) || c == U'-';
    // U+3002 and U+FF0E are full stops of East Asian text. They are refused, not read as
    // separators, so none ends up encoded inside a label.
    return c > 0xBF && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) && c != 0x3000 &&
           c != 0x3002 && c != 0xFF0E;
}

}  // namespace

std::optional<std::string> PunycodeEncode(std::u32string_view label) {
    std::string out;
    for (const char32_t c : label) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        if (c < 0x80) out.push_back(static_cast<char>(c));
    }
    const auto basic = static_cast<std::uint32_t>(out.size());
    // The hyphen divides the copied ASCII characters from the encoded digits, and is left out when
    // there are none to copy.
    if (basic > 0) out.push_back('-');

    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t n = kInitialN, delta = 0, bias = kInitialBias, handled = basic;
    const auto length = static_cast<std::uint32_t>(label.size());
    while (handled < length) {
        std::uint32_t next = kMax;  // the smallest code point not handled yet
        for (const char32_t c : label)
            if (c >= n && c < next) next = c;
        // Tested by division before the multiplication below, which could otherwise wrap around
        // unnoticed.
        if (next - n > (kMax - delta) / (handled + 1)) return std::nullopt;
        // Delta counts the insertion steps skipped, one per possible position for each code point
        // passed over. In "bücher" five characters are handled and ü is 0xFC, so it grows by (252
        // - 128) * 6 = 744.
        delta += (next - n) * (handled + 1);
        n = next;
        for (const char32_t c : label) {
            if (c < n && ++delta == 0) return std::nullopt;
            if (c != n) continue;
            // Writes delta in digits whose threshold t varies with the bias; a digit below its t
            // ends the number. For "bücher" the b before ü makes delta 745: the digits are 10, 21
            // and 0, "kva", and the result is "bcher-kva".
            std::uint32_t q = delta;
            for (std::uint32_t k = kBase;; k += kBase) {
                const std::uint32_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
                if (q < t) break;
                out.push_back(Digit(t + (q - t) % (kBase - t)));
                q = (q - t) / (kBase - t);
            }
            out.push_back(Digit(q));
            bias = Adapt(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
        ++delta;
        ++n;
    }
    return out;
}

std::optional<std::string> AsciiDomainForm(std::u16string_view text) {
    const std::optional<std::u32string> points = CodePoints(text);
    if (!points) return std::nullopt;
    std::string out;
    bool outsideAscii = false;
    int labels = 0;
    std::u32string label;
    const auto finishLabel = [&]() -> bool {
        // Refuses a leading, doubled or trailing dot.
        if (label.empty()) return false;
        ++labels;
        bool plain = true;
        for (const char32_t c : label) plain = plain && c < 0x80;
        if (plain) {
            for (const char32_t c : label) out.push_back(static_cast<char>(c));
        } else {
            outsideAscii = true;
            // Only labels that get encoded are lowercased: "Bücher.DE" gives "xn--bcher-kva.DE".
            for (char32_t& c : label) c = Lowered(c);
            const std::optional<std::string> encoded = PunycodeEncode(label);
            if (!encoded) return false;
            out += "xn--" + *encoded;
        }
        label.clear();
        return true;
    };
    for (const char32_t c : *points) {
        if (c == U'.') {
            if (!finishLabel()) return std::nullopt;
            out.push_back('.');
        } else if (MayBeInLabel(c)) {
            label.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    // The last label has no dot after it, so it is finished here. That call must come first, since
    // it updates labels and outsideAscii, which the other two tests read.
    if (!finishLabel() || labels < 2 || !outsideAscii) return std::nullopt;
    return out;
}

}  // namespace tessaro
