/*
 * Checks the power a generator delivers to one complex load, both for the load entered in RL and
 * XL and for a separate point in RLPoint and XLPoint. Each test fills a CircuitState, runs the
 * calculation on it and reads the results back from the same record. Expected values come from
 * short hand calculations, and many are compared with exact equality, so a change in the order of
 * rounding can fail a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CircuitFixtures.h"
#include "core/LoadPower.h"

using namespace potmax;
using potmax::test::SetDefaults;

TEST(LoadPower, DefaultsGiveFiftyWattsExactly) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    EXPECT_EQ(s.P, 50.0);
    // The reactances 20 and -20 cancel, so the total impedance is 50 + 50 = 100 ohm and 100 V
    // drives exactly 1 A.
    EXPECT_EQ(s.IL.real, 1.0);
    EXPECT_EQ(s.IL.imag, 0.0);
    EXPECT_EQ(s.VL.real, 50.0);
    EXPECT_EQ(s.VL.imag, -20.0);
    EXPECT_EQ(s.ComplexResult.real, 50.0);
    EXPECT_EQ(s.ComplexResult.imag, -20.0);
    // After the sequence the operands are VL and conj(IL).
    EXPECT_EQ(s.OperandA.real, 50.0);
    EXPECT_EQ(s.OperandA.imag, -20.0);
    EXPECT_EQ(s.OperandB.real, 1.0);
}

TEST(LoadPower, ResistiveHundredOhmLoad) {
    CircuitState s;
    SetDefaults(s);
    s.RL = 100;
    s.XL = 0;
    ASSERT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    EXPECT_NEAR(s.IL.real, 0.655021834, 1e-9);
    EXPECT_NEAR(s.IL.imag, -0.087336245, 1e-9);
    EXPECT_NEAR(s.VL.real, 65.502183406, 1e-9);
    EXPECT_NEAR(s.VL.imag, -8.733624454, 1e-9);
    EXPECT_NEAR(s.P, 43.668122271, 1e-9);

    // The same value by the written steps, rounded one by one.
    const double den = 150.0 * 150.0 + 20.0 * 20.0;
    const double ilR = (100.0 * 150.0 + 0.0 * 20.0) / den;
    const double ilI = (0.0 * 150.0 - 100.0 * 20.0) / den;
    const double vlR = 100.0 * ilR - 0.0 * ilI;
    const double vlI = 100.0 * ilI + 0.0 * ilR;
    // Exact equality holds only while the library rounds the same operations in the same order. A
    // shorter formula such as RL times the squared current could differ in the last bit.
    EXPECT_EQ(s.P, vlR * ilR - vlI * -ilI);
}

TEST(LoadPower, ZeroVoltageGivesZero) {
    CircuitState s;
    SetDefaults(s);
    s.E = 0;
    ASSERT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    EXPECT_EQ(s.P, 0.0);
    EXPECT_EQ(s.IL.real, 0.0);
    EXPECT_EQ(s.VL.real, 0.0);
}

TEST(LoadPower, PointAndEnteredLoadAgreeBitForBitAndKeepTheirTargets) {
    CircuitState s;
    SetDefaults(s);
    s.RL = 73.25;
    s.XL = 11.125;
    ASSERT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    const double p = s.P;
    s.RLPoint = s.RL;
    s.XLPoint = s.XL;
    // No load with positive resistance absorbs negative power, so a PL left unwritten cannot pass
    // for a result.
    s.PL = -1;
    ASSERT_EQ(ComputePowerAtPoint(s), ComputeStatus::Ok);
    EXPECT_EQ(s.PL, p);

    s.RLPoint = 1;
    s.XLPoint = 2;
    ASSERT_EQ(ComputePowerAtPoint(s), ComputeStatus::Ok);
    EXPECT_EQ(s.P, p); // the point never writes P
    EXPECT_NE(s.PL, p);
    EXPECT_EQ(s.OperandA.real, s.VL.real); // IL and VL are the point's now
}

TEST(LoadPower, UndefinedResultsAreReportedAndLeaveTheTargetAlone) {
    struct Case {
        const char* what;
        double E, Re, Xe, RL, XL;
        ComputeStatus expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The limits come from the squared impedance: 1e-200 squared underflows to zero although the
    // impedance is not zero, and 1e155 squared passes the largest double. With 1e200 V, current
    // and voltage are still finite but their product is not.
    const Case cases[] = {
        {"zero total impedance", 100, 50, 20, -50, -20, ComputeStatus::ZeroImpedance},
        {"all zero", 100, 0, 0, 0, 0, ComputeStatus::ZeroImpedance},
        {"squares underflow to zero", 1, 1e-200, 0, 0, 0, ComputeStatus::TooSmall},
        {"square overflows", 100, 0, 0, 1e155, 0, ComputeStatus::NotFinite},
        {"infinite voltage", inf, 50, 20, 50, -20, ComputeStatus::NotFinite},
        {"huge voltage", 1e200, 50, 20, 50, -20, ComputeStatus::NotFinite},
        {"infinite load", 100, 50, 20, -inf, 0, ComputeStatus::NotFinite},
    };
    for (const Case& c : cases) {
        CircuitState s;
        s.E = c.E;
        s.Re = c.Re;
        s.Xe = c.Xe;
        s.RL = c.RL;
        s.XL = c.XL;
        s.P = 12.5;
        EXPECT_EQ(ComputeLoadPower(s), c.expected) << c.what;
        EXPECT_EQ(s.P, 12.5) << c.what;
    }
}

TEST(LoadPower, ShortCircuitOfAnIdealGenerator) {
    CircuitState s;
    // Only E and RL are set; the expected value needs Re, Xe and XL to start at zero. Then 100 V
    // on 50 ohm gives 2 A and 200 W.
    s.E = 100;
    s.RL = 50;
    ASSERT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    EXPECT_EQ(s.P, 200.0);
}
