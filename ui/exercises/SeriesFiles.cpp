/*
 * Writes the window's two exports: the scores as CSV, and a series of exercises as Moodle XML.
 * Both ask for a file, build the whole content in memory, write it in one go and return a sentence
 * for the window, or nothing when the dialog was cancelled or the write failed. The core functions
 * lay out the formats, while the texts, translated and escaped, and the figures are made here and
 * handed to them. MoodleFile can be called without any dialog.
 */
#include "ui/exercises/SeriesFiles.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/exercises/MoodleQuestions.h"
#include "core/exercises/ScoresCsv.h"
#include "core/exercises/SheetNumbers.h"
#include "ui/common/MessageBox.h"
#include "ui/common/QtFreeText.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/export/SaveDialog.h"
#include "ui/export/WholeFile.h"

namespace potmax {

namespace {

// The translator handed to ScoresCsv, hence standard strings in and out rather than QString.
std::string Translated(const char* context, std::string_view text) {
    return QtFreeText(context, text).toStdString();
}

// Escapes "&", "<", ">" and double quotes, so a sentence with "<" in it doesn't open a tag.
std::string Html(const QString& text) { return text.toHtmlEscaped().toStdString(); }

// Writes bytes to the file chosen; a failure's message shown. True when written.
bool Write(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const FileOutcome outcome = WriteWholeFile(path, bytes);
    if (outcome.result == WriteResult::Failed) {
        ShowMessage(parent, FailureText(outcome.failure));
        return false;
    }
    return true;
}

// Gives a Moodle question its texts. Sentences pass through Html while the tags around them are
// written by hand here, so these alone act as markup.
exercises::ExerciseHtml HtmlOf(const exercises::Exercise& x, int digits) {
    exercises::ExerciseHtml h;
    h.name = QCoreApplication::translate("potmax::SeriesFiles", "potmax, %1 n. %2")
                 .arg(ExerciseTexts::KindName(x.chosen, x.form))
                 .arg(x.number)
                 .toStdString();
    h.statementHtml = "<p>" + Html(ExerciseTexts::Statement(x)) + "</p>";
    const FigureLabels labels = FigureLabelsOf(x);
    const QByteArray png = FigurePng(labels);
    // PNG data can hold zero bytes, so the length is given rather than looked for.
    h.figurePng.assign(png.constData(), static_cast<std::size_t>(png.size()));
    // Taken from the same labels as the picture, so the two agree.
    h.figureAlt = labels.Description().toStdString();
    std::string steps = "<ol>";
    for (const QString& step : ExerciseTexts::SolutionSteps(x, digits))
        steps += "<li>" + Html(step) + "</li>";
    steps += "</ol><p>" +
             Html(QCoreApplication::translate("potmax::SeriesFiles", "Risultati: %1")
                      .arg(ExerciseTexts::Results(x, digits).join(QStringLiteral(", ")))) +
             "</p>";
    h.solutionHtml = steps;
    // One prompt for each answer, in the order of x.answers.
    for (const exercises::ExpectedAnswer& a : x.answers)
        h.promptsHtml.push_back(
            Html(QCoreApplication::translate("potmax::SeriesFiles",
                                             "%1 in %2 (scrivere solo il numero):")
                     .arg(ExerciseTexts::QuantityName(x.kind, a), ExerciseTexts::Unit(a))));
    h.rightHtml = Html(QCoreApplication::translate("potmax::SeriesFiles", "Giusto."));
    h.otherHtml =
        Html(QCoreApplication::translate("potmax::SeriesFiles", "Il valore non è giusto."));
    // Captures nothing, so it can still be called after x and digits are gone.
    h.mistakeHtml = [](std::string_view sentence) {
        return Html(QtFreeText(exercises::kExerciseTextContext, sentence));
    };
    return h;
}

} // namespace

std::optional<QString> SaveScores(QWidget* parent, const exercises::ScoreSeries& series) {
    const QStringList filters{
        QCoreApplication::translate("potmax::SeriesFiles",
                                    "CSV per fogli di calcolo italiani (*.csv)"),
        QCoreApplication::translate("potmax::SeriesFiles", "CSV internazionale (*.csv)")};
    // A decimal comma in the default locale preselects the Italian dialect in the dialog; any
    // other decimal point preselects the international one.
    const bool italian = QLocale().decimalPoint() == QStringLiteral(",");
    const std::optional<ChosenFile> file =
        AskSaveFile(parent, QCoreApplication::translate("potmax::SeriesFiles", "Salva risultati"),
                    QCoreApplication::translate("potmax::SeriesFiles", "risultati"), filters,
                    {QStringLiteral("csv"), QStringLiteral("csv")}, italian ? 0 : 1);
    if (!file)
        return std::nullopt;
    // Both filters save as .csv, so the extension can't tell them apart; the filter's index does:
    // 0 is Italian, 1 international.
    const csv::Dialect dialect =
        file->type == 0 ? csv::Dialect::Italian : csv::Dialect::International;
    const std::string text = exercises::ScoresCsv(series.Entries(), dialect, &Translated);
    if (!Write(parent, file->path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        return std::nullopt;
    const int count = static_cast<int>(series.Entries().size());
    return QCoreApplication::translate(
               "potmax::SeriesFiles", "Salvati i risultati di %n esercizi in «%1».", nullptr, count)
        .arg(file->path);
}

QByteArray MoodleFile(const std::vector<exercises::Exercise>& series, int digits) {
    std::vector<moodle::NumericalQuestion> questions;
    // An exercise can give several questions; they are moved out of its temporary list, in order.
    for (const exercises::Exercise& x : series)
        for (moodle::NumericalQuestion& q :
             exercises::MoodleQuestionsOf(x, HtmlOf(x, digits), exercises::kCheckTolerance))
            questions.push_back(std::move(q));
    const std::string xml = moodle::QuizXml("$course$/potmax", questions);
    return QByteArray(xml.data(), static_cast<qsizetype>(xml.size()));
}

std::optional<QString> ExportMoodle(QWidget* parent, const exercises::Exercise& first, int digits) {
    const std::optional<ChosenFile> file = AskSaveFile(
        parent, QCoreApplication::translate("potmax::SeriesFiles", "Esporta per Moodle"),
        QCoreApplication::translate("potmax::SeriesFiles", "esercizi-moodle"),
        {QCoreApplication::translate("potmax::SeriesFiles", "Moodle XML (*.xml)")},
        {QStringLiteral("xml")}, 0);
    if (!file)
        return std::nullopt;
    // The series starts from the number on screen, in its kind and form, whatever the score series
    // has done so far.
    const std::vector<exercises::Exercise> series = exercises::SheetExercises(
        first.chosen, first.number, exercises::ScoreSeries::kLength, first.form);
    if (!Write(parent, file->path, MoodleFile(series, digits)))
        return std::nullopt;
    // Counted by answers, not exercises: five exercises with two answers each are told as 10
    // questions.
    int questions = 0;
    for (const exercises::Exercise& x : series)
        questions += static_cast<int>(x.answers.size());
    return QCoreApplication::translate("potmax::SeriesFiles",
                                       "Esportate %n domande per Moodle in «%1».", nullptr,
                                       questions)
        .arg(file->path);
}

} // namespace potmax
