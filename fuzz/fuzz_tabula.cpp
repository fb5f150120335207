// The table build's byte sums: the portable, SSE2 and AVX2 versions must agree on any bytes,
// block size and block count, and the build itself must fill both tables from their alphabets.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "byte_sum.h"
#include "tabula_recta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaro;
    if (size < 2) return 0;
    // The first two bytes pick the block size (1 .. 1024, so that the vector loops' tails and
    // the 16-bit lane limits are reached); the rest are the bytes summed.
    const std::size_t block = 1 + ((static_cast<std::size_t>(data[0]) << 8 | data[1]) % 1024);
    const std::uint8_t* p = data + 2;
    const std::size_t n = size - 2;
    const std::size_t count = n / block;
    if (count > 0) {
        // Exactly sized copy, so that ASan sees any read past block * count.
        std::vector<std::uint8_t> bytes(p, p + block * count);
        std::vector<std::uint32_t> portable(count), other(count);
        SumBlocksPortable(bytes.data(), block, count, portable.data());
        std::uint32_t total = 0;
        for (std::size_t i = 0; i < block * count; ++i) total += bytes[i];
        std::uint32_t sumOfSums = 0;
        for (std::uint32_t s : portable) sumOfSums += s;
        if (total != sumOfSums) abort();
#if defined(__x86_64__)
        SumBlocksSse2(bytes.data(), block, count, other.data());
        if (other != portable) abort();
        if (CpuHasAvx2()) {
            SumBlocksAvx2(bytes.data(), block, count, other.data());
            if (other != portable) abort();
        }
#endif
        SumBlocks(bytes.data(), block, count, other.data());
        if (other != portable) abort();
    }

    // The build from a buffer repeated up to one byte per cell or more.
    if (n == 0) return 0;
    std::vector<std::uint8_t> keyfile;
    while (keyfile.size() < kTabulaCells + n % 4096) keyfile.insert(keyfile.end(), p, p + n);
    Pool pool;
    BuildTabulaRecta(pool, keyfile);
    if (!pool.ready) abort();
    for (std::size_t i = 0; i < kTabulaCells; ++i) {
        if (std::memchr(kSymbolsAlphabet, pool.symbols[i], sizeof kSymbolsAlphabet - 1) ==
                nullptr ||
            std::memchr(kAlnumAlphabet, pool.alnum[i], sizeof kAlnumAlphabet - 1) == nullptr)
            abort();
    }
    return 0;
}
