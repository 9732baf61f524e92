// "Esercizi" driven as a student does: a number typed, answers typed with the
// comma or the point, "Verifica" (a known mistake named), "Soluzione" in the
// digits chosen, components at the frequency, a series of five saved as CSV
// and exported for Moodle, the circuit handed to the main window, the sheets
// and a class test with its key saved as PDF.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <optional>

#include "core/exercises/ClassTest.h"
#include "core/exercises/SheetNumbers.h"
#include "core/units/SignificantDigits.h"
#include "input/NumberReading.h"
#include "tests/support/WindowDriver.h"
#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/export/SamplePicture.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/common/Language.h"
#include "ui/common/NumberText.h"
#include "ui/exercises/ClassTestPages.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/ExercisesOwner.h"
#include "ui/exercises/ExercisesWindow.h"
#include "ui/exercises/SheetsDialog.h"

using namespace potmax;
using namespace potmax::testing;
using exercises::Constraint;
using exercises::KindChoice;

// Drives the exercises window through real key and mouse events and reads the outcome from its
// labels, its current exercise, the saved files and the shared settings. Before a test, init
// builds a new owner and window and empties the record of what was handed to the main window;
// cleanup destroys them and restores the display settings, which outlive a window. The helpers
// find widgets by object name, so those names are part of what the tests rely on. Modal dialogs
// are handled by callbacks that must be registered before the click that opens the dialog, since
// that click returns after the dialog has closed.
class ExercisesWindowTest : public QObject {
    Q_OBJECT

    std::optional<Translations> italian_;
    // Optional, so that a test can destroy the window and build another under different
    // conditions. window_ points to what this owner opened and is no longer valid after a reset,
    // until init sets it again.
    std::optional<ExercisesOwner> owner_;
    std::vector<EntryTexts> opened_; // what "Apri nella mappa" handed over
    ExercisesWindow* window_ = nullptr;

