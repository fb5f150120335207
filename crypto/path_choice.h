// The start-up choice among a primitive's implementations (AES, byte sums): the best the
// processor runs, unless an environment variable names another one it runs.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace tessaro {

template <class Path, std::size_t N>
Path ChoosePath(Path best, const Path (&all)[N], const char* variable, const char* (*name)(Path),
                bool (*available)(Path)) {
    if (const char* wanted = std::getenv(variable)) {
        for (Path candidate : all) {
            if (std::string_view(wanted) == name(candidate) && available(candidate))
                return candidate;
        }
    }
    return best;
}

}  // namespace tessaro
