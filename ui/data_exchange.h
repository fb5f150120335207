// Copies a dialog's fields into its members (pull) and back (push) over a table of bindings, with
// a length limit per text field. While either runs, change notifications of the bound fields are
// dropped, so writing texts from code never starts a change handler.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "secure_wipe.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tessaro {

class Shell;

// Makes `limit` the field's typing limit, but never less than `text` is long: a text set from code
// may be longer than what can be typed, and must be shown whole (a field cuts its text to its
// maximum length).
void ShowWhole(QLineEdit* field, const QString& text, int limit);
void ShowWhole(QLineEdit* field, std::size_t length, int limit);

class DataExchange {
public:
    // `owner` owns the limit message; `shell` shows it.
    DataExchange(QWidget& owner, Shell& shell) : owner_(owner), shell_(shell) {}

    // Rows are pulled and pushed in the order they are bound. `limit` 0 means no limit.
    void BindText(QLineEdit* field, QString* member, int limit);
    // A text field whose member holds a secret: the member never shares the field's buffer, so
    // what it held is wiped as it changes.
    void BindSecret(QLineEdit* field, SecretU16String* member, int limit);
    void BindCheck(QAbstractButton* box, int* member);

    // Reads the rows in order. A text over its limit stops the pull: the warning "Enter no more
    // than N characters." is shown, that field gets the focus with its text selected, its member
    // holds the long text and later rows keep their values. Returns false then.
    bool Pull();
    // Writes each text that differs from its field (long texts always), sets the check boxes and
    // makes the limits the fields' typing limits.
    void Push();

    bool IsRunning() const { return running_; }

    // Connects `signal` to `handler` so that the handler runs only when no pull or push is running.
    template <class Sender, class Signal, class Receiver>
    void Notify(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
        QObject::connect(sender, signal, receiver, [this, receiver, handler] {
            if (!running_) (receiver->*handler)();
        });
    }

private:
    struct Binding {
        QLineEdit* field = nullptr;
        QAbstractButton* box = nullptr;
        QString* text = nullptr;
        SecretU16String* secret = nullptr;
        int* flag = nullptr;
        int limit = 0;
    };

    class RunningScope;

    QWidget& owner_;
    Shell& shell_;
    std::vector<Binding> bindings_;
    bool running_ = false;
};

}  // namespace tessaro
