/*
 * Answers drags and drops of files. AcceptFileDrag decides while the drag moves and
 * SingleDroppedFile at the drop, and both settle the action through AcceptAsCopyOrLink.
 */
#include "file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tessaro {

namespace {

// Copy when the source allows it, else link; false (and the event refused) when it offers only
// a move.
bool AcceptAsCopyOrLink(QDropEvent* event) {
    const Qt::DropActions possible = event->possibleActions();
    if (event->proposedAction() == Qt::CopyAction || event->proposedAction() == Qt::LinkAction) {
        event->acceptProposedAction();
    } else if (possible & Qt::CopyAction) {
        // Reached when the source proposes something else, such as a move, but also allows a copy.
        // It must be followed by accept(), as acceptProposedAction() would set the proposed action
        // again.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if (possible & Qt::LinkAction) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
        return false;
    }
    return true;
}

}  // namespace

void AcceptFileDrag(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        AcceptAsCopyOrLink(event);
    } else {
        event->ignore();
    }
}

std::optional<QString> SingleDroppedFile(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The count is tested first, so front() is not called on an empty list.
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        event->ignore();
        return std::nullopt;
    }
    if (!AcceptAsCopyOrLink(event)) return std::nullopt;
    return urls.front().toLocalFile();
}

}  // namespace tessaro
