// The translations the build made from translations/*.ts (tools/ts_tables.py writes
// catalogue_tables.cpp): for each language, every translated text of the Linguist files, sorted
// by context, source and comment as bytes, so that a lookup is a binary search.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro::catalogue_tables {

struct Translation {
    const char* context;
    const char* source;
    const char* comment;
    // One form, or one per plural form of the language for a counted text.
    const char* forms[3];
    std::uint8_t formCount;
};

struct LanguageTable {
    const char* code;  // "de", "pt_BR"
    const Translation* texts;
    std::size_t count;
};

extern const LanguageTable kLanguages[];
extern const std::size_t kLanguageCount;

}  // namespace tessaro::catalogue_tables
