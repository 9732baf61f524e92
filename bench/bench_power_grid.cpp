// Grid fill and maximum search against the machine's limits, measured in the
// same run (bench/grid/Limits.h). Items are grid cells; each grid case
// prints `ratio`, its time per cell over that of its limit:
//   one thread:  the division limit on one thread;
//   all threads: the larger of the division limit on all threads, dealt out
//                in small chunks, and the write limit at that N (the read
//                limit for the search alone).
// Limits run first, so a filter that leaves them out leaves out the ratios.
// About half a minute; the N = 32766 cases need 9 GB of memory.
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
    std::vector<double> referenceCells;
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
                st = ComputePowerGridReference(s, referenceCells);
                oracle::LiteralMaximumSearch(s, referenceCells);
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
        Ratio(state, seconds, cells, {LimitKey("division", 0, true), LimitKey("write", n, true)});
    else
        Ratio(state, seconds, cells, {LimitKey("division", 0, false)});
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

// From cancel to the return of a fill on one thread, mid-grid: what a user
// waits for after pressing Cancel.
void CancelDelay(benchmark::State& state, int n) {
    SharedRecord().PowerGrid.Release();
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
    RegisterLimits(kSizes);
    for (int n : kSizes) {
        for (const WayName& w : kWays) {
            // The slow ways and new memory on every run stop where they would
            // take the whole run.
            if ((w.way == Way::Reference && n > 1000) ||
                (w.way == Way::ScalarOneThread && n > 3000) || (w.way == Way::NewGrid && n > 10000))
                continue;
            Timed(RegisterBenchmark(
                Name("FillAndSearch", n, w.name).c_str(),
                [n, way = w.way](benchmark::State& s) { FillAndSearch(s, n, way); }));
        }
    }
    RegisterBenchmark(Name("CancelDelay", kSizes[4], "one_thread").c_str(),
                      [](benchmark::State& s) { CancelDelay(s, kSizes[4]); })
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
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
