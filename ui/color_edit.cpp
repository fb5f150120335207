#include "color_edit.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace tessaro {

namespace {

// A line edit draws its caret rectangle this far left of the caret's own position.
constexpr int kCaretRectInset = 5;

}  // namespace

CColorEdit::CColorEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    ApplyColors();
    // Qt's line edit offers its selection on the primary selection from several places (mouse,
    // keys, double click); taking it back as soon as it is offered covers them all. The offer and
    // its withdrawal happen in one go, before any other program can ask for the text.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        connect(clipboard, &QClipboard::selectionChanged, this, &CColorEdit::KeepOffSelection);
    }
}

void CColorEdit::KeepOffSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsSelection() || !hasSelectedText()) return;
    const QMimeData* data = clipboard->mimeData(QClipboard::Selection);
    if (data != nullptr && data->text() == selectedText()) clipboard->clear(QClipboard::Selection);
}

void CColorEdit::SetSpacesMarked(bool marked) {
    if (marked == spacesMarked_) return;
    spacesMarked_ = marked;
    update();
}

void CColorEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT CopyRequested();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The marks are placed from the caret, the one position the field tells: every other position
// lies the width of the text between them away from it, which also follows the field's scrolling.
void CColorEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    const QString shown = displayText();  // the field's own buffer: prefixes would be copies
    if (!spacesMarked_ || !shown.contains(QLatin1Char(' '))) return;
    const QFontMetricsF metrics(font());
    const QRect caret = cursorRect();
    const qreal origin =
        caret.left() + kCaretRectInset - metrics.horizontalAdvance(shown, cursorPosition());
    const qreal baseline = caret.top() + metrics.ascent() + 1;
    const qreal tick = std::max(2.0, metrics.ascent() / 5);
    const MarkColour faint = SpaceMarkColour(kResultTextColour, kResultBackground);
    const QColor colour(faint.red, faint.green, faint.blue);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(QPen(colour, 1));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] != QLatin1Char(' ')) continue;
        const qreal left = origin + metrics.horizontalAdvance(shown, static_cast<int>(i)) + 1;
        const qreal right = origin + metrics.horizontalAdvance(shown, static_cast<int>(i + 1)) - 1;
        // An open box under the gap: a space's usual sign.
        painter.drawPolyline(
            QPolygonF({QPointF(left, baseline - tick), QPointF(left, baseline),
                       QPointF(right, baseline), QPointF(right, baseline - tick)}));
    }
}

void CColorEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A desktop theme change hands every widget a new palette; keep ours.
    if (event->type() == QEvent::PaletteChange &&
        palette().color(QPalette::Text) != QColor(kTextColor)) {
        ApplyColors();
    }
}

void CColorEdit::ApplyColors() {
    QPalette colors = palette();
    // The same colours in every state: the field is never disabled, but a window in the
    // background paints with the inactive group.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Text, QColor(kTextColor));
        colors.setColor(group, QPalette::Base, QColor(kBackgroundColor));
    }
    setPalette(colors);
}

}  // namespace tessaro
