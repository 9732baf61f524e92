// The name each save dialog offers, from every window that saves a file, as
// a user reads it in the dialog: in Italian and (run again with the English
// translator loaded, as potmax --lingua en has it) in English.
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <optional>

#include "tests/support/TestLanguage.h"
#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/main/FormDriver.h"
#include "ui/common/Language.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Drives the program's save commands and compares the name each save dialog offers with a table of
// Italian and English names. main sets this flag from the test language before the tests run, and
// the flag picks the column to compare. A single data-driven test does the work: it branches on
// the row's window, brings that window up and hands its save command to OfferedBy, which reads the
// name and cancels the dialog. The main window is opened once and serves all the rows.
bool english = false;

// Hidden windows count as absent, since topLevelWidgets() lists them too. Null means that no such
// window is up yet, which lets callers poll this function.
QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// The name the next save dialog offers, without its suffix; the dialog is
// cancelled. First, what to answer in a dialog that comes before it.
QString OfferedBy(const std::function<void()>& command,
                  const std::function<void(QDialog*)>& before = {}) {
    // Starts with a text that tells in the failure report that no save dialog came. Shared
    // ownership keeps the string alive even if a timer fires after this function has returned.
    auto offered = std::make_shared<QString>(QStringLiteral("<no save dialog>"));
    const auto read = [offered] {
        WhenModal<QFileDialog>([offered](QFileDialog* dialog) {
            *offered =
                QFileInfo(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text())
                    .completeBaseName();
            dialog->reject();
        });
    };
    if (before)
        WhenModal<QDialog>([before, read](QDialog* dialog) {
            // The wait for the save dialog starts before this dialog is answered, because the
            // answer may bring the save dialog up at once. Its timer passes over the present
            // dialog, which is not a QFileDialog.
            read();
            before(dialog);
        });
    else
        read();
    // The waits are armed by now: while a modal dialog keeps command from returning, only timers
    // in its event loop can answer it.
    command();
    if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
        qWarning("a dialog stayed open");
    return *offered;
}

} // namespace

class DefaultNames : public QObject, public MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to precede the main window, so that places asked of QStandardPaths lead to test
        // folders and not to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(OpenMainWindow());
        QCOMPARE(Press("Command2"), QStringList());
    }
    void cleanupTestCase() { QVERIFY(CloseWindows()); }

    void everyWindowsDefaultName_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("inEnglish");
        QTest::newRow("circuit") << "main"
                                 << "circuito"
                                 << "circuit";
        QTest::newRow("power plane") << "plane"
                                     << "piano-delle-potenze"
                                     << "power-plane";
        QTest::newRow("map") << "map"
                             << "mappa-della-potenza"
                             << "power-map";
        // This row and "map" click the same button; the choice dialog that comes before the save
        // dialog tells them apart.
        QTest::newRow("map's figure") << "figure"
                                      << "figura-della-potenza"
                                      << "power-figure";
        QTest::newRow("map's data") << "data"
                                    << "griglia-potenze"
                                    << "power-grid";
        QTest::newRow("phasors") << "phasors"
                                 << "fasori-e-forme-d-onda"
                                 << "phasors-and-waveforms";
        QTest::newRow("exercise sheets") << "sheets"
                                         << "schede"
                                         << "sheets";
    }
    void everyWindowsDefaultName() {
        QFETCH(QString, window);
        QFETCH(QString, italian);
        QFETCH(QString, inEnglish);
        QString offered;
        if (window == QLatin1String("main")) {
            offered = OfferedBy(
                [this] { form_->findChild<QAction*>(QStringLiteral("SaveCircuit"))->trigger(); });
        } else if (window == QLatin1String("plane")) {
            QCOMPARE(Press("Command3"), QStringList());
            QTRY_VERIFY(PlaneWindowOrNull());
            QWidget* plane = PlaneWindowOrNull();
            offered = OfferedBy([plane] {
                plane->findChild<QAction*>(QStringLiteral("SavePictureAction"))->trigger();
            });
            // The plane is closed after its row, while the map stays open for the later rows that
            // use it.
            QVERIFY(ClosePlaneWindow());
        } else if (window == QLatin1String("phasors")) {
            QWidget* map = OpenMap();
            QTest::mouseClick(Child<QPushButton>(map, "OpenPhasors"), Qt::LeftButton);
            QTRY_VERIFY(TopLevel("PhasorWindow"));
            QWidget* phasors = TopLevel("PhasorWindow");
            offered = OfferedBy([phasors] {
                QTest::mouseClick(Child<QPushButton>(phasors, "SavePicture"), Qt::LeftButton);
            });
            phasors->close();
        } else if (window == QLatin1String("sheets")) {
            form_->findChild<QAction*>(QStringLiteral("Exercises"))->trigger();
            QTRY_VERIFY(TopLevel("Exercises"));
            QWidget* exercises = TopLevel("Exercises");
            offered = OfferedBy(
                [exercises] {
                    QTest::mouseClick(Child<QPushButton>(exercises, "PrintSheets"), Qt::LeftButton);
                },
                [](QDialog* sheets) {
                    // The sheets' own dialog stays up under the save dialog.
                    QTimer::singleShot(0, sheets, [sheets] {
                        QTest::mouseClick(Child<QPushButton>(sheets, "SaveSheetsPdf"),
                                          Qt::LeftButton);
                        // Reached when the click returns; closing this dialog lets the command
                        // that opened it go on.
                        sheets->reject();
                    });
                });
            exercises->close();
        } else {
            QWidget* map = OpenMap();
            if (window == QLatin1String("data")) {
                offered = OfferedBy([map] {
                    QTest::mouseClick(Child<QPushButton>(map, "ExportData"), Qt::LeftButton);
                });
            } else {
                const bool figure = window == QLatin1String("figure");
                offered = OfferedBy(
                    [map] {
                        QTest::mouseClick(Child<QPushButton>(map, "SavePicture"), Qt::LeftButton);
                    },
                    [figure](QDialog* kind) {
                        // The button is set explicitly for both kinds, so the result does not
                        // depend on which one the dialog preselects.
                        Child<QRadioButton>(kind, figure ? "ChoiceFigure" : "ChoiceMap")
                            ->setChecked(true);
                        kind->accept();
                    });
            }
        }
        QCOMPARE(offered, english ? inEnglish : italian);
    }

private:
    // Reuses a visible map, so the map, figure, data and phasors rows can run together or singly,
    // in whatever order.
    QWidget* OpenMap() {
        if (QWidget* map = TopLevel("PowerMap"))
            return map;
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        // qFatal ends the run here, because QVERIFY returns without a value and so does not fit a
        // function that returns a pointer.
        if (!QTest::qWaitFor([] { return TopLevel("PowerMap") != nullptr; }))
            qFatal("the map did not open");
        return TopLevel("PowerMap");
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Built after the application and kept until qExec has returned, so the language holds for the
    // whole run.
    const TestLanguage language;
    english = language.English();
    DefaultNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_default_names.moc"
