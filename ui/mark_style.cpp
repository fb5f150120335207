/*
 * Works out the look of a field's marks as rich text. MarkHtml takes the background from the
 * palette, passes each glyph's colour through ReadableOn and its size through GlyphPixelSize, and
 * joins the resulting spans, with the label last at the field's own size. ReadableOn is steered by
 * ContrastRatio, which compares the luminance of two colours. Nothing is stored between calls.
 */
#include "mark_style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

int InkHeight(const QString& text, const QFont& font, int pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return QFontMetrics(sized).tightBoundingRect(text).height();
}

QString Span(const QString& text, const QColor& colour, int pixels) {
    // The text goes in last, so a "%1" inside it is not taken for a placeholder, and escaped, so a
    // "<" shows as a character.
    return QStringLiteral("<span style=\"color:%1; font-size:%2px\">%3</span>")
        .arg(colour.name(QColor::HexRgb))
        .arg(pixels)
        .arg(text.toHtmlEscaped());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lightness in steps of 1/100 keeps the hue, so a red star stays a red star that can be named.
QColor ReadableOn(const QColor& colour, const QColor& background) {
    // At a luminance of 0.18 black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so on
    // either side of it the chosen direction can reach 4.5.
    const bool darken = Luminance(background) > 0.18;
    QColor hsl = colour.toHsl();
    for (int step = 0; step < 100 && ContrastRatio(hsl, background) < kMinMarkContrast; ++step) {
        const float lightness = hsl.lightnessF() + (darken ? -0.01F : 0.01F);
        hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness, 0.0F, 1.0F));
    }
    return hsl.toRgb();
}

int GlyphPixelSize(const QString& glyph, const QFont& font, int maxPixels) {
    // QFontInfo gives pixels also for a font set in points, for which QFont::pixelSize() is -1.
    const int base = QFontInfo(font).pixelSize();
    const int capital = QFontMetrics(font).capHeight();
    int pixels = base;
    while (pixels < maxPixels && InkHeight(glyph, font, pixels) < capital) ++pixels;
    return pixels;
}

QString MarkHtml(const FieldMark& mark, const QFont& font, const QPalette& palette, int maxPixels) {
    const QColor background = palette.color(QPalette::Base);
    const QColor text = ReadableOn(palette.color(QPalette::Text), background);
    const int textPixels = QFontInfo(font).pixelSize();
    QString html;
    for (const MarkGlyph& g : mark.glyphs) {
        html += Span(g.glyph, ReadableOn(g.colour, background),
                     GlyphPixelSize(g.glyph, font, maxPixels));
    }
    if (!mark.label.isEmpty()) {
        if (!html.isEmpty()) html += QStringLiteral("&#8201;");  // a thin space
        html += Span(mark.label, text, textPixels);
    }
    return html;
}

}  // namespace tessaro
