#include "ui/exercises/ExerciseTexts.h"

#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"

namespace potmax {

using exercises::Constraint;
using exercises::Exercise;
using exercises::Quantity;

namespace {

QString N(double value) { return ShortText(value); }

} // namespace

QString ExerciseTexts::KindName(exercises::KindChoice kind) {
    return kind ? potmax::KindName(*kind) : tr("misto");
}

QString ExerciseTexts::QuantityName(Constraint kind, Quantity quantity) {
    const bool free = kind == Constraint::None;
    switch (quantity) {
        case Quantity::RL:
            return free ? tr("RLott") : QStringLiteral("RL");
        case Quantity::XL:
            return free ? tr("XLott") : QStringLiteral("XL");
        case Quantity::P:
            break;
    }
    return free ? QStringLiteral("Pmax") : QStringLiteral("P");
}

QString ExerciseTexts::Unit(Quantity quantity) {
    return quantity == Quantity::P ? QStringLiteral("W") : QStringLiteral("Ω");
}

QString ExerciseTexts::Impedance(double R, double X) {
    return FigureText({optimum::Form::Impedance, R, X});
}

QString ExerciseTexts::Statement(const Exercise& x) {
    const Generator& g = x.generator;
    const QString source = tr("Un generatore sinusoidale con f.e.m. E = %1 V (valore efficace) e "
                              "impedenza interna Ze = %2")
                               .arg(N(g.E), Impedance(g.Re, g.Xe));
    return PhraseText(optimum::CaseOf(x.kind).statement(x.given), 6, {source});
}

QStringList ExerciseTexts::SolutionSteps(const Exercise& x) {
    QStringList steps;
    for (const optimum::Phrase& step : x.optimum.steps)
        steps << PhraseText(step);
    return steps;
}

QStringList ExerciseTexts::Results(const Exercise& x) {
    QStringList lines;
    for (const exercises::ExpectedAnswer& a : x.answers)
        lines << QStringLiteral("%1 = %2 %3")
                     .arg(QuantityName(x.kind, a.quantity), N(a.value), Unit(a.quantity));
    return lines;
}

QString ExerciseTexts::Mark(AnswerMark mark, const Exercise& x, int answer) {
    switch (mark) {
        case AnswerMark::Right:
            return tr("✓ giusto");
        case AnswerMark::Wrong: {
            const exercises::ExpectedAnswer& a = x.answers.at(static_cast<std::size_t>(answer));
            return tr("✗ sbagliato: il valore giusto è %1 %2").arg(N(a.value), Unit(a.quantity));
        }
        case AnswerMark::Empty:
            return tr("Manca la risposta.");
        case AnswerMark::NotANumber:
            return tr("Non è un numero: scrivere per esempio 12,5 o 12.5 (senza unità).");
        case AnswerMark::OutOfRange:
            break;
    }
    return tr("Il numero è troppo grande.");
}

} // namespace potmax
