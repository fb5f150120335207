/*
 * Measures a font once, then turns dialog units into whole pixels from the two stored bases, each
 * at least 1 pixel.
 */
#include "dialog_units.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace tessaro {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The average width of the 52 letters, as dialog units have always been measured.
    const double letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = std::max(1.0, std::round(letters / 52.0));
    baseY_ = std::max(1.0, std::ceil(metrics.height()));
}

int DialogUnits::X(int units) const {
    return static_cast<int>(std::lround(units * baseX_ / 4.0));
}

int DialogUnits::Y(int units) const {
    return static_cast<int>(std::lround(units * baseY_ / 8.0));
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    const int left = X(x), top = Y(y);
    // With a base of 7, x 134 and width 74 give edges 235 and 364, so 129 pixels; X(74) alone
    // would give 130 and overlap a neighbour starting at unit 208.
    return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QSize DialogUnits::Size(int width, int height) const {
    return QSize(X(width), Y(height));
}

DialogUnits DialogUnits::WidenedTo(double baseX) const {
    DialogUnits wider = *this;
    wider.baseX_ = std::max(baseX_, baseX);
    return wider;
}

}  // namespace tessaro
