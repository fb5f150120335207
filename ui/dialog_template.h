// A dialog's controls as a table in dialog units, built into widgets in table order. The order is
// also the tab order, since Qt chains the focus in the order the children are made.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <span>

#include "dialog_units.h"

namespace tessaro {

class Shell;

enum class ControlKind {
    Edit,          // single line, horizontal scrolling
    PasswordEdit,  // the same, typed characters masked
    ColorEdit,     // the result field (CColorEdit)
    DropList,      // a drop-down list, no typing
    CheckBox,
    PushButton,
    DefaultButton,  // the dialog's default push button
    Link,           // opens the project page
    Static,         // a text label
};

struct DialogControl {
    int id;  // -1 for texts no code refers to
    ControlKind kind;
    // English, marked with QT_TRANSLATE_NOOP in the context of the dialog's class, and shown
    // translated for the user's language.
    const char* text;
    int x, y, width, height;  // dialog units
    const char* name;         // object name, so tests and tools can find the widget
};

// id -> widget for every control with an id other than -1.
using ControlMap = std::map<int, QWidget*>;

struct BuiltControls {
    ControlMap controls;
    DialogUnits units;  // the units the controls were placed in
};

// A text label and the field it names: the label becomes the field's buddy, which is how screen
// readers learn the field's name (and on Linux the labelled-by relation).
struct FieldLabel {
    const char* label;  // object names
    const char* field;
};

// The control `id` as a T. A table that lacks the id or gives it another kind of control is a
// mistake in the program, stopped at the first start rather than used wrongly.
template <class T>
T* ControlAs(const ControlMap& controls, int id) {
    const auto found = controls.find(id);
    T* control = found == controls.end() ? nullptr : qobject_cast<T*>(found->second);
    if (control == nullptr) qFatal("dialog control %d is missing or of another kind", id);
    return control;
}

// Makes the controls, with their texts translated in the context of the dialog's class, and places
// them in the dialog font's units, widened where needed so that every text fits its box (a desktop
// font may be wider for these texts than its letters' average says). The whole layout grows alike,
// so it keeps its proportions.
BuiltControls BuildDialogControls(QWidget& dialog, std::span<const DialogControl> controls,
                                  Shell& shell);

// Gives each field of `labels` its label (both children of `dialog`).
void LabelFields(QWidget& dialog, std::span<const FieldLabel> labels);

}  // namespace tessaro
