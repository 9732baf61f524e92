#pragma once

// The machine's limits for the grid benchmarks, measured in the same run as
// the cases they judge: packed double division (two a cell), memory writes
// and reads (8 bytes a cell) at each grid size, on one thread and on all.
// Each limit is kept as seconds per cell under a key, and a case prints
// `ratio`, its own time per cell over the largest of the limits it names.
#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <span>
#include <string>

namespace potmax::bench {

// "division", "write" or "read", at N (0: any size), on all threads or one.
std::string LimitKey(const char* what, int n, bool allThreads);

// Registers the limits, to run before the cases that are registered later.
void RegisterLimits(std::span<const int> sizes);

double Cells(int n);
unsigned AllThreads();

// Items per second and time per cell for a case of `cells` cells.
void CountCells(benchmark::State& state, double cells);

// CountCells and the ratio of seconds per iteration to the limits under keys.
void Ratio(benchmark::State& state, double seconds, double cells,
           std::initializer_list<std::string> keys);

// Runs the benchmark loop and returns its own seconds per iteration, so that
// the ratio needs no second run.
template <class Body>
double TimedLoop(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? took.count() / static_cast<double>(state.iterations()) : 0.0;
}

// Real time (the threads' work, not the caller's) in milliseconds.
benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b);

} // namespace potmax::bench
