#include "core/GridKernel.h"

#include <immintrin.h>
#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "core/LoadPower.h"
#include "core/PowerGrid.h"
#include "core/WorkerPool.h"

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

    RowTerms(double rStep, std::size_t i, double E, double Re) :
        rl(rStep * static_cast<double>(i)), bR(rl + Re), bR2(bR * bR), EbR(E * bR), zbR(0.0 * bR) {}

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

constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

// Running maximum of the cells stored so far, with the row-major index of the
// last cell equal to it, in nine slots: the lanes of the even and of the odd
// vectors of a streamed row, and one for the cells tracked one at a time and
// the maxima of whole rows. Each slot sees its
// cells in scan order and keeps the last one >= its value, as the scan over
// the whole grid does; NaNs fail the comparison and are passed over, as they
// are by a scan whose first cell is not NaN. Index -1: the slot saw no cell.
struct Tracker {
    static constexpr std::size_t kOne = 8; // the slot of single cells
    alignas(32) double value[9];
    alignas(32) double index[9];

    Tracker() {
        for (std::size_t k = 0; k < 9; ++k) {
            value[k] = kMinusInf;
            index[k] = -1.0;
        }
    }
};

struct Found {
    double value = kMinusInf;
    double index = -1.0; // -1: no cell
};

// The larger value wins, and of equal ones (+0 and -0 included) the later cell.
void Merge(Found& into, double value, double index) {
    if (index >= 0.0 &&
        (into.index < 0.0 || value > into.value || (value == into.value && index > into.index))) {
        into.value = value;
        into.index = index;
    }
}

Found Reduce(const Tracker& t) {
    Found f;
    for (std::size_t k = 0; k < 9; ++k)
        Merge(f, t.value[k], t.index[k]);
    return f;
}

// Each row function stores the power of every cell. Without Check it only
// runs on rows whose cells are all defined (RowTerms::Defined). With Check it
// returns true when some cell may be undefined: den * sR * sI is not finite
// whenever the load-power sequence of a cell meets a zero divisor or a
// non-finite step, since a zero divisor makes the current infinite or NaN and
// a non-finite current or voltage carries on into the active power. (The
// product alone may also overflow; the exact pass below then decides.)
template <bool Check>
bool FillRowScalar(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                   std::size_t first, Tracker& tracker) {
    double acc = 0.0;
    double best = tracker.value[Tracker::kOne];
    double bestIndex = tracker.index[Tracker::kOne];
    double index = static_cast<double>(first);
    for (std::size_t j = 0; j < side; ++j, index += 1.0) {
        const double xl = t.xl[j];
        const double den = r.bR2 + t.bI2[j];
        const double ilR = (r.EbR + t.zbI[j]) / den;
        const double ilI = (r.zbR - t.EbI[j]) / den;
        const double vlR = (r.rl * ilR) - (xl * ilI);
        const double vlI = (r.rl * ilI) + (xl * ilR);
        const double cjI = -ilI;
        const double sR = (vlR * ilR) - (vlI * cjI);
        row[j] = sR;
        if (sR >= best) {
            best = sR;
            bestIndex = index;
        }
        if constexpr (Check) {
            const double sI = (vlR * cjI) + (vlI * ilR);
            const double q = (den * sR) * sI;
            acc += q - q;
        }
    }
    if (acc != acc)
        return true; // the row is settled and tracked again
    tracker.value[Tracker::kOne] = best;
    tracker.index[Tracker::kOne] = bestIndex;
    return false;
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

// The lanes of v that fall in columns 0..side-1 of the row, whose column 0
// is cell index `first`; tracked one at a time when `track`.
__attribute__((target("avx2"))) inline void StorePart(double* out, __m256d v, std::ptrdiff_t j0,
                                                      std::size_t side, std::size_t first,
                                                      double& best, double& bestIndex, bool track) {
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, v);
    for (std::ptrdiff_t l = 0; l < 4; ++l) {
        const std::ptrdiff_t j = j0 + l;
        if (j >= 0 && j < static_cast<std::ptrdiff_t>(side)) {
            out[l] = lanes[l];
            if (track && lanes[l] >= best) {
                best = lanes[l];
                bestIndex = static_cast<double>(first + static_cast<std::size_t>(j));
            }
        }
    }
}

struct VectorTrack {
    __m256d value, index;
};

