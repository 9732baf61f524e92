/*
 * Turns a circuit and its optimum into answers, worked steps and wrong answers. The frequency is a
 * parameter of the helpers rather than read from the exercise, so the same circuit can be
 * evaluated at another one.
 */
#include "core/exercises/ExerciseSolution.h"

#include "core/exercises/PartSteps.h"
#include "core/exercises/WrongAnswers.h"

namespace potmax::exercises {

namespace {

ExpectedAnswer ReactanceAnswer(const Exercise& x, double XL, double f) {
    // A zero reactance corresponds to no inductor or capacitor, so it is answered in ohm even in
    // the components form.
    if (!x.form.components || XL == 0.0)
        return {Quantity::XL, XL};
    const units::Component part = units::ComponentOf(XL, f);
    const units::Scaled scaled = units::ScaleOf(part.value);
    return {Quantity::XL, scaled.number, part.kind, scaled.exponent};
}

} // namespace

OhmCircuit CircuitAt(const Exercise& x, double f) {
    OhmCircuit c{x.generator, x.given};
    // Only reactances that come from a part follow f: 0.1 H is about 31.4 ohm at 50 Hz but 5 ohm
    // where omega is 50.
    if (x.sourcePart.Given())
        c.generator.Xe = units::ReactanceOf(x.sourcePart.Component(), f);
    if (x.loadPart.Given())
        c.given.XL = units::ReactanceOf(x.loadPart.Component(), f);
    return c;
}

std::optional<double> ComponentValue(double XL, double f, units::ComponentKind kind, int exponent) {
    const units::Component part = units::ComponentOf(XL, f);
    if (part.kind != kind)
        return std::nullopt;
    return units::InUnitsOf(part.value, exponent);
}

std::vector<ExpectedAnswer> AnswersOf(const Exercise& x, const optimum::Optimum& o, double f) {
    std::vector<ExpectedAnswer> answers;
    // Wrong answers refer to these entries by index, so the order matters.
    answers.push_back({Quantity::RL, o.load.RL});
    if (optimum::CaseOf(x.kind).asksReactance)
        answers.push_back(ReactanceAnswer(x, o.load.XL, f));
    answers.push_back({Quantity::P, o.power});
    return answers;
}

void Solve(Exercise& x) {
    x.answers = AnswersOf(x, x.optimum, x.form.frequency);
    // Assigns rather than appends, so solving a redrawn circuit drops the old steps. The answers
    // must already be set for the loop below.
    x.steps = PartSteps(x);
    x.steps.insert(x.steps.end(), x.optimum.steps.begin(), x.optimum.steps.end());
    for (const ExpectedAnswer& a : x.answers)
        if (a.component != units::ComponentKind::None)
            x.steps.push_back(AskedPartStep(x, a));
    x.wrongAnswers = WrongAnswersOf(x);
}

} // namespace potmax::exercises
