#pragma once

#include "commands/EntryTexts.h"
#include "core/exercises/Exercise.h"

namespace potmax {

// The main window's entries for an exercise: its generator, its optimum as
// the load (so the first command gives the answer's power and the map's
// constraint runs through it), and the default N and k. The numbers are
// written with "." so that they read back to the same doubles.
EntryTexts ExerciseEntryTexts(const exercises::Exercise& exercise);

} // namespace potmax
