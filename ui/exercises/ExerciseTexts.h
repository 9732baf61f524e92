#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "commands/ExerciseCheck.h"
#include "core/exercises/Exercise.h"
#include "core/units/SignificantDigits.h"

namespace potmax {

// The texts of an exercise, built from the numbers core gives, in the map's
// number rule and the digits asked (the exact E12 values read whole anyway).
class ExerciseTexts {
    Q_DECLARE_TR_FUNCTIONS(ExerciseTexts)
public:
    // "libero", "reattanza fissa", …, "misto"; "trova prima l'equivalente"
    // for the network form.
    static QString KindName(exercises::KindChoice kind, const exercises::ExerciseForm& form = {});
    // "RLott" for the free case, "RL" for a constrained one, "Cott", "L", …
    static QString QuantityName(exercises::Constraint kind, const exercises::ExpectedAnswer& a);
    static QString QuantityName(exercises::Constraint kind, exercises::Quantity quantity) {
        return QuantityName(kind, exercises::ExpectedAnswer{quantity});
    }
    // "Ω", "W", "mH", "µF".
    static QString Unit(const exercises::ExpectedAnswer& a);
    static QString Unit(exercises::Quantity quantity) { return Unit({quantity}); }
    // "47 + j33 Ω", "47 − j33 Ω".
    static QString Impedance(double R, double X);

    // "Un generatore sinusoidale con f.e.m. E = 100 V (valore efficace) e
    // impedenza interna Ze = 47 + j33 Ω", or its components at the
    // frequency, or the network to reduce first.
    static QString Generator(const exercises::Exercise& exercise);
    static QString Statement(const exercises::Exercise& exercise);
    // The network of an exercise that gives one, as its statement's subject.
    static QString Network(const thevenin::NetworkInput& network);
    // The solution, a line a step, the numbers put into the guide's formulas.
    static QStringList SolutionSteps(const exercises::Exercise& exercise,
                                     int digits = units::kDefaultDigits);
    // "RLott = 47 Ω", one an answer.
    static QStringList Results(const exercises::Exercise& exercise,
                               int digits = units::kDefaultDigits);
    // The reactance asked in ohm as its component at f: "XLott = −20 Ω:
    // condensatore C = 159,2 µF a 50 Hz"; empty where none is asked so.
    static QStringList Components(const exercises::Exercise& exercise, double frequency,
                                  int digits = units::kDefaultDigits);

    // What stands beside an answer after "Verifica": a wrong number that a
    // known method gives says which.
    static QString Mark(AnswerMark mark, const exercises::Exercise& exercise, int answer,
                        const std::optional<exercises::WrongAnswer>& mistake = std::nullopt,
                        int digits = units::kDefaultDigits);
    // The mistake's sentence, translated.
    static QString MistakeSentence(const exercises::WrongAnswer& mistake);
    static QString MethodLabel(exercises::WrongMethod method);
};

} // namespace potmax
