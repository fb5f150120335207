/*
 * Gives marked combo boxes an accessibility interface that is named by their label.
 * NameListByLabel registers a factory with Qt and marks the list; when Qt asks for an interface,
 * the factory answers for marked lists only.
 */
#include "accessible_list.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QVariant>

namespace tessaro {

namespace {

constexpr char kNamedByLabel[] = "tessaroNamedByLabel";

// The label whose buddy `widget` is, as Qt finds it for other fields.
QString BuddyText(const QWidget& widget) {
    // Labels are searched among the list's direct siblings, so one in another container is not
    // found.
    if (widget.parentWidget() == nullptr) return QString();
    const QList<QLabel*> labels =
        widget.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel* label : labels) {
        if (label->buddy() == &widget) return label->text();
    }
    return QString();
}

class LabelledListInterface : public QAccessibleWidget {
public:
    explicit LabelledListInterface(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString name = widget()->accessibleName();
                return name.isEmpty() ? BuddyText(*widget()) : name;
            }
            case QAccessible::Value:
                return List()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        // Pressing is accepted as well, though actionNames offers only the menu action.
        if (action == showMenuAction() || action == pressAction()) List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

// Returning null leaves the object to Qt's other factories, so unmarked combo boxes keep their
// usual interface.
QAccessibleInterface* LabelledListFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || object == nullptr) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    if (list == nullptr || !list->property(kNamedByLabel).toBool()) return nullptr;
    return new LabelledListInterface(list);
}

}  // namespace

// The static runs the installation once, however many lists are named. Call this before Qt first
// asks for the list's interface, since Qt caches it.
void NameListByLabel(QComboBox& list) {
    static const bool installed = [] {
        QAccessible::installFactory(LabelledListFactory);
        return true;
    }();
    (void)installed;
    list.setProperty(kNamedByLabel, true);
}

}  // namespace tessaro
