// The dragged load written into the entries as a user types it: the digits a
// pixel of the view resolves, no more; the texts read back by the entries'
// own reading; a part that did not move keeps its typed text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/DragTexts.h"
#include "input/NumberReading.h"
#include "input/ValidateEntry.h"

using namespace potmax;

namespace {

struct Written {
    double value;
    double step;
    const char* text;
};

const Written kWritten[] = {
    {50.6749, 0.675, "50.7"},
    {-20.0, 0.675, "-20"},
    {49.96, 0.675, "50"},
    {0.04, 0.675, "0"},
    {-0.04, 0.675, "0"},
    {-0.06, 0.675, "-0.1"},
    {1234.5, 25, "1230"},
    {1235.1, 25, "1240"},
    {7.0, 25, "10"},
    {4.9, 25, "0"},
    {123.456789, 0.001, "123.457"},
    {0.0350001, 0.0004, "0.035"},
    {9.99996, 0.0001, "10"},
    {3.2e-7, 1e-9, "3.2e-7"},
    {-1.23456e-5, 1e-8, "-1.235e-5"},
    {2.5e16, 1e13, "2.5e16"},
    {1e15, 1e12, "1e15"},
    {999999.4, 1, "999999"},
    {0.0, 0.5, "0"},
    // No step to resolve: the shortest text that reads back.
    {0.1, 0.0, "0.1"},
    {-7.25, std::nan(""), "-7.25"},
};

class EveryValue : public ::testing::TestWithParam<Written> {};

TEST_P(EveryValue, IsWrittenToItsStep) {
    const Written& w = GetParam();
    const std::string text = ResolvedText(w.value, w.step);
    EXPECT_EQ(text, w.text) << w.value << " at " << w.step;
    // What the entries accept, and within half a step of the value.
    EXPECT_EQ(FaultOf(text), EntryFault::None) << text;
    if (w.step > 0) {
        EXPECT_LE(std::fabs(ReadNumber(text) - w.value),
                  0.5 * std::pow(10.0, std::floor(std::log10(w.step))) * (1 + 1e-12))
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(DragTexts, EveryValue, ::testing::ValuesIn(kWritten));

// Neighbouring pixels give different texts, and the text holds no digit
// below the step's own decimal.
TEST(DragTexts, PixelsApartReadApart) {
    for (const double step : {0.675, 0.05, 3.0, 0.0125, 130.0}) {
        const int quantum = static_cast<int>(std::floor(std::log10(step)));
        std::string before;
        for (int n = -300; n <= 300; ++n) {
            const double value = 17.3 + n * step;
            const std::string text = ResolvedText(value, step);
            EXPECT_NE(text, before) << step << " " << n;
            before = text;
            const std::size_t point = text.find('.');
            const int decimals =
                point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
            EXPECT_LE(decimals, std::max(0, -quantum)) << text;
        }
    }
}

TEST(DragTexts, UnmovedPartKeepsItsText) {
    const LoadTexts start{"5e1", "-20.000"};
    // XL as the fixed reactance keeps it, RL moved.
    EXPECT_EQ(DraggedLoadTexts({55.3, -20}, start, 0.675, 0.5), (LoadTexts{"55.3", "-20.000"}));
    // Neither moved: both as typed.
    EXPECT_EQ(DraggedLoadTexts({50, -20}, start, 0.675, 0.5), start);
    // Both moved, each to its own axis's step.
    EXPECT_EQ(DraggedLoadTexts({61.04, -21.37}, start, 2.5, 0.05), (LoadTexts{"61", "-21.37"}));
}

} // namespace
