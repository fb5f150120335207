#include "secret_field.h"

#include <QLineEdit>
#include <algorithm>

#include "qt_text.h"
#include "secure_wipe.h"

namespace tessaro {

namespace {

std::size_t Bytes(const QString& text) {
    return static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
}

}  // namespace

SecretField::SecretField(QLineEdit& field) : QObject(&field), field_(field) {
    connect(&field_, &QLineEdit::textChanged, this, &SecretField::Hold);
    Hold();
}

// The field's parts are gone by now (they were made first), so every buffer is ours alone.
SecretField::~SecretField() {
    for (QString& text : held_) {
        UnlockSecretMemory(text.constData(), Bytes(text));
        WipeString(text);
    }
}

void SecretField::SetText(std::u16string_view text) {
    field_.setText(OwnCopy(text));
    Hold();  // a text equal to the old one raises no change, yet the field took the new buffer
}

void SecretField::Clear() {
    field_.clear();
    Hold();
}

void SecretField::Hold() {
    const QString now[] = {field_.text(), field_.displayText()};
    for (const QString& text : now) {
        if (text.isEmpty()) continue;
        const bool known = std::any_of(held_.begin(), held_.end(), [&](const QString& held) {
            return held.constData() == text.constData();
        });
        if (known) continue;
        held_.push_back(text);
        LockSecretMemory(text.constData(), Bytes(text));
    }
    // What only this list still holds the field has let go. (The two copies above still share
    // the buffers in use.)
    for (auto it = held_.begin(); it != held_.end();) {
        if (!it->isDetached()) {
            ++it;
            continue;
        }
        UnlockSecretMemory(it->constData(), Bytes(*it));
        WipeString(*it);
        it = held_.erase(it);
    }
}

}  // namespace tessaro
