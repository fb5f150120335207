// What a test needs to know of the system it runs on.
#pragma once

#include <filesystem>

namespace tessaro::test {

// [low, high) of this thread's stack; both null when the system does not say.
void CurrentThreadStack(const char*& low, const char*& high);

// A file that came with the operating system (a public keyfile), of at least 51,200 bytes.
std::filesystem::path SystemProgramFile();

// Makes `link` a symbolic link to `target`; false where the system or its user cannot make one
// (Windows without the right to, and MinGW's standard library, which has no symbolic links).
bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace tessaro::test
