/*
 * Writes a series of counted exercises as CSV text, a header and then a line for each exercise.
 * Line collects the fields of one row and handles separators, quotes and the dialect's decimal
 * point, while ScoresCsv decides which fields there are. Header and rows are filled by separate
 * code, so their fields must keep the same order and number.
 */
#include "core/exercises/ScoresCsv.h"

#include "core/TranslatableText.h"
#include "core/csv/ShortestNumber.h"
#include "core/exercises/Quantities.h"
#include "core/exercises/WrongAnswers.h"

namespace potmax::exercises {

namespace {

// One row under construction: add the fields from left to right, then call End once, which moves
// the text out.
class Line {
public:
    explicit Line(csv::Dialect d) : dialect_(d) {}

    // A text, in quotes where it holds a separator, a quote or a line break.
    void Text(std::string_view text) {
        Separate();
        const char sep = csv::FieldSeparator(dialect_);
        // With ';' as separator, a;b is written "a;b" in quotes; a quote inside the text is
        // doubled.
        if (text.find_first_of(std::string{sep, '"', '\n', '\r'}) == std::string_view::npos) {
            out_ += text;
            return;
        }
        out_ += '"';
        for (const char c : text) {
            if (c == '"')
                out_ += '"';
            out_ += c;
        }
        out_ += '"';
    }
    // Goes through Text, so a decimal comma is quoted where the comma also separates fields.
    void Number(double v) {
        char buffer[csv::kMaxNumberChars];
        // A zero is written "0", not "-0".
        Text(std::string_view(
            buffer, static_cast<std::size_t>(
                        csv::AppendShortest(buffer, v == 0 ? 0.0 : v, csv::DecimalPoint(dialect_)) -
                        buffer)));
    }
    void Empty() { Separate(); }
    std::string End() {
        out_ += '\n';
        return std::move(out_);
    }

private:
    // The separator goes before each field except the first, so a row has no trailing one and an
    // empty field still counts.
    void Separate() {
        if (!first_)
            out_ += csv::FieldSeparator(dialect_);
        first_ = false;
    }

    csv::Dialect dialect_;
    std::string out_;
    bool first_ = true;
};

// Fills in the number after translation, so one translated text serves every answer column; a text
// without %1 stays as it is.
std::string Numbered(std::string text, int n) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(n));
    return text;
}

std::string KindText(const ScoredExercise& e, const Translate& tr) {
    const MarkedText chosen = KindChoiceName(e.chosen, e.form);
    std::string text = tr(chosen.context, chosen.text);
    // A mixed series also names the kind that was drawn, as in "misto (reattanza fissa)".
    if (!e.chosen) {
        const MarkedText drawn = KindChoiceName(e.kind);
        text += " (" + tr(drawn.context, drawn.text) + ")";
    }
    return text;
}

} // namespace

std::string ScoresCsv(const std::vector<ScoredExercise>& entries, csv::Dialect dialect,
                      const Translate& tr) {
    const auto t = [&](std::string_view text) { return tr(kExerciseTextContext, text); };
    std::string file = "\xef\xbb\xbf";
    Line header(dialect);
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "n.")));
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "tipo")));
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "esercizio n.")));
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "f [Hz]")));
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "punto")));
    header.Text(t(POTMAX_TR_NOOP("potmax::Exercises", "soluzione vista prima")));
    // Six columns an answer, in the order the rows fill them below.
    for (int n = 1; n <= kScoreAnswerColumns; ++n) {
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "grandezza %1")), n));
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "unità %1")), n));
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "risposta %1")), n));
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "valore giusto %1")), n));
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "esito %1")), n));
        header.Text(Numbered(t(POTMAX_TR_NOOP("potmax::Exercises", "errore riconosciuto %1")), n));
    }
    file += header.End();

    int position = 0;
    for (const ScoredExercise& e : entries) {
        Line line(dialect);
        line.Number(++position);
        line.Text(KindText(e, tr));
        line.Number(e.number);
        if (e.form.components)
            line.Number(e.form.frequency);
        else
            line.Empty();
        line.Number(e.point ? 1 : 0);
        line.Text(e.solutionFirst ? t(POTMAX_TR_NOOP("potmax::Exercises", "sì"))
                                  : t(POTMAX_TR_NOOP("potmax::Exercises", "no")));
        for (std::size_t n = 0; n < static_cast<std::size_t>(kScoreAnswerColumns); ++n) {
            // Missing answers are padded with six empty fields, so every row has 6 + 3 · 6 = 24.
            if (n >= e.answers.size()) {
                for (int k = 0; k < 6; ++k)
                    line.Empty();
                continue;
            }
            const ScoredAnswer& a = e.answers[n];
            line.Text(t(AnswerSymbol(e.kind, a.expected)));
            line.Text(AnswerUnit(a.expected));
            if (a.given)
                line.Number(*a.given);
            else
                line.Empty();
            line.Number(a.expected.value);
            // With nothing given the verdict stays empty rather than "sbagliato", while the right
            // value is still written.
            if (!a.given)
                line.Empty();
            else
                line.Text(a.right ? t(POTMAX_TR_NOOP("potmax::Exercises", "giusto"))
                                  : t(POTMAX_TR_NOOP("potmax::Exercises", "sbagliato")));
            if (a.mistake)
                line.Text(t(WrongMethodLabel(*a.mistake)));
            else
                line.Empty();
        }
        file += line.End();
    }
    return file;
}

} // namespace potmax::exercises
