// Finds a byte pattern anywhere in this process's writable memory, through /proc/self/mem so that
// no unmapped page can fault: a secret that a freed block still holds shows up here, whoever freed
// it.
#pragma once

#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace tessaro::test {

// How many times `needle` lies in writable memory, not counting `needle`'s own buffer. The
// window read at a time has a mapping of its own, left out of the scan and zeroed after each use.
inline int CountInMemory(const std::string& needle) {
    constexpr std::size_t kWindow = 1 << 20;
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (mem < 0 || needle.empty()) return -1;
    void* mapped =
        ::mmap(nullptr, kWindow, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return -1;
    auto* window = static_cast<char*>(mapped);
    const auto windowStart = reinterpret_cast<unsigned long long>(window);
    const auto* own = needle.data();
    std::ifstream maps("/proc/self/maps");
    int found = 0;
    for (std::string line; std::getline(maps, line);) {
        unsigned long long from = 0, to = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%llx-%llx %4s", &from, &to, perms) != 3) continue;
        if (perms[0] != 'r' || perms[1] != 'w' || from == windowStart) continue;
        // Windows overlap by the needle's length less one, so that no hit is cut in two.
        for (unsigned long long at = from; at < to; at += kWindow - needle.size() + 1) {
            const std::size_t want =
                static_cast<std::size_t>(std::min<unsigned long long>(kWindow, to - at));
            const ssize_t got = ::pread(mem, window, want, static_cast<off_t>(at));
            if (got <= 0) break;
            const char* p = window;
            const char* end = window + got;
            while (const void* hit = ::memmem(p, static_cast<std::size_t>(end - p), needle.data(),
                                              needle.size())) {
                const auto* h = static_cast<const char*>(hit);
                if (reinterpret_cast<const char*>(
                        at + static_cast<unsigned long long>(h - window)) != own) {
                    ++found;
                }
                p = h + 1;
            }
            ::memset(window, 0, static_cast<std::size_t>(got));
            if (static_cast<std::size_t>(got) < want || at + want >= to) break;
        }
    }
    ::munmap(window, kWindow);
    ::close(mem);
    return found;
}

}  // namespace tessaro::test
