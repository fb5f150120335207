#include <windows.h>

#include <cstdio>
#include <string>

#include "memory_lock.h"
#include "windows_text.h"

namespace tessaro {
namespace {

bool g_refusalReported = false;

// This program's name as the user started it ("tessaro-cli"), for the warning's prefix.
std::string ProgramName() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name.erase(0, slash + 1);
    if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0)
        name.resize(name.size() - 4);
    return name.empty() ? "tessaro" : Utf8FromWide(name);
}

// VirtualLock may lock only as much as the minimum working set less what the process needs to
// run; each refusal for that reason raises both bounds by the size asked for, once.
bool GrowWorkingSet(std::size_t size) {
    const HANDLE self = GetCurrentProcess();
    SIZE_T minimum = 0, maximum = 0;
    if (!GetProcessWorkingSetSize(self, &minimum, &maximum)) return false;
    return SetProcessWorkingSetSize(self, minimum + size, maximum + size) != 0;
}

}  // namespace

std::uintptr_t MemoryPageSize() {
    static const auto size = [] {
        SYSTEM_INFO info{};
        GetSystemInfo(&info);
        return static_cast<std::uintptr_t>(info.dwPageSize);
    }();
    return size;
}

bool LockRefusalReported() noexcept {
    return g_refusalReported;
}

// Callers hold the page count's lock, which also guards g_refusalReported.
void LockPages(const void* first, std::size_t size) noexcept {
    auto* p = const_cast<void*>(first);
    if (VirtualLock(p, size)) return;
    DWORD error = GetLastError();
    if (error == ERROR_WORKING_SET_QUOTA && GrowWorkingSet(size)) {
        if (VirtualLock(p, size)) return;
        error = GetLastError();
    }
    if (g_refusalReported) return;
    g_refusalReported = true;
    try {
        std::fprintf(stderr,
                     "%s: warning: secrets could not be locked in memory (%s), so they may be "
                     "written to disk.\n",
                     ProgramName().c_str(), WindowsErrorText(error).c_str());
    } catch (...) {
    }
}

void UnlockPages(const void* first, std::size_t size) noexcept {
    (void)VirtualUnlock(const_cast<void*>(first), size);
}

void ZeroSecretBytes(void* data, std::size_t size) noexcept {
    SecureZeroMemory(data, size);
}

}  // namespace tessaro
