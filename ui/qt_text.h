// Handing Qt strings to the engine and wiping the ones that held secrets.
#pragma once

#include <QString>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "catalogue.h"

namespace tessaro {

// The catalogue's text `id` in the window's language (CurrentLanguage), as Qt text.
inline QString Words(TextId id, std::initializer_list<TextArg> args = {}) {
    return QString::fromStdString(Say(id, args));
}

inline std::u16string_view U16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The file system's name for a path the user picked or dropped: its UTF-8 bytes, except that a
// lone surrogate U+DC80..U+DCFF stands for the byte 0x80..0xFF that FromFsName found outside any
// UTF-8 character, so a name that is not valid UTF-8 comes back byte for byte.
std::filesystem::path ToFsPath(const QString& path);

// A file name's bytes as text: UTF-8 characters as they are, every other byte as a lone
// surrogate (U+DC00 plus the byte) that ToFsPath turns back into it. A name that is not valid
// UTF-8 (from an older system or another locale) then opens the same file as in tessaro-cli,
// which takes names as bytes; Qt's own decoding would replace those bytes.
QString FromFsName(std::string_view name);

// A string with a buffer of its own, which no other string shares, so that its holder can wipe it.
QString OwnCopy(std::u16string_view text);

// Overwrites the whole buffer before the string lets go of it. A buffer that other strings share
// is left to its last owner: a secret must therefore never be handed out shared (see OwnCopy and
// SecretField).
void WipeString(QString& text);

// Wipes the old text, then takes the new one.
void ReplaceSecret(QString& text, QString replacement);

}  // namespace tessaro
