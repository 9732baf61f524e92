#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Circuit.h"

// "Why not Re = RL": the typed load kept, the generator's resistance swept
// from 0 to k Re. The load takes the most power when Re is smallest; Re = RL
// is the answer to another question (the load to choose for a given source).
//
//   SweepSourceResistance({{100, 50, 20}, {50, -20}, {300, 10}}, 500)
//   // Re 0 .. 500 ohm; P from 200 W at Re = 0 down, 50 W at Re = 50 = RL,
//   // eta from 100 % down, 50 % at Re = RL
namespace potmax::map {

enum class SweepRefusal : std::uint8_t {
    None,
    ReNotPositive, // no range 0 .. k Re to sweep
    NoActivePower, // RL <= 0: the load takes no power, or gives it
    TooLarge,      // a power leaves the range of the numbers
};

// The refusal's sentence, marked for translation in kSweepContext.
std::string_view SweepRefusalText(SweepRefusal refusal);
inline constexpr char kSweepContext[] = "potmax::SourceSweep";

struct SourceSweep {
    SweepRefusal refusal = SweepRefusal::None;
    std::vector<double> Re;          // ohm, samples + 1 values from 0 to k Re
    std::vector<double> P;           // W, the load-power sequence on the typed load
    std::vector<double> eta;         // RL / (Re + RL), 0..1
    double largest = 0.0;            // P at Re = 0, the most the load can take
    double atGenerator = 0.0;        // P at the generator's own Re
    std::optional<double> atMatched; // P at Re = RL, when RL lies in 0 .. k Re
    bool Exists() const { return refusal == SweepRefusal::None; }
};

// samples >= 1 intervals; the powers as the commands compute them.
SourceSweep SweepSourceResistance(const Circuit& c, int samples);

} // namespace potmax::map
