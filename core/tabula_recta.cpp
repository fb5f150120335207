#include "tabula_recta.h"

#include "byte_sum.h"

namespace tessaro {

void BuildTabulaRecta(Pool& pool, std::span<const std::uint8_t> bytes) {
    pool.ready = false;
    const std::size_t block = TabulaBlockSize(bytes.size());
    // With fewer bytes than cells no block completes: the tables keep what they held. Bytes past
    // the last whole block are never summed.
    if (block > 0) {
        std::array<std::uint32_t, kTabulaCells> sums;
        SumBlocks(bytes.data(), block, kTabulaCells, sums.data());
        for (std::size_t cell = 0; cell < kTabulaCells; ++cell) {
            pool.symbols[cell] = kSymbolsAlphabet[sums[cell] % 105];
            pool.alnum[cell] = kAlnumAlphabet[sums[cell] % 72];
        }
    }
    pool.ready = true;
}

}  // namespace tessaro
