/*
 * Makes one numerical question for each answer of an exercise, so an exercise asking RL, XL and P
 * becomes three questions that repeat the same statement, figure and solution. Each accepts the
 * right value and also recognises the known mistakes for that quantity.
 */
#include "core/exercises/MoodleQuestions.h"

#include "core/exercises/Quantities.h"

namespace potmax::exercises {

namespace {

constexpr char kFigureName[] = "circuito.png";

} // namespace

// A value of -50 at 1 % gives 0.5; a zero gives 0.01.
double AbsoluteTolerance(double value, double tolerance) {
    // As AnswerRight reads it: relative, and absolute around a zero.
    return value == 0 ? tolerance : tolerance * (value < 0 ? -value : value);
}

std::vector<moodle::NumericalQuestion>
MoodleQuestionsOf(const Exercise& x, const ExerciseHtml& html, double tolerance) {
    std::vector<moodle::NumericalQuestion> questions;
    for (std::size_t n = 0; n < x.answers.size(); ++n) {
        const ExpectedAnswer& a = x.answers[n];
        moodle::NumericalQuestion q;
        q.name = html.name + " \u00b7 " + std::string(AnswerSymbol(x.kind, a));
        // The image link and the attached file must carry the same name, as Moodle resolves the
        // placeholder to the question's own files.
        q.textHtml = html.statementHtml + "<p><img src=\"@@PLUGINFILE@@/" + kFigureName +
                     "\" alt=\"" + moodle::XmlText(html.figureAlt) + "\"></p>";
        if (n < html.promptsHtml.size())
            q.textHtml += "<p>" + html.promptsHtml[n] + "</p>";
        q.files.push_back({kFigureName, html.figurePng});
        q.generalFeedbackHtml = html.solutionHtml;
        q.answers.push_back({a.value, AbsoluteTolerance(a.value, tolerance), 100, html.rightHtml});
        // Mistakes earn 0 but bring their own feedback, plain text if no formatter is set.
        for (const WrongAnswer& w : x.wrongAnswers)
            if (w.answer == n)
                q.answers.push_back(
                    {w.value, AbsoluteTolerance(w.value, tolerance), 0,
                     html.mistakeHtml ? html.mistakeHtml(w.sentence) : std::string(w.sentence)});
        q.otherFeedbackHtml = html.otherHtml;
        questions.push_back(std::move(q));
    }
    return questions;
}

} // namespace potmax::exercises
