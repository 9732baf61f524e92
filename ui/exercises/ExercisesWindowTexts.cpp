/*
 * Builds the window's messages as plain strings from the exercise or the series, without touching
 * any widget. The functions belong to no class with a tr() of its own, so each names the window's
 * translation context itself.
 */
#include "ui/exercises/ExercisesWindowTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/exercises/ExerciseTexts.h"

namespace potmax {

QString NumberRefusedText(std::uint32_t shown) {
    return QCoreApplication::translate("potmax::ExercisesWindow",
                                       "Il numero dell'esercizio deve essere un intero da 1 a %1: "
                                       "resta l'esercizio n. %2.")
        .arg(exercises::kLastExerciseNumber)
        .arg(shown);
}

QString SolutionText(const exercises::Exercise& exercise, int digits, double frequency) {
    QStringList lines;
    int step = 1;
    // Steps count from 1. The line goes in by the second arg, after the number, so a percent
    // marker inside it is left as it is.
    for (const QString& line : ExerciseTexts::SolutionSteps(exercise, digits))
        lines << QStringLiteral("%1. %2").arg(step++).arg(line);
    // The empty string makes a blank line between the steps and the results.
    lines << QString()
          << QCoreApplication::translate("potmax::ExercisesWindow", "Risultati: %1")
                 .arg(ExerciseTexts::Results(exercise, digits).join(QStringLiteral(", ")));
    lines << ExerciseTexts::Components(exercise, frequency, digits);
    return lines.join(QLatin1Char('\n'));
}

QString ScoreText(const exercises::ScoreSeries& series) {
    const int length = exercises::ScoreSeries::kLength;
    if (series.Complete())
        return QCoreApplication::translate("potmax::ExercisesWindow",
                                           "Serie completata: punteggio %1 su %2. «Nuovo "
                                           "esercizio» comincia una nuova serie.")
            .arg(series.Points())
            .arg(length);
    return QCoreApplication::translate("potmax::ExercisesWindow",
                                       "Serie: esercizi fatti %1 su %2, punteggio %3.")
        .arg(series.Done())
        .arg(length)
        .arg(series.Points());
}

} // namespace potmax
