#include <cstdio>
#include <cstring>

#include "process_guard.h"
#include "quillon_app.h"

int main(int argc, char** argv) {
    tessaro::HardenProcess();
    // Answered before any window system is touched, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", TESSARO_VERSION_TEXT);
        return 0;
    }
    tessaro::CQuillonApp app(argc, argv);
    app.InitInstance();
    return 0;
}
