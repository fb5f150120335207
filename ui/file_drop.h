// Files dropped on a window: both the main window and the keyfile dialogs take a drop only when
// it carries exactly one local file, and only as a copy or a link: a drag source that deletes
// what it moved would otherwise delete the user's keyfile.
#pragma once

#include <QString>
#include <optional>

class QDragMoveEvent;
class QDropEvent;

namespace tessaro {

// Lets the drag in when it carries file addresses and can be a copy or a link (how many files is
// decided at the drop).
void AcceptFileDrag(QDragMoveEvent* event);

// The path of the one local file a drop carries, with the drop accepted; nothing (and the drop
// refused) for two or more files or anything else.
std::optional<QString> SingleDroppedFile(QDropEvent* event);

}  // namespace tessaro
