// Marks drawn inside a line edit at its trailing end (a fingerprint, a warning sign), each with its
// text as tooltip and accessible name. The field keeps its size and place; only its text stops
// short of the marks. The field's accessible description carries the marks' texts too, since a
// screen reader on the field never reaches the marks themselves (they take no focus).
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "field_mark.h"

class QLabel;
class QLineEdit;

namespace tessaro {

class FieldMarkView : public QObject {
    Q_OBJECT

public:
    // One place per mark, in order from the text towards the field's trailing end, each a label
    // that is a child of `field` with the object name given in `names`.
    FieldMarkView(QLineEdit& field, std::vector<QString> names);

    // Shows `marks` (one per place, in the same order).
    void Show(const std::vector<FieldMark>& marks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Draw();
    void Arrange();

    QLineEdit& field_;
    std::vector<QLabel*> labels_;
    std::vector<FieldMark> shown_;
};

}  // namespace tessaro
