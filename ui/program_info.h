// The program's name, version and web page: what the window, the About box and the message
// captions show.
#pragma once

#include <QIcon>
#include <QString>

namespace tessaro {

// Caption of the window and of the program's own warnings (the field-limit message).
inline constexpr char kProgramName[] = "Tessaro Generator";

// "1.0.0.1", printed by `tessaro --version`.
QString VersionText();

// The user guide the two links open (the README installed with the program, as a file URL), and
// the words the links show for it.
QString UserGuideUrl();
QString UserGuideCaption();

// The window icon, in every size the resources hold.
QIcon ProgramIcon();

}  // namespace tessaro
