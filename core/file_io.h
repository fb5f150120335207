// The few file operations the engine needs, on 64-bit sizes. The only place that talks to the
// operating system's file API, so another platform needs only another version of this file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace tessaro {

// The file's size, or nothing when its status cannot be queried (no such file, bad path).
std::optional<std::uint64_t> QueryFileSize(const std::filesystem::path& path);

// A file opened for reading; closed when it goes out of scope.
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Reads exactly out.size() bytes from `offset`; false on an error or an early end of file.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

private:
    int fd_ = -1;
};

enum class AppendResult {
    Appended,
    OpenFailed,            // nothing was changed
    WriteFailed,           // the file was cut back to its original length
    WriteFailedUnrestored  // and cutting it back failed too: part of the bytes remain
};

// Appends `bytes` to the end of the file, creating it (mode 0666 less the umask) when missing.
// All or nothing: when a write fails part-way (disk full, file size limit), the file is cut back
// to the length it had when it was opened, so its earlier bytes are exactly as before.
AppendResult AppendToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tessaro
