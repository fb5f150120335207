#include "qt_text.h"

#include <QFile>

#include "secure_wipe.h"

namespace tessaro {

std::filesystem::path ToFsPath(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return std::filesystem::path(
        std::string(name.constData(), static_cast<std::size_t>(name.size())));
}

void WipeString(QString& text) {
    if (text.isDetached() && !text.isEmpty())
        SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

void ReplaceSecret(QString& text, QString replacement) {
    WipeString(text);
    text = std::move(replacement);
}

}  // namespace tessaro
