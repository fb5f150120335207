#include "dialog_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace tessaro {

namespace {

DialogKey KeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return DialogKey::Enter;
    if (key == Qt::Key_Escape) return DialogKey::Escape;
    if (key == Qt::Key_A && (event.modifiers() & Qt::ControlModifier)) return DialogKey::SelectAll;
    return DialogKey::Other;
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

void DialogKeyFilter::SetEnterAction(QLineEdit* field, std::function<void()> action) {
    enterField_ = field;
    enterAction_ = std::move(action);
}

bool DialogKeyFilter::InWindow(QObject* object) const {
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    return widget == &window_ || window_.isAncestorOf(widget);
}

void DialogKeyFilter::TrackHeldKeys(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // A press reaches the platform window first, then the widget with the focus: one
            // press, counted at the widget.
            if (watched->isWidgetType()) rules_.KeyDown(KeyOf(*static_cast<QKeyEvent*>(event)));
            break;
        case QEvent::KeyRelease: {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            rules_.KeyUp(KeyOf(*keyEvent), keyEvent->isAutoRepeat());
            break;
        }
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            rules_.KeyboardMoved();
            break;
        default:
            break;
    }
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    TrackHeldKeys(watched, event);
    if (!InWindow(watched)) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // While Enter or Escape is down, no mnemonic may press a button either: claiming the
            // key here keeps it from the shortcut map, and the key press below then drops it.
            if (rules_.Holding()) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            // The key was noted above, by the filter that sees every window's keys.
            if (auto* button = qobject_cast<QPushButton*>(watched);
                button != nullptr && rules_.EnterPressesFocusedButton()) {
                button->animateClick();  // as Space does; never the default button instead
                return true;
            }
            if (watched == enterField_.data() && enterAction_ &&
                rules_.EnterPressesFocusedButton()) {
                enterAction_();
                return true;
            }
            if (rules_.Holding()) return true;
            if (KeyOf(*static_cast<QKeyEvent*>(event)) == DialogKey::SelectAll)
                SelectFocusedField(true);
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                SelectFocusedField(false);
            return false;
        default:
            return false;
    }
}

void DialogKeyFilter::SelectFocusedField(bool forced) {
    QWidget* focus = QApplication::focusWidget();
    QPointer<QLineEdit>& remembered = RememberedEditField();
    if (focus != nullptr && !DialogKeyRules::SelectsWholeText(forced, focus == remembered.data()))
        return;
    auto* field = qobject_cast<QLineEdit*>(focus);
    if (field == nullptr) return;
    field->selectAll();
    remembered = field;
}

}  // namespace tessaro
