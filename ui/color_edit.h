// The result field: a line whose text is dark green on white, whatever it holds (a password, the
// mask or the prompt). It can be selected but not typed into, since Copy takes the derived
// password, never an edit of it; Ctrl+C in it asks for that Copy. Unlike other fields, selecting
// in it never puts the selected text on the primary selection, where any program could read it
// and a middle click would paste it. While it shows a password, each space carries a faint mark
// under it (drawn, never part of the text), since a space at either end is otherwise invisible.
#pragma once

#include <QColor>
#include <QLineEdit>

#include "mark_contrast.h"

namespace tessaro {

class CColorEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr QRgb kTextColor =
        qRgb(kResultTextColour.red, kResultTextColour.green, kResultTextColour.blue);
    static constexpr QRgb kBackgroundColor =
        qRgb(kResultBackground.red, kResultBackground.green, kResultBackground.blue);

    explicit CColorEdit(QWidget* parent = nullptr);

    // Whether the text is a password, whose spaces are marked.
    void SetSpacesMarked(bool marked);
    bool SpacesMarked() const { return spacesMarked_; }

Q_SIGNALS:
    // Ctrl+C (or the platform's copy key) in the field.
    void CopyRequested();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColors();
    void KeepOffSelection();

    bool spacesMarked_ = false;
};

}  // namespace tessaro
