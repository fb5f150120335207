#include "field_mark.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <string>

#include "engine_messages.h"
#include "fingerprint.h"
#include "qt_text.h"

namespace tessaro {

namespace {

FieldMark FromFingerprint(const std::optional<Fingerprint>& fingerprint) {
    FieldMark mark;
    mark.kind = MarkKind::Fingerprint;
    if (!fingerprint) return mark;
    mark.visible = true;
    for (std::size_t k = 0; k < fingerprint->symbolIndex.size(); ++k) {
        const FingerprintSymbol& symbol = fingerprint->Symbol(k);
        mark.glyphs.push_back(
            {QString::fromUtf8(symbol.glyph), QColor(symbol.red, symbol.green, symbol.blue)});
    }
    mark.label = QString::fromStdString(fingerprint->code);
    mark.text = QString::fromStdString(FingerprintDescription(*fingerprint));
    return mark;
}

FieldMark Warning(const QString& text) {
    FieldMark mark;
    mark.visible = !text.isEmpty();
    mark.text = text;
    return mark;
}

}  // namespace

FieldMark KeyfileFingerprintMark(const Pool& pool) {
    // The ready flag is tested first, so no fingerprint is worked out from tables that have not
    // been built.
    return FromFingerprint(pool.ready ? KeyfileFingerprint(pool) : std::nullopt);
}

FieldMark MasterFingerprintMark(const Pool& pool, const QString& masterPassword) {
    return FromFingerprint(MasterPasswordFingerprint(pool, U16View(masterPassword)));
}

FieldMark KeyfileWarningMark(const std::vector<KeyfileWarning>& warnings) {
    QStringList lines;
    for (const KeyfileWarning warning : warnings)
        lines << QString::fromStdString(KeyfileWarningMessage(warning));
    return Warning(lines.join(QLatin1Char('\n')));
}

FieldMark AnsiWarningMark(const QString& text, AnsiTextKind kind) {
    return Warning(QString::fromStdString(AnsiConversionWarning(U16View(text), kind)));
}

FieldMark ClipboardMark(int secondsLeft) {
    FieldMark mark;
    mark.kind = MarkKind::Countdown;
    if (secondsLeft <= 0) return mark;
    mark.visible = true;
    const auto seconds = static_cast<std::uint64_t>(secondsLeft);
    mark.label = Words(TextId::SecondsLeft, {seconds});
    mark.text = Words(TextId::ClipboardCountdown, {seconds});
    return mark;
}

FieldMark UnlessHidden(FieldMark mark, bool hidden) {
    // The contents are dropped along with the visible flag, because FieldMarkView copies a mark's
    // text to the tooltip and the accessible name even when the mark is invisible.
    if (hidden) return {false, mark.kind, {}, {}, {}};
    return mark;
}

}  // namespace tessaro
