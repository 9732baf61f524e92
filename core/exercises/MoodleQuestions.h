#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exercises/Exercise.h"
#include "core/moodle/MoodleXml.h"

// An exercise as Moodle numerical questions, one an asked figure: the
// statement with its circuit figure, the answer with the tolerance, the
// worked solution as general feedback, and every known wrong answer at 0 %
// with the sentence that names its mistake as feedback.
namespace potmax::exercises {

// The exercise's texts as the user's language writes them, HTML ready
// (escaped by the caller, who has the translations).
struct ExerciseHtml {
    std::string name;          // the questions' name in the bank, before the figure's
    std::string statementHtml; // without the figure
    std::string figurePng;     // the circuit figure's PNG bytes
    std::string figureAlt;     // the figure in words, plain text
    std::string solutionHtml;
    std::vector<std::string> promptsHtml; // one an answer: "RL [Ω] ="
    std::string rightHtml;                // the feedback of a right answer
    std::string otherHtml;                // of a wrong answer no method explains
    // A mistake's sentence (marked in kExerciseTextContext) as translated HTML.
    std::function<std::string(std::string_view sentence)> mistakeHtml;
};

// The questions of x at the relative tolerance; the figure is embedded as
// "circuito.png" (a question's files are its own).
std::vector<moodle::NumericalQuestion>
MoodleQuestionsOf(const Exercise& x, const ExerciseHtml& html, double tolerance);

// The absolute tolerance Moodle reads for a relative one around value.
double AbsoluteTolerance(double value, double tolerance);

} // namespace potmax::exercises
