/*
 * Gives an exercise's figures their symbols, units and order. The symbol and unit of an answer
 * depend on whether the load is free, which quantity is asked and whether it is asked as a
 * component. GivenFigures lists what the statement gives, from the network if there is one and
 * otherwise from the generator and the constraint's own data.
 */
#include "core/exercises/Quantities.h"

#include "core/TranslatableText.h"

namespace potmax::exercises {

using units::ComponentKind;

// A component takes the place of the reactance's name: an XL asked as a capacitor is "Cott" for
// the free load and "C" under a constraint. Quantity::P leaves the switch for the last return.
std::string_view AnswerSymbol(Constraint kind, const ExpectedAnswer& a) {
    const bool free = kind == Constraint::None;
    switch (a.quantity) {
        case Quantity::RL:
            return free ? POTMAX_TR_NOOP("potmax::Exercises", "RLott") : "RL";
        case Quantity::XL:
            if (a.component == ComponentKind::Inductor)
                return free ? POTMAX_TR_NOOP("potmax::Exercises", "Lott") : "L";
            if (a.component == ComponentKind::Capacitor)
                return free ? POTMAX_TR_NOOP("potmax::Exercises", "Cott") : "C";
            return free ? POTMAX_TR_NOOP("potmax::Exercises", "XLott") : "XL";
        case Quantity::P:
            break;
    }
    return free ? "Pmax" : "P";
}

// The component decides first, its exponent giving the prefix; the quantity matters only without
// one, where P is in watt and the rest in ohm.
std::string AnswerUnit(const ExpectedAnswer& a) {
    switch (a.component) {
        case ComponentKind::Inductor:
            return std::string(units::PrefixOf(a.exponent)) + "H";
        case ComponentKind::Capacitor:
            return std::string(units::PrefixOf(a.exponent)) + "F";
        case ComponentKind::None:
            break;
    }
    return a.quantity == Quantity::P ? "W" : "\u03a9";
}

MarkedText KindChoiceName(KindChoice kind, const ExerciseForm& form) {
    // The form is tested before the kind, so a network hides whatever kind was chosen.
    if (form.network)
        return {kExerciseTextContext,
                POTMAX_TR_NOOP("potmax::Exercises", "trova prima l'equivalente")};
    if (kind)
        return {optimum::kTextContext, optimum::CaseOf(*kind).kindName};
    return {kExerciseTextContext, POTMAX_TR_NOOP("potmax::Exercises", "misto")};
}

namespace {

// A network's figures: its sources, then each impedance's parts.
std::vector<GivenFigure> NetworkFigures(const thevenin::NetworkInput& n) {
    // Three names each, so ImpedanceCount must not exceed three.
    static constexpr std::string_view kR[] = {"R1", "R2", "R3"}, kX[] = {"X1", "X2", "X3"};
    std::vector<GivenFigure> figures;
    const bool two = n.network == thevenin::Network::TwoSources;
    // A single source is held in n.E1 too, but is called E0.
    figures.push_back({two ? "E1" : "E0", n.E1, "V"});
    if (two)
        figures.push_back({"E2", n.E2, "V"});
    for (int z = 0; z < thevenin::ImpedanceCount(n.network); ++z) {
        figures.push_back({kR[z], n.Z[z].R, "\u03a9"});
        figures.push_back({kX[z], n.Z[z].X, "\u03a9"});
    }
    return figures;
}

} // namespace

std::vector<GivenFigure> GivenFigures(const Exercise& x) {
    // A network returns here, so the reduced generator is not listed among the given figures.
    if (x.network)
        return NetworkFigures(*x.network);
    std::vector<GivenFigure> figures;
    // Any kind but Inductor is named as a capacitor, so call this only for a part that is Given().
    const auto part = [](const ExercisePart& p, std::string_view inductor,
                         std::string_view capacitor) {
        const bool l = p.kind == ComponentKind::Inductor;
        return GivenFigure{l ? inductor : capacitor, p.value.Value(), l ? "H" : "F"};
    };
    if (x.form.components)
        figures.push_back({"f", x.form.frequency, "Hz"});
    figures.push_back({"E", x.generator.E, "V"});
    figures.push_back({"Re", x.generator.Re, "\u03a9"});
    if (x.sourcePart.Given())
        figures.push_back(part(x.sourcePart, "Le", "Ce"));
    else
        figures.push_back({"Xe", x.generator.Xe, "\u03a9"});
    switch (optimum::CaseOf(x.kind).given) {
        case optimum::Given::Reactance:
            if (x.loadPart.Given())
                figures.push_back(part(x.loadPart, "L", "C"));
            else
                figures.push_back({"XL", x.given.XL, "\u03a9"});
            break;
        case optimum::Given::Resistance:
            figures.push_back({"RL", x.given.RL, "\u03a9"});
            break;
        // x.given holds Z0 here, not the load: the same two fields as above, under the names R0
        // and XL0.
        case optimum::Given::Angle:
            figures.push_back({"R0", x.given.RL, "\u03a9"});
            if (x.loadPart.Given())
                figures.push_back(part(x.loadPart, "L0", "C0"));
            else
                figures.push_back({"XL0", x.given.XL, "\u03a9"});
            break;
        case optimum::Given::Nothing:
            break;
    }
    return figures;
}

} // namespace potmax::exercises
