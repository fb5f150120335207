#include <windows.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "file_io.h"
#include "interrupt_hold.h"
#include "lock_wait.h"

namespace tessaro {
namespace {

// Readers and writers alike let others read, write, rename and delete, as on Unix: who waits
// for whom is the locks' business. A file another program opened without sharing is busy.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path as CreateFileW takes it. A path of MAX_PATH characters or more (the folder's whole
// path counts for a relative one) is passed in its extended form ("\\?\C:\..."), which has no
// such limit; that form is taken literally, so the path is made absolute and normalised first.
std::wstring SystemPath(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    // Already extended, or a device ("\\.\pipe\..."): as it is.
    if (given.rfind(L"\\\\?\\", 0) == 0 || given.rfind(L"\\\\.\\", 0) == 0) return given;
    const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return given;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return given;
    full.resize(length);
    // Short paths as they were, so that names such as CON keep their meaning.
    if (full.size() < MAX_PATH - 12) return given;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share
    return L"\\\\?\\" + full;
}

HANDLE Handle(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

FileCheck CheckFromError(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_DIRECTORY:
            return FileCheck::DoesNotExist;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileCheck::Busy;
        default:
            return FileCheck::Unreadable;
    }
}

// What the system keeps about an open file: which file, its size, when its bytes last changed,
// and whether it is a file at all (not a folder, console, pipe or device).
struct OpenFileInfo {
    bool regular = false;
    bool deletePending = false;
    FileId id;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};

bool QueryInfo(HANDLE file, OpenFileInfo& info) {
    info = {};
    if (GetFileType(file) != FILE_TYPE_DISK) return true;  // not regular
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard)) {
        return false;
    }
    info.regular = (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && !standard.Directory;
    info.deletePending = standard.DeletePending != 0;
    info.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
    info.modified = basic.LastWriteTime.QuadPart;
    // The 128-bit ID where the file system has one (ReFS needs all of it); the older 64-bit
    // index otherwise.
    FILE_ID_INFO wide{};
    if (GetFileInformationByHandleEx(file, FileIdInfo, &wide, sizeof wide)) {
        std::uint64_t halves[2] = {};
        static_assert(sizeof halves == sizeof wide.FileId.Identifier);
        std::copy_n(wide.FileId.Identifier, sizeof halves, reinterpret_cast<BYTE*>(halves));
        info.id = {wide.VolumeSerialNumber, {halves[0], halves[1]}};
        return true;
    }
    BY_HANDLE_FILE_INFORMATION narrow{};
    if (!GetFileInformationByHandle(file, &narrow)) return false;
    info.id = {
        narrow.dwVolumeSerialNumber,
        {(static_cast<std::uint64_t>(narrow.nFileIndexHigh) << 32) | narrow.nFileIndexLow, 0}};
    return true;
}

// One try at locking the whole file, shared or exclusive, without waiting; GetLastError says why
// it Failed.
LockTry TryLockWhole(HANDLE file, bool exclusive) {
    OVERLAPPED at{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &at)) return LockTry::Locked;
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockTry::Held
                                                                      : LockTry::Failed;
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// Appends are written this much at a time, so that an interrupt is seen soon.
constexpr std::size_t kAppendChunk = 256 * 1024;

// Writes `size` bytes at `offset`, on after a short write; false with the reason on failure.
bool WriteAt(HANDLE file, std::uint64_t offset, const std::uint8_t* data, std::size_t size,
             DWORD& error) {
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED at = At(offset + done);
        DWORD put = 0;
        if (!WriteFile(file, data + done, static_cast<DWORD>(size - done), &put, &at)) {
            error = GetLastError();
            return false;
        }
        if (put == 0) {
            error = ERROR_WRITE_FAULT;
            return false;
        }
        done += put;
    }
    return true;
}

bool CutBackTo(HANDLE file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool RemoveOnClose(HANDLE file) {
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove) != 0;
}

}  // namespace

