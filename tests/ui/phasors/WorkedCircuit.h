#pragma once

// The circuit of the phasor window worked out afresh with std::complex, and
// the window's figures read back as numbers, for comparing the two.

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

#include "ui/phasors/WaveformPlots.h"

namespace potmax::testing {

using Complex = std::complex<double>;

// A figure as the window writes it: the locale's decimal separator, U+2212
// for the minus, powers of ten as "·10⁻⁷".
inline std::optional<double> ReadFigure(QString text) {
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    text.replace(QChar(0x2212), QLatin1Char('-'));
    int exponent = 0;
    const qsizetype power = text.indexOf(QStringLiteral("\u00b710"));
    if (power >= 0) {
        int sign = 1;
        for (const QChar c : text.mid(power + 3)) {
            if (c == QChar(0x207b))
                sign = -1;
            else if (superscripts.contains(c))
                exponent = exponent * 10 + static_cast<int>(superscripts.indexOf(c));
            else
                return std::nullopt;
        }
        exponent *= sign;
        text.truncate(power);
    }
    bool read = false;
    const double mantissa = QLocale().toDouble(text, &read);
    if (!read)
        return std::nullopt;
    return mantissa * std::pow(10.0, exponent);
}

// Six significant digits of a value, or a value lost in the rounding of
// numbers of size scale.
inline bool Agrees(double shown, double value, double scale) {
    return std::fabs(shown - value) <= 5.0001e-6 * std::fabs(value) + 1e-12 * scale;
}

inline double Degrees(const Complex& z) { return std::arg(z) * 180.0 / std::numbers::pi; }

// The circuit worked out afresh.
struct Worked {
    Complex E, I, VL, VZe;
    double P = 0, Q = 0, S = 0, phi = 0, Pgen = 0;
};

inline Worked Work(double E, double Re, double Xe, double RL, double XL) {
    Worked w;
    w.E = E;
    w.I = w.E / Complex(Re + RL, Xe + XL);
    w.VL = Complex(RL, XL) * w.I;
    w.VZe = Complex(Re, Xe) * w.I;
    const Complex s = w.VL * std::conj(w.I);
    w.P = s.real();
    w.Q = s.imag();
    w.S = std::abs(w.VL) * std::abs(w.I);
    w.phi = Degrees(w.VL) - Degrees(w.I);
    if (w.phi <= -180)
        w.phi += 360;
    if (w.phi > 180)
        w.phi -= 360;
    w.Pgen = (w.E * std::conj(w.I)).real();
    return w;
}

// Lowest and highest of one curve as the window samples it.
struct Range {
    double low = 0, high = 0;
};
template <typename F>
Range Sampled(F value) {
    Range r{HUGE_VAL, -HUGE_VAL};
    for (int n = 0; n <= kSamplesPerPeriod * kPeriods; ++n) {
        const double v = value(n * (2 * std::numbers::pi / kSamplesPerPeriod));
        r.low = std::min(r.low, v);
        r.high = std::max(r.high, v);
    }
    return r;
}
inline double At(const Complex& X, double wt) {
    return std::numbers::sqrt2 * std::abs(X) * std::sin(wt + std::arg(X));
}

} // namespace potmax::testing
