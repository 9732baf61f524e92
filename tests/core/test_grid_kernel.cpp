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
#include "core/kernel/CellTerms.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::oracle::LiteralScan;
using potmax::test::kInf;
using potmax::test::kNaN;
using potmax::test::SetDefaults;

namespace {

// One row of the table: the five values put into the state and the status the fill must return.
// The text in what names the row in failures and also selects rows in the signed-zero test.
struct Inputs {
    const char* what;
    double E, Re, Xe;
    int N;
    double k;
    ComputeStatus expected;
};

// Statuses other than Ok are part of the table, and their grids are compared as well. In the row
// with Re = 0, N = 21, k = 3 the step is 60 / 10.5, so XL = -20 at j = 7 and cancels Xe. Where
// cells underflow beside a true zero impedance, ZeroImpedance is the status expected.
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
    {"squares underflow to 0", 100, 1e-200, 1e-200, 8, 10, ComputeStatus::TooSmall},
    // Row 0 holds the zero impedance, cells beside it only underflow.
    {"zero and underflowing cells", 100, 0, 1e-200, 4, 2, ComputeStatus::ZeroImpedance},
    {"threaded underflow", 100, 1e-200, 1e-200, 1500, 10, ComputeStatus::TooSmall},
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
    {"large grid", 100, 50, 20, 2048, 10, ComputeStatus::Ok},
    {"large grid, rows of equal cells", 100, 50, 0, 2048, 10, ComputeStatus::Ok},
    {"large grid, +0 and -0", -0.0, -50, -20, 2047, 10, ComputeStatus::Ok},
    {"large grid, every row the same: resistance steps of 0", 100, 5e-324, 20, 2047, 1.5,
     ComputeStatus::Ok},
    {"every row the same: resistance steps of 0", 100, 5e-324, 20, 61, 1.5, ComputeStatus::Ok},
};

// The defaults go in first, so that the five values of the row have the last word.
void SetInputs(CircuitState& s, const Inputs& in) {
    SetDefaults(s);
    s.E = in.E;
    s.Re = in.Re;
    s.Xe = in.Xe;
    s.N = static_cast<Integer>(in.N);
    s.k = in.k;
}

// Compares the two parts as bytes, so a NaN equals the same NaN and +0 differs from -0. Taking the
// members one by one keeps any other bytes of the struct out of it.
bool SameBits(const ComplexValue& a, const ComplexValue& b) {
    return std::memcmp(&a.real, &b.real, sizeof(double)) == 0 &&
           std::memcmp(&a.imag, &b.imag, sizeof(double)) == 0;
}

// As an integer, a mismatch also prints the exact bits, where two doubles that differ in the last
// place may print alike.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Grid, current, voltage and scratch slots bit for bit; the grid read whole
// and cell by cell.
void ExpectSameRecord(const CircuitState& fast, const CircuitState& ref,
                      const std::vector<double>& refCells, const std::string& what) {
    // The side comes from the reference state, so its N must still be the one refCells was made
    // with.
    const std::size_t side = static_cast<std::size_t>(ref.N) + 1;
    // Has to stop here on a mismatch: the comparison below reads as many reference cells as the
    // fast grid has.
    ASSERT_EQ(fast.PowerGrid.Side(), side) << what;
    const std::vector<double> cells = AllCells(fast.PowerGrid);
    // One memcmp settles the usual case. The loop runs only after a difference, to name the first
    // cell that is wrong by row and column.
    if (std::memcmp(cells.data(), refCells.data(), cells.size() * sizeof(double)) != 0) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            ASSERT_EQ(Bits(cells[c]), Bits(refCells[c]))
                << what << " cell " << c / side << "," << c % side;
    }
    // At reads a cell by itself, a different call from the whole read above. For side 301 the
    // middle index is 45301, row 150 and column 151; for the smallest side, 2, it is 3, still
    // inside the grid.
    for (std::size_t c : {std::size_t{0}, side * side / 2 + 1, side * side - 1})
        EXPECT_EQ(Bits(fast.PowerGrid.At(c / side, c % side)), Bits(refCells[c])) << what;
    // The values left in the state besides the grid must match too, whatever variant or number of
    // threads did the work.
    EXPECT_TRUE(SameBits(fast.IL, ref.IL)) << what;
    EXPECT_TRUE(SameBits(fast.VL, ref.VL)) << what;
    EXPECT_TRUE(SameBits(fast.OperandA, ref.OperandA)) << what;
    EXPECT_TRUE(SameBits(fast.OperandB, ref.OperandB)) << what;
    EXPECT_TRUE(SameBits(fast.ComplexResult, ref.ComplexResult)) << what;
}

