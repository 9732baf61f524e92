// The grid's fill and search in one pass that stores no cell, step by step,
// for the defaults E = 100, Re = 50, Xe = 20, k = 10, N = 300 (a grid of
// 301 x 301 cells):
//
// 1. Steps: rStep = (k Re) / N = 5/3 ohm, xStep = (k Xe) / (N / 2) = 4/3 ohm,
//    so RL(i) = rStep i and XL(j) = xStep (j - 150), as the reference fill
//    forms them.
// 2. Column terms, once per grid (ColumnTables, CellTerms.h): for each of the
//    301 columns XL, (XL + Xe)^2, 0 (XL + Xe) and E (XL + Xe); column 135
//    holds XL = -20, 0, 0, 0. They stay with the grid's description, which
//    computes any cell again from them (GridDescription::Read).
// 3. Row terms, once per row (RowTerms): RL, (RL + Re)^2, E (RL + Re),
//    0 (RL + Re); row 30 holds RL = 50, 10000, 10000, 0. With them the range
//    guard decides whether any cell of the row can meet a zero divisor or
//    overflow; only such rows run the checked row functions.
// 4. The cells: Cell (CellTerms.h) finishes each cell's sequence with two
//    divisions and a few products, one cell at a time, four (AVX2) or eight
//    (AVX-512), as the processor has them (RowBody.h). Cell (30, 135) gives
//    IL = 1, VL = 50 - j20 and P = 50 W. A checked row in which some cell may
//    be undefined is gone through again by SettleRow: such cells count as 0
//    and set the status.
// 5. The maximum, as it goes (MaximumTracker.h): each task keeps the last
//    cell >= its running maximum in a few slots, merged at the end by value
//    and cell index; here (30, 135) with 50 W. It becomes the grid's recorded
//    maximum, which FindMaximumPower copies.
// 6. Threads: from kThreadedCellCount cells (about N = 447) the rows are
//    dealt out in chunks of about kChunkCells cells, eight or more a thread,
//    on the shared pool, after the column terms, which the same job builds
//    in slices first: the caller starts on them while the workers wake, and
//    no thread waits for another's table. N = 300 runs on the calling thread.
// 7. The record: IL, VL and the scratch slots are left as the sequence of
//    cell (N, N) leaves them, and i = j = N, as after the reference fill.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "core/CircuitRecord.h"
#include "core/GridMapping.h"
#include "core/LoadPower.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "core/kernel/RowFill.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::kernel {

namespace {

// Rows are dealt out in chunks of about this many cells: enough work to pay
// for taking a chunk, little enough that a slow processor holds up no one.
constexpr std::size_t kChunkCells = std::size_t{1} << 15;

// Rows are reported to a FillControl in batches of about this many cells:
// often enough for a progress bar, rarely enough that the counter costs nothing.
constexpr std::size_t kReportCells = std::size_t{1} << 16;

struct SearchJob {
    std::size_t side;
    std::size_t rowsPerChunk;
    const ColumnTables* tables;
    Generator generator;
    double rStep;
    const RowFns* rows;
    Found* found;         // one for each chunk
    FillControl* control; // null: no one follows the run
    std::atomic<bool> zero{false};
    std::atomic<bool> tiny{false};
    std::atomic<bool> notFinite{false};
    std::atomic<bool> cancelled{false};

    // Rows [first, last), with the maximum into found[first / rowsPerChunk].
    void SearchRows(std::size_t first, std::size_t last) {
        Flags flags;
        Tracker tracker;
        std::int64_t unreported = 0;
        for (std::size_t i = first; i < last; ++i) {
            if (control != nullptr) {
                if (control->cancel.load(std::memory_order_relaxed)) {
                    cancelled.store(true, std::memory_order_relaxed);
                    break;
                }
                if (static_cast<std::size_t>(unreported) * side >= kReportCells) {
                    control->rowsDone.fetch_add(unreported, std::memory_order_relaxed);
                    unreported = 0;
                }
                ++unreported; // row i, once seen below
            }
            const RowTerms r(rStep, i, generator.E, generator.Re);
            const double at = static_cast<double>(i * side);
            const bool defined = r.Defined(generator.E, *tables);
            if ((defined ? rows->search : rows->searchChecked)(*tables, r, side, at, tracker))
                SettleRow(*tables, r, 0, side, at, flags, nullptr, &tracker);
        }
        found[first / rowsPerChunk] = Reduce(tracker);
        if (unreported > 0)
            control->rowsDone.fetch_add(unreported, std::memory_order_relaxed);
        if (flags.zero)
            zero.store(true, std::memory_order_relaxed);
        if (flags.tiny)
            tiny.store(true, std::memory_order_relaxed);
        if (flags.notFinite)
            notFinite.store(true, std::memory_order_relaxed);
    }
};

// IL, VL and the scratch slots as the cell-by-cell fill leaves them: from the
// sequence of cell (N, N), whose current and voltage are those of the last
// cell before it with a divisor other than 0 when its own is 0.
void LeaveLastCellInRecord(CircuitState& s, const Generator& g, std::size_t side,
                           const ColumnTables& t, double rStep) {
    const auto divisor = [&](std::size_t i, std::size_t j) {
        return Cell<double>(RowTerms(rStep, i, g.E, g.Re), t.At(j)).den;
    };
    const auto sequence = [&](std::size_t i, std::size_t j) {
        LeaveSequenceInRecord(s, g.E, LoadPowerOf(g, {rStep * static_cast<double>(i), t.xl[j]}));
    };
    if (divisor(side - 1, side - 1) == 0.0) {
        for (std::size_t c = side * side - 1; c-- > 0;) {
            if (divisor(c / side, c % side) != 0.0) {
                sequence(c / side, c % side);
                break;
            }
        }
    }
    sequence(side - 1, side - 1);
}

// The whole threaded pass as one job of the pool: the first tasks build the
// column terms in slices, the rest search chunks of rows once every slice is
// there. Tasks are handed out in order, so a thread that waits for the
// columns waits only for slices that running threads hold.
struct FillJob {
    ColumnTables* tables;
    std::size_t side;
    Generator generator;
    double xStep, half;
    std::size_t columnTasks, columnsPerTask;
    ColumnTables::Largest* largest; // one for each slice
    std::atomic<std::size_t> slicesLeft;
    std::atomic<bool> columnsReady{false};
    SearchJob* search;

