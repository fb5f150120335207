// The outcome of work on files, for every front end alike: what happened, which file it is about,
// and why, as the operating system said it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keyfile_strength.h"

namespace tessaro {

// Which of an operation's files a result is about.
enum class FileRole {
    Keyfile,     // a keyfile loaded, or the keyfile a seal reads
    SealedFile,  // the file a sealed keyfile is mounted from
    Host,        // the file a sealed keyfile is appended to
};

// "keyfile", "sealed file", "host file": how messages name the file.
const char* FileRoleName(FileRole role);

template <class Status>
struct FileResult {
    FileResult() = default;
    FileResult(Status status, FileRole file, int error = 0)
        : status(status), file(file), error(error) {}

    Status status{};
    FileRole file = FileRole::Keyfile;
    // The system's reason when a call on the file failed (an errno value; on Windows a system
    // error code); 0 when none did (a file too small, one that ended early, a wrong password).
    int error = 0;
    // For a keyfile refused as too small, the size its open file had: what the message shows,
    // rather than what a second look by name might find.
    std::optional<std::uint64_t> tooSmallSize;
    // For a keyfile found degenerate and not accepted, what its symbols table measured: what the
    // question or the refusal states.
    std::optional<TableStrength> degenerate;

    bool operator==(Status other) const { return status == other; }
};

// The system's words for `error`, an errno value or on Windows a system error code ("No space
// left on device", "There is not enough space on the disk"), in English; empty for 0.
std::string SystemReason(int error);

// `message` followed by the system's reason in brackets, or `message` alone for 0:
// "MESSAGE (Read-only file system)".
std::string WithSystemReason(std::string_view message, int error);

}  // namespace tessaro
