/*
 * Draws random networks from the exercise's stream until one reduces to a usable equivalent, then
 * stores the network, its reduction steps and the resulting generator together. The order of the
 * draws is part of the result: moving, adding or dropping one changes the exercise behind a
 * number.
 */
#include "core/exercises/ExerciseNetwork.h"

namespace potmax::exercises {

namespace {

using thevenin::Network;

double DrawValue(ExerciseRandom& random, int decade) {
    return E12Value(random.Below(kE12.size()), decade);
}

// R from the series, X none, inductive or capacitive, in the same decade.
thevenin::Component DrawImpedance(ExerciseRandom& random, int decade) {
    const double R = DrawValue(random, decade);
    switch (random.Below(3)) {
        case 1:
            return thevenin::Complex(R, DrawValue(random, decade));
        case 2:
            return thevenin::Complex(R, -DrawValue(random, decade));
        default:
            return thevenin::Complex(R, 0.0);
    }
}

} // namespace

void DrawNetwork(ExerciseRandom& random, Exercise& x) {
    for (;;) {
        thevenin::NetworkInput n;
        n.network = static_cast<Network>(random.Below(thevenin::kNetworkCount));
        n.E1 = DrawValue(random, 1 + static_cast<int>(random.Below(2)));
        // Only this network consumes draws for a second source; the others leave E2 at its
        // default.
        if (n.network == Network::TwoSources)
            n.E2 = DrawValue(random, 1 + static_cast<int>(random.Below(2)));
        // One decade serves all the impedances, so they stay comparable in size.
        const int decade = 1 + static_cast<int>(random.Below(2));
        for (int z = 0; z < thevenin::ImpedanceCount(n.network); ++z)
            n.Z[z] = DrawImpedance(random, decade);
        const thevenin::Equivalent e = thevenin::EquivalentOf(n);
        // Every resistance is positive, so Re(Zth) is; the loop keeps it so.
        if (!e.Exists() || !(e.Zth.real > 0.0))
            continue;
        // x is written only once a network is accepted; a rejected one leaves nothing behind but
        // the advanced stream.
        x.network = n;
        x.networkSteps = e.steps;
        x.generator = thevenin::GeneratorOf(e);
        return;
    }
}

} // namespace potmax::exercises
