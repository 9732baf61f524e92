/*
 * Builds the wording of an exercise for screen and paper: statement, worked steps, results and the
 * remark beside an answer. Nothing is solved here: generator, given load and optimum come in with
 * the Exercise, and the code puts them into sentences chosen by the drawn kind. The numbers pass
 * through ShortText, with Factor and Squared adding brackets where a minus sign would be misread.
 */
#include "ui/exercises/ExerciseTexts.h"

#include "ui/common/NumberText.h"

namespace potmax {

using exercises::Exercise;
using exercises::ExerciseKind;
using exercises::Quantity;

namespace {

QString N(double value) { return ShortText(value); }

// A number as a factor or a base: in brackets when negative, "(−11)".
QString Factor(double value) {
    // The test is on the finished text, not on the value, so the brackets follow the sign actually
    // printed. kMinusSign has to be the sign ShortText writes, or negative factors lose their
    // brackets.
    const QString text = ShortText(value);
    return text.startsWith(kMinusSign) ? QStringLiteral("(%1)").arg(text) : text;
}

// The brackets come before the exponent: −11 gives "(−11)²", since "−11²" would read as −121.
QString Squared(double value) { return Factor(value) + QStringLiteral("²"); }

} // namespace

QString ExerciseTexts::KindName(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::Free:
            return tr("libero");
        case ExerciseKind::FixedReactance:
            return tr("reattanza fissa");
        case ExerciseKind::ResistiveLoad:
            return tr("carico resistivo");
        case ExerciseKind::FixedAngle:
            return tr("angolo fisso");
        case ExerciseKind::Mixed:
            break;
    }
    return tr("misto");
}

// Takes the drawn kind, not the chosen one; the symbols of the free case have to agree with those
// written in Statement and SolutionSteps.
QString ExerciseTexts::QuantityName(ExerciseKind kind, Quantity quantity) {
    const bool free = kind == ExerciseKind::Free;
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
    // The sign goes between the parts and X is printed without it, so 47 and −33 give "47 − j33 Ω"
    // rather than "47 + j−33 Ω"; zero takes the plus.
    const QString sign = X < 0 ? QString(kMinusSign) : QStringLiteral("+");
    return QStringLiteral("%1 %2 j%3 Ω").arg(N(R), sign, N(X < 0 ? -X : X));
}

QString ExerciseTexts::Statement(const Exercise& x) {
    const exercises::Generator& g = x.generator;
    const QString source = tr("Un generatore sinusoidale con f.e.m. E = %1 V (valore efficace) e "
                              "impedenza interna Ze = %2")
                               .arg(N(g.E), Impedance(g.Re, g.Xe));
    switch (x.kind) {
        case ExerciseKind::FixedReactance:
            return tr("%1 alimenta un carico di reattanza fissa XL = %2 Ω, del quale si può "
                      "scegliere "
                      "soltanto la resistenza RL. Trovare il valore di RL che rende massima la "
                      "potenza attiva sul carico e calcolare quella potenza P.")
                .arg(source, N(x.givenXL));
        case ExerciseKind::ResistiveLoad:
            return tr("%1 alimenta un carico puramente resistivo RL (XL = 0). Trovare il valore di "
                      "RL "
                      "che rende massima la potenza attiva sul carico e calcolare quella potenza "
                      "P.")
                .arg(source);
        case ExerciseKind::FixedAngle:
            return tr("%1 alimenta un carico ZL del quale è fissato l'angolo, quello di Z0 = %2: "
                      "si "
                      "può scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e la "
                      "reattanza XL del carico che riceve la massima potenza attiva e calcolare "
                      "quella potenza P.")
                .arg(source, Impedance(x.givenRL, x.givenXL));
        case ExerciseKind::Free:
        case ExerciseKind::Mixed:
            break;
    }
    return tr("%1 alimenta un carico ZL = RL + jXL. Trovare la resistenza RLott e la reattanza "
              "XLott del carico che riceve la massima potenza attiva e calcolare la potenza "
              "massima Pmax.")
        .arg(source);
}

