// Screen readers on Linux name Qt's drop-down lists by the item they show ("15"), since Qt leaves
// the label to the labelled-by relation there. The program's lists are named by their label
// instead, on every platform, like every other field.
#pragma once

class QComboBox;

namespace tessaro {

// Makes `list` (a list that takes no typing) speak its buddy label, or its accessible name, as
// its name; its value stays the item shown.
void NameListByLabel(QComboBox& list);

}  // namespace tessaro