// The maximum the pass recorded is the one the scan finds on the reference grid.
void ExpectRecordedMaximumOf(const CircuitState& fast, const std::vector<double>& refCells,
                             const std::string& what) {
    const std::optional<GridDescription::Maximum> got = fast.PowerGrid.RecordedMaximum();
    // ASSERT, as the lines below dereference the optional.
    ASSERT_TRUE(got.has_value()) << what;
    const std::size_t side = fast.PowerGrid.Side();
    const oracle::ScanResult want = LiteralScan(refCells.data(), refCells.size());
    // By bits, so when +0 and -0 tie for the maximum the recorded one must have the sign of the
    // zero that the scan settles on.
    EXPECT_EQ(Bits(got->value), Bits(want.value)) << what;
    // The scan counts cells through the whole grid. In a grid of side 301, index 9165 is row 9165
    // / 301 = 30 and column 9165 % 301 = 135.
    EXPECT_EQ(got->i, want.index / side) << what;
    EXPECT_EQ(got->j, want.index % side) << what;
}

// One way to run the fill. With public_entry set, variant and threads are not used, since
// ComputePowerGrid takes neither.
struct Way {
    const char* name;
    kernel::Variant variant;
    unsigned threads; // 0: as ComputePowerGrid chooses
    bool public_entry;
};

// The scalar and best variants are on the list on any processor. The vector ones are added only
// where the processor has them, so the length of the list depends on the machine.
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
    if (kernel::Avx512Supported()) {
        ways.push_back({"avx512, one thread", kernel::Variant::Avx512, 1, false});
        ways.push_back(
            {"avx512, all threads", kernel::Variant::Avx512, kernel::AvailableThreads(), false});
    }
    return ways;
}

ComputeStatus Fill(CircuitState& s, const Way& w) {
    return w.public_entry ? ComputePowerGrid(s) : kernel::FillPowerGrid(s, w.variant, w.threads);
}

} // namespace

// The reference is computed once per row of the table and shared by the ways, while each way
// starts from a fresh state, so nothing left by one fill can help the next.
TEST(GridKernel, EveryWayGivesTheBitsOfTheReferenceFill) {
    const std::vector<Way> ways = Ways();
    for (const Inputs& in : kGrids) {
        CircuitState ref;
        SetInputs(ref, in);
        std::vector<double> cells;
        // If the reference itself gives another status, the row does not test what it is meant to,
        // and comparing the ways with it would say nothing.
        ASSERT_EQ(ComputePowerGridReference(ref, cells), in.expected) << in.what;
        for (const Way& w : ways) {
            const std::string what = std::string(in.what) + " / " + w.name;
            CircuitState fast;
            SetInputs(fast, in);
            EXPECT_EQ(Fill(fast, w), in.expected) << what;
            ExpectSameRecord(fast, ref, cells, what);
            ExpectRecordedMaximumOf(fast, cells, what);
        }
    }
}

