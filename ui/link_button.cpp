/*
 * A button drawn as underlined text in the palette's link colour, whose click, by mouse or
 * keyboard, hands its address to the shell. The shell is held by reference and must outlive the
 * button.
 */
#include "link_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "shell.h"

namespace tessaro {

LinkButton::LinkButton(Shell& shell, const QString& url, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), shell_(shell), url_(url) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    connect(this, &QAbstractButton::clicked, this, [this] { shell_.OpenUrl(url_); });
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // The extra 4 pixels of width are the 2 that paintEvent leaves free on each side of the text.
    return QSize(metrics.horizontalAdvance(text()) + 4, metrics.height() + 4);
}

void LinkButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(isDown() ? QPalette::LinkVisited : QPalette::Link));
    const QRect textRect = rect().adjusted(2, 0, -2, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const QFontMetrics metrics(font());
        // Frames the text, not the whole widget. With a height of 30 and a font height of 16 the
        // frame starts at (30 - 16) / 2 - 1 = 6 and is 18 high.
        focus.rect =
            QRect(0, (height() - metrics.height()) / 2 - 1,
                  std::min(width(), metrics.horizontalAdvance(text()) + 4), metrics.height() + 2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tessaro
