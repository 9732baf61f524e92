#include "GridKernel.h"

#include <immintrin.h>
#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "LoadPower.h"
#include "PowerGrid.h"
#include "WorkerPool.h"

namespace potmax::kernel {

namespace {

// Values that depend on the column only, padded by four copies of the first
// column in front and of the last column behind, so that a vector reaching
// past either end of a row still works on loads of that row.
struct ColumnTables {
    static constexpr std::size_t kPad = 4;
    std::unique_ptr<double[]> storage;
    const double* xl = nullptr;  // XL(j)
    const double* bI2 = nullptr; // (XL + Xe)^2
    const double* zbI = nullptr; // 0 * (XL + Xe): keeps the sign and the NaN of the literal sum
    const double* EbI = nullptr; // E * (XL + Xe)
    double maxAbsXl = 0.0;       // largest |XL|, NaN when some XL is NaN
    double maxBI2 = 0.0;         // largest (XL + Xe)^2, likewise

    bool Build(std::size_t side, double E, double Xe, double xStep, double half) {
        const std::size_t len = side + 2 * kPad;
        storage.reset(new (std::nothrow) double[4 * len]);
        if (!storage)
            return false;
        double* x = storage.get();
        double* b2 = x + len;
        double* zb = b2 + len;
        double* eb = zb + len;
        for (std::size_t p = 0; p < len; ++p) {
            std::size_t j = p < kPad ? 0 : p - kPad;
            if (j >= side)
                j = side - 1;
            const double xlj = xStep * (static_cast<double>(j) - half);
            const double bI = xlj + Xe;
            x[p] = xlj;
            b2[p] = bI * bI;
            maxAbsXl = std::fabs(xlj) > maxAbsXl || std::isnan(xlj) ? std::fabs(xlj) : maxAbsXl;
            maxBI2 = b2[p] > maxBI2 || std::isnan(b2[p]) ? b2[p] : maxBI2;
            zb[p] = 0.0 * bI;
            eb[p] = E * bI;
        }
        xl = x + kPad;
        bI2 = b2 + kPad;
        zbI = zb + kPad;
        EbI = eb + kPad;
        return true;
    }
};

// Values that depend on the row only.
struct RowTerms {
    double rl, bR, bR2, EbR, zbR;

    RowTerms(double rStep, std::size_t i, double E, double Re)
        : rl(rStep * static_cast<double>(i)), bR(rl + Re), bR2(bR * bR), EbR(E * bR),
          zbR(0.0 * bR) {}

