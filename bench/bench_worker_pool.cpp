// What a job on the worker pool costs after a pause: short pauses find the
// workers still spinning (WorkerPool::kIdleSpin), longer ones asleep, to be
// woken. Prints the job's own time and the cores the process used over the
// pauses and jobs together (`cores`): what the spin burns.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "core/kernel/WorkerPool.h"

using namespace potmax;

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void JobAfterPause(benchmark::State& state) {
    WorkerPool& pool = WorkerPool::Shared();
    const unsigned all = pool.Threads();
    const auto pause = std::chrono::microseconds(state.range(0));
    const double cpu0 = CpuSeconds();
    const auto wall0 = Clock::now();
    for (auto _ : state) {
        const auto until = Clock::now() + pause;
        while (Clock::now() < until) {
        }
        const auto start = Clock::now();
        ParallelRows(
            std::size_t{all} * 8,
            [](std::size_t, std::size_t) {
                for (int i = 0; i < 2000; ++i)
                    benchmark::DoNotOptimize(i);
            },
            1, all);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    // The caller's own busy wait during the pause is one core of it.
    state.counters["cores"] = (CpuSeconds() - cpu0) / wall;
}

} // namespace

BENCHMARK(JobAfterPause)
    ->Arg(0)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
