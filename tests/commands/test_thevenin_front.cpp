// The Thevenin window's entries read into a network (comma or point, L in
// mH, C in µF, an empty C for no capacitor) and the first entry that does not
// read named; the equivalent written for the main window so that it reads
// back to the same doubles.
#include <gtest/gtest.h>

#include <string>

#include "commands/TheveninFront.h"
#include "input/NumberReading.h"
#include "input/ValidateEntry.h"

using namespace potmax;
using thevenin::Network;

namespace {

NetworkTexts Divider() {
    NetworkTexts t;
    t.network = Network::Divider;
    t.f = "50";
    t.E1 = "100";
    t.Z[0] = {false, "20", "0", "", ""};
    t.Z[1] = {false, "0", "20", "", ""};
    t.Z[2] = {false, "5", "-5", "", ""};
    t.E2 = "50";
    t.E2Degrees = "0";
    return t;
}

TEST(TheveninFront, ReadsTheNetwork) {
    NetworkTexts t = Divider();
    t.E1 = "1,5e2";
    t.Z[1] = {true, " 4,7 ", "", "63,662", "159,155"};
    const NetworkReading r = ReadNetwork(t);
    ASSERT_TRUE(r.input) << r.message << " " << r.entry;
    const thevenin::NetworkInput& in = *r.input;
    EXPECT_EQ(in.network, Network::Divider);
    EXPECT_EQ(in.f, 50.0);
    EXPECT_EQ(in.E1, 150.0);
    EXPECT_EQ(in.Z[0].R, 20.0);
    EXPECT_EQ(in.Z[0].X, 0.0);
    EXPECT_FALSE(in.Z[0].rlc);
    EXPECT_TRUE(in.Z[1].rlc);
    EXPECT_EQ(in.Z[1].R, 4.7);
    EXPECT_EQ(in.Z[1].L, 63.662 / 1000.0);
    ASSERT_TRUE(in.Z[1].C);
    EXPECT_EQ(*in.Z[1].C, 159.155 / 1e6);
    // An empty C: no capacitor.
    t.Z[1].C = "  ";
    EXPECT_FALSE(ReadNetwork(t).input->Z[1].C);
}

struct Fault {
    const char* name;
    void (*spoil)(NetworkTexts&);
    const char* entry;
    const char* words;
};

const Fault kFaults[] = {
    {"e0_empty", [](NetworkTexts& t) { t.E1 = ""; }, "E0", "manca il valore"},
    {"x2_letter", [](NetworkTexts& t) { t.Z[1].X = "2O"; }, "X2", "scrivi un numero"},
    {"r1_huge", [](NetworkTexts& t) { t.Z[0].R = "1e400"; }, "R1", "troppo grande"},
    {"f_needed",
     [](NetworkTexts& t) {
         t.Z[0] = {true, "10", "", "5", ""};
         t.f = "cinquanta";
     },
     "f", "scrivi un numero"},
    {"l_empty",
     [](NetworkTexts& t) {
         t.Z[0] = {true, "10", "", "", "100"};
     },
     "L1", "manca il valore"},
    {"c_garbage",
     [](NetworkTexts& t) {
         t.Z[0] = {true, "10", "", "0", "1..2"};
     },
     "C1", "scrivi un numero"},
    {"z3_of_second_network",
     [](NetworkTexts& t) {
         t.network = Network::DividerSeries;
         t.Z[2].R = "";
     },
     "R3", "manca il valore"},
    {"e1_of_two_sources",
     [](NetworkTexts& t) {
         t.network = Network::TwoSources;
         t.E1 = "x";
     },
     "E1", "scrivi un numero"},
    {"angle_of_e2",
     [](NetworkTexts& t) {
         t.network = Network::TwoSources;
         t.E2Degrees = "";
     },
     "φ2", "manca il valore"},
};

class EveryFault : public ::testing::TestWithParam<Fault> {};

TEST_P(EveryFault, NamesTheEntry) {
    NetworkTexts t = Divider();
    GetParam().spoil(t);
    const NetworkReading r = ReadNetwork(t);
    EXPECT_FALSE(r.input);
    EXPECT_EQ(r.entry, GetParam().entry);
    EXPECT_NE(std::string(r.message).find(GetParam().words), std::string::npos) << r.message;
    EXPECT_NE(std::string(r.message).find("%1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TheveninFront, EveryFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries a network does not use are not read: Z3 and E2 of the first
// network, and f where every component is R + jX.
TEST(TheveninFront, UnusedEntriesAreNotRead) {
    NetworkTexts t = Divider();
    t.Z[2].R = "?";
    t.E2 = "";
    t.E2Degrees = "x";
    t.f = "";
    EXPECT_TRUE(ReadNetwork(t).input);
}

TEST(TheveninFront, GeneratorTextsReadBack) {
    NetworkTexts t = Divider();
    const NetworkReading r = ReadNetwork(t);
    ASSERT_TRUE(r.input);
    const thevenin::Equivalent e = thevenin::EquivalentOf(*r.input);
    ASSERT_TRUE(e.Exists());
    const GeneratorTexts g = GeneratorEntryTexts(e);
    // 50 + j50 V behind 10 + j10 ohm.
    EXPECT_EQ(g, (GeneratorTexts{"70.71067811865476", "10", "10"}));
    // Any equivalent: the main window reads the same doubles.
    t.Z[0] = {true, "3,3", "", "12", "470"};
    t.Z[1] = {false, "-0", "-7,5", "", ""};
    t.f = "60";
    const thevenin::Equivalent other = thevenin::EquivalentOf(*ReadNetwork(t).input);
    ASSERT_TRUE(other.Exists());
    const GeneratorTexts texts = GeneratorEntryTexts(other);
    EXPECT_EQ(ReadNumber(texts.E), other.EthMagnitude);
    EXPECT_EQ(ReadNumber(texts.Re), other.Zth.real);
    EXPECT_EQ(ReadNumber(texts.Xe), other.Zth.imag);
    for (const std::string& text : {texts.E, texts.Re, texts.Xe})
        EXPECT_EQ(FaultOf(text), EntryFault::None) << text;
}

} // namespace
