// The few file operations the engine needs, on 64-bit sizes, for every platform alike
// (file_io_posix.cpp, file_io_win32.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "file_result.h"

namespace tessaro {

enum class FileCheck {
    Regular,       // a regular file (or a symbolic link to one) whose status could be read
    DoesNotExist,  // no such file, or a part of the path is not a folder
    Unreadable,    // exists, but cannot be reached or read (a folder that may not be searched)
    NotRegular,    // a folder, device, pipe or socket
    Busy,          // another program holds the file (its lock, or on Windows no sharing)
};

// Which file a path or an open file leads to: the same volume and file number is the same file,
// by whatever name, hard link or symbolic link it was reached. (Unix: the device and the inode;
// Windows: the volume serial number and the 128-bit file ID.)
struct FileId {
    std::uint64_t volume = 0;
    std::array<std::uint64_t, 2> file{};
    bool operator==(const FileId&) const = default;
};

// What changes when a file's bytes may have: its size, and the time its bytes last changed
// (nanoseconds since 1970).
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A regular file opened for reading; closed when it goes out of scope. The file is opened first
// and then checked (type, size) and read through that one handle, so a file replaced under
// its name meanwhile is never mixed with the one opened. Opening never blocks on a pipe or
// device (they are refused), but it waits for a seal that is appending to the file or cutting it
// back (a shared lock is held until the file is closed), so no half-written trailer is read.
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile() { Close(); }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return file_ != kNoFile; }
    // Closes the file (and lets go of its lock) before it goes out of scope; Size and Id stay.
    void Close();
    // Lets go of the lock but keeps the file open, so that its inode cannot be reused by a file
    // created meanwhile: Id stays a name for this file alone.
    void Unlock();
    // Why the file is not open: NotRegular, DoesNotExist or Unreadable; Regular when it is.
    FileCheck OpenCheck() const { return check_; }
    // Its size when it was opened (once a seal in progress had finished); 0 when not open.
    std::uint64_t Size() const { return size_; }
    FileId Id() const { return id_; }
    // Reads exactly out.size() bytes from `offset`; false on an error or an early end of file.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
    // Its size and modification time as they are now; nothing when they cannot be read. See
    // SteadyReads for telling a read that overlapped a write.
    std::optional<FileStamp> Stamp() const;
    // Returns once a write to the file that is under way has finished, on file systems that let
    // a reader wait for one (ext4, tmpfs, btrfs: a write holds the file's lock that a search for
    // data takes too); elsewhere at once. A writer that lost the processor in the middle of a
    // write leaves the file half rewritten for as long as it waits, longer than any fixed pause.
    void AwaitWriteInProgress() const;
    // Why opening or the last failed read failed (errno, or on Windows a system error code); 0
    // when the system gave no reason (a file that ended early, a folder or device refused here).
    int Error() const { return error_; }

private:
    // The open file: a descriptor on Unix, a handle on Windows (whose invalid value is -1 too).
    static constexpr std::intptr_t kNoFile = -1;
    std::intptr_t file_ = kNoFile;
    FileCheck check_ = FileCheck::DoesNotExist;
    // What the open file said once the lock was held: which file, and its size.
    FileId id_;
    std::uint64_t size_ = 0;
    mutable int error_ = 0;
};

enum class AppendResult {
    Appended,               // all bytes written and flushed to the storage device
    OpenFailed,             // nothing was changed
    NotRegular,             // the path is a folder, device, pipe or socket: nothing was written
    Busy,                   // another program holds the file: nothing was written
    WriteFailed,            // the file was cut back to its original length
    WriteFailedRemoved,     // the file did not exist before; the one created was removed again
    WriteFailedLeftEmpty,   // the file did not exist before; it is left behind empty
    WriteFailedUnrestored,  // cutting it back failed, or another program wrote to it meanwhile:
                            // part of the bytes remain
    Excluded,               // the path leads to the file the caller excluded: nothing was written
};

// Appends `bytes` to the end of a regular file, creating it (mode 0666 less the umask) when
// missing. All or nothing, as far as a file system allows:
// - Writers are serialised: an exclusive lock (flock; LockFileEx on Windows) is held from the
//   length query to the end of the append or cut-back, so a second AppendToFile on the same file
//   waits.
// - When a write fails part-way (disk full, file size limit), the file is cut back to its length
//   before the append, so its earlier bytes are exactly as before, but never below bytes that
//   another writer added meanwhile; a file that this call created is removed again.
// - Appended is reported only once the bytes are flushed to the device (fdatasync,
//   FlushFileBuffers).
// - SIGXFSZ from passing the file size limit is held off for the write, so the write fails with
//   EFBIG and the cut-back runs instead of the process being killed.
// - SIGINT, SIGTERM, SIGHUP and SIGQUIT are caught during the write: one that comes stops it,
//   the file is cut back as after a failed write (WriteFailed..., error EINTR), and the signal is
//   raised again before this returns, so it takes effect as it would have (mostly ending the
//   program). On Windows, Ctrl+C, Ctrl+Break and closing the console do the same (error
//   ERROR_OPERATION_ABORTED), and the program then ends as it would have.
// - `excluded` (when given) is a file the bytes must never go to, by whatever name the path
//   reaches it: it is compared with the file actually opened, under the lock, so a name that is
//   moved onto it meanwhile is caught too.
// The result is about the host (FileRole::Host) and carries the system's error code of the call
// that failed.
FileResult<AppendResult> AppendToFile(const std::filesystem::path& path,
                                      std::span<const std::uint8_t> bytes,
                                      const FileId* excluded = nullptr);

// Which file `path` leads to (following symbolic links); nothing when it names none.
std::optional<FileId> FileIdAt(const std::filesystem::path& path);

// Whether `path` leads to a regular file (following symbolic links). Unlike
// std::filesystem::is_regular_file, this takes paths of any length on Windows too.
bool IsRegularFileAt(const std::filesystem::path& path);

}  // namespace tessaro
