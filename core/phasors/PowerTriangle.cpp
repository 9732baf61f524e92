#include "core/phasors/PowerTriangle.h"

#include <algorithm>
#include <cmath>

namespace potmax::phasors {

PowerTriangle TriangleOf(const CircuitPhasors& f) {
    PowerTriangle t;
    t.P = f.P;
    t.Q = f.Q;
    t.S = f.S;
    t.phiDegrees = f.phiDegrees;
    t.cosPhi = f.cosPhi;
    t.kind = f.Q > 0.0   ? Reactance::Inductive
             : f.Q < 0.0 ? Reactance::Capacitive
                         : Reactance::Resistive;
    return t;
}

TriangleShape ShapeOf(const PowerTriangle& t, double width, double height) {
    TriangleShape s;
    const double p = std::fabs(t.P), q = std::fabs(t.Q);
    if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(p) || !std::isfinite(q) ||
        !(p > 0.0 || q > 0.0))
        return s;
    // A leg of zero length takes no room: the other fills its side.
    const double across = p > 0.0 ? width / p : HUGE_VAL;
    const double up = q > 0.0 ? height / q : HUGE_VAL;
    s.scale = std::min(across, up);
    if (!(s.scale > 0.0) || !std::isfinite(s.scale))
        return s;
    const double w = p * s.scale, h = q * s.scale;
    // P to the right from the left edge, or to the left from the right edge
    // for a load that gives power; the triangle centred in the box.
    s.x0 = t.P < 0.0 ? width / 2.0 + w / 2.0 : width / 2.0 - w / 2.0;
    s.xP = t.P < 0.0 ? s.x0 - w : s.x0 + w;
    s.y0 = t.Q > 0.0 ? height / 2.0 + h / 2.0 : height / 2.0 - h / 2.0;
    s.yQ = t.Q > 0.0 ? s.y0 - h : s.y0 + h;
    s.drawable = true;
    return s;
}

} // namespace potmax::phasors
