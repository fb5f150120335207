#include "program_info.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "qt_text.h"

// Outside any namespace, as the resource's registration function is.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(tessaro);
}

namespace tessaro {

QString VersionText() {
    return QStringLiteral(TESSARO_VERSION_TEXT);
}

QString UserGuideUrl() {
    // Beside the program first (the package, an install into any prefix), then where this build
    // installs it, then the source tree's for a program run from its build folder.
    const QString candidates[] = {QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../" TESSARO_DOC_DIR "/README.md"),
                                  QStringLiteral(TESSARO_INSTALLED_GUIDE),
                                  QStringLiteral(TESSARO_SOURCE_GUIDE)};
    for (const QString& candidate : candidates) {
        const QFileInfo guide(candidate);
        if (guide.isFile()) return QUrl::fromLocalFile(guide.canonicalFilePath()).toString();
    }
    return QUrl::fromLocalFile(QStringLiteral(TESSARO_INSTALLED_GUIDE)).toString();
}

QString UserGuideCaption() {
    return Words(TextId::UserGuideLink);
}

QIcon ProgramIcon() {
    RegisterIconResources();
    QIcon icon;
    // Up to 128 pixels: larger ones only cost start-up time, and the desktop takes its big icons
    // from the installed theme.
    for (const int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/tessaro-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tessaro
