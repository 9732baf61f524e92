#pragma once

#include <QString>
#include <optional>

#include "core/CircuitState.h"
#include "core/GridRun.h"

namespace potmax {

// What the plane window shows for the load under the cursor.
struct CursorReading {
    QString toolTip;          // the load, RL and XL
    QString power;            // PL, or that it is not defined there
    std::optional<double> pl; // PL when it is defined
};

// The load at plane point (x, y) of the drawn plane, for the generator whose
// entry texts are given (read as they stand, never checked) and the k of the
// last grid command; stores E, Re, Xe, RLPoint, XLPoint and, when defined, PL.
// Xe keeps its sign, so for a negative Xe the top edge is XL = k Xe, as on the
// drawn plane, and the marker reads the maximum.
CursorReading ReadCursor(CircuitState& s, const QString& eText, const QString& reText,
                         const QString& xeText, float x, float y);

// The optimum of a finished run, as the optimum command reports it: RLott,
// XLott and Pmax, whatever the entries hold now.
CursorReading ReadMarker(const GridRun& run);

} // namespace potmax
