#pragma once

#include <functional>
#include <memory>

#include "core/Circuit.h"
#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "core/FillControl.h"
#include "core/Integer.h"

// The computing part of the two grid commands, on a record of its own so that
// it can run on another thread while the windows go on reading the shared
// one, and so that a cancelled or failed run leaves the shared record as it
// was.
//
//   auto c = GridFrontPart(shared, texts, kCommand2KMessage, sink);   // event thread
//   GridOutcome out = ComputeGridCommand(*c, GridGoal::Optimum, control);  // worker
//   if (out.status == ComputeStatus::Ok)
//       AdoptGridOutcome(shared, std::move(out));            // event thread
//
// The shared record then holds the same bits as if the grid, its maximum and
// the optimum load had been computed on it directly.
namespace potmax {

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

// Goes through the grid of the circuit's generator and grid, finds its
// maximum and, for GridGoal::Optimum, the optimum load, all on a fresh record. A cancel that
// arrives while the fill runs ends the run as Cancelled, whatever the fill gave.
GridOutcome ComputeGridCommand(const Circuit& circuit, GridGoal goal, FillControl& control,
                               const GridFill& fill = {});

// Moves the grid of a successful run into the shared record and copies what
// the computation leaves there: the maximum, the load current and voltage,
// the scratch slots, the counters and, for GridGoal::Optimum, RLott and XLott.
void AdoptGridOutcome(CircuitState& shared, GridOutcome&& outcome);

} // namespace potmax
