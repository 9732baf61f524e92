#include "core/PowerGrid.h"

#include "core/GridKernel.h"

namespace potmax {

ComputeStatus ComputePowerGrid(CircuitState& s) {
    return kernel::FillPowerGrid(s, kernel::Variant::Best, 0);
}

} // namespace potmax
