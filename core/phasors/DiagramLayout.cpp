/*
 * Lays out the phasor triangle and the current as arrows in volts, ready to be scaled to a
 * drawing. LayOutDiagram first finds the largest voltage and current over both loads, fixes the
 * current scale from them, and only then adds the arrows, since AddSet reads that scale. The
 * bounding box comes last, from the finished arrows.
 */
#include "core/phasors/DiagramLayout.h"

#include <algorithm>

namespace potmax::phasors {

namespace {

constexpr double kCurrentShare = 0.6;
constexpr double kArcShare = 0.18;

DiagramArrow ArrowOf(PhasorKind kind, bool optimum, double x0, double y0, const ComplexValue& z,
                     double scale) {
    // Only the head is scaled: magnitude and angle come from the phasor itself, so a current keeps
    // its value in amperes.
    return {kind,         optimum,        x0, y0, x0 + (z.real * scale), y0 + (z.imag * scale),
            Magnitude(z), AngleDegrees(z)};
}

void AddSet(DiagramLayout& d, const CircuitPhasors& f, bool optimum) {
    d.arrows.push_back(ArrowOf(PhasorKind::E, optimum, 0.0, 0.0, f.E, 1.0));
    d.arrows.push_back(ArrowOf(PhasorKind::VL, optimum, 0.0, 0.0, f.VL, 1.0));
    // From the head of VL, so that the triangle closes on E's head.
    d.arrows.push_back(ArrowOf(PhasorKind::VZe, optimum, f.VL.real, f.VL.imag, f.VZe, 1.0));
    d.arrows.push_back(ArrowOf(PhasorKind::I, optimum, 0.0, 0.0, f.I, d.voltsPerAmpere));
}

} // namespace

DiagramLayout LayOutDiagram(const CircuitPhasors& load, const CircuitPhasors* optimum) {
    DiagramLayout d;
    double volts = std::max({Magnitude(load.E), load.loadVoltageRms, Magnitude(load.VZe)});
    double amperes = load.currentRms;
    if (optimum) {
        // The optimum's E is left out because the conjugate load has the same generator.
        volts = std::max({volts, optimum->loadVoltageRms, Magnitude(optimum->VZe)});
        amperes = std::max(amperes, optimum->currentRms);
    }
    // With 100 V and 2 A as the largest values this gives 30 V per ampere, so the longest current
    // arrow measures 60. Without a current the scale stays 1, avoiding a division by zero.
    if (volts > 0.0 && amperes > 0.0)
        d.voltsPerAmpere = (kCurrentShare * volts) / amperes;
    AddSet(d, load, false);
    if (optimum)
        AddSet(d, *optimum, true);
    // The angle needs both phasors to have a direction.
    if (load.currentRms > 0.0 && load.loadVoltageRms > 0.0)
        d.phi = PhiArc{kArcShare * volts, AngleDegrees(load.I), load.phiDegrees};
    for (const DiagramArrow& a : d.arrows) {
        d.xMin = std::min({d.xMin, a.x0, a.x1});
        d.xMax = std::max({d.xMax, a.x0, a.x1});
        d.yMin = std::min({d.yMin, a.y0, a.y1});
        d.yMax = std::max({d.yMax, a.y0, a.y1});
    }
    return d;
}

} // namespace potmax::phasors
