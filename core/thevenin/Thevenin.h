#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Circuit.h"
#include "core/ComplexValue.h"

// The network before the generator: three textbook networks reduced to the
// Thevenin equivalent Eth behind Zth, with the worked steps as data, so that
// the window, its accessible text and the tests read the same figures.
//
//   NetworkInput n{Network::Divider};
//   n.E1 = 100;
//   n.Z[0] = Complex(20, 0);
//   n.Z[1] = Complex(0, 20);
//   Equivalent e = EquivalentOf(n);   // Eth 50 + j50 V, Zth 10 + j10 ohm
//   GeneratorOf(e)                    // E 70.7107, Re 10, Xe 10
namespace potmax::thevenin {

enum class Network : std::uint8_t {
    Divider,       // E0, Z1 in series, Z2 across the terminals
    DividerSeries, // the same with Z3 in series after Z2
    TwoSources,    // E1 behind Z1 and E2 behind Z2, in parallel on the terminals
};

inline constexpr int kNetworkCount = 3;

// How many impedances the network has (Z1, Z2 and, for DividerSeries, Z3).
int ImpedanceCount(Network network);

// One impedance as it was given: R + jX, or R, L and C in series at the
// frequency f.
struct Component {
    bool rlc = false;
    double R = 0.0;          // ohm
    double X = 0.0;          // ohm, the complex form's
    double L = 0.0;          // H
    std::optional<double> C; // F; none: no capacitor in the branch
};

inline Component Complex(double R, double X) { return {false, R, X, 0.0, std::nullopt}; }
inline Component SeriesRLC(double R, double L, std::optional<double> C) {
    return {true, R, 0.0, L, C};
}

struct NetworkInput {
    Network network = Network::Divider;
    double f = 50.0;        // Hz, for the components given as R, L, C
    double E1 = 0.0;        // V rms, E0 or E1, the reference at 0 degrees
    double E2 = 0.0;        // V rms, TwoSources only
    double E2Degrees = 0.0; // its angle
    Component Z[3];         // Z1, Z2, Z3
};

// Why a network has no equivalent to give.
enum class Refusal : std::uint8_t {
    None,
    NoFrequency,       // a component has L or C and f is not above 0
    NegativeComponent, // R, L or C below 0 in the R, L, C form
    ZeroCapacitance,   // C = 0: an open branch, not a capacitor
    LoopShorted,       // Z1 + Z2 = 0: the loop's current is not defined
    SourceShorted,     // Z2 = 0 across E0: Eth = 0
    IdealSources,      // Z1 = Z2 = 0: two ideal sources in parallel
    TooLarge,          // a step leaves the range of the numbers
};

// The refusal's sentence, marked for translation in kTextContext; %1 is the
// impedance's name ("Z1") where it names one.
std::string_view RefusalText(Refusal refusal);

inline constexpr char kTextContext[] = "potmax::Thevenin";

// How a worked step shows one of its figures.
enum class Form : std::uint8_t {
    Number,    // value.real: 314,159
    Impedance, // 10 + j10 Ω
    Voltage,   // 50 + j50 V
    Polar,     // value.real V ∠ value.imag°: 70,7107 V ∠ 45°
    Factor,    // a complex number without unit, in brackets: (20 + j20)
};

struct Figure {
    Form form = Form::Number;
    ComplexValue value;
};

// A sentence, marked for translation in kTextContext, whose %1, %2, ... are
// its figures in order.
struct Phrase {
    std::string_view text;
    std::vector<Figure> figures;
};

struct Equivalent {
    Refusal refusal = Refusal::None;
    int refused = 0;           // the impedance the refusal names, 0 for Z1
    ComplexValue Z[3];         // the impedances as computed
    ComplexValue Eth;          // V rms
    ComplexValue Zth;          // ohm
    double EthMagnitude = 0.0; // |Eth|
    double EthDegrees = 0.0;   // its angle, (-180, 180]
    std::vector<Phrase> steps; // the worked solution, a line a step
    bool Exists() const { return refusal == Refusal::None; }
};

Equivalent EquivalentOf(const NetworkInput& input);

// The impedance of one component: R + jX, or R + j(2 pi f L - 1 / (2 pi f C)).
ComplexValue ImpedanceOf(const Component& c, double f);

// The generator the main window takes: E = |Eth| (its angle the new
// reference), Re = Re(Zth), Xe = Im(Zth).
Generator GeneratorOf(const Equivalent& e);

} // namespace potmax::thevenin
