/*
 * Runs a grid computation on a private record and later transfers its results to the shared one.
 * The fill comes first, then the maximum, then the optimum load if asked for; a failure at the
 * fill or the optimum releases the grid.
 */
#include "commands/GridCommand.h"

#include <utility>

#include "core/CircuitRecord.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"

namespace potmax {

GridOutcome ComputeGridCommand(const Circuit& circuit, GridGoal goal, FillControl& control,
                               const GridFill& fill) {
    GridOutcome out;
    out.goal = goal;
    out.state = std::make_unique<CircuitState>();
    CircuitState& s = *out.state;
    StoreGenerator(s, circuit.generator);
    StoreGridSpec(s, circuit.grid);
    out.status = fill ? fill(s, control) : ComputePowerGrid(s, control);
    if (control.cancel.load())
        out.status = ComputeStatus::Cancelled;
    if (out.status != ComputeStatus::Ok) {
        s.PowerGrid.Release(); // never used
        return out;
    }
    FindMaximumPower(s);
    if (goal == GridGoal::Optimum)
        out.status = ComputeOptimumLoad(s);
    if (out.status != ComputeStatus::Ok)
        s.PowerGrid.Release();
    return out;
}

void AdoptGridOutcome(CircuitState& shared, GridOutcome&& outcome) {
    CircuitState& s = *outcome.state;
    shared.PowerGrid = std::move(s.PowerGrid);
    shared.OperandA = s.OperandA;
    shared.OperandB = s.OperandB;
    shared.ComplexResult = s.ComplexResult;
    shared.IL = s.IL;
    shared.VL = s.VL;
    shared.Pmax = s.Pmax;
    shared.iMax = s.iMax;
    shared.jMax = s.jMax;
    shared.i = s.i;
    shared.j = s.j;
    // After a Maximum run the shared RLott and XLott keep their earlier values.
    if (outcome.goal == GridGoal::Optimum) {
        shared.RLott = s.RLott;
        shared.XLott = s.XLott;
    }
    // The outcome is used up here: its state is null afterwards, so it cannot be adopted twice.
    outcome.state.reset();
}

} // namespace potmax
