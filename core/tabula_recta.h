// The pool: two 105 x 105 character tables built from a keyfile's bytes. Every password
// character is one cell of one of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "secure_wipe.h"

namespace tessaro {

inline constexpr std::size_t kTabulaSide = 105;
inline constexpr std::size_t kTabulaCells = kTabulaSide * kTabulaSide;  // 11,025

// 105 characters: printable ASCII in code order with the ten digits written twice.
inline constexpr char kSymbolsAlphabet[] =
    " !\"#$%&'()*+,-./01234567890123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~";
// 72 characters: the digits twice, then the small and the capital letters.
inline constexpr char kAlnumAlphabet[] =
    "01234567890123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(sizeof(kSymbolsAlphabet) - 1 == 105);
static_assert(sizeof(kAlnumAlphabet) - 1 == 72);

// Both tables row by row (cell (r, c) is element 105 * r + c), all zero until the first build.
struct Pool {
    std::array<char, kTabulaCells> symbols{};
    std::array<char, kTabulaCells> alnum{};
    bool ready = false;

    char SymbolsCell(std::size_t row, std::size_t col) const {
        return symbols[row * kTabulaSide + col];
    }
    char AlnumCell(std::size_t row, std::size_t col) const {
        return alnum[row * kTabulaSide + col];
    }
};

// A pool of its own, as secret as the keyfile: locked in memory (kept out of swap) for as long as
// it lives and wiped when it goes. Starts all zero, like Pool.
class SecretPool {
public:
    Pool& operator*() const { return *pool_; }
    Pool* operator->() const { return pool_.get(); }

private:
    const std::unique_ptr<Pool> pool_ = std::make_unique<Pool>();
    const LockedSecret locked_{pool_.get(), sizeof(Pool)};  // goes first: wiped before freed
};

// Fills both tables from consecutive blocks of B = bytes.size() / 11025 bytes each (cell k from
// bytes k*B .. k*B+B-1) and marks the pool ready. With fewer than 11,025 bytes no cell is written
// but the pool is still marked ready.
void BuildTabulaRecta(Pool& pool, std::span<const uint8_t> bytes);

// The same build from bytes that arrive in pieces, so that a keyfile is summed as it is read and
// never held whole. Construct with the total length, Add every byte in order, then Finish: the
// pool is the one BuildTabulaRecta gives for all the bytes at once, and it is not touched before
// Finish. The block sums fix the tables, so they are as secret as the keyfile: locked in memory
// while the builder lives (on the caller's stack, mostly) and wiped when it goes.
class TabulaBuilder {
public:
    explicit TabulaBuilder(std::uint64_t length);
    TabulaBuilder(const TabulaBuilder&) = delete;
    TabulaBuilder& operator=(const TabulaBuilder&) = delete;

    void Add(std::span<const uint8_t> bytes);
    void Finish(Pool& pool) const;

private:
    std::size_t block_;
    std::size_t cell_ = 0;     // the cell whose block comes next
    std::size_t inBlock_ = 0;  // bytes of that block already summed
    std::array<std::uint32_t, kTabulaCells> sums_{};
    LockedSecret sumsLocked_{sums_.data(), sizeof sums_};
};

// The block size a buffer of `length` bytes gives.
constexpr std::size_t TabulaBlockSize(std::size_t length) {
    return length / kTabulaCells;
}

}  // namespace tessaro
