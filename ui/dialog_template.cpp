#include "dialog_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "accessible_list.h"
#include "color_edit.h"
#include "link_button.h"
#include "program_info.h"

namespace tessaro {

namespace {

// A drop-down list's template height counts its open list; closed, it is as tall as an edit field.
constexpr int kClosedListHeight = 14;

QLineEdit* MakeEdit(ControlKind kind, QWidget* parent) {
    QLineEdit* edit =
        kind == ControlKind::ColorEdit ? new CColorEdit(parent) : new QLineEdit(parent);
    if (kind == ControlKind::PasswordEdit) edit->setEchoMode(QLineEdit::Password);
    // A file dropped anywhere on the window is a keyfile, never text for the field under it.
    edit->setAcceptDrops(false);
    return edit;
}

QWidget* MakeControl(const DialogControl& control, const QString& text, QWidget* parent,
                     Shell& shell) {
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::PasswordEdit:
        case ControlKind::ColorEdit:
            return MakeEdit(control.kind, parent);
        case ControlKind::DropList: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            NameListByLabel(*list);
            return list;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(text, parent);
        case ControlKind::PushButton:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, parent);
            button->setDefault(control.kind == ControlKind::DefaultButton);
            return button;
        }
        case ControlKind::Link:
            return new LinkButton(shell, UserGuideUrl(), text.isEmpty() ? UserGuideCaption() : text,
                                  parent);
        case ControlKind::Static: {
            auto* label = new QLabel(text, parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
    }
    return nullptr;
}

// The pixels a control's text needs across, or 0 when its width does not depend on its text.
int TextWidthNeeded(ControlKind kind, QString text, const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    text.remove(QLatin1Char('&'));
    switch (kind) {
        case ControlKind::Static:
            return metrics.horizontalAdvance(text) + 1;
        case ControlKind::CheckBox:
            // The size hint counts the box and its gap as well as the text.
            return widget.sizeHint().width();
        case ControlKind::PushButton:
        case ControlKind::DefaultButton:
            // The text and a margin of one average character on each side.
            return metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
        // Edit fields, lists and links keep their table width, so a long link caption does not
        // widen the dialog.
        default:
            return 0;
    }
}

}  // namespace

BuiltControls BuildDialogControls(QWidget& dialog, std::span<const DialogControl> controls,
                                  Shell& shell) {
    BuiltControls built{{}, DialogUnits(dialog.font())};
    std::vector<QWidget*> widgets;
    double baseX = built.units.BaseX();
    // The class name is the translation context, so it must equal the one in the table's
    // QT_TRANSLATE_NOOP marks. Called from a base class constructor, this would give the base's
    // name instead.
    const char* context = dialog.metaObject()->className();
    for (const DialogControl& control : controls) {
        const QString text =
            *control.text == '\0' ? QString() : QCoreApplication::translate(context, control.text);
        QWidget* widget = MakeControl(control, text, &dialog, shell);
        widget->setObjectName(QString::fromLatin1(control.name));
        widgets.push_back(widget);
        if (control.id != -1) built.controls[control.id] = widget;
        // Pixels per four units this text calls for: a button 50 units wide whose text and margin
        // take 100 pixels needs 100 * 4 / 50 = 8. The largest need wins, and the table width must
        // not be 0.
        baseX = std::max(baseX, TextWidthNeeded(control.kind, text, *widget) * 4.0 / control.width);
    }
    built.units = built.units.WidenedTo(baseX);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& control = controls[i];
        const int height =
            control.kind == ControlKind::DropList ? kClosedListHeight : control.height;
        widgets[i]->setGeometry(built.units.Rect(control.x, control.y, control.width, height));
    }
    return built;
}

// Finds both widgets by object name, so it has to run after BuildDialogControls; a name that
// matches no child, or a label that is not a QLabel, ends the program.
void LabelFields(QWidget& dialog, std::span<const FieldLabel> labels) {
    for (const FieldLabel& pair : labels) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(pair.label));
        auto* field = dialog.findChild<QWidget*>(QString::fromLatin1(pair.field));
        if (label == nullptr || field == nullptr) {
            qFatal("no label %s or no field %s", pair.label, pair.field);
        }
        label->setBuddy(field);
    }
}

}  // namespace tessaro
