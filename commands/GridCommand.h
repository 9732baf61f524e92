#pragma once

#include <functional>
#include <memory>

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "core/FillControl.h"
#include "core/Integer.h"

// The computing part of the two grid commands, on a record of its own so that
// it can run on another thread while the windows go on reading the shared
// one, and so that a cancelled or failed run leaves the shared record as it
// was.
//
//   GridFrontPart(shared, texts, kCommand2KMessage, sink);   // event thread
//   GridInputs in = GridInputsOf(shared);
//   GridOutcome out = ComputeGridCommand(in, GridGoal::Optimum, control);  // worker
//   if (out.status == ComputeStatus::Ok)
//       AdoptGridOutcome(shared, std::move(out));            // event thread
//
// The shared record then holds the same bits as if the grid, its maximum and
// the optimum load had been computed on it directly.
namespace potmax {

// What the front part read for the grid.
struct GridInputs {
    double E = 0.0;
    double Re = 0.0;
    double Xe = 0.0;
    Integer N = 0;
    double k = 0.0;
};
GridInputs GridInputsOf(const CircuitState& s);

enum class GridGoal {
    Maximum, // the grid and its maximum (the power plane)
    Optimum, // and the load of the maximum (RLott, XLott)
};

// The fill to use; ComputePowerGrid unless a caller needs another.
using GridFill = std::function<ComputeStatus(CircuitState&, FillControl&)>;

struct GridOutcome {
    GridGoal goal = GridGoal::Maximum;
    ComputeStatus status = ComputeStatus::Cancelled;
    std::unique_ptr<CircuitState> state; // the run's own record, null before the run
};

// Goes through the grid, finds its maximum and, for GridGoal::Optimum, the
// optimum load, all on a fresh record. A cancel that arrives while the fill
// runs ends the run as Cancelled, whatever the fill gave.
GridOutcome ComputeGridCommand(const GridInputs& inputs, GridGoal goal, FillControl& control,
                               const GridFill& fill = {});

// Moves the grid of a successful run into the shared record and copies what
// the computation leaves there: the maximum, the load current and voltage,
// the scratch slots, the counters and, for GridGoal::Optimum, RLott and XLott.
void AdoptGridOutcome(CircuitState& shared, GridOutcome&& outcome);

} // namespace potmax
