// Handing Qt strings to the engine and wiping the ones that held secrets.
#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace tessaro {

inline std::u16string_view U16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The file system's name for a path the user picked or dropped.
std::filesystem::path ToFsPath(const QString& path);

// Overwrites the characters before the string lets go of them. A buffer that other strings share
// is left to its last owner, who wipes it in turn.
void WipeString(QString& text);

// Wipes the old text, then takes the new one.
void ReplaceSecret(QString& text, QString replacement);

}  // namespace tessaro
