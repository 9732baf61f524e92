// Grid fill and maximum search against the machine's two limits: packed
// double division and memory writes. Items are grid cells.
#include <benchmark/benchmark.h>

#include <immintrin.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "core/GridKernel.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/WorkerPool.h"

using namespace potmax;

namespace {

void Defaults(CircuitState& s, int n) {
    s.E = 100;
    s.Re = 50;
    s.Xe = 20;
    s.k = 10;
    s.N = static_cast<Integer>(n);
}

// One record for every run of a benchmark, as the program keeps one for its
// whole life; a new N creates its grid anew, a repeated one refills it.
CircuitState& SharedRecord() {
    static CircuitState s;
    return s;
}

// The record with a grid of side n + 1 already in place, filled once untimed:
// the first touch of new memory (several times dearer on a virtual machine)
// is measured on its own by FreshGridWriteBound and mode kPublicFresh.
CircuitState& RecordFor(int n) {
    CircuitState& s = SharedRecord();
    Defaults(s, n);
    if (s.PowerGrid.Side() != static_cast<std::size_t>(n) + 1)
        (void)ComputePowerGrid(s);
    return s;
}

double Cells(int n) { return static_cast<double>(n + 1) * static_cast<double>(n + 1); }

void CountCells(benchmark::State& state, double cellsPerIteration) {
    state.SetItemsProcessed(static_cast<int64_t>(cellsPerIteration) * state.iterations());
    state.counters["time_per_cell"] =
        benchmark::Counter(cellsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// The search as it was written: one cell at a time.
void LiteralSearch(CircuitState& s) {
    const GridArray& grid = s.PowerGrid;
    const std::size_t side = grid.Side();
    double best = grid.At(0, 0);
    std::size_t bi = 0, bj = 0;
    for (std::size_t i = 0; i < side; ++i)
        for (std::size_t j = 0; j < side; ++j)
            if (grid.At(i, j) >= best) {
                best = grid.At(i, j);
                bi = i;
                bj = j;
            }
    s.Pmax = best;
    s.iMax = static_cast<Integer>(bi);
    s.jMax = static_cast<Integer>(bj);
}

enum Mode : int64_t {
    kFastOneThread,   // vector kernel on the calling thread only, maximum found by the fill
    kFastAllThreads,  // vector kernel on every thread of the pool, likewise
    kPublic,          // ComputePowerGrid + FindMaximumPower as the program calls them
    kScalarOneThread, // the one-cell-at-a-time kernel, calling thread
    kReference,       // the fill through the record and the literal search
    kPublicFresh,     // as kPublic, alternating N and N - 1: every grid is new memory
};

void FillAndSearch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto mode = static_cast<Mode>(state.range(1));
    const unsigned all = kernel::AvailableThreads();
    CircuitState& s = RecordFor(n);
    bool odd = false;
    for (auto _ : state) {
        ComputeStatus st = ComputeStatus::Ok;
        switch (mode) {
            case kPublicFresh:
                odd = !odd;
                s.N = static_cast<Integer>(odd ? n - 1 : n);
                st = ComputePowerGrid(s);
                FindMaximumPower(s);
                break;
            case kFastOneThread:
            case kFastAllThreads:
            case kScalarOneThread: {
                const unsigned threads = mode == kFastAllThreads ? all : 1;
                st = kernel::FillPowerGrid(
                    s, mode == kScalarOneThread ? kernel::Variant::Scalar : kernel::Variant::Best,
                    threads);
                // The maximum found during the fill; without it the search below
                // would scan on every thread and measure something else.
                if (!s.PowerGrid.RecordedMaximum())
                    state.SkipWithError("no maximum recorded by the fill");
                FindMaximumPower(s);
                break;
            }
            case kPublic:
                st = ComputePowerGrid(s);
                FindMaximumPower(s);
                break;
            case kReference:
                st = ComputePowerGridReference(s);
                LiteralSearch(s);
                break;
        }
        if (st != ComputeStatus::Ok)
            state.SkipWithError("grid not computed");
        benchmark::DoNotOptimize(s.Pmax);
    }
    CountCells(state, mode == kPublicFresh ? (Cells(n) + Cells(n - 1)) / 2 : Cells(n));
}

void FillOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const unsigned threads = state.range(1) != 0 ? kernel::AvailableThreads() : 1;
    CircuitState& s = RecordFor(n);
    for (auto _ : state) {
        if (kernel::FillPowerGrid(s, kernel::Variant::Best, threads) != ComputeStatus::Ok)
            state.SkipWithError("grid not computed");
        benchmark::ClobberMemory();
    }
    CountCells(state, Cells(n));
}

// The scan FindMaximumPower falls back on once cells were written after the fill.
void SearchOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const unsigned threads = state.range(1) != 0 ? kernel::AvailableThreads() : 1;
    CircuitState& s = RecordFor(n);
    if (ComputePowerGrid(s) != ComputeStatus::Ok)
        state.SkipWithError("grid not computed");
    const GridArray& grid = s.PowerGrid;
    const std::size_t side = grid.Side();
    for (auto _ : state) {
        const kernel::GridMaximum m =
            kernel::FindGridMaximum(grid.Row(0), side * side, kernel::Variant::Best, threads);
        benchmark::DoNotOptimize(m);
    }
    CountCells(state, Cells(n));
}

