#include "PowerGrid.h"

#include "GridKernel.h"

namespace potmax {

ComputeStatus ComputePowerGrid(CircuitState& s) {
    return kernel::FillPowerGrid(s, kernel::Variant::Best, 0);
}

} // namespace potmax
