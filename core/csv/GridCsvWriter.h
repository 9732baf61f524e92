#pragma once

// The grid of a finished grid command as a table: a header line, then one
// line a cell in index order (i outer, j inner), each value in the shortest
// form that reads back to the same double. For N = 2, k = 1, Re = 4, Xe = 2
// in the international dialect:
//   RL,XL,P
//   0,-2,<P(0,0)>
//   0,0,<P(0,1)>
//   0,2,<P(0,2)>
//   2,-2,<P(1,0)>
//   ...
// Lines are formatted on the threads of the shared worker pool and handed to
// the sink in order, so the sink sees the file from its first byte to its
// last.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/GridDescription.h"
#include "core/GridRun.h"
#include "core/csv/CsvDialect.h"

namespace potmax::csv {

// Lets another thread follow the writing and stop it.
struct CsvControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> rowsWritten{0}; // cell lines handed to the sink
};

// Takes the next bytes of the file; false stops the writing. Called from one
// thread at a time, not always the same one.
using CsvSink = std::function<bool(const char* data, std::size_t size)>;

enum class CsvStatus {
    Done,
    Cancelled,
    SinkFailed,
    NoGrid, // the grid is missing or has not the side run.grid.N + 1
};

struct CsvResult {
    CsvStatus status = CsvStatus::Done;
    std::uint64_t bytes = 0; // handed to the sink
};

// Cell lines of the grid of run: (N + 1)^2.
std::int64_t GridCsvRowCount(const GridRun& run);

// The load of cell (i, j) of the grid of run, in the fill's own arithmetic.
double GridRL(const GridRun& run, std::int64_t i);
double GridXL(const GridRun& run, std::int64_t j);

// Writes the header and every cell of grid, which holds the grid of run.
// threads: how many format and write, the caller included; 0: as many as
// the worker pool offers.
CsvResult WriteGridCsv(const GridDescription& grid, const GridRun& run, Dialect dialect,
                       const CsvSink& sink, CsvControl& control, unsigned threads = 0);

// The size of the whole file WriteGridCsv writes, without writing it.
std::uint64_t GridCsvSize(const GridDescription& grid, const GridRun& run, Dialect dialect,
                          CsvControl& control);

} // namespace potmax::csv
