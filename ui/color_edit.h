// The result field: an ordinary editable line whose text is dark green on white, whatever it
// holds (a password, the mask or the prompt). Unlike other fields, selecting in it never puts the
// selected text on the primary selection, where any program could read it and a middle click
// would paste it.
#pragma once

#include <QColor>
#include <QLineEdit>

namespace tessaro {

class CColorEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr QRgb kTextColor = qRgb(0, 127, 0);
    static constexpr QRgb kBackgroundColor = qRgb(255, 255, 255);

    explicit CColorEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyColors();
    void KeepOffSelection();
};

}  // namespace tessaro
