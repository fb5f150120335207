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

namespace tessaro {

// The exit status for `--help` or `--version` after printing the answer to `out`; nothing for
// anything else, which goes on to start the window.
std::optional<int> AnswerWithoutWindow(int argc, char** argv, std::FILE* out);

// The arguments the application is made with. Unless the user chose a platform (`-platform` or
// QT_QPA_PLATFORM), a Wayland session is used natively, with X11 (XWayland) as the fallback; Qt
// itself would pick XWayland on some desktops.
class StartupArguments {
public:
    StartupArguments(int argc, char** argv);
    StartupArguments(const StartupArguments&) = delete;
    StartupArguments& operator=(const StartupArguments&) = delete;

    // Both stay valid for the life of this object, as the application requires.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// While it exists, the failure to open a display ends the program with one line on standard
// error and exit status 1, instead of Qt's several-line message and an abort. Other messages of
// that time are held back and passed on when it goes.
class DisplayErrorGuard {
public:
    DisplayErrorGuard();
    ~DisplayErrorGuard();
    DisplayErrorGuard(const DisplayErrorGuard&) = delete;
    DisplayErrorGuard& operator=(const DisplayErrorGuard&) = delete;

private:
    QtMessageHandler previous_;
};

// The keyfile to open at start (`tessaro FILE`, as a file manager's "Open With" runs it), made
// absolute against the working folder; nothing without one. `arguments` are the application's
// after Qt took its own options: the first is the program. Other options are ignored as before;
// after "--" the next argument is the file even when it starts with "-". Only the first file
// counts.
std::optional<QString> KeyfileArgument(const QStringList& arguments);

// The line printed when no display can be opened, without its trailing newline.
std::string NoDisplayMessage();

}  // namespace tessaro
