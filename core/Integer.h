#pragma once

#include <cstdint>

namespace potmax {

// The sample count, the grid indices and the error flag are 16-bit signed.
using Integer = std::int16_t;

} // namespace potmax