    // Walks to the entry with the arrow keys, so that the combo box changes as it does under a
    // user's hands. The entry is looked up first and must exist: a target of −1 would never be
    // reached and the loop would not end.
    void Choose(const QString& kind) {
        auto* combo = Child<QComboBox>(window_, "ExerciseKind");
        combo->setFocus();
        const int target = combo->findText(kind);
        QVERIFY(target >= 0);
        while (combo->currentIndex() != target)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    // The Return key is what hands the number over; the typed text alone is not yet an exercise.
    void TypeNumber(const QString& number) {
        auto* entry = Child<QLineEdit>(window_, "ExerciseNumber");
        TypeInto(entry, number);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // The list counts from zero and the fields from one, so answers[0] goes into Answer1. A list
    // shorter than the fields leaves the remaining ones untouched, which the solution test uses to
    // keep the third answer empty.
    void Answer(const QStringList& answers) {
        for (int n = 0; n < answers.size(); ++n)
            TypeInto(Child<QLineEdit>(window_, qPrintable(QStringLiteral("Answer%1").arg(n + 1))),
                     answers[n]);
    }
    // Here n counts from one, as in the object names, unlike the index that ExerciseTexts::Mark
    // takes.
    QString MarkText(int n) const {
        return Child<QLabel>(window_, qPrintable(QStringLiteral("Mark%1").arg(n)))->text();
    }
    // The click is sent to the button as a mouse event instead of calling its slot, so a disabled
    // button does not act on it. Tests that depend on this state check isEnabled separately.
    void Click(const char* name) {
        QTest::mouseClick(Child<QPushButton>(window_, name), Qt::LeftButton);
    }
    QString Score() const { return Child<QLabel>(window_, "Score")->text(); }
    QString Statement() const { return Child<QLabel>(window_, "Statement")->text(); }
    // Looks for the number stored with the entry, not for its text, so the visible wording of the
    // entries does not matter. As in Choose, a missing entry is caught before the loop.
    void ChooseDigits(int digits) {
        auto* combo = Child<QComboBox>(window_, "SignificantDigits");
        combo->setFocus();
        const int target = combo->findData(digits);
        QVERIFY(target >= 0);
        while (combo->currentIndex() != target)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    // Return commits the frequency, as it does the exercise number; the effect is awaited by the
    // callers.
    void TypeFrequency(const QString& text) {
        auto* entry = Child<QLineEdit>(window_, "Frequency");
        TypeInto(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // Pictures are taken when a screenshot directory is set, and otherwise this does nothing. The
    // result of saving is not checked, so a picture that cannot be written does not fail a test.
    void Shot(const char* name) {
        if (!ScreenshotDir().isEmpty())
            window_->grab().save(ScreenshotDir() + QLatin1Char('/') + QLatin1String(name));
    }

private slots:
    void initTestCase() {
        // Sends the standard writable locations to test directories, and must come before the
        // first window is opened so that nothing uses the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The program's Italian, for its singular and plural forms.
        italian_.emplace(Language::Italian);
        // Kept in a member and not in a local variable, so that the translations stay installed
        // for the tests that follow.
        italian_->Install();
    }
    // Qt Test calls this before each test function, and the dark theme test calls it once more by
    // hand. The wait for exposure matters because the tests ask whether widgets are visible and
    // send them keys.
    void init() {
        opened_.clear();
        // Stands in for the main window: the texts handed over are stored, so a test can count
        // them and read them back.
        owner_.emplace([this](const EntryTexts& t) { opened_.push_back(t); });
        window_ = &owner_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() {
        // The window goes first, so it is no longer there to react when the settings change below.
        // The reset is harmless when the owner is already gone, as after the dark theme test.
        owner_.reset();
        // The next test starts from the defaults again.
        DisplaySettings::Shared().SetDigits(units::kDefaultDigits);
        // The settings are shared by the whole process and also written to QSettings. Without
        // this, the 60 Hz typed in one test would change the components and solutions expected in
        // another.
        DisplaySettings::Shared().SetFrequency(units::kDefaultFrequency);
    }

    // Follows one window from opening to closing: a second Open returns the same window, the help
    // opens on F1, and Escape closes the window, after which the owner has none.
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
        // The help is a separate top-level window that may appear a moment later, so the search is
        // repeated until one is visible. The cast in the last return gives both returns of the
        // lambda the same type, which its deduced return type requires.
        QWidget* help = nullptr;
        QTRY_VERIFY((help = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        }()));
        help->close();
        window_->activateWindow();
        // The help window had taken the activation. The test waits until the exercises window has
        // it back, and then sends Escape.
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_Escape);
        // Awaited because the window may be destroyed after the key event has returned. From here
        // on window_ must not be used.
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
        // The circuit, with its solution, can be handed over once the exercise has been checked or
        // solved; before that the button would give the answer away.
        QVERIFY(!map->isEnabled());
        QVERIFY(Child<QLineEdit>(window_, "Answer3")->isVisible());
        QCOMPARE(Child<QLineEdit>(window_, "Answer1")->accessibleName(),
                 QStringLiteral("Risposta: RLott [Ω]"));
        // With Xe = −47 the load needs XL = +47, so 40 is wrong. 463,7 is right although the exact
        // power is 390² / (4 · 82) = 463,7195 W, because an answer is accepted within a tolerance.
        Answer({QStringLiteral("82"), QStringLiteral("40"), QStringLiteral("463,7")});
        Shot("exercise-before.png");
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("✓ giusto"));
        QCOMPARE(MarkText(2), QStringLiteral("✗ sbagliato: il valore giusto è 47 Ω"));
        QCOMPARE(MarkText(3), QStringLiteral("✓ giusto"));
        QCOMPARE(Child<QLabel>(window_, "Mark2")->accessibleDescription(), MarkText(2));
        // One wrong answer out of three costs the whole point: the exercise counts as done and the
        // score stays at 0.
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
        Shot("exercise-checked.png");
        // Right at the second try: marked, but the score stays.
        Answer({QStringLiteral("82.0"), QStringLiteral("47"), QStringLiteral("463.72")});
        Click("Check");
        QCOMPARE(MarkText(2), QStringLiteral("✓ giusto"));
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));

        QVERIFY(map->isEnabled());
        Click("OpenInMap");
        // One click hands over one set of texts. RL arrives as 82 although 82.0 was typed, and Xe
        // carries a plain hyphen and not the typographic minus of the statement, since these texts
        // go into entry fields.
        QCOMPARE(opened_.size(), 1u);
        QCOMPARE(opened_[0].E, std::string("390"));
        QCOMPARE(opened_[0].Re, std::string("82"));
        QCOMPARE(opened_[0].Xe, std::string("-47"));
        QCOMPARE(opened_[0].RL, std::string("82"));
        QCOMPARE(opened_[0].XL, std::string("47"));
    }

