#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "core/map/LabelPlacement.h"

class QPainter;

namespace potmax {

// The labels that PlaceLabels found room for, each on a dark plate in the
// colour, text n in box n; gives the boxes painted, for the next placing.
std::vector<map::Box> PaintPlacedLabels(QPainter& painter,
                                        const std::vector<std::optional<map::Box>>& placed,
                                        const std::vector<QString>& texts, const QColor& colour);

} // namespace potmax
