// "Esercizi…" of the main window's menu: one exercises window, and its
// "Apri nella mappa" putting the exercise's circuit into the entries.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "FormDriver.h"
#include "MenuDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Drives the main window's exercises window by menu, shortcut and direct call, and checks that
// only one is open and that an exercise reaches the seven entries once its solution has been asked
// for. Settings are emptied and the main window reopened around every test, so no test depends on
// what another left behind. Windows are found by object name among the visible top-level widgets,
// so a hidden one counts as closed and the search still works after the main window has gone.
QList<QWidget*> Visible(const char* name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            found << w;
    return found;
}

} // namespace

class Form1Exercises : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        QSettings().clear();
        QVERIFY(OpenMainWindow());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        QVERIFY(CloseWindows());
        // Comes after the closing, so that anything a window stores while it closes is cleared
        // too.
        QSettings().clear();
    }

    void menuAndKeyOpenOneWindow() {
        QVERIFY(ChooseInMenu(*form_, {QStringLiteral("Esercizi…")}));
        QTRY_COMPARE(Visible("Exercises").size(), 1);
        // The exercises window may have taken the activation, and a shortcut is matched only in
        // the active window.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keySequence(Child<QLineEdit>(*form_, "Text1"), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(Visible("Exercises").size(), 1);
        // The main window going takes it along.
        CloseMainWindow();
        QTRY_COMPARE(Visible("Exercises").size(), 0);
    }

    void openInMapFillsTheEntriesAndOpensTheMap() {
        const QString before = Child<QLineEdit>(*form_, "Text1")->text();
        form_->OpenExercises();
        QTRY_COMPARE(Visible("Exercises").size(), 1);
        QWidget* window = Visible("Exercises").first();
        auto* number = Child<QLineEdit>(window, "ExerciseNumber");
        TypeInto(number, QStringLiteral("1"));
        QTest::keyClick(number, Qt::Key_Return);
        auto* map = Child<QPushButton>(window, "OpenInMap");
        QVERIFY(!map->isEnabled());
        QTest::mouseClick(map, Qt::LeftButton); // not yet answered: nothing happens
        QCOMPARE(Child<QLineEdit>(*form_, "Text1")->text(), before);
        QTest::mouseClick(Child<QPushButton>(window, "Solution"), Qt::LeftButton);
        QVERIFY(map->isEnabled());
        QTest::mouseClick(map, Qt::LeftButton);
        const char* entries[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        // In the order E, Re, Xe, RL, XL, N, k. The load is matched to the source: RL equals Re,
        // and XL = 47 cancels Xe = -47.
        const QStringList texts = {"390", "82", "-47", "82", "47", "300", "10"};
        for (int n = 0; n < 7; ++n)
            QCOMPARE(Child<QLineEdit>(*form_, entries[n])->text(), texts[n]);
        QTRY_COMPARE(Visible("PowerMap").size(), 1);
        // The first command gives the exercise's Pmax on the entries it got.
        QVERIFY(Press("Command1").isEmpty());
        // With the reactances cancelled and RL = Re, P = E² / (4 Re) = 152100 / 328 = 463.7195…
        // The decimal comma comes from the Italian locale set in initTestCase.
        QCOMPARE(Child<QLabel>(*form_, "Label12")->text(), QStringLiteral("463,719512195122"));
    }
};

QTEST_MAIN(Form1Exercises)
#include "test_form1_exercises.moc"
