// The folders that hold what the operating system and its packages installed: every machine with
// the same system has the same files there, so none of them makes a keyfile of one's own.
// system_folders_posix.cpp lists Unix's; system_folders_win32.cpp asks Windows for its known ones.
#pragma once

#include <filesystem>
#include <vector>

namespace tessaro {

// Absolute paths, found once.
const std::vector<std::filesystem::path>& SystemFolders();

// Whether two names of one path component are the same name on this system: byte for byte on
// Unix, without regard to case on Windows.
bool SameFolderName(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tessaro
