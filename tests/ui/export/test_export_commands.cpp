// The export commands as a user meets them: the shortcuts and the context
// menu of a window, the save dialog with its file types, the progress dialog
// with its "Annulla", the message when there is no grid.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <thread>

#include "core/GridRun.h"
#include "core/PowerGrid.h"
#include "tests/support/WindowDriver.h"
#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/export/FaultyPlaces.h"
#include "tests/ui/export/SamplePicture.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/ExportProgress.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Exercises the export functions through real dialogs, then checks the files, messages, clipboard
// and texts they leave. Because an export call blocks while its dialog is up, each test first arms
// a timer with WhenModal and only then makes the call; results come back through captured locals
// that are checked afterwards. The tests share a temporary folder and the Italian default locale
// set at the start, on which the expected number formats depend. One test also limits the room for
// files while it exports.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both texts must match the dialog's entries letter for letter, since ChooseAndType looks them up
// with findText and fails when there is no match.
const QString kItalian = QStringLiteral("CSV per fogli di calcolo italiani (*.csv)");
const QString kInternational = QStringLiteral("CSV internazionale (*.csv)");

} // namespace

class ExportCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Numbers in the expected texts follow this locale, such as 1.000.000 with dots, so it
        // must be set before a test builds or compares them.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(folder_.isValid());
    }

    void withoutAGridItSaysSo() {
        CircuitState empty;
        GridRun run;
        // The second case: a run description that claims N = 5 beside a circuit whose grid was
        // never computed. It must give the same message as no description at all.
        run.grid.N = 5;
        MessageAnswerer answerer;
        ExportGridData(nullptr, empty, std::optional<GridRun>());
        ExportGridData(nullptr, empty, run);
        const QString text = QStringLiteral(
            "Non ci sono ancora dati da esportare: premere prima «calcola Pmax, RLott, XLott» o "
            "«piano delle potenze».");
        QCOMPARE(answerer.texts, QStringList({text, text}));
    }

    void exportsThroughTheDialog_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("header");
        // Only the start of the first row is given, up to the separator before P, so the test does
        // not depend on how the power is written.
        QTest::addColumn<QString>("firstRow");
        // N = 5, k = 10, Re = 50, Xe = 20: RL(0) = 0, XL(0) = -200.
        QTest::newRow("italian, the default here") << kItalian << "RL;XL;P"
                                                   << "0;-200;";
        QTest::newRow("international") << kInternational << "RL,XL,P"
                                       << "0,-200,";
    }
    void exportsThroughTheDialog() {
        QFETCH(QString, filter);
        QFETCH(QString, header);
        QFETCH(QString, firstRow);
        CircuitState s;
        s.E = 100;
        s.Re = 50;
        s.Xe = 20;
        s.k = 10;
        s.N = 5;
        QCOMPARE(ComputePowerGrid(s), ComputeStatus::Ok);
        // The name holds a space, an accented letter and the row's tag, which also keeps the two
        // rows' files apart. It has no suffix: the export must add ".csv", which the reading below
        // relies on.
        const QString name =
            folder_.filePath(QStringLiteral("dati è %1").arg(QTest::currentDataTag()));
        bool defaultOffered = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("PotmaxSaveDialog"));
            // Read before ChooseAndType changes the selection. Both rows expect the Italian type
            // as the default, and the flag also stays false if no dialog comes.
            defaultOffered = dialog->selectedNameFilter() == kItalian;
            ChooseAndType(dialog, filter, name);
        });
        ExportGridData(nullptr, s, DescribeGridRun(s));
        QVERIFY(defaultOffered);
        const QStringList lines =
            QString::fromUtf8(Read(name + QStringLiteral(".csv"))).split(QLatin1Char('\n'));
        // For N = 5 the grid has 6 x 6 = 36 rows. With the header and the empty piece that split()
        // leaves after the final line break, that makes 38.
        QCOMPARE(lines.size(), 1 + 36 + 1); // the last line ends too
        QCOMPARE(lines[0], header);
        QVERIFY2(lines[1].startsWith(firstRow), qPrintable(lines[1]));
        QCOMPARE(lines.last(), QString());
    }

    // A full disk: one message naming the file, the cause and the size; the
    // old file stays.
    void failureIsToldInOneMessage() {
        CircuitState s;
        s.E = 100;
        s.Re = 50;
        s.Xe = 20;
        s.k = 10;
        // Chosen to overflow the small disk: counted as above, 301 x 301 = 90,601 rows exceed the
        // 65,536 bytes of kRoom even at one byte each.
        s.N = 300;
        QCOMPARE(ComputePowerGrid(s), ComputeStatus::Ok);
        const QString folder = folder_.filePath(QStringLiteral("disco pieno"));
        // Must exist before the old file is written, as it creates the folder and may mount a new,
        // empty file system over it.
        FullFileSystem full(folder);
        const QString path = folder + QStringLiteral("/griglia.csv");
        {
            // The inner scope closes the file, so its content is written out before Fill() takes
            // effect.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("vecchio");
        }
        const GridRun run = *DescribeGridRun(s);
        csv::CsvControl count;
        // Computed with the same dialect that is picked in the dialog below, since the size named
        // in the message depends on it.
        const std::uint64_t needed =
            csv::GridCsvSize(s.PowerGrid, run, csv::Dialect::International, count);
        QString message;
        SaveWhenAsked(kInternational, folder + QStringLiteral("/griglia"));
        // The dialog first asks whether to replace the file: yes.
        std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                WhenModal<QMessageBox>(answer);
                QTest::mouseClick(yes, Qt::LeftButton);
                return;
            }
            message = box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        };
        WhenModal<QMessageBox>(answer);
        // Without a mount this limits every file the process writes, so it begins just before the
        // export and ends right after it.
        full.Fill();
        ExportGridData(nullptr, s, run);
        full.EndLimit();
        // The same text is expected whether the write fails for a full tmpfs or for the file size
        // limit.
        QCOMPARE(message, QStringLiteral("Il file «%1» non è stato salvato: lo spazio sul disco "
                                         "non basta, ne servono %2 byte.")
                              .arg(path, QLocale().toString(static_cast<qulonglong>(needed))));
        // The failed export must leave the earlier file whole, neither cut short nor partly
        // overwritten.
        QCOMPARE(Read(path), QByteArray("vecchio"));
    }

    void pictureCommandsOfAWindow() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("finestra"));
        auto* plot = new QLabel(QStringLiteral("grafico"), &window);
        plot->setGeometry(10, 10, 200, 100);
        window.resize(300, 200);
        AddPictureActions(window, *plot, SamplePicture);
        QCOMPARE(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        QList<QKeySequence> keys;
        // The actions belong to both widgets: on the plot they make up its context menu, on the
        // window their shortcuts work wherever the focus is in it. Their order matters below,
        // where the copy entry is taken by index.
        for (QAction* a : plot->actions()) {
            texts << a->text();
            keys << a->shortcut();
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(window.actions().contains(a));
        }
        QCOMPARE(texts, QStringList({QStringLiteral("Salva immagine…"), QStringLiteral("Stampa…"),
                                     QStringLiteral("Copia immagine")}));
        QCOMPARE(keys, QList<QKeySequence>(
                           {QKeySequence::Save, QKeySequence::Print, QKeySequence::Copy}));
        window.show();
        window.activateWindow();
        // Window shortcuts react only in the active window, so each key press in this test waits
        // for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Ctrl+S, SVG, a name without extension.
        const QString name = folder_.filePath(QStringLiteral("piano senza estensione"));
        WhenModal<QFileDialog>(
            [&](QFileDialog* d) { ChooseAndType(d, QStringLiteral("SVG (*.svg)"), name); });
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(name + QStringLiteral(".svg")));
        // A text element shows that the axis titles were saved as text and not turned into
        // outlines.
        QVERIFY(QString::fromUtf8(Read(name + QStringLiteral(".svg")))
                    .contains(QLatin1String("<text")));

        // Ctrl+P opens the preview.
        bool previewed = false;
        WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
            previewed = true;
            // Closes the preview without printing.
            d->reject();
        });
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(previewed);

        // Ctrl+C, then the context menu's "Copia immagine".
        const int scale = std::max(2, qCeil(qGuiApp->devicePixelRatio()));
        for (const bool fromMenu : {false, true}) {
            // Emptied in each round, so that the image found at the end cannot be the one from the
            // round before.
            QGuiApplication::clipboard()->clear();
            QVERIFY(QGuiApplication::clipboard()->image().isNull());
            if (fromMenu) {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                        plot->mapToGlobal(QPoint(20, 20)));
                // Queued before the event is sent, because the context menu runs its own event
                // loop inside sendEvent and the click has to happen there.
                QTimer::singleShot(0, plot, [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QVERIFY(menu);
                    // value() gives null instead of asserting when the menu has fewer than three
                    // entries, so the check below can report it.
                    QAction* copy = menu->actions().value(2);
                    QVERIFY(copy);
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(copy).center());
                });
                QApplication::sendEvent(plot, &event);
            } else {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
            }
            QTRY_COMPARE(QGuiApplication::clipboard()->image().size(), QSize(300, 200) * scale);
        }
    }

    void progressShowsAndCancels() {
        QLabel other(QStringLiteral("altra finestra"));
        int paints = 0;
        // Counts the paint events of an unrelated window; returning false lets them through, so
        // the window still paints.
        struct Counter : QObject {
            int& n;
            explicit Counter(int& c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override {
                n += e->type() == QEvent::Paint;
                return false;
            }
        } counter(paints);
        other.installEventFilter(&counter);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));

        csv::CsvControl control;
        bool sawCancel = false;
        bool checked = false;
        WhenModal<QProgressDialog>([&](QProgressDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("PotmaxExportProgress"));
            auto* label = dialog->findChild<QLabel*>();
            QVERIFY(label);
            // Polled, since the dialog can be up before the first count of rows has reached its
            // label.
            QTRY_VERIFY(label->text().startsWith(QLatin1String("Scritte ")));
            QVERIFY2(label->text().contains(QLatin1String("righe su 1.000.000")),
                     qPrintable(label->text()));
            QTRY_VERIFY(dialog->value() > 0);
            if (!ScreenshotDir().isEmpty())
                dialog->grab().save(ScreenshotDir() + QStringLiteral("/export-progress.png"));
            // The count is taken before update() asks for a repaint, so a higher one proves that
            // the event loop still serves other windows while the job runs.
            const int before = paints;
            other.update();
            QTRY_VERIFY(paints > before); // the windows keep painting
            QPushButton* cancel = nullptr;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Annulla"))
                    cancel = b;
            QVERIFY(cancel);
            // Set after the last check, so it stays false if one of them returned early from this
            // callback.
            checked = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        const FileOutcome outcome = RunWithProgress(
            nullptr, 1'000'000, control,
            [&] {
                // Sleeps without handling events and ends only on cancel, so the dialog can appear
                // and be clicked only if RunWithProgress keeps the job off the GUI thread. The two
                // sides meet in control: the job adds rows, and the cancel button must set the
                // flag.
                while (!control.cancel) {
                    control.rowsWritten += 1000;
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                sawCancel = true;
                return FileOutcome{WriteResult::Cancelled, {}};
            },
            50);
        QVERIFY(checked);
        QVERIFY(sawCancel);
        // The job's own outcome has to come back unchanged to the caller.
        QCOMPARE(outcome.result, WriteResult::Cancelled);
    }

    void progressTexts_data() {
        QTest::addColumn<qlonglong>("rows");
        QTest::addColumn<double>("left");
        QTest::addColumn<QString>("text");
        // A negative time stands for no estimate yet, and the text then leaves out the part about
        // the time left.
        QTest::newRow("start") << 0LL << -1.0 << "Scritte 0 righe su 9.006.001";
        // Seconds are rounded up, 12.2 to 13; from the next row, 75 becomes 1 min 15 s.
        QTest::newRow("seconds") << 1200000LL << 12.2
                                 << "Scritte 1.200.000 righe su 9.006.001 – circa 13 s alla fine";
        QTest::newRow("minutes")
            << 9000000LL << 75.0
            << "Scritte 9.000.000 righe su 9.006.001 – circa 1 min 15 s alla fine";
    }
    void progressTexts() {
        QFETCH(qlonglong, rows);
        QFETCH(double, left);
        QFETCH(QString, text);
        QCOMPARE(ProgressText(rows, 9006001, left), text);
    }

private:
    // Removed with its contents when the test object goes. The full file system is a local of its
    // test, so it is unmounted before that.
    QTemporaryDir folder_;
};

QTEST_MAIN(ExportCommands)
#include "test_export_commands.moc"
