/*
 * Serves a fixed list of absolute paths, not checked against the disk, and compares path
 * components with case significant.
 */
#include "system_folders.h"

namespace tessaro {

const std::vector<std::filesystem::path>& SystemFolders() {
    // Built on the first call, once even if threads race; later calls return the same vector.
    static const std::vector<std::filesystem::path> folders = {
        "/usr",
        "/bin",
        "/sbin",
        "/lib",
        "/lib32",
        "/lib64",
        "/libx32",
        "/libexec",
        "/etc",
        "/opt",
        "/boot",
        "/snap",
        "/var/lib/flatpak",
        "/var/lib/snapd",
        "/var/cache/apt",
        "/nix/store",
        "/gnu/store",
    };
    return folders;
}

bool SameFolderName(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a == b;
}

}  // namespace tessaro
