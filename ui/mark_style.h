// How the marks in the fields look: the fingerprint's symbols at least as tall as the field's
// capitals and in colours that stay readable on the field's background, light or dark, and the
// code or the seconds left as text beside them. Plain functions, so that a test can hold each
// rule against the palette's real colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "field_mark.h"

namespace tessaro {

// The least contrast a mark's colour keeps against the field's background (the level asked of
// body text).
inline constexpr double kMinMarkContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` itself where it is readable on `background`, else the same hue made darker (on a light
// background) or lighter (on a dark one) until it is.
QColor ReadableOn(const QColor& colour, const QColor& background);

// The pixel size at which `glyph`'s ink is at least as tall as a capital letter of `font`, never
// below `font`'s own size nor above `maxPixels`.
int GlyphPixelSize(const QString& glyph, const QFont& font, int maxPixels);

// The rich text of a fingerprint or countdown mark in a field with `font` and `palette`, whose
// marks may be `maxPixels` tall.
QString MarkHtml(const FieldMark& mark, const QFont& font, const QPalette& palette, int maxPixels);

}  // namespace tessaro
