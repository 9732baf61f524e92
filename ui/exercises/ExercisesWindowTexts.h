#pragma once

#include <QString>
#include <cstdint>

#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"

// The texts of the exercises window around the exercise itself, in the
// window's translation context ("potmax::ExercisesWindow").
namespace potmax {

// A number typed that is no exercise's: what to type, and that the exercise
// `shown` stays.
QString NumberRefusedText(std::uint32_t shown);

// The solution's steps, numbered, a line of the results, and each reactance
// asked in ohm as its component at the frequency, in the digits given.
QString SolutionText(const exercises::Exercise& exercise, int digits, double frequency);

// The series so far, or its score once complete.
QString ScoreText(const exercises::ScoreSeries& series);

} // namespace potmax
