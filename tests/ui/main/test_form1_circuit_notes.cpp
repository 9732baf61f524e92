// What the main window tells of the circuit in its entries: opening a
// circuit empties the result boxes of the one before; while the entries
// describe another circuit than the results, a note in free space says so,
// and nothing else of the window changes; an opened file's title is in the
// window's title and its note on a line of its own.

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "FormDriver.h"
#include "MenuDriver.h"
#include "tests/ui/export/DialogDriver.h"
#include "ui/common/OutsideText.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray CircuitFile(const QByteArray& extra = {}) {
    return R"({"formato": "potmax-circuito", "versione": 1, )" + extra +
           R"( "dati": {"E": "10", "Re": "50", "Xe": "0", "RL": "50", "XL": "0", "N": "300",)"
           R"( "k": "10"}})";
}

void OpenWhenAsked(const QString& path) {
    WhenModal<QFileDialog>([=](QFileDialog* dialog) {
        dialog->setDirectory(QFileInfo(path).path());
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        TypeInto(edit, QFileInfo(path).fileName());
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

const char* const kBoxes[] = {"Label12", "Label7", "Label8", "Label9"};

// The pixels of a that b does not have, as one rectangle.
QRect Changed(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

class Form1CircuitNotes : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    QLabel* Note() { return Child<QLabel>(*form_, "OtherCircuitNote"); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        QVERIFY(OpenMainWindow());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { QVERIFY(CloseWindows()); }

    // After the audio example's results, each way of putting another circuit
    // in the entries leaves no result of the audio's on screen.
    void openingEmptiesTheResults_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("an example") << "example";
        QTest::newRow("a file from the menu") << "file";
        QTest::newRow("a file dropped") << "drop";
        QTest::newRow("an exercise in the map") << "exercise";
    }
    void openingEmptiesTheResults() {
        QFETCH(QString, how);
        QVERIFY(ChooseInMenu(*form_, {"Esempi", "Amplificatore audio e altoparlante"}));
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        for (const char* box : kBoxes)
            QVERIFY(!Shown(*form_, box).isEmpty());
        const QString path = dir_.filePath(QStringLiteral("rete.potmax"));
        QVERIFY(Write(path, CircuitFile()));
        if (how == QLatin1String("example")) {
            QVERIFY(ChooseInMenu(*form_, {"Esempi", "Sorgente di 50 Ω su carico di 50 Ω"}));
        } else if (how == QLatin1String("file")) {
            OpenWhenAsked(path);
            QVERIFY(ChooseInMenu(*form_, {"Apri circuito…"}));
        } else if (how == QLatin1String("drop")) {
            form_->OpenCircuitFile(path);
        } else {
            form_->OpenExercises();
            QWidget* exercises = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Exercises") && w->isVisible())
                    exercises = w;
            QVERIFY(exercises);
            QTest::mouseClick(Child<QPushButton>(exercises, "Solution"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(exercises, "OpenInMap"), Qt::LeftButton);
        }
        QVERIFY(Child<QLineEdit>(*form_, "Text1")->text() != QStringLiteral("20"));
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
        for (const char* box : kBoxes)
            QCOMPARE(Child<QLabel>(*form_, box)->accessibleDescription(),
                     QStringLiteral("non calcolato"));
        QVERIFY(!Note()->isVisible());
        // The new circuit's own results come as before.
        QCOMPARE(Press("Command1"), QStringList());
        QVERIFY(!Shown(*form_, "Label12").isEmpty());
    }

    // The note stands while a box holds the result of other values than the
    // entries give its command.
    void noteWhileTheEntriesDiffer_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noted");
        const QStringList one{"Command1"}, two{"Command2"}, both{"Command1", "Command2"};
        QTest::newRow("nothing computed") << QStringList() << "Text1"
                                          << "7" << false;
        QTest::newRow("E, after P") << one << "Text1"
                                    << "101" << true;
        QTest::newRow("E written otherwise") << both << "Text1"
                                             << "1E2" << false;
        QTest::newRow("N, after P alone") << one << "Text6"
                                          << "200" << false;
        QTest::newRow("N, after Pmax") << two << "Text6"
                                       << "200" << true;
        QTest::newRow("RL, after Pmax alone") << two << "Text4"
                                              << "7" << false;
        QTest::newRow("RL, after both") << both << "Text4"
                                        << "7" << true;
        QTest::newRow("an entry emptied") << both << "Text2"
                                          << "" << true;
        QTest::newRow("a text no command takes") << one << "Text5"
                                                 << "-2O" << true;
    }
    void noteWhileTheEntriesDiffer() {
        QFETCH(QStringList, commands);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(bool, noted);
        for (const QString& command : commands)
            QCOMPARE(Press(command.toLatin1().constData()), QStringList());
        QVERIFY(!Note()->isVisible());
        const QString before = Child<QLineEdit>(*form_, entry.toLatin1().constData())->text();
        Type(*form_, entry.toLatin1().constData(), text);
        QCOMPARE(Note()->isVisible(), noted);
        QCOMPARE(Note()->text(), QStringLiteral("risultati di un altro circuito"));
        // Back to the values of the results, or computed afresh: gone.
        Type(*form_, entry.toLatin1().constData(), before);
        QVERIFY(!Note()->isVisible());
        Type(*form_, entry.toLatin1().constData(), text);
        QStringList refusals;
        for (const QString& command : commands)
            refusals << Press(command.toLatin1().constData());
        // A command that refused the entries left its older result.
        QCOMPARE(Note()->isVisible(), !refusals.isEmpty());
    }

    // The note takes free space: it covers no control, and showing it
    // changes no pixel outside it.
    void noteTakesFreeSpace() {
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        Type(*form_, "Text1", QStringLiteral("101"));
        QVERIFY(Note()->isVisible());
        const QImage noted = form_->grab().toImage();
        Type(*form_, "Text1", QStringLiteral("100"));
        QVERIFY(!Note()->isVisible());
        const QImage plain = form_->grab().toImage();
        const qreal ratio = noted.devicePixelRatio();
        const QRect note(Note()->geometry().topLeft() * ratio, Note()->geometry().size() * ratio);
        const QRect entry(Child<QWidget>(*form_, "Text1")->geometry().topLeft() * ratio,
                          Child<QWidget>(*form_, "Text1")->geometry().size() * ratio);
        const QRect changed = Changed(noted, plain);
        QVERIFY(!changed.isEmpty());
        // The entry's own "1" against "0" aside, all the change is the note's.
        QImage outside = noted;
        QImage outsidePlain = plain;
        for (QImage* image : {&outside, &outsidePlain}) {
            QPainter painter(image);
            painter.fillRect(note, Qt::black);
            painter.fillRect(entry, Qt::black);
        }
        QVERIFY(Changed(outside, outsidePlain).isEmpty());
        // The text fits its place.
        QVERIFY(Note()->fontMetrics().horizontalAdvance(Note()->text()) <=
                Note()->contentsRect().width());
        for (const QWidget* other : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != Note() && other->isVisible())
                QVERIFY2(!other->geometry().intersects(Note()->geometry()),
                         qPrintable(other->objectName()));
    }

    // The title of an opened file is in the window's title, its note on a
    // line of its own and, whole, in the line's tooltip and description.
    void titleAndNoteShown() {
        const QString note = QStringLiteral("Misure del laboratorio di giovedì, banco 3: ") +
                             QString(20, QLatin1Char('x')) + QStringLiteral(" fine della nota");
        const QString path = dir_.filePath(QStringLiteral("titolo.potmax"));
        QVERIFY(Write(
            path, CircuitFile(
                      QStringLiteral(R"("titolo": "Rete A", "nota": "%1",)").arg(note).toUtf8())));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Potenza massima al carico"));
        QVERIFY(!Child<QLabel>(*form_, "CircuitNote")->isVisible());
        form_->OpenCircuitFile(path);
        QCOMPARE(form_->windowHandle()->title(),
                 QStringLiteral("Rete A – Potenza massima al carico"));
        auto* line = Child<QLabel>(*form_, "CircuitNote");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), note);
        QCOMPARE(line->accessibleDescription(), note);
        QTextDocument tip;
        tip.setHtml(line->toolTip());
        QCOMPARE(tip.toPlainText(), note);
        for (const QWidget* other : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != line && other->isVisible())
                QVERIFY2(!other->geometry().intersects(line->geometry()),
                         qPrintable(other->objectName()));

        // A note longer than the line ends in "…" there; the tooltip has it all.
        const QString longNote = QString(40, QLatin1Char('n')) + QStringLiteral(" ") +
                                 QString(200, QLatin1Char('m')) + QStringLiteral(" fine");
        QVERIFY(
            Write(path, CircuitFile(QStringLiteral(R"("nota": "%1",)").arg(longNote).toUtf8())));
        form_->OpenCircuitFile(path);
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("Potenza massima al carico"));
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <=
                line->contentsRect().width());
        tip.setHtml(line->toolTip());
        QCOMPARE(tip.toPlainText(), longNote);
        QCOMPARE(line->accessibleDescription(), longNote);

        // An example has its name and description; typed entries let them go.
        QVERIFY(ChooseInMenu(*form_, {"Esempi", "Generatore resistivo"}));
        QCOMPARE(form_->windowHandle()->title(),
                 QStringLiteral("Generatore resistivo – Potenza massima al carico"));
        QVERIFY(line->isVisible());
        form_->SetEntryTexts(EntryTexts{"1", "1", "1", "1", "1", "1", "2"});
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("Potenza massima al carico"));
        QVERIFY(!line->isVisible());
    }
};

QTEST_MAIN(Form1CircuitNotes)
#include "test_form1_circuit_notes.moc"
