#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <iterator>

#include "file_io.h"
#include "interrupt_hold.h"
#include "lock_wait.h"
#include "write_all_posix.h"

namespace tessaro {
namespace {

FileCheck CheckFromErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? FileCheck::DoesNotExist : FileCheck::Unreadable;
}

template <class F>
int RetryOnInterrupt(F call) {
    int result;
    do {
        result = call();
    } while (result != 0 && errno == EINTR);
    return result;
}

// Holds SIGXFSZ off in this thread for its lifetime. Passing the file size limit then fails the
// write with EFBIG instead of killing the process; a signal the write raised is taken back
// before the old mask returns, one that was pending before is left for the program.
class FileSizeSignalHold {
public:
    FileSizeSignalHold() {
        sigset_t xfsz;
        sigemptyset(&xfsz);
        sigaddset(&xfsz, SIGXFSZ);
        ::pthread_sigmask(SIG_BLOCK, &xfsz, &saved_);
        sigset_t pending;
        sigemptyset(&pending);
        wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
    }
    ~FileSizeSignalHold() {
        if (!wasPending_ && sigismember(&saved_, SIGXFSZ) == 0) {
            sigset_t xfsz;
            sigemptyset(&xfsz);
            sigaddset(&xfsz, SIGXFSZ);
            const timespec now{0, 0};
            while (::sigtimedwait(&xfsz, nullptr, &now) == SIGXFSZ) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    FileSizeSignalHold(const FileSizeSignalHold&) = delete;
    FileSizeSignalHold& operator=(const FileSizeSignalHold&) = delete;

private:
    sigset_t saved_{};
    bool wasPending_ = false;
};

// Appends are written this much at a time, so that an interrupting signal is seen soon.
constexpr std::size_t kAppendChunk = 256 * 1024;

// Opens the file for appending without blocking on a pipe, creating it when missing. Sets
// `created` when this call made the file.
int OpenForAppend(const std::filesystem::path& path, bool& created,
                  FileResult<AppendResult>& failure) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = ::open(path.c_str(), kFlags);
        if (fd >= 0) {
            created = false;
            return fd;
        }
        // A pipe without a reader, or a device without its driver: not a file to append to.
        if (errno == ENXIO || errno == ENODEV || errno == EISDIR) {
            failure = {AppendResult::NotRegular, FileRole::Host, 0};
            return -1;
        }
        if (errno == EINTR) continue;
        if (errno != ENOENT) break;
        fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            created = true;
            return fd;
        }
        if (errno == EEXIST) {
            // A symbolic link to nothing: the exclusive create never follows it (someone could
            // point it anywhere), so the append cannot make its file; say that the file it names
            // does not exist rather than that one exists.
            struct stat link {};
            struct stat target {};
            if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
                ::stat(path.c_str(), &target) != 0 && errno == ENOENT)
                break;
        }
        if (errno != EEXIST && errno != EINTR) break;  // else someone made it meanwhile: open it
    }
    failure = {AppendResult::OpenFailed, FileRole::Host, errno};
    return -1;
}

