// "Equivalente di Thevenin…" of the main window's menu: one window, and its
// "Usa questo generatore" putting E, Re and Xe into the entries as texts,
// running nothing, while the map follows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "FormDriver.h"
#include "MenuDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QList<QWidget*> Visible(const char* name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            found << w;
    return found;
}

QString EntryText(QWidget& form, const char* name) { return Child<QLineEdit>(form, name)->text(); }

} // namespace

class Form1Thevenin : public QObject, protected MainWindowFixture {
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
        QSettings().clear();
    }

    void menuOpensOneWindow() {
        QVERIFY(ChooseInMenu(*form_, {QStringLiteral("Equivalente di Thevenin…")}));
        QTRY_COMPARE(Visible("Thevenin").size(), 1);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QVERIFY(ChooseInMenu(*form_, {QStringLiteral("Equivalente di Thevenin…")}));
        QCOMPARE(Visible("Thevenin").size(), 1);
        // The main window going takes it along.
        CloseMainWindow();
        QTRY_COMPARE(Visible("Thevenin").size(), 0);
    }

    void useTheGeneratorPutsItsTexts() {
        const QStringList before = Results(*form_);
        QVERIFY(Press("Command1").isEmpty());
        const QString power = Shown(*form_, "Label12");
        form_->OpenThevenin();
        QTRY_COMPARE(Visible("Thevenin").size(), 1);
        QWidget* window = Visible("Thevenin").first();
        // The second network: Zth = 10 + j10 + 5 - j5 = 15 + j5 ohm.
        QTest::keySequence(Child<QLineEdit>(*form_, "Text1"), QKeySequence(Qt::CTRL | Qt::Key_F));
        auto* network = Child<QComboBox>(window, "Network");
        network->setFocus();
        QTest::keyClick(network, Qt::Key_Down);
        QCOMPARE(Child<QLabel>(window, "Zth")->text(), QStringLiteral("Zth = 15 + j5 Ω"));
        QTest::mouseClick(Child<QPushButton>(window, "UseGenerator"), Qt::LeftButton);
        QCOMPARE(EntryText(*form_, "Text1"), QStringLiteral("70.71067811865476"));
        QCOMPARE(EntryText(*form_, "Text2"), QStringLiteral("15"));
        QCOMPARE(EntryText(*form_, "Text3"), QStringLiteral("5"));
        // The load, N and k as they were; nothing run, the results as they were.
        QCOMPARE(EntryText(*form_, "Text4"), QStringLiteral("50"));
        QCOMPARE(EntryText(*form_, "Text5"), QStringLiteral("-20"));
        QCOMPARE(EntryText(*form_, "Text6"), QStringLiteral("300"));
        QCOMPARE(EntryText(*form_, "Text7"), QStringLiteral("10"));
        QCOMPARE(Shown(*form_, "Label12"), power);
        QCOMPARE(Results(*form_).mid(1), before.mid(1));
        QVERIFY(Visible("Thevenin").size() == 1);
        // The phasor window follows the entries: E = 70,71 V.
        QTRY_VERIFY(Visible("PhasorWindow").size() == 1);
        QWidget* phasors = Visible("PhasorWindow").first();
        QTRY_VERIFY(Child<QWidget>(phasors, "PhasorDiagram")
                        ->accessibleDescription()
                        .contains(QStringLiteral("E = 70,71 V")));
    }
};

QTEST_MAIN(Form1Thevenin)
#include "test_form1_thevenin.moc"
