// The angle theta of the given RL0 + jXL0 kept, the size free: |ZL| = |Ze|,
// P = E^2 cos(theta) / (2 (|Ze| + Re cos + Xe sin)). The loads left free
// are the ray from the origin through the given load.
#include <cmath>

#include "core/optimum/CaseParts.h"
#include "core/optimum/Optimum.h"

namespace potmax::optimum {

using namespace parts;

namespace {

// With the angle held, P = E²·z·cos / (|Ze|² + z² + 2z(Re·cos + Xe·sin)) for a modulus z. Dividing
// through by z leaves |Ze|²/z + z as the only part that varies, smallest at z = |Ze|. For E = 100,
// Re = 3, Xe = 4 and a given 8 + j6, cos = 0.8, sin = 0.6 and ze = 5, so the load is 4 + j3, the
// denominator 19.6 and P about 408.16 W.
Optimum FixedAngleOptimum(const Generator& g, const Load& given) {
    const double z0 = std::hypot(given.RL, given.XL);
    // The origin has no direction, and the divisions below would be 0 / 0, so this test has to
    // come first.
    if (z0 == 0.0)
        return Without(Constraint::FixedAngle, NoOptimum::ZeroLoad);
    // An infinite modulus would turn the cosine and sine into 0 or NaN and lose the angle.
    if (!std::isfinite(z0))
        return Without(Constraint::FixedAngle, NoOptimum::TooLarge);
    const double cosine = given.RL / z0, sine = given.XL / z0;
    // At RL = 0 every load on the ray takes 0 W, so no modulus is better than another; a negative
    // RL would give power back.
    if (!(cosine > 0.0))
        return Without(Constraint::FixedAngle, NoOptimum::NoActivePower);
    const double ze = std::hypot(g.Re, g.Xe);
    // OptimumOf lets through only Re > 0 and the cosine is positive here, while ze is at least
    // |Xe·sin|; a capacitive Xe therefore cannot pull the sum below zero.
    const double sum = ze + g.Re * cosine + g.Xe * sine;
    const double denominator = 2.0 * sum;
    // The denominator goes along to be checked too: a finite number over an overflowed one gives
    // 0, which would pass as a valid power.
    Optimum o = Found(Constraint::FixedAngle, g, {ze * cosine, ze * sine},
                      (g.E * g.E * cosine) / denominator, denominator);
    if (!o.Exists())
        return o;
    // The steps quote o.load and o.power, which Found fills only on success, hence the return
    // above. Dereferencing LoadAngleDegrees relies on the zero-load return, since it is empty only
    // for RL = XL = 0.
    o.steps = {
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "L'angolo θ è quello di Z0 = %1: |Z0| = √(%2 + %3) = %4 Ω."),
         {Impedance(given), Squared(given.RL), Squared(given.XL), Number(z0)}},
        {POTMAX_TR_NOOP("potmax::Optimum", "cos θ = %1 / %2 = %3, sin θ = %4 / %2 = %5 (θ = %6°)."),
         {Number(given.RL), Number(z0), Number(cosine), Number(given.XL), Number(sine),
          Number(*LoadAngleDegrees(given))}},
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "Con l'angolo fissato la potenza è massima per |ZL| = |Ze| = √(Re² + "
                        "Xe²) = √(%1 + %2) = %3 Ω."),
         {Squared(g.Re), Squared(g.Xe), Number(ze)}},
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "RL = |Ze|·cos θ = %1 · %2 = %3 Ω, XL = |Ze|·sin θ = %1 · %4 = %5 Ω."),
         {Number(ze), Factor(cosine), Number(o.load.RL), Factor(sine), Number(o.load.XL)}},
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = %1 · %2 / (2 · (%3 + "
                        "%4 · %2 + %5 · %6)) = %7 W."),
         {Squared(g.E), Factor(cosine), Number(ze), Number(g.Re), Factor(g.Xe), Factor(sine),
          Number(o.power)}},
    };
    return o;
}

// A point and a unit direction: 8 + j6 gives the origin and {0.8, 0.6}. The sign of RL is not
// tested, so a load that FixedAngleOptimum turns down for its cosine still has a ray.
std::optional<Locus> Ray(const Load& given) {
    const double z0 = std::hypot(given.RL, given.XL);
    if (z0 == 0.0 || !std::isfinite(z0))
        return std::nullopt;
    return Locus{{0.0, 0.0}, {given.RL / z0, given.XL / z0}};
}

