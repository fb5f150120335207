// The few file operations the engine needs, on 64-bit sizes. The only place that talks to the
// operating system's file API, so another platform needs only another version of this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "file_result.h"

namespace tessaro {

enum class FileCheck {
    Regular,       // a regular file (or a symbolic link to one) whose status could be read
    DoesNotExist,  // no such file, or a part of the path is not a folder
    Unreadable,    // exists, but cannot be reached or read (a folder that may not be searched)
    NotRegular,    // a folder, device, pipe or socket
};

struct FileStatus {
    FileCheck check = FileCheck::DoesNotExist;
    std::uint64_t size = 0;  // valid for Regular
    int error = 0;           // why the status could not be read (errno); 0 otherwise
};

// What is at `path` (following symbolic links) and, for a regular file, its size.
FileStatus QueryFile(const std::filesystem::path& path);

// A regular file opened for reading; closed when it goes out of scope. Opening never blocks (a
// pipe or device at the path is refused, not waited on).
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Why the file is not open: NotRegular, DoesNotExist or Unreadable; Regular when it is.
    FileCheck OpenCheck() const { return check_; }
    // Reads exactly out.size() bytes from `offset`; false on an error or an early end of file.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
    // Why opening or the last failed read failed (errno); 0 when the system gave no reason (a
    // file that ended early, a folder or device refused here).
    int Error() const { return error_; }

private:
    int fd_ = -1;
    FileCheck check_ = FileCheck::DoesNotExist;
    mutable int error_ = 0;
};

enum class AppendResult {
    Appended,              // all bytes written and flushed to the storage device
    OpenFailed,            // nothing was changed
    NotRegular,            // the path is a folder, device, pipe or socket: nothing was written
    WriteFailed,           // the file was cut back to its original length
    WriteFailedRemoved,    // the file did not exist before; the one created was removed again
    WriteFailedLeftEmpty,  // the file did not exist before; it is left behind empty
    WriteFailedUnrestored  // cutting it back failed, or another program wrote to it meanwhile:
                           // part of the bytes remain
};

// Writes `size` bytes from `data` to the open descriptor `fd`, writing on after a short write
// and retrying after a signal. Returns how many were written: all of them, unless a write failed
// (errno then says why; EIO for a write that took nothing).
std::size_t WriteAll(int fd, const void* data, std::size_t size);

// Appends `bytes` to the end of a regular file, creating it (mode 0666 less the umask) when
// missing. All or nothing, as far as a file system allows:
// - Writers are serialised: an exclusive advisory lock (flock) is held from the length query to
//   the end of the append or cut-back, so a second AppendToFile on the same file waits.
// - When a write fails part-way (disk full, file size limit), the file is cut back to its length
//   before the append, so its earlier bytes are exactly as before, but never below bytes that
//   another writer added meanwhile; a file that this call created is removed again.
// - Appended is reported only once the bytes are flushed to the device (fdatasync).
// - SIGXFSZ from passing the file size limit is held off for the write, so the write fails with
//   EFBIG and the cut-back runs instead of the process being killed.
// The result is about the host (FileRole::Host) and carries the errno of the call that failed.
FileResult<AppendResult> AppendToFile(const std::filesystem::path& path,
                                      std::span<const std::uint8_t> bytes);

}  // namespace tessaro
