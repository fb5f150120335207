#include "secret_mime_data.h"

#include "qt_text.h"

namespace tessaro {

namespace {

const QString& PlainText() {
    static const QString type = QStringLiteral("text/plain");
    return type;
}

// Clipboard managers (Klipper, CopyQ and others) leave data with this hint out of their history.
constexpr char kPasswordManagerHint[] = "x-kde-passwordManagerHint";

}  // namespace

// Room past the short-string buffer, so that even a 6-character password lives in the locked
// block and not inside this object.
SecretMimeData::SecretMimeData(std::u16string_view password) {
    password_.str().reserve(password.size() + 8);
    password_.str().assign(password);
    setData(QString::fromLatin1(kPasswordManagerHint), QByteArrayLiteral("secret"));
}

QStringList SecretMimeData::formats() const {
    return QMimeData::formats() << PlainText();
}

bool SecretMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == PlainText() || QMimeData::hasFormat(mimeType);
}

QVariant SecretMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType == PlainText()) return OwnCopy(password_.view());
    return QMimeData::retrieveData(mimeType, type);
}

}  // namespace tessaro