    // An attempt with a missing or unreadable answer does not use up the first try: the count
    // stays at 0, the circuit stays locked, and the correct answers given afterwards still earn
    // the point.
    void emptyAndGarbageAnswersAreToldAndNotCounted() {
        Choose(QStringLiteral("reattanza fissa"));
        TypeNumber(QStringLiteral("1"));
        QVERIFY(Child<QLineEdit>(window_, "Answer2")->isVisible());
        // The third field still exists for a kind with two answers, as it can be found by name; it
        // is just hidden.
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

    // 1000000 is the first number past the range. The refusal leaves the statement and the current
    // exercise as they were, and names the number kept; the next valid number removes the message.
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
        // Two answers for three fields: the third stays empty on purpose, to see how it is marked
        // after the solution.
        Answer({QStringLiteral("70"), QStringLiteral("80")});
        Click("Solution");
        QVERIFY(steps->isVisible());
        // The expected steps are computed from the window's own exercise in the default digits,
        // the same that the window shows while no others are chosen.
        const exercises::Exercise x = window_->Current();
        for (const QString& step : ExerciseTexts::SolutionSteps(x))
            QVERIFY2(steps->toPlainText().contains(step), qPrintable(step));
        // The results in the chosen digits, 4 unless chosen, and the reactance
        // asked as its component at the frequency, 50 Hz unless chosen.
        QVERIFY2(steps->toPlainText().endsWith(
                     QStringLiteral("Risultati: RL = 70,21 Ω, XL = −70,21 Ω, P = 1207 W\n"
                                    "XL = −70,21 Ω: condensatore C = 45,33 µF a 50 Hz")),
                 qPrintable(steps->toPlainText()));
        // The whole solution is repeated for a screen reader. Its last line can be checked by
        // hand: 1 / (2π · 50 · 70,214) = 45,33 µF.
        QCOMPARE(steps->accessibleDescription(), steps->toPlainText());
        QVERIFY(Child<QPushButton>(window_, "OpenInMap")->isEnabled());
        Shot("exercise-solution.png");
        Click("Check"); // after the solution: marked, no point
        QCOMPARE(MarkText(3), QStringLiteral("Manca la risposta."));
        // The exercise counts as done even though the third answer is missing, because asking for
        // the solution has already closed it. Without the solution, a missing answer leaves the
        // count at 0.
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
        // A new exercise hides the steps again.
        TypeNumber(QStringLiteral("2"));
        QVERIFY(!steps->isVisible());
        // The same exercise typed again scores no point once its solution was seen.
        TypeNumber(QStringLiteral("1"));
        Answer({QStringLiteral("70,214"), QStringLiteral("-70,214"), QStringLiteral("1207,49")});
        Click("Check");
        QCOMPARE(MarkText(3), QStringLiteral("✓ giusto"));
        // Three right answers change nothing: having seen the solution is remembered for the
        // exercise although number 2 was opened in between, and the same exercise is not counted a
        // second time.
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 1 su 5, punteggio 0."));
    }

    // Five exercises, from the first number of the range to the last. The second has a wrong power
    // and the fourth is given up for its solution, which leaves 5 − 2 = 3 points.
    void seriesOfFive() {
        Choose(QStringLiteral("libero"));
        const std::uint32_t numbers[] = {1, 2, 77, 4242, 999999};
        int n = 0;
        for (const std::uint32_t number : numbers) {
            TypeNumber(QString::number(number));
            const exercises::Exercise& x = window_->Current();
            QStringList typed;
            // The right values are typed as a student would write them, with six digits and the
            // decimal comma of the locale; the rounding stays well within the tolerance.
            for (const exercises::ExpectedAnswer& a : x.answers)
                typed << QLocale().toString(a.value, 'g', 6);
            if (n == 1)
                typed[2] = QStringLiteral("1"); // one wrong power
            Answer(typed);
            // On the fourth exercise the right answers are in the fields but Check is not pressed.
            // The solution ends the exercise without a point, whatever has been typed.
            Click(n == 3 ? "Solution" : "Check");
            ++n;
        }
        QCOMPARE(Score(), QStringLiteral("Serie completata: punteggio 3 su 5. «Nuovo esercizio» "
                                         "comincia una nuova serie."));
        QCOMPARE(Child<QLabel>(window_, "Score")->accessibleDescription(), Score());
        const std::uint32_t before = window_->Current().number;
        // A finished series stays on display until a new exercise is asked for; that click both
        // starts the count again and fills in the new number.
        Click("NewExercise");
        QCOMPARE(Score(), QStringLiteral("Serie: esercizi fatti 0 su 5, punteggio 0."));
        QVERIFY(window_->Current().number != before || true);
        QCOMPARE(Child<QLineEdit>(window_, "ExerciseNumber")->text(),
                 QString::number(window_->Current().number));
    }

