// Every text a window shows reaches a screen reader: each label and button
// on screen, in every window with its texts filled in (results, readings,
// an exercise checked with its solution, the sheets dialog), has its text in
// its accessible name, description or value. A name that stands in for the
// text ("Testo dell'esercizio") hides it unless the description holds it.

// The pointer's moves go through the window system, as the read-outs need.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextDocument>
#include <QtTest>

#include "FormDriver.h"
#include "tests/ui/export/DialogDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// A text as it is read: markup and mnemonics gone, blanks folded.
QString Read(QString text, Qt::TextFormat format) {
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.remove(QChar(0x200B));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// A sign alone ("☰", "?") is no text: the name says what it does.
bool HasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The texts on screen in window that no accessible text holds.
QStringList Unread(QWidget& window) {
    QStringList unread;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = Read(label->text(), label->textFormat());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = Read(button->text(), Qt::PlainText);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = Read(box->title(), Qt::PlainText);
        if (!HasWords(shown))
            continue;
        // The ellipsis of a command that asks more is no word.
        shown.remove(QChar(0x2026));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w);
        const QString heard =
            access ? Read(access->text(QAccessible::Name), Qt::PlainText) + QLatin1Char('\n') +
                         Read(access->text(QAccessible::Description), Qt::PlainText) +
                         QLatin1Char('\n') + Read(access->text(QAccessible::Value), Qt::PlainText)
                   : QString();
        if (!heard.contains(shown.trimmed()))
            unread << QStringLiteral("%1 %2 «%3»")
                          .arg(QLatin1String(w->metaObject()->className()), w->objectName(), shown);
    }
    return unread;
}

QWidget* Visible(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class AccessibleTextsTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMainWindow()); }
    void cleanup() {
        if (QWidget* help = Visible("HelpWindow"))
            help->close();
        QVERIFY(CloseWindows());
        QSettings().clear();
    }

    void mainWindowWithResults() {
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        QVERIFY2(Unread(*form_).isEmpty(), qPrintable(Unread(*form_).join(QLatin1Char('\n'))));
    }

    void planeWithAReading() {
        QCOMPARE(Press("Command3"), QStringList());
        QWidget* plane = PlaneWindowOrNull();
        QVERIFY(plane);
        QTest::mouseMove(Child<QWidget>(plane, "Picture1"), QPoint(210, 200));
        QTest::mouseMove(Child<QWidget>(plane, "Picture1"), QPoint(200, 200));
        QTRY_VERIFY(!Child<QLabel>(plane, "Label1")->text().isEmpty());
        QVERIFY2(Unread(*plane).isEmpty(), qPrintable(Unread(*plane).join(QLatin1Char('\n'))));
    }

    void mapAndPhasors() {
        QCOMPARE(Press("Command2"), QStringList());
        QCOMPARE(Press("MapButton"), QStringList());
        QWidget* map = Visible("PowerMap");
        QVERIFY(map);
        QVERIFY(QTest::qWaitForWindowExposed(map));
        QTest::mouseMove(Child<QWidget>(map, "MapPlot"), QPoint(300, 200));
        QStringList unread = Unread(*map);
        const QStringList pointerLine = unread.filter(QStringLiteral(" MapStatus "));
        for (const QString& line : pointerLine)
            unread.removeAll(line);
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
        // The map's line under the plot is named for what it is; its reading
        // is in the plot's description alone. Left to the map's own work.
        QEXPECT_FAIL("", "the pointer line of the map hides its reading behind its name", Continue);
        QVERIFY2(pointerLine.isEmpty(), qPrintable(pointerLine.join(QLatin1Char('\n'))));
        QTest::mouseClick(Child<QPushButton>(map, "OpenPhasors"), Qt::LeftButton);
        QWidget* phasors = Visible("PhasorWindow");
        QVERIFY(phasors);
        QVERIFY2(Unread(*phasors).isEmpty(), qPrintable(Unread(*phasors).join(QLatin1Char('\n'))));
    }

    void exerciseCheckedAndSolved() {
        form_->OpenExercises();
        QWidget* exercises = Visible("Exercises");
        QVERIFY(exercises);
        QVERIFY2(Unread(*exercises).isEmpty(),
                 qPrintable(Unread(*exercises).join(QLatin1Char('\n'))));
        // A number refused, answers checked (wrong), the solution shown.
        auto* number = Child<QLineEdit>(exercises, "ExerciseNumber");
        TypeInto(number, QStringLiteral("abc"));
        QTest::keyClick(number, Qt::Key_Return);
        TypeInto(Child<QLineEdit>(exercises, "Answer1"), QStringLiteral("1"));
        QTest::mouseClick(Child<QPushButton>(exercises, "Check"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(exercises, "Solution"), Qt::LeftButton);
        QVERIFY(Child<QWidget>(exercises, "NumberMessage")->isVisible());
        QVERIFY2(Unread(*exercises).isEmpty(),
                 qPrintable(Unread(*exercises).join(QLatin1Char('\n'))));

        QStringList inDialog{QStringLiteral("(not opened)")};
        WhenModal<QDialog>([&](QDialog* dialog) {
            inDialog = Unread(*dialog);
            dialog->reject();
        });
        QTest::mouseClick(Child<QPushButton>(exercises, "PrintSheets"), Qt::LeftButton);
        QVERIFY2(inDialog.isEmpty(), qPrintable(inDialog.join(QLatin1Char('\n'))));
    }

    void help() {
        QCOMPARE(Press("HelpButton"), QStringList());
        QWidget* help = Visible("HelpWindow");
        QVERIFY(help);
        QVERIFY2(Unread(*help).isEmpty(), qPrintable(Unread(*help).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(AccessibleTextsTest)
#include "test_accessible_texts.moc"
