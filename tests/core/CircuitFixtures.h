#pragma once

#include "core/CircuitState.h"

namespace potmax::test {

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
