// The grid's fused fill and search against the machine's division limit,
// measured interleaved with each case (bench/grid/Limits.h). Items are grid
// cells; each case prints `ratio`, the median over its rounds of its time per
// cell over the limit's:
//   one_thread, scalar_one_thread, reference: the limit on one thread;
//   all_threads, as_program (from kThreadedCellCount cells): on all threads.
// The pass stores no cell, so no write limit applies. About a minute.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/grid/Limits.h"
#include "core/FillControl.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using namespace potmax::bench;

namespace {

const int kSizes[] = {300, 1000, 3000, 10000, 32766};

void Defaults(CircuitState& s, int n) {
    s.E = 100;
    s.Re = 50;
    s.Xe = 20;
    s.k = 10;
    s.N = static_cast<Integer>(n);
}

enum class Way { OneThread, AllThreads, Program, ScalarOneThread, Avx2OneThread, Reference };

struct WayName {
    Way way;
    const char* name;
};

const WayName kWays[] = {
    {Way::OneThread, "one_thread"},              // widest rows, calling thread
    {Way::AllThreads, "all_threads"},            // likewise on every thread of the pool
    {Way::Program, "as_program"},                // ComputePowerGrid + FindMaximumPower
    {Way::ScalarOneThread, "scalar_one_thread"}, // one cell at a time, calling thread
    {Way::Avx2OneThread, "avx2_one_thread"},     // four cells at a time, calling thread
    {Way::Reference, "reference"},               // through the record, literal search
};

void FillAndSearch(benchmark::State& state, int n, Way way) {
    if (way == Way::Avx2OneThread && !kernel::Avx2Supported()) {
        state.SkipWithError("no AVX2");
        return;
    }
    CircuitState s;
    Defaults(s, n);
    std::vector<double> referenceCells;
    const unsigned all = AllThreads();
    bool ok = true;
    const auto body = [&] {
        ComputeStatus st = ComputeStatus::Ok;
        switch (way) {
            case Way::OneThread:
            case Way::AllThreads:
                st = kernel::FillPowerGrid(s, kernel::Variant::Best,
                                           way == Way::AllThreads ? all : 1);
                FindMaximumPower(s);
                break;
            case Way::ScalarOneThread:
            case Way::Avx2OneThread:
                st = kernel::FillPowerGrid(s,
                                           way == Way::ScalarOneThread ? kernel::Variant::Scalar
                                                                       : kernel::Variant::Avx2,
                                           1);
                FindMaximumPower(s);
                break;
            case Way::Program:
                st = ComputePowerGrid(s);
                FindMaximumPower(s);
                break;
            case Way::Reference:
                st = ComputePowerGridReference(s, referenceCells);
                oracle::LiteralMaximumSearch(s, referenceCells);
                break;
        }
        ok = ok && st == ComputeStatus::Ok;
        benchmark::DoNotOptimize(s.Pmax);
    };
    const bool threaded =
        way == Way::AllThreads || (way == Way::Program && Cells(n) >= kernel::kThreadedCellCount);
    Interleaved(state, Cells(n), threaded, body);
    if (!ok)
        state.SkipWithError("grid not computed");
}

// ---------------------------------------------------------------------------
// Peak resident memory of the largest grid: the pass keeps the column terms
// and nothing a cell.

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
    double peakMiB = 0, baseMiB = 0;
    for (auto _ : state) {
        CircuitState s;
        Defaults(s, 32766);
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
    state.counters["peak_over_start_MiB"] = peakMiB - baseMiB;
}

// From cancel to the return of a run on one thread, mid-grid: what a user
// waits for after pressing Cancel.
void CancelDelay(benchmark::State& state, int n) {
    CircuitState s;
    Defaults(s, n);
    for (auto _ : state) {
        FillControl control;
        std::chrono::steady_clock::time_point cancelledAt;
        std::thread canceller([&] {
            while (control.rowsDone.load() < 64) {
            }
            cancelledAt = std::chrono::steady_clock::now();
            control.cancel = true;
        });
        const ComputeStatus status = kernel::FillPowerGrid(s, kernel::Variant::Best, 1, &control);
        const auto returned = std::chrono::steady_clock::now();
        canceller.join();
        if (status != ComputeStatus::Cancelled)
            state.SkipWithError("not cancelled");
        state.SetIterationTime(std::chrono::duration<double>(returned - cancelledAt).count());
    }
}

std::string Name(const char* what, int n, const char* way) {
    return std::string(what) + "/N:" + std::to_string(n) + "/" + way;
}

void Register() {
    using benchmark::RegisterBenchmark;
    RegisterLimits();
    for (int n : kSizes) {
        for (const WayName& w : kWays) {
            // The slow ways stop where they would take the whole run.
            if ((w.way == Way::Reference && n > 1000) ||
                (w.way == Way::ScalarOneThread && n > 3000) ||
                (w.way == Way::Avx2OneThread && n > 10000))
                continue;
            Timed(RegisterBenchmark(
                      Name("FillAndSearch", n, w.name).c_str(),
                      [n, way = w.way](benchmark::State& s) { FillAndSearch(s, n, way); }))
                ->MinTime(0.5);
        }
    }
    RegisterBenchmark(Name("CancelDelay", kSizes[4], "one_thread").c_str(),
                      [](benchmark::State& s) { CancelDelay(s, kSizes[4]); })
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("PeakMemory/N:32766", PeakMemory)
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
