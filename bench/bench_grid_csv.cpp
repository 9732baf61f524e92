// The grid's CSV writer against the write bound: the same bytes, already
// formatted, written in the same pieces to the same file. Each iteration
// times both, in alternating order; the iteration time is the writer's, and
// ratio_to_write_bound is the median of the iterations' writer / bound.
//
//   POTMAX_BENCH_DIR=/some/disk build/release/bench/bench_grid_csv
//
// (default: the system's temporary folder).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GridRun.h"
#include "core/PowerGrid.h"
#include "core/csv/GridCsvWriter.h"

using namespace potmax;

namespace {

// One grid, kept between calls and computed again only when the size changes. The reference handed
// out is to that single state: asking for another size overwrites it.
CircuitState& Grid(int n) {
    static CircuitState s;
    if (s.N != n) {
        s.E = 100;
        s.Re = 50;
        s.Xe = 20;
        s.k = 10;
        s.N = static_cast<Integer>(n);
        if (ComputePowerGrid(s) != ComputeStatus::Ok)
            std::abort();
    }
    return s;
}

std::string Target() {
    const char* dir = std::getenv("POTMAX_BENCH_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    return (folder / "potmax-bench-grid.csv").string();
}

// write() may take only part of the data, so the loop goes on from where it stopped: of 10 bytes
// with 6 taken, 4 remain. A result of 0 also counts as failure, or the loop could spin forever.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Times the opening, the body and the closing together. O_TRUNC starts each run from an empty
// file, and a failure aborts, since the time of a partial write would spoil the ratio.
template <typename Body>
double Seconds(const std::string& path, Body body) {
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || !body(fd) || ::close(fd) != 0)
        std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GridCsvAgainstWriteBound(benchmark::State& state) {
    const CircuitState& s = Grid(static_cast<int>(state.range(0)));
    const GridRun run = *DescribeGridRun(s);

    // The bytes and the pieces the writer hands over, kept once.
    std::string bytes;
    std::vector<std::size_t> pieces;
    {
        csv::CsvControl control;
        // An untimed pass whose sink only records: pieces of 3 and 5 bytes leave 8 bytes here,
        // which the bound later splits by the same lengths.
        csv::WriteGridCsv(
            s.PowerGrid, run, csv::Dialect::Italian,
            [&](const char* p, std::size_t n) {
                bytes.append(p, n);
                pieces.push_back(n);
                return true;
            },
            control);
    }
    const std::string path = Target();
    double bound = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        // The count of finished iterations picks the order: 0, 2 and 4 run the writer first, 1 and
        // 3 the bound, so that neither side goes second throughout.
        const bool boundFirst = ratios.size() % 2 == 1;
        double b = 0;
        const auto writeBound = [&] {
            return Seconds(path, [&](int fd) {
                std::size_t at = 0;
                for (std::size_t n : pieces) {
                    if (!WriteAll(fd, bytes.data() + at, n))
                        return false;
                    at += n;
                }
                return true;
            });
        };
        if (boundFirst)
            b = writeBound();
        const double w = Seconds(path, [&](int fd) {
            csv::CsvControl control;
            return csv::WriteGridCsv(
                       s.PowerGrid, run, csv::Dialect::Italian,
                       [fd](const char* p, std::size_t n) { return WriteAll(fd, p, n); }, control)
                       .status == csv::CsvStatus::Done;
        });
        if (!boundFirst)
            b = writeBound();
        state.SetIterationTime(w);
        bound += b;
        // Each ratio pairs two runs made back to back, so a slow drift of the disk touches both.
        ratios.push_back(w / b);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
    state.counters["rows"] = static_cast<double>(csv::GridCsvRowCount(run));
    state.counters["write_bound_s"] = bound / state.iterations();
    std::sort(ratios.begin(), ratios.end());
    // With the five iterations set below this is ratios[2], with two values on either side.
    state.counters["ratio_to_write_bound"] = ratios[ratios.size() / 2];
}

} // namespace

// UseManualTime reports what SetIterationTime was given, which keeps the bound's run out of the
// result.
BENCHMARK(GridCsvAgainstWriteBound)
    ->Arg(3000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