    static void Task(void* context, std::size_t t) {
        auto& job = *static_cast<FillJob*>(context);
        if (t < job.columnTasks) {
            job.Slice(t);
            return;
        }
        // A slice takes microseconds: spin for it, then sleep.
        for (int spin = 0; !job.columnsReady.load(std::memory_order_acquire); ++spin)
            if (spin > 4096)
                job.columnsReady.wait(false, std::memory_order_acquire);
        const std::size_t chunk = t - job.columnTasks;
        const std::size_t first = chunk * job.search->rowsPerChunk;
        const std::size_t last = std::min(first + job.search->rowsPerChunk, job.side);
        job.search->SearchRows(first, last);
    }

    void Slice(std::size_t t) {
        const std::size_t first = t * columnsPerTask;
        const std::size_t last = std::min(first + columnsPerTask, ColumnTables::Length(side));
        largest[t] = tables->BuildRange(side, generator.E, generator.Xe, xStep, half, first, last);
        // The last slice done makes the tables whole.
        if (slicesLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            tables->Finish(side, largest, columnTasks);
            columnsReady.store(true, std::memory_order_release);
            columnsReady.notify_all();
        }
    }
};

} // namespace

// The fill's own way to describe the grid it has just gone through.
struct GridDescriber {
    static void Describe(CircuitState& s, const Generator& generator, const GridSteps& steps,
                         std::shared_ptr<const ColumnTables> tables, std::size_t side,
                         const GridDescription::Maximum& maximum) {
        GridDescription& g = s.PowerGrid;
        g.generator_ = generator;
        g.steps_ = steps;
        g.side_ = side;
        g.columns_ = std::move(tables);
        g.maximum_ = maximum;
    }
};

ComputeStatus FillPowerGrid(CircuitState& s, Variant variant, unsigned threads,
                            FillControl* control) {
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    if (control != nullptr && control->cancel.load()) {
        s.PowerGrid.Release();
        return ComputeStatus::Cancelled;
    }
    const Generator g = GeneratorOf(s);
    const std::size_t side = static_cast<std::size_t>(s.N) + 1;
    const GridSteps steps = StepsOf(g, GridSpecOf(s));
    const double rStep = steps.rStep;
    auto tables = std::make_shared<ColumnTables>();
    const ColumnTables& t = *tables;

    const std::size_t cells = side * side;
    if (threads == 0)
        threads = cells >= kThreadedCellCount ? AvailableThreads() : 1;

    SearchJob job;
    job.side = side;
    job.tables = &t;
    job.generator = g;
    job.rStep = rStep;
    job.rows = &RowFnsOf(variant);
    job.control = control;
    if (threads > 1) {
        const std::size_t byThreads = (side + std::size_t{threads} * 8 - 1) / (threads * 8);
        const std::size_t byCells = (kChunkCells + side - 1) / side;
        job.rowsPerChunk = byThreads < byCells ? byThreads : byCells;
    } else {
        job.rowsPerChunk = side;
    }
    const std::size_t chunks = (side + job.rowsPerChunk - 1) / job.rowsPerChunk;
    const std::unique_ptr<Found[]> found(new Found[chunks]);
    job.found = found.get();
    if (chunks == 1) {
        tables->Build(side, g.E, g.Xe, steps.xStep, steps.half);
        job.SearchRows(0, side);
    } else {
        // A slice of columns for each thread.
        const std::size_t length = ColumnTables::Length(side);
        const std::size_t perTask = (length + threads - 1) / threads;
        const std::size_t slices = (length + perTask - 1) / perTask;
        const std::unique_ptr<ColumnTables::Largest[]> largest(new ColumnTables::Largest[slices]);
        tables->Allocate(side, g.Xe);
        FillJob fill{tables.get(), side,          g,        steps.xStep, steps.half, slices,
                     perTask,      largest.get(), {slices}, {false},     &job};
        WorkerPool::Shared().Run(slices + chunks, threads, &FillJob::Task, &fill);
    }
    if (job.cancelled.load()) {
        s.PowerGrid.Release(); // it would describe a grid not gone through
        return ComputeStatus::Cancelled;
    }

    // Chunks hold rows in scan order, and each one's cell index says where it
    // lies: the largest value wins, and of equal ones the last cell. No cell
    // is NaN (undefined ones count as 0) and none is -inf, so one is found.
    Found best;
    for (std::size_t c = 0; c < chunks; ++c)
        best.Merge(found[c].value, found[c].index);
    const auto index = static_cast<std::size_t>(best.index >= 0.0 ? best.index : 0.0);
    GridDescriber::Describe(s, g, steps, std::move(tables), side,
                            {best.value, index / side, index % side});

    LeaveLastCellInRecord(s, g, side, t, rStep);
    s.i = s.N;
    s.j = s.N;

    if (job.zero.load(std::memory_order_relaxed))
        return ComputeStatus::ZeroImpedance;
    if (job.tiny.load(std::memory_order_relaxed))
        return ComputeStatus::TooSmall;
    if (job.notFinite.load(std::memory_order_relaxed))
        return ComputeStatus::NotFinite;
    return ComputeStatus::Ok;
}

} // namespace potmax::kernel
