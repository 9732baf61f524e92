// The front parts of the three commands without any window: which entry is
// checked when, which message ends a command, and what the record holds
// afterwards. Long because each command has its own table of check orders.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "commands/CommandFront.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/RecordSlots.h"

namespace potmax {
namespace {

// Runs the fronts of the commands and the live readings on plain texts and compares messages,
// success and record contents with tables. Each row is a list of edits laid over these default
// texts, so an empty list is the all-valid run. For the record-based tables, a snapshot taken
// after filling in sentinels shows which slots the call wrote. The two fronts differ in order: the
// load power front reads its values only once all checks have passed, while the grid front reads
// first, so a refused run still leaves numbers behind. The live and map readings return a result
// instead of filling a record.
const EntryTexts kDefaults{"100", "50", "20", "50", "-20", "300", "10"};

std::string Forgot(Entry e) { return std::string(testing::ForgotText(e)); }
std::string Wrong(Entry e) { return std::string(testing::InputErrorText(e)); }

// Every message a sink was handed, in order.
struct Collected {
    std::vector<std::string> messages;
    // The sink keeps a pointer to this object, so the Collected must stay in place for as long as
    // the sink is used. The text is copied on arrival, so the view need not outlive the call.
    MessageSink Sink() {
        return [this](std::string_view m) { messages.emplace_back(m); };
    }
};

// Comparing bit patterns tells 0.0 from -0.0, which == would not, and lets a NaN match itself.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

using Slots = std::set<std::string>;

// The slots every check writes, whatever it finds.
const Slots kCheckSlots = {"EntryText", "ForgotMessage", "InputErrorMessage", "EntryError"};

// The first set comes in by value, so adding to it leaves a shared constant such as kCheckSlots as
// it was.
Slots With(Slots a, const Slots& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct Edit {
    Entry entry;
    std::string text;
};

// Edits are applied in list order on a copy of the defaults, so a later edit of the same entry
// wins. {{Xe, ""}, {Re, "7x"}} gives Re "7x", Xe empty and the other five unchanged; the order of
// the list says nothing about the order of the checks.
EntryTexts With(std::vector<Edit> edits) {
    EntryTexts t = kDefaults;
    for (const Edit& e : edits) {
        // A new Entry value needs its own case below, since the write after the switch relies on
        // field having been set.
        std::string* field = nullptr;
        switch (e.entry) {
            case Entry::E:
                field = &t.E;
                break;
            case Entry::Re:
                field = &t.Re;
                break;
            case Entry::Xe:
                field = &t.Xe;
                break;
            case Entry::RL:
                field = &t.RL;
                break;
            case Entry::XL:
                field = &t.XL;
                break;
            case Entry::N:
                field = &t.N;
                break;
            case Entry::k:
                field = &t.k;
                break;
        }
        *field = e.text;
    }
    return t;
}

// ---------------------------------------------------------------- load power

struct LoadCase {
    // Also the suffix of the generated test name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<Edit> edits;
    std::vector<std::string> messages; // empty: the command goes on
    // A refused row ends on the text that was refused. A passing row ends on "-20", the default of
    // XL, which shows that XL is the last one checked.
    std::string checkedLast;           // EntryText after the front part
};

// GoogleTest finds this by the argument's namespace and prints the row's name on a failure, where
// it would otherwise dump the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadPowerFrontOrder : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadPowerFrontOrder, FirstRefusedEntryEndsTheCommandAndNothingIsRead) {
    const LoadCase& c = GetParam();
    CircuitState s;
    // A write shows up only if it changes the value, so the record must not already hold what the
    // front part would write. The snapshot has to follow the fill and precede the call.
    testing::FillWithSentinels(s);
    const testing::RecordSlots before = testing::SlotsOf(s);
    Collected shown;
    const bool goesOn = LoadPowerFront(s, With(c.edits), shown.Sink()).has_value();
    EXPECT_EQ(shown.messages, c.messages);
    // A run either goes on in silence or stops with a message; this rules out a message on a run
    // that continues and a silent stop.
    EXPECT_EQ(goesOn, c.messages.empty());
    EXPECT_EQ(s.EntryText, c.checkedLast);
    EXPECT_EQ(s.EntryError, goesOn ? 0 : 1);
    // The five are read only once all have passed; N and k never, nor
    // anything the computation writes.
    EXPECT_EQ(testing::ChangedSlots(before, testing::SlotsOf(s)),
              goesOn ? With(kCheckSlots, {"E", "Re", "Xe", "RL", "XL"}) : kCheckSlots);
}

// Rows with two bad entries pin the order, because only the entry checked first may give its
// message. With Xe empty and Re "7x", the expected text is the input error of Re and not the
// forgotten Xe. "5O" and "-2O" end in the letter O, not a zero.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadPowerFrontOrder,
    ::testing::Values(
        LoadCase{"defaults", {}, {}, "-20"},
        LoadCase{"N_and_k_not_looked_at", {{Entry::N, ""}, {Entry::k, "x"}}, {}, "-20"},
        LoadCase{"E_empty", {{Entry::E, ""}}, {Forgot(Entry::E)}, ""},
        LoadCase{"Re_empty", {{Entry::Re, ""}}, {Forgot(Entry::Re)}, ""},
        LoadCase{"Xe_empty", {{Entry::Xe, ""}}, {Forgot(Entry::Xe)}, ""},
        LoadCase{"RL_empty", {{Entry::RL, ""}}, {Forgot(Entry::RL)}, ""},
        LoadCase{"XL_empty", {{Entry::XL, ""}}, {Forgot(Entry::XL)}, ""},
        LoadCase{"E_comma_before_Xe_empty",
                 {{Entry::E, "1,5"}, {Entry::Xe, ""}},
                 {Wrong(Entry::E)},
                 "1,5"},
        LoadCase{"Re_before_Xe", {{Entry::Xe, ""}, {Entry::Re, "7x"}}, {Wrong(Entry::Re)}, "7x"},
        LoadCase{"Xe_before_RL", {{Entry::RL, ""}, {Entry::Xe, " "}}, {Wrong(Entry::Xe)}, " "},
        LoadCase{"RL_before_XL", {{Entry::XL, ""}, {Entry::RL, "5O"}}, {Wrong(Entry::RL)}, "5O"},
        LoadCase{"XL_letter", {{Entry::XL, "-2O"}}, {Wrong(Entry::XL)}, "-2O"}),
    [](const auto& info) { return std::string(info.param.name); });

// The checks accept more than a strict number: "1.2.3" passes and is read up to the second point
// as 1.2, and "-4e1" is read with its exponent as -40.
TEST(LoadPowerFront, ReadsTheFiveEntriesOnceAllPass) {
    CircuitState s;
    Collected shown;
    ASSERT_TRUE(LoadPowerFront(s, With({{Entry::RL, "1.2.3"}, {Entry::Xe, "-4e1"}}), shown.Sink()));
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(Bits(s.E), Bits(100.0));
    EXPECT_EQ(Bits(s.Re), Bits(50.0));
    EXPECT_EQ(Bits(s.Xe), Bits(-40.0));
    EXPECT_EQ(Bits(s.RL), Bits(1.2));
    EXPECT_EQ(Bits(s.XL), Bits(-20.0));
}

// ---------------------------------------------------------------- grid commands

struct GridCase {
    const char* name;
    std::vector<Edit> edits;
    std::vector<std::string> messages; // with "K" standing for the command's k message
    // The rows give these three numbers without inner braces, so 100, 50, 20, 300, 10 fill E, Re,
    // Xe, then N, then k. Reordering the fields would shift the meaning of each row.
    Generator read;                    // read before any check
    int N;
    double k;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridFrontOrder : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridFrontOrder, ReadsFirstThenChecksInOrderThenTestsK) {
    const GridCase& c = GetParam();
    // Both grid commands share one front part and differ here only in the k message, so each row
    // runs once per message, on a fresh record so that the sentinels are back in place.
    for (const std::string_view kMessage : {kCommand2KMessage, kCommand3KMessage}) {
        SCOPED_TRACE(std::string(kMessage));
        std::vector<std::string> expected;
        for (const std::string& m : c.messages)
            expected.push_back(m == "K" ? std::string(kMessage) : m);
        CircuitState s;
        testing::FillWithSentinels(s);
        const testing::RecordSlots before = testing::SlotsOf(s);
        Collected shown;
        const bool goesOn = GridFrontPart(s, With(c.edits), kMessage, shown.Sink()).has_value();
        EXPECT_EQ(shown.messages, expected);
        EXPECT_EQ(goesOn, expected.empty());
        // These hold for refused rows too, since reading comes before checking: an empty entry
        // leaves 0 and "7x" leaves 7, even though the command then stops.
        EXPECT_EQ(Bits(s.E), Bits(c.read.E));
        EXPECT_EQ(Bits(s.Re), Bits(c.read.Re));
        EXPECT_EQ(Bits(s.Xe), Bits(c.read.Xe));
        EXPECT_EQ(s.N, c.N);
        EXPECT_EQ(Bits(s.k), Bits(c.k));
        // The load entries are not the grid's, and the grid is the caller's.
        EXPECT_EQ(testing::ChangedSlots(before, testing::SlotsOf(s)),
                  With(kCheckSlots, {"E", "Re", "Xe", "N", "k"}));
        // The test on k comes after the checks of the entries. By then they have all passed and
        // EntryError is already 0, which is why this refusal differs from the others.
        const bool kRefused = !c.messages.empty() && c.messages.front() == "K";
        // A refused k leaves its message in the record but no entry error.
        if (kRefused) {
            EXPECT_EQ(s.ForgotMessage, kMessage);
            EXPECT_EQ(s.EntryError, 0);
        } else {
            EXPECT_EQ(s.EntryError, goesOn ? 0 : 1);
        }
    }
}

// The numbers are what the reading leaves, whether or not the text is then refused: "1,5" stops at
// the comma and gives 1, "15O.5" gives 15, and "151.5" rounds to 152. "40000" is above 32767, the
// top of a 16-bit integer, and reads as 0, yet the front goes on because the text itself is
// acceptable. The limit for k is strict: 1 is refused and 1.0001 passes. "-1e400" reads as minus
// infinity and so fails that limit, not the entry check.
INSTANTIATE_TEST_SUITE_P(
    Table, GridFrontOrder,
    ::testing::Values(
        GridCase{"defaults", {}, {}, 100, 50, 20, 300, 10},
        GridCase{"load_entries_not_looked_at",
                 {{Entry::RL, ""}, {Entry::XL, "x"}},
                 {},
                 100,
                 50,
                 20,
                 300,
                 10},
        GridCase{"E_empty", {{Entry::E, ""}}, {Forgot(Entry::E)}, 0, 50, 20, 300, 10},
        GridCase{"Re_empty", {{Entry::Re, ""}}, {Forgot(Entry::Re)}, 100, 0, 20, 300, 10},
        GridCase{"Xe_empty", {{Entry::Xe, ""}}, {Forgot(Entry::Xe)}, 100, 50, 0, 300, 10},
        GridCase{"N_empty", {{Entry::N, ""}}, {Forgot(Entry::N)}, 100, 50, 20, 0, 10},
        GridCase{
            "k_empty_not_the_k_message", {{Entry::k, ""}}, {Forgot(Entry::k)}, 100, 50, 20, 300, 0},
        GridCase{"E_comma_before_N_empty",
                 {{Entry::E, "1,5"}, {Entry::N, ""}},
                 {Wrong(Entry::E)},
                 1,
                 50,
                 20,
                 0,
                 10},
        GridCase{"Re_before_Xe",
                 {{Entry::Xe, ""}, {Entry::Re, "7x"}},
                 {Wrong(Entry::Re)},
                 100,
                 7,
                 0,
                 300,
                 10},
        GridCase{"Xe_before_N",
                 {{Entry::N, ""}, {Entry::Xe, "2O"}},
                 {Wrong(Entry::Xe)},
                 100,
                 50,
                 2,
                 0,
                 10},
        GridCase{"N_before_k",
                 {{Entry::k, ""}, {Entry::N, "15O.5"}},
                 {Wrong(Entry::N)},
                 100,
                 50,
                 20,
                 15,
                 0},
        GridCase{"k_20x_read_as_20", {{Entry::k, "20x"}}, {Wrong(Entry::k)}, 100, 50, 20, 300, 20},
        GridCase{"N_rounds_half_to_even",
                 {{Entry::N, "151.5"}, {Entry::k, "1,5"}},
                 {Wrong(Entry::k)},
                 100,
                 50,
                 20,
                 152,
                 1},
        GridCase{"N_beyond_the_Integer_reads_as_0", {{Entry::N, "40000"}}, {}, 100, 50, 20, 0, 10},
        GridCase{"k_1", {{Entry::k, "1"}}, {"K"}, 100, 50, 20, 300, 1},
        GridCase{"k_0_5", {{Entry::k, "0.5"}}, {"K"}, 100, 50, 20, 300, 0.5},
        GridCase{"k_just_above_1", {{Entry::k, "1.0001"}}, {}, 100, 50, 20, 300, 1.0001},
        GridCase{"k_1_beats_a_bad_N", {{Entry::k, "1"}, {Entry::N, "0"}}, {"K"}, 100, 50, 20, 0, 1},
        GridCase{"k_below_the_Double",
                 {{Entry::k, "-1e400"}},
                 {"K"},
                 100,
                 50,
                 20,
                 300,
                 -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above passes in the same constants it expects back, so it would not notice a changed
// wording; this test does.
TEST(GridFrontPart, KMessagesOfTheThreeReadingsWordForWord) {
    EXPECT_EQ(kCommand2KMessage, testing::kOptimumKText);
    EXPECT_EQ(kCommand3KMessage, testing::kPlaneKText);
    EXPECT_EQ(kLiveKMessage, testing::kLiveKText);
}

// Both runs use one record: the empty N sets EntryError to 1, and the valid run has to bring it
// back to 0 rather than leave it.
TEST(GridFrontPart, ValidRunClearsAnEarlierEntryError) {
    CircuitState s;
    Collected shown;
    EXPECT_FALSE(GridFrontPart(s, With({{Entry::N, ""}}), kCommand2KMessage, shown.Sink()));
    EXPECT_EQ(s.EntryError, 1);
    EXPECT_TRUE(GridFrontPart(s, kDefaults, kCommand2KMessage, shown.Sink()));
    EXPECT_EQ(s.EntryError, 0);
    // The single message is from the refused run; the valid one adds none.
    EXPECT_EQ(shown.messages.size(), 1u);
}

// ---------------------------------------------------------------- live reading

struct LiveCase {
    const char* name;
    std::vector<Edit> edits;
    std::string message; // empty: a circuit
};

void PrintTo(const LiveCase& c, std::ostream* os) { *os << c.name; }

class LiveReading : public ::testing::TestWithParam<LiveCase> {};

// The result holds either a circuit or a message, so an empty message must go with a circuit and
// any other text with none.
TEST_P(LiveReading, GivesTheCircuitOrTheFirstMessage) {
    const LiveCase& c = GetParam();
    const LiveResult r = ReadLiveCircuit(With(c.edits));
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.circuit.has_value(), c.message.empty());
}

// Here k only has to be above 0, so 0.5 gives a circuit. "e5" passes the entry check but reads as
// 0 and gets the k message, while a blank k already fails the entry check and gets the input
// error.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveReading,
    ::testing::Values(
        LiveCase{"defaults", {}, ""}, LiveCase{"N_is_not_looked_at", {{Entry::N, ""}}, ""},
        LiveCase{"E_empty_before_k", {{Entry::k, ""}, {Entry::E, ""}}, Forgot(Entry::E)},
        LiveCase{"Re_before_Xe", {{Entry::Xe, ""}, {Entry::Re, "x"}}, Wrong(Entry::Re)},
        LiveCase{"Xe_before_RL", {{Entry::RL, ""}, {Entry::Xe, "x"}}, Wrong(Entry::Xe)},
        LiveCase{"RL_before_XL", {{Entry::XL, ""}, {Entry::RL, "x"}}, Wrong(Entry::RL)},
        LiveCase{"XL_before_k", {{Entry::k, ""}, {Entry::XL, ""}}, Forgot(Entry::XL)},
        LiveCase{"k_blank", {{Entry::k, " "}}, Wrong(Entry::k)},
        LiveCase{"k_0", {{Entry::k, "0"}}, std::string(testing::kLiveKText)},
        LiveCase{"k_negative", {{Entry::k, "-3"}}, std::string(testing::kLiveKText)},
        LiveCase{"k_that_reads_as_0", {{Entry::k, "e5"}}, std::string(testing::kLiveKText)},
        LiveCase{"k_below_1_is_enough_here", {{Entry::k, "0.5"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The map keeps the main window's rule for k, with its message; the
// checks before k are the same.
TEST(LiveReading, TheMapTakesKAsTheMainWindowDoes) {
    // The limit is strictly above 1, as in the grid commands: 1 is refused and 1.0001 taken.
    // "0.5", which the live reading accepts, is refused here, and "1e400" is taken although it is
    // beyond the range of a double.
    const struct {
        const char* k;
        bool taken;
    } cases[] = {{"10", true}, {"1.0001", true}, {"1", false},  {"0.5", false},
                 {"0", false}, {"-3", false},    {"e5", false}, {"1e400", true}};
    for (const auto& c : cases) {
        const LiveResult r = ReadMapCircuit(With({{Entry::k, c.k}}));
        EXPECT_EQ(r.circuit.has_value(), c.taken) << c.k;
        EXPECT_EQ(r.message, c.taken ? "" : std::string(testing::kOptimumKText)) << c.k;
    }
    // Here k is 1 and E is empty; the message is that of E, so the rule for k is applied only
    // after the entries are checked.
    EXPECT_EQ(ReadMapCircuit(With({{Entry::k, "1"}, {Entry::E, ""}})).message, Forgot(Entry::E));
    EXPECT_EQ(ReadMapCircuit(With({{Entry::k, " "}})).message, Wrong(Entry::k));
}

// Trailing text is dropped as in the commands: "1.2.3" gives 1.2 and "5-3" gives 5, not a
// difference. Xe and RL are not edited and show the defaults, 20 and 50.
TEST(LiveReading, ReadsEveryValueAsTheCommandsDo) {
    const LiveResult r = ReadLiveCircuit(
        With({{Entry::E, "1.2.3"}, {Entry::Re, "5-3"}, {Entry::XL, "-2e1"}, {Entry::k, "0.25"}}));
    ASSERT_TRUE(r.circuit.has_value());
    EXPECT_EQ(Bits(r.circuit->generator.E), Bits(1.2));
    EXPECT_EQ(Bits(r.circuit->generator.Re), Bits(5.0));
    EXPECT_EQ(Bits(r.circuit->generator.Xe), Bits(20.0));
    EXPECT_EQ(Bits(r.circuit->load.RL), Bits(50.0));
    EXPECT_EQ(Bits(r.circuit->load.XL), Bits(-20.0));
    EXPECT_EQ(Bits(r.circuit->grid.k), Bits(0.25));
}

} // namespace
} // namespace potmax
