/*
 * Draws the exercises of a sheet one after another, skipping those that repeat a question already
 * on it.
 */
#include "core/exercises/SheetNumbers.h"

#include <algorithm>

#include "core/exercises/ExerciseRandom.h"

namespace potmax::exercises {

std::vector<Exercise> SheetExercises(KindChoice kind, std::uint32_t first, int count,
                                     const ExerciseForm& form) {
    std::vector<Exercise> sheets;
    if (count <= 0)
        return sheets;
    sheets.push_back(DrawExercise(kind, first, form));
    // Seeded from first alone, so the numbers tried do not depend on kind, form or count.
    ExerciseRandom random(0x5c4ed5ULL << 32 | first);
    // Bounds the search: when the distinct questions run out, the loop ends with a shorter list.
    const int attempts = 100 * count;
    for (int n = 0; n < attempts && static_cast<int>(sheets.size()) < count; ++n) {
        const auto number = static_cast<std::uint32_t>(1 + random.Below(kLastExerciseNumber));
        Exercise next = DrawExercise(kind, number, form);
        const bool seen = std::any_of(sheets.begin(), sheets.end(),
                                      [&](const Exercise& e) { return SameQuestion(e, next); });
        if (!seen)
            sheets.push_back(std::move(next));
    }
    return sheets;
}

} // namespace potmax::exercises
