/*
 * Holds one frequency and one digit count for the whole process, read from QSettings at first use
 * and written back on each accepted change. A setter updates the member, then the stored setting,
 * and emits last, so a slot that reads either back finds the new value.
 */
#include "ui/common/DisplaySettings.h"

#include <QSettings>

#include "core/units/Components.h"
#include "core/units/SignificantDigits.h"

namespace potmax {

namespace {

const QString kFrequencyKey = QStringLiteral("Visualizzazione/frequenza");
const QString kDigitsKey = QStringLiteral("Visualizzazione/cifre");

} // namespace

DisplaySettings& DisplaySettings::Shared() {
    // Built on the first call, which reads QSettings, so the application's names must be set
    // before it.
    static DisplaySettings settings;
    return settings;
}

DisplaySettings::DisplaySettings() {
    // A stored value another version wrote, or a hand edited one, that is no
    // choice falls back to the default.
    const QSettings settings;
    bool ok = false;
    const double f = settings.value(kFrequencyKey).toDouble(&ok);
    frequency_ = ok && units::FrequencyValid(f) ? f : units::kDefaultFrequency;
    const int digits = settings.value(kDigitsKey).toInt(&ok);
    digits_ = ok && units::DigitsValid(digits) ? digits : units::kDefaultDigits;
}

void DisplaySettings::SetFrequency(double f) {
    // An equal value stops here too, so a slot that sets the same value again cannot start a loop
    // of signals.
    if (!units::FrequencyValid(f) || f == frequency_)
        return;
    frequency_ = f;
    QSettings().setValue(kFrequencyKey, f);
    emit FrequencyChanged(f);
}

void DisplaySettings::SetDigits(int digits) {
    if (!units::DigitsValid(digits) || digits == digits_)
        return;
    digits_ = digits;
    QSettings().setValue(kDigitsKey, digits);
    emit DigitsChanged(digits);
}

} // namespace potmax
