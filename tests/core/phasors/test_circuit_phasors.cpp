// The phasors and curves of the loop against the physics they stand for:
// the triangle closes, the mean of p(t) is P (the result box's own), the
// powers agree with one another, and the conjugate load takes its current in
// phase with E.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/CircuitRecord.h"
#include "core/CircuitState.h"
#include "core/LoadPower.h"
#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/DiagramLayout.h"
#include "core/phasors/PhasorView.h"
#include "core/phasors/Waveforms.h"

using namespace potmax;
using namespace potmax::phasors;

namespace {

constexpr int kFine = 3600;

// P as the load-power command puts it in the result box.
double ResultBoxP(const Circuit& c) {
    CircuitState s;
    StoreGenerator(s, c.generator);
    StoreEnteredLoad(s, c.load);
    EXPECT_EQ(ComputeLoadPower(s), ComputeStatus::Ok);
    return s.P;
}

PhasorResult Phasors(const Circuit& c) { return ComputePhasors(c.generator, c.load); }

struct LoadCase {
    const char* name;
    Circuit c;
};

// Xe of both signs and zero, the conjugate, a load with no resistance,
// inductive and capacitive loads, a mismatched RL.
const LoadCase kLoads[] = {
    {"defaults_conjugate", {{100, 50, 20}, {50, -20}, {}}},
    {"rl200_xl100", {{100, 50, 20}, {200, 100}, {}}},
    {"xe_negative", {{100, 50, -30}, {50, -20}, {}}},
    {"xe_negative_conjugate", {{100, 50, -30}, {50, 30}, {}}},
    {"xe_zero", {{100, 50, 0}, {75, 40}, {}}},
    {"xe_zero_resistive", {{100, 50, 0}, {50, 0}, {}}},
    {"rl_zero", {{100, 50, 20}, {0, 35}, {}}},
    {"rl_zero_capacitive", {{230, 8, 20}, {0, -90}, {}}},
    {"xl_cancels_xe_mismatched", {{12, 3, 7}, {30, -7}, {}}},
    {"small_values", {{1e-3, 2e-4, 5e-5}, {1e-4, 3e-5}, {}}},
    {"large_values", {{4e5, 1e4, -2e4}, {3e3, 9e3}, {}}},
};

class EveryLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(EveryLoad, TriangleClosesOnE) {
    const PhasorResult r = Phasors(GetParam().c);
    ASSERT_EQ(r.status, PhasorStatus::Ok);
    const CircuitPhasors& f = r.phasors;
    const double gapReal = f.E.real - (f.VZe.real + f.VL.real);
    const double gapImag = f.E.imag - (f.VZe.imag + f.VL.imag);
    EXPECT_LE(std::hypot(gapReal, gapImag), 1e-12 * std::fabs(f.E.real));
    EXPECT_EQ(f.E.imag, 0.0);
}

TEST_P(EveryLoad, MeanOfPIsTheResultBoxP) {
    const Circuit& c = GetParam().c;
    const PhasorResult r = Phasors(c);
    ASSERT_EQ(r.status, PhasorStatus::Ok);
    // Bit for bit the command's P: the same sequence gives it.
    EXPECT_EQ(r.phasors.P, ResultBoxP(c));
    const Waveforms w = SampleWaveforms(r.phasors, kFine, 1);
    const double mean = MeanOverPeriod(w.p, kFine);
    EXPECT_LE(std::fabs(mean - r.phasors.P), 1e-9 * r.phasors.S) << mean;
    if (c.load.RL != 0.0) { // relative to P where P is no rounding noise
        EXPECT_LE(std::fabs(mean - r.phasors.P), 1e-9 * std::fabs(r.phasors.P)) << mean;
    }
    // The generator's curve averages to what it gives out.
    EXPECT_LE(std::fabs(MeanOverPeriod(w.eI, kFine) - r.phasors.generatorPower),
              1e-9 * std::fabs(r.phasors.E.real) * r.phasors.currentRms);
}

TEST_P(EveryLoad, PowersAgree) {
    const Circuit& c = GetParam().c;
    const CircuitPhasors f = Phasors(c).phasors;
    const double phi = f.phiDegrees * std::numbers::pi / 180.0;
    const double S = f.S;
    EXPECT_NEAR(f.Q, f.loadVoltageRms * f.currentRms * std::sin(phi), 1e-12 * S);
    EXPECT_NEAR(f.P, f.loadVoltageRms * f.currentRms * std::cos(phi), 1e-12 * S);
    EXPECT_NEAR(S * S, f.P * f.P + f.Q * f.Q, 1e-12 * S * S);
    // The load's powers from its impedance: P = RL |I|^2, Q = XL |I|^2.
    const double I2 = f.currentRms * f.currentRms;
    EXPECT_NEAR(f.P, c.load.RL * I2, 1e-12 * S);
    EXPECT_NEAR(f.Q, c.load.XL * I2, 1e-12 * S);
    // What the generator gives out is what both resistances take.
    EXPECT_NEAR(f.generatorPower, (c.generator.Re + c.load.RL) * I2,
                1e-12 * f.E.real * f.currentRms);
    ASSERT_TRUE(f.cosPhi.has_value());
    EXPECT_NEAR(*f.cosPhi, std::cos(phi), 1e-12);
    ASSERT_TRUE(f.eta.has_value());
    EXPECT_NEAR(*f.eta, c.load.RL / (c.generator.Re + c.load.RL), 1e-12);
}

TEST_P(EveryLoad, CurvesAreThePhasorsInTime) {
    const CircuitPhasors f = Phasors(GetParam().c).phasors;
    const Waveforms w = SampleWaveforms(f, 360, 2);
    ASSERT_EQ(w.wtDegrees.size(), 721u);
    EXPECT_EQ(w.wtDegrees.front(), 0.0);
    EXPECT_EQ(w.wtDegrees.back(), 720.0);
    // The peaks are sqrt(2) times the rms values; e(t) is a sine.
    const double sqrt2 = std::numbers::sqrt2;
    EXPECT_NEAR(Peak(w.vL), sqrt2 * f.loadVoltageRms, 1e-4 * f.loadVoltageRms);
    EXPECT_NEAR(Peak(w.i), sqrt2 * f.currentRms, 1e-4 * f.currentRms);
    EXPECT_NEAR(w.e[90], sqrt2 * f.E.real, 1e-12 * f.E.real);
    EXPECT_NEAR(w.e[180], 0.0, 1e-12 * f.E.real);
    // Two periods: the second repeats the first.
    for (std::size_t n = 0; n <= 360; n += 45)
        EXPECT_NEAR(w.i[n + 360], w.i[n], 1e-12 * f.currentRms);
}

INSTANTIATE_TEST_SUITE_P(Loads, EveryLoad, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// At RL = Re, XL = -Xe the reactances cancel: the current is in phase with
// E and the generator never takes energy back.
TEST(ConjugateLoad, CurrentInPhaseAndNoEnergyBack) {
    for (const Generator g :
         {Generator{100, 50, 20}, Generator{100, 50, -30}, Generator{100, 50, 0},
          Generator{7.5, 0.3, 11}, Generator{-40, 12, 5}}) {
        const Circuit c{g, {0, 0}, {}};
        // The conjugate load, as the window's comparison takes it.
        const PhasorView view = ComputePhasorView(c, true, 360, 2);
        ASSERT_TRUE(view.optimumExists);
        ASSERT_TRUE(view.optimum.has_value());
        const CircuitPhasors& f = *view.optimum;
        const CircuitPhasors direct = ComputePhasors(g, {g.Re, -g.Xe}).phasors;
        EXPECT_EQ(f.VL.real, direct.VL.real);
        EXPECT_EQ(f.VL.imag, direct.VL.imag);
        EXPECT_EQ(f.I.imag, 0.0);
        EXPECT_EQ(f.I.real > 0.0, c.generator.E > 0.0);
        EXPECT_EQ(AngleDegrees(f.I), AngleDegrees(f.E));
        const Waveforms w = SampleWaveforms(f, kFine, 2);
        for (std::size_t n = 0; n < w.eI.size(); ++n)
            ASSERT_GE(w.eI[n], 0.0) << "at " << w.wtDegrees[n] << " degrees";
        const double I2 = f.currentRms * f.currentRms;
        EXPECT_NEAR(f.Q, -c.generator.Xe * I2, 1e-12 * f.S);
        EXPECT_NEAR(f.P, (c.generator.E * c.generator.E) / (4.0 * c.generator.Re), 1e-12 * f.S);
        EXPECT_NEAR(*f.eta, 0.5, 1e-15);
    }
}

// Away from the match, e(t) i(t) dips below zero: energy swings back.
TEST(ConjugateLoad, MismatchGivesEnergyBack) {
    const CircuitPhasors f = Phasors({{100, 50, 20}, {200, 100}, {}}).phasors;
    const Waveforms w = SampleWaveforms(f, 360, 2);
    double lowest = 0.0;
    for (double v : w.eI)
        lowest = std::min(lowest, v);
    EXPECT_LT(lowest, -1.0);
}

TEST(ConjugateLoad, NoneWithoutPositiveRe) {
    for (const double Re : {0.0, -5.0, std::nan("")}) {
        const PhasorView view = ComputePhasorView({{100, Re, 20}, {5, 5}, {}}, true, 360, 2);
        EXPECT_FALSE(view.optimumExists) << Re;
        EXPECT_FALSE(view.optimum.has_value()) << Re;
    }
}

// A load with no resistance takes no power; its voltage is a quarter period
// off the current, ahead for an inductor, behind for a capacitor.
TEST(PurelyReactiveLoad, NoPowerAndRightAngle) {
    struct Case {
        Circuit c;
        double phi;
    };
    for (const Case& k :
         {Case{{{100, 50, 20}, {0, 35}, {}}, 90.0}, Case{{{100, 50, 20}, {0, -90}, {}}, -90.0},
          Case{{{230, 8, -20}, {0, 60}, {}}, 90.0}, Case{{{3, 1, 0}, {0, -2}, {}}, -90.0}}) {
        const CircuitPhasors f = Phasors(k.c).phasors;
        EXPECT_LE(std::fabs(f.P), 1e-13 * f.S);
        EXPECT_NEAR(f.phiDegrees, k.phi, 1e-9);
        EXPECT_NEAR(*f.cosPhi, 0.0, 1e-13);
        EXPECT_NEAR(*f.eta, 0.0, 1e-13);
    }
}

// With no resistance left in the loop there is no steady state to draw;
// with no impedance at all, no current.
TEST(RefusedCircuits, Statuses) {
    struct Case {
        Circuit c;
        PhasorStatus status;
    };
    for (const Case& k : {Case{{{100, 50, 20}, {-50, 10}, {}}, PhasorStatus::PurelyReactive},
                          Case{{{100, 0, 20}, {0, 5}, {}}, PhasorStatus::PurelyReactive},
                          Case{{{100, 0, 0}, {0, 0}, {}}, PhasorStatus::ZeroImpedance},
                          Case{{{100, 50, 20}, {-50, -20}, {}}, PhasorStatus::ZeroImpedance},
                          Case{{{1e300, 1e-300, 0}, {1e-300, 0}, {}}, PhasorStatus::NotFinite},
                          Case{{{1e300, 1e-10, 0}, {0, 0}, {}}, PhasorStatus::NotFinite},
                          Case{{{100, 1e200, 0}, {1e200, 0}, {}}, PhasorStatus::NotFinite}})
        EXPECT_EQ(Phasors(k.c).status, k.status) << k.c.generator.Re << " " << k.c.load.RL;
}

TEST(NoVoltage, EverythingZero) {
    const PhasorResult r = Phasors({{0, 50, 20}, {10, 5}, {}});
    ASSERT_EQ(r.status, PhasorStatus::Ok);
    EXPECT_EQ(r.phasors.currentRms, 0.0);
    EXPECT_EQ(r.phasors.P, 0.0);
    EXPECT_FALSE(r.phasors.cosPhi.has_value());
    EXPECT_FALSE(r.phasors.eta.has_value());
    const DiagramLayout d = LayOutDiagram(r.phasors, nullptr);
    EXPECT_FALSE(d.phi.has_value());
    EXPECT_EQ(d.voltsPerAmpere, 1.0);
}

TEST(Angles, HalfOpenRange) {
    EXPECT_EQ(AngleDegrees({-1.0, 0.0}), 180.0);
    EXPECT_EQ(AngleDegrees({-1.0, -0.0}), 180.0);
    EXPECT_EQ(AngleDegrees({0.0, 1.0}), 90.0);
    EXPECT_EQ(AngleDegrees({0.0, -1.0}), -90.0);
    EXPECT_EQ(Magnitude({3.0, -4.0}), 5.0);
}

// The diagram: the triangle's third side starts at VL's head and ends on
// E's; the longest current arrow is 60 % of the longest voltage arrow, on
// one scale for both loads.
TEST(Diagram, TriangleAndScales) {
    const CircuitPhasors load = Phasors({{100, 50, 20}, {200, 100}, {}}).phasors;
    const CircuitPhasors best = Phasors({{100, 50, 20}, {50, -20}, {}}).phasors;
    const DiagramLayout d = LayOutDiagram(load, &best);
    ASSERT_EQ(d.arrows.size(), 8u);
    for (int set = 0; set < 2; ++set) {
        const DiagramArrow& E = d.arrows[4 * set];
        const DiagramArrow& VL = d.arrows[4 * set + 1];
        const DiagramArrow& VZe = d.arrows[4 * set + 2];
        EXPECT_EQ(E.kind, PhasorKind::E);
        EXPECT_EQ(VZe.kind, PhasorKind::VZe);
        EXPECT_EQ(VZe.x0, VL.x1);
        EXPECT_EQ(VZe.y0, VL.y1);
        EXPECT_NEAR(VZe.x1, E.x1, 1e-12 * E.x1);
        EXPECT_NEAR(VZe.y1, E.y1, 1e-12 * E.x1);
        EXPECT_EQ(d.arrows[4 * set].optimum, set == 1);
    }
    // The optimum's 1 A is the larger current (the load takes 0.36 A): 60 %.
    const double longestVolts = std::max({100.0, load.loadVoltageRms, best.loadVoltageRms,
                                          Magnitude(load.VZe), Magnitude(best.VZe)});
    const DiagramArrow& bestI = d.arrows[7];
    EXPECT_EQ(bestI.kind, PhasorKind::I);
    EXPECT_NEAR(std::hypot(bestI.x1, bestI.y1), 0.6 * longestVolts, 1e-12 * longestVolts);
    EXPECT_EQ(bestI.magnitude, best.currentRms);
    ASSERT_TRUE(d.phi.has_value());
    EXPECT_EQ(d.phi->spanDegrees, load.phiDegrees);
    EXPECT_GT(d.phi->spanDegrees, 0.0); // an inductive load: VL leads I
    EXPECT_LE(d.xMin, 0.0);
    EXPECT_GE(d.xMax, 100.0);
    EXPECT_LE(d.yMin, std::min(load.VL.imag, load.I.imag * d.voltsPerAmpere));
}

} // namespace
