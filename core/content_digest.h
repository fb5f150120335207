// A fast 64-bit digest of bytes, for telling whether two reads of a file gave the same bytes. Not
// a cryptographic hash: whoever can write the file can give it any bytes anyway, so it only has to
// make an accidental match of two different contents as unlikely as a random 64-bit value.
#pragma once

#include <cstdint>
#include <span>

namespace tessaro {

std::uint64_t ContentDigest(std::span<const std::uint8_t> bytes);

}  // namespace tessaro
