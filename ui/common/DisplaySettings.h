#pragma once

#include <QObject>

// What every window shows alike, kept in the settings: the frequency f that
// turns reactances into components (50 Hz unless chosen), and the
// significant digits of the map's panel, the phasor figures, the exercises'
// solutions and the sheets (4 unless chosen). A change reaches every open
// window through the signals.
//
//   DisplaySettings::Shared().SetFrequency(60);   // every window follows
namespace potmax {

class DisplaySettings : public QObject {
    Q_OBJECT
public:
    static DisplaySettings& Shared();

    double Frequency() const { return frequency_; }
    int Digits() const { return digits_; }

    // A frequency outside units::FrequencyValid, or digits not among
    // units::kDigitChoices, change nothing.
    void SetFrequency(double f);
    void SetDigits(int digits);

signals:
    void FrequencyChanged(double f);
    void DigitsChanged(int digits);

private:
    DisplaySettings();

    double frequency_;
    int digits_;
};

} // namespace potmax
