#pragma once

#include <QString>

// A reactance as the component that has it at a frequency, in the chosen
// digits: "condensatore C = 159,2 µF a 50 Hz", "induttore L = 100 mH a 50 Hz";
// empty for a zero (or not finite) reactance.
namespace potmax {

QString ComponentText(double reactance, double frequency, int digits);

// "XLott = −20 Ω: condensatore C = 159,2 µF a 50 Hz": name = value Ω, and
// the component after a colon where there is one.
QString ReactanceWithComponent(const QString& name, double reactance, double frequency, int digits);

// The component's value with its prefix and unit: "159,2 µF", "100 mH".
QString ComponentValueText(double value, const QString& unit, int digits);

} // namespace potmax
