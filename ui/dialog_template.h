// A dialog's table of controls (app/dialog_layout.h) built into widgets in table order. The order
// is also the tab order, since Qt chains the focus in the order the children are made.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <span>

#include "dialog_layout.h"
#include "dialog_units.h"

namespace tessaro {

class Shell;

// id -> widget for every control with an id other than -1.
using ControlMap = std::map<int, QWidget*>;

struct BuiltControls {
    ControlMap controls;
    DialogUnits units;  // the units the controls were placed in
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
