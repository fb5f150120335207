// Explicit byte-order loads and stores. The hashes read and write words big-endian and AES reads
// its columns little-endian, whatever the host is; going byte by byte keeps that independent of
// alignment and host order, and compilers turn each helper into a single load or store.
#pragma once

#include <cstdint>

namespace tessaro {

inline uint32_t load32_be(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline uint64_t load64_be(const uint8_t* p) {
    return (uint64_t(load32_be(p)) << 32) | load32_be(p + 4);
}

inline void store32_be(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

inline void store64_be(uint8_t* p, uint64_t v) {
    store32_be(p, uint32_t(v >> 32));
    store32_be(p + 4, uint32_t(v));
}

inline uint32_t load32_le(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void store32_le(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline uint64_t load64_le(const uint8_t* p) {
    return uint64_t(load32_le(p)) | (uint64_t(load32_le(p + 4)) << 32);
}

inline void store64_le(uint8_t* p, uint64_t v) {
    store32_le(p, uint32_t(v));
    store32_le(p + 4, uint32_t(v >> 32));
}

}  // namespace tessaro
