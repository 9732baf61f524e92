#pragma once

#include <string>

namespace potmax {

// The seven entry texts of the main window as they stand, in UTF-8.
struct EntryTexts {
    std::string E;
    std::string Re;
    std::string Xe;
    std::string RL;
    std::string XL;
    std::string N;
    std::string k;
};

} // namespace potmax
