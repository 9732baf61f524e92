/*
 * Puts into words the component that has a given reactance at a given frequency, with its value
 * scaled to a prefix and the sentence taken from the installed translation. ComponentText returns
 * an empty string where there is no component to name, and ReactanceWithComponent relies on that
 * emptiness to decide whether a colon and a component follow the ohms.
 */
#include "ui/common/ComponentText.h"

#include <QCoreApplication>
#include <cmath>

#include "core/units/Components.h"
#include "ui/common/NumberText.h"

namespace potmax {

QString ComponentValueText(double value, const QString& unit, int digits) {
    const units::Scaled scaled = units::ScaleOf(value);
    const std::string_view prefix = units::PrefixOf(scaled.exponent);
    // The prefix is a string_view, which promises no terminating zero, so its length in bytes is
    // passed along; fromUtf8 keeps a prefix such as µ, two bytes long, as one character.
    return ShortText(scaled.number, digits) + QLatin1Char(' ') +
           QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())) + unit;
}

QString ComponentText(double reactance, double frequency, int digits) {
    if (!std::isfinite(reactance) || !units::FrequencyValid(frequency))
        return {};
    const units::Component c = units::ComponentOf(reactance, frequency);
    const QString f = ShortText(frequency, digits);
    switch (c.kind) {
        case units::ComponentKind::Inductor:
            return QCoreApplication::translate("potmax::ComponentText", "induttore L = %1 a %2 Hz")
                .arg(ComponentValueText(c.value, QStringLiteral("H"), digits), f);
        case units::ComponentKind::Capacitor:
            return QCoreApplication::translate("potmax::ComponentText",
                                               "condensatore C = %1 a %2 Hz")
                .arg(ComponentValueText(c.value, QStringLiteral("F"), digits), f);
        case units::ComponentKind::None:
            break;
    }
    return {};
}

QString ReactanceWithComponent(const QString& name, double reactance, double frequency,
                               int digits) {
    const QString value = QStringLiteral("%1 = %2 \u03a9").arg(name, ShortText(reactance, digits));
    const QString component = ComponentText(reactance, frequency, digits);
    return component.isEmpty() ? value : value + QStringLiteral(": ") + component;
}

} // namespace potmax
