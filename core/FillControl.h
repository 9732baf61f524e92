#pragma once

#include <atomic>
#include <cstdint>

namespace potmax {

// Lets another thread follow a grid fill and stop it. The fill adds each row
// to rowsDone as it finishes it and gives up, with ComputeStatus::Cancelled,
// soon after cancel turns true; a cancelled grid is released, never kept
// half-filled.
struct FillControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> rowsDone{0};
};

} // namespace potmax
