// The sheets for a class as PDF: one exercise a page with its number, then the
// solutions; pdftotext reads the statements back as the program writes them.
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "core/exercises/SheetNumbers.h"
#include "tests/ui/export/SamplePicture.h"
#include "ui/exercises/ExerciseSheets.h"
#include "ui/exercises/ExerciseTexts.h"

using namespace potmax;
using namespace potmax::exercises;
using potmax::testing::PdfPages;
using potmax::testing::Poppler;

namespace {

// The text of one page, counted from 1: first and last page are the same, and "-" sends the text
// to standard output. Runs of spaces and line breaks become single spaces, so a sentence wrapped
// over two lines is still found whole.
QString PageText(const QString& path, int page) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), path, QStringLiteral("-")})
        .simplified();
}

} // namespace

// One PDF is made for each row and read back page by page. The expected texts come from the same
// exercises that were printed, so the test holds whatever exercises are drawn.
class ExerciseSheetsTest : public QObject {
    Q_OBJECT

private slots:
    // Set before any row runs, so the PDF and the expected texts are made under the same default
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void sheetsReadBack_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        // A case by its enum's value; -1 for mixed.
        QTest::newRow("libero") << static_cast<int>(Constraint::None) << 3;
        QTest::newRow("angolo fisso") << static_cast<int>(Constraint::FixedAngle) << 4;
        QTest::newRow("misto") << -1 << 5;
    }
    void sheetsReadBack() {
        QFETCH(int, kind);
        QFETCH(int, count);
        // A negative kind leaves KindChoice as its default constructor makes it; any other value
        // is turned back into the enum it was cast from.
        const std::vector<Exercise> sheets = SheetExercises(
            kind < 0 ? KindChoice() : KindChoice(static_cast<Constraint>(kind)), 4242, count);
        QCOMPARE(static_cast<int>(sheets.size()), count);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("schede.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ExerciseSheets::Pdf(sheets));
        // Closing writes out what is still buffered, before other programs open the file by its
        // path.
        file.close();
        // Each exercise takes one page and its solution another: 3 exercises make 6 pages.
        QCOMPARE(PdfPages(path), 2 * count);
        // The temporary folder goes at the end of the row, so a copy is kept when a screenshot
        // folder is given. The mixed row's is named sheets--1.pdf.
        if (!testing::ScreenshotDir().isEmpty())
            QFile::copy(path,
                        testing::ScreenshotDir() + QStringLiteral("/sheets-%1.pdf").arg(kind));

        // All the exercises come first, then the solutions in the same order. With 3 sheets, n = 0
        // is read from pages 1 and 4, n = 2 from pages 3 and 6.
        for (int n = 0; n < count; ++n) {
            const Exercise& x = sheets[static_cast<std::size_t>(n)];
            const QString page = PageText(path, n + 1);
            QVERIFY2(page.startsWith(QStringLiteral("Scheda %1 di %2").arg(n + 1).arg(count)),
                     qPrintable(page));
            // The exercise's own number, unlike its place among the sheets, is printed on the
            // solution page too and ties the two together.
            QVERIFY2(page.contains(QStringLiteral("Esercizio n. %1").arg(x.number)),
                     qPrintable(page));
            QVERIFY2(page.contains(ExerciseTexts::Statement(x)), qPrintable(page));
            // The figure's labels are text too.
            QVERIFY2(page.contains(QStringLiteral("E = %1 V").arg(x.generator.E)),
                     qPrintable(page));
            // A line to fill in for each answer, and no answer given away.
            for (const ExpectedAnswer& a : x.answers)
                QVERIFY(page.contains(ExerciseTexts::QuantityName(x.kind, a.quantity) +
                                      QStringLiteral(" = ____")));
            // Looks for the first result alone, so the list must hold at least one.
            QVERIFY(!page.contains(ExerciseTexts::Results(x).first()));

            const QString solution = PageText(path, count + n + 1);
            QVERIFY2(solution.startsWith(QStringLiteral("Soluzione della scheda %1 (esercizio "
                                                        "n. %2)")
                                             .arg(n + 1)
                                             .arg(x.number)),
                     qPrintable(solution));
            // Each step is looked for by itself, so their order on the page is not checked; a
            // failure shows the step beside the whole page.
            for (const QString& step : ExerciseTexts::SolutionSteps(x))
                QVERIFY2(solution.contains(step),
                         qPrintable(step + QStringLiteral(" | ") + solution));
            // The results, instead, must stand together in their order, parted by commas.
            QVERIFY2(solution.contains(ExerciseTexts::Results(x).join(QStringLiteral(", "))),
                     qPrintable(solution));
        }
    }
};

QTEST_MAIN(ExerciseSheetsTest)
#include "test_exercise_sheets.moc"
