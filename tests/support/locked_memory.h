// What the kernel says about locked memory: a process's VmLck, and whether one address lies in a
// locked mapping (mlock splits the mappings, and a locked one carries the "lo" flag).
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace tessaro::test {

// VmLck of the process in kB ("self" for this one); -1 when it cannot be read.
inline long LockedKiB(const std::string& pid = "self") {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmLck:")) return std::stol(line.substr(6));
    }
    return -1;
}

// Whether the page that holds `address` in this process is locked in memory.
inline bool IsLockedPage(const void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long long from = 0, to = 0;
        // A mapping's first line is "from-to perms ..."; the lines after it are "Name: value".
        if (std::sscanf(line.c_str(), "%llx-%llx ", &from, &to) == 2) {
            inside = from <= a && a < to;
            continue;
        }
        if (inside && line.starts_with("VmFlags:")) {
            std::istringstream flags(line.substr(8));
            for (std::string flag; flags >> flag;) {
                if (flag == "lo") return true;
            }
            return false;
        }
    }
    return false;
}

}  // namespace tessaro::test
