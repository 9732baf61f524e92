#pragma once

#include <cstdint>
#include <optional>

#include "core/Integer.h"

// Whether the last grid can stay in memory while a grid command fills the
// next one beside it. It stays whenever it can, so that a cancelled or failed
// run leaves it as it was; at the largest sizes, two grids at once may not fit
// (N = 32766 takes 8.6 GB), and the old one then goes before the fill.
//
//   RoomBesideOldGrid(GridBytes(32766), 20'000'000'000)  // true
//   RoomBesideOldGrid(GridBytes(32766),  9'000'000'000)  // false: release first
namespace potmax {

// Bytes of the cells of a grid of N samples per axis; 0 for an N that the
// grid refuses, which then needs no room.
std::uint64_t GridBytes(Integer N);

// Memory the system can still hand out, from /proc/meminfo; empty when unknown.
std::optional<std::uint64_t> AvailableMemoryBytes();

// True when newBytes, with room to spare, fit into the available memory;
// also when the available memory is unknown or there is no new grid.
bool RoomBesideOldGrid(std::uint64_t newBytes, std::optional<std::uint64_t> available);

} // namespace potmax
