#include "bench/grid/Limits.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kernel/GridKernel.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

#if defined(__x86_64__)
// The divisor through an empty asm, so that no division is hoisted. gcc keeps
// it in a vector register; clang checks that constraint before this is
// inlined into its avx2 or avx512f caller and refuses it for 256 and 512 bits
// there, so with clang it goes through memory: a store and a load a round
// beside the six divisions.
template <class V>
[[gnu::always_inline]] inline void Opaque(V& d) {
#if defined(__clang__)
    asm volatile("" : "+m"(d));
#else
    asm volatile("" : "+v"(d));
#endif
}

// Six independent chains of divisions by a divisor that changes every round
// (Opaque), so that nothing is hoisted: the divider's throughput.
template <class V>
[[gnu::always_inline]] inline double DivideRounds(std::int64_t rounds) {
    V d, a0, a1, a2, a3, a4, a5, s0{}, s1{}, s2{}, s3{}, s4{}, s5{};
    for (std::size_t l = 0; l < sizeof(V) / sizeof(double); ++l) {
        d[l] = 1.0000001;
        a0[l] = 1.5, a1[l] = 2.5, a2[l] = 3.5, a3[l] = 4.5, a4[l] = 5.5, a5[l] = 6.5;
    }
    for (std::int64_t r = 0; r < rounds; ++r) {
        Opaque(d);
        s0 += a0 / d;
        s1 += a1 / d;
        s2 += a2 / d;
        s3 += a3 / d;
        s4 += a4 / d;
        s5 += a5 / d;
    }
    const V s = (s0 + s1) + (s2 + s3) + (s4 + s5);
    double out = 0;
    for (std::size_t l = 0; l < sizeof(V) / sizeof(double); ++l)
        out += s[l];
    return out;
}
#endif

// The same six chains, one double at a time, for when neither vector form is chosen.
double DivideScalar(std::int64_t rounds) {
    double d = 1.0000001, s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    for (std::int64_t r = 0; r < rounds; ++r) {
        asm volatile("" : "+m"(d)); // a divisor from memory each round: no hoisting
        s0 += 1.5 / d;
        s1 += 2.5 / d;
        s2 += 3.5 / d;
        s3 += 4.5 / d;
        s4 += 5.5 / d;
        s5 += 6.5 / d;
    }
    return (s0 + s1) + (s2 + s3) + (s4 + s5);
}

#if defined(__x86_64__)
using Lanes4 = double __attribute__((vector_size(32)));
using Lanes8 = double __attribute__((vector_size(64)));
// The target attribute allows AVX2 in this function alone, and the always-inline template is
// compiled into it with the same right. Calling it needs a CPU with AVX2, so it is reached only
// through Widest.
[[gnu::target("avx2")]] double DivideAvx2(std::int64_t rounds) {
    return DivideRounds<Lanes4>(rounds);
}
[[gnu::target("avx512f")]] double DivideAvx512(std::int64_t rounds) {
    return DivideRounds<Lanes8>(rounds);
}
#endif

// At two divisions a cell, a round of six vectors makes 24 cells with eight lanes, 12 with four
// and 3 with one.
struct Divider {
    const char* name;
    double (*run)(std::int64_t rounds);
    double cellsPerRound; // six vectors of divisions, two a cell
};

// Chosen once, on the first call, and kept for the whole run, so that the loop, its label and its
// cell count belong together.
const Divider& Widest() {
    static const Divider divider = [] {
        switch (kernel::ResolveVariant(kernel::Variant::Best)) {
#if defined(__x86_64__)
            case kernel::Variant::Avx512:
                return Divider{"avx512", &DivideAvx512, 6 * 8 / 2.0};
            case kernel::Variant::Avx2:
                return Divider{"avx2", &DivideAvx2, 6 * 4 / 2.0};
#endif
            default:
                return Divider{"scalar", &DivideScalar, 6 / 2.0};
        }
    }();
    return divider;
}

// Rounds of the limit a task takes on all threads, as the fill deals out
// chunks of rows of about 32 000 cells.
constexpr std::size_t kRoundsPerTask = 1 << 11;

// Seconds for `rounds` rounds of divisions on one thread or on all.
double RunLimit(std::size_t rounds, bool all) {
    const Divider& d = Widest();
    double sink = 0;
    const auto start = Clock::now();
    if (!all) {
        benchmark::DoNotOptimize(sink = d.run(static_cast<std::int64_t>(rounds)));
    } else {
        // Each task runs its own chains over its share of the rounds; the time measured includes
        // handing the tasks out and waiting for them.
        ParallelRows(
            rounds,
            [&](std::size_t first, std::size_t last) {
                benchmark::DoNotOptimize(d.run(static_cast<std::int64_t>(last - first)));
            },
            kRoundsPerTask, AllThreads());
    }
    return Since(start);
}

