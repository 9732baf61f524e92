/*
 * Writes the quiz as one string, appended to from top to bottom by QuizXml and its helpers. Text
 * reaches the XML in one of three ways: HTML through Cdata, plain text and file names through
 * XmlText, file contents through Base64. A new field must take one of these, or a stray "<" or "&"
 * in it would break the whole document.
 */
#include "core/moodle/MoodleXml.h"

#include "core/csv/ShortestNumber.h"
#include "core/moodle/Base64.h"

namespace potmax::moodle {

namespace {

// HTML in a CDATA section; a "]]>" inside it closes one section and opens another.
std::string Cdata(std::string_view html) {
    std::string out = "<![CDATA[";
    for (std::size_t at = 0;;) {
        const std::size_t end = html.find("]]>", at);
        if (end == std::string_view::npos) {
            out += html.substr(at);
            break;
        }
        // Cuts after the two brackets and resumes at the ">", so neither section holds the full
        // mark: "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>".
        out += html.substr(at, end + 2 - at);
        out += "]]><![CDATA[";
        at = end + 2;
    }
    out += "]]>";
    return out;
}

// indent goes before the element's own lines, with two more spaces for its children. The files
// follow the text inside the same element.
void HtmlElement(std::string& out, std::string_view indent, std::string_view name,
                 std::string_view html, const std::vector<File>& files = {}) {
    out += indent;
    out += "<";
    out += name;
    out += " format=\"html\">\n";
    out += indent;
    out += "  <text>" + Cdata(html) + "</text>\n";
    for (const File& f : files) {
        out += indent;
        out += "  <file name=\"" + XmlText(f.name) + "\" path=\"/\" encoding=\"base64\">" +
               Base64(f.bytes) + "</file>\n";
    }
    out += indent;
    out += "</";
    out += name;
    out += ">\n";
}

// The answer comes as text, not as a number, so that QuizXml can also pass "*".
void AnswerElement(std::string& out, std::string_view text, int fraction, double tolerance,
                   std::string_view feedbackHtml) {
    out += "    <answer fraction=\"" + std::to_string(fraction) +
           "\" format=\"moodle_auto_format\">\n";
    out += "      <text>" + XmlText(text) + "</text>\n";
    HtmlElement(out, "      ", "feedback", feedbackHtml);
    out += "      <tolerance>" + MoodleNumber(tolerance) + "</tolerance>\n";
    out += "    </answer>\n";
}

} // namespace

std::string XmlText(std::string_view text) {
    std::string out;
    // One pass over the input, so the "&" of a reference just written is not escaped again. Bytes
    // of multibyte UTF-8 characters match no case and pass unchanged.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string MoodleNumber(double value) {
    char buffer[csv::kMaxNumberChars];
    // Negative zero equals 0 and is replaced by plain 0.0, so no "-0" is written.
    return std::string(buffer, csv::AppendShortest(buffer, value == 0 ? 0.0 : value, '.'));
}

std::string QuizXml(std::string_view category, const std::vector<NumericalQuestion>& questions) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    if (!category.empty()) {
        // Moodle files the questions that follow a category entry under it, so it has to come
        // first.
        out += "  <question type=\"category\">\n    <category>\n      <text>" + XmlText(category) +
               "</text>\n    </category>\n  </question>\n";
    }
    for (const NumericalQuestion& q : questions) {
        out += "  <question type=\"numerical\">\n";
        out += "    <name>\n      <text>" + XmlText(q.name) + "</text>\n    </name>\n";
        // Only the question's text is given the files; the feedback elements are written without
        // any.
        HtmlElement(out, "    ", "questiontext", q.textHtml, q.files);
        HtmlElement(out, "    ", "generalfeedback", q.generalFeedbackHtml);
        out += "    <defaultgrade>1</defaultgrade>\n";
        out += "    <penalty>0.3333333</penalty>\n";
        out += "    <hidden>0</hidden>\n";
        for (const Answer& a : q.answers)
            AnswerElement(out, MoodleNumber(a.value), a.fraction, a.tolerance, a.feedbackHtml);
        // Last on purpose: "*" matches every answer, so placed earlier it would hide those after
        // it.
        if (q.otherFeedbackHtml)
            AnswerElement(out, "*", 0, 0.0, *q.otherFeedbackHtml);
        out += "    <unitgradingtype>0</unitgradingtype>\n";
        out += "    <unitpenalty>0</unitpenalty>\n";
        out += "    <showunits>3</showunits>\n";
        out += "    <unitsleft>0</unitsleft>\n";
        out += "  </question>\n";
    }
    out += "</quiz>\n";
    return out;
}

} // namespace potmax::moodle
