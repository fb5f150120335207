/*
 * Hardens the process first, then answers what needs no window, and only then creates the
 * application and reads the keyfile argument.
 */
#include <cstdio>
#include <string>

#include "process_guard.h"
#include "quillon_app.h"
#include "startup.h"

int main(int argc, char** argv) {
    tessaro::HardenProcess();
    // Answered before any window system is touched, so it works without a display.
    if (const std::optional<int> status = tessaro::AnswerWithoutWindow(argc, argv, stdout))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? *status : 1;
    tessaro::StartupArguments arguments(argc, argv);
    // An optional, so that the guard can be ended by reset() as soon as the application is
    // constructed, not at the end of main.
    std::optional<tessaro::DisplayErrorGuard> guard(std::in_place);
    tessaro::CQuillonApp app(arguments.argc(), arguments.argv());
    guard.reset();
    std::string unknownOption;
    const std::optional<QString> keyfile =
        tessaro::KeyfileArgument(arguments.Left(), arguments.AfterDashes(), unknownOption);
    // Checked before InitInstance, so a mistyped option ends with status 2 and a message on
    // stderr.
    if (!unknownOption.empty()) {
        std::fputs(tessaro::UnknownOptionMessage(unknownOption).c_str(), stderr);
        return 2;
    }
    app.InitInstance(keyfile);
    return 0;
}
