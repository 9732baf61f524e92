#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace potmax {

// An answer typed in the exercises, where the decimal comma and the point are
// both the decimal separator: "58,3", "58.3", "−2,5e1", with blanks around.
// The whole text must be one number; thousands separators are not read.
struct AnswerReading {
    enum class Status { Number, Empty, NotANumber, OutOfRange };
    Status status = Status::Empty;
    double value = 0; // when Number
};

AnswerReading ReadAnswer(std::string_view utf8);

// An exercise number: digits only, 1 up to `last`, blanks around allowed.
std::optional<std::uint32_t> ReadExerciseNumber(std::string_view utf8, std::uint32_t last);

} // namespace potmax
