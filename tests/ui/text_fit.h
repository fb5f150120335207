// Whether a control shows its text whole: what the text needs across in the control's own font
// (QFontMetrics), against the room the control leaves it.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <optional>

namespace tessaro::test {

struct TextFit {
    QString text;
    int needed;
    int room;
};

// Nothing for controls without a text of their own (the marks, the link) and for fields a user
// types into.
inline std::optional<TextFit> FitOf(QWidget& widget) {
    if (widget.inherits("tessaro::LinkButton")) return std::nullopt;  // shows the host name
    const QFontMetrics metrics(widget.font());
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // The marks in the fields show symbols and icons, not text.
        if (qobject_cast<QLineEdit*>(label->parentWidget()) != nullptr) return std::nullopt;
        return TextFit{label->text(), metrics.horizontalAdvance(label->text()),
                       label->contentsRect().width()};
    }
    if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
        return TextFit{box->text(), box->sizeHint().width(), box->width()};
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        const int margin =
            2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return TextFit{button->text(), metrics.horizontalAdvance(shown) + margin, button->width()};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // The start texts and the prompt of the main window's fields, read in one glance.
        if (edit->echoMode() != QLineEdit::Normal || edit->text().isEmpty()) return std::nullopt;
        const QMargins margins = edit->textMargins();
        return TextFit{edit->text(), metrics.horizontalAdvance(edit->text()),
                       edit->contentsRect().width() - margins.left() - margins.right() - 4};
    }
    return std::nullopt;
}

}  // namespace tessaro::test
