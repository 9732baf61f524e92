#pragma once

#include "core/exercises/Exercise.h"
#include "core/exercises/ExerciseRandom.h"

// The network of a "trova prima l'equivalente" exercise: one of the three
// networks, E and the impedances from the E12 series, drawn from the
// exercise's stream until it has an equivalent of positive resistance.
namespace potmax::exercises {

// Sets x.network, x.networkSteps and x.generator, the equivalent's.
void DrawNetwork(ExerciseRandom& random, Exercise& x);

} // namespace potmax::exercises
