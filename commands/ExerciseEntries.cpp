/*
 * Fills the main window's texts from an exercise, writing its generator and optimum load in
 * shortest form and adding fixed texts for N and k.
 */
#include "commands/ExerciseEntries.h"

#include "core/csv/ShortestNumber.h"

namespace potmax {

namespace {

std::string Text(double value) {
    char buffer[csv::kMaxNumberChars];
    // A zero is typed as "0", not "-0".
    return std::string(buffer, csv::AppendShortest(buffer, value == 0 ? 0.0 : value, '.'));
}

} // namespace

EntryTexts ExerciseEntryTexts(const exercises::Exercise& exercise) {
    const Generator& g = exercise.generator;
    const Load& best = exercise.optimum.load;
    return {Text(g.E), Text(g.Re), Text(g.Xe), Text(best.RL), Text(best.XL), "300", "10"};
}

} // namespace potmax
