#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "commands/ExerciseCheck.h"
#include "core/exercises/Exercise.h"

namespace potmax {

// The Italian texts of an exercise, built from the numbers core gives, in
// the map's number rule.
class ExerciseTexts {
    Q_DECLARE_TR_FUNCTIONS(ExerciseTexts)
public:
    // "libero", "reattanza fissa", …, "misto"
    static QString KindName(exercises::KindChoice kind);
    // "RLott" for the free case, "RL" for a constrained one, …
    static QString QuantityName(exercises::Constraint kind, exercises::Quantity quantity);
    static QString Unit(exercises::Quantity quantity);
    // "47 + j33 Ω", "47 − j33 Ω".
    static QString Impedance(double R, double X);

    static QString Statement(const exercises::Exercise& exercise);
    // The solution, a line a step, the numbers put into the guide's formulas.
    static QStringList SolutionSteps(const exercises::Exercise& exercise);
    // "RLott = 47 Ω", one an answer.
    static QStringList Results(const exercises::Exercise& exercise);

    // What stands beside an answer after "Verifica".
    static QString Mark(AnswerMark mark, const exercises::Exercise& exercise, int answer);
};

} // namespace potmax
