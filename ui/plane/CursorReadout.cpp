/*
 * Turns a plane point or a finished run's optimum into the texts for a load and its power,
 * computing the power for a point and taking it ready-made from a run.
 */
#include "ui/plane/CursorReadout.h"

#include <QCoreApplication>
#include <cmath>

#include "core/CircuitRecord.h"
#include "core/LoadPower.h"
#include "input/NumberReading.h"
#include "ui/common/NumberText.h"

namespace potmax {

namespace {

QString LoadTip(double RL, double XL) {
    if (!std::isfinite(RL) || !std::isfinite(XL))
        return QCoreApplication::translate("potmax::CursorReadout",
                                           "RL e XL non calcolabili: valori troppo grandi");
    return QStringLiteral("RL = ") + FixedText(RL, 3) + QStringLiteral(" ohm\" ; ") +
           QStringLiteral("XL = ") + FixedText(XL, 2) + QStringLiteral(" ohm");
}

// When the power is not defined, pl stays empty and only the text says so.
void SetPower(CursorReading& reading, bool defined, double power) {
    if (defined) {
        reading.pl = power;
        reading.power = FixedText(power, 3);
    } else {
        reading.power = QCoreApplication::translate("potmax::CursorReadout", "non definita");
    }
}

} // namespace

CursorReading ReadCursor(CircuitState& s, const QString& eText, const QString& reText,
                         const QString& xeText, float x, float y) {
    StoreGenerator(s, {ReadNumber(eText.toStdString()), ReadNumber(reText.toStdString()),
                       ReadNumber(xeText.toStdString())});
    const double px = x;
    const double py = y;
    // Needs the generator stored above. With k = 2 and Re = 10, x = 50 gives RL = 10; y = 50 gives
    // XL = 0 and y = 100 gives 2 Xe.
    s.RLPoint = ((px / 100) * s.k) * s.Re;
    s.XLPoint = s.Xe * (((py - 50) / 50) * s.k);
    const ComputeStatus status = ComputePowerAtPoint(s);

    CursorReading reading;
    reading.toolTip = LoadTip(s.RLPoint, s.XLPoint);
    // PL counts only when the status is Ok; otherwise SetPower ignores it.
    SetPower(reading, status == ComputeStatus::Ok, s.PL);
    return reading;
}

CursorReading ReadMarker(const GridRun& run) {
    CursorReading reading;
    reading.toolTip = LoadTip(run.optimum.RL, run.optimum.XL);
    SetPower(reading, std::isfinite(run.Pmax), run.Pmax);
    return reading;
}

} // namespace potmax
