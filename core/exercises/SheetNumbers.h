#pragma once

#include <cstdint>
#include <vector>

#include "core/exercises/Exercise.h"

namespace potmax::exercises {

// count exercises of a kind for a class, each setting a different question:
// the first is number `first`, the others follow from it, so the same first
// number (and form) gives the same sheets again. Fewer only if the values run out.
std::vector<Exercise> SheetExercises(KindChoice kind, std::uint32_t first, int count,
                                     const ExerciseForm& form = {});

} // namespace potmax::exercises