    // True when no cell of the row can meet a zero divisor or leave the
    // double range. With g = |E| / |bR| and a = |RL| + max |XL|: the divisor
    // d lies in [bR^2, bR^2 + max bI^2], |E bR| and |E bI| are below g d, the
    // parts of IL below g, those of VL below 2 a g and those of the complex
    // power below 4 a g^2 (each up to a few roundings). Bounds of 1e300 leave
    // room for all of them, and any NaN fails the comparisons.
    bool Defined(double E, const ColumnTables& t) const {
        constexpr double kLimit = 1e300;
        const double g = std::fabs(E) / std::fabs(bR);
        const double a = std::fabs(rl) + t.maxAbsXl;
        const double dMax = bR2 + t.maxBI2;
        return bR2 > 0.0 && dMax <= kLimit && g <= kLimit && g * dMax <= kLimit && a <= kLimit &&
               a * g <= kLimit && (a * g) * g <= kLimit;
    }
};

struct Flags {
    bool zero = false;
    bool notFinite = false;
};

// Each row function stores the power of every cell. Without Check it only
// runs on rows whose cells are all defined (RowTerms::Defined). With Check it
// returns true when some cell may be undefined: den * sR * sI is not finite
// whenever the load-power sequence of a cell meets a zero divisor or a
// non-finite step, since a zero divisor makes the current infinite or NaN and
// a non-finite current or voltage carries on into the active power. (The
// product alone may also overflow; the exact pass below then decides.)
template <bool Check>
bool FillRowScalar(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r) {
    double acc = 0.0;
    for (std::size_t j = 0; j < side; ++j) {
        const double xl = t.xl[j];
        const double den = r.bR2 + t.bI2[j];
        const double ilR = (r.EbR + t.zbI[j]) / den;
        const double ilI = (r.zbR - t.EbI[j]) / den;
        const double vlR = (r.rl * ilR) - (xl * ilI);
        const double vlI = (r.rl * ilI) + (xl * ilR);
        const double cjI = -ilI;
        const double sR = (vlR * ilR) - (vlI * cjI);
        row[j] = sR;
        if constexpr (Check) {
            const double sI = (vlR * cjI) + (vlI * ilR);
            const double q = (den * sR) * sI;
            acc += q - q;
        }
    }
    return acc != acc;
}

struct RowVectors {
    __m256d rl, bR2, EbR, zbR, sign;
};

// Four neighbouring cells of a row, from column j0 on.
template <bool Check>
__attribute__((target("avx2"), always_inline)) inline __m256d
Power4(const ColumnTables& t, std::ptrdiff_t j0, const RowVectors& r, __m256d& acc) {
    const __m256d xl = _mm256_loadu_pd(t.xl + j0);
    const __m256d den = _mm256_add_pd(r.bR2, _mm256_loadu_pd(t.bI2 + j0));
    const __m256d ilR = _mm256_div_pd(_mm256_add_pd(r.EbR, _mm256_loadu_pd(t.zbI + j0)), den);
    const __m256d ilI = _mm256_div_pd(_mm256_sub_pd(r.zbR, _mm256_loadu_pd(t.EbI + j0)), den);
    const __m256d vlR = _mm256_sub_pd(_mm256_mul_pd(r.rl, ilR), _mm256_mul_pd(xl, ilI));
    const __m256d vlI = _mm256_add_pd(_mm256_mul_pd(r.rl, ilI), _mm256_mul_pd(xl, ilR));
    const __m256d cjI = _mm256_xor_pd(ilI, r.sign);
    const __m256d sR = _mm256_sub_pd(_mm256_mul_pd(vlR, ilR), _mm256_mul_pd(vlI, cjI));
    if constexpr (Check) {
        const __m256d sI = _mm256_add_pd(_mm256_mul_pd(vlR, cjI), _mm256_mul_pd(vlI, ilR));
        const __m256d q = _mm256_mul_pd(_mm256_mul_pd(den, sR), sI);
        acc = _mm256_add_pd(acc, _mm256_sub_pd(q, q));
    }
    return sR;
}

// The lanes of v that fall in columns 0..side-1 of the row.
__attribute__((target("avx2"))) inline void StorePart(double* out, __m256d v, std::ptrdiff_t j0,
                                                      std::size_t side) {
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, v);
    for (std::ptrdiff_t l = 0; l < 4; ++l) {
        const std::ptrdiff_t j = j0 + l;
        if (j >= 0 && j < static_cast<std::ptrdiff_t>(side))
            out[l] = lanes[l];
    }
}

template <bool Stream, bool Check>
__attribute__((target("avx2"))) bool FillRowAvx2(double* row, std::size_t side,
                                                 const ColumnTables& t, const RowTerms& r) {
    // Vectors sit on 32-byte boundaries of the grid; the first and the last of
    // a row may reach into the neighbouring rows and store only their own lanes.
    const std::size_t head = (reinterpret_cast<std::uintptr_t>(row) & 31) / sizeof(double);
    double* const base = row - head;
    const std::size_t vectors = (head + side + 3) / 4;
    const RowVectors rv{_mm256_set1_pd(r.rl), _mm256_set1_pd(r.bR2), _mm256_set1_pd(r.EbR),
                        _mm256_set1_pd(r.zbR), _mm256_set1_pd(-0.0)};
    __m256d acc = _mm256_setzero_pd();
    const std::ptrdiff_t j0 = -static_cast<std::ptrdiff_t>(head);
    StorePart(base, Power4<Check>(t, j0, rv, acc), j0, side);
    if (vectors == 1)
        return _mm256_movemask_pd(_mm256_cmp_pd(acc, acc, _CMP_UNORD_Q)) != 0;
    std::size_t m = 1;
    for (; m + 2 < vectors; m += 2) {
        const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(4 * m) + j0;
        const __m256d p0 = Power4<Check>(t, j, rv, acc);
        const __m256d p1 = Power4<Check>(t, j + 4, rv, acc);
        if constexpr (Stream) {
            _mm256_stream_pd(base + 4 * m, p0);
            _mm256_stream_pd(base + 4 * m + 4, p1);
        } else {
            _mm256_store_pd(base + 4 * m, p0);
            _mm256_store_pd(base + 4 * m + 4, p1);
        }
    }
    for (; m + 1 < vectors; ++m) {
        const __m256d p = Power4<Check>(t, static_cast<std::ptrdiff_t>(4 * m) + j0, rv, acc);
        if constexpr (Stream)
            _mm256_stream_pd(base + 4 * m, p);
        else
            _mm256_store_pd(base + 4 * m, p);
    }
    const std::ptrdiff_t jl = static_cast<std::ptrdiff_t>(4 * m) + j0;
    StorePart(base + 4 * m, Power4<Check>(t, jl, rv, acc), jl, side);
    return _mm256_movemask_pd(_mm256_cmp_pd(acc, acc, _CMP_UNORD_Q)) != 0;
}

void StoreFence() { _mm_sfence(); }

// The row again, one cell at a time, sorting out each undefined cell as the
// reference fill does: it keeps 0 and is counted.
void SettleRow(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
               double E, double Xe, Flags& flags) {
    for (std::size_t j = 0; j < side; ++j) {
        const double xl = t.xl[j];
        const double bR = r.bR;
        const double bI = xl + Xe;
        const double den = (bR * bR) + (bI * bI);
        if (den == 0.0) {
            row[j] = 0.0;
            flags.zero = true;
            continue;
        }
        const double ilR = ((E * bR) + (0.0 * bI)) / den;
        const double ilI = ((0.0 * bR) - (E * bI)) / den;
        const double vlR = (r.rl * ilR) - (xl * ilI);
        const double vlI = (r.rl * ilI) + (xl * ilR);
        const double cjI = -ilI;
        const double sR = (vlR * ilR) - (vlI * cjI);
        const double sI = (vlR * cjI) + (vlI * ilR);
        if (std::isfinite(den) && std::isfinite(ilR) && std::isfinite(ilI) && std::isfinite(vlR) &&
            std::isfinite(vlI) && std::isfinite(sR) && std::isfinite(sI)) {
            row[j] = sR;
        } else {
            row[j] = 0.0;
            flags.notFinite = true;
        }
    }
}

using RowFn = bool (*)(double*, std::size_t, const ColumnTables&, const RowTerms&);

struct FillJob {
    double* cells;
    std::size_t side;
    std::size_t rowsPerTask;
    const ColumnTables* tables;
    double E, Re, Xe, rStep;
    RowFn fill;        // rows whose every cell is defined
    RowFn fillChecked; // the others
    bool stream;
    std::atomic<bool> zero{false};
    std::atomic<bool> notFinite{false};
};

void FillTask(void* context, std::size_t task) {
    FillJob& job = *static_cast<FillJob*>(context);
    const std::size_t first = task * job.rowsPerTask;
    std::size_t end = first + job.rowsPerTask;
    if (end > job.side)
        end = job.side;
    Flags flags;
    for (std::size_t i = first; i < end; ++i) {
        double* row = job.cells + i * job.side;
        const RowTerms r(job.rStep, i, job.E, job.Re);
        const RowFn fill = r.Defined(job.E, *job.tables) ? job.fill : job.fillChecked;
        if (fill(row, job.side, *job.tables, r)) {
            if (job.stream)
                StoreFence();
            SettleRow(row, job.side, *job.tables, r, job.E, job.Xe, flags);
        }
    }
    if (job.stream)
        StoreFence();
    if (flags.zero)
        job.zero.store(true, std::memory_order_relaxed);
    if (flags.notFinite)
        job.notFinite.store(true, std::memory_order_relaxed);
}

Variant Resolve(Variant v) {
    if (v == Variant::Best || v == Variant::Avx2)
        return Avx2Supported() ? Variant::Avx2 : Variant::Scalar;
    return Variant::Scalar;
}

// Grids larger than the last-level cache are written past it and backed by
// huge pages: fewer page faults and TLB misses, the same cells.
constexpr std::size_t kStreamBytes = std::size_t{32} << 20;

void AdviseHugePages(double* cells, std::size_t bytes) {
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(cells) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(cells) + bytes) & ~(kHuge - 1);
    if (end > begin)
        (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// IL, VL and the scratch slots as the cell-by-cell fill leaves them: from the
// sequence of cell (N, N), whose current and voltage are those of the last
// cell before it with a divisor other than 0 when its own is 0.
void LeaveLastCellInRecord(CircuitState& s, std::size_t side, const ColumnTables& t,
                           double rStep) {
    const auto divisor = [&](std::size_t i, std::size_t j) {
        const double bR = (rStep * static_cast<double>(i)) + s.Re;
        const double bI = t.xl[j] + s.Xe;
        return (bR * bR) + (bI * bI);
    };
    double unused = 0.0;
    if (divisor(side - 1, side - 1) == 0.0) {
        for (std::size_t c = side * side - 1; c-- > 0;) {
            if (divisor(c / side, c % side) != 0.0) {
                (void)RunLoadPowerSequence(s, rStep * static_cast<double>(c / side),
                                           t.xl[c % side], unused);
                break;
            }
        }
    }
    (void)RunLoadPowerSequence(s, rStep * static_cast<double>(side - 1), t.xl[side - 1], unused);
}

} // namespace

bool Avx2Supported() noexcept {
    static const bool supported = [] {
        __builtin_cpu_init(); // may run before the library's own constructors
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
}

unsigned AvailableThreads() { return WorkerPool::Shared().Threads(); }

ComputeStatus FillPowerGrid(CircuitState& s, Variant variant, unsigned threads) {
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    const std::size_t side = static_cast<std::size_t>(s.N) + 1;
    // Every cell is written below, so a grid of the same size is refilled in
    // place: the fresh pages of a new one cost as much as the fill itself.
    const bool fresh = s.PowerGrid.Side() != side;
    if (fresh) {
        try {
            s.PowerGrid.Recreate(side);
        } catch (const std::bad_alloc&) {
            return ComputeStatus::OutOfMemory;
        }
    }

    const double n = s.N;
    const double half = n / 2;
    const double rStep = (s.k * s.Re) / n;
    const double xStep = (s.k * s.Xe) / half;
    ColumnTables tables;
    if (!tables.Build(side, s.E, s.Xe, xStep, half))
        return ComputeStatus::OutOfMemory;

    const std::size_t cells = side * side;
    const std::size_t bytes = cells * sizeof(double);
    const bool stream = bytes >= kStreamBytes;
    if (stream && fresh)
        AdviseHugePages(s.PowerGrid.Row(0), bytes);
    if (threads == 0)
        threads = cells >= kThreadedCellCount ? AvailableThreads() : 1;

    FillJob job;
    job.cells = s.PowerGrid.Row(0);
    job.side = side;
    job.tables = &tables;
    job.E = s.E;
    job.Re = s.Re;
    job.Xe = s.Xe;
    job.rStep = rStep;
    job.stream = false;
    if (Resolve(variant) == Variant::Avx2) {
        job.stream = stream;
        job.fill = stream ? &FillRowAvx2<true, false> : &FillRowAvx2<false, false>;
        job.fillChecked = stream ? &FillRowAvx2<true, true> : &FillRowAvx2<false, true>;
    } else {
        job.fill = &FillRowScalar<false>;
        job.fillChecked = &FillRowScalar<true>;
    }
    const std::size_t tasks = threads > 1 ? std::size_t{threads} * 8 : 1;
    job.rowsPerTask = (side + tasks - 1) / tasks;
    const std::size_t taskCount = (side + job.rowsPerTask - 1) / job.rowsPerTask;
    WorkerPool::Shared().Run(taskCount, threads, &FillTask, &job);

    LeaveLastCellInRecord(s, side, tables, rStep);
    s.i = s.N;
    s.j = s.N;

    if (job.zero.load(std::memory_order_relaxed))
        return ComputeStatus::ZeroImpedance;
    if (job.notFinite.load(std::memory_order_relaxed))
        return ComputeStatus::NotFinite;
    return ComputeStatus::Ok;
}

// ---------------------------------------------------------------------------
// Maximum scan

namespace {

// The scan keeps the last cell >= its running maximum, so it ends on the last
// cell equal to the largest non-NaN value M (when cell 0 is not NaN). It is
// found from the largest value of each block of cells: the last block whose
// largest value is M, searched backwards.
constexpr std::size_t kBlock = 1024;
constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

// Largest non-NaN value of cells[begin, end); -inf when there is none.
double BlockMaxScalar(const double* cells, std::size_t begin, std::size_t end) {
    double m = kMinusInf;
    for (std::size_t k = begin; k < end; ++k)
        if (cells[k] > m)
            m = cells[k];
    return m;
}

__attribute__((target("avx2"))) double BlockMaxAvx2(const double* cells, std::size_t begin,
                                                    std::size_t end) {
    // max_pd(x, m) gives m when x is NaN, so NaNs never enter the lanes.
    __m256d m0 = _mm256_set1_pd(kMinusInf), m1 = m0, m2 = m0, m3 = m0;
    std::size_t k = begin;
    for (; k + 16 <= end; k += 16) {
        m0 = _mm256_max_pd(_mm256_loadu_pd(cells + k), m0);
        m1 = _mm256_max_pd(_mm256_loadu_pd(cells + k + 4), m1);
        m2 = _mm256_max_pd(_mm256_loadu_pd(cells + k + 8), m2);
        m3 = _mm256_max_pd(_mm256_loadu_pd(cells + k + 12), m3);
    }
    for (; k + 4 <= end; k += 4)
        m0 = _mm256_max_pd(_mm256_loadu_pd(cells + k), m0);
    m0 = _mm256_max_pd(_mm256_max_pd(m0, m1), _mm256_max_pd(m2, m3));
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, m0);
    double m = BlockMaxScalar(cells, k, end);
    for (double v : lanes)
        if (v > m)
            m = v;
    return m;
}

struct BlockBest {
    double value = kMinusInf;
    std::size_t block = 0;
    bool found = false; // a block whose largest value is above -inf
};

void Merge(BlockBest& into, const BlockBest& b) {
    if (b.found && (!into.found || b.value > into.value ||
                    (b.value == into.value && b.block > into.block)))
        into = b;
}

constexpr std::size_t kMaxScanTasks = 256;

struct ScanJob {
    const double* cells;
    std::size_t count;
    std::size_t blocksPerTask;
    bool avx2;
    BlockBest results[kMaxScanTasks];
};

void ScanTask(void* context, std::size_t task) {
    ScanJob& job = *static_cast<ScanJob*>(context);
    const std::size_t blocks = (job.count + kBlock - 1) / kBlock;
    const std::size_t first = task * job.blocksPerTask;
    const std::size_t last = first + job.blocksPerTask < blocks ? first + job.blocksPerTask : blocks;
    BlockBest best;
    for (std::size_t b = first; b < last; ++b) {
        const std::size_t begin = b * kBlock;
        const std::size_t end = begin + kBlock < job.count ? begin + kBlock : job.count;
        const double m = job.avx2 ? BlockMaxAvx2(job.cells, begin, end)
                                  : BlockMaxScalar(job.cells, begin, end);
        if (m > kMinusInf && m >= best.value) {
            best.value = m;
            best.block = b;
            best.found = true;
        }
    }
    job.results[task] = best;
}

GridMaximum LiteralScan(const double* cells, std::size_t count) {
    GridMaximum m{cells[0], 0};
    for (std::size_t k = 0; k < count; ++k) {
        if (cells[k] >= m.value) {
            m.value = cells[k];
            m.index = k;
        }
    }
    return m;
}

} // namespace

GridMaximum FindGridMaximum(const double* cells, std::size_t count, Variant variant,
                            unsigned threads) {
    // A NaN first cell stays the maximum: nothing compares >= to it.
    if (std::isnan(cells[0]))
        return {cells[0], 0};
    if (threads == 0)
        threads = count >= kThreadedCellCount ? AvailableThreads() : 1;
    ScanJob job;
    job.cells = cells;
    job.count = count;
    job.avx2 = Resolve(variant) == Variant::Avx2;
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    std::size_t tasks = threads > 1 ? std::size_t{threads} * 4 : 1;
    if (tasks > kMaxScanTasks)
        tasks = kMaxScanTasks;
    job.blocksPerTask = (blocks + tasks - 1) / tasks;
    const std::size_t taskCount = (blocks + job.blocksPerTask - 1) / job.blocksPerTask;
    WorkerPool::Shared().Run(taskCount, threads, &ScanTask, &job);
    BlockBest best;
    for (std::size_t t = 0; t < taskCount; ++t)
        Merge(best, job.results[t]);
    if (!best.found)
        return LiteralScan(cells, count); // nothing above -inf
    const std::size_t begin = best.block * kBlock;
    for (std::size_t k = begin + kBlock < count ? begin + kBlock : count; k-- > begin;)
        if (cells[k] == best.value)
            return {cells[k], k};
    return LiteralScan(cells, count); // not reached: the block holds its largest value
}

} // namespace potmax::kernel
