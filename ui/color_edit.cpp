#include "color_edit.h"

#include <QEvent>
#include <QPalette>

namespace tessaro {

CColorEdit::CColorEdit(QWidget* parent) : QLineEdit(parent) {
    ApplyColors();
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
