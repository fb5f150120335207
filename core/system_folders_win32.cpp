#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include "system_folders.h"

namespace tessaro {
namespace {

// Windows itself and the folders programs are installed into, for 64-bit and 32-bit programs.
const KNOWNFOLDERID* const kKnownSystemFolders[] = {
    &FOLDERID_Windows,
    &FOLDERID_System,
    &FOLDERID_SystemX86,
    &FOLDERID_ProgramFiles,
    &FOLDERID_ProgramFilesX86,
    &FOLDERID_ProgramFilesX64,
    &FOLDERID_ProgramFilesCommon,
    &FOLDERID_ProgramFilesCommonX86,
};

}  // namespace

const std::vector<std::filesystem::path>& SystemFolders() {
    static const std::vector<std::filesystem::path> folders = [] {
        std::vector<std::filesystem::path> found;
        for (const KNOWNFOLDERID* id : kKnownSystemFolders) {
            wchar_t* path = nullptr;
            if (SUCCEEDED(SHGetKnownFolderPath(*id, KF_FLAG_DONT_VERIFY, nullptr, &path)) &&
                path != nullptr && path[0] != L'\0') {
                found.emplace_back(path);
            }
            CoTaskMemFree(path);
        }
        return found;
    }();
    return folders;
}

bool SameFolderName(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Either slash separates: the root of "C:/Windows" is the root of "C:\Windows".
    std::wstring x = a.native(), y = b.native();
    for (std::wstring* name : {&x, &y}) {
        for (wchar_t& c : *name) {
            if (c == L'/') c = L'\\';
        }
    }
    return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(),
                                static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace tessaro
