/*
 * Turns fingerprints, warning texts and the clipboard countdown into FieldMark values. The two
 * fingerprint marks share FromFingerprint and the two warning marks share Warning, so each kind
 * decides in one place whether it is visible. With nothing to show, a mark comes back invisible
 * but keeps its kind.
 */
#include "field_mark.h"

#include <optional>
#include <string>
#include <utility>

#include "catalogue.h"
#include "engine_messages.h"
#include "fingerprint.h"

namespace tessaro {

namespace {

FieldMark FromFingerprint(const std::optional<Fingerprint>& fingerprint) {
    FieldMark mark;
    mark.kind = MarkKind::Fingerprint;
    if (!fingerprint) return mark;
    mark.visible = true;
    for (std::size_t k = 0; k < fingerprint->symbolIndex.size(); ++k) {
        const FingerprintSymbol& symbol = fingerprint->Symbol(k);
        mark.glyphs.push_back({symbol.glyph, {symbol.red, symbol.green, symbol.blue}});
    }
    mark.label = fingerprint->code;
    mark.text = FingerprintDescription(*fingerprint);
    // Colours are the first thing to merge for eyes without red or green cones.
    mark.description = mark.text + " " + Say(TextId::FingerprintCheckCode);
    return mark;
}

FieldMark Warning(std::string text) {
    FieldMark mark;
    // Tested before the move on the next line, after which the content of `text` is unspecified.
    mark.visible = !text.empty();
    mark.text = std::move(text);
    return mark;
}

}  // namespace

FieldMark KeyfileFingerprintMark(const Pool& pool) {
    return FromFingerprint(pool.ready ? KeyfileFingerprint(pool) : std::nullopt);
}

FieldMark MasterFingerprintMark(const Pool& pool, std::u16string_view masterPassword) {
    return FromFingerprint(MasterPasswordFingerprint(pool, masterPassword));
}

FieldMark KeyfileWarningMark(const std::vector<KeyfileWarning>& warnings) {
    std::string lines;
    for (const KeyfileWarning warning : warnings) {
        // The break goes in front of a line once there is text, so no newline trails. An empty
        // list leaves `lines` empty, which Warning turns into an invisible mark.
        if (!lines.empty()) lines += '\n';
        lines += KeyfileWarningMessage(warning);
    }
    return Warning(std::move(lines));
}

FieldMark AnsiWarningMark(std::u16string_view text, AnsiTextKind kind) {
    return Warning(AnsiConversionWarning(text, kind));
}

FieldMark ClipboardMark(int secondsLeft) {
    FieldMark mark;
    mark.kind = MarkKind::Countdown;
    // Zero and negative counts end here, so the cast below cannot wrap: -1 would become
    // 18446744073709551615 seconds.
    if (secondsLeft <= 0) return mark;
    mark.visible = true;
    const auto seconds = static_cast<std::uint64_t>(secondsLeft);
    mark.label = Say(TextId::SecondsLeft, {seconds});
    mark.text = Say(TextId::ClipboardCountdown, {seconds});
    return mark;
}

FieldMark UnlessHidden(FieldMark mark, bool hidden) {
    // Besides being invisible, the result carries no glyphs, label, text or description, so
    // nothing of the fingerprint stays in it.
    if (hidden) return {false, mark.kind, {}, {}, {}, {}};
    return mark;
}

}  // namespace tessaro