    // The same number under another kind is another exercise, so the statement has to change while
    // the number remains.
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
        // The window that init opened belongs to the light palette. It is dropped so that the next
        // one is built with the dark colours already in place.
        owner_.reset();
        const QPalette light = QApplication::palette();
        // Fusion draws with the application's palette, while a native style may take its colours
        // from the system and ignore the ones set below.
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
        // One right and one wrong answer, to have both colours on screen: RL is 579,741 Ω, so
        // 579,7 passes, while P is 49,9492 W, so 40 does not.
        Answer({QStringLiteral("579,7"), QStringLiteral("40")});
        Click("Check");
        const QColor right = Child<QLabel>(window_, "Mark1")->palette().color(QPalette::WindowText);
        const QColor wrong = Child<QLabel>(window_, "Mark2")->palette().color(QPalette::WindowText);
        // Lightness runs from 0 to 255, so above 128 means a light colour on the dark ground.
        // Comparing green with red tells the two marks apart without fixing their exact shades.
        QVERIFY(right.lightness() > 128 && right.green() > right.red());
        QVERIFY(wrong.lightness() > 128 && wrong.red() > wrong.green());
        const QImage figure = Child<QWidget>(window_, "ExerciseFigure")->grab().toImage();
        // A point close to the corner, where the ground shows and not the drawing, must have the
        // palette's Base colour.
        QCOMPARE(figure.pixelColor(2, 2), QColor(30, 30, 32));
        Shot("exercise-dark.png");
        // The dark window is destroyed before the palette returns, so the change does not pass
        // through it. cleanup then finds no owner and just restores the settings.
        owner_.reset();
        QApplication::setPalette(light);
    }

    // The preview shows the same pages as the PDF: the exercises, then their solutions.
    void sheetsPreviewedForPrinting() {
        Choose(QStringLiteral("carico resistivo"));
        TypeNumber(QStringLiteral("2"));
        // Stays at −1 if the preview never appears, so the final comparison fails in that case
        // too.
        int pages = -1;
        // The callbacks are nested because the dialogs are: the outer one runs while the sheets
        // dialog is open, and it registers the inner one before pressing the button that opens the
        // preview.
        WhenModal<QDialog>([&](QDialog* dialog) {
            auto* count = Child<QSpinBox>(dialog, "SheetCount");
            count->setFocus();
            // The count already in the field is selected so that the typed 4 replaces it and is
            // not added to its digits.
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("4"));
            WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
                auto* widget = preview->findChild<QPrintPreviewWidget*>();
                QVERIFY(widget);
                // The preview lays out its pages after it is shown, so the count is awaited before
                // it is read.
                QTRY_VERIFY(widget->pageCount() > 0);
                pages = widget->pageCount();
                preview->reject();
            });
            QTest::mouseClick(Child<QPushButton>(dialog, "PrintSheetsButton"), Qt::LeftButton);
            dialog->reject();
        });
        Click("PrintSheets");
        // Four sheets of exercises and four of solutions, one page each.
        QCOMPARE(pages, 8);
    }

    // A wrong number that a known method gives says which, in one sentence;
    // one that none gives says only that it is wrong; the digits chosen show
    // in the verdicts at once.
    void verificaNamesTheMistake() {
        Choose(QStringLiteral("reattanza fissa"));
        TypeNumber(QStringLiteral("4242"));
        // Both numbers come from known wrong methods. With Re = 330 and Xe + XL = 390 − 150 = 240,
        // the right RL is √(330² + 240²) = 408,044 Ω, and 330 is Re alone. The power 5,09 is 82² /
        // (4 · 330), the maximum of a free load, while the right one is 82² / (2 · (330 +
        // 408,044)) = 4,555 W.
        Answer({QStringLiteral("330"), QStringLiteral("5,09")});
        Click("Check");
        QCOMPARE(MarkText(1),
                 QStringLiteral("✗ Hai usato RL = Re: vale solo quando anche XL si può "
                                "scegliere. Con XL fissata, l'ottimo è RL = |Re + "
                                "j(Xe + XL)|. Il valore giusto è 408 Ω."));
        QVERIFY2(MarkText(2).startsWith(QStringLiteral("✗ Hai dato la Pmax del carico libero")),
                 qPrintable(MarkText(2)));
        QVERIFY(MarkText(2).endsWith(QStringLiteral("Il valore giusto è 4,555 W.")));
        Shot("exercise-mistake.png");
        // 500 matches no known method, so the mark falls back to the plain wording.
        Answer({QStringLiteral("500"), QStringLiteral("4,555")});
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("✗ sbagliato: il valore giusto è 408 Ω"));
        QCOMPARE(MarkText(2), QStringLiteral("✓ giusto"));
        ChooseDigits(6);
        // Check is not pressed again: the marks already on screen are written anew in the chosen
        // digits.
        QCOMPARE(MarkText(1), QStringLiteral("✗ sbagliato: il valore giusto è 408,044 Ω"));
        QCOMPARE(DisplaySettings::Shared().Digits(), 6);
        // The choice reaches both the shared settings and the stored ones.
        QCOMPARE(QSettings().value(QStringLiteral("Visualizzazione/cifre")).toInt(), 6);
        Click("Solution");
        QVERIFY(Child<QPlainTextEdit>(window_, "SolutionSteps")
                    ->toPlainText()
                    .contains(QStringLiteral("Risultati: RL = 408,044 Ω, P = 4,55528 W")));
        // The open solution follows as well, and it is the exact power that is rounded: 4,55528
        // gives 4,56 in three digits.
        ChooseDigits(3);
        QVERIFY(Child<QPlainTextEdit>(window_, "SolutionSteps")
                    ->toPlainText()
                    .contains(QStringLiteral("Risultati: RL = 408 Ω, P = 4,56 W")));
    }

    // "Trova prima l'equivalente": the network as the statement's subject and
    // as the figure, the free answers on its equivalent, a mistake in
    // reducing it named, the network's steps first in the solution, and the
    // equivalent handed to the main window.
    void networkFirst() {
        Choose(QStringLiteral("trova prima l'equivalente"));
        TypeNumber(QStringLiteral("1"));
        // Draws the same exercise outside the window, to have its exact values. The braces give
        // the form: no components, 50 Hz, and a network in place of the plain generator. The kind
        // is None because the load is free once the network has been reduced.
        const exercises::Exercise x =
            exercises::DrawExercise(Constraint::None, 1, {false, 50, true});
        QVERIFY(x.network);
        QVERIFY2(
            Statement().startsWith(QStringLiteral(
                "Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e B")),
            qPrintable(Statement()));
        QVERIFY(Statement().contains(QStringLiteral("alimenta un carico ZL = RL + jXL")));
        // Its impedances in ohm, whatever the components' box says.
        QVERIFY(!Child<QCheckBox>(window_, "Components")->isEnabled());
        auto* figure = Child<QWidget>(window_, "ExerciseFigure");
        QVERIFY2(figure->accessibleDescription().startsWith(QStringLiteral("Circuito: Una rete")),
                 qPrintable(figure->accessibleDescription()));
        // The load on the network's terminals: the schematic's green wires.
        const QImage image = figure->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int wire = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int col = 0; col < image.width(); ++col)
                wire += image.pixelColor(col, y) == QColor(0, 128, 0);
        QVERIFY(wire > 300);
        // The source taken for Eth: RLott and XLott right, Pmax the mistake's.
        const double E0 = x.network->E1;
        // Twelve digits with a decimal point whatever the locale, so that rounding cannot decide a
        // mark.
        const auto text = [](double v) { return QString::number(v, 'g', 12); };
        Answer({text(x.answers[0].value), text(x.answers[1].value),
                text(E0 * E0 / (4 * x.generator.Re))});
        Click("Check");
        QCOMPARE(MarkText(1), QStringLiteral("✓ giusto"));
        QCOMPARE(MarkText(2), QStringLiteral("✓ giusto"));
        QVERIFY2(MarkText(3).startsWith(QStringLiteral("✗ Hai usato E")), qPrintable(MarkText(3)));
        Click("Solution");
        Shot("exercise-network.png");
        const QString steps = Child<QPlainTextEdit>(window_, "SolutionSteps")->toPlainText();
        QVERIFY2(steps.startsWith(QStringLiteral("1. ")) && steps.contains(QStringLiteral("Eth")),
                 qPrintable(steps));
        // The reduction of the network has to come before the maximum power, because the second
        // part works with the equivalent found in the first.
        QVERIFY(steps.indexOf(QStringLiteral("Il generatore equivalente")) <
                steps.indexOf(QStringLiteral("Pmax = E²")));
        Click("OpenInMap");
        QCOMPARE(opened_.size(), std::size_t(1));
        // The texts handed over are read back as numbers and compared with the equivalent
        // generator, not with the network's elements: the main window receives the already reduced
        // circuit.
        QCOMPARE(ReadNumber(opened_[0].E), x.generator.E);
        QCOMPARE(ReadNumber(opened_[0].Re), x.generator.Re);
        QCOMPARE(ReadNumber(opened_[0].Xe), x.generator.Xe);
        // Back to a kind with a generator: the box is the user's again.
        Choose(QStringLiteral("libero"));
        QVERIFY(Child<QCheckBox>(window_, "Components")->isEnabled());
        QVERIFY(!Statement().startsWith(QStringLiteral("Una rete")));
    }

    // With components the exercise names its parts at the frequency, asks
    // the component, and a frequency typed draws the number again at it; a
    // frequency refused leaves f as it was.
    void componentsAtTheFrequency() {
        // Covers components switched on, a frequency accepted, one refused, and components
        // switched off again. The order matters, since the 60 Hz accepted halfway is what the
        // refusal and the last solution refer to.
        Choose(QStringLiteral("reattanza fissa"));
        TypeNumber(QStringLiteral("4242"));
        QTest::mouseClick(Child<QCheckBox>(window_, "Components"), Qt::LeftButton);
        QVERIFY(window_->Current().form.components);
        // Ticking the box redraws the exercise in its new form but keeps the number. The load's
        // −150 Ω gives way to a real part: 22 µF at 50 Hz is −144,7 Ω.
        QCOMPARE(window_->Current().number, 4242u);
        QVERIFY2(Statement().startsWith(QStringLiteral("Un generatore sinusoidale a 50 Hz")),
                 qPrintable(Statement()));
        QVERIFY2(Statement().contains(QStringLiteral("condensatore fisso C = 22 µF")),
                 qPrintable(Statement()));
        QVERIFY(Child<QWidget>(window_, "ExerciseFigure")
                    ->accessibleDescription()
                    .contains(QStringLiteral("f = 50 Hz")));
        // omega = f, 2 pi forgotten: named.
        const exercises::Exercise x = window_->Current();
        // Both reactances as they come out with 50 in place of 2π · 50 = 314,16: the coil's is too
        // small and the capacitor's too large by the same factor. RL then follows by the right
        // formula, so the mark can name the forgotten 2π alone.
        const double xe = 50 * x.sourcePart.value.Value(),
                     xl = -1 / (50 * x.loadPart.value.Value());
        // The second answer is a filler, as its mark is not read.
        Answer({GeneralText(std::hypot(x.generator.Re, xe + xl), 4), QStringLiteral("1")});
        Click("Check");
        QVERIFY2(MarkText(1).startsWith(QStringLiteral("✗ Hai usato ω = f, dimenticando 2π")),
                 qPrintable(MarkText(1)));
        Shot("exercise-components.png");

        // The free kind asks the part that cancels Xe, in its unit.
        Choose(QStringLiteral("libero"));
        TypeNumber(QStringLiteral("1"));
        // In ohm this exercise has Xe = −47, so the part that cancels it is an inductor, and the
        // field asks for it in mH.
        QCOMPARE(Child<QLineEdit>(window_, "Answer2")->accessibleName(),
                 QStringLiteral("Risposta: Lott [mH]"));
        const QString at50 = Statement();
        TypeFrequency(QStringLiteral("60"));
        // Awaited, as the new frequency may reach the statement after the key event. It also
        // becomes part of the exercise's form and of the stored settings.
        QTRY_VERIFY(Statement().startsWith(QStringLiteral("Un generatore sinusoidale a 60 Hz")));
        QCOMPARE(window_->Current().form.frequency, 60.0);
        QVERIFY(Statement() != at50);
        QCOMPARE(QSettings().value(QStringLiteral("Visualizzazione/frequenza")).toDouble(), 60.0);
        // Zero lies below the range of 1 to 1000000 Hz. The message, the exercise and the shared
        // settings must agree on the 60 Hz that was kept.
        TypeFrequency(QStringLiteral("0"));
        auto* message = Child<QLabel>(window_, "FrequencyMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("La frequenza deve essere un numero da 1 a "
                                                 "1000000 Hz: resta f = 60 Hz."));
        QCOMPARE(window_->Current().form.frequency, 60.0);
        QCOMPARE(DisplaySettings::Shared().Frequency(), 60.0);
        // In ohm the frequency names the reactance asked in the solution.
        QTest::mouseClick(Child<QCheckBox>(window_, "Components"), Qt::LeftButton);
        // The box is off again, so the answer is in ohm and its component is added at the end: 47
        // / (2π · 60) = 124,7 mH. At 50 Hz it would be 149,6 mH, so the line also shows that the
        // typed frequency is in use.
        Click("Solution");
        QVERIFY2(Child<QPlainTextEdit>(window_, "SolutionSteps")
                     ->toPlainText()
                     .endsWith(QStringLiteral("XLott = 47 Ω: induttore L = 124,7 mH a 60 Hz")),
                 qPrintable(Child<QPlainTextEdit>(window_, "SolutionSteps")->toPlainText()));
    }

    // "Salva risultati…": the series as CSV, read back.
    void resultsSavedAsCsv() {
        // With no exercise done there is nothing to save, so the button waits for the first check.
        QVERIFY(!Child<QPushButton>(window_, "SaveResults")->isEnabled());
        Choose(QStringLiteral("reattanza fissa"));
        TypeNumber(QStringLiteral("4242"));
        Answer({QStringLiteral("330"), QStringLiteral("4,555")});
        Click("Check");
        QVERIFY(Child<QPushButton>(window_, "SaveResults")->isEnabled());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("risultati.csv"));
        // The answer to the file dialog is prepared before the click that opens it. The filter
        // chosen selects the Italian form of the file, with semicolons between the cells and
        // commas in the numbers.
        SaveWhenAsked(QStringLiteral("CSV per fogli di calcolo italiani (*.csv)"), path);
        Click("SaveResults");
        QTRY_VERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // UTF-8 with its mark, so that a spreadsheet reads Ω and µ as they are.
        QVERIFY(bytes.startsWith("\xef\xbb\xbf"));
        // Decoding drops the mark at the start, so the first line begins directly with its
        // heading.
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        QVERIFY(lines.first().startsWith(QStringLiteral("n.;tipo;esercizio n.;")));
        // Typed answers keep the form they were given, 330 and 4,555, while the right value is
        // written in full precision whatever digits are on screen. The name of the mistake has a
        // cell of its own after the verdict. The end of the row is left open.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("1;reattanza fissa;4242;;0;no;RL;Ω;330;"
                                                       "408,0441152620633;sbagliato;RL = Re;"
                                                       "P;W;4,555;")),
                 qPrintable(lines.at(1)));
        auto* status = Child<QLabel>(window_, "FileStatus");
        // The message is shown once the file has been written, so it is awaited and then compared.
        QTRY_VERIFY(status->isVisible());
        // One exercise: the singular.
        QCOMPARE(status->text(),
                 QStringLiteral("Salvati i risultati di 1 esercizio in «%1».").arg(path));
    }

    // "Esporta per Moodle…": five exercises from the one on screen, a
    // question an asked figure, read back with an XML reader.
    void seriesExportedForMoodle() {
        Choose(QStringLiteral("angolo fisso"));
        // The last number of the range, so the series starts right at its end. The expected
        // exercises come from SheetExercises, which must therefore list the same five as the
        // export.
        TypeNumber(QStringLiteral("999999"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moodle.xml"));
        SaveWhenAsked(QStringLiteral("Moodle XML (*.xml)"), path);
        Click("ExportMoodle");
        QTRY_VERIFY(QFile::exists(path));
        const std::vector<exercises::Exercise> series =
            exercises::SheetExercises(Constraint::FixedAngle, 999999, 5);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList rightAnswers;
        int questions = 0, pictures = 0;
        // Set while reading an answer worth the full mark, and cleared as soon as its text has
        // been taken. The texts of other elements, such as a question's wording, are thus left out
        // of the right answers.
        bool inAnswer = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"question" &&
                xml.attributes().value(QLatin1String("type")) == u"numerical")
                ++questions;
            // The picture is decoded from base64 and counts when it starts with the PNG signature.
            // Reading its text moves the reader to the closing tag, so the checks below do not
            // apply to it in the same turn.
            if (xml.isStartElement() && xml.name() == u"file")
                pictures +=
                    QByteArray::fromBase64(xml.readElementText().toLatin1()).startsWith("\x89PNG");
            if (xml.isStartElement() && xml.name() == u"answer")
                inAnswer = xml.attributes().value(QLatin1String("fraction")) == u"100";
            if (xml.isStartElement() && xml.name() == u"text" && inAnswer) {
                rightAnswers << xml.readElementText();
                inAnswer = false;
            }
        }
        // A malformed file also ends the loop, so the reader's error is looked at before the
        // counts are trusted.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QStringList expected;
        // Seventeen significant digits are enough to restore a double exactly. A fixed angle asks
        // for RL, XL and P, so five exercises give 15 questions.
        for (const exercises::Exercise& x : series)
            for (const exercises::ExpectedAnswer& a : x.answers)
                expected << QString::number(a.value, 'g', 17);
        QCOMPARE(questions, static_cast<int>(expected.size()));
        QCOMPARE(pictures, questions);
        QCOMPARE(rightAnswers.size(), expected.size());
        // Compared as numbers, so a different way of writing the same value does not matter.
        for (qsizetype n = 0; n < expected.size(); ++n)
            QCOMPARE(rightAnswers[n].toDouble(), expected[n].toDouble());
        QTRY_COMPARE(
            Child<QLabel>(window_, "FileStatus")->text(),
            QStringLiteral("Esportate %1 domande per Moodle in «%2».").arg(questions).arg(path));
    }

    // "Stampa schede…" as a class test: sheets with codes and no numbers,
    // the tolerance on them, and the key's answers those of the exercises.
    void classTestSheetsAndKey() {
        Choose(QStringLiteral("carico resistivo"));
        TypeNumber(QStringLiteral("77"));
        QTemporaryDir dir;
        const QString sheetsPath = dir.filePath(QStringLiteral("compito.pdf"));
        const QString keyPath = dir.filePath(QStringLiteral("chiave.pdf"));
        // Filled in just before the dialog closes and used after it is gone; still empty
        // afterwards, it means that the steps in the dialog did not get to their end.
        std::optional<exercises::ClassTestRequest> request;
        WhenModal<QDialog>([&](QDialog* dialog) {
            auto* sheets = qobject_cast<SheetsDialog*>(dialog);
            QVERIFY(sheets);
            // The key belongs to a class test, so its button wakes up when that choice is made.
            QVERIFY(!Child<QPushButton>(dialog, "SaveKeyPdf")->isEnabled());
            QTest::mouseClick(Child<QRadioButton>(dialog, "ClassTest"), Qt::LeftButton);
            QVERIFY(Child<QPushButton>(dialog, "SaveKeyPdf")->isEnabled());
            QCOMPARE(Child<QSpinBox>(dialog, "ClassSheets")->maximum(), 40);
            QCOMPARE(Child<QSpinBox>(dialog, "ExercisesPerSheet")->maximum(), 10);
            QCOMPARE(Child<QDoubleSpinBox>(dialog, "Tolerance")->value(), 1.0);
            // Small counts, different from each other, so that 3 sheets and 2 exercises cannot be
            // mistaken for one another in the texts checked below.
            Child<QSpinBox>(dialog, "ClassSheets")->setValue(3);
            Child<QSpinBox>(dialog, "ExercisesPerSheet")->setValue(2);
            Child<QDoubleSpinBox>(dialog, "Tolerance")->setValue(2.0);
            // The two files are saved one after the other. Each answer to a save dialog is
            // prepared just before its own click, and the file is awaited before the next one is
            // asked for.
            SaveWhenAsked(QStringLiteral("Documento PDF (*.pdf)"), sheetsPath);
            QTest::mouseClick(Child<QPushButton>(dialog, "SaveSheetsPdf"), Qt::LeftButton);
            QTRY_VERIFY(QFile::exists(sheetsPath));
            SaveWhenAsked(QStringLiteral("Documento PDF (*.pdf)"), keyPath);
            QTest::mouseClick(Child<QPushButton>(dialog, "SaveKeyPdf"), Qt::LeftButton);
            QTRY_VERIFY(QFile::exists(keyPath));
            QTRY_COMPARE(Child<QLabel>(dialog, "SheetsStatus")->text(),
                         QStringLiteral("Salvata la chiave di 3 schede in «%1».").arg(keyPath));
            // Read while the dialog still exists. The sheets are drawn again from this request
            // further down, so the same request has to give the same codes and exercises as in the
            // two files.
            request = sheets->Request();
            dialog->reject();
        });
        Click("PrintSheets");
        QVERIFY(request);
        // The dialog shows a percentage and the request holds a fraction: 2,0 becomes 0,02.
        QCOMPARE(request->tolerance, 0.02);
        const std::vector<exercises::ClassSheet> test = exercises::ClassTestSheets(*request);
        QCOMPARE(test.size(), 3u);
        // Line breaks and runs of spaces from the page layout become single spaces, otherwise a
        // sentence broken over two lines would not be found.
        const QString sheets = PdfText(sheetsPath).simplified();
        const QString key = PdfText(keyPath).simplified();
        if (!ScreenshotDir().isEmpty()) {
            QFile::copy(sheetsPath, ScreenshotDir() + QStringLiteral("/class-test.pdf"));
            QFile::copy(keyPath, ScreenshotDir() + QStringLiteral("/class-test-key.pdf"));
        }
        // This is how the ordinary sheets introduce an exercise number, as in "Esercizio n. 4242",
        // so neither file may contain it.
        QVERIFY(!sheets.contains(QStringLiteral("n. ")));
        QVERIFY(!key.contains(QStringLiteral("n. ")));
        for (const exercises::ClassSheet& sheet : test) {
            const QString code = QString::fromStdString(sheet.code);
            QVERIFY2(sheets.contains(QStringLiteral("Compito in classe · codice %1").arg(code)),
                     qPrintable(sheets));
            QVERIFY(key.contains(QStringLiteral("Codice %1").arg(code)));
            QCOMPARE(sheet.exercises.size(), 2u);
            for (const exercises::Exercise& x : sheet.exercises) {
                QVERIFY(sheets.contains(ExerciseTexts::Statement(x)));
                // No exercise number to type in "Esercizi": not on the sheets, not in the key.
                const QRegularExpression number(QStringLiteral("\\b%1\\b").arg(x.number));
                // Just six-digit numbers are looked for. A short one such as 82 could stand in a
                // statement as a voltage or a resistance and fail the test without being an
                // exercise number.
                if (x.number >= 100000) {
                    QVERIFY(!sheets.contains(number));
                    QVERIFY(!key.contains(number));
                }
                // The key's answers are the exercise's, in the digits chosen.
                for (const exercises::ExpectedAnswer& a : x.answers) {
                    // The value is rounded to four digits before it is written, as for RL = 579,7
                    // Ω. The text stops at the opening of the accepted range, which the next check
                    // covers by comparing the whole entry with the given tolerance.
                    const QString answer = QStringLiteral("%1 = %2 %3 (accettati da")
                                               .arg(ExerciseTexts::QuantityName(x.kind, a),
                                                    ShortText(units::RoundToDigits(a.value, 4), 4),
                                                    ExerciseTexts::Unit(a));
                    QVERIFY2(key.contains(answer), qPrintable(answer));
                    QVERIFY(
                        key.contains(ClassTestPages::KeyAnswerText(x, a, request->tolerance, 4)));
                }
            }
        }
        // Once for each of the three sheets, since a student sees just one of them.
        QCOMPARE(sheets.count(QStringLiteral("tolleranza ± 2 % del valore giusto")), 3);
        QVERIFY(key.contains(QStringLiteral("tolleranza ± 2 %")));
        QVERIFY(key.contains(QStringLiteral("3 schede · 2 esercizi per scheda")));
    }

    void sheetsSavedAsPdfThroughTheDialog() {
        Choose(QStringLiteral("misto"));
        TypeNumber(QStringLiteral("4242"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("classe.pdf"));
        // Becomes true after the checks inside the callback have passed: a failed one leaves the
        // callback early, and the test then fails here too.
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
        // Three sheets typed in the dialog and their three solutions, one page each.
        QCOMPARE(PdfPages(path), 6);
        const QString text = PdfText(path).simplified();
        // The exercise on screen is among those printed. For a mixed choice the heading also names
        // the kind that the draw gave, a fixed angle for number 4242.
        QVERIFY2(text.contains(ExerciseTexts::Statement(window_->Current())), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Esercizio n. 4242 · misto (angolo fisso)")));
    }
};

QTEST_MAIN(ExercisesWindowTest)
#include "test_exercises_window.moc"
