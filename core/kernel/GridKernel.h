#pragma once

#include <cstddef>

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "core/FillControl.h"

// The fused fill and search of the power grid (overview at the top of
// FillDriver.cpp), with the choices the public functions make for themselves
// exposed for tests and benchmarks.
namespace potmax::kernel {

enum class Variant {
    Best,   // the widest one this processor runs
    Scalar, // one cell at a time, any processor
    Avx2,   // four cells at a time; only where Avx2Supported()
    Avx512, // eight cells at a time; only where Avx512Supported()
};

bool Avx2Supported() noexcept;
bool Avx512Supported() noexcept;

// The variant that runs for v on this processor: the one asked for, or the
// widest below it that the processor has.
Variant ResolveVariant(Variant v) noexcept;

// Threads a grid job may use on this machine (workers started on demand).
unsigned AvailableThreads();

// Cells from which ComputePowerGrid uses the worker pool.
inline constexpr std::size_t kThreadedCellCount = 200'000;

// ComputePowerGrid with an explicit variant and thread count (0: as the public
// function chooses). Same result and the same record afterwards. With a
// control, rows are counted into it and a cancel ends the run early with
// Cancelled and PowerGrid released.
[[nodiscard]] ComputeStatus FillPowerGrid(CircuitState& s, Variant variant, unsigned threads,
                                          FillControl* control = nullptr);

} // namespace potmax::kernel