TEST(GridKernel, SignedZeroGridsHoldBothZeros) {
    // Otherwise their rows of the table above would not test the tie of +0 and -0.
    for (const Inputs& in : kGrids) {
        // Rows are picked by their text, so changing "+0 and -0" in the name of a row takes it out
        // of this check without a failure.
        if (std::string(in.what).find("+0 and -0") == std::string::npos)
            continue;
        CircuitState s;
        SetInputs(s, in);
        std::vector<double> cells;
        ASSERT_EQ(ComputePowerGridReference(s, cells), in.expected) << in.what;
        std::size_t positive = 0, negative = 0;
        for (const double v : cells) {
            // v == 0.0 holds for both zeros; only the sign bit tells them apart.
            positive += v == 0.0 && !std::signbit(v);
            negative += v == 0.0 && std::signbit(v);
        }
        EXPECT_GT(positive, 0u) << in.what;
        EXPECT_GT(negative, 0u) << in.what;
        // With a maximum of 0 no cell lies above the zeros, so the two kinds really compete for
        // first place. The comparison accepts either sign.
        EXPECT_EQ(LiteralScan(cells.data(), cells.size()).value, 0.0) << in.what;
    }
}

TEST(GridKernel, ReadsOfAnySpanGiveTheCellsOfTheWholeGrid) {
    // Spans that start and end anywhere in a row, cross rows and take whole
    // rows, as the data export reads them, on rows that need the check and
    // rows that do not.
    const Inputs grids[] = {
        {"defaults", 100, 50, 20, 37, 10, ComputeStatus::Ok},
        {"zero impedance", 100, 0, 20, 20, 10, ComputeStatus::ZeroImpedance},
        {"huge voltage on some cells", 1e306, 50, 20, 30, 10, ComputeStatus::NotFinite},
    };
    for (const Inputs& in : grids) {
        CircuitState s;
        SetInputs(s, in);
        ASSERT_EQ(ComputePowerGrid(s), in.expected) << in.what;
        const std::vector<double> whole = AllCells(s.PowerGrid);
        const std::size_t side = s.PowerGrid.Side();
        // Steps of 5 do not divide the sides 38, 21 and 31, so the starting column shifts from row
        // to row: with side 38 the starts 35 and 40 are column 35 of row 0 and column 2 of row 1.
        // The longest span from the last start still ends inside the smallest grid, at 60 + 49 =
        // 109 of 441 cells.
        for (std::size_t first = 0; first < 3 * side; first += 5) {
            for (std::size_t count : {std::size_t{1}, std::size_t{3}, std::size_t{9}, side - 1,
                                      side, side + 1, 2 * side + 7}) {
                // One slot more than asked for, preset to -7, shows whether Read writes past its
                // count.
                std::vector<double> part(count + 1, -7.0);
                s.PowerGrid.Read(first, count, part.data());
                EXPECT_EQ(std::memcmp(part.data(), whole.data() + first, count * sizeof(double)), 0)
                    << in.what << " from " << first << ", " << count << " cells";
                EXPECT_EQ(part[count], -7.0) << in.what << ": written past the span";
            }
        }
    }
}

TEST(GridKernel, RefusedSampleCountKeepsTheLastGrid) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    // A count of 0 is refused before the stored grid is touched: side, maximum and cells must
    // still be those of the run with N = 300.
    s.N = 0;
    EXPECT_EQ(ComputePowerGrid(s), ComputeStatus::InvalidSampleCount);
    ASSERT_TRUE(s.PowerGrid.RecordedMaximum().has_value());
    EXPECT_EQ(s.PowerGrid.Side(), 301u);
    // At i = 30, RL = 500 / 300 * 30 = 50, and at j = 135, XL = 200 / 150 * (135 - 150) = -20,
    // which cancels Xe. The current is then 100 / (50 + 50) = 1 and the power 50.
    EXPECT_EQ(s.PowerGrid.RecordedMaximum()->i, 30u);
    EXPECT_EQ(s.PowerGrid.RecordedMaximum()->j, 135u);
    EXPECT_EQ(s.PowerGrid.At(30, 135), 50.0);
    // Release drops the recorded maximum together with the grid, so a later reader cannot take a
    // maximum that belongs to no grid.
    s.PowerGrid.Release();
    EXPECT_FALSE(s.PowerGrid.RecordedMaximum().has_value());
    EXPECT_FALSE(s.PowerGrid.Exists());
}

