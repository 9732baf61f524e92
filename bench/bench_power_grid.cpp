// Grid fill and maximum search against the machine's limits, measured in the
// same run: packed double division (two a cell), memory writes and reads
// (8 bytes a cell) at each grid size. Items are grid cells; each grid case
// prints `ratio`, its time per cell over that of its limit:
//   one thread:  the division limit on one thread;
//   all threads: the larger of the division limit on all threads, dealt out
//                in small chunks, and the write limit at that N (reads for
//                the search alone).
// Limits run first, so a filter that leaves them out leaves out the ratios.
// About a minute and a half; the N = 32766 cases need 9 GB of memory.
#include <benchmark/benchmark.h>

#include <immintrin.h>
#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "core/kernel/WorkerPool.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;

namespace {

const int kSizes[] = {300, 1000, 3000, 10000, 32766};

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
// is measured on its own by the new_grid cases.
CircuitState& RecordFor(int n) {
    CircuitState& s = SharedRecord();
    Defaults(s, n);
    if (s.PowerGrid.Side() != static_cast<std::size_t>(n) + 1) {
        s.PowerGrid.Release(); // never two large grids at once
        (void)ComputePowerGrid(s);
    }
    return s;
}

double Cells(int n) { return static_cast<double>(n + 1) * static_cast<double>(n + 1); }

unsigned AllThreads() { return kernel::AvailableThreads(); }

// Seconds per cell of each limit, by name, as measured earlier in the run.
std::map<std::string, double>& Limits() {
    static std::map<std::string, double> limits;
    return limits;
}

std::string Key(const char* what, int n, bool all) {
    return std::string(what) + (n > 0 ? "/" + std::to_string(n) : "") + (all ? "/all" : "/one");
}

// Times the loop body itself, so that the ratio needs no second run.
template <class Body>
double TimedLoop(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? took.count() / static_cast<double>(state.iterations()) : 0.0;
}

void CountCells(benchmark::State& state, double cells) {
    state.SetItemsProcessed(static_cast<int64_t>(cells) * state.iterations());
    state.counters["time_per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RecordLimit(benchmark::State& state, const std::string& key, double seconds, double cells) {
    CountCells(state, cells);
    if (seconds > 0)
        Limits()[key] = seconds / cells;
}

// ratio = time per cell / the larger of the named limits that were measured.
void Ratio(benchmark::State& state, double seconds, double cells,
           std::initializer_list<std::string> keys) {
    CountCells(state, cells);
    double limit = 0;
    for (const std::string& k : keys) {
        const auto found = Limits().find(k);
        if (found != Limits().end() && found->second > limit)
            limit = found->second;
    }
    if (limit > 0 && seconds > 0)
        state.counters["ratio"] = seconds / cells / limit;
}

// A chunked job on the shared pool: fn(first, last) over [0, count).
template <class Fn>
void Chunks(std::size_t count, std::size_t perChunk, unsigned threads, Fn fn) {
    struct Context {
        Fn* fn;
        std::size_t count, perChunk;
    } context{&fn, count, perChunk};
    WorkerPool::Shared().Run((count + perChunk - 1) / perChunk, threads,
                             [](void* c, std::size_t t) {
                                 const Context& x = *static_cast<Context*>(c);
                                 const std::size_t first = t * x.perChunk;
                                 (*x.fn)(first, first + x.perChunk < x.count ? first + x.perChunk
                                                                             : x.count);
                             },
                             &context);
}

// ---------------------------------------------------------------------------
// Grid cases

enum class Way { OneThread, AllThreads, Program, NewGrid, ScalarOneThread, Reference };

struct WayName {
    Way way;
    const char* name;
};

const WayName kWays[] = {
    {Way::OneThread, "one_thread"},   // vector kernel, calling thread, maximum from the fill
    {Way::AllThreads, "all_threads"}, // likewise on every thread of the pool
    {Way::Program, "as_program"},     // ComputePowerGrid + FindMaximumPower
    {Way::NewGrid, "new_grid"},       // the same, alternating N and N - 1: new memory
    {Way::ScalarOneThread, "scalar_one_thread"}, // one cell at a time, calling thread
    {Way::Reference, "reference"},               // through the record, literal search
};

void FillAndSearch(benchmark::State& state, int n, Way way) {
    const unsigned all = AllThreads();
    CircuitState& s = RecordFor(n);
    bool odd = false;
    const double seconds = TimedLoop(state, [&] {
        ComputeStatus st = ComputeStatus::Ok;
        switch (way) {
            case Way::NewGrid:
                odd = !odd;
                s.N = static_cast<Integer>(odd ? n - 1 : n);
                st = ComputePowerGrid(s);
                FindMaximumPower(s);
                break;
            case Way::OneThread:
            case Way::AllThreads:
            case Way::ScalarOneThread:
                st = kernel::FillPowerGrid(s,
                                           way == Way::ScalarOneThread ? kernel::Variant::Scalar
                                                                       : kernel::Variant::Best,
                                           way == Way::AllThreads ? all : 1);
                // The maximum found during the fill; without it the search
                // below would scan on every thread and measure something else.
                if (!s.PowerGrid.RecordedMaximum())
                    state.SkipWithError("no maximum recorded by the fill");
                FindMaximumPower(s);
                break;
            case Way::Program:
                st = ComputePowerGrid(s);
                FindMaximumPower(s);
                break;
            case Way::Reference:
                st = ComputePowerGridReference(s);
                oracle::LiteralMaximumSearch(s);
                break;
        }
        if (st != ComputeStatus::Ok)
            state.SkipWithError("grid not computed");
        benchmark::DoNotOptimize(s.Pmax);
    });
    const double cells = way == Way::NewGrid ? (Cells(n) + Cells(n - 1)) / 2 : Cells(n);
    const bool threaded = way == Way::AllThreads || ((way == Way::Program || way == Way::NewGrid) &&
                                                     Cells(n) >= kernel::kThreadedCellCount);
    if (threaded)
        Ratio(state, seconds, cells, {Key("division", 0, true), Key("write", n, true)});
    else
        Ratio(state, seconds, cells, {Key("division", 0, false)});
}

// The scan FindMaximumPower falls back on once cells were written after the fill.
void SearchOnly(benchmark::State& state, int n, bool all) {
    CircuitState& s = RecordFor(n);
    const GridArray& grid = s.PowerGrid;
    const std::size_t side = grid.Side();
    const unsigned threads = all ? AllThreads() : 1;
    const double seconds = TimedLoop(state, [&] {
        benchmark::DoNotOptimize(
            kernel::FindGridMaximum(grid.Row(0), side * side, kernel::Variant::Best, threads));
    });
    Ratio(state, seconds, Cells(n), {Key("read", n, all)});
}

// What a job on the pool costs by itself, with no work in it.
void EmptyJob(benchmark::State& state) {
    const unsigned all = AllThreads();
    const std::size_t tasks = std::size_t{all} * 8;
    for (auto _ : state)
        Chunks(tasks, 1, all, [](std::size_t, std::size_t) {});
    state.SetLabel(std::to_string(all) + " threads, " + std::to_string(tasks) + " tasks");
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

constexpr std::int64_t kDivideRoundsPerThread = 1 << 20;
constexpr double kCellsPerRound = 6 * 4 / 2.0; // six vectors of four divisions, two a cell

// chunked: rounds dealt out in small tasks, as the fill deals out its rows;
// otherwise one task per thread, where the slowest processor sets the time.
void DivisionLimit(benchmark::State& state, bool all, bool chunked) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = all ? AllThreads() : 1;
    const std::size_t rounds = static_cast<std::size_t>(kDivideRoundsPerThread) * threads;
    const std::size_t perTask = chunked ? 1 << 12 : kDivideRoundsPerThread;
    double sink = 0;
    const double seconds = TimedLoop(state, [&] {
        Chunks(rounds, perTask, threads, [&sink](std::size_t first, std::size_t last) {
            benchmark::DoNotOptimize(sink = DivideLoop(static_cast<std::int64_t>(last - first)));
        });
    });
    const double cells = kCellsPerRound * static_cast<double>(rounds);
    if (chunked || !all)
        RecordLimit(state, Key("division", 0, all), seconds, cells);
    else
        CountCells(state, cells);
}

// ---------------------------------------------------------------------------
// Write and read limits at each N: 8 bytes a cell, dealt out like the fill's
// rows, into a buffer of the grid's size (at most the N = 10000 one, already
// far past the cache). Streaming stores from 32 MiB, as the fill.

constexpr std::size_t kMaxLimitCells = 10001u * 10001u;
constexpr std::size_t kStreamCells = (std::size_t{32} << 20) / sizeof(double);
constexpr std::size_t kChunkCells = std::size_t{1} << 15;

// A buffer on huge pages where the kernel grants them, already touched so
// that no page fault lands in the timing.
struct TouchedBuffer {
    struct Free {
        void operator()(double* p) const noexcept { std::free(p); }
    };
    std::unique_ptr<double, Free> cells;

    explicit TouchedBuffer(std::size_t count) {
        const std::size_t bytes = count * sizeof(double) / 4096 * 4096 + 4096;
        cells.reset(static_cast<double*>(std::aligned_alloc(4096, bytes)));
        if (cells) {
            madvise(cells.get(), bytes, MADV_HUGEPAGE);
            std::memset(cells.get(), 0, bytes);
        }
    }
};

__attribute__((target("avx2"))) void Write(double* cells, std::size_t first, std::size_t last,
                                           bool stream) {
    const __m256d v = _mm256_set1_pd(1.0);
    if (stream) {
        for (std::size_t k = first; k + 4 <= last; k += 4)
            _mm256_stream_pd(cells + k, v);
        _mm_sfence();
    } else {
        for (std::size_t k = first; k + 4 <= last; k += 4)
            _mm256_store_pd(cells + k, v);
    }
}

__attribute__((target("avx2"))) double Read(const double* cells, std::size_t first,
                                            std::size_t last) {
    __m256d a0 = _mm256_setzero_pd(), a1 = a0, a2 = a0, a3 = a0;
    for (std::size_t k = first; k + 16 <= last; k += 16) {
        a0 = _mm256_max_pd(_mm256_load_pd(cells + k), a0);
        a1 = _mm256_max_pd(_mm256_load_pd(cells + k + 4), a1);
        a2 = _mm256_max_pd(_mm256_load_pd(cells + k + 8), a2);
        a3 = _mm256_max_pd(_mm256_load_pd(cells + k + 12), a3);
    }
    alignas(32) double out[4];
    _mm256_store_pd(out, _mm256_max_pd(_mm256_max_pd(a0, a1), _mm256_max_pd(a2, a3)));
    return out[0];
}

void MemoryLimit(benchmark::State& state, int n, bool all, bool write) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const std::size_t count =
        Cells(n) < kMaxLimitCells ? static_cast<std::size_t>(Cells(n)) : kMaxLimitCells;
    const TouchedBuffer buffer(count);
    if (!buffer.cells) {
        state.SkipWithError("no memory");
        return;
    }
    const unsigned threads = all ? AllThreads() : 1;
    const bool stream = count >= kStreamCells;
    double* const cells = buffer.cells.get();
    const std::size_t perChunk = all ? kChunkCells : count; // multiples of 16 cells
    const double seconds = TimedLoop(state, [&] {
        if (write)
            Chunks(count, perChunk, threads,
                   [&](std::size_t first, std::size_t last) { Write(cells, first, last, stream); });
        else
            Chunks(count, perChunk, threads, [&](std::size_t first, std::size_t last) {
                benchmark::DoNotOptimize(Read(cells, first, last));
            });
        benchmark::ClobberMemory();
    });
    RecordLimit(state, Key(write ? "write" : "read", n, all), seconds, static_cast<double>(count));
}

// Into a grid created anew each time, as the new_grid cases: page faults included.
void NewGridWriteLimit(benchmark::State& state, bool all) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = all ? AllThreads() : 1;
    GridArray grid;
    for (auto _ : state) {
        grid.Recreate(10001);
        double* cells = grid.RowDroppingMaximum(0);
        const auto at = reinterpret_cast<std::uintptr_t>(cells);
        const std::uintptr_t huge = std::uintptr_t{2} << 20;
        const std::uintptr_t b = (at + huge - 1) & ~(huge - 1),
                             e = (at + kMaxLimitCells * sizeof(double)) & ~(huge - 1);
        madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
        Chunks(kMaxLimitCells, kChunkCells, threads,
               [&](std::size_t first, std::size_t last) { Write(cells, first, last, true); });
        benchmark::ClobberMemory();
    }
    CountCells(state, static_cast<double>(kMaxLimitCells));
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

void PeakMemory(benchmark::State& state) {
    SharedRecord().PowerGrid.Release();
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

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b, double minTime = 0.2) {
    return b->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(minTime);
}

std::string Name(const char* what, int n, const char* way) {
    return std::string(what) + "/N:" + std::to_string(n) + "/" + way;
}

void Register() {
    using benchmark::RegisterBenchmark;
    const struct {
        bool all;
        const char* name;
    } threading[] = {{false, "one_thread"}, {true, "all_threads"}};
    for (const auto& t : threading) {
        Timed(
            RegisterBenchmark(("Limit/division/" + std::string(t.name)).c_str(),
                              [all = t.all](benchmark::State& s) { DivisionLimit(s, all, true); }));
    }
    Timed(RegisterBenchmark("Limit/division/all_threads_one_task_each",
                            [](benchmark::State& s) { DivisionLimit(s, true, false); }));
    for (int n : kSizes) {
        for (const auto& t : threading) {
            for (const bool write : {true, false}) {
                Timed(
                    RegisterBenchmark(Name(write ? "Limit/write" : "Limit/read", n, t.name).c_str(),
                                      [n, all = t.all, write](benchmark::State& s) {
                                          MemoryLimit(s, n, all, write);
                                      }));
            }
        }
    }
    for (const auto& t : threading)
        Timed(RegisterBenchmark(Name("Limit/write_new_grid", 10000, t.name).c_str(),
                                [all = t.all](benchmark::State& s) { NewGridWriteLimit(s, all); }));
    Timed(RegisterBenchmark("EmptyJob/all_threads", EmptyJob), 0.1)->Unit(benchmark::kMicrosecond);

    for (int n : kSizes) {
        for (const WayName& w : kWays) {
            // The slow ways and new memory on every run stop where they would
            // take the whole run.
            if ((w.way == Way::Reference && n > 1000) ||
                (w.way == Way::ScalarOneThread && n > 3000) || (w.way == Way::NewGrid && n > 10000))
                continue;
            Timed(RegisterBenchmark(
                      Name("FillAndSearch", n, w.name).c_str(),
                      [n, way = w.way](benchmark::State& s) { FillAndSearch(s, n, way); }),
                  n > 10000 ? 0.5 : 0.2);
        }
        for (const auto& t : threading)
            Timed(RegisterBenchmark(
                Name("SearchOnly", n, t.name).c_str(),
                [n, all = t.all](benchmark::State& s) { SearchOnly(s, n, all); }));
    }
    RegisterBenchmark("PeakMemory/N:10000", PeakMemory)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
