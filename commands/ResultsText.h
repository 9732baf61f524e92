#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/TranslatableText.h"

// The text that "Copia risultati" puts on the clipboard: one line per result
// box, with its name and unit, as the box shows it.
//
//   ResultsText({{"P", "50", "W"}, {"Pmax", "", "W"}})
//     == "P = 50 W\nPmax = non calcolato\n"
namespace potmax {

struct ResultLine {
    std::string name;
    std::string value; // the shown text; empty while not computed
    std::string unit;
};

// What a box not yet computed holds; the ui hands in its translation.
inline constexpr std::string_view kNotComputedText =
    POTMAX_TR_NOOP("potmax::ResultsText", "non calcolato");

std::string ResultsText(const std::vector<ResultLine>& lines,
                        std::string_view notComputed = kNotComputedText);

} // namespace potmax
