#include "mark_style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

namespace tessaro {

namespace {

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
        const QString glyph = QString::fromStdString(g.glyph);
        html += Span(glyph, ReadableOn(ToQColor(g.colour), background),
                     GlyphPixelSize(glyph, font, maxPixels));
    }
    if (!mark.label.empty()) {
        if (!html.isEmpty()) html += QStringLiteral("&#8201;");  // a thin space
        html += Span(QString::fromStdString(mark.label), text, textPixels);
    }
    return html;
}

}  // namespace tessaro
