// The free and the constrained optima: the closed forms against a fine
// search of the load-power sequence along each line of loads, the cases that
// have no optimum, the worked steps, the efficiency and the table of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

#include "core/map/MapFigures.h"
#include "core/optimum/Optimum.h"

using namespace potmax;
using namespace potmax::optimum;

namespace {

struct Example {
    const char* name;
    Generator g;
    Load typed;
};

const Example kCircuits[] = {
    {"defaults, XL = -Xe", {100, 50, 20}, {50, -20}},
    {"capacitive generator", {100, 50, -30}, {50, -20}},
    {"capacitive, load XL = -Xe", {230, 8, -30}, {20, 30}},
    {"resistive generator", {100, 50, 0}, {25, 40}},
    {"load on the RL axis", {100, 50, 20}, {80, 0}},
    {"small Re, inductive load", {12, 0.5, 3}, {2, 7}},
    {"large impedances", {1e3, 1e4, 2e4}, {1e3, -5e3}},
    {"capacitive load angle", {10, 0.01, 5}, {1, -3}},
};

double PowerOnLoad(const Generator& g, const Load& load) {
    const auto power = map::LoadPower(g, load);
    return power ? *power : -std::numeric_limits<double>::infinity();
}

struct SearchResult {
    double t = 0.0;
    double power = 0.0;
};

// The largest power along the locus: 200 001 samples over 0..reach, then a
// golden-section search between the neighbours of the best sample.
SearchResult SearchAlong(const Generator& c, const Locus& locus, double reach) {
    constexpr int kSamples = 200000;
    const double step = reach / kSamples;
    SearchResult best{0.0, PowerOnLoad(c, locus.At(0.0))};
    for (int n = 1; n <= kSamples; ++n) {
        const double t = step * n;
        const double p = PowerOnLoad(c, locus.At(t));
        if (p > best.power)
            best = {t, p};
    }
    double a = std::max(0.0, best.t - step), b = best.t + step;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int n = 0; n < 200 && b - a > 1e-15 * b; ++n) {
        const double x1 = b - g * (b - a), x2 = a + g * (b - a);
        if (PowerOnLoad(c, locus.At(x1)) < PowerOnLoad(c, locus.At(x2)))
            a = x1;
        else
            b = x2;
    }
    const double t = (a + b) / 2.0;
    const double p = PowerOnLoad(c, locus.At(t));
    return p > best.power ? SearchResult{t, p} : best;
}

double Reach(const Example& k) {
    return 20.0 *
           std::max({k.g.Re, std::fabs(k.g.Xe), std::fabs(k.typed.RL), std::fabs(k.typed.XL)});
}

const Constraint kConstraints[] = {Constraint::FixedReactance, Constraint::Resistive,
                                   Constraint::FixedAngle};

const char* NameOf(Constraint constraint) {
    switch (constraint) {
        case Constraint::FixedReactance:
            return "fixed reactance";
        case Constraint::Resistive:
            return "resistive";
        case Constraint::FixedAngle:
            return "fixed angle";
        case Constraint::None:
            break;
    }
    return "none";
}

std::optional<Locus> LocusOf(Constraint constraint, double RL, double XL) {
    return CaseOf(constraint).locus({RL, XL});
}

} // namespace

// Each closed form against the search along its own locus, to 1e-9 of the
// power; the load where the search found it lies where the power is flat,
// so it agrees only to about the square root of the power's rounding.
TEST(Optimum, ClosedFormsAgreeWithASearchAlongTheLocus) {
    std::printf("%-28s %-16s %14s %14s %14s %10s\n", "circuit", "constraint", "RL", "XL",
                "P closed", "rel. diff");
    for (const Example& k : kCircuits)
        for (Constraint constraint : kConstraints) {
            SCOPED_TRACE(std::string(k.name) + ", " + NameOf(constraint));
            const Optimum o = OptimumOf(constraint, k.g, k.typed);
            ASSERT_TRUE(o.Exists());
            const auto locus = CaseOf(constraint).locus(k.typed);
            ASSERT_TRUE(locus);
            const SearchResult s = SearchAlong(k.g, *locus, Reach(k));
            const double diff = (s.power - o.power) / o.power;
            std::printf("%-28s %-16s %14.8g %14.8g %14.10g %10.2e\n", k.name, NameOf(constraint),
                        o.load.RL, o.load.XL, o.power, diff);
            EXPECT_LE(std::fabs(diff), 1e-9);
            const Load found = locus->At(s.t);
            const double size = std::hypot(o.load.RL, o.load.XL);
            EXPECT_NEAR(found.RL, o.load.RL, 1e-5 * size);
            EXPECT_NEAR(found.XL, o.load.XL, 1e-5 * size);
            // The optimum is a load of the locus, with the power of its load.
            EXPECT_NEAR(PowerOnLoad(k.g, o.load), o.power, 1e-12 * o.power);
            const auto pmax = TheoreticalMaximum(k.g);
            EXPECT_LE(o.power, *pmax * (1 + 1e-15));
            EXPECT_DOUBLE_EQ(o.share, o.power / *pmax);
            EXPECT_DOUBLE_EQ(o.efficiency, o.load.RL / (k.g.Re + o.load.RL));
        }
}

