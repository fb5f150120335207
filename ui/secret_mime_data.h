// What Copy puts on the clipboard: the password in locked memory of its own, wiped when the
// clipboard lets go of it, and its text made only when a program asks for it. Data set as text
// would share the window's string and outlive it unwiped.
#pragma once

#include <QMimeData>
#include <string_view>

#include "secure_wipe.h"

namespace tessaro {

class SecretMimeData : public QMimeData {
    Q_OBJECT

public:
    explicit SecretMimeData(std::u16string_view password);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    SecretU16String password_;
};

}  // namespace tessaro
