#pragma once

#include <string>

#include "core/ComplexValue.h"
#include "core/GridDescription.h"
#include "core/Integer.h"

namespace potmax {

// The one record shared by the computation, the entry check and both windows.
// Exactly one instance lives for the whole run; it is created by the
// application and handed by reference to everything that uses it.
struct CircuitState {
    CircuitState() = default;
    CircuitState(const CircuitState&) = delete;
    CircuitState& operator=(const CircuitState&) = delete;

    ComplexValue OperandA;         // scratch: first operand of the next complex call
    ComplexValue OperandB;         // scratch: second operand
    ComplexValue ComplexResult;    // scratch: result of the last complex call
    double E = 0.0;                // generator voltage, V rms
    double Re = 0.0;               // generator resistance, ohm
    double Xe = 0.0;               // generator reactance, ohm
    double RL = 0.0;               // entered load resistance, ohm
    double XL = 0.0;               // entered load reactance, ohm
    ComplexValue IL;               // load current of the last load-power sequence, A rms
    ComplexValue VL;               // load voltage of the last load-power sequence, V rms
    double P = 0.0;                // power on the entered load, W
    GridDescription PowerGrid;     // power of every grid load, W, computed when read
    double RLott = 0.0;            // load resistance of the grid maximum, ohm
    double XLott = 0.0;            // load reactance of the grid maximum, ohm
    double Pmax = 0.0;             // largest power on the grid, W
    double PL = 0.0;               // power on the load under the cursor, W
    double RLPoint = 0.0;          // load resistance under the cursor, ohm
    double XLPoint = 0.0;          // load reactance under the cursor, ohm
    Integer i = 0;                 // grid counter along RL (tick position in the drawing)
    Integer j = 0;                 // grid counter along XL
    Integer iMax = 0;              // i of the grid maximum
    Integer jMax = 0;              // j of the grid maximum
    std::string ForgotMessage;     // message for an empty entry (and the k message)
    std::string InputErrorMessage; // message for a disallowed character
    Integer N = 0;                 // samples per grid axis
    double k = 0.0;                // range factor of the grid
    std::string EntryText;         // text of the entry under check
    Integer EntryError = 0;        // 1 when the last entry check failed
};

} // namespace potmax