TEST(Optimum, TheLociAsTheTextbookDrawsThem) {
    const auto line = LocusOf(Constraint::FixedReactance, 80, -35);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->At(12.5).RL, 12.5);
    EXPECT_EQ(line->At(12.5).XL, -35);
    const auto axis = LocusOf(Constraint::Resistive, 80, -35);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->At(7).RL, 7);
    EXPECT_EQ(axis->At(7).XL, 0);
    // The ray passes through the typed load, 3 - j4 at 5 ohm.
    const auto ray = LocusOf(Constraint::FixedAngle, 3, -4);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->At(5).RL, 3);
    EXPECT_EQ(ray->At(5).XL, -4);
    EXPECT_FALSE(LocusOf(Constraint::FixedAngle, 0, 0));
    EXPECT_FALSE(LocusOf(Constraint::None, 50, -20));
}

// Where a constraint leaves the free optimum reachable, it finds it exactly.
TEST(Optimum, TheFreeOptimumWhereTheConstraintAllowsIt) {
    const Generator c{100, 50, 20};
    const double pmax = *TheoreticalMaximum(c);
    const Optimum conjugate = OptimumOf(Constraint::FixedReactance, c, {7, -20});
    EXPECT_EQ(conjugate.load.RL, 50);
    EXPECT_EQ(conjugate.load.XL, -20);
    EXPECT_EQ(conjugate.power, pmax);
    EXPECT_EQ(conjugate.share, 1.0);
    EXPECT_EQ(conjugate.efficiency, 0.5);

    const Optimum resistive = OptimumOf(Constraint::Resistive, {100, 50, 0}, {1, 1});
    EXPECT_EQ(resistive.load.RL, 50);
    EXPECT_EQ(resistive.load.XL, 0);
    EXPECT_EQ(resistive.power, 50);

    const Optimum free = OptimumOf(Constraint::None, c, {1, 1});
    EXPECT_EQ(free.load.RL, 50);
    EXPECT_EQ(free.load.XL, -20);
    EXPECT_EQ(free.power, pmax);

    // The typed load at the conjugate's angle: the ray runs through it.
    const Optimum ray = OptimumOf(Constraint::FixedAngle, c, {5, -2});
    EXPECT_NEAR(ray.load.RL, 50, 1e-12);
    EXPECT_NEAR(ray.load.XL, -20, 1e-12);
    EXPECT_NEAR(ray.power, pmax, 1e-12);

    // The default circuit's figures, as the guide writes them.
    const Optimum d = OptimumOf(Constraint::Resistive, c, {50, -20});
    EXPECT_NEAR(d.load.RL, 53.851648, 1e-6); // |Ze|
    EXPECT_NEAR(d.power, 48.145601, 1e-6);
}

