// Dialog units: positions measured in quarters of the dialog font's average character width and
// eighths of its height, so a window laid out in them grows with the desktop's font and scale.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace tessaro {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    // Each edge is mapped on its own, so neighbours that touch in units touch in pixels.
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

    double BaseX() const { return baseX_; }
    double BaseY() const { return baseY_; }

    // The same units, at least as wide as `baseX` pixels per four horizontal units.
    DialogUnits WidenedTo(double baseX) const;

private:
    double baseX_;  // average character width, pixels
    double baseY_;  // character height, pixels
};

}  // namespace tessaro