// Lanes of p at or above the running lane maximum take its place and index.
__attribute__((target("avx2"), always_inline)) inline void Track(VectorTrack& t, __m256d p,
                                                                 __m256d index) {
    const __m256d ge = _mm256_cmp_pd(p, t.value, _CMP_GE_OQ);
    t.value = _mm256_blendv_pd(t.value, p, ge);
    t.index = _mm256_blendv_pd(t.index, index, ge);
}

// Column of the last cell of row[0, side) equal to m; -1 when there is none.
__attribute__((target("avx2"))) std::ptrdiff_t LastEqual(const double* row, std::size_t side,
                                                         double m) {
    const __m256d mv = _mm256_set1_pd(m);
    std::size_t end = side;
    for (; end >= 4; end -= 4) {
        const __m256d eq = _mm256_cmp_pd(_mm256_loadu_pd(row + end - 4), mv, _CMP_EQ_OQ);
        const auto lanes = static_cast<unsigned>(_mm256_movemask_pd(eq));
        if (lanes != 0)
            return static_cast<std::ptrdiff_t>(end - 4) + (31 - __builtin_clz(lanes));
    }
    for (; end-- > 0;)
        if (row[end] == m)
            return static_cast<std::ptrdiff_t>(end);
    return -1;
}

// Streamed rows leave the cache, so each lane keeps the index of its maximum
// as it goes. Other rows only keep the lane maxima and, when the row's
// maximum can be the grid's, look for its last cell in the row, still in
// the cache. The lanes outside the row hold the power of its first or last
// cell, so they leave its maximum as it is.
template <bool Stream, bool Check>
__attribute__((target("avx2"))) bool FillRowAvx2(double* row, std::size_t side,
                                                 const ColumnTables& t, const RowTerms& r,
                                                 std::size_t first, Tracker& tracker) {
    // Vectors sit on 32-byte boundaries of the grid; the first and the last of
    // a row may reach into the neighbouring rows and store only their own lanes.
    const std::size_t head = (reinterpret_cast<std::uintptr_t>(row) & 31) / sizeof(double);
    double* const base = row - head;
    const std::size_t vectors = (head + side + 3) / 4;
    const RowVectors rv{_mm256_set1_pd(r.rl), _mm256_set1_pd(r.bR2), _mm256_set1_pd(r.EbR),
                        _mm256_set1_pd(r.zbR), _mm256_set1_pd(-0.0)};
    __m256d acc = _mm256_setzero_pd();
    double best = tracker.value[Tracker::kOne];
    double bestIndex = tracker.index[Tracker::kOne];
    VectorTrack even{_mm256_load_pd(tracker.value), _mm256_load_pd(tracker.index)};
    VectorTrack odd{_mm256_load_pd(tracker.value + 4), _mm256_load_pd(tracker.index + 4)};
    __m256d max0 = _mm256_set1_pd(kMinusInf), max1 = max0;
    const std::ptrdiff_t j0 = -static_cast<std::ptrdiff_t>(head);
    {
        const __m256d p = Power4<Check>(t, j0, rv, acc);
        StorePart(base, p, j0, side, first, best, bestIndex, Stream);
        max0 = _mm256_max_pd(p, max0); // max_pd keeps the second operand for a NaN
    }
    if (vectors > 1) {
        // Cell index of the first lane of vector m = 1, exact as a double.
        const double i1 = static_cast<double>(first) + static_cast<double>(4 - head);
        __m256d index = _mm256_setr_pd(i1, i1 + 1, i1 + 2, i1 + 3);
        const __m256d four = _mm256_set1_pd(4.0), eight = _mm256_set1_pd(8.0);
        std::size_t m = 1;
        for (; m + 2 < vectors; m += 2) {
            const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(4 * m) + j0;
            const __m256d p0 = Power4<Check>(t, j, rv, acc);
            const __m256d p1 = Power4<Check>(t, j + 4, rv, acc);
            if constexpr (Stream) {
                _mm256_stream_pd(base + 4 * m, p0);
                _mm256_stream_pd(base + 4 * m + 4, p1);
                Track(even, p0, index);
                Track(odd, p1, _mm256_add_pd(index, four));
                index = _mm256_add_pd(index, eight);
            } else {
                _mm256_store_pd(base + 4 * m, p0);
                _mm256_store_pd(base + 4 * m + 4, p1);
                max0 = _mm256_max_pd(p0, max0);
                max1 = _mm256_max_pd(p1, max1);
            }
        }
        for (; m + 1 < vectors; ++m) {
            const __m256d p = Power4<Check>(t, static_cast<std::ptrdiff_t>(4 * m) + j0, rv, acc);
            if constexpr (Stream) {
                _mm256_stream_pd(base + 4 * m, p);
                Track(even, p, index);
                index = _mm256_add_pd(index, four);
            } else {
                _mm256_store_pd(base + 4 * m, p);
                max0 = _mm256_max_pd(p, max0);
            }
        }
        const std::ptrdiff_t jl = static_cast<std::ptrdiff_t>(4 * m) + j0;
        const __m256d p = Power4<Check>(t, jl, rv, acc);
        StorePart(base + 4 * m, p, jl, side, first, best, bestIndex, Stream);
        max1 = _mm256_max_pd(p, max1);
    }
    if (_mm256_movemask_pd(_mm256_cmp_pd(acc, acc, _CMP_UNORD_Q)) != 0)
        return true; // the row is settled and tracked again
    if constexpr (Stream) {
        _mm256_store_pd(tracker.value, even.value);
        _mm256_store_pd(tracker.index, even.index);
        _mm256_store_pd(tracker.value + 4, odd.value);
        _mm256_store_pd(tracker.index + 4, odd.index);
    } else {
        alignas(32) double lanes[4];
        _mm256_store_pd(lanes, _mm256_max_pd(max0, max1));
        double rowMax = lanes[0];
        for (double v : lanes)
            rowMax = v > rowMax ? v : rowMax;
        // A later row wins on >=, as in the scan.
        if (bestIndex < 0.0 || rowMax >= best) {
            const std::ptrdiff_t j = LastEqual(row, side, rowMax);
            if (j >= 0) {
                best = row[j];
                bestIndex = static_cast<double>(first + static_cast<std::size_t>(j));
            }
        }
    }
    tracker.value[Tracker::kOne] = best;
    tracker.index[Tracker::kOne] = bestIndex;
    return false;
}

