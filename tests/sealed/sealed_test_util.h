// Small helpers shared by the seal and mount tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "keyfile.h"
#include "password_cipher.h"
#include "tabula_recta.h"
#include "test_bytes.h"

namespace tessaro::test {

// Copies the half-open range [from, to), which must lie within bytes.
inline Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(to));
}

// The input needs at least 16 bytes, or the size subtraction wraps around. A failed decryption is
// recorded without ending the test.
inline Bytes Unseal(const Bytes& sealed, std::string_view password) {
    Bytes plain(sealed.size() - 16);
    std::size_t length = 0;
    EXPECT_TRUE(DecryptWithPassword(sealed, plain, length, password));
    return plain;
}

// The result is 16 bytes longer than the input, so a 50-byte header becomes 66.
inline Bytes Seal(const Bytes& plain, std::string_view password) {
    Bytes sealed(plain.size() + 16);
    std::size_t length = 0;
    EXPECT_TRUE(EncryptWithPassword(plain, sealed, length, password));
    return sealed;
}

inline Pool PoolFrom(const Bytes& bytes) {
    Pool pool;
    BuildTabulaRecta(pool, bytes);
    return pool;
}

// Goes through the real loading, with its size limit and refusals, where PoolFrom builds straight
// from the bytes.
inline Pool LoadedPool(const std::filesystem::path& keyfile) {
    Pool pool;
    EXPECT_EQ(LoadKeyfile(keyfile, pool), KeyfileStatus::Loaded);
    return pool;
}

// Comparing ready as well keeps an unbuilt pool from matching a built one.
inline bool SamePool(const Pool& a, const Pool& b) {
    return a.ready == b.ready && a.symbols == b.symbols && a.alnum == b.alnum;
}

}  // namespace tessaro::test
