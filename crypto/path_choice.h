// The start-up choice among a primitive's implementations (AES, byte sums): the best the
// processor runs, unless an environment variable names another one it runs.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tessaro {

// A value the variable does not know, or one this processor cannot run, is not passed over in
// silence: one line on standard error names the valid values and the one used instead.
template <class Path, std::size_t N>
Path ChoosePath(Path best, const Path (&all)[N], const char* variable, const char* (*name)(Path),
                bool (*available)(Path)) {
    const char* wanted = std::getenv(variable);
    if (wanted == nullptr) return best;
    bool known = false;
    for (Path candidate : all) {
        if (std::string_view(wanted) != name(candidate)) continue;
        if (available(candidate)) return candidate;
        known = true;
    }
    std::string valid;
    for (Path candidate : all) {
        if (!available(candidate)) continue;
        if (!valid.empty()) valid += ", ";
        valid += name(candidate);
    }
    std::fprintf(stderr,
                 "%s: warning: '%s' is %s; the values this processor runs are %s; using %s\n",
                 variable, wanted, known ? "not run by this processor" : "not a known value",
                 valid.c_str(), name(best));
    return best;
}

}  // namespace tessaro
