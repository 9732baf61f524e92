/*
 * Reads a frequency in two steps: ReadAnswer parses the text, then units::FrequencyValid judges
 * the value, but only for status Number.
 */
#include "input/FrequencyReading.h"

#include "core/units/Components.h"
#include "input/AnswerReading.h"

namespace potmax {

std::optional<double> ReadFrequency(std::string_view utf8) {
    const AnswerReading reading = ReadAnswer(utf8);
    if (reading.status != AnswerReading::Status::Number || !units::FrequencyValid(reading.value))
        return std::nullopt;
    return reading.value;
}

} // namespace potmax
