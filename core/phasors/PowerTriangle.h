#pragma once

#include <optional>

#include "core/phasors/CircuitPhasors.h"

// The power triangle of the load: P along the real axis, Q up for an
// inductive load and down for a capacitive one, S = |VL| |I| the hypotenuse
// and phi the angle between P and S. Its numbers are the phasors' own, so
// the triangle says what the figures beside it say, to the bit.
//
//   const auto f = ComputePhasors({100, 50, 20}, {50, -20}).phasors;
//   PowerTriangle t = TriangleOf(f);   // P 50 W, Q -20 var, S 53.8516 VA, capacitive
//   TriangleShape s = ShapeOf(t, 200, 100);   // the corners at one scale for P and Q
namespace potmax::phasors {

enum class Reactance { Resistive, Inductive, Capacitive };

struct PowerTriangle {
    double P = 0.0;          // W
    double Q = 0.0;          // var
    double S = 0.0;          // VA
    double phiDegrees = 0.0; // from I to VL
    std::optional<double> cosPhi;
    Reactance kind = Reactance::Resistive;
};

PowerTriangle TriangleOf(const CircuitPhasors& f);

// The corners in a box of width x height units, y growing downwards: the
// origin, the end of P and the end of Q above (inductive) or below it
// (capacitive), one scale for both legs so that phi is drawn as it is, and
// that scale as large as the box allows: each triangle on a scale of its own.
struct TriangleShape {
    bool drawable = false;     // false without power to draw (S = 0, or not finite)
    double scale = 0.0;        // units a watt (and a var)
    double x0 = 0.0, y0 = 0.0; // the origin
    double xP = 0.0;           // the end of P, on the line y0
    double yQ = 0.0;           // the end of Q, above or below (xP, y0)
};
TriangleShape ShapeOf(const PowerTriangle& t, double width, double height);

} // namespace potmax::phasors
