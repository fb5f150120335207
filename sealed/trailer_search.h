// Finding the trailer a mount uses: the one at the end of the file, or, behind the remains of a
// seal that never finished (the program killed, a crash, a power cut), the last complete one
// before them that opens with the password.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "steady_read.h"

namespace tessaro {

// Where a sealed keyfile lies in its file.
struct SealedSpan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

enum class TrailerRead { Found, Absent, ReadFailed };

// Looks for a trailer that ends at the end of a file of `size` bytes, reading from the end only.
// On Found, `sealed` is where the sealed keyfile in front of its header lies.
TrailerRead ReadTrailer(SteadyReads& reads, std::uint64_t size, std::string_view password,
                        SealedSpan& sealed);

// Looks back from the end of a file of `size` bytes, whose end holds no trailer for `password`,
// for the last complete trailer that opens with it: a length byte as every seal writes it, in
// front of it a header that opens to the magic, and a sealed keyfile that fits in front of that.
// Whatever follows it is shorter than a whole trailer (a seal cut off part-way), so only the
// last 10 MiB and a trailer's overhead are searched. On Found, `sealed` is as for ReadTrailer.
TrailerRead FindEarlierTrailer(SteadyReads& reads, std::uint64_t size, std::string_view password,
                               SealedSpan& sealed);

}  // namespace tessaro
