#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "core/map/LabelPlacement.h"

class QPainter;

namespace potmax {

// A label that PlaceLabels found room for, on a dark plate in the colour;
// upright, it reads upwards in its tall box.
void PaintLabel(QPainter& painter, const map::Box& box, const QString& text, const QColor& colour,
                bool upright = false);

// The labels that PlaceLabels found room for, text n in box n; gives the
// boxes painted, for the next placing.
std::vector<map::Box> PaintPlacedLabels(QPainter& painter,
                                        const std::vector<std::optional<map::Box>>& placed,
                                        const std::vector<QString>& texts, const QColor& colour);

} // namespace potmax
