#include "qt_text.h"

#include "ansi_text.h"
#include "secure_wipe.h"

namespace tessaro {

namespace {

// The length of the well-formed UTF-8 character at the start of `s` (no overlong form, no
// surrogate, nothing past U+10FFFF) and its code point; 0 when there is none.
std::size_t Utf8Character(std::string_view s, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    std::size_t length = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Surrogates must be refused: ED B2 80 would decode to U+DC80, and ToFsPath would then write
    // the single byte 0x80 instead of the three.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::filesystem::path ToFsPath(const QString& path) {
    std::string name;
    name.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs are tested first, since their low half can look like a kept byte: U+1F480 is D83D
        // DC80.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            AppendUtf8(name, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            name.push_back(static_cast<char>(unit - 0xDC00));  // a byte FromFsName kept
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(name, 0xFFFD);
        } else {
            AppendUtf8(name, unit);
        }
    }
    return std::filesystem::path(std::move(name));
}

QString FromFsName(std::string_view name) {
    QString text;
    text.reserve(static_cast<qsizetype>(name.size()));
    while (!name.empty()) {
        char32_t c = 0;
        const std::size_t length = Utf8Character(name, c);
        if (length == 0) {
            // Bytes below 0x80 always decode, so this yields only U+DC80 to U+DCFF.
            text.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(name[0]))));
            name.remove_prefix(1);
            continue;
        }
        text.append(QString::fromUcs4(&c, 1));
        name.remove_prefix(length);
    }
    return text;
}

QString OwnCopy(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

void WipeString(QString& text) {
    if (text.isDetached() && text.capacity() > 0)
        SecureWipe(text.data(), static_cast<std::size_t>(text.capacity()) * sizeof(QChar));
    text.clear();
}

void ReplaceSecret(QString& text, QString replacement) {
    WipeString(text);
    text = std::move(replacement);
}

}  // namespace tessaro
