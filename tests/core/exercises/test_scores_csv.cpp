// A series kept with its answers, and the table a spreadsheet opens.
#include <gtest/gtest.h>

#include <string>

#include "core/exercises/ScoresCsv.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

// Hands back the source text and ignores the first argument, so the rows expected below hold the
// labels just as the program's Italian sources spell them.
const Translate kItalian = [](const char*, std::string_view text) { return std::string(text); };

// The verdict and the mistake are handed in, not worked out from the numbers, so a test can pair
// any value with any outcome.
ScoredAnswer Typed(const ExpectedAnswer& a, double given, bool right,
                   std::optional<WrongMethod> mistake = std::nullopt) {
    return {a, given, right, mistake};
}

} // namespace

TEST(ScoresCsv, ASeriesKeptAndWrittenInBothDialects) {
    ScoreSeries s;
    const Exercise a = DrawExercise(Constraint::FixedReactance, 4242); // Re = 330 Ω
    s.StartExercise(1);
    // One wrong answer out of two costs the point. The second is marked right by hand, 2.5 against
    // 4.555, and the table has to print that verdict as stored.
    s.Checked(a, {Typed(a.answers[0], a.generator.Re, false, WrongMethod::ConjugateResistance),
                  Typed(a.answers[1], 2.5, true)});
    s.Checked(a, {Typed(a.answers[0], 1, true)});      // a second check changes nothing
    const Exercise b = DrawExercise(std::nullopt, 77); // mixed, free: E 68, Ze 330 + j330
    s.StartExercise(2);
    s.SolutionShown(b);
    const Exercise c = DrawExercise(Constraint::None, 1, {true, 50});
    s.StartExercise(3);
    s.Checked(c, {Typed(c.answers[0], 82, true), Typed(c.answers[1], 149, true),
                  Typed(c.answers[2], 463.7, true)});
    ASSERT_EQ(s.Entries().size(), 3u);
    EXPECT_EQ(s.Done(), 3);
    EXPECT_EQ(s.Points(), 1);
    EXPECT_TRUE(s.Entries()[1].solutionFirst);
    // With the solution seen first, the entry still lists the questions, but with no typed value.
    EXPECT_FALSE(s.Entries()[1].answers.front().given);

    const std::string text = ScoresCsv(s.Entries(), csv::Dialect::Italian, kItalian);
    // The UTF-8 byte order mark takes three bytes, so the header is read from offset 3.
    ASSERT_EQ(text.substr(0, 3), "\xef\xbb\xbf");
    const std::size_t headerEnd = text.find('\n');
    EXPECT_EQ(text.substr(3, headerEnd - 3),
              "n.;tipo;esercizio n.;f [Hz];punto;soluzione vista prima;"
              "grandezza 1;unità 1;risposta 1;valore giusto 1;esito 1;errore riconosciuto 1;"
              "grandezza 2;unità 2;risposta 2;valore giusto 2;esito 2;errore riconosciuto 2;"
              "grandezza 3;unità 3;risposta 3;valore giusto 3;esito 3;errore riconosciuto 3");
    const std::string body = text.substr(headerEnd + 1);
    // Row n starts after n newlines. It must exist: a failed find gives npos, and adding 1 wraps
    // to 0, back at the first row.
    const auto line = [&](int n) {
        std::size_t at = 0;
        for (int k = 0; k < n; ++k)
            at = body.find('\n', at) + 1;
        return body.substr(at, body.find('\n', at) - at);
    };
    // This kind asks two questions, so the third group stays as six empty fields and the row keeps
    // the header's 24 columns.
    EXPECT_EQ(line(0), "1;reattanza fissa;4242;;0;no;RL;Ω;330;408,0441152620633;sbagliato;RL = "
                       "Re;P;W;2,5;4,555283255400292;giusto;;;;;;;");
    EXPECT_EQ(line(1), "2;misto (libero);77;;0;sì;RLott;Ω;;330;;;XLott;Ω;;-330;;;Pmax;W;;"
                       "3,503030303030303;;");
    // Only an exercise in components fills the frequency column; its reactance is asked as an
    // inductor, in mH.
    EXPECT_EQ(line(2), "3;libero;1;50;1;no;RLott;Ω;82;82;giusto;;Lott;mH;149;149,00174065049674;"
                       "giusto;;Pmax;W;463,7;463,719512195122;giusto;");
    EXPECT_EQ(body.back(), '\n');

    // The dialect changes the separator and the decimal mark, not the words.
    const std::string intl = ScoresCsv(s.Entries(), csv::Dialect::International, kItalian);
    EXPECT_NE(intl.find("\n1,reattanza fissa,4242,,0,no,RL,Ω,330,"), std::string::npos);
    EXPECT_NE(intl.find(",P,W,2.5,"), std::string::npos);
}

// A translated text that holds the separator or a quote is quoted whole.
TEST(ScoresCsv, TextsWithSeparatorsAreQuoted) {
    ScoreSeries s;
    const Exercise a = DrawExercise(Constraint::Resistive, 1);
    s.StartExercise(1);
    s.SolutionShown(a);
    const Translate odd = [](const char*, std::string_view text) {
        return text == "carico resistivo" ? std::string("load; \"resistive\"") : std::string(text);
    };
    const std::string text = ScoresCsv(s.Entries(), csv::Dialect::Italian, odd);
    EXPECT_NE(text.find("\n1;\"load; \"\"resistive\"\"\";1;"), std::string::npos);
    // With no entries the sole newline is the last character: the header alone is written.
    EXPECT_EQ(ScoresCsv({}, csv::Dialect::International, kItalian).find('\n'),
              ScoresCsv({}, csv::Dialect::International, kItalian).size() - 1);
}
