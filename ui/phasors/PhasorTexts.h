#pragma once

#include <QString>
#include <QStringList>

#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/DiagramLayout.h"
#include "core/phasors/Waveforms.h"

namespace potmax {

// "100 V ∠ 0°", in the map's number rule.
QString MagnitudeAngleText(double magnitude, const QString& unit, double degrees);

// The label of an arrow: "VL = 53,8516 V ∠ −21,8014°", "I ott. = 1 A ∠ 0°".
QString ArrowLabel(const phasors::DiagramArrow& arrow);
// Its name alone: "VL", "I ott.".
QString ArrowName(const phasors::DiagramArrow& arrow);
QString PhiLabel(double degrees);

// The figures beside the pictures, one row each: the quantity, its value
// with unit (empty rows for a load without them read "non definito").
struct FigureRow {
    QString key;     // object name part: "P", "Q", ...
    QString name;    // "P", "cos φ", "P generatore"
    QString meaning; // spoken: "potenza attiva del carico"
};
const QList<FigureRow>& FigureRows();
QStringList FigureValues(const phasors::CircuitPhasors& f);

// Why a circuit that passed the entry checks has no pictures.
QString StatusMessage(phasors::PhasorStatus status);
// When the values cannot be put on an axis.
QString OutOfScaleMessage();
// The tooltip of the disabled compare check.
QString NoOptimumReason();

// What a screen reader says for the diagram and the two plots.
QString DiagramDescription(const phasors::CircuitPhasors& load,
                           const phasors::CircuitPhasors* optimum);
QString VoltageCurvesDescription(const phasors::Waveforms& w);
QString PowerCurvesDescription(const phasors::CircuitPhasors& f, const phasors::Waveforms& w);

// The line printed under the picture.
QString PhasorCaption(const Circuit& c, const phasors::CircuitPhasors& f);

} // namespace potmax
