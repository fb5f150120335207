#include "field_mark_view.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <algorithm>

#include "mark_style.h"

namespace tessaro {

namespace {

// Pixels between the marks, and between the last one and the field's frame.
constexpr int kGap = 2;
constexpr int kFrameGap = 3;

}  // namespace

FieldMarkView::FieldMarkView(QLineEdit& field, std::vector<QString> names)
    : QObject(&field), field_(field) {
    for (const QString& name : names) {
        auto* label = new QLabel(&field);
        label->setObjectName(name);
        label->setFocusPolicy(Qt::NoFocus);
        // Without a cursor of its own the label would show the field's text cursor.
        label->setCursor(Qt::ArrowCursor);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        labels_.push_back(label);
    }
    field.installEventFilter(this);
}

void FieldMarkView::Show(const std::vector<FieldMark>& marks) {
    if (marks == shown_) return;  // most keystrokes change no mark
    shown_ = marks;
    Draw();
}

// Again whenever the field's palette or font changes, since the colours and sizes follow them.
void FieldMarkView::Draw() {
    const std::vector<FieldMark>& marks = shown_;
    const int inner = std::max(8, field_.height() - 2 * kFrameGap);
    QStringList texts;
    for (std::size_t k = 0; k < labels_.size(); ++k) {
        QLabel* label = labels_[k];
        const FieldMark mark = k < marks.size() ? marks[k] : FieldMark{};
        const QString text = QString::fromStdString(mark.text);
        if (mark.visible) {
            if (mark.kind != MarkKind::Warning) {
                label->setTextFormat(Qt::RichText);
                label->setText(MarkHtml(mark, field_.font(), field_.palette(), inner));
            } else {
                const int side = std::min(16, inner);
                const QIcon icon = field_.style()->standardIcon(QStyle::SP_MessageBoxWarning);
                label->setPixmap(icon.pixmap(QSize(side, side), field_.devicePixelRatioF()));
            }
            texts << text;
        } else {
            label->clear();
        }
        label->setToolTip(text);
        label->setAccessibleName(text);
        label->setAccessibleDescription(
            mark.description.empty() ? text : QString::fromStdString(mark.description));
        label->setVisible(mark.visible);
    }
    field_.setAccessibleDescription(texts.join(QLatin1Char('\n')));
    Arrange();
}

bool FieldMarkView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &field_) {
        switch (event->type()) {
            case QEvent::LayoutDirectionChange:
                Arrange();
                break;
            // The field already has its new size, font or palette when these events arrive, so
            // Draw can read them from it.
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::PaletteChange:
                Draw();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// From the trailing end inwards, each mark centred on the field's height; the text then ends
// before the innermost mark.
void FieldMarkView::Arrange() {
    const bool rightToLeft = field_.layoutDirection() == Qt::RightToLeft;
    int taken = kFrameGap;
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
        QLabel* label = *it;
        // Tests isHidden, not isVisible: before the window is shown isVisible is false for every
        // label, and no room would be kept for the marks.
        if (label->isHidden()) continue;
        const QSize size = label->sizeHint().boundedTo(field_.size());
        const int x = rightToLeft ? taken : field_.width() - taken - size.width();
        label->setGeometry(x, (field_.height() - size.height()) / 2, size.width(), size.height());
        taken += size.width() + kGap;
    }
    // In a field 200 wide, marks of 30 and 18 get x = 200 - 3 - 30 = 167 and x = 200 - 35 - 18 =
    // 147. Then taken is 55 and the margin 52.
    const int margin = taken > kFrameGap ? taken - kFrameGap : 0;
    field_.setTextMargins(rightToLeft ? margin : 0, 0, rightToLeft ? 0 : margin, 0);
}

}  // namespace tessaro
