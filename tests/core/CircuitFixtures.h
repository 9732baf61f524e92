#pragma once

#include <limits>

#include "core/CircuitState.h"

namespace potmax::test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The entry defaults of the main window.
inline void SetDefaults(CircuitState& s) {
    s.E = 100;
    s.Re = 50;
    s.Xe = 20;
    s.RL = 50;
    s.XL = -20;
    s.N = 300;
    s.k = 10;
}

} // namespace potmax::test
