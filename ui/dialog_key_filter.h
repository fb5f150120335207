// The main window's keyboard and mouse rules (DialogKeyRules) applied to Qt's events before the
// window's widgets see them.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "dialog_key_rules.h"

class QLineEdit;
class QWidget;

namespace tessaro {

// The edit field the rules above selected last; shared by every window of the program.
QPointer<QLineEdit>& RememberedEditField();

class DialogKeyFilter : public QObject {
    Q_OBJECT

public:
    // Watches `window` and every widget inside it (not the separate windows it opens).
    explicit DialogKeyFilter(QWidget& window);

    // Enter in `field` runs `action` instead of being dropped.
    void SetEnterAction(QLineEdit* field, std::function<void()> action);
    ~DialogKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;
    void TrackHeldKeys(QObject* watched, QEvent* event);
    static void SelectFocusedField(bool forced);

    QWidget& window_;
    DialogKeyRules rules_;
    QPointer<QLineEdit> enterField_;
    std::function<void()> enterAction_;
};

}  // namespace tessaro
