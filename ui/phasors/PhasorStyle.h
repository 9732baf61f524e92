#pragma once

#include <QColor>
#include <QPalette>

#include "core/phasors/DiagramLayout.h"

namespace potmax {

// One hue a quantity, in the diagram and on the curves alike, chosen for
// the palette's ground (lighter hues on a dark theme). The conjugate load's
// is the same hue washed towards the ground.
QColor PhasorColour(phasors::PhasorKind kind, const QPalette& palette, bool optimum = false);

// The load's power p(t), the generator's e(t) i(t), and the shade of the
// energy that flows back to the generator.
QColor LoadPowerColour(const QPalette& palette, bool optimum = false);
QColor GeneratorPowerColour(const QPalette& palette, bool optimum = false);
QColor EnergyBackShade(const QPalette& palette);

bool IsDarkGround(const QPalette& palette);

} // namespace potmax
