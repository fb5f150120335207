#include "file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tessaro {

void AcceptFileDrag(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

std::optional<QString> SingleDroppedFile(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        event->ignore();
        return std::nullopt;
    }
    event->acceptProposedAction();
    return urls.front().toLocalFile();
}

}  // namespace tessaro
