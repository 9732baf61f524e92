/*
 * Writes the solution steps that turn a component into its reactance and back, each an
 * optimum::Phrase made of a translatable text and the figures that fill it. A step picks the
 * inductor's or the capacitor's wording from a pair of texts, and its figures go in the order of
 * %1 to %3. The reactances are read from the exercise, not computed here.
 */
#include "core/exercises/PartSteps.h"

#include "core/TranslatableText.h"

namespace potmax::exercises {

using optimum::Figure;
using optimum::Form;
using optimum::Phrase;
using units::ComponentKind;

namespace {

Figure PartFigure(const units::Component& part) {
    return {part.kind == ComponentKind::Inductor ? Form::Inductance : Form::Capacitance,
            part.value};
}

Figure Number(double v) { return {Form::Number, v}; }

struct PartTexts {
    std::string_view inductor;
    std::string_view capacitor;
};

// In this pair and the next two, %1 is the frequency, %2 the component and %3 the reactance, the
// order GivenStep passes: 50 Hz and 0.1 H give 31.4 Ω.
const PartTexts kSourceTexts{
    POTMAX_TR_NOOP("potmax::Optimum", "Xe = 2π·f·Le = 2π · %1 Hz · %2 = %3 Ω."),
    POTMAX_TR_NOOP("potmax::Optimum", "Xe = −1 / (2π·f·Ce) = −1 / (2π · %1 Hz · %2) = %3 Ω."),
};
const PartTexts kReactanceTexts{
    POTMAX_TR_NOOP("potmax::Optimum", "XL = 2π·f·L = 2π · %1 Hz · %2 = %3 Ω."),
    POTMAX_TR_NOOP("potmax::Optimum", "XL = −1 / (2π·f·C) = −1 / (2π · %1 Hz · %2) = %3 Ω."),
};
const PartTexts kAngleTexts{
    POTMAX_TR_NOOP("potmax::Optimum", "XL0 = 2π·f·L0 = 2π · %1 Hz · %2 = %3 Ω."),
    POTMAX_TR_NOOP("potmax::Optimum", "XL0 = −1 / (2π·f·C0) = −1 / (2π · %1 Hz · %2) = %3 Ω."),
};
// Here %1 is the reactance, %2 the frequency and %3 the component. The capacitor's text names %2
// before %1, so one order of figures serves both wordings.
const PartTexts kAskedFreeTexts{
    POTMAX_TR_NOOP("potmax::Optimum", "Lott = XLott / (2π·f) = %1 / (2π · %2 Hz) = %3."),
    POTMAX_TR_NOOP("potmax::Optimum", "Cott = −1 / (2π·f·XLott) = −1 / (2π · %2 Hz · %1 Ω) = %3."),
};
const PartTexts kAskedTexts{
    POTMAX_TR_NOOP("potmax::Optimum", "L = XL / (2π·f) = %1 / (2π · %2 Hz) = %3."),
    POTMAX_TR_NOOP("potmax::Optimum", "C = −1 / (2π·f·XL) = −1 / (2π · %2 Hz · %1 Ω) = %3."),
};

Phrase GivenStep(const PartTexts& texts, const ExercisePart& part, double f, double reactance) {
    const units::Component c = part.Component();
    return {c.kind == ComponentKind::Inductor ? texts.inductor : texts.capacitor,
            {Number(f), PartFigure(c), Number(reactance)}};
}

} // namespace

std::vector<Phrase> PartSteps(const Exercise& x) {
    std::vector<Phrase> steps;
    const double f = x.form.frequency;
    if (x.sourcePart.Given())
        steps.push_back(GivenStep(kSourceTexts, x.sourcePart, f, x.generator.Xe));
    if (x.loadPart.Given()) {
        // For a fixed angle the load part belongs to Z0, so the text speaks of L0 or C0.
        const bool angle = optimum::CaseOf(x.kind).given == optimum::Given::Angle;
        steps.push_back(
            GivenStep(angle ? kAngleTexts : kReactanceTexts, x.loadPart, f, x.given.XL));
    }
    return steps;
}

Phrase AskedPartStep(const Exercise& x, const ExpectedAnswer& a) {
    const PartTexts& texts = x.kind == Constraint::None ? kAskedFreeTexts : kAskedTexts;
    const double XL = x.optimum.load.XL;
    // The value comes from the optimum's XL but the wording from a.component, so both must mean
    // the same kind of component.
    const units::Component part = units::ComponentOf(XL, x.form.frequency);
    const bool inductor = a.component == ComponentKind::Inductor;
    // The capacitor's XL is a factor in brackets: 2π · 50 Hz · (−31,4 Ω).
    const Figure reactance{inductor ? Form::Ohm : Form::Factor, XL};
    return {inductor ? texts.inductor : texts.capacitor,
            {reactance, Number(x.form.frequency), PartFigure(part)}};
}

} // namespace potmax::exercises
