#include "ui/plane/CursorReadout.h"

#include <cmath>

#include "core/LoadPower.h"
#include "input/NumberReading.h"
#include "ui/common/NumberText.h"

namespace potmax {

CursorReading ReadCursor(CircuitState& s, const QString& eText, const QString& reText,
                         const QString& xeText, float x, float y) {
    s.E = ReadNumber(eText.toStdString());
    s.Re = ReadNumber(reText.toStdString());
    s.Xe = ReadNumber(xeText.toStdString());
    const double px = x;
    const double py = y;
    s.RLPoint = ((px / 100) * s.k) * s.Re;
    s.XLPoint = s.Xe * (((py - 50) / 50) * s.k);
    const ComputeStatus status = ComputePowerAtPoint(s);

    CursorReading reading;
    if (std::isfinite(s.RLPoint) && std::isfinite(s.XLPoint))
        reading.toolTip = QStringLiteral("RL = ") + FixedText(s.RLPoint, 3) +
                          QStringLiteral(" ohm\" ; ") + QStringLiteral("XL = ") +
                          FixedText(s.XLPoint, 2) + QStringLiteral(" ohm");
    else
        reading.toolTip = QStringLiteral("RL e XL non calcolabili: valori troppo grandi");
    reading.power =
        status == ComputeStatus::Ok ? FixedText(s.PL, 3) : QStringLiteral("non definita");
    return reading;
}

} // namespace potmax
