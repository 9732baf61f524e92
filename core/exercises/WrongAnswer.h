#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace potmax::exercises {

// The texts of the exercises born here (the mistakes named, the names of
// the quantities, the scores' columns), marked for translation in this
// context; the steps of a solution stay in the optimum module's.
inline constexpr char kExerciseTextContext[] = "potmax::Exercises";

// The wrong methods a class is known to use, each as a teacher would name it.
enum class WrongMethod : std::uint8_t {
    ConjugateResistance, // RL = Re where a constraint holds
    ConjugateReactance,  // XL = -Xe where the angle is fixed
    FreePower,           // the free optimum's E^2 / (4 Re) given as the constrained P
    ModulusRe,           // |ZL| = Re where the angle is fixed
    ReactanceSign,       // the sign of XL slipped
    PeakForRms,          // E sqrt 2 used for the rms E: P doubled
    RmsForPeak,          // E / sqrt 2 used, as if E were the peak: P halved
    OmegaIsF,            // omega = f, 2 pi forgotten, where components are named
    SourceForEth,        // the network's source taken for Eth: the divider forgotten
    SeriesForParallel,   // Zth = Z1 + Z2, the parallel taken for a series
    ShuntForgotten,      // Zth without Z2, the impedance across the terminals
    OneSource,           // Eth from E1 alone, E2 forgotten
};

// What an answer of an exercise comes to by a wrong method, in the answer's
// own unit. A method that leaves an answer right gives no wrong answer for it.
struct WrongAnswer {
    std::size_t answer = 0; // the index of the answer in Exercise::answers
    WrongMethod method = WrongMethod::ConjugateResistance;
    double value = 0.0;
    // The mistake named in one sentence, marked in kExerciseTextContext.
    std::string_view sentence;
};

// A few words for the method ("RL = Re", "ω = f"), marked in kExerciseTextContext.
std::string_view WrongMethodLabel(WrongMethod method);

} // namespace potmax::exercises
