// Every way of filling the grid against the reference fill, over one table
// of grids that reach each branch of the kernel: longer than most test files,
// as the table and the comparison belong together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "CircuitFixtures.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::oracle::LiteralScan;
using potmax::test::kInf;
using potmax::test::kNaN;
using potmax::test::SetDefaults;

namespace {

struct Inputs {
    const char* what;
    double E, Re, Xe;
    int N;
    double k;
    ComputeStatus expected;
};

const Inputs kGrids[] = {
    {"N = 1", 100, 50, 20, 1, 10, ComputeStatus::Ok},
    {"N = 2", 100, 50, 20, 2, 10, ComputeStatus::Ok},
    {"N = 5", 100, 50, 20, 5, 10, ComputeStatus::Ok},
    {"N = 3 short rows", 100, 50, 20, 3, 10, ComputeStatus::Ok},
    {"defaults", 100, 50, 20, 300, 10, ComputeStatus::Ok},
    {"N = 301", 100, 50, 20, 301, 10, ComputeStatus::Ok},
    {"negative Xe", 100, 50, -20, 300, 10, ComputeStatus::Ok},
    {"E = 0", 0, 50, 20, 301, 10, ComputeStatus::Ok},
    {"E = -0 signed zeros", -0.0, 50, 20, 40, 10, ComputeStatus::Ok},
    {"Xe = 0", 100, 50, 0, 301, 10, ComputeStatus::Ok},
    {"Xe = -0", 100, 50, -0.0, 12, 10, ComputeStatus::Ok},
    {"+0 and -0, the last cell -0", 0, 50, 0, 12, -10, ComputeStatus::Ok},
    {"+0 and -0, the last cell +0", -0.0, 50, -20, 12, -10, ComputeStatus::Ok},
    {"+0 and -0 over several rows of vectors", -0.0, -50, -20, 61, 10, ComputeStatus::Ok},
    {"negative Re", 100, -50, 20, 37, 10, ComputeStatus::Ok},
    {"tiny values", 1e-300, 1e-160, 1e-170, 33, 10, ComputeStatus::Ok},
    {"Re = 0 zero-impedance column", 100, 0, 20, 20, 10, ComputeStatus::ZeroImpedance},
    {"Re = 0 odd N zero-impedance", 100, 0, 21, 21, 3, ComputeStatus::ZeroImpedance},
    {"Re = 0, Xe = 0 every cell", 100, 0, 0, 6, 10, ComputeStatus::ZeroImpedance},
    {"zero impedance only in the last cell", 100, 0, 20, 4, -1, ComputeStatus::ZeroImpedance},
    {"squares underflow to 0", 100, 1e-200, 1e-200, 8, 10, ComputeStatus::ZeroImpedance},
    {"large voltage, rows on both sides of the range check", 1e151, 50, 20, 40, 10,
     ComputeStatus::Ok},
    {"large voltage near overflow", 1e153, 50, 20, 41, 10, ComputeStatus::Ok},
    {"large impedances", 1e140, 1e149, -1e149, 25, 10, ComputeStatus::Ok},
    {"tiny generator resistance", 100, 1e-160, 20, 30, 10, ComputeStatus::Ok},
    {"negative Re and k: a row with RL + Re = 0", 100, -50, 0.5, 10, -10, ComputeStatus::Ok},
    {"huge voltage", 1e200, 50, 20, 10, 10, ComputeStatus::NotFinite},
    {"huge voltage on some cells", 1e306, 50, 20, 30, 10, ComputeStatus::NotFinite},
    {"range overflows", 100, 1e308, 20, 10, 10, ComputeStatus::NotFinite},
    {"huge reactance", 100, 50, 1e160, 31, 10, ComputeStatus::NotFinite},
    {"active power finite where the reactive one overflows", 1e160, 1e-20, 1, 10, 10,
     ComputeStatus::NotFinite},
    {"infinite k", 100, 50, 20, 9, kInf, ComputeStatus::NotFinite},
    {"NaN voltage", kNaN, 50, 20, 9, 10, ComputeStatus::NotFinite},
    {"threaded size", 100, 50, 20, 1500, 10, ComputeStatus::Ok},
    {"threaded odd size", 100, 50, -20, 1501, 3, ComputeStatus::Ok},
    {"threaded zero impedance", 100, 0, 20, 1500, 10, ComputeStatus::ZeroImpedance},
    {"threaded huge values", 1e306, 50, 20, 1499, 10, ComputeStatus::NotFinite},
    {"threaded rows of equal cells", 100, 50, 0, 1500, 10, ComputeStatus::Ok},
    {"threaded all zero", 0, 50, 20, 1499, 10, ComputeStatus::Ok},
    {"threaded +0 and -0", -0.0, -50, -20, 1500, 10, ComputeStatus::Ok},
    {"grid past the last-level cache", 100, 50, 20, 2048, 10, ComputeStatus::Ok},
    {"past the cache, rows of equal cells", 100, 50, 0, 2048, 10, ComputeStatus::Ok},
    {"past the cache, +0 and -0", -0.0, -50, -20, 2047, 10, ComputeStatus::Ok},
    {"past the cache, every row the same: resistance steps of 0", 100, 5e-324, 20, 2047, 1.5,
     ComputeStatus::Ok},
    {"every row the same: resistance steps of 0", 100, 5e-324, 20, 61, 1.5, ComputeStatus::Ok},
};

void Load(CircuitState& s, const Inputs& in) {
    SetDefaults(s);
    s.E = in.E;
    s.Re = in.Re;
    s.Xe = in.Xe;
    s.N = static_cast<Integer>(in.N);
    s.k = in.k;
}

bool SameBits(const ComplexValue& a, const ComplexValue& b) {
    return std::memcmp(&a.real, &b.real, sizeof(double)) == 0 &&
           std::memcmp(&a.imag, &b.imag, sizeof(double)) == 0;
}

// Grid, current, voltage and scratch slots bit for bit.
void ExpectSameRecord(const CircuitState& fast, const CircuitState& ref, const std::string& what) {
    ASSERT_EQ(fast.PowerGrid.Side(), ref.PowerGrid.Side()) << what;
    const std::size_t side = ref.PowerGrid.Side();
    for (std::size_t i = 0; i < side; ++i) {
        if (std::memcmp(fast.PowerGrid.Row(i), ref.PowerGrid.Row(i), side * sizeof(double)) != 0) {
            for (std::size_t j = 0; j < side; ++j)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(fast.PowerGrid.At(i, j)),
                          std::bit_cast<std::uint64_t>(ref.PowerGrid.At(i, j)))
                    << what << " cell " << i << "," << j;
        }
    }
    EXPECT_TRUE(SameBits(fast.IL, ref.IL)) << what;
    EXPECT_TRUE(SameBits(fast.VL, ref.VL)) << what;
    EXPECT_TRUE(SameBits(fast.OperandA, ref.OperandA)) << what;
    EXPECT_TRUE(SameBits(fast.OperandB, ref.OperandB)) << what;
    EXPECT_TRUE(SameBits(fast.ComplexResult, ref.ComplexResult)) << what;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The maximum the fill recorded is the one the scan finds on the reference grid.
void ExpectRecordedMaximumOf(const CircuitState& fast, const CircuitState& ref,
                             const std::string& what) {
    const std::optional<GridArray::Maximum> got = fast.PowerGrid.RecordedMaximum();
    ASSERT_TRUE(got.has_value()) << what;
    const std::size_t side = ref.PowerGrid.Side();
    const kernel::GridMaximum want = LiteralScan(ref.PowerGrid.Row(0), side * side);
    EXPECT_EQ(Bits(got->value), Bits(want.value)) << what;
    EXPECT_EQ(got->i, want.index / side) << what;
    EXPECT_EQ(got->j, want.index % side) << what;
}

struct Way {
    const char* name;
    kernel::Variant variant;
    unsigned threads; // 0: as ComputePowerGrid chooses
    bool public_entry;
};

std::vector<Way> Ways() {
    std::vector<Way> ways = {
        {"ComputePowerGrid", kernel::Variant::Best, 0, true},
        {"scalar, one thread", kernel::Variant::Scalar, 1, false},
        {"scalar, 5 threads", kernel::Variant::Scalar, 5, false},
        {"best, one thread", kernel::Variant::Best, 1, false},
        {"best, 3 threads", kernel::Variant::Best, 3, false},
    };
    if (kernel::Avx2Supported()) {
        ways.push_back({"avx2, one thread", kernel::Variant::Avx2, 1, false});
        ways.push_back(
            {"avx2, all threads", kernel::Variant::Avx2, kernel::AvailableThreads(), false});
    }
    return ways;
}

ComputeStatus Fill(CircuitState& s, const Way& w) {
    return w.public_entry ? ComputePowerGrid(s) : kernel::FillPowerGrid(s, w.variant, w.threads);
}

} // namespace

