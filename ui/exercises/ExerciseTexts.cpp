/*
 * Builds the Italian, translatable wording of an exercise from the values and phrases that core
 * supplies. Statement wraps the text of Generator, which in turn hands over to Network when there
 * is one, while the solution, results and marks are worded separately. The functions keep no
 * state: the exercise and, where it matters, the digits come in with each call.
 */
#include "ui/exercises/ExerciseTexts.h"

#include "core/exercises/Quantities.h"
#include "core/exercises/WrongAnswers.h"
#include "ui/common/ComponentText.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/common/QtFreeText.h"
#include "ui/thevenin/TheveninTexts.h"

namespace potmax {

using exercises::Constraint;
using exercises::Exercise;
using exercises::ExpectedAnswer;
using exercises::Quantity;

namespace {

// Core's texts are looked up under core's own translation context, not this class's, so tr() would
// not find them.
QString Exercises(std::string_view text) {
    return QtFreeText(exercises::kExerciseTextContext, text);
}

// Anything that is not an inductor is read as a capacitance, so callers test Given() first.
optimum::Figure PartFigure(const exercises::ExercisePart& part) {
    return {part.kind == units::ComponentKind::Inductor ? optimum::Form::Inductance
                                                        : optimum::Form::Capacitance,
            part.value.Value()};
}

} // namespace

// The context travels with the name because core may choose it by kind and form; the fixed one in
// Exercises() is not assumed.
QString ExerciseTexts::KindName(exercises::KindChoice kind, const exercises::ExerciseForm& form) {
    const exercises::MarkedText name = exercises::KindChoiceName(kind, form);
    return QtFreeText(name.context, name.text);
}

QString ExerciseTexts::QuantityName(Constraint kind, const ExpectedAnswer& a) {
    return Exercises(exercises::AnswerSymbol(kind, a));
}

QString ExerciseTexts::Unit(const ExpectedAnswer& a) {
    return QString::fromStdString(exercises::AnswerUnit(a));
}

QString ExerciseTexts::Impedance(double R, double X) {
    return FigureText({optimum::Form::Impedance, R, X});
}

// Returns the subject of a sentence, without a full stop, for Statement to continue. A network
// wins over the generator's values, and a given source part wins over the impedance in ohm.
QString ExerciseTexts::Generator(const Exercise& x) {
    if (x.network)
        return Network(*x.network);
    const potmax::Generator& g = x.generator;
    if (!x.sourcePart.Given())
        return tr("Un generatore sinusoidale con f.e.m. E = %1 V (valore efficace) e impedenza "
                  "interna Ze = %2")
            .arg(ShortText(g.E), Impedance(g.Re, g.Xe));
    const QString f = GeneralText(x.form.frequency);
    const QString part = FigureText(PartFigure(x.sourcePart));
    // Inductor and capacitor have a whole sentence each, so a translation can change the wording
    // around the part freely.
    if (x.sourcePart.kind == units::ComponentKind::Inductor)
        return tr("Un generatore sinusoidale a %1 Hz con f.e.m. E = %2 V (valore efficace) e "
                  "impedenza interna formata da Re = %3 Ω in serie con un induttore Le = %4")
            .arg(f, ShortText(g.E), ShortText(g.Re), part);
    return tr("Un generatore sinusoidale a %1 Hz con f.e.m. E = %2 V (valore efficace) e "
              "impedenza interna formata da Re = %3 Ω in serie con un condensatore Ce = %4")
        .arg(f, ShortText(g.E), ShortText(g.Re), part);
}

// The generator's text is handed to the phrase as an extra argument. The 6 is a fixed number of
// digits: the given data read the same whatever digits are chosen for results, and the statement
// need not be rewritten when that setting changes.
QString ExerciseTexts::Statement(const Exercise& x) {
    const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);
    const QStringList source{Generator(x)};
    if (!x.form.components)
        return PhraseText(c.statement(x.given), 6, source);
    const optimum::Figure part = x.loadPart.Given() ? PartFigure(x.loadPart) : optimum::Figure{};
    return PhraseText(c.componentStatement(x.generator, x.given, part), 6, source);
}

