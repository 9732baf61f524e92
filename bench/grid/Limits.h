#pragma once

// The machine's limit for the grid benchmarks: independent divisions on the
// widest vector divider the processor has (AVX-512, AVX2 or none), two a
// cell, on one thread or dealt out in small chunks on all of them. A case
// and its limit run interleaved, round by round, so that both see the same
// load; the case prints `ratio`, the median over the rounds of its time per
// cell over the limit's.
#include <benchmark/benchmark.h>

#include <functional>

namespace potmax::bench {

double Cells(int n);
unsigned AllThreads();

// The name of the divider the limit uses: "avx512", "avx2" or "scalar".
const char* DividerName();

// Runs the benchmark loop: each round times body once (the iteration time,
// set manually) and the division limit on as many threads once, for about
// as long, in alternating order; then prints ratio (the median of the
// rounds' ratios), the limit's time per cell and items per second.
void Interleaved(benchmark::State& state, double cells, bool allThreads,
                 const std::function<void()>& body);

// The limit alone, for its own time per cell.
void RegisterLimits();

// Manual time in milliseconds: a case times its own part of each round.
benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b);

} // namespace potmax::bench
