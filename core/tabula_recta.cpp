#include "tabula_recta.h"

#include "byte_sum.h"

namespace tessaro {
namespace {

template <std::uint32_t (*Sum)(const std::uint8_t*, std::size_t)>
void FillCells(Pool& pool, const std::uint8_t* p, std::size_t block) {
    for (std::size_t cell = 0; cell < kTabulaCells; ++cell, p += block) {
        const std::uint32_t sum = Sum(p, block);
        pool.symbols[cell] = kSymbolsAlphabet[sum % 105];
        pool.alnum[cell] = kAlnumAlphabet[sum % 72];
    }
}

}  // namespace

void BuildTabulaRecta(Pool& pool, std::span<const std::uint8_t> bytes) {
    pool.ready = false;
    const std::size_t block = TabulaBlockSize(bytes.size());
    // With fewer bytes than cells no block completes: the tables keep what they held. Bytes past
    // the last whole block are never summed.
    if (block > 0) {
#if defined(__x86_64__)
        if (CpuHasAvx2()) {
            FillCells<SumBytesAvx2>(pool, bytes.data(), block);
        } else {
            FillCells<SumBytesSse2>(pool, bytes.data(), block);
        }
#else
        FillCells<SumBytesPortable>(pool, bytes.data(), block);
#endif
    }
    pool.ready = true;
}

}  // namespace tessaro