namespace {

// What the system keeps about the file `path` leads to, asking for no access at all, so that
// neither sharing nor permissions get in the way.
std::optional<OpenFileInfo> InfoAt(const std::filesystem::path& path) {
    const HANDLE named = CreateFileW(SystemPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return std::nullopt;
    OpenFileInfo info;
    const bool known = QueryInfo(named, info);
    CloseHandle(named);
    if (!known) return std::nullopt;
    return info;
}

}  // namespace

std::optional<FileId> FileIdAt(const std::filesystem::path& path) {
    const std::optional<OpenFileInfo> info = InfoAt(path);
    if (!info) return std::nullopt;
    return info->id;
}

bool IsRegularFileAt(const std::filesystem::path& path) {
    const std::optional<OpenFileInfo> info = InfoAt(path);
    return info && info->regular;
}

ReadableFile::ReadableFile(const std::filesystem::path& path) {
    // Backup semantics opens a folder too, so that it is refused as no file below rather than
    // as unreadable.
    const HANDLE file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        check_ = CheckFromError(error);
        error_ = check_ == FileCheck::Busy ? 0 : static_cast<int>(error);
        return;
    }
    OpenFileInfo info;
    if (!QueryInfo(file, info)) {
        error_ = static_cast<int>(GetLastError());
        check_ = FileCheck::Unreadable;
        CloseHandle(file);
        return;
    }
    if (!info.regular) {
        check_ = FileCheck::NotRegular;
        CloseHandle(file);
        return;
    }
    // A seal holds the exclusive lock while it appends or cuts back; waiting for it here means
    // the size below and every read see a finished trailer or none. A file system without locks
    // is read all the same; a lock that stays held gives up with nothing read.
    if (WaitForLock(path, [&] { return TryLockWhole(file, false); }) == LockWait::Busy) {
        check_ = FileCheck::Busy;
        CloseHandle(file);
        return;
    }
    if (!QueryInfo(file, info)) {
        error_ = static_cast<int>(GetLastError());
        check_ = FileCheck::Unreadable;
        CloseHandle(file);
        return;
    }
    file_ = reinterpret_cast<std::intptr_t>(file);
    check_ = FileCheck::Regular;
    id_ = info.id;
    size_ = info.size;
}

void ReadableFile::Close() {
    if (file_ != kNoFile) CloseHandle(Handle(file_));
    file_ = kNoFile;
}

void ReadableFile::Unlock() {
    if (file_ == kNoFile) return;
    OVERLAPPED at{};
    (void)UnlockFileEx(Handle(file_), 0, MAXDWORD, MAXDWORD, &at);
}

std::optional<FileStamp> ReadableFile::Stamp() const {
    OpenFileInfo now;
    if (file_ == kNoFile || !QueryInfo(Handle(file_), now)) return std::nullopt;
    // Windows counts 100 ns steps from 1601.
    constexpr std::int64_t k1970 = 116'444'736'000'000'000;
    return FileStamp{now.size, (now.modified - k1970) * 100};
}

void ReadableFile::AwaitWriteInProgress() const {
    // Windows has no reader-side wait for a write under way; the digests and the pause before the
    // second read are all there is.
}

bool ReadableFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (file_ == kNoFile) return false;
    std::size_t done = 0;
    while (done < out.size()) {
        OVERLAPPED at = At(offset + done);
        const auto want = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(Handle(file_), out.data() + done, want, &got, &at)) {
            const DWORD error = GetLastError();
            error_ = error == ERROR_HANDLE_EOF ? 0 : static_cast<int>(error);
            return false;
        }
        if (got == 0) {  // the file ended early (it shrank)
            error_ = 0;
            return false;
        }
        done += got;
    }
    return true;
}

