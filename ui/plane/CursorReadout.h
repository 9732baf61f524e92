#pragma once

#include <QString>

#include "core/CircuitState.h"

namespace potmax {

// What the plane window shows for the load under the cursor.
struct CursorReading {
    QString toolTip; // the load, RL and XL
    QString power;   // PL, or that it is not defined there
};

// The load at plane point (x, y) of the drawn plane, for the generator whose
// entry texts are given (read as they stand, never checked) and the k of the
// last grid command; stores E, Re, Xe, RLPoint, XLPoint and, when defined, PL.
// Xe keeps its sign, so for a negative Xe the top edge is XL = k Xe, as on the
// drawn plane, and the marker reads the maximum.
CursorReading ReadCursor(CircuitState& s, const QString& eText, const QString& reText,
                         const QString& xeText, float x, float y);

} // namespace potmax
