// The CLI tests run without a desktop: `derive --clip` must never reach the clipboard of whoever
// runs them. Done before main, in the program itself, so it holds however the tests are started.
#include <cstdlib>

namespace {

const bool kNoDesktop = [] {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    return true;
}();

}  // namespace
