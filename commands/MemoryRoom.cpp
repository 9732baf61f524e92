#include "commands/MemoryRoom.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/PowerGrid.h"

namespace potmax {

namespace {

// Left over for the rest of the program and the system.
constexpr std::uint64_t kSpare = std::uint64_t{512} << 20;

} // namespace

std::uint64_t GridBytes(Integer N) {
    if (N < 1 || N > kMaxSampleCount)
        return 0; // refused before any grid is formed
    const std::uint64_t side = static_cast<std::uint64_t>(N) + 1;
    return side * side * sizeof(double);
}

std::optional<std::uint64_t> AvailableMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(13));
        std::uint64_t kb = 0;
        if (fields >> kb)
            return kb * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

bool RoomBesideOldGrid(std::uint64_t newBytes, std::optional<std::uint64_t> available) {
    if (!available || newBytes == 0)
        return true; // unknown, or no grid to make
    return newBytes <= *available && *available - newBytes >= kSpare;
}

} // namespace potmax
