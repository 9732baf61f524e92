/*
 * Sweeps the source resistance in equal steps with the load held fixed, collecting power and
 * efficiency at each step. The inputs are checked first, then the curve is filled, then the single
 * points at the generator's own Re and at Re = RL are added. Apart from that last point, which may
 * stay empty, a failure returns a fresh result from Refused, so a refused sweep carries no partial
 * curve.
 */
#include "core/map/SourceSweep.h"

#include <algorithm>
#include <cmath>

#include "core/LoadPower.h"
#include "core/TranslatableText.h"
#include "core/optimum/Optimum.h"

namespace potmax::map {

namespace {

// The load-power sequence's P with the generator's resistance set to Re.
std::optional<double> PowerAt(const Circuit& c, double Re) {
    const LoadPowerResult r = LoadPowerOf({c.generator.E, Re, c.generator.Xe}, c.load);
    if (r.status != ComputeStatus::Ok)
        return std::nullopt;
    return r.P();
}

SourceSweep Refused(SweepRefusal refusal) {
    SourceSweep s;
    s.refusal = refusal;
    return s;
}

} // namespace

std::string_view SweepRefusalText(SweepRefusal refusal) {
    switch (refusal) {
        case SweepRefusal::ReNotPositive:
            return POTMAX_TR_NOOP("potmax::SourceSweep",
                                  "Con Re ≤ 0 non c'è un intervallo da 0 a k·Re da percorrere.");
        case SweepRefusal::NoActivePower:
            return POTMAX_TR_NOOP("potmax::SourceSweep",
                                  "Con RL ≤ 0 il carico non assorbe potenza attiva: non c'è una "
                                  "potenza da seguire al variare di Re.");
        case SweepRefusal::TooLarge:
            return POTMAX_TR_NOOP("potmax::SourceSweep",
                                  "Con questi valori le potenze escono dall'intervallo dei "
                                  "numeri che il programma sa calcolare.");
        case SweepRefusal::None:
            break;
    }
    return {};
}

SourceSweep SweepSourceResistance(const Circuit& c, int samples) {
    const double reach = c.grid.k * c.generator.Re;
    // The negated comparisons refuse NaN too. reach is tested by itself because k * Re can
    // underflow to 0 or overflow although Re is positive.
    if (!(c.generator.Re > 0.0) || !(reach > 0.0) || !std::isfinite(reach))
        return Refused(SweepRefusal::ReNotPositive);
    if (!(c.load.RL > 0.0))
        return Refused(SweepRefusal::NoActivePower);
    samples = std::max(samples, 1);
    SourceSweep s;
    const auto count = static_cast<std::size_t>(samples) + 1;
    s.Re.reserve(count);
    s.P.reserve(count);
    s.eta.reserve(count);
    for (int n = 0; n <= samples; ++n) {
        // With k = 10, Re = 50 and 500 samples the step is 1 ohm, in 501 points; n = 0 gives
        // exactly 0.
        const double Re = (reach * n) / samples;
        const std::optional<double> p = PowerAt(c, Re);
        const std::optional<double> eta = optimum::Efficiency(Re, c.load.RL);
        if (!p || !eta)
            return Refused(SweepRefusal::TooLarge);
        s.Re.push_back(Re);
        s.P.push_back(*p);
        s.eta.push_back(*eta);
    }
    // No search is needed: with RL > 0, adding source resistance can only lower the power, so the
    // first point is the largest.
    s.largest = s.P.front();
    const std::optional<double> own = PowerAt(c, c.generator.Re);
    if (!own)
        return Refused(SweepRefusal::TooLarge);
    s.atGenerator = *own;
    // With reach 500 and RL = 600 this stays empty; so it does when the power cannot be computed,
    // without refusing the sweep.
    if (c.load.RL <= reach)
        s.atMatched = PowerAt(c, c.load.RL);
    return s;
}

} // namespace potmax::map
