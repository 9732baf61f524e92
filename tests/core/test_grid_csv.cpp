/*
 * Checks the grid's CSV text, from a filled circuit state down to the single number. Filled
 * computes a state, RunOf takes the matching run description from it, and Written pushes both
 * through the writer into one string. That string is then read back number by number, compared
 * with stored digests and files, and compared across thread counts. Two tests exercise the number
 * formatter on its own, and the last three cover a sink that refuses or throws, a cancel, and a
 * grid that does not fit its run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CircuitFixtures.h"
#include "Sha256.h"
#include "core/CircuitRecord.h"
#include "core/GridRun.h"
#include "core/LoadPower.h"
#include "core/PowerGrid.h"
#include "core/csv/GridCsvWriter.h"
#include "core/csv/ShortestNumber.h"

using namespace potmax;
using namespace potmax::csv;

namespace {

// Expects the fill to end in Ok, so a circuit with a zero-impedance cell cannot come through here;
// the digest test fills its states by hand for that reason.
std::unique_ptr<CircuitState> Filled(const Circuit& c) {
    auto s = std::make_unique<CircuitState>();
    StoreGenerator(*s, c.generator);
    StoreGridSpec(*s, c.grid);
    EXPECT_EQ(ComputePowerGrid(*s), ComputeStatus::Ok);
    return s;
}

// The run is read back from the state that was filled, so its N agrees with the grid. The writer
// answers NoGrid when the two differ.
GridRun RunOf(const CircuitState& s) {
    GridRun run;
    run.generator = GeneratorOf(s);
    run.grid = GridSpecOf(s);
    return run;
}

// Collects the whole output in memory and passes the thread count on unchanged. Callers get the
// text even when one of the checks fails, as these are EXPECT and not ASSERT.
std::string Written(const CircuitState& s, Dialect d, unsigned threads = 0) {
    std::string out;
    CsvControl control;
    const CsvResult r = WriteGridCsv(
        s.PowerGrid, RunOf(s), d,
        [&](const char* p, std::size_t n) {
            // Blocks are appended in the order the sink is called, so blocks delivered out of
            // order would show up as wrong text. Returning true asks for the next one.
            out.append(p, n);
            return true;
        },
        control, threads);
    EXPECT_EQ(r.status, CsvStatus::Done);
    EXPECT_EQ(r.bytes, out.size());
    EXPECT_EQ(control.rowsWritten.load(), GridCsvRowCount(RunOf(s)));
    return out;
}

// Takes the field by value because the Italian comma is turned into a point in place: from_chars
// knows only the point, whatever the locale.
double Parse(std::string field, Dialect d) {
    if (d == Dialect::Italian) {
        EXPECT_EQ(field.find('.'), std::string::npos) << field;
        for (char& c : field)
            if (c == ',')
                c = '.';
    }
    double v = 0;
    const auto r = std::from_chars(field.data(), field.data() + field.size(), v);
    // The whole field has to be used up. For "1.5x" from_chars succeeds but stops at the x, so
    // only the pointer comparison catches stray characters such as a carriage return.
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == field.data() + field.size()) << field;
    return v;
}

// Comparing bits tells -0 from +0, which == would treat as equal.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Power on one load by the sequence itself.
double PowerOn(const CircuitState& like, double rl, double xl) {
    const LoadPowerResult r = LoadPowerOf(GeneratorOf(like), {rl, xl});
    EXPECT_EQ(r.status, ComputeStatus::Ok);
    return r.P();
}

} // namespace

// Every line read back: the loads are those of the fill's mapping and give
// the cell's power again through the load-power sequence, the power has the
// bits of the cell.
TEST(GridCsv, ReadsBackBitForBitInBothDialects) {
    const Circuit circuits[] = {
        {{100, 50, 20}, {}, {5, 10}},
        {{100, 50, 20}, {}, {300, 10}},
        {{230, 0.3, -7.1}, {}, {5, 3.7}},  // XL = -0 in the middle column
        {{1e-3, 1e5, 3e-4}, {}, {301, 2}}, // N / 2 not whole
    };
    for (const Circuit& c : circuits) {
        const auto s = Filled(c);
        for (Dialect d : {Dialect::Italian, Dialect::International}) {
            SCOPED_TRACE(testing::Message()
                         << "N " << c.grid.N << " Xe " << c.generator.Xe << " dialect "
                         << (d == Dialect::Italian ? "it" : "intl"));
            const char sep = FieldSeparator(d);
            const std::string text = Written(*s, d);
            std::vector<std::string_view> lines;
            std::size_t at = 0;
            // Splits at line feeds and demands one after the last row too. A file cut off in the
            // middle of a line stops the test here.
            while (at < text.size()) {
                const std::size_t end = text.find('\n', at);
                ASSERT_NE(end, std::string::npos) << "last line without its end";
                lines.push_back(std::string_view(text).substr(at, end - at));
                at = end + 1;
            }
            const std::size_t side = static_cast<std::size_t>(c.grid.N) + 1;
            // One header line and side * side cells: N = 5 gives 1 + 36 = 37 lines.
            ASSERT_EQ(lines.size(), 1 + side * side);
            EXPECT_EQ(lines[0], std::string("RL") + sep + "XL" + sep + "P");
            const double n = c.grid.N;
            for (std::size_t i = 0; i < side; ++i) {
                for (std::size_t j = 0; j < side; ++j) {
                    const std::string_view line = lines[1 + i * side + j];
                    const std::size_t a = line.find(sep), b = line.find(sep, a + 1);
                    ASSERT_TRUE(a != line.npos && b != line.npos) << line;
                    // Exactly two separators per line. A separator that could also occur inside a
                    // number, as the decimal comma does in Italian, would be counted here as a
                    // third.
                    ASSERT_EQ(line.find(sep, b + 1), line.npos) << line;
                    const double rl = Parse(std::string(line.substr(0, a)), d);
                    const double xl = Parse(std::string(line.substr(a + 1, b - a - 1)), d);
                    const double p = Parse(std::string(line.substr(b + 1)), d);
                    const Integer ii = static_cast<Integer>(i), jj = static_cast<Integer>(j);
                    // The grouping of the operations is part of the check, since another order may
                    // round differently. For k = 10, Re = 50, Xe = 20, N = 5 the first column runs
                    // 0, 100, ... 500 and the second -200, -120, -40, 40, 120, 200.
                    ASSERT_EQ(Bits(rl), Bits(((c.grid.k * c.generator.Re) / n) * ii)) << line;
                    ASSERT_EQ(Bits(xl),
                              Bits(((c.grid.k * c.generator.Xe) / (n / 2)) * (jj - n / 2)))
                        << line;
                    ASSERT_EQ(Bits(p), Bits(s->PowerGrid.At(i, j))) << line;
                    // Recomputing from the parsed loads is done on each seventh row: row 0 alone
                    // for N = 5, rows 0 to 294 for N = 300. It shows that the printed loads lose
                    // nothing the power depends on.
                    if (i % 7 == 0) {
                        ASSERT_EQ(Bits(p), Bits(PowerOn(*s, rl, xl))) << line;
                    }
                }
            }
        }
    }
}

// The bytes of the files the writer gave when the grid was kept in memory,
// cell by cell, by their SHA-256 (sha256sum of the files written then); the
// small ones are kept whole too (tests/core/csv), which also proves the digest.
TEST(GridCsv, SameBytesAsTheWriterOfTheStoredGrid) {
    // One circuit with a digest for each dialect. The name is also the stem of the stored file, as
    // in defaults-5-it.csv.
    struct Fixture {
        const char* name;
        Circuit circuit;
        const char* sha256it;
        const char* sha256intl;
    };
    const Fixture fixtures[] = {
        {"defaults-5",
         {{100, 50, 20}, {}, {5, 10}},
         "4c4be9650b57e86925b78c73b79657e2768096103bbec0b3376ba57f59af541f",
         "2a75af34f0259dc662cb2916ebf8e55c863c6275c71968fd3d3024f0399d4a2b"},
        {"negative-xe-5",
         {{230, 0.3, -7.1}, {}, {5, 3.7}},
         "b72fcabf2c38d74372b728794edc0dd19f0b9a355532b6f24bc108827bb48c8a",
         "eb03cba5e9886ad9aa1e61a176bfe8389fe37a2aba83a5652bfdc24eee1589d8"},
        {"zero-impedance-6",
         {{100, 0, 0}, {}, {6, 10}},
         "7285e940674d84353849723f48d2d2a1f50baf651bebe69a440d08427c6123cd",
         "6a4d377a8d3b90d3cd738edb6277c1b8d892a2760b830635fad754d2ebf52212"},
        {"defaults-300",
         {{100, 50, 20}, {}, {300, 10}},
         "8daf73c1accec92f5c6c2bb7a58e6ad2aaaf451eb5ac525550e43cd49f62c035",
         "56dc625c1bad18d1c9790787d94ddf7af19b3f3d869a0f3c39283432dce77469"},
        {"defaults-301",
         {{100, 50, 20}, {}, {301, 10}},
         "53377bcd9f8516c139b5bc614aea2d7e96dcf92bb21616bf9f9841199159d019",
         "26d94d58f10e12ceb8ab5867647b197170482e822c26cd99b8c94e1f1f930105"},
        {"small-301",
         {{1e-3, 1e5, 3e-4}, {}, {301, 2}},
         "b5e19437bd3fb044275b7b36a6f3536bd98c07a957d155bfa2df7dd149b67314",
         "a1fbf43391c2948b7eade168a6b7bd90e0a860c7bd69a1069ef540064016fba6"},
        {"negative-xe-300",
         {{230, 0.3, -7.1}, {}, {300, 3.7}},
         "881eef1c056411f7dce61d672501dc49bec874ae91b4ccceb552add4fd905fa7",
         "1a57189ec91473e1aa0d17344f45336c95bd6dac2f5bcc023a2b309efef26e57"},
    };
    for (const Fixture& f : fixtures) {
        auto s = std::make_unique<CircuitState>();
        StoreGenerator(*s, f.circuit.generator);
        StoreGridSpec(*s, f.circuit.grid);
        (void)ComputePowerGrid(*s); // the zero-impedance grid is written all the same
        for (Dialect d : {Dialect::Italian, Dialect::International}) {
            const bool it = d == Dialect::Italian;
            const std::string name = std::string(f.name) + (it ? "-it" : "-intl") + ".csv";
            SCOPED_TRACE(name);
            const std::string text = Written(*s, d);
            EXPECT_EQ(test::Sha256Hex(text), it ? f.sha256it : f.sha256intl);
            // Only the grids with N below 10 have a stored file, three circuits in two dialects. A
            // difference there shows as text, where a digest only says that something changed.
            if (f.circuit.grid.N < 10) {
                std::ifstream file(std::string(POTMAX_CSV_FIXTURES) + "/" + name, std::ios::binary);
                ASSERT_TRUE(file) << "no fixture";
                std::ostringstream kept;
                kept << file.rdbuf();
                EXPECT_EQ(text, kept.str());
            }
        }
    }
}

// The file is the same whatever the number of threads, with more blocks than
// the workers' ring holds.
TEST(GridCsv, SameBytesOnAnyNumberOfThreads) {
    // 701 * 701 = 491401 cells, with the single-threaded text as the yardstick for the others.
    const auto s = Filled({{100, 50, 20}, {}, {700, 10}});
    const std::string one = Written(*s, Dialect::International, 1);
    for (unsigned threads : {2u, 3u, 9u}) {
        // The comparison sits inside EXPECT_TRUE so that a failure prints the thread count and not
        // two texts of many megabytes.
        EXPECT_TRUE(Written(*s, Dialect::International, threads) == one) << threads;
    }
    // The size worked out without a sink has to equal the bytes really written.
    EXPECT_EQ(GridCsvSize(s->PowerGrid, RunOf(*s), Dialect::International,
                          *std::make_unique<CsvControl>()),
              one.size());
}

// Covers both notations and both decimal signs. The shorter form wins: 1e-05 takes 5 characters
// against 7 for 0.00001, while 100 takes 3 against 5 for 1e+02. Numbers without a fraction read
// the same in both dialects.
TEST(ShortestNumber, FormsOfTable) {
    struct Case {
        double v;
        const char* international;
        const char* italian;
    } cases[] = {
        {0.0, "0", "0"},
        {-0.0, "-0", "-0"},
        {0.1, "0.1", "0,1"},
        {0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},
        {100, "100", "100"},
        {-12.5, "-12.5", "-12,5"},
        {1e-5, "1e-05", "1e-05"},
        {1.5e-5, "1.5e-05", "1,5e-05"},
        {1e21, "1e+21", "1e+21"},
        {123456789012345680.0, "123456789012345680", "123456789012345680"},
        {1.25e30, "1.25e+30", "1,25e+30"},
        {5e-324, "5e-324", "5e-324"},
        {-DBL_MIN, "-2.2250738585072014e-308", "-2,2250738585072014e-308"},
        {DBL_MAX, "1.7976931348623157e+308", "1,7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        char out[kMaxNumberChars];
        // AppendShortest returns the end of what it wrote, and the string is built from that
        // range, so no terminator is needed.
        EXPECT_EQ(std::string(out, AppendShortest(out, c.v, '.')), c.international);
        EXPECT_EQ(std::string(out, AppendShortest(out, c.v, ',')), c.italian);
    }
}

TEST(ShortestNumber, AnyFiniteDoubleReadsBack) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(11);
    for (int n = 0; n < 200000; ++n) {
        // Random bits spread over the exponents, subnormals included, which random values from a
        // range would hardly reach. About 1 pattern in 2048 is an infinity or NaN and is skipped.
        const double v = std::bit_cast<double>(random());
        if (!std::isfinite(v))
            continue;
        // The 8 bytes past the allowed length are a guard: a number written too long would
        // overwrite the x at out[kMaxNumberChars].
        char out[kMaxNumberChars + 8];
        std::memset(out, 'x', sizeof out);
        char* end = AppendShortest(out, v, ',');
        // The longest form has a sign, 17 digits, a point and a five-character exponent, 1 + 17 +
        // 1 + 5 = 24, as in -2.2250738585072014e-308.
        ASSERT_LE(end - out, 24);
        ASSERT_EQ(out[kMaxNumberChars], 'x');
        std::string text(out, end);
        if (const auto comma = text.find(','); comma != text.npos)
            text[comma] = '.';
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(Bits(back), Bits(v)) << text;
    }
}

// A sink that gives up, and a cancel, stop the writing where they happen.
TEST(GridCsv, StopsWhenTheSinkFailsOrOnCancel) {
    const auto s = Filled({{100, 50, 20}, {}, {700, 10}});
    // The full size is needed beforehand, as the sink below decides by the share of bytes it has
    // taken.
    const std::uint64_t whole =
        GridCsvSize(s->PowerGrid, RunOf(*s), Dialect::Italian, *std::make_unique<CsvControl>());
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "sink fails");
        CsvControl control;
        std::uint64_t taken = 0;
        int callsAfterRefusal = 0;
        bool refused = false;
        const CsvResult r = WriteGridCsv(
            s->PowerGrid, RunOf(*s), Dialect::Italian,
            [&](const char*, std::size_t n) {
                // Counts calls made after the sink has returned false; there must be none. In the
                // cancel round refused stays false, so this count cannot move.
                if (refused)
                    ++callsAfterRefusal;
                taken += n;
                // The stop comes just past one third. The writer may still hand over blocks after
                // a cancel, but the total has to stay below half.
                if (taken > whole / 3) {
                    if (cancel)
                        control.cancel = true;
                    else
                        refused = true;
                }
                return !refused;
            },
            control);
        EXPECT_EQ(r.status, cancel ? CsvStatus::Cancelled : CsvStatus::SinkFailed);
        EXPECT_EQ(callsAfterRefusal, 0);
        EXPECT_LT(taken, whole / 2);
        EXPECT_LT(control.rowsWritten.load(), GridCsvRowCount(RunOf(*s)) / 2);
    }
}

// What the sink throws (a file that finds no memory) comes out of the writer,
// on any number of threads, and the sink is not called again.
TEST(GridCsv, WhatTheSinkThrowsComesOut) {
    const auto s = Filled({{100, 50, 20}, {}, {700, 10}});
    for (const unsigned threads : {1u, 0u}) {
        SCOPED_TRACE(threads);
        CsvControl control;
        int calls = 0;
        const CsvSink sink = [&](const char*, std::size_t) {
            // The third call throws, after two blocks have been accepted. A count that is still 3
            // at the end proves that the writer did not try again.
            if (++calls == 3)
                throw std::bad_alloc();
            return true;
        };
        EXPECT_THROW(
            WriteGridCsv(s->PowerGrid, RunOf(*s), Dialect::Italian, sink, control, threads),
            std::bad_alloc);
        EXPECT_EQ(calls, 3);
    }
}

TEST(GridCsv, RefusesAGridThatIsNotTheRunsOne) {
    const auto s = Filled({{100, 50, 20}, {}, {5, 10}});
    GridRun other = RunOf(*s);
    // The grid was filled for N = 5, so a run that claims 6 would describe 49 cells where there
    // are 36.
    other.grid.N = 6;
    CircuitState empty;
    int calls = 0;
    const CsvSink sink = [&](const char*, std::size_t) { return ++calls, true; };
    CsvControl control;
    EXPECT_EQ(WriteGridCsv(s->PowerGrid, other, Dialect::Italian, sink, control).status,
              CsvStatus::NoGrid);
    EXPECT_EQ(WriteGridCsv(empty.PowerGrid, RunOf(*s), Dialect::Italian, sink, control).status,
              CsvStatus::NoGrid);
    // Both refusals come before the first block, so not even a header reaches the sink.
    EXPECT_EQ(calls, 0);
}