TEST(Optimum, CasesWithoutAnOptimum) {
    struct Case {
        const char* name;
        Constraint constraint;
        Generator c;
        double RL, XL;
        NoOptimum reason;
    } const cases[] = {
        {"Re = 0, fixed reactance",
         Constraint::FixedReactance,
         {100, 0, 20},
         50,
         -20,
         NoOptimum::ReNotPositive},
        {"Re < 0, resistive",
         Constraint::Resistive,
         {100, -5, 20},
         50,
         -20,
         NoOptimum::ReNotPositive},
        {"Re < 0, angle", Constraint::FixedAngle, {100, -5, 20}, 50, -20, NoOptimum::ReNotPositive},
        {"Re = 0, none", Constraint::None, {100, 0, 20}, 50, -20, NoOptimum::ReNotPositive},
        {"zero load", Constraint::FixedAngle, {100, 50, 20}, 0, 0, NoOptimum::ZeroLoad},
        {"pure reactance", Constraint::FixedAngle, {100, 50, 20}, 0, 30, NoOptimum::NoActivePower},
        {"negative resistance",
         Constraint::FixedAngle,
         {100, 50, 20},
         -5,
         30,
         NoOptimum::NoActivePower},
        {"E too large", Constraint::Resistive, {1e200, 50, 20}, 50, -20, NoOptimum::TooLarge},
        {"E too large, angle",
         Constraint::FixedAngle,
         {1e200, 50, 20},
         30,
         40,
         NoOptimum::TooLarge},
        // 2 (Re + RL) overflows though P itself, 5e-305 W, would not.
        {"reactance too large",
         Constraint::FixedReactance,
         {100, 50, 20},
         50,
         1e308,
         NoOptimum::TooLarge},
        {"generator reactance too large",
         Constraint::Resistive,
         {100, 50, 1e308},
         50,
         0,
         NoOptimum::TooLarge},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Optimum o = OptimumOf(k.constraint, k.c, {k.RL, k.XL});
        EXPECT_FALSE(o.Exists());
        EXPECT_EQ(o.reason, k.reason);
    }
    // A huge typed load still has an angle: 45 degrees.
    const Optimum huge = OptimumOf(Constraint::FixedAngle, {100, 50, 20}, {1e308, 1e308});
    ASSERT_TRUE(huge.Exists());
    EXPECT_NEAR(huge.load.RL, std::sqrt(2900.0 / 2.0), 1e-12);
    // A zero E still has its optimum load, at no power.
    const Optimum dark = OptimumOf(Constraint::Resistive, {0, 50, 20}, {5, 5});
    ASSERT_TRUE(dark.Exists());
    EXPECT_EQ(dark.power, 0.0);
    EXPECT_EQ(dark.share, 0.0);
}

TEST(Efficiency, ShareOfTheGeneratorsPower) {
    EXPECT_EQ(*Efficiency(50, 50), 0.5);
    EXPECT_EQ(*Efficiency(50, 150), 0.75);
    EXPECT_EQ(*Efficiency(50, 450), 0.9);
    EXPECT_EQ(*Efficiency(0, 450), 1.0);
    EXPECT_EQ(*Efficiency(50, 0), 0.0);
    EXPECT_FALSE(Efficiency(-5, 50));  // the generator is not passive
    EXPECT_FALSE(Efficiency(50, -10)); // nor the load
    EXPECT_FALSE(Efficiency(0, 0));    // nothing flows
    for (int percent : {50, 75, 90}) {
        const double RL = EfficiencyResistance(50, percent);
        EXPECT_EQ(*Efficiency(50, RL) * 100.0, percent) << percent;
    }
    EXPECT_DOUBLE_EQ(*LoadAngleDegrees({50, -50}), -45.0);
    EXPECT_DOUBLE_EQ(*LoadAngleDegrees({0, 5}), 90.0);
    EXPECT_FALSE(LoadAngleDegrees({0, 0}));
    EXPECT_EQ(EfficiencyResistance(50, 50), 50);
    EXPECT_EQ(EfficiencyResistance(50, 75), 150);
    EXPECT_EQ(EfficiencyResistance(50, 90), 450);
}

