// Whether the result boxes still belong to the entries: each box to the
// values its command read, so another text of the same value keeps them, a
// value the command does not read leaves them, and a text the command would
// refuse makes them another circuit's.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "commands/CommandFront.h"
#include "commands/ShownResults.h"
#include "core/CircuitState.h"

namespace potmax {
namespace {

const EntryTexts kDefaults{"100", "50", "20", "50", "-20", "300", "10"};

const MessageSink kQuiet = [](std::string_view) {};

struct Case {
    const char* name;
    std::string EntryTexts::*entry;
    const char* text;
    bool loadPowerStale; // after Command1 alone
    bool optimumStale;   // after Command2 alone
};

const Case kCases[] = {
    {"same texts", &EntryTexts::E, "100", false, false},
    {"same value, other text", &EntryTexts::Re, "50.0", false, false},
    {"same value, leading zero", &EntryTexts::Xe, "020", false, false},
    {"blanks the check refuses", &EntryTexts::Xe, " 2 0", true, true},
    {"exponent form", &EntryTexts::E, "1E2", false, false},
    {"other E", &EntryTexts::E, "101", true, true},
    {"other Re", &EntryTexts::Re, "49", true, true},
    {"other Xe", &EntryTexts::Xe, "-20", true, true},
    {"other RL, which the grid does not read", &EntryTexts::RL, "60", true, false},
    {"other XL", &EntryTexts::XL, "0", true, false},
    {"other N, which P does not read", &EntryTexts::N, "200", false, true},
    {"N that rounds to the same", &EntryTexts::N, "300.2", false, false},
    {"other k", &EntryTexts::k, "5", false, true},
    {"emptied entry", &EntryTexts::E, "", true, true},
    {"refused text", &EntryTexts::RL, "5a", true, false},
    {"k the grid refuses", &EntryTexts::k, "1", false, true},
};

class ShownResultsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShownResultsTest, EachBoxFollowsTheValuesItsCommandRead) {
    const Case& c = GetParam();
    EntryTexts changed = kDefaults;
    changed.*c.entry = c.text;

    CircuitState s;
    ShownResults afterCommand1;
    afterCommand1.LoadPowerShown(*LoadPowerFront(s, kDefaults, kQuiet));
    EXPECT_EQ(afterCommand1.FromOtherCircuit(changed), c.loadPowerStale);

    ShownResults afterCommand2;
    afterCommand2.OptimumShown(*GridFrontPart(s, kDefaults, kCommand2KMessage, kQuiet));
    EXPECT_EQ(afterCommand2.FromOtherCircuit(changed), c.optimumStale);

    ShownResults afterBoth = afterCommand1;
    afterBoth.OptimumShown(*GridFrontPart(s, kDefaults, kCommand2KMessage, kQuiet));
    EXPECT_EQ(afterBoth.FromOtherCircuit(changed), c.loadPowerStale || c.optimumStale);

    // Emptied boxes belong to no circuit.
    afterBoth.Clear();
    EXPECT_FALSE(afterBoth.FromOtherCircuit(changed));
}

INSTANTIATE_TEST_SUITE_P(Entries, ShownResultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(ShownResults, NothingShownIsNoOtherCircuit) {
    EXPECT_FALSE(ShownResults().FromOtherCircuit(EntryTexts{}));
}

} // namespace
} // namespace potmax
