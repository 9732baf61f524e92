/*
 * Joins the result lines into one text, each ended by a newline, the last included; no lines give
 * an empty text.
 */
#include "commands/ResultsText.h"

namespace potmax {

std::string ResultsText(const std::vector<ResultLine>& lines, std::string_view notComputed) {
    std::string text;
    for (const ResultLine& line : lines) {
        text += line.name;
        text += " = ";
        // The unit is left out along with the value.
        if (line.value.empty()) {
            text += notComputed;
        } else {
            text += line.value;
            text += ' ';
            text += line.unit;
        }
        text += '\n';
    }
    return text;
}

} // namespace potmax
