// Reads of one open file that are checked afterwards for a writer at work meanwhile. A program
// that rewrites a file in place stamps its modification time when a write starts, and that clock
// moves only every few milliseconds, so a read that overlapped a rewrite can find the same size
// and time as before and still hold bytes of both contents. Reading every region again and
// comparing digests finds it; the whole read is then done again, a bounded number of times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "file_io.h"

namespace tessaro {

// How often a read that overlapped a write is tried in all before the file counts as changed.
inline constexpr int kSteadyReadAttempts = 3;

class SteadyReads {
public:
    explicit SteadyReads(const ReadableFile& file);

    // ReadableFile::ReadAt, noting a digest of the bytes for Confirm.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out);

    // Whether the bytes read are the ones the file held throughout: its size and modification time
    // are as when the reads began, and a second read of every region gives the same digest. The
    // second read comes after any write under way has ended (ReadableFile::AwaitWriteInProgress)
    // and, for a file written within the last few milliseconds, after that long, so it sees the
    // end of a rewrite that the first read met half done. Costs one more pass over the bytes.
    bool Confirm() const;

    // Whether trying again can help: the file still has the size it was opened with (a file that
    // grew or shrank needs opening again, which is the user's call).
    bool WorthRetrying() const;

private:
    struct Region {
        std::uint64_t offset;
        std::size_t length;
        std::uint64_t digest;
    };
    const ReadableFile& file_;
    std::optional<FileStamp> start_;
    std::vector<Region> regions_;
};

// Runs `attempt(SteadyReads&)` with fresh reads of `file` until `changed(result)` is false, at
// most kSteadyReadAttempts times, and returns the last result.
template <class Attempt, class Changed>
auto ReadSteadily(const ReadableFile& file, Attempt attempt, Changed changed) {
    for (int tried = 1;; ++tried) {
        SteadyReads reads(file);
        auto result = attempt(reads);
        if (tried == kSteadyReadAttempts || !changed(result) || !reads.WorthRetrying())
            return result;
    }
}

}  // namespace tessaro