// O_NONBLOCK was only there so that opening a pipe could not block; a regular file is then read
// and written in the ordinary way.
void ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` names the open file `st` describes (following symbolic links).
bool PathNames(const std::filesystem::path& path, const struct stat& st) {
    struct stat named {};
    return ::stat(path.c_str(), &named) == 0 && SameFile(named, st);
}

// When the file's bytes last changed, to the nanosecond: any write or truncation moves it. (The
// status change time would move too when a new file is renamed over this one, which leaves its
// bytes as they were.)
FileStamp StampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// One try at flock `operation` (LOCK_SH or LOCK_EX) without waiting; errno says why it Failed.
LockTry TryLock(int fd, int operation) {
    if (RetryOnInterrupt([&] { return ::flock(fd, operation | LOCK_NB); }) == 0)
        return LockTry::Locked;
    return errno == EWOULDBLOCK ? LockTry::Held : LockTry::Failed;
}

FileId IdOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), {static_cast<std::uint64_t>(st.st_ino), 0}};
}

int Descriptor(std::intptr_t file) {
    return static_cast<int>(file);
}

}  // namespace

ReadableFile::ReadableFile(const std::filesystem::path& path) {
    // O_NONBLOCK so that a pipe at the path is refused below rather than waited on; it has no
    // effect on reading a regular file.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error_ = errno;
        check_ = CheckFromErrno(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        check_ = FileCheck::Unreadable;
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        check_ = FileCheck::NotRegular;
        ::close(fd);
        return;
    }
    ClearNonBlocking(fd);
    // A seal holds the exclusive lock while it appends or cuts back; waiting for it here means
    // the size below and every read see a finished trailer or none. A file system without locks
    // is read all the same; a lock that stays held gives up with nothing read.
    if (WaitForLock(path, [&] { return TryLock(fd, LOCK_SH); }) == LockWait::Busy) {
        check_ = FileCheck::Busy;
        ::close(fd);
        return;
    }
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        check_ = FileCheck::Unreadable;
        ::close(fd);
        return;
    }
    file_ = fd;
    check_ = FileCheck::Regular;
    id_ = IdOf(st);
    size_ = static_cast<std::uint64_t>(st.st_size);
}

void ReadableFile::Close() {
    if (file_ != kNoFile) ::close(Descriptor(file_));
    file_ = kNoFile;
}

void ReadableFile::Unlock() {
    if (file_ != kNoFile) (void)::flock(Descriptor(file_), LOCK_UN);
}

std::optional<FileStamp> ReadableFile::Stamp() const {
    struct stat now {};
    if (file_ == kNoFile || ::fstat(Descriptor(file_), &now) != 0) return std::nullopt;
    return StampOf(now);
}

void ReadableFile::AwaitWriteInProgress() const {
    // Where the first data lies is of no interest (ENXIO for an empty file, EINVAL where the
    // search is not supported): only that the search waits for the write's lock.
    if (file_ != kNoFile) (void)::lseek(Descriptor(file_), 0, SEEK_DATA);
}

bool ReadableFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (file_ == kNoFile) return false;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(Descriptor(file_), out.data() + done, out.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {  // an error, or the file ended early (it shrank)
            error_ = got < 0 ? errno : 0;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::size_t WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, p + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return done;
}

std::optional<FileId> FileIdAt(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdOf(st);
}

bool IsRegularFileAt(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult<AppendResult> AppendToFile(const std::filesystem::path& path,
                                      std::span<const std::uint8_t> bytes, const FileId* excluded) {
    const auto result = [](AppendResult status, int error) {
        return FileResult<AppendResult>{status, FileRole::Host, error};
    };
    int fd = -1;
    bool created = false;
    struct stat st {};
    for (;;) {
        FileResult<AppendResult> failure = result(AppendResult::OpenFailed, 0);
        fd = OpenForAppend(path, created, failure);
        if (fd < 0) return failure;
        if (::fstat(fd, &st) != 0) {
            const int error = errno;
            ::close(fd);
            return result(AppendResult::OpenFailed, error);
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return result(AppendResult::NotRegular, 0);
        }
        ClearNonBlocking(fd);
        // The lock is released by close(). Held from here, the length and every byte up to the
        // end of the append or the cut-back are this writer's alone.
        int error = 0;
        const LockWait locked = WaitForLock(path, [&] {
            const LockTry tried = TryLock(fd, LOCK_EX);
            error = errno;
            return tried;
        });
        if (locked == LockWait::Busy) {
            // A file this call made is not left behind, unless the other program wrote to it.
            struct stat now {};
            if (created && ::fstat(fd, &now) == 0 && now.st_size == 0 && PathNames(path, now))
                ::unlink(path.c_str());
            ::close(fd);
            return result(AppendResult::Busy, 0);
        }
        if (locked == LockWait::Failed || ::fstat(fd, &st) != 0) {
            if (locked != LockWait::Failed) error = errno;
            ::close(fd);
            return result(AppendResult::OpenFailed, error);
        }
        // A writer that failed on a file it had created removes it, and a program that saves by
        // renaming a new file over the old one replaces it: one that opened the file while
        // waiting for the lock may then hold a file nobody reaches by this name, and starts again.
        if (st.st_nlink > 0 && PathNames(path, st)) break;
        ::close(fd);
    }
    if (excluded != nullptr && IdOf(st) == *excluded) {
        // Never created here: a file that did not exist cannot be the excluded one.
        ::close(fd);
        return result(AppendResult::Excluded, 0);
    }
    const off_t originalSize = st.st_size;

    // Catching the interrupting signals from here on means a Ctrl-C or a logout during the write
    // ends in the same cut-back as a failed write; the signal takes effect when this returns.
    const InterruptHold interrupts;
    std::size_t done = 0;
    bool failed = false;
    int error = 0;
    {
        const FileSizeSignalHold hold;
        while (done < bytes.size() && !InterruptHold::Interrupted()) {
            const std::size_t chunk = std::min(kAppendChunk, bytes.size() - done);
            const std::size_t put = WriteAll(fd, bytes.data() + done, chunk);
            done += put;
            if (put != chunk) {
                // Taken here: putting the signal mask back sets errno of its own.
                error = errno;
                failed = true;
                break;
            }
        }
    }
    // Success means the bytes are on the device, not only in the page cache. After an interrupt
    // they are cut back below, so flushing them first would only make the user wait.
    if (!failed && !InterruptHold::Interrupted() &&
        RetryOnInterrupt([&] { return ::fdatasync(fd); }) != 0) {
        failed = true;
        error = errno;
    }
    if (InterruptHold::Interrupted()) {
        failed = true;
        error = EINTR;
    }
    if (!failed) {
        if (created) {
            // The new name must be durable too; a folder that cannot be synced is no failure.
            const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
        ::close(fd);
        return result(AppendResult::Appended, 0);
    }

    // Cut back only when the file holds exactly its old bytes and ours: a program that does not
    // take the lock may have appended meanwhile, and its bytes are not ours to remove.
    AppendResult outcome = AppendResult::WriteFailedUnrestored;
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_size == originalSize + static_cast<off_t>(done) &&
        RetryOnInterrupt([&] { return ::ftruncate(fd, originalSize); }) == 0) {
        ::fdatasync(fd);
        outcome = AppendResult::WriteFailed;
        if (created) {
            // Still under the lock, and only when the name still points at this file.
            outcome = AppendResult::WriteFailedLeftEmpty;
            if (PathNames(path, now) && ::unlink(path.c_str()) == 0)
                outcome = AppendResult::WriteFailedRemoved;
        }
    }
    ::close(fd);
    // The reason the write failed, not one from the cut-back.
    return result(outcome, error);
}

}  // namespace tessaro
