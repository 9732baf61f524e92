/*
 * Computes the load power at each point of a grid of resistances and reactances, one cell at a
 * time, leaving the intermediate results in the circuit record. One overload returns the cells,
 * another discards them, and AllCells reads a described grid into the same row-major layout.
 */
#include "tests/oracle/ReferenceFill.h"

#include "core/CircuitRecord.h"
#include "core/LoadPower.h"
#include "core/PowerGrid.h"

namespace potmax {

ComputeStatus ComputePowerGridReference(CircuitState& s, std::vector<double>& cells) {
    // Checked before the allocation and before anything in the record changes.
    if (s.N < 1 || s.N > kMaxSampleCount)
        return ComputeStatus::InvalidSampleCount;
    const std::size_t side = static_cast<std::size_t>(s.N) + 1;
    // Cells whose power is not defined keep this zero.
    cells.assign(side * side, 0.0);

    // As a double, so that halving an odd N keeps the half: with N = 3, j − 1.5 runs from −1.5 to
    // 1.5 and xl from −k Xe to k Xe.
    const double n = s.N;
    ComputeStatus worst = ComputeStatus::Ok;
    for (s.i = 0; s.i <= s.N; ++s.i) {
        for (s.j = 0; s.j <= s.N; ++s.j) {
            const double rl = ((s.k * s.Re) / n) * s.i;
            const double xl = ((s.k * s.Xe) / (n / 2)) * (s.j - n / 2);
            double& cell =
                cells[static_cast<std::size_t>(s.i) * side + static_cast<std::size_t>(s.j)];
            const LoadPowerResult r = LoadPowerOf(GeneratorOf(s), {rl, xl});
            LeaveSequenceInRecord(s, s.E, r);
            const ComputeStatus st = r.status;
            if (st == ComputeStatus::Ok)
                cell = r.P();
            // A zero impedance first, then one too small, then any other.
            if (st == ComputeStatus::ZeroImpedance)
                worst = st;
            else if (st == ComputeStatus::TooSmall && worst != ComputeStatus::ZeroImpedance)
                worst = st;
            else if (st != ComputeStatus::Ok && worst == ComputeStatus::Ok)
                worst = st;
        }
    }
    return worst;
}

ComputeStatus ComputePowerGridReference(CircuitState& s) {
    std::vector<double> cells;
    return ComputePowerGridReference(s, cells);
}

std::vector<double> AllCells(const GridDescription& grid) {
    std::vector<double> cells(grid.Side() * grid.Side());
    grid.Read(0, cells.size(), cells.data());
    return cells;
}

} // namespace potmax