FileResult<AppendResult> AppendToFile(const std::filesystem::path& path,
                                      std::span<const std::uint8_t> bytes, const FileId* excluded) {
    const auto result = [](AppendResult status, DWORD error) {
        return FileResult<AppendResult>{status, FileRole::Host, static_cast<int>(error)};
    };
    HANDLE file = INVALID_HANDLE_VALUE;
    bool created = false;
    OpenFileInfo info;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 100) return result(AppendResult::OpenFailed, ERROR_FILE_NOT_FOUND);
        // Reading too: the size and identity are asked of the handle. Deleting only for a file
        // this call makes, which a failed write removes again.
        file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        created = false;
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                               kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            created = true;
            if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
        }
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
                return result(AppendResult::Busy, 0);
            const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                return result(AppendResult::NotRegular, 0);
            return result(AppendResult::OpenFailed, error);
        }
        if (!QueryInfo(file, info)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return result(AppendResult::OpenFailed, error);
        }
        if (!info.regular) {
            CloseHandle(file);
            return result(AppendResult::NotRegular, 0);
        }
        // The lock goes with the handle. Held from here, the length and every byte up to the end
        // of the append or the cut-back are this writer's alone.
        DWORD error = 0;
        const LockWait locked = WaitForLock(path, [&] {
            const LockTry tried = TryLockWhole(file, true);
            error = GetLastError();
            return tried;
        });
        if (locked == LockWait::Busy) {
            // A file this call made is not left behind, unless the other program wrote to it.
            OpenFileInfo now;
            if (created && QueryInfo(file, now) && now.size == 0) RemoveOnClose(file);
            CloseHandle(file);
            return result(AppendResult::Busy, 0);
        }
        if (locked == LockWait::Failed || !QueryInfo(file, info)) {
            if (locked != LockWait::Failed) error = GetLastError();
            CloseHandle(file);
            return result(AppendResult::OpenFailed, error);
        }
        // A writer that failed on a file it had created removes it, and a program that saves by
        // renaming a new file over the old one replaces it: one that opened the file while
        // waiting for the lock may then hold a file nobody reaches by this name, and starts again.
        if (!info.deletePending && FileIdAt(path) == info.id) break;
        CloseHandle(file);
    }
    if (excluded != nullptr && info.id == *excluded) {
        // Never created here: a file that did not exist cannot be the excluded one.
        CloseHandle(file);
        return result(AppendResult::Excluded, 0);
    }
    const std::uint64_t originalSize = info.size;

    // Handling the console's interrupts from here on means a Ctrl+C or a closed console during
    // the write ends in the same cut-back as a failed write.
    const InterruptHold interrupts;
    std::size_t done = 0;
    bool failed = false;
    DWORD error = 0;
    while (done < bytes.size() && !InterruptHold::Interrupted()) {
        const std::size_t chunk = std::min(kAppendChunk, bytes.size() - done);
        if (!WriteAt(file, originalSize + done, bytes.data() + done, chunk, error)) {
            failed = true;
            break;
        }
        done += chunk;
    }
    // Success means the bytes are on the device, not only in the cache. After an interrupt they
    // are cut back below, so flushing them first would only make the user wait.
    if (!failed && !InterruptHold::Interrupted() && !FlushFileBuffers(file)) {
        failed = true;
        error = GetLastError();
    }
    if (InterruptHold::Interrupted()) {
        failed = true;
        error = ERROR_OPERATION_ABORTED;
    }
    if (!failed) {
        CloseHandle(file);
        return result(AppendResult::Appended, 0);
    }

    // Cut back only when the file holds exactly its old bytes and what was written of ours:
    // another program that does not take the lock may have appended meanwhile, and its bytes are
    // not ours to remove. A write that failed part-way may have left its part past `done`.
    AppendResult outcome = AppendResult::WriteFailedUnrestored;
    OpenFileInfo now;
    if (QueryInfo(file, now) && now.size >= originalSize &&
        now.size <= originalSize + bytes.size() && CutBackTo(file, originalSize)) {
        FlushFileBuffers(file);
        outcome = AppendResult::WriteFailed;
        if (created) {
            // Still under the lock, and the very file this call made, by its handle.
            outcome = AppendResult::WriteFailedLeftEmpty;
            if (RemoveOnClose(file)) outcome = AppendResult::WriteFailedRemoved;
        }
    }
    CloseHandle(file);
    // The reason the write failed, not one from the cut-back.
    return result(outcome, error);
}

}  // namespace tessaro
