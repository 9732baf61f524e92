/*
 * These tests check the conversion between a signed reactance and a capacitor or inductor at a
 * given frequency, the split of a value into a number and an SI prefix, and the range of accepted
 * frequencies. The sign carries the kind: negative means capacitor, positive inductor, and zero no
 * component. Each test stands alone and shares no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/units/Components.h"

using namespace potmax::units;

// The issue's own figures: −20 Ω at 50 Hz is a capacitor of 159,2 µF, and
// 100 mH an inductor of 31,4 Ω.
TEST(Components, ReactanceAndComponentAtAFrequency) {
    // C = 1 / (2π · 50 · 20) = 159.1549e-6 F.
    const Component c = ComponentOf(-20, 50);
    EXPECT_EQ(c.kind, ComponentKind::Capacitor);
    EXPECT_NEAR(c.value, 159.1549e-6, 1e-10);
    EXPECT_NEAR(ReactanceOf({ComponentKind::Inductor, 0.1}, 50), 31.4159, 1e-4);
    const Component l = ComponentOf(31.4159265358979, 50);
    EXPECT_EQ(l.kind, ComponentKind::Inductor);
    EXPECT_NEAR(l.value, 0.1, 1e-15);
    // Zero ohm gives the default component, and that one reads back as zero ohm.
    EXPECT_EQ(ComponentOf(0, 50), Component{});
    EXPECT_EQ(ReactanceOf({}, 50), 0);
    // At 60 Hz the same capacitor has less reactance.
    EXPECT_NEAR(ReactanceOf(c, 60), -20.0 * 50 / 60, 1e-12);
    EXPECT_EQ(AngularFrequency(50), 2.0 * std::numbers::pi * 50);
}

TEST(Components, BackAndForthKeepsTheReactance) {
    for (const double f : {1.0, 50.0, 60.0, 400.0, 1e6})
        for (const double x : {-820.0, -33.0, -1e-3, 1e-3, 10.0, 470.0, 1e5}) {
            const Component c = ComponentOf(x, f);
            // The tolerance is relative, as the reactances span eight decades: 1e-7 for 1e5, but
            // 1e-15 for 1e-3.
            EXPECT_NEAR(ReactanceOf(c, f), x, 1e-12 * std::fabs(x)) << f << " " << x;
        }
}

TEST(Components, PrefixesFromPicoToGiga) {
    struct Row {
        double value;
        double number;
        int exponent;
        const char* prefix;
    };
    const Row rows[] = {
        {159.15494e-6, 159.15494, -6, "\u00b5"},
        {0.1, 100, -3, "m"},
        {0.033, 33, -3, "m"},
        {2.2, 2.2, 0, ""},
        {4.7e-9, 4.7, -9, "n"},
        {1e-12, 1, -12, "p"},
        {1e-15, 1e-3, -12, "p"}, // below pico the prefix stays pico
        {1500, 1.5, 3, "k"},
        {1e12, 1000, 9, "G"},
        {-0.047, -47, -3, "m"},
    };
    for (const Row& row : rows) {
        const Scaled s = ScaleOf(row.value);
        EXPECT_NEAR(s.number, row.number, 1e-9 * std::fabs(row.number)) << row.value;
        EXPECT_EQ(s.exponent, row.exponent) << row.value;
        EXPECT_EQ(PrefixOf(s.exponent), row.prefix) << row.value;
    }
    // 33 mH in millihenry is 33 to the last bit.
    EXPECT_EQ(InUnitsOf(33.0 / 1000, -3), 33);
    EXPECT_EQ(ScaleOf(0).number, 0);
    // 1e22 is the largest power of ten that a double holds exactly.
    EXPECT_EQ(PowerOfTen(22), 1e22);
}

TEST(Components, FrequenciesAUserMayChoose) {
    EXPECT_TRUE(FrequencyValid(kDefaultFrequency));
    EXPECT_TRUE(FrequencyValid(1));
    EXPECT_TRUE(FrequencyValid(1e6));
    EXPECT_FALSE(FrequencyValid(0.5));
    EXPECT_FALSE(FrequencyValid(0));
    EXPECT_FALSE(FrequencyValid(-50));
    EXPECT_FALSE(FrequencyValid(2e6));
    // Comparisons with NaN are false, so a check that only rejects values below or above the
    // limits would accept it.
    EXPECT_FALSE(FrequencyValid(std::nan("")));
    EXPECT_FALSE(FrequencyValid(INFINITY));
}
