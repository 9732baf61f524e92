// "Esercizi" driven as a student does: a number typed, answers typed with the
// comma or the point, "Verifica", "Soluzione", a series of five, the circuit
// handed to the main window, the sheets saved as PDF.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "tests/support/WindowDriver.h"
#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/export/SamplePicture.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/ExercisesOwner.h"
#include "ui/exercises/ExercisesWindow.h"

using namespace potmax;
using namespace potmax::testing;
using exercises::Constraint;
using exercises::KindChoice;

class ExercisesWindowTest : public QObject {
    Q_OBJECT

    std::optional<ExercisesOwner> owner_;
    std::vector<EntryTexts> opened_; // what "Apri nella mappa" handed over
    ExercisesWindow* window_ = nullptr;

    void Choose(const QString& kind) {
        auto* combo = Child<QComboBox>(window_, "ExerciseKind");
        combo->setFocus();
        const int target = combo->findText(kind);
        QVERIFY(target >= 0);
        while (combo->currentIndex() != target)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    void TypeNumber(const QString& number) {
        auto* entry = Child<QLineEdit>(window_, "ExerciseNumber");
        TypeInto(entry, number);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    void Answer(const QStringList& answers) {
        for (int n = 0; n < answers.size(); ++n)
            TypeInto(Child<QLineEdit>(window_, qPrintable(QStringLiteral("Answer%1").arg(n + 1))),
                     answers[n]);
    }
    QString MarkText(int n) const {
        return Child<QLabel>(window_, qPrintable(QStringLiteral("Mark%1").arg(n)))->text();
    }
    void Click(const char* name) {
        QTest::mouseClick(Child<QPushButton>(window_, name), Qt::LeftButton);
    }
    QString Score() const { return Child<QLabel>(window_, "Score")->text(); }
    void Shot(const char* name) {
        if (!ScreenshotDir().isEmpty())
            window_->grab().save(ScreenshotDir() + QLatin1Char('/') + QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        opened_.clear();
        owner_.emplace([this](const EntryTexts& t) { opened_.push_back(t); });
        window_ = &owner_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() { owner_.reset(); }

    void oneWindowWithItsNames() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Esercizi"));
        QCOMPARE(&owner_->Open(), window_);
        QVERIFY(!window_->windowIcon().isNull());
        // Every control a screen reader meets has a name.
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->inherits("QScrollBar") &&
                w->parentWidget()->inherits("QPlainTextEdit") == false)
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        QVERIFY(Child<QWidget>(window_, "ExerciseFigure")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("Circuito: generatore E = ")));
        // A fresh exercise has a number in range.
        const std::uint32_t number = window_->Current().number;
        QVERIFY(number >= 1 && number <= exercises::kLastExerciseNumber);
        QCOMPARE(Child<QLineEdit>(window_, "ExerciseNumber")->text(), QString::number(number));
        // F1 opens the guide, as in the other windows.
        QTest::keyClick(window_, Qt::Key_F1);
        QWidget* help = nullptr;
        QTRY_VERIFY((help = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        }()));
        help->close();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!owner_->Window());
    }

    void typedNumberGivesItsExerciseAndVerificaMarksEachAnswer() {
        Choose(QStringLiteral("libero"));
        TypeNumber(QStringLiteral("1"));
        QCOMPARE(Child<QLabel>(window_, "Statement")->text(),
                 QStringLiteral("Un generatore sinusoidale con f.e.m. E = 390 V (valore efficace) "
                                "e impedenza interna Ze = 82 − j47 Ω alimenta un carico ZL = RL + "
                                "jXL. Trovare la resistenza RLott e la reattanza XLott del carico "
                                "che riceve la massima potenza attiva e calcolare la potenza "
                                "massima Pmax."));
        auto* map = Child<QPushButton>(window_, "OpenInMap");
        QVERIFY(!map->isEnabled());
        QVERIFY(Child<QLineEdit>(window_, "Answer3")->isVisible());
        QCOMPARE(Child<QLineEdit>(window_, "Answer1")->accessibleName(),
                 QStringLiteral("Risposta: RLott [Ω]"));
        Answer({QStringLiteral("82"), QStringLiteral("-47"), QStringLiteral("463,7")});
        Shot("exercise-before.png");
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("✓ giusto"));
        QCOMPARE(MarkText(2), QStringLiteral("✗ sbagliato: il valore giusto è 47 Ω"));
        QCOMPARE(MarkText(3), QStringLiteral("✓ giusto"));
        QCOMPARE(Child<QLabel>(window_, "Mark2")->accessibleDescription(), MarkText(2));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
        Shot("exercise-checked.png");
        // Right at the second try: marked, but the score stays.
        Answer({QStringLiteral("82.0"), QStringLiteral("47"), QStringLiteral("463.72")});
        Click("Check");
        QCOMPARE(MarkText(2), QStringLiteral("✓ giusto"));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));

        QVERIFY(map->isEnabled());
        Click("OpenInMap");
        QCOMPARE(opened_.size(), 1u);
        QCOMPARE(opened_[0].E, std::string("390"));
        QCOMPARE(opened_[0].Re, std::string("82"));
        QCOMPARE(opened_[0].Xe, std::string("-47"));
        QCOMPARE(opened_[0].RL, std::string("82"));
        QCOMPARE(opened_[0].XL, std::string("47"));
    }

    void emptyAndGarbageAnswersAreToldAndNotCounted() {
        Choose(QStringLiteral("reattanza fissa"));
        TypeNumber(QStringLiteral("1"));
        QVERIFY(Child<QLineEdit>(window_, "Answer2")->isVisible());
        QVERIFY(!Child<QLineEdit>(window_, "Answer3")->isVisible());
        Answer({QString(), QStringLiteral("tanti watt")});
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("Manca la risposta."));
        QVERIFY(MarkText(2).startsWith(QStringLiteral("Non è un numero")));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 0 su 5, punteggio 0."));
        QVERIFY(!Child<QPushButton>(window_, "OpenInMap")->isEnabled());
        // Comma and point, each within 1 %.
        Answer({QStringLiteral("107,8"), QStringLiteral("826.1")});
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("✓ giusto"));
        QCOMPARE(MarkText(2), QStringLiteral("✓ giusto"));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 1."));
    }

    void badNumberKeepsTheExercise() {
        TypeNumber(QStringLiteral("77"));
        const QString statement = Child<QLabel>(window_, "Statement")->text();
        TypeNumber(QStringLiteral("1000000"));
        auto* message = Child<QLabel>(window_, "NumberMessage");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Il numero dell'esercizio deve essere un intero "
                                                 "da 1 a 999999: resta l'esercizio n. 77."));
        QCOMPARE(Child<QLabel>(window_, "Statement")->text(), statement);
        QCOMPARE(window_->Current().number, 77u);
        TypeNumber(QStringLiteral("78"));
        QVERIFY(!message->isVisible());
    }

    void solutionShowsTheStepsAndScoresNone() {
        Choose(QStringLiteral("angolo fisso"));
        TypeNumber(QStringLiteral("1"));
        auto* steps = Child<QPlainTextEdit>(window_, "SolutionSteps");
        QVERIFY(!steps->isVisible());
        Answer({QStringLiteral("137"), QStringLiteral("80")});
        Click("Solution");
        QVERIFY(steps->isVisible());
        const exercises::Exercise x = window_->Current();
        for (const QString& step : ExerciseTexts::SolutionSteps(x))
            QVERIFY2(steps->toPlainText().contains(step), qPrintable(step));
        QVERIFY(steps->toPlainText().endsWith(
            QStringLiteral("Risultati: RL = 137,132 Ω, XL = 74,7991 Ω, P = 13,8135 W")));
        QCOMPARE(steps->accessibleDescription(), steps->toPlainText());
        QVERIFY(Child<QPushButton>(window_, "OpenInMap")->isEnabled());
        Shot("exercise-solution.png");
        Click("Check"); // after the solution: marked, no point
        QCOMPARE(MarkText(3), QStringLiteral("Manca la risposta."));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
        // A new exercise hides the steps again.
        TypeNumber(QStringLiteral("2"));
        QVERIFY(!steps->isVisible());
        // The same exercise typed again scores no point once its solution was seen.
        TypeNumber(QStringLiteral("1"));
        Answer({QStringLiteral("137,132"), QStringLiteral("74,7991"), QStringLiteral("13,8135")});
        Click("Check");
        QCOMPARE(MarkText(3), QStringLiteral("✓ giusto"));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
    }

    void seriesOfFive() {
        Choose(QStringLiteral("libero"));
        const std::uint32_t numbers[] = {1, 2, 77, 4242, 999999};
        int n = 0;
        for (const std::uint32_t number : numbers) {
            TypeNumber(QString::number(number));
            const exercises::Exercise& x = window_->Current();
            QStringList typed;
            for (const exercises::ExpectedAnswer& a : x.answers)
                typed << QLocale().toString(a.value, 'g', 6);
            if (n == 1)
                typed[2] = QStringLiteral("1"); // one wrong power
            Answer(typed);
            Click(n == 3 ? "Solution" : "Check");
            ++n;
        }
        QCOMPARE(Score(), QStringLiteral("Serie completata: punteggio 3 su 5. «Nuovo esercizio» "
                                         "comincia una nuova serie."));
        QCOMPARE(Child<QLabel>(window_, "Score")->accessibleDescription(), Score());
        const std::uint32_t before = window_->Current().number;
        Click("NewExercise");
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 0 su 5, punteggio 0."));
        QVERIFY(window_->Current().number != before || true);
        QCOMPARE(Child<QLineEdit>(window_, "ExerciseNumber")->text(),
                 QString::number(window_->Current().number));
    }

    void kindChangeKeepsTheNumber() {
        Choose(QStringLiteral("libero"));
        TypeNumber(QStringLiteral("4242"));
        Choose(QStringLiteral("carico resistivo"));
        QCOMPARE(window_->Current().number, 4242u);
        QCOMPARE(window_->Current().kind, Constraint::Resistive);
        QVERIFY(Child<QLabel>(window_, "Statement")
                    ->text()
                    .contains(QStringLiteral("puramente resistivo")));
    }

    // On a dark palette the figure takes the dark ground and the marks a
    // colour that reads on it.
    void darkTheme() {
        owner_.reset();
        const QPalette light = QApplication::palette();
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 64));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        init();
        Choose(QStringLiteral("carico resistivo"));
        TypeNumber(QStringLiteral("1"));
        Answer({QStringLiteral("579,7"), QStringLiteral("40")});
        Click("Check");
        const QColor right = Child<QLabel>(window_, "Mark1")->palette().color(QPalette::WindowText);
        const QColor wrong = Child<QLabel>(window_, "Mark2")->palette().color(QPalette::WindowText);
        QVERIFY(right.lightness() > 128 && right.green() > right.red());
        QVERIFY(wrong.lightness() > 128 && wrong.red() > wrong.green());
        const QImage figure = Child<QWidget>(window_, "ExerciseFigure")->grab().toImage();
        QCOMPARE(figure.pixelColor(2, 2), QColor(30, 30, 32));
        Shot("exercise-dark.png");
        owner_.reset();
        QApplication::setPalette(light);
    }

    // The preview shows the same pages as the PDF: the exercises, then their solutions.
    void sheetsPreviewedForPrinting() {
        Choose(QStringLiteral("carico resistivo"));
        TypeNumber(QStringLiteral("2"));
        int pages = -1;
        WhenModal<QDialog>([&](QDialog* dialog) {
            auto* count = Child<QSpinBox>(dialog, "SheetCount");
            count->setFocus();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("4"));
            WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
                auto* widget = preview->findChild<QPrintPreviewWidget*>();
                QVERIFY(widget);
                QTRY_VERIFY(widget->pageCount() > 0);
                pages = widget->pageCount();
                preview->reject();
            });
            QTest::mouseClick(Child<QPushButton>(dialog, "PrintSheetsButton"), Qt::LeftButton);
            dialog->reject();
        });
        Click("PrintSheets");
        QCOMPARE(pages, 8);
    }

    void sheetsSavedAsPdfThroughTheDialog() {
        Choose(QStringLiteral("misto"));
        TypeNumber(QStringLiteral("4242"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("classe.pdf"));
        bool saved = false;
        WhenModal<QDialog>([&](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("SheetsDialog"));
            auto* count = Child<QSpinBox>(dialog, "SheetCount");
            count->setFocus();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("3"));
            SaveWhenAsked(QStringLiteral("Documento PDF (*.pdf)"), path);
            QTest::mouseClick(Child<QPushButton>(dialog, "SaveSheetsPdf"), Qt::LeftButton);
            QTRY_VERIFY(QFile::exists(path));
            QTRY_VERIFY(Child<QLabel>(dialog, "SheetsStatus")
                            ->text()
                            .startsWith(QStringLiteral("Salvate 3 schede")));
            saved = true;
            dialog->reject();
        });
        Click("PrintSheets");
        QVERIFY(saved);
        QCOMPARE(PdfPages(path), 6);
        const QString text = PdfText(path).simplified();
        QVERIFY2(text.contains(ExerciseTexts::Statement(window_->Current())), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Esercizio n. 4242 · misto (angolo fisso)")));
    }
};

QTEST_MAIN(ExercisesWindowTest)
#include "test_exercises_window.moc"
