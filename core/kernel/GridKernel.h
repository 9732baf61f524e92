#pragma once

#include <cstddef>

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "core/FillControl.h"

// The fast fill of PowerGrid and the scan for its maximum (overview at the top
// of FillDriver.cpp), with the choices the public functions make for
// themselves exposed for tests and benchmarks.
namespace potmax::kernel {

enum class Variant {
    Best,   // the widest one this processor runs
    Scalar, // one cell at a time, any x86-64
    Avx2,   // four cells at a time; only where Avx2Supported()
};

bool Avx2Supported() noexcept;

// The variant that runs for v on this processor: Scalar or Avx2.
Variant ResolveVariant(Variant v) noexcept;

// Threads a grid job may use on this machine (workers started on demand).
unsigned AvailableThreads();

// Cells from which ComputePowerGrid and FindMaximumPower use the worker pool.
inline constexpr std::size_t kThreadedCellCount = 200'000;

// ComputePowerGrid with an explicit variant and thread count (0: as the public
// function chooses). Same result and the same record afterwards. With a
// control, rows are counted into it and a cancel ends the fill early with
// Cancelled and PowerGrid released.
[[nodiscard]] ComputeStatus FillPowerGrid(CircuitState& s, Variant variant, unsigned threads,
                                          FillControl* control = nullptr);

struct GridMaximum {
    double value = 0.0;
    std::size_t index = 0; // row-major: i * side + j
};

// The cell that a scan from cell 0 keeping the last cell >= the running
// maximum ends on, over cells[0, count), count > 0: for cells written since
// the fill recorded its maximum.
GridMaximum FindGridMaximum(const double* cells, std::size_t count, Variant variant,
                            unsigned threads);

} // namespace potmax::kernel