// The array counts from 0 and the text from 1, so z(0) is shown as Z1. The third impedance is read
// only for DividerSeries and E2 only for TwoSources.
QString ExerciseTexts::Network(const thevenin::NetworkInput& n) {
    const auto z = [&](int k) { return Impedance(n.Z[k].R, n.Z[k].X); };
    switch (n.network) {
        case thevenin::Network::DividerSeries:
            return tr("Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e "
                      "B, formata da una sorgente sinusoidale E0 = %1 V (valore efficace), "
                      "un'impedenza Z1 = %2 in serie, un'impedenza Z2 = %3 in parallelo e "
                      "un'impedenza Z3 = %4 in serie fino ai morsetti,")
                .arg(ShortText(n.E1), z(0), z(1), z(2));
        case thevenin::Network::TwoSources:
            return tr("Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e "
                      "B, formata da due rami in parallelo sui morsetti: una sorgente sinusoidale "
                      "E1 = %1 V con l'impedenza Z1 = %2 e una sorgente E2 = %3 V, in fase con "
                      "E1, con l'impedenza Z2 = %4 (valori efficaci),")
                .arg(ShortText(n.E1), z(0), ShortText(n.E2), z(1));
        // The plain divider uses the return after the switch, which also gives the function a
        // value on every path. A new network kind without its own case would be described as this
        // divider.
        case thevenin::Network::Divider:
            break;
    }
    return tr("Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e B, "
              "formata da una sorgente sinusoidale E0 = %1 V (valore efficace), un'impedenza "
              "Z1 = %2 in serie e un'impedenza Z2 = %3 in parallelo ai morsetti,")
        .arg(ShortText(n.E1), z(0), z(1));
}

// The network's steps and the exercise's own form one list, so a caller that numbers the lines
// counts straight through both.
QStringList ExerciseTexts::SolutionSteps(const Exercise& x, int digits) {
    QStringList steps;
    // The network first, to its equivalent.
    for (const thevenin::Phrase& step : x.networkSteps)
        steps << TheveninPhraseText(step, digits);
    for (const optimum::Phrase& step : x.steps)
        steps << PhraseText(step, digits);
    return steps;
}

QStringList ExerciseTexts::Results(const Exercise& x, int digits) {
    QStringList lines;
    for (const ExpectedAnswer& a : x.answers)
        lines << QStringLiteral("%1 = %2 %3")
                     .arg(QuantityName(x.kind, a), ShortText(a.value, digits), Unit(a));
    return lines;
}

// Only a reactance answered in ohm is listed. An answer that already names a component is skipped,
// since there is nothing left to convert.
QStringList ExerciseTexts::Components(const Exercise& x, double frequency, int digits) {
    QStringList lines;
    for (const ExpectedAnswer& a : x.answers)
        if (a.quantity == Quantity::XL && a.component == units::ComponentKind::None)
            lines << ReactanceWithComponent(QuantityName(x.kind, a), a.value, frequency, digits);
    return lines;
}

QString ExerciseTexts::MistakeSentence(const exercises::WrongAnswer& mistake) {
    return Exercises(mistake.sentence);
}

QString ExerciseTexts::MethodLabel(exercises::WrongMethod method) {
    return Exercises(exercises::WrongMethodLabel(method));
}

// Right and unread answers have fixed texts; only a wrong one uses the exercise, the mistake and
// the digits.
QString ExerciseTexts::Mark(AnswerMark mark, const Exercise& x, int answer,
                            const std::optional<exercises::WrongAnswer>& mistake, int digits) {
    switch (mark) {
        case AnswerMark::Right:
            return tr("✓ giusto");
        case AnswerMark::Wrong: {
            // The index must belong to this exercise's answers: at() throws if it does not.
            const ExpectedAnswer& a = x.answers.at(static_cast<std::size_t>(answer));
            const QString value = ShortText(a.value, digits);
            // A recognised mistake supplies a sentence of its own, so the right value follows as a
            // second sentence. Without one, a single generic line says both.
            if (mistake)
                return tr("✗ %1 Il valore giusto è %2 %3.")
                    .arg(MistakeSentence(*mistake), value, Unit(a));
            return tr("✗ sbagliato: il valore giusto è %1 %2").arg(value, Unit(a));
        }
        case AnswerMark::Empty:
            return tr("Manca la risposta.");
        case AnswerMark::NotANumber:
            return tr("Non è un numero: scrivere per esempio 12,5 o 12.5 (senza unità).");
        // OutOfRange leaves the switch for the last return, which closes every path.
        case AnswerMark::OutOfRange:
            break;
    }
    return tr("Il numero è troppo grande.");
}

} // namespace potmax