QStringList ExerciseTexts::SolutionSteps(const Exercise& x) {
    const exercises::Generator& g = x.generator;
    const exercises::Optimum& o = x.optimum;
    switch (x.kind) {
        case ExerciseKind::FixedReactance:
            // At the best RL, RL² = Re² + (Xe + XL)², so the denominator of P becomes 2·RL·(Re +
            // RL) and RL cancels. For E = 100, Ze = 47 + j33 and XL = −11: 33 + (−11) = 22, RL =
            // √(47² + 22²) ≈ 51.9 and P = 100² / (2 · 98.9) ≈ 50.6 W.
            return {
                tr("Con XL fissata, P = E²·RL / ((Re + RL)² + (Xe + XL)²) è massima per "
                   "RL = √(Re² + (Xe + XL)²)."),
                tr("Xe + XL = %1 + %2 = %3 Ω.").arg(N(g.Xe), Factor(x.givenXL), N(o.sumX)),
                tr("RL = √(%1 + %2) = %3 Ω.").arg(Squared(g.Re), Squared(o.sumX), N(o.RL)),
                tr("P = E² / (2·(Re + RL)) = %1 / (2 · (%2 + %3)) = %4 W.")
                    .arg(Squared(g.E), N(g.Re), N(o.RL), N(o.P)),
            };
        case ExerciseKind::ResistiveLoad:
            // The fixed reactance case with XL = 0: RL and |Ze| are then equal, so the last step
            // can print zeMagnitude in the place of RL.
            return {
                tr("Con XL = 0, P = E²·RL / ((Re + RL)² + Xe²) è massima per "
                   "RL = |Ze| = √(Re² + Xe²)."),
                tr("RL = |Ze| = √(%1 + %2) = %3 Ω.").arg(Squared(g.Re), Squared(g.Xe), N(o.RL)),
                tr("P = E² / (2·(Re + |Ze|)) = %1 / (2 · (%2 + %3)) = %4 W.")
                    .arg(Squared(g.E), N(g.Re), N(o.zeMagnitude), N(o.P)),
            };
        case ExerciseKind::FixedAngle:
            // A single arg call fills each line, so a repeated marker such as %2 takes the same
            // value in each place. For E = 100, Ze = 30 + j40 and Z0 = 4 + j3: |Ze| = 50, cos θ =
            // 0.8, sin θ = 0.6, RL = 40, XL = 30 and P = 8000 / (2 · (50 + 24 + 24)) ≈ 40.8 W.
            return {
                tr("L'angolo θ è quello di Z0 = %1: |Z0| = √(%2 + %3) = %4 Ω.")
                    .arg(Impedance(x.givenRL, x.givenXL), Squared(x.givenRL), Squared(x.givenXL),
                         N(o.z0Magnitude)),
                tr("cos θ = %1 / %2 = %3, sin θ = %4 / %2 = %5 (θ = %6°).")
                    .arg(N(x.givenRL), N(o.z0Magnitude), N(o.cosTheta), N(x.givenXL), N(o.sinTheta),
                         N(o.thetaDegrees)),
                tr("Con l'angolo fissato la potenza è massima per |ZL| = |Ze| = √(Re² + Xe²) = "
                   "√(%1 + %2) = %3 Ω.")
                    .arg(Squared(g.Re), Squared(g.Xe), N(o.zeMagnitude)),
                tr("RL = |Ze|·cos θ = %1 · %2 = %3 Ω, XL = |Ze|·sin θ = %1 · %4 = %5 Ω.")
                    .arg(N(o.zeMagnitude), Factor(o.cosTheta), N(o.RL), Factor(o.sinTheta),
                         N(o.XL)),
                tr("P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = %1 · %2 / (2 · (%3 + %4 · %2 "
                   "+ "
                   "%5 · %6)) = %7 W.")
                    .arg(Squared(g.E), Factor(o.cosTheta), N(o.zeMagnitude), N(g.Re), Factor(g.Xe),
                         Factor(o.sinTheta), N(o.P)),
            };
        case ExerciseKind::Free:
        case ExerciseKind::Mixed:
            break;
    }
    // Factor keeps a double sign readable: Xe = −33 gives "−(−33) = 33 Ω", Xe = 33 gives "−33 =
    // −33 Ω". With RL = Re the power is E²·Re / (2·Re)², hence the 4·Re in the last line.
    return {
        tr("La potenza attiva è massima quando le reattanze si annullano: XLott = −Xe = "
           "−%1 = %2 Ω.")
            .arg(Factor(g.Xe), N(o.XL)),
        tr("Allora P = E²·RL / (Re + RL)², massima per RLott = Re = %1 Ω.").arg(N(o.RL)),
        tr("Pmax = E² / (4·Re) = %1 / (4 · %2) = %3 W.").arg(Squared(g.E), N(g.Re), N(o.P)),
    };
}

QStringList ExerciseTexts::Results(const Exercise& x) {
    QStringList lines;
    // Keeps the order of x.answers, which the answer rows in the window and on the sheets follow
    // too.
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
            // Only this case reads answer, which must be an index into x.answers; the remark gives
            // away the right value.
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
