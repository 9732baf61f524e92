#pragma once

#include <string>
#include <vector>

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

std::string ResultsText(const std::vector<ResultLine>& lines);

} // namespace potmax