TEST(GridKernel, VectorVariantsRunWhereSupported) {
    struct Level {
        const char* name;
        kernel::Variant variant;
        bool supported;
    };
    const Level levels[] = {{"AVX2", kernel::Variant::Avx2, kernel::Avx2Supported()},
                            {"AVX-512", kernel::Variant::Avx512, kernel::Avx512Supported()}};
    // Stays false when neither level is supported, and the test is then reported as skipped
    // instead of passed.
    bool any = false;
    for (const Level& level : levels) {
        if (!level.supported)
            continue;
        any = true;
        // The request must come back unchanged. If it resolved to another variant, the comparisons
        // below would pass without having run this one.
        EXPECT_EQ(kernel::ResolveVariant(level.variant), level.variant) << level.name;
        // Row lengths around every multiple of the vector widths.
        for (int N = 1; N <= 18; ++N) {
            // N from 1 to 18 gives rows of 2 to 19 cells. With 4 doubles in an AVX2 vector and 8
            // in an AVX-512 one, that covers rows shorter than a vector, whole multiples, and each
            // possible remainder.
            CircuitState a, ref;
            SetDefaults(a);
            SetDefaults(ref);
            a.N = ref.N = static_cast<Integer>(N);
            std::vector<double> cells;
            ASSERT_EQ(ComputePowerGridReference(ref, cells), ComputeStatus::Ok);
            ASSERT_EQ(kernel::FillPowerGrid(a, level.variant, 1), ComputeStatus::Ok);
            ExpectSameRecord(a, ref, cells, std::string(level.name) + " N = " + std::to_string(N));
            ExpectRecordedMaximumOf(a, cells,
                                    std::string(level.name) + " N = " + std::to_string(N));
        }
    }
    if (!any)
        GTEST_SKIP() << "no vector unit of its own on this processor";
}

// Here the fill on one thread takes the place of the reference, so a failure points at the
// division among threads and not at the arithmetic.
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
            // The single-threaded state serves as reference for the record, and its own cells,
            // read back, as the reference cells.
            ExpectSameRecord(many, one, AllCells(one.PowerGrid),
                             std::to_string(threads) + " threads, N = " + std::to_string(N));
            // ExpectSameRecord does not look at the recorded maximum, so its place is compared
            // separately. Each thread sees only part of the grid, and joining the parts must not
            // change which cell wins.
            EXPECT_EQ(many.PowerGrid.RecordedMaximum()->i, one.PowerGrid.RecordedMaximum()->i);
            EXPECT_EQ(many.PowerGrid.RecordedMaximum()->j, one.PowerGrid.RecordedMaximum()->j);
        }
    }
}