void GridArgs(benchmark::internal::Benchmark* b, std::initializer_list<int64_t> modes) {
    for (int64_t mode : modes)
        for (int64_t n : {300, 1000, 3000, 10000})
            b->Args({n, mode});
    b->ArgNames({"N", "mode"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// ---------------------------------------------------------------------------
// Division limit: independent packed divisions, two per cell.

__attribute__((target("avx2"))) double DivideLoop(std::int64_t rounds) {
    __m256d d = _mm256_set1_pd(1.0000001);
    __m256d a0 = _mm256_set1_pd(1.5), a1 = _mm256_set1_pd(2.5), a2 = _mm256_set1_pd(3.5),
            a3 = _mm256_set1_pd(4.5), a4 = _mm256_set1_pd(5.5), a5 = _mm256_set1_pd(6.5);
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0;
    for (std::int64_t r = 0; r < rounds; ++r) {
        asm volatile("" : "+x"(d)); // a new divisor every round: nothing is hoisted
        s0 = _mm256_add_pd(s0, _mm256_div_pd(a0, d));
        s1 = _mm256_add_pd(s1, _mm256_div_pd(a1, d));
        s2 = _mm256_add_pd(s2, _mm256_div_pd(a2, d));
        s3 = _mm256_add_pd(s3, _mm256_div_pd(a3, d));
        s4 = _mm256_add_pd(s4, _mm256_div_pd(a4, d));
        s5 = _mm256_add_pd(s5, _mm256_div_pd(a5, d));
    }
    alignas(32) double out[4];
    _mm256_store_pd(out, _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(s0, s1), _mm256_add_pd(s2, s3)),
                                       _mm256_add_pd(s4, s5)));
    return out[0] + out[1] + out[2] + out[3];
}

constexpr std::int64_t kDivideRounds = 1 << 20;
constexpr double kCellsPerRound = 6 * 4 / 2.0; // six vectors of four divisions, two a cell

struct DivideJob {
    double sink[256];
};

void DivideTask(void* context, std::size_t task) {
    static_cast<DivideJob*>(context)->sink[task % 256] = DivideLoop(kDivideRounds);
}

void DivisionBound(benchmark::State& state) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = state.range(0) != 0 ? kernel::AvailableThreads() : 1;
    DivideJob job{};
    for (auto _ : state)
        WorkerPool::Shared().Run(threads, threads, &DivideTask, &job);
    benchmark::DoNotOptimize(job.sink[0]);
    CountCells(state, kCellsPerRound * kDivideRounds * threads);
}

// ---------------------------------------------------------------------------
// Write limit: 8 bytes a cell into a buffer the size of the N = 10000 grid.

constexpr std::size_t kBoundCells = 10001u * 10001u;

struct WriteJob {
    double* cells;
    std::size_t count;
    std::size_t perTask;
};

__attribute__((target("avx2"))) void StreamTask(void* context, std::size_t task) {
    WriteJob& job = *static_cast<WriteJob*>(context);
    std::size_t begin = task * job.perTask;
    std::size_t end = begin + job.perTask < job.count ? begin + job.perTask : job.count;
    const __m256d v = _mm256_set1_pd(1.0);
    for (std::size_t k = begin; k + 4 <= end; k += 4)
        _mm256_stream_pd(job.cells + k, v);
    _mm_sfence();
}

void StreamWrites(double* cells, std::size_t count, unsigned threads) {
    WriteJob job{cells, count, 0};
    const std::size_t tasks = threads > 1 ? threads * 8u : 1u;
    job.perTask = (count / tasks + 3) / 4 * 4;
    WorkerPool::Shared().Run((count + job.perTask - 1) / job.perTask, threads, &StreamTask, &job);
}

// A buffer of kBoundCells doubles on huge pages where the kernel grants them,
// already touched so that no page fault lands in the timing.
struct TouchedBuffer {
    struct Free {
        void operator()(double* p) const noexcept { std::free(p); }
    };
    std::unique_ptr<double, Free> cells;

    TouchedBuffer() {
        const std::size_t bytes = kBoundCells * sizeof(double) / 4096 * 4096 + 4096;
        cells.reset(static_cast<double*>(std::aligned_alloc(4096, bytes)));
        if (cells) {
            madvise(cells.get(), bytes, MADV_HUGEPAGE);
            std::memset(cells.get(), 0, bytes);
        }
    }
};

// Into memory already mapped and touched.
void WriteBound(benchmark::State& state) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = state.range(0) != 0 ? kernel::AvailableThreads() : 1;
    const TouchedBuffer buffer;
    if (!buffer.cells) {
        state.SkipWithError("no memory");
        return;
    }
    for (auto _ : state) {
        StreamWrites(buffer.cells.get(), kBoundCells, threads);
        benchmark::ClobberMemory();
    }
    CountCells(state, static_cast<double>(kBoundCells));
}

