#pragma once

namespace potmax::exercises {

// The generator of the exercises: E volts (rms) behind Re + jXe, Re > 0.
struct Generator {
    double E = 0;
    double Re = 0;
    double Xe = 0;
};

// The load that receives the most active power under a constraint, with the
// figures met on the way, for the solution's steps.
struct Optimum {
    double RL = 0;
    double XL = 0;
    double P = 0;
    double sumX = 0;        // Xe + XL (fixed reactance)
    double zeMagnitude = 0; // |Ze| = √(Re² + Xe²) (resistive load, fixed angle)
    double z0Magnitude = 0; // |Z0| of the given load (fixed angle)
    double cosTheta = 0;    // RL0 / |Z0| (fixed angle)
    double sinTheta = 0;    // XL0 / |Z0| (fixed angle)
    double thetaDegrees = 0;
    double denominator = 0; // |Ze| + Re·cos θ + Xe·sin θ (fixed angle)
};

// No constraint: RL = Re, XL = −Xe, P = E² / (4·Re).
Optimum FreeOptimum(const Generator& g);

// XL fixed, RL ≥ 0 free: RL = √(Re² + (Xe + XL)²), P = E² / (2·(Re + RL)).
Optimum FixedReactanceOptimum(const Generator& g, double XL);

// XL = 0: RL = |Ze| = √(Re² + Xe²), P = E² / (2·(Re + |Ze|)).
Optimum ResistiveLoadOptimum(const Generator& g);

// The angle θ of RL0 + jXL0 kept (RL0 > 0), the size free: |ZL| = |Ze|,
// P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)).
Optimum FixedAngleOptimum(const Generator& g, double RL0, double XL0);

// The active power on RL + jXL: E²·RL / ((Re + RL)² + (Xe + XL)²).
double LoadPowerOf(const Generator& g, double RL, double XL);

} // namespace potmax::exercises