TEST(GridKernel, EveryWayGivesTheBitsOfTheReferenceFill) {
    const std::vector<Way> ways = Ways();
    for (const Inputs& in : kGrids) {
        CircuitState ref;
        Load(ref, in);
        ASSERT_EQ(ComputePowerGridReference(ref), in.expected) << in.what;
        for (const Way& w : ways) {
            const std::string what = std::string(in.what) + " / " + w.name;
            CircuitState fast;
            Load(fast, in);
            EXPECT_EQ(Fill(fast, w), in.expected) << what;
            ExpectSameRecord(fast, ref, what);
            ExpectRecordedMaximumOf(fast, ref, what);
        }
    }
}

TEST(GridKernel, SignedZeroGridsHoldBothZeros) {
    // Otherwise their rows of the table above would not test the tie of +0 and -0.
    for (const Inputs& in : kGrids) {
        if (std::string(in.what).find("+0 and -0") == std::string::npos)
            continue;
        CircuitState s;
        Load(s, in);
        ASSERT_EQ(ComputePowerGridReference(s), in.expected) << in.what;
        const GridArray& grid = s.PowerGrid;
        const std::size_t side = grid.Side();
        std::size_t positive = 0, negative = 0;
        for (std::size_t k = 0; k < side * side; ++k) {
            const double v = grid.Row(0)[k];
            positive += v == 0.0 && !std::signbit(v);
            negative += v == 0.0 && std::signbit(v);
        }
        EXPECT_GT(positive, 0u) << in.what;
        EXPECT_GT(negative, 0u) << in.what;
        EXPECT_EQ(LiteralScan(grid.Row(0), side * side).value, 0.0) << in.what;
    }
}

