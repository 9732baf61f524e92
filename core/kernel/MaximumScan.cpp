#include <cmath>
#include <cstring>

#include "core/kernel/GridKernel.h"
#include "core/kernel/MaximumTracker.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::kernel {

namespace {

// The scan keeps the last cell >= its running maximum, so it ends on the last
// cell equal to the largest non-NaN value M (when cell 0 is not NaN). It is
// found from the largest value of each block of cells: the last block whose
// largest value is M, searched backwards.
constexpr std::size_t kBlock = 1024;

// Largest non-NaN value of cells[begin, end); -inf when there is none.
double BlockMaxScalar(const double* cells, std::size_t begin, std::size_t end) {
    double m = kMinusInf;
    for (std::size_t k = begin; k < end; ++k)
        if (cells[k] > m)
            m = cells[k];
    return m;
}

using Lanes = double __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The same four lanes at a time; x > m fails for a NaN x, which never enters.
[[gnu::target("avx2")]] double BlockMaxAvx2(const double* cells, std::size_t begin,
                                            std::size_t end) {
    Lanes m0 = {kMinusInf, kMinusInf, kMinusInf, kMinusInf}, m1 = m0, m2 = m0, m3 = m0;
    std::size_t k = begin;
    for (; k + 16 <= end; k += 16) {
        const Lanes x0 = Load(cells + k), x1 = Load(cells + k + 4);
        const Lanes x2 = Load(cells + k + 8), x3 = Load(cells + k + 12);
        m0 = x0 > m0 ? x0 : m0;
        m1 = x1 > m1 ? x1 : m1;
        m2 = x2 > m2 ? x2 : m2;
        m3 = x3 > m3 ? x3 : m3;
    }
    for (; k + 4 <= end; k += 4) {
        const Lanes x = Load(cells + k);
        m0 = x > m0 ? x : m0;
    }
    double m = BlockMaxScalar(cells, k, end);
    for (const Lanes v : {m0, m1, m2, m3})
        for (int l = 0; l < 4; ++l)
            if (v[l] > m)
                m = v[l];
    return m;
}

struct BlockBest {
    double value = kMinusInf;
    std::size_t block = 0;
    bool found = false; // a block whose largest value is above -inf

    void Merge(const BlockBest& b) {
        if (b.found && (!found || b.value > value || (b.value == value && b.block > block)))
            *this = b;
    }
};

constexpr std::size_t kMaxScanTasks = 256;

} // namespace

GridMaximum FindGridMaximum(const double* cells, std::size_t count, Variant variant,
                            unsigned threads) {
    // A NaN first cell stays the maximum: nothing compares >= to it.
    if (std::isnan(cells[0]))
        return {cells[0], 0};
    if (threads == 0)
        threads = count >= kThreadedCellCount ? AvailableThreads() : 1;
    const bool avx2 = ResolveVariant(variant) == Variant::Avx2;
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    std::size_t tasks = threads > 1 ? std::size_t{threads} * 8 : 1;
    if (tasks > kMaxScanTasks)
        tasks = kMaxScanTasks;
    const std::size_t blocksPerTask = (blocks + tasks - 1) / tasks;
    BlockBest results[kMaxScanTasks];
    ParallelRows(
        blocks,
        [&](std::size_t first, std::size_t last) {
            BlockBest best;
            for (std::size_t b = first; b < last; ++b) {
                const std::size_t begin = b * kBlock;
                const std::size_t end = begin + kBlock < count ? begin + kBlock : count;
                const double m =
                    avx2 ? BlockMaxAvx2(cells, begin, end) : BlockMaxScalar(cells, begin, end);
                if (m > kMinusInf && m >= best.value)
                    best = {m, b, true};
            }
            results[first / blocksPerTask] = best;
        },
        blocksPerTask, threads);
    const std::size_t taskCount = (blocks + blocksPerTask - 1) / blocksPerTask;
    BlockBest best;
    for (std::size_t t = 0; t < taskCount; ++t)
        best.Merge(results[t]);
    // Without a block above -inf, cell 0 is -inf and so is the last cell
    // the scan keeps.
    const double value = best.found ? best.value : kMinusInf;
    const std::size_t begin = best.found ? best.block * kBlock : 0;
    const std::size_t end = best.found && begin + kBlock < count ? begin + kBlock : count;
    for (std::size_t k = end; k-- > begin;)
        if (cells[k] == value)
            return {cells[k], k};
    return {cells[0], 0}; // not reached: the range holds its largest value
}

} // namespace potmax::kernel