// The column terms built in slices, as the threaded fill builds them, are the
// whole tables, their largest values too: a NaN or an infinity in any slice
// wins as it does in one pass.
TEST(GridKernel, ColumnTablesInSlicesAreTheWholeTables) {
    // The default step is 10 * 20 / 150 = 4 / 3. With an infinite step, the mapping xStep * (j -
    // half) gives infinities on both sides and infinity times 0, a NaN, at column 150.
    const struct {
        const char* what;
        double E, Xe, xStep, half;
    } cases[] = {
        {"defaults", 100, 20, 4.0 / 3.0, 150},
        {"an infinite step", 100, 20, HUGE_VAL, 150},
        {"NaN reactance", 100, std::nan(""), 4.0 / 3.0, 150},
        {"a NaN column", 1e308, 20, 1e306, 150},
    };
    const std::size_t side = 301;
    for (const auto& c : cases) {
        kernel::ColumnTables whole;
        whole.Build(side, c.E, c.Xe, c.xStep, c.half);
        for (std::size_t slices : {1u, 2u, 7u, 16u, 317u}) {
            kernel::ColumnTables parts;
            // Allocate comes before the slices and Finish after the last of them; Build, used for
            // the whole table, needs neither call from here.
            parts.Allocate(side, c.Xe);
            const std::size_t length = kernel::ColumnTables::Length(side);
            // Rounded up, so that the slices cover the length. As an example, 304 entries in 7
            // slices give 44 each, and the last slice starts at 264 and holds 40. With more slices
            // than entries the size is 1 and fewer slices are built.
            const std::size_t per = (length + slices - 1) / slices;
            std::vector<kernel::ColumnTables::Largest> largest;
            // In any order, as threads take them.
            for (std::size_t first = (length - 1) / per * per;; first -= per) {
                // Slices are built from the last to the first, each returning its own largest
                // values. The end is cut to the length, as the last slice may be shorter than the
                // rest.
                largest.push_back(parts.BuildRange(side, c.E, c.Xe, c.xStep, c.half, first,
                                                   std::min(first + per, length)));
                // The loop must leave at 0, because first is unsigned and subtracting per would
                // wrap to a huge index.
                if (first == 0)
                    break;
            }
            parts.Finish(side, largest.data(), largest.size());
            const std::string what =
                std::string(c.what) + ", " + std::to_string(slices) + " slices";
            // By bits, as a NaN would not compare equal to itself and the cases with a NaN would
            // then fail even when both tables agree.
            EXPECT_EQ(Bits(parts.maxAbsXl), Bits(whole.maxAbsXl)) << what;
            EXPECT_EQ(Bits(parts.maxBI2), Bits(whole.maxBI2)) << what;
            EXPECT_EQ(Bits(parts.xe), Bits(whole.xe)) << what;
            const std::size_t bytes = 4 * length * sizeof(double);
            // The four tables lie in one block of 4 * length doubles, compared whole.
            EXPECT_EQ(std::memcmp(parts.storage.get(), whole.storage.get(), bytes), 0) << what;
            // The two objects have separate storage, so the pointers themselves differ; their
            // offsets from the start of the block must be equal.
            EXPECT_EQ(parts.xl - parts.storage.get(), whole.xl - whole.storage.get()) << what;
            EXPECT_EQ(parts.EbI - parts.storage.get(), whole.EbI - whole.storage.get()) << what;
        }
    }
}

TEST(GridKernel, SmallerGridAfterLargerHoldsOnlyTheSmallerOne) {
    CircuitState s, ref;
    SetDefaults(s);
    SetDefaults(ref);
    // The large grid comes first, so anything kept from its 1501 rows would show in the small one.
    s.N = 1500;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    s.N = ref.N = 5;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    std::vector<double> cells;
    ASSERT_EQ(ComputePowerGridReference(ref, cells), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.Side(), 6u);
    ExpectSameRecord(s, ref, cells, "N = 5 after N = 1500");
    FindMaximumPower(s);
    // For N = 5 the cell (1, 2) has RL = 100 and XL = 80 * (2 - 2.5) = -40, so P = 100^2 * 100 /
    // (150^2 + 20^2), about 43.7. The next row at the same column gives only about 31.8.
    EXPECT_EQ(s.iMax, 1);
    EXPECT_EQ(s.jMax, 2);
}

// ---------------------------------------------------------------------------
TEST(GridKernel, EachRunOfTheSameSizeDescribesItsOwnGrid) {
    // Undefined cells read 0 and defined ones their power, whatever the
    // previous run of the same size was.
    const Inputs sequence[] = {
        {"defaults", 100, 50, 20, 1500, 10, ComputeStatus::Ok},
        {"huge values", 1e306, 50, 20, 1500, 10, ComputeStatus::NotFinite},
        {"zero impedance", 100, 0, 20, 1500, 10, ComputeStatus::ZeroImpedance},
        {"E = 0", 0, 50, 20, 1500, 10, ComputeStatus::Ok},
        {"negative Xe", 100, 50, -20, 1500, 10, ComputeStatus::Ok},
    };
    // One state goes through the whole sequence, while the reference is new for each run. Failing
    // runs stand between good ones, so neither their status nor their undefined cells may carry
    // over.
    CircuitState s;
    for (const Inputs& in : sequence) {
        CircuitState ref;
        SetInputs(ref, in);
        SetInputs(s, in);
        std::vector<double> cells;
        ASSERT_EQ(ComputePowerGridReference(ref, cells), in.expected) << in.what;
        EXPECT_EQ(ComputePowerGrid(s), in.expected) << in.what;
        ExpectSameRecord(s, ref, cells, std::string("run after run with ") + in.what);
    }
}
