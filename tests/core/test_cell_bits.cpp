#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CircuitRecord.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;

namespace {

// Cells of small grids with awkward operands, as the written order of
// operations rounds them, step by step to double (worked out apart from this
// program). A fused multiply-add or a reordered sum moves some of them by a
// bit or more; the near-zero cells of row 0 are the most sensitive.
struct Grid {
    const char* what;
    Generator generator;
    double k;
    int N;
    std::vector<std::uint64_t> cells; // row-major
    std::uint64_t ilR, ilI, vlR, vlI; // the record's IL and VL afterwards
};

const Grid kGrids[] = {
    {"E = 100.3, Re = 47.1, Xe = 19.7, k = 3.3",
     100.3,
     47.1,
     19.7,
     3.3,
     3,
     {0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
      0x4046048df59256bc, 0x404aa0ad8f7ee598, 0x4046ac05d5b94e60, 0x403ebbd8c874454e,
      0x40450ae3466981de, 0x4046f0b8e7b23eef, 0x404556333185c509, 0x40416fb5faed4e6d,
      0x404226d70e124cfe, 0x40430ef4a480d44a, 0x40424bfae12e88bb, 0x404038e7cac46ae4},
     0x3fdaf9d34e29cb77,
     0xbfc690d8fb453441,
     0x40533e5cdfd9e5ce,
     0xbcf0000000000000},
    {"E = 230, Re = 0.7, Xe = -13.9, k = 7.1: residues in row 0",
     230.0,
     0.7,
     -13.9,
     7.1,
     3,
     {0xbcd0000000000000, 0x3d20000000000000, 0x0000000000000000, 0x0000000000000000,
      0x40285c6e5af6005d, 0x406de560460349fc, 0x4043f569739794d8, 0x401ba4368122ca05,
      0x4038534c1cf5b636, 0x407d0f21c1811000, 0x4053dcf85a0e68de, 0x402b9e545e34a10e,
      0x404234190cab681d, 0x4084e79d9c3606f0, 0x405d9463ba1bfe04, 0x4034b00db558bec4},
     0x3fba44fb8dc3eec2,
     0x40004d1786d3de72,
     0x4069335ba781948b,
     0x0000000000000000},
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Each way gives the record and every cell of its grid.
struct Fill {
    const char* name;
    ComputeStatus (*run)(CircuitState&, std::vector<double>&);
};

template <kernel::Variant V, unsigned Threads>
ComputeStatus KernelFill(CircuitState& s, std::vector<double>& cells) {
    const ComputeStatus st = kernel::FillPowerGrid(s, V, Threads);
    cells = AllCells(s.PowerGrid);
    return st;
}

const Fill kFills[] = {
    {"ComputePowerGrid", &KernelFill<kernel::Variant::Best, 0>},
    {"scalar rows", &KernelFill<kernel::Variant::Scalar, 1>},
    {"AVX2 rows where the processor has them", &KernelFill<kernel::Variant::Avx2, 1>},
    {"AVX-512 rows where the processor has them", &KernelFill<kernel::Variant::Avx512, 1>},
    {"reference fill",
     [](CircuitState& s, std::vector<double>& cells) {
         return ComputePowerGridReference(s, cells);
     }},
};

} // namespace

TEST(CellBits, GridCellsFollowTheWrittenOrder) {
    for (const Grid& g : kGrids) {
        for (const Fill& f : kFills) {
            const std::string what = std::string(g.what) + " / " + f.name;
            CircuitState s;
            StoreGenerator(s, g.generator);
            s.k = g.k;
            s.N = static_cast<Integer>(g.N);
            std::vector<double> cells;
            ASSERT_EQ(f.run(s, cells), ComputeStatus::Ok) << what;
            const std::size_t side = static_cast<std::size_t>(g.N) + 1;
            ASSERT_EQ(cells.size(), g.cells.size()) << what;
            for (std::size_t c = 0; c < g.cells.size(); ++c)
                EXPECT_EQ(Bits(cells[c]), g.cells[c])
                    << what << ", cell " << c / side << "," << c % side;
            EXPECT_EQ(Bits(s.IL.real), g.ilR) << what;
            EXPECT_EQ(Bits(s.IL.imag), g.ilI) << what;
            EXPECT_EQ(Bits(s.VL.real), g.vlR) << what;
            EXPECT_EQ(Bits(s.VL.imag), g.vlI) << what;
        }
    }
}
