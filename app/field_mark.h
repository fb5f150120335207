// What the small marks at the trailing end of the window's fields show: the fingerprints of the
// keyfile's pool and of the master password, the warnings about a weak or public keyfile and
// about text the code page changes, and the seconds until the clipboard is cleared. Plain values,
// worked out from the engine, so that what a mark says can be checked without a window; each
// window draws them its own way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ansi_text.h"
#include "keyfile_warnings.h"
#include "tabula_recta.h"

namespace tessaro {

struct MarkColour {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const MarkColour&) const = default;
};

struct MarkGlyph {
    std::string glyph;  // UTF-8
    MarkColour colour;

    bool operator==(const MarkGlyph&) const = default;
};

enum class MarkKind { Fingerprint, Warning, Countdown };

struct FieldMark {
    bool visible = false;
    MarkKind kind = MarkKind::Warning;
    std::vector<MarkGlyph> glyphs;  // a fingerprint's coloured symbols; none for a warning
    std::string label;              // shown as text: a fingerprint's code, the seconds left
    std::string text;               // the tooltip and what a screen reader says (UTF-8)
    std::string description;        // what a screen reader says besides; `text` when empty

    bool operator==(const FieldMark&) const = default;
};

// The fingerprint of a built pool; nothing to show without one.
FieldMark KeyfileFingerprintMark(const Pool& pool);

// The fingerprint of the master password as it is hashed, under the loaded keyfile; nothing for an
// empty one or without a pool.
FieldMark MasterFingerprintMark(const Pool& pool, std::u16string_view masterPassword);

// The warnings KeyfileWarnings gives for the pool, one to a line; nothing to show without any.
FieldMark KeyfileWarningMark(const std::vector<KeyfileWarning>& warnings);

// Characters the code page replaces before the text is hashed. For a password (`Secret`) the text
// counts them and never names one.
FieldMark AnsiWarningMark(std::u16string_view text, AnsiTextKind kind);

// The seconds until the clipboard is cleared after Copy; nothing once it is (0).
FieldMark ClipboardMark(int secondsLeft);

// `mark`, or nothing while the field it belongs to is hidden.
FieldMark UnlessHidden(FieldMark mark, bool hidden);

}  // namespace tessaro
