#include <windows.h>

#include <string>

#include "test_platform.h"

namespace tessaro::test {

void CurrentThreadStack(const char*& low, const char*& high) {
    ULONG_PTR lowest = 0, highest = 0;
    ::GetCurrentThreadStackLimits(&lowest, &highest);
    low = reinterpret_cast<const char*>(lowest);
    high = reinterpret_cast<const char*>(highest);
}

std::filesystem::path SystemProgramFile() {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return std::filesystem::path(std::wstring(folder, length)) / L"kernel32.dll";
}

bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
    // Without developer mode or the right to, Windows refuses; the flag asks for the former.
    // Wine says yes and makes nothing, so the link is looked for.
    if (!::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return false;
    const DWORD attributes = ::GetFileAttributesW(link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace tessaro::test