void StoreFence() { _mm_sfence(); }

// The row again, one cell at a time, sorting out each undefined cell as the
// reference fill does: it keeps 0 and is counted.
void SettleRow(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r, double E,
               double Xe, Flags& flags, std::size_t first, Tracker& tracker) {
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
    double& best = tracker.value[Tracker::kOne];
    double& bestIndex = tracker.index[Tracker::kOne];
    for (std::size_t j = 0; j < side; ++j) {
        if (row[j] >= best) {
            best = row[j];
            bestIndex = static_cast<double>(first + j);
        }
    }
}

using RowFn = bool (*)(double*, std::size_t, const ColumnTables&, const RowTerms&, std::size_t,
                       Tracker&);

struct FillJob {
    double* cells;
    std::size_t side;
    std::size_t rowsPerTask;
    const ColumnTables* tables;
    double E, Re, Xe, rStep;
    RowFn fill;        // rows whose every cell is defined
    RowFn fillChecked; // the others
    bool stream;
    Found* found;         // one for each task
    FillControl* control; // null: no one follows the fill
    std::atomic<bool> zero{false};
    std::atomic<bool> notFinite{false};
    std::atomic<bool> cancelled{false};
};

// Rows are reported in batches of about this many cells: often enough for a
// progress bar, rarely enough that the shared counter costs nothing.
constexpr std::size_t kReportCells = std::size_t{1} << 16;

