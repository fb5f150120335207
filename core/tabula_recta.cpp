#include "tabula_recta.h"

#include <algorithm>

#include "byte_sum.h"
#include "tabula_cells.h"

namespace tessaro {

TabulaBuilder::TabulaBuilder(std::uint64_t length)
    : block_(static_cast<std::size_t>(length / kTabulaCells)) {}

// Whole blocks go to SumBlocks in one call; a block split between two pieces is summed in parts.
// Bytes past the last whole block are never summed.
void TabulaBuilder::Add(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    while (block_ > 0 && n > 0 && cell_ < kTabulaCells) {
        if (inBlock_ > 0 || n < block_) {
            const std::size_t take = std::min(n, block_ - inBlock_);
            std::uint32_t part = 0;
            SumBlocks(p, take, 1, &part);
            sums_[cell_] += part;
            inBlock_ += take;
            p += take;
            n -= take;
            if (inBlock_ == block_) {
                ++cell_;
                inBlock_ = 0;
            }
        } else {
            const std::size_t whole = std::min(n / block_, kTabulaCells - cell_);
            SumBlocks(p, block_, whole, sums_.data() + cell_);
            cell_ += whole;
            p += whole * block_;
            n -= whole * block_;
        }
    }
}

// With fewer bytes than cells no block completes: the tables keep what they held.
void TabulaBuilder::Finish(Pool& pool) const {
    if (block_ > 0) {
        MakeCells(sums_.data(), kTabulaCells, std::uint64_t{block_} * 255, pool.symbols.data(),
                  pool.alnum.data());
    }
    pool.ready = true;
}

void BuildTabulaRecta(Pool& pool, std::span<const std::uint8_t> bytes) {
    TabulaBuilder builder(bytes.size());
    builder.Add(bytes);
    builder.Finish(pool);
}

}  // namespace tessaro
