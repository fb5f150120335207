// The main window's keyboard and mouse rules, applied before its widgets see an event:
// - Enter and Escape do nothing (they neither press Exit nor close the window), and any other key
//   pressed while one of them is held down is dropped too; only Enter on a focused push button
//   presses that button, as Space does;
// - a left click selects the whole text of the edit field that has the focus, unless that field
//   is the one selected this way last time (so a second click places the caret);
// - Ctrl+A selects the whole text of the focused edit field every time.
#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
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
    ~DialogKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;
    void TrackHeldKeys(QEvent* event);
    // Whether `event` is the press of Enter that began the present hold (with no Escape down).
    bool StartedEnterHold(const QKeyEvent& event) const;
    static void SelectFocusedField(bool forced);

    QWidget& window_;
    bool enterHeld_ = false;
    bool escapeHeld_ = false;
    const QKeyEvent* holdStart_ = nullptr;  // compared, never followed
    quint64 holdStartTime_ = 0;
};

}  // namespace tessaro