void FillTask(void* context, std::size_t task) {
    FillJob& job = *static_cast<FillJob*>(context);
    const std::size_t first = task * job.rowsPerTask;
    std::size_t end = first + job.rowsPerTask;
    if (end > job.side)
        end = job.side;
    Flags flags;
    Tracker tracker;
    std::int64_t unreported = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (job.control != nullptr) {
            if (job.control->cancel.load(std::memory_order_relaxed)) {
                job.cancelled.store(true, std::memory_order_relaxed);
                break;
            }
            if (static_cast<std::size_t>(unreported) * job.side >= kReportCells) {
                job.control->rowsDone.fetch_add(unreported, std::memory_order_relaxed);
                unreported = 0;
            }
            ++unreported; // row i, once written below
        }
        double* row = job.cells + i * job.side;
        const RowTerms r(job.rStep, i, job.E, job.Re);
        const RowFn fill = r.Defined(job.E, *job.tables) ? job.fill : job.fillChecked;
        if (fill(row, job.side, *job.tables, r, i * job.side, tracker)) {
            if (job.stream)
                StoreFence();
            SettleRow(row, job.side, *job.tables, r, job.E, job.Xe, flags, i * job.side, tracker);
        }
    }
    job.found[task] = Reduce(tracker);
    if (job.stream)
        StoreFence();
    if (unreported > 0)
        job.control->rowsDone.fetch_add(unreported, std::memory_order_relaxed);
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
    const std::uintptr_t begin =
        (reinterpret_cast<std::uintptr_t>(cells) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(cells) + bytes) & ~(kHuge - 1);
    if (end > begin)
        (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// IL, VL and the scratch slots as the cell-by-cell fill leaves them: from the
// sequence of cell (N, N), whose current and voltage are those of the last
// cell before it with a divisor other than 0 when its own is 0.
void LeaveLastCellInRecord(CircuitState& s, std::size_t side, const ColumnTables& t, double rStep) {
    const auto divisor = [&](std::size_t i, std::size_t j) {
        const double bR = (rStep * static_cast<double>(i)) + s.Re;
        const double bI = t.xl[j] + s.Xe;
        return (bR * bR) + (bI * bI);
    };
    double unused = 0.0;
    if (divisor(side - 1, side - 1) == 0.0) {
        for (std::size_t c = side * side - 1; c-- > 0;) {
            if (divisor(c / side, c % side) != 0.0) {
                (void)RunLoadPowerSequence(s, rStep * static_cast<double>(c / side), t.xl[c % side],
                                           unused);
                break;
            }
        }
    }
    (void)RunLoadPowerSequence(s, rStep * static_cast<double>(side - 1), t.xl[side - 1], unused);
}

} // namespace

// The fill's own way to record the maximum of the cells it has just written.
struct GridMaximumRecorder {
    static void Record(GridArray& grid, double value, std::size_t i, std::size_t j) noexcept {
        grid.maximum_ = {value, i, j};
        grid.maximumKnown_ = true;
    }
};

bool Avx2Supported() noexcept {
    static const bool supported = [] {
        __builtin_cpu_init(); // may run before the library's own constructors
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
}

unsigned AvailableThreads() { return WorkerPool::Shared().Threads(); }

ComputeStatus FillPowerGrid(CircuitState& s, Variant variant, unsigned threads,
                            FillControl* control) {
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    if (control != nullptr && control->cancel.load()) {
        s.PowerGrid.Release();
        return ComputeStatus::Cancelled;
    }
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
    job.control = control;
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
    const std::unique_ptr<Found[]> found(new (std::nothrow) Found[taskCount]);
    if (!found)
        return ComputeStatus::OutOfMemory;
    job.found = found.get();
    WorkerPool::Shared().Run(taskCount, threads, &FillTask, &job);
    if (job.cancelled.load()) {
        s.PowerGrid.Release(); // part of it is old or unwritten
        return ComputeStatus::Cancelled;
    }

    // Tasks hold rows in scan order, and each one's cell index says where it
    // lies: the largest value wins, and of equal ones the last cell. A scan
    // from a NaN first cell would stay on it, so no maximum is recorded then.
    Found best;
    for (std::size_t t = 0; t < taskCount; ++t)
        Merge(best, found[t].value, found[t].index);
    if (best.index >= 0.0 && !std::isnan(job.cells[0])) {
        const auto index = static_cast<std::size_t>(best.index);
        GridMaximumRecorder::Record(s.PowerGrid, best.value, index / side, index % side);
    }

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
    if (b.found &&
        (!into.found || b.value > into.value || (b.value == into.value && b.block > into.block)))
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
    const std::size_t last =
        first + job.blocksPerTask < blocks ? first + job.blocksPerTask : blocks;
    BlockBest best;
    for (std::size_t b = first; b < last; ++b) {
        const std::size_t begin = b * kBlock;
        const std::size_t end = begin + kBlock < job.count ? begin + kBlock : job.count;
        const double m =
            job.avx2 ? BlockMaxAvx2(job.cells, begin, end) : BlockMaxScalar(job.cells, begin, end);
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
