#include "program_info.h"

#include <QUrl>

// Outside any namespace, as the resource's registration function is.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(tessaro);
}

namespace tessaro {

QString VersionText() {
    return QStringLiteral(TESSARO_VERSION_TEXT);
}

QString HomePageUrl() {
    return QStringLiteral(TESSARO_HOMEPAGE_URL);
}

QString HomePageCaption() {
    return QUrl(HomePageUrl()).host();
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