// Read limit, for the search that follows every fill: 8 bytes a cell.
struct ReadJob {
    const double* cells;
    std::size_t count;
    std::size_t perTask;
    double sink[256];
};

__attribute__((target("avx2"))) void ReadTask(void* context, std::size_t task) {
    ReadJob& job = *static_cast<ReadJob*>(context);
    std::size_t begin = task * job.perTask;
    std::size_t end = begin + job.perTask < job.count ? begin + job.perTask : job.count;
    __m256d a0 = _mm256_setzero_pd(), a1 = a0, a2 = a0, a3 = a0;
    std::size_t k = begin;
    for (; k + 16 <= end; k += 16) {
        a0 = _mm256_max_pd(_mm256_load_pd(job.cells + k), a0);
        a1 = _mm256_max_pd(_mm256_load_pd(job.cells + k + 4), a1);
        a2 = _mm256_max_pd(_mm256_load_pd(job.cells + k + 8), a2);
        a3 = _mm256_max_pd(_mm256_load_pd(job.cells + k + 12), a3);
    }
    alignas(32) double out[4];
    _mm256_store_pd(out, _mm256_max_pd(_mm256_max_pd(a0, a1), _mm256_max_pd(a2, a3)));
    job.sink[task % 256] = out[0];
}

void ReadBound(benchmark::State& state) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = state.range(0) != 0 ? kernel::AvailableThreads() : 1;
    const TouchedBuffer buffer;
    if (!buffer.cells) {
        state.SkipWithError("no memory");
        return;
    }
    ReadJob job{buffer.cells.get(), kBoundCells, 0, {}};
    const std::size_t tasks = threads > 1 ? threads * 8u : 1u;
    job.perTask = (kBoundCells / tasks + 15) / 16 * 16;
    for (auto _ : state)
        WorkerPool::Shared().Run((kBoundCells + job.perTask - 1) / job.perTask, threads, &ReadTask,
                                 &job);
    benchmark::DoNotOptimize(job.sink[0]);
    CountCells(state, static_cast<double>(kBoundCells));
}

// Into a grid created anew each time, as every fill does: page faults included.
void FreshGridWriteBound(benchmark::State& state) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = state.range(0) != 0 ? kernel::AvailableThreads() : 1;
    const std::size_t bytes = kBoundCells * sizeof(double);
    GridArray grid;
    for (auto _ : state) {
        grid.Recreate(10001);
        const auto at = reinterpret_cast<std::uintptr_t>(grid.Row(0));
        const std::uintptr_t huge = std::uintptr_t{2} << 20;
        const std::uintptr_t b = (at + huge - 1) & ~(huge - 1), e = (at + bytes) & ~(huge - 1);
        madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
        StreamWrites(grid.Row(0), kBoundCells, threads);
        benchmark::ClobberMemory();
    }
    CountCells(state, static_cast<double>(kBoundCells));
}

// ---------------------------------------------------------------------------
// Peak resident memory of a N = 10000 fill against the grid itself.

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, len, field) == 0)
            return std::strtol(line.c_str() + len, nullptr, 10);
    return -1;
}

void PeakMemoryN10000(benchmark::State& state) {
    double peakMiB = 0, baseMiB = 0;
    for (auto _ : state) {
        CircuitState s;
        Defaults(s, 10000);
        {
            std::ofstream reset("/proc/self/clear_refs");
            reset << "5"; // the peak restarts from the current resident size
        }
        baseMiB = StatusKiB("VmRSS:") / 1024.0;
        if (ComputePowerGrid(s) != ComputeStatus::Ok)
            state.SkipWithError("grid not computed");
        FindMaximumPower(s);
        peakMiB = StatusKiB("VmHWM:") / 1024.0;
    }
    const double gridMiB = Cells(10000) * sizeof(double) / (1024.0 * 1024.0);
    state.counters["grid_MiB"] = gridMiB;
    state.counters["peak_over_start_MiB"] = peakMiB - baseMiB;
    state.counters["beyond_grid_MiB"] = peakMiB - baseMiB - gridMiB;
}

} // namespace

BENCHMARK(FillAndSearch)->Apply([](benchmark::internal::Benchmark* b) {
    GridArgs(
        b, {kFastOneThread, kFastAllThreads, kPublic, kPublicFresh, kScalarOneThread, kReference});
});
BENCHMARK(FillOnly)->Apply([](benchmark::internal::Benchmark* b) { GridArgs(b, {0, 1}); });
BENCHMARK(SearchOnly)->Apply([](benchmark::internal::Benchmark* b) { GridArgs(b, {0, 1}); });
BENCHMARK(DivisionBound)
    ->ArgName("all_threads")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBound)
    ->ArgName("all_threads")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBound)
    ->ArgName("all_threads")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FreshGridWriteBound)
    ->ArgName("all_threads")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryN10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
