/*
 * Checks how many bytes a grid needs and whether it can be made while the old one is still held.
 * GridBytes feeds RoomBesideOldGrid, which weighs that size against the available memory, an
 * optional left empty when the figure is unknown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "commands/MemoryRoom.h"

namespace potmax {
namespace {

TEST(MemoryRoom, GridBytesOfTheSampleCount) {
    EXPECT_EQ(GridBytes(0), 0u);
    EXPECT_EQ(GridBytes(-5), 0u);
    EXPECT_EQ(GridBytes(32767), 0u); // refused by the grid: no room needed
    EXPECT_EQ(GridBytes(1), 4u * 8u);
    EXPECT_EQ(GridBytes(300), 301u * 301u * 8u);
    EXPECT_EQ(GridBytes(32766), std::uint64_t{32767} * 32767u * 8u); // beyond 32 bits
}

TEST(MemoryRoom, OldGridStaysOnlyWhenTheNewOneFitsBesideIt) {
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    // 8,589,410,312 bytes. The rows around it fix the margin: 512 MiB to spare is room, 511 MiB is
    // not. Small grids need it too: 724,808 bytes in 100 MiB is refused.
    const std::uint64_t big = GridBytes(32766);
    struct Row {
        std::uint64_t newBytes;
        std::optional<std::uint64_t> available;
        bool room;
    } rows[] = {
        {big, 20'000 * MiB, true},
        {big, big + 512 * MiB, true},
        {big, big + 511 * MiB, false},
        {big, big, false},
        {big, big / 2, false},
        {GridBytes(300), 600 * MiB, true},
        {GridBytes(300), 100 * MiB, false},
        {GridBytes(32767), 100 * MiB, true}, // refused: no grid to make
        {big, std::nullopt, true},           // unknown: keep it and let the allocation tell
    };
    for (const Row& r : rows)
        EXPECT_EQ(RoomBesideOldGrid(r.newBytes, r.available), r.room)
            << r.newBytes << " in " << r.available.value_or(0);
}

TEST(MemoryRoom, AvailableMemoryIsKnownHere) {
    const std::optional<std::uint64_t> available = AvailableMemoryBytes();
    // Stops the test when empty, as the next line reads the value.
    ASSERT_TRUE(available.has_value());
    EXPECT_GT(*available, std::uint64_t{16} << 20);
}

} // namespace
} // namespace potmax
