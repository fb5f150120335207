// The result field: an ordinary editable line whose text is dark green on white, whatever it
// holds (a password, the mask or the prompt).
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
};

}  // namespace tessaro
