// A grid command that takes long: the windows go on painting, the cursor
// turns busy, a progress dialog offers "Annulla", and the main window takes
// no input meanwhile. The fill is slowed down here so that the test, not the
// machine, decides how long it takes.

#define QTEST_QPA_MOUSE_HANDLING
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "FormDriver.h"
#include "core/PowerGrid.h"
#include "tests/support/MessageTexts.h"
#include "ui/main/Form1.h"
#include "ui/main/GridJob.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The real grid, then half the rows reported done, then a wait until the
// test releases the fill or the user cancels it.
struct SlowFill {
    std::atomic<bool> release{false};

    GridFill Fill() {
        return [this](CircuitState& s, FillControl& c) {
            const ComputeStatus status = ComputePowerGrid(s);
            c.rowsDone = static_cast<std::int64_t>(s.PowerGrid.Side() / 2);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!c.cancel && !release && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return c.cancel ? ComputeStatus::Cancelled : status;
        };
    }
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

QProgressDialog* ProgressDialog() {
    return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
}

QPushButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

int OverrideShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? static_cast<int>(c->shape()) : -1;
}

Form2* OpenPlane() { return qobject_cast<Form2*>(PlaneWindowOrNull()); }

// Qt fires a coarse timer up to about 5 % before its time; a tenth leaves
// room for the rounding of the clocks.
constexpr qint64 Earliest(int ms) { return ms - ms / 10; }

// Follows a command from just before its click, at every turn of the event
// loop it runs: when the cursor first turned busy (and its shape), when the
// progress dialog first showed, in ms; onDialog is called at each turn while
// the dialog is up. Nothing here waits a fixed time.
class CommandWatch {
public:
    explicit CommandWatch(std::function<void(QProgressDialog*)> onDialog = {}) :
        onDialog_(std::move(onDialog)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Look(); });
        clock_.start();
        timer_.start();
    }
    qint64 busyAt = -1;
    int busyShape = -1;
    qint64 dialogAt = -1;

private:
    void Look() {
        const qint64 now = clock_.elapsed();
        if (busyAt < 0 && QApplication::overrideCursor()) {
            busyAt = now;
            busyShape = OverrideShape();
        }
        if (QProgressDialog* dialog = ProgressDialog()) {
            if (dialogAt < 0)
                dialogAt = now;
            if (onDialog_)
                onDialog_(dialog);
        }
    }

    std::function<void(QProgressDialog*)> onDialog_;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace

