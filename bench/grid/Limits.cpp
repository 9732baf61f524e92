#include "bench/grid/Limits.h"

#include <immintrin.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "core/kernel/GridKernel.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::bench {

namespace {

std::map<std::string, double>& Limits() {
    static std::map<std::string, double> limits;
    return limits;
}

void RecordLimit(benchmark::State& state, const std::string& key, double seconds, double cells) {
    CountCells(state, cells);
    if (seconds > 0)
        Limits()[key] = seconds / cells;
}

// What a job on the pool costs by itself, with no work in it.
void EmptyJob(benchmark::State& state) {
    const unsigned all = AllThreads();
    const std::size_t tasks = std::size_t{all} * 8;
    for (auto _ : state)
        ParallelRows(
            tasks, [](std::size_t, std::size_t) {}, 1, all);
    state.SetLabel(std::to_string(all) + " threads, " + std::to_string(tasks) + " tasks");
}

// ---------------------------------------------------------------------------
// Division: independent packed divisions, two per cell.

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

constexpr std::size_t kDivideRoundsPerThread = 1 << 20;
constexpr double kCellsPerRound = 6 * 4 / 2.0; // six vectors of four divisions, two a cell

// Chunked: rounds dealt out in small tasks, as the fill deals out its rows.
// Otherwise one task per thread, where the slowest processor sets the time:
// kept to show the difference, and judging nothing.
void DivisionLimit(benchmark::State& state, bool all, bool chunked) {
    if (!kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const unsigned threads = all ? AllThreads() : 1;
    const std::size_t rounds = kDivideRoundsPerThread * threads;
    const std::size_t perTask = chunked ? 1 << 12 : kDivideRoundsPerThread;
    double sink = 0;
    const double seconds = TimedLoop(state, [&] {
        ParallelRows(
            rounds,
            [&sink](std::size_t first, std::size_t last) {
                benchmark::DoNotOptimize(sink =
                                             DivideLoop(static_cast<std::int64_t>(last - first)));
            },
            perTask, threads);
    });
    const double cells = kCellsPerRound * static_cast<double>(rounds);
    if (chunked || !all)
        RecordLimit(state, LimitKey("division", 0, all), seconds, cells);
    else
        CountCells(state, cells);
}

// ---------------------------------------------------------------------------
// Writes and reads at each N: 8 bytes a cell, dealt out in chunks like the
// fill's rows, over a buffer of the grid's size (at most the N = 10000 one,
// already far past the cache). Streaming stores from 32 MiB, as the fill.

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
            ParallelRows(
                count,
                [&](std::size_t first, std::size_t last) { Write(cells, first, last, stream); },
                perChunk, threads);
        else
            ParallelRows(
                count,
                [&](std::size_t first, std::size_t last) {
                    benchmark::DoNotOptimize(Read(cells, first, last));
                },
                perChunk, threads);
        benchmark::ClobberMemory();
    });
    RecordLimit(state, LimitKey(write ? "write" : "read", n, all), seconds,
                static_cast<double>(count));
}

std::string Name(const char* what, int n, const char* threading) {
    return std::string(what) + "/N:" + std::to_string(n) + "/" + threading;
}

} // namespace

std::string LimitKey(const char* what, int n, bool allThreads) {
    return std::string(what) + (n > 0 ? "/" + std::to_string(n) : "") +
           (allThreads ? "/all" : "/one");
}

double Cells(int n) { return static_cast<double>(n + 1) * static_cast<double>(n + 1); }

unsigned AllThreads() { return kernel::AvailableThreads(); }

void CountCells(benchmark::State& state, double cells) {
    state.SetItemsProcessed(static_cast<int64_t>(cells) * state.iterations());
    state.counters["time_per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
    return b->UseRealTime()->Unit(benchmark::kMillisecond);
}

void RegisterLimits(std::span<const int> sizes) {
    using benchmark::RegisterBenchmark;
    const struct {
        bool all;
        const char* name;
    } threading[] = {{false, "one_thread"}, {true, "all_threads"}};
    for (const auto& t : threading)
        Timed(
            RegisterBenchmark(("Limit/division/" + std::string(t.name)).c_str(),
                              [all = t.all](benchmark::State& s) { DivisionLimit(s, all, true); }));
    Timed(RegisterBenchmark("Limit/division/all_threads_one_task_each",
                            [](benchmark::State& s) { DivisionLimit(s, true, false); }));
    for (int n : sizes)
        for (const auto& t : threading)
            for (const bool write : {true, false})
                Timed(
                    RegisterBenchmark(Name(write ? "Limit/write" : "Limit/read", n, t.name).c_str(),
                                      [n, all = t.all, write](benchmark::State& s) {
                                          MemoryLimit(s, n, all, write);
                                      }));
    Timed(RegisterBenchmark("EmptyJob/all_threads", EmptyJob))->Unit(benchmark::kMicrosecond);
}

} // namespace potmax::bench
