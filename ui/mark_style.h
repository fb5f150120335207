// How the marks in the fields look in Qt: the fingerprint's symbols at least as tall as the
// field's capitals and in colours that stay readable on the field's background (app's
// ReadableOn), and the code or the seconds left as text beside them. Plain functions, so that a
// test can hold each rule against the palette's real colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "field_mark.h"
#include "mark_contrast.h"

namespace tessaro {

inline MarkColour ToMarkColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}
inline QColor ToQColor(MarkColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The contrast ratio of two colours, 1 to 21 (ContrastRatio), in Qt's colours.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    return ContrastRatio(ToMarkColour(a), ToMarkColour(b));
}

// ReadableOn in Qt's colours.
inline QColor ReadableOn(const QColor& colour, const QColor& background) {
    return ToQColor(ReadableOn(ToMarkColour(colour), ToMarkColour(background)));
}

// The pixel size at which `glyph`'s ink is at least as tall as a capital letter of `font`, never
// below `font`'s own size nor above `maxPixels`.
int GlyphPixelSize(const QString& glyph, const QFont& font, int maxPixels);

// The rich text of a fingerprint or countdown mark in a field with `font` and `palette`, whose
// marks may be `maxPixels` tall.
QString MarkHtml(const FieldMark& mark, const QFont& font, const QPalette& palette, int maxPixels);

}  // namespace tessaro