class Form1LongWork : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    void cleanup() {
        QVERIFY(CloseWindows());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void annullaEndsTheCommandAsARefusal_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Command2") << QStringLiteral("Command2");
        QTest::newRow("Command3") << QStringLiteral("Command3");
    }
    void annullaEndsTheCommandAsARefusal() {
        QFETCH(QString, button);
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        QCOMPARE(Press("Command3"), QStringList());
        const QStringList results = Results(*form_);
        QCOMPARE(results, QStringList({"50", "50.000", "50.000", "-20.000"}));
        Form2* plane = OpenPlane();
        QVERIFY(plane);
        QVERIFY(QTest::qWaitForWindowExposed(plane));
        const QImage planeBefore = plane->Picture1().grab().toImage();

        SlowFill slow;
        form_->SetGridFill(slow.Fill());
        Type(*form_, "Text6", QStringLiteral("999"));
        Type(*form_, "Text7", QStringLiteral("5"));

        QString label, cancelCaption;
        int value = -1;
        bool cancelled = false;
        // Annulla once the dialog shows the half the fill has reported.
        const CommandWatch watch([&](QProgressDialog* dialog) {
            QPushButton* annulla = ButtonCaptioned(dialog, QStringLiteral("Annulla"));
            if (cancelled || !annulla || dialog->value() != 50)
                return;
            cancelled = true;
            label = dialog->labelText();
            value = dialog->value();
            cancelCaption = annulla->text();
            QTest::mouseClick(annulla, Qt::LeftButton);
        });
        QCOMPARE(Press(button.toLatin1().constData()), QStringList());

        // The busy cursor first, not before its delay; the dialog after its own.
        QCOMPARE(watch.busyShape, static_cast<int>(Qt::WaitCursor));
        QVERIFY2(watch.busyAt >= Earliest(GridJob::kBusyAfterMs),
                 qPrintable(QString::number(watch.busyAt)));
        QVERIFY(watch.dialogAt >= watch.busyAt);
        QVERIFY2(watch.dialogAt >= Earliest(GridJob::kProgressAfterMs),
                 qPrintable(QString::number(watch.dialogAt)));
        QCOMPARE(cancelCaption, QStringLiteral("Annulla"));
        QVERIFY2(label.contains(QStringLiteral("N = 999")), qPrintable(label));
        QCOMPARE(value, 50);
        // Gone with the command, and the cursor is back.
        QCOMPARE(form_->findChild<QProgressDialog*>(), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // No box, no marker, no grid changed; what the front part read stays read.
        QCOMPARE(Results(*form_), results);
        QCOMPARE(OpenPlane(), plane);
        QCOMPARE(plane->Picture1().grab().toImage(), planeBefore);
        QCOMPARE(state_->PowerGrid.Side(), std::size_t{301});
        QCOMPARE(state_->Pmax, 50.0);
        QCOMPARE(static_cast<int>(state_->iMax), 30);
        QCOMPARE(static_cast<int>(state_->jMax), 135);
        QCOMPARE(state_->RLott, 50.0);
        QCOMPARE(state_->XLott, -20.0);
        QCOMPARE(static_cast<int>(state_->N), 999);
        QCOMPARE(state_->k, 5.0);
        // The grid that later readers describe is still the one of N = 300.
        const auto& run = form_->SharedSession().LastRun();
        QVERIFY(run.has_value());
        QCOMPARE(static_cast<int>(run->grid.N), 300);
        QCOMPARE(run->grid.k, 10.0);

        // The next run is an ordinary one.
        slow.release = true;
        Type(*form_, "Text6", QStringLiteral("1000"));
        Type(*form_, "Text7", QStringLiteral("10"));
        QCOMPARE(Press("Command2"), QStringList());
        QCOMPARE(Results(*form_), results);
        QCOMPARE(static_cast<int>(form_->SharedSession().LastRun()->grid.N), 1000);
        QCOMPARE(state_->PowerGrid.Side(), std::size_t{1001});
    }

    // A refused N keeps the last grid for the map and the export.
    void refusedSampleCountKeepsTheGrid() {
        QCOMPARE(Press("Command2"), QStringList());
        Type(*form_, "Text6", QStringLiteral("32767"));
        QCOMPARE(Press("Command2"), QStringList{Utf8(kNRangeText)});
        QCOMPARE(state_->PowerGrid.Side(), std::size_t{301});
        QVERIFY(form_->SharedSession().LastRun().has_value());
        QCOMPARE(static_cast<int>(form_->SharedSession().LastRun()->grid.N), 300);
    }

    void windowsPaintAndTheMainWindowTakesNoInputMeanwhile() {
        QCOMPARE(Press("Command3"), QStringList());
        Form2* plane = OpenPlane();
        QVERIFY(plane);
        QVERIFY(QTest::qWaitForWindowExposed(plane));
        DrawingSurface& plot = plane->Picture1();
        QCOMPARE(plot.toolTip(), QString());
        PaintCounter formPaints(form_.get());
        PaintCounter planePaints(&plot);

        SlowFill slow;
        form_->SetGridFill(slow.Fill());
        Type(*form_, "Text6", QStringLiteral("1000"));
        QLineEdit* text1 = Child<QLineEdit>(*form_, "Text1");
        bool clickReturned = false;
        int formBefore = -1, planeBefore = -1, formDuring = -1, planeDuring = -1;
        QString tipDuring;
        QTimer::singleShot(100, this, [&] {
            formBefore = formPaints.count;
            planeBefore = planePaints.count;
            form_->update();
            plot.update();
            // A user trying the main window meanwhile, and reading the plane.
            QTest::mouseClick(Child<QPushButton>(*form_, "Command1"), Qt::LeftButton);
            QTest::keyClick(text1, Qt::Key_End);
            QTest::keyClick(text1, Qt::Key_Backspace);
            QTest::keyClick(text1, '7');
            const PlaneMapping mapping = plot.Mapping();
            QTest::mouseMove(&plot, plot.contentsRect().topLeft() +
                                        QPoint(mapping.PixelColumn(10), mapping.PixelRow(45)));
        });
        // Released once both windows have painted again and the plane has
        // answered the pointer (or the fill gives up by itself).
        QTimer look;
        look.setInterval(0);
        connect(&look, &QTimer::timeout, this, [&] {
            if (formBefore < 0 || slow.release)
                return;
            formDuring = formPaints.count - formBefore;
            planeDuring = planePaints.count - planeBefore;
            tipDuring = plot.toolTip();
            if (formDuring > 0 && planeDuring > 0 && !tipDuring.isEmpty())
                slow.release = !clickReturned;
        });
        look.start();
        QCOMPARE(Press("Command2"), QStringList());
        clickReturned = true;

        QVERIFY2(formDuring > 0, "the main window painted during the fill");
        QVERIFY2(planeDuring > 0, "the plane painted during the fill");
        QVERIFY2(tipDuring.startsWith(QStringLiteral("RL = ")), qPrintable(tipDuring));
        // The keys and the click went nowhere, and are not run afterwards.
        QCOMPARE(text1->text(), QStringLiteral("100"));
        QCOMPARE(Results(*form_), QStringList({"", "50.000", "50.000", "-20.000"}));
        QCOMPARE(static_cast<int>(form_->SharedSession().LastRun()->grid.N), 1000);
        // Whatever input was held back would run now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(Shown(*form_, "Label12"), QString());
        // Afterwards the window takes input again.
        QTest::keyClick(text1, '7');
        QCOMPARE(text1->text(), QStringLiteral("1007"));
    }

    // The usual grid is done long before the cursor or the dialog would show:
    // neither shows in a command that took less than its delay (a machine
    // too busy to finish in time may rightly show them).
    void theUsualSizeShowsNoWaiting() {
        for (int n = 0; n < 20; ++n) {
            CommandWatch watch;
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(Press(n % 2 ? "Command3" : "Command2"), QStringList());
            const qint64 took = clock.elapsed();
            if (watch.busyAt >= 0)
                QVERIFY2(took >= Earliest(GridJob::kBusyAfterMs),
                         qPrintable(QString::number(took)));
            if (watch.dialogAt >= 0)
                QVERIFY2(took >= Earliest(GridJob::kProgressAfterMs),
                         qPrintable(QString::number(took)));
        }
        QCOMPARE(Results(*form_), QStringList({"", "50.000", "50.000", "-20.000"}));
    }

    // Closing the main window stops the run, which then leaves no result.
    void closingTheMainWindowStopsTheRun() {
        SlowFill slow;
        form_->SetGridFill(slow.Fill());
        QTimer::singleShot(300, this, [this] { form_->close(); });
        QCOMPARE(Press("Command2"), QStringList());
        QVERIFY(!form_->isVisible());
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
        QVERIFY(!form_->SharedSession().LastRun().has_value());
        QVERIFY(!state_->PowerGrid.Exists());
    }
};

QTEST_MAIN(Form1LongWork)
#include "test_form1_long_work.moc"
