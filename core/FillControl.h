#pragma once

#include <atomic>
#include <cstdint>

namespace potmax {

// Lets another thread follow a grid fill and stop it. The fill adds the rows
// it has finished to rowsDone, a few at a time (N + 1 in all), and gives up,
// with ComputeStatus::Cancelled, within a row of cancel turning true. A
// cancelled fill leaves PowerGrid released and the rest of the record as it
// was.
struct FillControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> rowsDone{0};
};

} // namespace potmax
