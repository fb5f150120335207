// A line edit that shows or takes a secret (the password, the master password). Qt strings are
// shared and freed without wiping, and a line edit keeps two of them: its text and, apart from it,
// the text it draws. Both are replaced on every change, and the old ones go back to the heap as
// they were. SecretField holds a reference to each buffer the field uses, so that the field never
// frees one: it keeps them locked in memory and wipes each one as soon as the field has let go.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

class QLineEdit;

namespace tessaro {

class SecretField : public QObject {
public:
    // Owned by `field`. Made after the field's own parts, so it goes after them and wipes what
    // they let go.
    explicit SecretField(QLineEdit& field);
    ~SecretField() override;
    SecretField(const SecretField&) = delete;
    SecretField& operator=(const SecretField&) = delete;

    // Shows `text` through a buffer of its own, which no other string shares.
    void SetText(std::u16string_view text);
    // Empties the field and wipes everything it held.
    void Clear();

private:
    // Takes the buffers the field uses now, then wipes the ones it no longer uses.
    void Hold();

    QLineEdit& field_;
    std::vector<QString> held_;
};

}  // namespace tessaro
