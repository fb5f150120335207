#include "dialog_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace tessaro {

namespace {

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QPointer<QLineEdit>& RememberedEditField() {
    static QPointer<QLineEdit> field;
    return field;
}

DialogKeyFilter::DialogKeyFilter(QWidget& window) : QObject(&window), window_(window) {
    // One filter on the application sees every child, including ones made later, and the key
    // releases that land in other windows, which tell us when Enter or Escape went up again.
    qApp->installEventFilter(this);
}

DialogKeyFilter::~DialogKeyFilter() {
    qApp->removeEventFilter(this);
}

bool DialogKeyFilter::InWindow(QObject* object) const {
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    return widget == &window_ || window_.isAncestorOf(widget);
}

void DialogKeyFilter::TrackHeldKeys(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            const int key = keyEvent->key();
            if (IsEnter(key) && !enterHeld_ && !escapeHeld_) {
                holdStart_ = keyEvent;
                holdStartTime_ = keyEvent->timestamp();
            }
            if (IsEnter(key)) enterHeld_ = true;
            if (key == Qt::Key_Escape) escapeHeld_ = true;
            break;
        }
        case QEvent::KeyRelease: {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->isAutoRepeat()) break;
            if (IsEnter(keyEvent->key())) enterHeld_ = false;
            if (keyEvent->key() == Qt::Key_Escape) escapeHeld_ = false;
            break;
        }
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // A key released while another window had the keyboard never reports its release here.
            enterHeld_ = escapeHeld_ = false;
            break;
        default:
            break;
    }
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    TrackHeldKeys(event);
    if (!InWindow(watched)) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // While Enter or Escape is down, no mnemonic may press a button either: claiming the
            // key here keeps it from the shortcut map, and the key press below then drops it.
            if (enterHeld_ || escapeHeld_) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (auto* button = qobject_cast<QPushButton*>(watched);
                button != nullptr && IsEnter(keyEvent->key()) && StartedEnterHold(*keyEvent)) {
                button->animateClick();  // as Space does; never the default button instead
                return true;
            }
            if (enterHeld_ || escapeHeld_) return true;
            if (keyEvent->key() == Qt::Key_A && (keyEvent->modifiers() & Qt::ControlModifier)) {
                SelectFocusedField(true);
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                SelectFocusedField(false);
            return false;
        default:
            return false;
    }
}

// The window sees a key press first, then the widget with the focus: the same event, passed on.
bool DialogKeyFilter::StartedEnterHold(const QKeyEvent& event) const {
    return &event == holdStart_ && event.timestamp() == holdStartTime_ && !event.isAutoRepeat();
}

void DialogKeyFilter::SelectFocusedField(bool forced) {
    QWidget* focus = QApplication::focusWidget();
    QPointer<QLineEdit>& remembered = RememberedEditField();
    if (focus != nullptr && focus == remembered.data() && !forced) return;
    auto* field = qobject_cast<QLineEdit*>(focus);
    if (field == nullptr) return;
    field->selectAll();
    remembered = field;
}

}  // namespace tessaro
