// The three networks against a hand calculation: resistive, inductive and
// capacitive cases of each, the impedances that leave no equivalent, the
// components given as R, L and C, the worked steps and the schematics.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>
#include <string>

#include "core/thevenin/Schematic.h"
#include "core/thevenin/Thevenin.h"

using namespace potmax;
using namespace potmax::thevenin;

namespace {

// A capacitor of 10 ohm at 50 Hz, and one of 20 ohm.
const double kTenOhmC = 1.0 / (2.0 * std::numbers::pi * 50.0 * 10.0);

struct Case {
    const char* name;
    NetworkInput in;
    ComplexValue Eth; // by hand
    ComplexValue Zth;
};

NetworkInput Divider(double E0, Component z1, Component z2) {
    NetworkInput n;
    n.network = Network::Divider;
    n.E1 = E0;
    n.Z[0] = z1;
    n.Z[1] = z2;
    return n;
}

NetworkInput WithZ3(NetworkInput n, Component z3) {
    n.network = Network::DividerSeries;
    n.Z[2] = z3;
    return n;
}

NetworkInput Sources(double E1, double E2, double degrees, Component z1, Component z2) {
    NetworkInput n;
    n.network = Network::TwoSources;
    n.E1 = E1;
    n.E2 = E2;
    n.E2Degrees = degrees;
    n.Z[0] = z1;
    n.Z[1] = z2;
    return n;
}

// E0 = 100 V on Z1, Z2: Eth = E0 Z2 / (Z1 + Z2), Zth = Z1 Z2 / (Z1 + Z2) (+ Z3);
// the two sources: Eth = (E1 Z2 + E2 Z1) / (Z1 + Z2), Zth = Z1 Z2 / (Z1 + Z2).
const Case kCases[] = {
    // 100 * 60 / 90, 30 * 60 / 90
    {"divider_resistive", Divider(100, Complex(30, 0), Complex(60, 0)), {200.0 / 3.0, 0}, {20, 0}},
    // j2000 / (20 + j20) = 50 + j50; j400 / (20 + j20) = 10 + j10
    {"divider_inductive", Divider(100, Complex(20, 0), Complex(0, 20)), {50, 50}, {10, 10}},
    // a 10 ohm capacitor at 50 Hz: -j1000 / (10 - j10) = 50 - j50; -j100 / (10 - j10) = 5 - j5
    {"divider_capacitive",
     Divider(100, SeriesRLC(10, 0, std::nullopt), SeriesRLC(0, 0, kTenOhmC)),
     {50, -50},
     {5, -5}},
    {"divider_series_resistive",
     WithZ3(Divider(100, Complex(30, 0), Complex(60, 0)), Complex(5, 0)),
     {200.0 / 3.0, 0},
     {25, 0}},
    {"divider_series_inductive",
     WithZ3(Divider(100, Complex(20, 0), Complex(0, 20)), Complex(0, 5)),
     {50, 50},
     {10, 15}},
    {"divider_series_capacitive",
     WithZ3(Divider(100, Complex(20, 0), Complex(0, 20)), Complex(5, -15)),
     {50, 50},
     {15, -5}},
    // (1000 + 500) / 20, 100 / 20
    {"sources_resistive", Sources(100, 50, 0, Complex(10, 0), Complex(10, 0)), {75, 0}, {5, 0}},
    // (j2000 + 1000) / (20 + j20) = 75 + j25; 10 + j10
    {"sources_inductive", Sources(100, 50, 0, Complex(20, 0), Complex(0, 20)), {75, 25}, {10, 10}},
    // E2 = j50: (-j1000 + j500) / (10 - j10) = 25 - j25; 5 - j5
    {"sources_capacitive",
     Sources(100, 50, 90, Complex(10, 0), Complex(0, -10)),
     {25, -25},
     {5, -5}},
    // Z1 = 0: the first source is at the terminals
    {"sources_ideal_first", Sources(100, 50, 0, Complex(0, 0), Complex(10, 5)), {100, 0}, {0, 0}},
};

void ExpectNear(const ComplexValue& got, const ComplexValue& want, const char* what) {
    const double size = std::max({std::fabs(want.real), std::fabs(want.imag), 1.0});
    EXPECT_NEAR(got.real, want.real, 1e-12 * size) << what;
    EXPECT_NEAR(got.imag, want.imag, 1e-12 * size) << what;
}

class EveryNetwork : public ::testing::TestWithParam<Case> {};

TEST_P(EveryNetwork, GivesTheHandCalculation) {
    const Case& c = GetParam();
    const Equivalent e = EquivalentOf(c.in);
    ASSERT_TRUE(e.Exists()) << static_cast<int>(e.refusal);
    ExpectNear(e.Eth, c.Eth, "Eth");
    ExpectNear(e.Zth, c.Zth, "Zth");
    EXPECT_DOUBLE_EQ(e.EthMagnitude, std::hypot(c.Eth.real, c.Eth.imag));
    EXPECT_NEAR(e.EthDegrees, std::atan2(c.Eth.imag, c.Eth.real) * 180.0 / std::numbers::pi, 1e-12);
    // The generator the main window takes is the equivalent's, to the bit.
    const Generator g = GeneratorOf(e);
    EXPECT_EQ(g.E, e.EthMagnitude);
    EXPECT_EQ(g.Re, e.Zth.real);
    EXPECT_EQ(g.Xe, e.Zth.imag);
}

// Every step has as many figures as its sentence has placeholders, and the
// last figures are the generator's.
TEST_P(EveryNetwork, StepsCarryTheirFigures) {
    const Equivalent e = EquivalentOf(GetParam().in);
    ASSERT_FALSE(e.steps.empty());
    const std::regex placeholder("%([0-9])");
    for (const Phrase& p : e.steps) {
        std::set<int> numbers;
        const std::string text(p.text);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            numbers.insert(std::stoi((*it)[1]));
        EXPECT_EQ(numbers.size(), p.figures.size()) << text;
        if (!numbers.empty()) {
            EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << text;
        }
    }
    const auto last = std::find_if(e.steps.rbegin(), e.steps.rend(),
                                   [](const Phrase& p) { return p.figures.size() == 3; });
    ASSERT_NE(last, e.steps.rend());
    EXPECT_EQ(last->figures[0].value.real, e.EthMagnitude);
    EXPECT_EQ(last->figures[1].value.real, e.Zth.real);
    EXPECT_EQ(last->figures[2].value.real, e.Zth.imag);
    // The step that gives Eth shows it as it is, and Zth's step as well.
    bool eth = false, zth = false;
    for (const Phrase& p : e.steps)
        for (const Figure& f : p.figures) {
            eth = eth || (f.form == Form::Voltage && f.value.real == e.Eth.real &&
                          f.value.imag == e.Eth.imag);
            zth = zth || (f.form == Form::Impedance && f.value.real == e.Zth.real &&
                          f.value.imag == e.Zth.imag);
        }
    EXPECT_TRUE(eth);
    EXPECT_TRUE(zth);
}

INSTANTIATE_TEST_SUITE_P(Thevenin, EveryNetwork, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    NetworkInput in;
    Refusal refusal;
    int refused;
    const char* words; // in the message
};

const Refused kRefused[] = {
    {"divider_source_shorted", Divider(100, Complex(20, 0), Complex(0, 0)), Refusal::SourceShorted,
     1, "Z2 = 0 cortocircuita"},
    {"divider_series_source_shorted",
     WithZ3(Divider(100, Complex(20, 0), Complex(0, 0)), Complex(5, 5)), Refusal::SourceShorted, 1,
     "Z2 = 0 cortocircuita"},
    {"divider_resonance", Divider(100, Complex(0, 10), Complex(0, -10)), Refusal::LoopShorted, 0,
     "Z1 + Z2 = 0"},
    {"sources_resonance", Sources(100, 50, 0, Complex(3, 10), Complex(-3, -10)),
     Refusal::LoopShorted, 0, "Z1 + Z2 = 0"},
    {"sources_both_ideal", Sources(100, 50, 0, Complex(0, 0), Complex(0, 0)), Refusal::IdealSources,
     0, "due generatori ideali"},
    {"negative_inductance", Divider(100, Complex(20, 0), SeriesRLC(10, -0.1, std::nullopt)),
     Refusal::NegativeComponent, 1, "non possono essere negativi"},
    {"negative_resistance", Divider(100, SeriesRLC(-1, 0, std::nullopt), Complex(0, 20)),
     Refusal::NegativeComponent, 0, "non possono essere negativi"},
    {"zero_capacitance", WithZ3(Divider(100, Complex(20, 0), Complex(0, 20)), SeriesRLC(5, 0, 0.0)),
     Refusal::ZeroCapacitance, 2, "C = 0"},
    {"squares_overflow", Divider(100, Complex(1e200, 0), Complex(1e200, 0)), Refusal::TooLarge, 0,
     "escono"},
};

class EveryRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(EveryRefusal, NamesItsCause) {
    const Refused& r = GetParam();
    const Equivalent e = EquivalentOf(r.in);
    EXPECT_FALSE(e.Exists());
    EXPECT_EQ(e.refusal, r.refusal);
    EXPECT_EQ(e.refused, r.refused);
    EXPECT_TRUE(e.steps.empty());
    EXPECT_NE(std::string(RefusalText(e.refusal)).find(r.words), std::string::npos)
        << RefusalText(e.refusal);
}

INSTANTIATE_TEST_SUITE_P(Thevenin, EveryRefusal, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Thevenin, EveryRefusalHasASentence) {
    for (const Refusal r :
         {Refusal::NoFrequency, Refusal::NegativeComponent, Refusal::ZeroCapacitance,
          Refusal::LoopShorted, Refusal::SourceShorted, Refusal::IdealSources, Refusal::TooLarge})
        EXPECT_FALSE(RefusalText(r).empty()) << static_cast<int>(r);
    EXPECT_TRUE(RefusalText(Refusal::None).empty());
}

// R + j(2 pi f L - 1 / (2 pi f C)) at the frequency, and the frequency
// asked for only where a component needs it.
TEST(Thevenin, ComponentsAtTheFrequency) {
    const double w = 2.0 * std::numbers::pi * 60.0;
    const ComplexValue rlc = ImpedanceOf(SeriesRLC(4.7, 0.1, 1e-4), 60.0);
    EXPECT_EQ(rlc.real, 4.7);
    EXPECT_NEAR(rlc.imag, w * 0.1 - 1.0 / (w * 1e-4), 1e-12);
    const ComplexValue rl = ImpedanceOf(SeriesRLC(4.7, 0.1, std::nullopt), 60.0);
    EXPECT_NEAR(rl.imag, w * 0.1, 1e-12);
    const ComplexValue plain = ImpedanceOf(Complex(3, -4), 60.0);
    EXPECT_EQ(plain.real, 3);
    EXPECT_EQ(plain.imag, -4);

    NetworkInput n = Divider(100, SeriesRLC(10, 0.05, std::nullopt), Complex(0, 20));
    for (const double f : {0.0, -50.0, std::nan("")}) {
        n.f = f;
        EXPECT_EQ(EquivalentOf(n).refusal, Refusal::NoFrequency) << f;
    }
    // A resistor alone in the R, L, C form does not need f.
    n.Z[0] = SeriesRLC(10, 0, std::nullopt);
    n.f = 0.0;
    EXPECT_TRUE(EquivalentOf(n).Exists());
    // The step of omega is there only when used.
    n.f = 50.0;
    n.Z[0] = SeriesRLC(10, 0.05, std::nullopt);
    const Equivalent e = EquivalentOf(n);
    ASSERT_TRUE(e.Exists());
    EXPECT_EQ(e.steps.front().figures[1].value.real, 2.0 * std::numbers::pi * 50.0);
    EXPECT_EQ(e.Z[0].imag, ImpedanceOf(n.Z[0], 50.0).imag);
}

// E2 at quarter turns is exact: no 3e-15 left in the steps.
TEST(Thevenin, QuarterTurnsOfE2AreExact) {
    const struct {
        double degrees;
        ComplexValue E2;
    } turns[] = {{0, {50, 0}},   {90, {0, 50}},   {-90, {0, -50}}, {180, {-50, 0}},
                 {450, {0, 50}}, {-270, {0, 50}}, {360, {50, 0}}};
    for (const auto& t : turns) {
        const Equivalent e =
            EquivalentOf(Sources(100, 50, t.degrees, Complex(10, 0), Complex(10, 0)));
        ASSERT_TRUE(e.Exists());
        bool found = false;
        for (const Phrase& p : e.steps)
            for (const Figure& f : p.figures)
                found = found || (f.form == Form::Voltage && f.value.real == t.E2.real &&
                                  f.value.imag == t.E2.imag);
        EXPECT_TRUE(found) << t.degrees;
    }
    // Other angles by the cosine and sine.
    const Equivalent e = EquivalentOf(Sources(100, 50, 30, Complex(10, 0), Complex(10, 0)));
    ExpectNear(e.Eth,
               {(1000.0 + 500.0 * std::cos(std::numbers::pi / 6)) / 20.0,
                500.0 * std::sin(std::numbers::pi / 6) / 20.0},
               "Eth at 30 degrees");
}

// An ideal equivalent (Zth = 0) is given, with the sentence that says why
// the map will find no finite maximum.
TEST(Thevenin, IdealEquivalentSaysSo) {
    const Equivalent e = EquivalentOf(Divider(100, Complex(0, 0), Complex(10, 0)));
    ASSERT_TRUE(e.Exists());
    EXPECT_EQ(e.Zth.real, 0.0);
    EXPECT_NE(std::string(e.steps.back().text).find("Re = 0"), std::string::npos);
}

// Each schematic holds its network's parts once, and its wires reach every
// part's ends.
TEST(TheveninSchematic, EveryPartIsWired) {
    for (const Network n : {Network::Divider, Network::DividerSeries, Network::TwoSources}) {
        std::multiset<std::string> names;
        std::vector<std::pair<double, double>> ends, wireEnds;
        for (const SchematicPart& p : SchematicOf(n)) {
            names.insert(PartName(n, p));
            switch (p.kind) {
                case PartKind::Wire:
                    wireEnds.push_back({p.x0, p.y0});
                    wireEnds.push_back({p.x1, p.y1});
                    break;
                case PartKind::Source:
                    ends.push_back({p.x0, p.y0 - kSourceRadius});
                    ends.push_back({p.x0, p.y0 + kSourceRadius});
                    break;
                case PartKind::Impedance:
                    ends.push_back(p.vertical ? std::pair{p.x0, p.y0 - kBoxLength / 2}
                                              : std::pair{p.x0 - kBoxLength / 2, p.y0});
                    ends.push_back(p.vertical ? std::pair{p.x0, p.y0 + kBoxLength / 2}
                                              : std::pair{p.x0 + kBoxLength / 2, p.y0});
                    break;
                case PartKind::Terminal:
                case PartKind::Node:
                    ends.push_back({p.x0, p.y0});
                    break;
            }
            EXPECT_GE(p.x0, 0.0);
            EXPECT_LE(p.x1, kSchematicWidth);
            EXPECT_LE(p.y1, kSchematicHeight);
        }
        for (int z = 0; z < ImpedanceCount(n); ++z)
            EXPECT_EQ(names.count("Z" + std::to_string(z + 1)), 1u) << static_cast<int>(n);
        EXPECT_EQ(names.count("Z" + std::to_string(ImpedanceCount(n) + 1)), 0u);
        EXPECT_EQ(names.count("A"), 1u);
        EXPECT_EQ(names.count("B"), 1u);
        if (n == Network::TwoSources) {
            EXPECT_EQ(names.count("E1"), 1u);
            EXPECT_EQ(names.count("E2"), 1u);
        } else {
            EXPECT_EQ(names.count("E0"), 1u);
        }
        for (const auto& end : ends)
            EXPECT_NE(std::find(wireEnds.begin(), wireEnds.end(), end), wireEnds.end())
                << static_cast<int>(n) << ": nothing wired to " << end.first << ", " << end.second;
    }
}

} // namespace