// Sorts a copy, so the caller's order survives. An even count averages the middle two: 1, 2, 4 and
// 9 give 3.
double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void LimitAlone(benchmark::State& state, bool all) {
    // The rounds grow with the thread count, so that a thread has about as much to do either way.
    const std::size_t rounds = (std::size_t{1} << 18) * (all ? AllThreads() : 1);
    for (auto _ : state)
        state.SetIterationTime(RunLimit(rounds, all));
    const double cells = Widest().cellsPerRound * static_cast<double>(rounds);
    state.SetItemsProcessed(static_cast<std::int64_t>(cells) * state.iterations());
    // The rate counter multiplies the cells by the iterations and divides by the time; inverted,
    // it reads as seconds per cell.
    state.counters["time_per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(Widest().name);
}

} // namespace

// A side has n + 1 points: n = 300 gives 301 x 301 = 90601 cells.
double Cells(int n) { return static_cast<double>(n + 1) * static_cast<double>(n + 1); }

unsigned AllThreads() { return kernel::AvailableThreads(); }

const char* DividerName() { return Widest().name; }

// Each round times the case and the limit close together, so that a change in clock speed tends to
// touch both, and the two swap places every round. Only the case's time is handed to the
// benchmark.
void Interleaved(benchmark::State& state, double cells, bool allThreads,
                 const std::function<void()>& body) {
    const Divider& d = Widest();
    // The limit's seconds per round, from a first short run; then each round
    // sizes it to the case's last time.
    const std::size_t probe = allThreads ? kRoundsPerTask * 8 * AllThreads() : kRoundsPerTask * 8;
    double secondsPerRound = RunLimit(probe, allThreads) / static_cast<double>(probe);
    std::vector<double> ratios;
    double limitSeconds = 0, limitCells = 0;
    bool caseFirst = true;
    for (auto _ : state) {
        double caseSeconds = 0, limit = 0;
        std::size_t rounds = 0;
        const auto runCase = [&] {
            const auto start = Clock::now();
            body();
            caseSeconds = Since(start);
        };
        const auto runLimit = [&](double target) {
            // Target time over seconds per round: 1 ms at 1 ns a round makes 1000000 rounds. The
            // floor keeps a tiny target measurable and, on all threads, leaves a task's worth for
            // each; 1e-12 keeps the divisor above zero.
            rounds = std::max<std::size_t>(
                allThreads ? kRoundsPerTask * AllThreads() : 64,
                static_cast<std::size_t>(target / std::max(secondsPerRound, 1e-12)));
            limit = RunLimit(rounds, allThreads);
        };
        if (caseFirst) {
            runCase();
            runLimit(caseSeconds);
        } else {
            // The case has not run yet in this round, so the limit aims at the mean of its own
            // earlier times.
            runLimit(ratios.empty() ? 0 : limitSeconds / static_cast<double>(ratios.size()));
            runCase();
        }
        caseFirst = !caseFirst;
        // The next round is sized by the speed just seen, no longer by the first probe.
        secondsPerRound = limit / static_cast<double>(rounds);
        const double perCell = limit / (d.cellsPerRound * static_cast<double>(rounds));
        // Time per cell over time per cell: 3 ns against a limit of 2 ns gives 1.5, and 1 means
        // the case keeps pace with the divider.
        ratios.push_back((caseSeconds / cells) / perCell);
        limitSeconds += limit;
        limitCells += d.cellsPerRound * static_cast<double>(rounds);
        state.SetIterationTime(caseSeconds);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(cells) * state.iterations());
    state.counters["time_per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (limitCells > 0)
        state.counters["limit_ps_per_cell"] = limitSeconds / limitCells * 1e12;
    state.counters["ratio"] = Median(ratios);
    state.counters["rounds"] = static_cast<double>(ratios.size());
    state.SetLabel(std::string(d.name) + (allThreads ? ", all threads" : ", one thread"));
}

// Returns the benchmark for chaining; a Unit set later replaces this one, as EmptyJob does with
// microseconds.
benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
    return b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void RegisterLimits() {
    // The lambda takes `all` by value, because it runs after this loop has ended.
    for (const bool all : {false, true})
        Timed(benchmark::RegisterBenchmark(all ? "Limit/division/all_threads"
                                               : "Limit/division/one_thread",
                                           [all](benchmark::State& s) { LimitAlone(s, all); }));
    // Tasks with an empty body leave the pool's own cost of dealing out work and waiting for it,
    // at eight tasks a thread.
    Timed(benchmark::RegisterBenchmark("EmptyJob/all_threads", [](benchmark::State& state) {
        const unsigned all = AllThreads();
        const std::size_t tasks = std::size_t{all} * 8;
        for (auto _ : state) {
            const auto start = Clock::now();
            ParallelRows(
                tasks, [](std::size_t, std::size_t) {}, 1, all);
            state.SetIterationTime(Since(start));
        }
        state.SetLabel(std::to_string(all) + " threads, " + std::to_string(tasks) + " tasks");
    }))->Unit(benchmark::kMicrosecond);
}

} // namespace potmax::bench
