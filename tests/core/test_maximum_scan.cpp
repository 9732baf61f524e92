#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "CircuitFixtures.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/LiteralScan.h"

using namespace potmax;
using potmax::oracle::LiteralScan;
using potmax::test::kInf;
using potmax::test::kNaN;
using potmax::test::SetDefaults;

TEST(GridKernel, MaximumScanFollowsTheLiteralScan) {
    // Ties, signed zeros, infinities and NaNs, on every alignment and on
    // lengths around the vector widths and the block size, and one array long
    // enough for the threads.
    struct Mix {
        const char* what;
        std::vector<double> values;
    };
    const Mix mixes[] = {
        {"negatives and -inf", {-kInf, -3, -1, -0.0}},
        {"signed zeros", {-0.0, 0.0}},
        {"all values", {-kInf, -3, -1, -0.0, 0.0, 1, 2, 2, kInf, kNaN, -kNaN}},
        {"with NaNs", {1, 2, 2, kInf, kNaN, -kNaN}},
        {"only -inf and NaN", {-kInf, kNaN}},
        {"mostly NaN", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 7}},
        {"one value", {5}},
    };
    std::uint64_t seed = 12345;
    const auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>(seed >> 33);
    };
    std::vector<std::size_t> lengths = {1,  2,  3,  4,   5,    7,    8,    9,    15,  16,
                                        17, 31, 64, 257, 1023, 1024, 1025, 2049, 5000};
    lengths.push_back(kernel::kThreadedCellCount + 13);
    std::vector<kernel::Variant> variants = {kernel::Variant::Scalar, kernel::Variant::Best};
    if (kernel::Avx2Supported())
        variants.push_back(kernel::Variant::Avx2);
    for (const Mix& mix : mixes) {
        for (std::size_t len : lengths) {
            std::vector<double> buffer(len + 4);
            for (double& v : buffer)
                v = mix.values[next() % mix.values.size()];
            for (std::size_t shift = 0; shift < 4; ++shift) {
                const double* cells = buffer.data() + shift;
                const kernel::GridMaximum want = LiteralScan(cells, len);
                for (kernel::Variant v : variants) {
                    for (unsigned threads : {1u, 3u, 0u}) {
                        const kernel::GridMaximum got =
                            kernel::FindGridMaximum(cells, len, v, threads);
                        ASSERT_EQ(got.index, want.index) << mix.what << " len " << len << " shift "
                                                         << shift << " threads " << threads;
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(got.value),
                                  std::bit_cast<std::uint64_t>(want.value))
                            << mix.what << " len " << len << " shift " << shift;
                    }
                }
            }
        }
    }
}

TEST(GridKernel, MaximumOfAThreadedGridIsTheLastHighestCell) {
    CircuitState s;
    SetDefaults(s);
    s.Xe = 0; // every row constant: the last column wins
    s.N = 1500;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    FindMaximumPower(s);
    const GridArray& grid = s.PowerGrid;
    const kernel::GridMaximum want = LiteralScan(grid.Row(0), 1501u * 1501u);
    EXPECT_EQ(s.iMax, static_cast<Integer>(want.index / 1501));
    EXPECT_EQ(s.jMax, 1500);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.Pmax), std::bit_cast<std::uint64_t>(want.value));
    EXPECT_EQ(s.iMax, 150); // RL = 50 ohm
}

TEST(GridKernel, SearchWithoutAGridChangesNothing) {
    CircuitState s;
    s.Pmax = 3;
    s.iMax = 4;
    FindMaximumPower(s);
    EXPECT_EQ(s.Pmax, 3.0);
    EXPECT_EQ(s.iMax, 4);
}