Phrase Heading(const Load& given) {
    // The condition asks whether an angle exists, not whether it differs from zero: a purely
    // resistive load is headed with θ = 0°.
    if (const auto theta = LoadAngleDegrees(given))
        return {POTMAX_TR_NOOP("potmax::Optimum", "Angolo fisso, θ = %1°"), {Number(*theta)}};
    return {POTMAX_TR_NOOP("potmax::Optimum", "Angolo fisso"), {}};
}

// Only %1 has a figure here; the text for %2 has to be supplied by whoever renders the phrase.
Phrase SectionTitle(const Load& given) {
    // A zero load has no angle, and 0 takes its place so that the title can still be formed.
    return {POTMAX_TR_NOOP("potmax::Optimum", "|ZL| [Ω]  (θ = %1°, %2)"),
            {Number(LoadAngleDegrees(given).value_or(0.0))}};
}

// The list holds the figure for %2. The subject of the sentence, %1, comes from outside and has to
// be filled first, the reverse of SectionTitle.
Phrase Statement(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico ZL del quale è fissato l'angolo, quello di Z0 = "
                           "%2: si può scegliere soltanto il modulo |ZL|. Trovare la resistenza RL "
                           "e la reattanza XL del carico che riceve la massima potenza attiva e "
                           "calcolare quella potenza P."),
            {Impedance(given)}};
}

Phrase FigureNote(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "angolo di %1"), {Impedance(given)}};
}

// R0 is the given load's own RL, while its reactance appears only through the component, so the
// caller must pass a figure that matches given.XL. A figure that IsInductance turns down gets the
// capacitor's text.
Phrase ComponentStatement(const Generator&, const Load& given, const Figure& component) {
    if (IsInductance(component))
        return {POTMAX_TR_NOOP("potmax::Optimum",
                               "%1 alimenta un carico ZL del quale è fissato l'angolo, quello di "
                               "una resistenza R0 = %2 Ω in serie con un induttore L0 = %3: si può "
                               "scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e "
                               "l'induttanza L del carico che riceve la massima potenza attiva e "
                               "calcolare quella potenza P."),
                {Number(given.RL), component}};
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico ZL del quale è fissato l'angolo, quello di una "
                           "resistenza R0 = %2 Ω in serie con un condensatore C0 = %3: si può "
                           "scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e la "
                           "capacità C del carico che riceve la massima potenza attiva e calcolare "
                           "quella potenza P."),
            {Number(given.RL), component}};
}

// No generator is named in this note, so R0 is %1 and the component %2, one place lower than in
// ComponentStatement.
Phrase ComponentFigureNote(const Load& given, const Figure& component) {
    if (IsInductance(component))
        return {POTMAX_TR_NOOP("potmax::Optimum", "angolo di R0 = %1 Ω e L0 = %2"),
                {Number(given.RL), component}};
    return {POTMAX_TR_NOOP("potmax::Optimum", "angolo di R0 = %1 Ω e C0 = %2"),
            {Number(given.RL), component}};
}

} // namespace

// A const at namespace scope has internal linkage by default; this declaration makes the entry
// visible to other source files.
extern const ConstraintCase kFixedAngleCase;
// The functions named here are local to the file, which lets the sibling cases reuse names such as
// Heading and Statement. The reactance is asked for because XL moves with |ZL| along the ray.
const ConstraintCase kFixedAngleCase{
    .constraint = Constraint::FixedAngle,
    .stored = 3,
    .name = POTMAX_TR_NOOP("potmax::Optimum", "angolo fisso"),
    .kindName = POTMAX_TR_NOOP("potmax::Optimum", "angolo fisso"),
    .given = Given::Angle,
    .asksReactance = true,
    .figureLoad = "ZL = ?",
    .optimum = &FixedAngleOptimum,
    .locus = &Ray,
    .heading = &Heading,
    .sectionTitle = &SectionTitle,
    .statement = &Statement,
    .figureNote = &FigureNote,
    .componentStatement = &ComponentStatement,
    .componentFigureNote = &ComponentFigureNote,
};

} // namespace potmax::optimum