// The figures a worked solution shows are the ones met on the way.
TEST(Optimum, WorkedStepsHoldTheirFigures) {
    const Generator g{100, 30, 40}; // |Ze| = 50
    const auto values = [](const Optimum& o, std::size_t step) {
        std::vector<double> v;
        for (const Figure& f : o.steps.at(step).figures)
            v.push_back(f.value);
        return v;
    };

    const Optimum fixedX = OptimumOf(Constraint::FixedReactance, g, {0, 0});
    ASSERT_EQ(fixedX.steps.size(), 4u);
    EXPECT_EQ(values(fixedX, 1), (std::vector<double>{40, 0, 40})); // Xe + XL
    EXPECT_EQ(values(fixedX, 2), (std::vector<double>{30, 40, 50}));
    EXPECT_EQ(fixedX.power, 10000.0 / 160);
    EXPECT_EQ(values(fixedX, 3).back(), fixedX.power);

    const Optimum resistive = OptimumOf(Constraint::Resistive, g, {7, 7});
    ASSERT_EQ(resistive.steps.size(), 3u);
    EXPECT_EQ(values(resistive, 1), (std::vector<double>{30, 40, 50}));
    EXPECT_EQ(values(resistive, 2), (std::vector<double>{100, 30, 50, 10000.0 / 160}));

    const Optimum angle = OptimumOf(Constraint::FixedAngle, g, {3, 4}); // |Z0| = 5
    ASSERT_EQ(angle.steps.size(), 5u);
    EXPECT_EQ(angle.steps[0].figures[0].form, Form::Impedance);
    EXPECT_EQ(angle.steps[0].figures[0].imag, 4);
    EXPECT_EQ(values(angle, 0), (std::vector<double>{3, 3, 4, 5}));
    const std::vector<double> trig = values(angle, 1);
    EXPECT_EQ(trig[2], 0.6);
    EXPECT_EQ(trig[4], 0.8);
    EXPECT_NEAR(trig[5], 53.130102354156, 1e-9); // theta in degrees
    EXPECT_EQ(angle.load.RL, 30);
    EXPECT_EQ(angle.load.XL, 40);
    EXPECT_EQ(angle.power, 10000.0 * 0.6 / (2 * (50 + 30 * 0.6 + 40 * 0.8)));

    const Optimum free = OptimumOf(Constraint::None, g, {});
    ASSERT_EQ(free.steps.size(), 3u);
    // One equality a step: −Xe is written out only where it turns a sign,
    // XLott = −Xe = −40 Ω but XLott = −Xe = −(−40) = 40 Ω.
    EXPECT_EQ(values(free, 0), (std::vector<double>{-40}));
    const Optimum capacitive = OptimumOf(Constraint::None, {100, 30, -40}, {});
    EXPECT_EQ(values(capacitive, 0), (std::vector<double>{-40, 40}));
    EXPECT_EQ(capacitive.steps[0].figures[0].form, Form::Factor);
    EXPECT_NE(capacitive.steps[0].text, free.steps[0].text);
    EXPECT_EQ(values(free, 2), (std::vector<double>{100, 30, 10000.0 / 120}));
    // No steps where there is no optimum.
    EXPECT_TRUE(OptimumOf(Constraint::FixedAngle, g, {0, 0}).steps.empty());
}

// CaseOf reads a case by its enum's value, the settings by its stored one.
TEST(Optimum, OneTableOfCases) {
    std::set<int> stored;
    for (std::size_t n = 0; n < Cases().size(); ++n) {
        const ConstraintCase& c = *Cases()[n];
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(static_cast<std::size_t>(c.constraint), n);
        EXPECT_EQ(&CaseOf(c.constraint), &c);
        EXPECT_TRUE(stored.insert(c.stored).second);
        EXPECT_EQ(StoredConstraint(c.stored), c.constraint);
        EXPECT_FALSE(c.name.empty());
        EXPECT_FALSE(c.kindName.empty());
        EXPECT_FALSE(c.statement({3, 4}).text.empty());
        // With components: the given part's words follow its kind, and the
        // free case names the part that cancels Xe.
        const Figure inductor{Form::Inductance, 0.1}, capacitor{Form::Capacitance, 47e-6};
        const Phrase withL = c.componentStatement({100, 50, -20}, {3, 4}, inductor);
        const Phrase withC = c.componentStatement({100, 50, 20}, {3, -4}, capacitor);
        EXPECT_FALSE(withL.text.empty());
        EXPECT_EQ(withL.text == withC.text, c.constraint == Constraint::Resistive);
        if (c.given != Given::Nothing) {
            EXPECT_EQ(withL.figures.back().form, Form::Inductance);
            EXPECT_FALSE(c.componentFigureNote({3, 4}, inductor).text.empty());
        }
        // The typed load of a constrained case lies on its own locus.
        const Optimum o = OptimumOf(c.constraint, {100, 50, 20}, {3, 4});
        if (const auto locus = c.locus({3, 4}); locus && o.Exists()) {
            const Load on = locus->At(locus->ParameterOf(o.load));
            EXPECT_NEAR(on.RL, o.load.RL, 1e-12 * 100);
            EXPECT_NEAR(on.XL, o.load.XL, 1e-12 * 100);
        }
    }
    EXPECT_EQ(CaseOf(Constraint::None).stored, 0); // the map's choice before any
    EXPECT_FALSE(StoredConstraint(-1));
    EXPECT_FALSE(StoredConstraint(99));
}
