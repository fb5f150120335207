#include "steady_read.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "content_digest.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

// How long after a write a file is taken to be quiet: several ticks of the coarse clock that
// stamps modification times, and far longer than a write of a keyfile's size takes.
constexpr std::chrono::nanoseconds kSettle = std::chrono::milliseconds(20);

// Waits until the file's last write is kSettle old (not at all for an older one, and at most
// twice kSettle for a time set ahead of the clock).
void Settle(const FileStamp& stamp) {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    const std::chrono::nanoseconds age = now - std::chrono::nanoseconds(stamp.modifiedNs);
    if (age > -kSettle && age < kSettle) std::this_thread::sleep_for(kSettle - age);
}

}  // namespace

SteadyReads::SteadyReads(const ReadableFile& file) : file_(file), start_(file.Stamp()) {}

bool SteadyReads::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (!file_.ReadAt(offset, out)) return false;
    regions_.push_back({offset, out.size(), ContentDigest(out)});
    return true;
}

bool SteadyReads::WorthRetrying() const {
    const std::optional<FileStamp> now = file_.Stamp();
    return now && now->size == file_.Size();
}

bool SteadyReads::Confirm() const {
    if (!start_ || start_->size != file_.Size()) return false;
    const auto steady = [&] { return file_.Stamp() == start_; };
    Settle(*start_);
    file_.AwaitWriteInProgress();
    if (!steady()) return false;
    std::size_t longest = 0;
    for (const Region& r : regions_) longest = std::max(longest, r.length);
    SecretBytes again(longest);
    for (const Region& r : regions_) {
        const std::span<std::uint8_t> bytes = std::span(again).first(r.length);
        if (!file_.ReadAt(r.offset, bytes) || ContentDigest(bytes) != r.digest) return false;
    }
    return steady();
}

}  // namespace tessaro