TEST(GridKernel, WritingCellsForgetsTheRecordedMaximum) {
    // Defaults: the largest cell is (30, 135) with 50 W.
    struct Overwrite {
        const char* what;
        std::size_t i, j;
        double value;
        bool throughRow; // else through At()
    };
    const Overwrite cases[] = {
        {"a larger value before the maximum", 0, 3, 60.0, false},
        {"a larger value after it", 300, 300, 51.0, true},
        {"NaN on the maximum", 30, 135, kNaN, false},
        {"NaN in the first cell", 0, 0, kNaN, true},
        {"an equal value later", 200, 7, 50.0, true},
        {"an equal value earlier", 2, 2, 50.0, false},
        {"-0 on the maximum", 30, 135, -0.0, false},
    };
    for (const Overwrite& c : cases) {
        CircuitState s;
        SetDefaults(s);
        ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok) << c.what;
        ASSERT_TRUE(s.PowerGrid.RecordedMaximum().has_value()) << c.what;
        if (c.throughRow)
            s.PowerGrid.RowDroppingMaximum(c.i)[c.j] = c.value;
        else
            s.PowerGrid.AtDroppingMaximum(c.i, c.j) = c.value;
        EXPECT_FALSE(s.PowerGrid.RecordedMaximum().has_value()) << c.what;
        FindMaximumPower(s);
        const GridArray& grid = s.PowerGrid;
        const kernel::GridMaximum want = LiteralScan(grid.Row(0), 301u * 301u);
        EXPECT_EQ(Bits(s.Pmax), Bits(want.value)) << c.what;
        EXPECT_EQ(s.iMax, static_cast<Integer>(want.index / 301)) << c.what;
        EXPECT_EQ(s.jMax, static_cast<Integer>(want.index % 301)) << c.what;
    }
}

