#include "core/PowerGrid.h"

#include "core/GridKernel.h"

namespace potmax {

ComputeStatus ComputePowerGrid(CircuitState& s) {
    return kernel::FillPowerGrid(s, kernel::Variant::Best, 0);
}

ComputeStatus ComputePowerGrid(CircuitState& s, FillControl& control) {
    // TODO(kernel): rows are counted and cancel is honoured inside the fill.
    if (control.cancel.load())
        return ComputeStatus::Cancelled;
    const ComputeStatus status = ComputePowerGrid(s);
    control.rowsDone.store(s.PowerGrid.Side());
    return status;
}

} // namespace potmax
