#pragma once

#include "core/TranslatableText.h"
#include "core/optimum/Constraint.h"

// What the cases share: how a closed form becomes an Optimum, and the
// figures of their worded steps. Only the cases' own files include it.
namespace potmax::optimum::parts {

inline Figure Number(double v) { return {Form::Number, v}; }
inline Figure Factor(double v) { return {Form::Factor, v}; }
inline Figure Squared(double v) { return {Form::Squared, v}; }
inline Figure Ohm(double v) { return {Form::Ohm, v}; }
inline Figure Impedance(const Load& z) { return {Form::Impedance, z.RL, z.XL}; }
inline bool IsInductance(const Figure& f) { return f.form == Form::Inductance; }

// The free optimum's power, the denominator of every share.
inline double FreePower(const Generator& g) { return (g.E * g.E) / (4.0 * g.Re); }

// The optimum at load with the power of the closed form, whose denominator
// is given too: one that overflowed would give 0 W where the true power is
// merely small.
Optimum Found(Constraint constraint, const Generator& g, const Load& load, double power,
              double denominator);
Optimum Without(Constraint constraint, NoOptimum reason);

inline Phrase NoPhrase(const Load&) { return {}; }
inline Phrase NoComponentPhrase(const Load&, const Figure&) { return {}; }
inline std::optional<Locus> NoLocus(const Load&) { return std::nullopt; }

} // namespace potmax::optimum::parts
