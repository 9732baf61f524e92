// "Why not Re = RL": the typed load kept, the generator's Re swept from 0 to
// k Re. The powers are the load-power sequence's own; the most power is at
// Re = 0; and the cases without a sweep say why.
#include <gtest/gtest.h>

#include <string>

#include "core/LoadPower.h"
#include "core/map/SourceSweep.h"

using namespace potmax;
using namespace potmax::map;

namespace {

struct Sweep {
    const char* name;
    Circuit c;
};

const Sweep kSweeps[] = {
    {"defaults", {{100, 50, 20}, {50, -20}, {300, 10}}},
    {"audio", {{20, 0.1, 0}, {8, 0}, {300, 10}}},
    {"inductive_load", {{230, 8, 5}, {20, 30}, {300, 4}}},
    {"load_beyond_reach", {{100, 2, -3}, {50, 1}, {300, 2}}},
};

class EverySweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(EverySweep, FallsFromReZero) {
    const Circuit& c = GetParam().c;
    const SourceSweep s = SweepSourceResistance(c, 400);
    ASSERT_TRUE(s.Exists());
    ASSERT_EQ(s.Re.size(), 401u);
    ASSERT_EQ(s.P.size(), 401u);
    ASSERT_EQ(s.eta.size(), 401u);
    EXPECT_EQ(s.Re.front(), 0.0);
    EXPECT_EQ(s.Re.back(), c.grid.k * c.generator.Re);
    for (std::size_t n = 0; n < s.Re.size(); ++n) {
        // The command's own power on the load with that Re, to the bit.
        const LoadPowerResult r = LoadPowerOf({c.generator.E, s.Re[n], c.generator.Xe}, c.load);
        EXPECT_EQ(s.P[n], r.P()) << n;
        EXPECT_EQ(s.eta[n], c.load.RL / (s.Re[n] + c.load.RL)) << n;
        if (n > 0) {
            EXPECT_LT(s.P[n], s.P[n - 1]) << n;
            EXPECT_LT(s.eta[n], s.eta[n - 1]) << n;
        }
    }
    EXPECT_EQ(s.eta.front(), 1.0);
    // E^2 RL / (RL^2 + (Xe + XL)^2), the most of all.
    const double x = c.generator.Xe + c.load.XL;
    EXPECT_NEAR(s.largest,
                c.generator.E * c.generator.E * c.load.RL / (c.load.RL * c.load.RL + x * x),
                1e-12 * s.largest);
    EXPECT_EQ(s.atGenerator, LoadPowerOf(c.generator, c.load).P());
    if (c.load.RL <= s.Re.back()) {
        ASSERT_TRUE(s.atMatched);
        EXPECT_EQ(*s.atMatched,
                  LoadPowerOf({c.generator.E, c.load.RL, c.generator.Xe}, c.load).P());
        EXPECT_LT(*s.atMatched, s.largest);
    } else {
        EXPECT_FALSE(s.atMatched);
    }
}

INSTANTIATE_TEST_SUITE_P(SourceSweep, EverySweep, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

// The defaults' figures by hand: 200 W at Re = 0, 50 W at Re = RL = 50.
TEST(SourceSweep, DefaultsByHand) {
    const SourceSweep s = SweepSourceResistance({{100, 50, 20}, {50, -20}, {300, 10}}, 10);
    ASSERT_TRUE(s.Exists());
    EXPECT_EQ(s.largest, 200.0);
    ASSERT_TRUE(s.atMatched);
    EXPECT_EQ(*s.atMatched, 50.0);
    EXPECT_EQ(s.atGenerator, 50.0);
    EXPECT_EQ(s.Re[1], 50.0);
    EXPECT_EQ(s.eta[1], 0.5);
}

struct Refused {
    const char* name;
    Circuit c;
    SweepRefusal refusal;
    const char* words;
};

const Refused kRefused[] = {
    {"re_zero", {{100, 0, 20}, {50, -20}, {300, 10}}, SweepRefusal::ReNotPositive, "Re ≤ 0"},
    {"re_negative", {{100, -5, 20}, {50, -20}, {300, 10}}, SweepRefusal::ReNotPositive, "Re ≤ 0"},
    {"rl_zero", {{100, 50, 20}, {0, -20}, {300, 10}}, SweepRefusal::NoActivePower, "RL ≤ 0"},
    {"rl_negative", {{100, 50, 20}, {-3, 5}, {300, 10}}, SweepRefusal::NoActivePower, "RL ≤ 0"},
    {"too_large", {{1e200, 50, 20}, {50, -20}, {300, 10}}, SweepRefusal::TooLarge, "escono"},
};

class EveryRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(EveryRefusal, SaysWhy) {
    const Refused& r = GetParam();
    const SourceSweep s = SweepSourceResistance(r.c, 50);
    EXPECT_EQ(s.refusal, r.refusal);
    EXPECT_TRUE(s.P.empty());
    EXPECT_NE(std::string(SweepRefusalText(s.refusal)).find(r.words), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SourceSweep, EveryRefusal, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
