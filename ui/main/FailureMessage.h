#pragma once

#include <QString>

#include "core/ComputeStatus.h"

namespace potmax {

enum class Computation {
    LoadPower, // the power on the entered load
    Grid,      // the power grid and what is taken from it
};

// What the user is told when a computation gives no result; empty for Ok.
QString FailureMessage(Computation computation, ComputeStatus status);

} // namespace potmax
