// UTF-16 unit -> Windows-1252 byte, sorted by unit. Units not listed convert to "?".
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

struct AnsiBestFitEntry {
    std::uint16_t unit;
    std::uint8_t byte;
};

extern const AnsiBestFitEntry kAnsiBestFit[];
extern const std::size_t kAnsiBestFitCount;

}  // namespace tessaro
