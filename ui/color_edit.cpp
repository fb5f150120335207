#include "color_edit.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

namespace tessaro {

CColorEdit::CColorEdit(QWidget* parent) : QLineEdit(parent) {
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