TEST(GridKernel, OnlyAFillRecordsTheMaximum) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    const GridArray& grid = s.PowerGrid;
    // Reading keeps it, the search included.
    EXPECT_EQ(grid.At(30, 135), grid.Row(30)[135]);
    FindMaximumPower(s);
    ASSERT_TRUE(grid.RecordedMaximum().has_value());
    EXPECT_EQ(grid.RecordedMaximum()->i, 30u);
    EXPECT_EQ(grid.RecordedMaximum()->j, 135u);
    EXPECT_EQ(s.iMax, 30);
    EXPECT_EQ(s.jMax, 135);

    // A grid of the same size made anew and written cell by cell.
    s.PowerGrid.Recreate(301);
    EXPECT_FALSE(grid.RecordedMaximum().has_value());
    for (std::size_t i = 0; i < 301; ++i)
        for (std::size_t j = 0; j < 301; ++j)
            s.PowerGrid.AtDroppingMaximum(i, j) = -static_cast<double>((i * 7 + j * 3) % 11);
    FindMaximumPower(s);
    const kernel::GridMaximum want = LiteralScan(grid.Row(0), 301u * 301u);
    EXPECT_EQ(s.iMax, static_cast<Integer>(want.index / 301));
    EXPECT_EQ(s.jMax, static_cast<Integer>(want.index % 301));
    EXPECT_EQ(s.Pmax, 0.0);

    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    EXPECT_TRUE(grid.RecordedMaximum().has_value());
    s.PowerGrid.Release();
    EXPECT_FALSE(grid.RecordedMaximum().has_value());

    // Refused before any cell is written: the recorded maximum still holds.
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    s.N = 0;
    EXPECT_EQ(ComputePowerGrid(s), ComputeStatus::InvalidSampleCount);
    ASSERT_TRUE(grid.RecordedMaximum().has_value());
    EXPECT_EQ(grid.RecordedMaximum()->j, 135u);
}

TEST(GridKernel, Avx2VariantRunsWhereSupported) {
    if (!kernel::Avx2Supported())
        GTEST_SKIP() << "no AVX2 on this processor";
    // The variant must really be vector code: its cells must equal the scalar
    // ones on a grid whose rows start at every alignment.
    for (int N : {6, 7, 8, 9, 10}) {
        CircuitState a, b;
        SetDefaults(a);
        SetDefaults(b);
        a.N = b.N = static_cast<Integer>(N);
        ASSERT_EQ(kernel::FillPowerGrid(a, kernel::Variant::Avx2, 1), ComputeStatus::Ok);
        ASSERT_EQ(kernel::FillPowerGrid(b, kernel::Variant::Scalar, 1), ComputeStatus::Ok);
        ExpectSameRecord(a, b, "N = " + std::to_string(N));
    }
}

TEST(GridKernel, ThreadedAndSingleThreadedFillsAgree) {
    for (int N : {1500, 2047}) {
        CircuitState one;
        SetDefaults(one);
        one.N = static_cast<Integer>(N);
        ASSERT_EQ(kernel::FillPowerGrid(one, kernel::Variant::Best, 1), ComputeStatus::Ok);
        for (unsigned threads : {2u, 7u, kernel::AvailableThreads()}) {
            CircuitState many;
            SetDefaults(many);
            many.N = static_cast<Integer>(N);
            ASSERT_EQ(kernel::FillPowerGrid(many, kernel::Variant::Best, threads),
                      ComputeStatus::Ok);
            ExpectSameRecord(many, one,
                             std::to_string(threads) + " threads, N = " + std::to_string(N));
        }
    }
}

TEST(GridKernel, SmallerGridAfterLargerHoldsOnlyTheSmallerOne) {
    CircuitState s, ref;
    SetDefaults(s);
    SetDefaults(ref);
    s.N = 1500;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    s.N = ref.N = 5;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    ASSERT_EQ(ComputePowerGridReference(ref), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.Side(), 6u);
    ExpectSameRecord(s, ref, "N = 5 after N = 1500");
    FindMaximumPower(s);
    EXPECT_EQ(s.iMax, 1);
    EXPECT_EQ(s.jMax, 2);
}

// ---------------------------------------------------------------------------
TEST(GridKernel, RefillOfTheSameSizeRewritesEveryCell) {
    // Undefined cells hold 0 and defined ones their power, whatever the
    // previous fill of the same size left there.
    const Inputs sequence[] = {
        {"defaults", 100, 50, 20, 1500, 10, ComputeStatus::Ok},
        {"huge values", 1e306, 50, 20, 1500, 10, ComputeStatus::NotFinite},
        {"zero impedance", 100, 0, 20, 1500, 10, ComputeStatus::ZeroImpedance},
        {"E = 0", 0, 50, 20, 1500, 10, ComputeStatus::Ok},
        {"negative Xe", 100, 50, -20, 1500, 10, ComputeStatus::Ok},
    };
    CircuitState s;
    for (const Inputs& in : sequence) {
        CircuitState ref;
        Load(ref, in);
        Load(s, in);
        ASSERT_EQ(ComputePowerGridReference(ref), in.expected) << in.what;
        EXPECT_EQ(ComputePowerGrid(s), in.expected) << in.what;
        ExpectSameRecord(s, ref, std::string("refill with ") + in.what);
    }
}
