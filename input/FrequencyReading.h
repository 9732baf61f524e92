#pragma once

#include <optional>
#include <string_view>

namespace potmax {

// A frequency typed in hertz, with the decimal comma or the point ("50",
// "59,94", "1e3"): empty unless it is one number a user may choose
// (units::FrequencyValid).
std::optional<double> ReadFrequency(std::string_view utf8);

} // namespace potmax
