#pragma once

#include <QString>
#include <optional>

#include "commands/CommandFront.h"
#include "core/GridRun.h"
#include "core/map/MapFigures.h"

namespace potmax {

// The sentence that stands for the theoretical optimum when Re <= 0.
QString NoMaximumSentence();

// The side panel: "Ottimo teorico", "Ottimo della griglia", "Carico".
QString PanelText(const LiveCircuit& c, const map::MapFigures& f,
                  const std::optional<GridRun>& run);

// The status line for the load under the pointer.
QString PointerText(const map::MapCircuit& c, double RL, double XL);

// The line printed under the map: the circuit and, when known, the grid.
QString CaptionText(const LiveCircuit& c, const std::optional<GridRun>& run);

} // namespace potmax
