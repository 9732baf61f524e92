#pragma once

#include <string>
#include <string_view>

namespace potmax::moodle {

// The standard alphabet with '=' padding, in one line: Base64("Ma") is "TWE=".
std::string Base64(std::string_view bytes);

} // namespace potmax::moodle
