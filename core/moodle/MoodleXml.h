#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numerical questions as a Moodle XML quiz file ("Importa" in a course's
// question bank, format "Moodle XML"): each question's text and feedback as
// HTML, its pictures embedded, its answers with their tolerances. The unit
// is for the text to name: Moodle reads the number alone.
namespace potmax::moodle {

struct Answer {
    double value = 0.0;
    double tolerance = 0.0; // absolute: value ± tolerance
    int fraction = 0;       // the share of the mark, 0..100
    std::string feedbackHtml;
};

// A file the question's HTML shows as "@@PLUGINFILE@@/name".
struct File {
    std::string name;
    std::string bytes;
};

struct NumericalQuestion {
    std::string name;
    std::string textHtml;
    std::vector<File> files;
    std::string generalFeedbackHtml;
    // In order: Moodle grades an answer by the first one that matches it.
    std::vector<Answer> answers;
    // The feedback for any other answer ("*", 0 %), where there is one.
    std::optional<std::string> otherFeedbackHtml;
};

// The whole file, UTF-8: a category line (empty: none), then the questions.
std::string QuizXml(std::string_view category, const std::vector<NumericalQuestion>& questions);

// A text for an XML element or attribute: & < > " ' as references.
std::string XmlText(std::string_view text);

// A number as Moodle reads it: the shortest form with a point, "58.3", "-1e-06".
std::string MoodleNumber(double value);

} // namespace potmax::moodle
