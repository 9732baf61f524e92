/*
 * Both overloads run the same kernel with the same variant; only the control pointer differs.
 */
#include "core/PowerGrid.h"

#include "core/kernel/GridKernel.h"

namespace potmax {

ComputeStatus ComputePowerGrid(CircuitState& s) {
    return kernel::FillPowerGrid(s, kernel::Variant::Best, 0);
}

ComputeStatus ComputePowerGrid(CircuitState& s, FillControl& control) {
    return kernel::FillPowerGrid(s, kernel::Variant::Best, 0, &control);
}

} // namespace potmax
