// What happens before the window system is touched: `--help` and `--version`, the choice of a
// native Wayland connection when there is one, and a one-line error instead of Qt's abort when no
// display can be opened; and the keyfile named on the command line, once Qt has taken its own
// options.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"

namespace tessaro {

// The exit status for `--help` or `--version` (before any "--") after printing the answer to
// `out`; nothing for anything else, which goes on to start the window.
std::optional<int> AnswerWithoutWindow(int argc, char** argv, std::FILE* out);

// The arguments the application is made with. Unless the user chose a platform (`-platform` or
// QT_QPA_PLATFORM), a Wayland session is used natively, with X11 (XWayland) as the fallback; Qt
// itself would pick XWayland on some desktops. What follows "--" is kept from Qt, which knows no
// "--" and would take a file named "-name" for its own option.
class StartupArguments {
public:
    StartupArguments(int argc, char** argv);
    StartupArguments(const StartupArguments&) = delete;
    StartupArguments& operator=(const StartupArguments&) = delete;

    // Both stay valid for the life of this object, as the application requires. Qt takes its own
    // options out of them when the application is made.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

    // What Qt left of the arguments before "--" (without the program), and those after it.
    std::vector<std::string> Left() const;
    const std::vector<std::string>& AfterDashes() const { return afterDashes_; }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
    std::vector<std::string> afterDashes_;
    int argc_ = 0;
};

// While it exists, the failure to open a display, or to load the platform plugin, ends the
// program with one line on standard error that says which, and exit status 1, instead of Qt's
// several-line message and an abort. Other messages of that time are held back and passed on
// when it goes.
class DisplayErrorGuard {
public:
    DisplayErrorGuard();
    ~DisplayErrorGuard();
    DisplayErrorGuard(const DisplayErrorGuard&) = delete;
    DisplayErrorGuard& operator=(const DisplayErrorGuard&) = delete;

private:
    QtMessageHandler previous_;
};

// The keyfile the command line names (KeyfileArgumentPath), as the window's text for the file
// name's bytes (see FromFsName).
std::optional<QString> KeyfileArgument(const std::vector<std::string>& left,
                                       const std::vector<std::string>& afterDashes,
                                       std::string& unknownOption);

// The line printed when no display can be opened, without its trailing newline.
std::string NoDisplayMessage();

// The line printed when Qt's platform plugin could not be found or loaded; `detail` is what Qt
// said of it.
std::string PlatformPluginMessage(const std::string& detail);

}  // namespace tessaro
