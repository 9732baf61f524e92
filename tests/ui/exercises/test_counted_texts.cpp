// Every text that counts something says one thing in the singular and more
// in the plural, in Italian and in English: the sheets saved (read in the
// sheets dialog itself), the rows of an export and the bytes a full disk lacks.
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "tests/support/WindowDriver.h"
#include "tests/ui/export/DialogDriver.h"
#include "ui/common/Language.h"
#include "ui/common/OutsideText.h"
#include "ui/exercises/SheetsDialog.h"
#include "ui/export/ExportProgress.h"
#include "ui/export/WholeFile.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The rows: the language, the count and the text a user reads.
void Rows(const QList<std::tuple<const char*, int, const char*>>& rows) {
    // The columns are declared before the first row, and each row streams its values in this same
    // order. The row's tag joins language and count, as in "it 1", so a failure names the case.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    for (const auto& [language, count, text] : rows)
        QTest::addRow("%s %d", language, count)
            << QString::fromLatin1(language) << count << QString::fromUtf8(text);
}

} // namespace

// Each test is run once for each row of its _data function. It calls Speak before it makes the
// dialog or the text, so that what it reads is already in the row's language.
class CountedTextsTest : public QObject {
    Q_OBJECT

    std::optional<Translations> translations_;

    // Puts the translation of a row's language in place of the one before; whatever is not "en"
    // counts as Italian.
    void Speak(const QString& language) {
        translations_.reset();
        translations_.emplace(language == QLatin1String("en") ? Language::English
                                                              : Language::Italian);
        QVERIFY(translations_->ProgramLoaded());
        translations_->Install();
    }

private slots:
    void initTestCase() {
        // Test mode moves the standard writable folders to places apart from the user's own, so a
        // run leaves those alone.
        QStandardPaths::setTestModeEnabled(true);
        // Stays Italian for the English rows too, which is why they also expect 9.006.001 with
        // points.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Runs after each row, a failed one included, so no translation outlasts the row that
    // installed it.
    void cleanup() { translations_.reset(); }

    void sheetsSaved_data() {
        // The %1 stays in the expected text until the test fills in the path, since the temporary
        // folder differs at each run.
        Rows({{"it", 1, "Salvata 1 scheda in «%1»."},
              {"it", 2, "Salvate 2 schede in «%1»."},
              {"en", 1, "Saved 1 sheet in “%1”."},
              {"en", 2, "Saved 2 sheets in “%1”."}});
    }
    void sheetsSaved() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        Speak(language);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("classe.pdf"));
        SheetsDialog dialog(std::nullopt, 17, exercises::ExerciseForm{});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* sheets = Child<QSpinBox>(dialog, "SheetCount");
        sheets->setFocus();
        // With the old value selected, the typed digits replace it instead of joining it.
        sheets->selectAll();
        QTest::keyClicks(sheets, QString::number(count));
        QCOMPARE(sheets->value(), count);
        // The filter's name is itself translated, so it has to follow the row's language.
        const QString filter = language == QLatin1String("en")
                                   ? QStringLiteral("PDF document (*.pdf)")
                                   : QStringLiteral("Documento PDF (*.pdf)");
        SaveWhenAsked(filter, path);
        QTest::mouseClick(Child<QPushButton>(dialog, "SaveSheetsPdf"), Qt::LeftButton);
        // The file and the status line may come after the click has returned, so both are waited
        // for.
        QTRY_VERIFY(QFile::exists(path));
        auto* status = Child<QLabel>(dialog, "SheetsStatus");
        QTRY_COMPARE(Unbroken(status->text()), text.arg(path));
        QCOMPARE(status->accessibleDescription(), text.arg(path));
    }

    void rowsWritten_data() {
        // The noun follows the rows written, not the total: 1 gives "riga" though the total is in
        // the millions, and 0 takes the plural.
        Rows({{"it", 1, "Scritta 1 riga su 9.006.001"},
              {"it", 0, "Scritte 0 righe su 9.006.001"},
              {"it", 2, "Scritte 2 righe su 9.006.001"},
              {"en", 1, "Written 1 row of 9.006.001"},
              {"en", 2, "Written 2 rows of 9.006.001"}});
    }
    void rowsWritten() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        Speak(language);
        QCOMPARE(ProgressText(count, 9006001, -1), text);
    }

    void bytesLacking_data() {
        Rows({{"it", 1, "ne serve 1 byte."},
              {"it", 2, "ne servono 2 byte."},
              {"en", 1, "1 byte is needed."},
              {"en", 2, "2 bytes are needed."}});
    }
    void bytesLacking() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        Speak(language);
        // The failure is filled in by hand, so no disk has to be full.
        FileFailure full;
        full.cause = FileFailure::Cause::NoRoom;
        full.path = QStringLiteral("/tmp/x.csv");
        full.neededBytes = static_cast<std::uint64_t>(count);
        const QString shown = FailureText(full);
        // Only the end of the message, where the bytes are counted, is compared.
        QVERIFY2(shown.endsWith(text), qPrintable(shown));
    }
};

QTEST_MAIN(CountedTextsTest)
#include "test_counted_texts.moc"
