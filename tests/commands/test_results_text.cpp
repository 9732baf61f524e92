/*
 * Checks the text made from the result boxes, one line each with its own line end, over a table of
 * cases; an empty value reads "non calcolato" and loses its unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/ResultsText.h"

namespace potmax {
namespace {

struct Case {
    // Also the suffix of the test's name: letters, digits and underscores only, no two alike.
    const char* name;
    std::vector<ResultLine> lines;
    std::string text;
};

// GoogleTest finds this through the argument's type, so it must stay in Case's namespace.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ResultsTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(ResultsTextTable, OneLinePerBoxWithNameAndUnit) {
    EXPECT_EQ(ResultsText(GetParam().lines), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultsTextTable,
    ::testing::Values(
        Case{"all_four",
             {{"P", "50", "W"},
              {"Pmax", "50,000", "W"},
              {"RL[ott]", "50,000", "ohm"},
              {"XL[ott]", "-20,000", "ohm"}},
             "P = 50 W\nPmax = 50,000 W\nRL[ott] = 50,000 ohm\nXL[ott] = -20,000 ohm\n"},
        Case{"not_computed_yet",
             {{"P", "", "W"}, {"Pmax", "5,000E+13", "W"}},
             "P = non calcolato\nPmax = 5,000E+13 W\n"},
        Case{"none", {}, ""}, Case{"utf8_passes_through", {{"P", "1,5", "µW"}}, "P = 1,5 µW\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace potmax
