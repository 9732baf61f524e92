#pragma once

#include <QString>
#include <QStringList>

#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/DiagramLayout.h"
#include "core/phasors/Waveforms.h"

namespace potmax {

// The texts of the phasor window, in the map's number rule with `digits`
// significant digits (the chosen ones on screen).

// "100 V ∠ 0°".
QString MagnitudeAngleText(double magnitude, const QString& unit, double degrees, int digits = 6);

// The label of an arrow: "VL = 53,8516 V ∠ −21,8014°", "I ott. = 1 A ∠ 0°".
QString ArrowLabel(const phasors::DiagramArrow& arrow, int digits = 6);
// Its name alone: "VL", "I ott.".
QString ArrowName(const phasors::DiagramArrow& arrow);
QString PhiLabel(double degrees, int digits = 6);

// The figures beside the pictures, one row each: the quantity, its value
// with unit (empty rows for a load without them read "non definito").
struct FigureRow {
    QString key;     // object name part: "P", "Q", ...
    QString name;    // "P", "cos φ", "P generatore"
    QString meaning; // spoken: "potenza attiva del carico"
};
const QList<FigureRow>& FigureRows();
QStringList FigureValues(const phasors::CircuitPhasors& f, int digits = 6);

// Why a circuit that passed the entry checks has no pictures.
QString StatusMessage(phasors::PhasorStatus status);
// When the values cannot be put on an axis.
QString OutOfScaleMessage();
// The tooltip of the disabled compare check.
QString NoOptimumReason();

// What a screen reader says for the diagram and the two plots.
QString DiagramDescription(const phasors::CircuitPhasors& load,
                           const phasors::CircuitPhasors* optimum, int digits = 6);
QString VoltageCurvesDescription(const phasors::Waveforms& w, int digits = 6);
QString PowerCurvesDescription(const phasors::CircuitPhasors& f, const phasors::Waveforms& w,
                               int digits = 6);

// The line printed under the picture.
QString PhasorCaption(const Circuit& c, const phasors::CircuitPhasors& f, int digits = 6);

// The circuit's reactances as their components at the frequency, a line
// each: "Xe = 20 Ω: induttore L = 63,66 mH a 50 Hz".
QString PhasorComponents(const Circuit& c, double frequency, int digits = 6);

} // namespace potmax
