/*
 * Drives the main window with clicks and keys and checks what Command3 does to the power-plane
 * window: the colours of the plot, the read-out under the mouse, the focus, and how the window
 * opens and closes. Each test gets a new state and main window from init, calls ClickCommand3 and
 * finds the plane through PlaneWindows. The macro on this line makes QTest send widget mouse
 * events through the platform layer, as a real mouse would, and has to be defined before the
 * QtTest header is included.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "core/CircuitState.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"

using namespace potmax;

namespace {

const QColor kBackground(255, 255, 192);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Hidden windows are listed too, so an empty list means that the plane windows are destroyed, not
// just out of sight.
QList<Form2*> PlaneWindows() {
    QList<Form2*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form2"))
            found << qobject_cast<Form2*>(w);
    return found;
}

// The colour a user sees at a plane point of the plot.
QColor PlotColour(Form2& form, double x, double y) {
    DrawingSurface& plot = form.Picture1();
    const QImage image = plot.grab().toImage();
    const PlaneMapping mapping = plot.Mapping();
    const QPoint at =
        plot.contentsRect().topLeft() + QPoint(mapping.PixelColumn(x), mapping.PixelRow(y));
    // The grabbed image is in device pixels, the mapping in logical ones. Adding 0.5 aims at the
    // middle of the pixel: column 40 at ratio 2 reads device column 81, and at ratio 1 column 40.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                            static_cast<int>((at.y() + 0.5) * ratio));
}

} // namespace

class PlaneCommand : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The expected texts use the decimal point; this also undoes the Italian locale that
        // italianDesktop leaves behind.
        QLocale::setDefault(QLocale::c());
        state = std::make_unique<CircuitState>();
        form1 = std::make_unique<Form1>(*state);
        form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    }
    void cleanup() {
        // The window was built on the state, so it has to go first.
        form1.reset();
        state.reset();
        // Deletion may need another turn of the event loop. A window left over would be found by
        // the next test as its own.
        QTRY_VERIFY(PlaneWindows().isEmpty());
    }

    void defaultsOpenThePlaneWithTheMarkerAtTheMaximum() {
        QVERIFY(PlaneWindows().isEmpty());
        QCOMPARE(ClickCommand3(), QStringList());
        QCOMPARE(PlaneWindows().size(), 1);
        Form2& form = *PlaneWindows().first();
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("piano della potenze"));
        QCOMPARE(PlotColour(form, 10, 45), kBlack);
        QCOMPARE(PlotColour(form, 10.5, 45), kRed);
        QCOMPARE(PlotColour(form, 50, 50), kRed);
        QCOMPARE(PlotColour(form, 30, 80), kBackground);
        QCOMPARE(form.Label4().text(), QStringLiteral("XL=+kXe"));
        QCOMPARE(form.Label6().text(), QStringLiteral("kRe"));
        // No result box of the main window changes.
        for (const char* name : {"Label7", "Label8", "Label9", "Label12"})
            QCOMPARE(form1->findChild<QLabel*>(QLatin1String(name))->text(), QString());

        // The mouse over the marker reads the maximum off it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DrawingSurface& plot = form.Picture1();
        const PlaneMapping mapping = plot.Mapping();
        QTest::mouseMove(&plot, plot.contentsRect().topLeft() +
                                    QPoint(mapping.PixelColumn(10), mapping.PixelRow(45)));
        QTRY_COMPARE(PowerBox(form), QStringLiteral("50.000"));
        // The pointer on the black centre reads the optimum itself.
        QCOMPARE(plot.toolTip(), QStringLiteral("RL = 50.000 ohm\" ; XL = -20.00 ohm"));
        // Called directly with plane coordinates, the handler must give what the real pointer
        // gave; later tests use this shortcut.
        form.Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QCOMPARE(plot.toolTip(), QStringLiteral("RL = 50.000 ohm\" ; XL = -20.00 ohm"));
        QCOMPARE(PowerBox(form), QStringLiteral("50.000"));
    }

    // The marker lies at x = 100/k and y = 50 - 50/k, so the default k = 10 puts it at (10, 45)
    // and k = 5 at (20, 40). The second command draws on the window already open, without clearing
    // the first marker.
    void twoCommandsLeaveTwoMarkers() {
        QCOMPARE(ClickCommand3(), QStringList());
        QPointer<Form2> first = PlaneWindows().first();
        // k = 5 puts the maximum at plane point (20, 40).
        Type("Text7", QStringLiteral("5"));
        QCOMPARE(ClickCommand3(), QStringList());
        QCOMPARE(PlaneWindows().size(), 1);
        QCOMPARE(PlaneWindows().first(), first.data());
        QCOMPARE(PlotColour(*first, 10, 45), kBlack);
        QCOMPARE(PlotColour(*first, 20, 40), kBlack);
    }

    void closingThePlaneLeavesOnlyTheNextMarker() {
        QCOMPARE(ClickCommand3(), QStringList());
        QPointer<Form2> first = PlaneWindows().first();
        // Leaves a tooltip and a power value in the first window, so that the empty ones checked
        // at the end show that the second starts afresh.
        first->Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        // What the close box does: the window system asks the window to close.
        QVERIFY(first->windowHandle()->close());
        // The QPointer becomes null only when the window is destroyed, so this waits for more than
        // its hiding.
        QTRY_VERIFY(first.isNull());
        QVERIFY(PlaneWindows().isEmpty());
        Type("Text7", QStringLiteral("5"));
        QCOMPARE(ClickCommand3(), QStringList());
        QCOMPARE(PlaneWindows().size(), 1);
        Form2& second = *PlaneWindows().first();
        QCOMPARE(PlotColour(second, 10, 45), kBackground);
        QCOMPARE(PlotColour(second, 20, 40), kBlack);
        QCOMPARE(PowerBox(second), QString());
        QCOMPARE(second.Picture1().toolTip(), QString());
    }

    void aRefusedKStillRemapsTheOpenPlane() {
        QCOMPARE(ClickCommand3(), QStringList());
        Form2& form = *PlaneWindows().first();
        Type("Text7", QStringLiteral("0.5"));
        QCOMPARE(ClickCommand3(), QStringList{testing::Utf8(testing::kPlaneKText)});
        QCOMPARE(PlaneWindows().size(), 1);
        QCOMPARE(PlotColour(form, 10, 45), kBlack);
        // The scale follows the refused k = 0.5: with Re = 50 and Xe = 20, x = 100 gives RL =
        // 100/100 * 0.5 * 50 = 25, and y = 45 gives XL = (45 - 50)/50 * 0.5 * 20 = -1.
        form.Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 100, 45);
        QCOMPARE(form.Picture1().toolTip(), QStringLiteral("RL = 25.000 ohm\" ; XL = -1.00 ohm"));
    }

    void theReadOutFollowsTheEditedEntries_data() {
        // clang-format off
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("power");
        // Twice the voltage gives four times the power: 200 * 200 / (4 * 50) = 200.
        QTest::newRow("E 200") << "Text1" << "200" << 10.0f << 45.0f
                               << "RL = 50.000 ohm\" ; XL = -20.00 ohm" << "200.000";
        // An empty Re counts as 0, which makes RL 0 as well, while y = 60 gives XL = 10/50 * 10 *
        // 20 = 40.
        QTest::newRow("Re empty") << "Text2" << "" << 50.0f << 60.0f
                                  << "RL = 0.000 ohm\" ; XL = 40.00 ohm" << "0.000";
        // RL and Re are both 0 and XL = -20 cancels Xe = 20, so the total impedance is zero and
        // the power has no value.
        QTest::newRow("Re 0 at the impedance's zero")
            << "Text2" << "0" << 0.0f << 45.0f << "RL = 0.000 ohm\" ; XL = -20.00 ohm"
            << "non definita";
        // A negative Xe turns the vertical scale round: XL becomes 20, which still cancels Xe, and
        // the power stays at 50.
        QTest::newRow("Xe -20") << "Text3" << "-20" << 10.0f << 45.0f
                                << "RL = 50.000 ohm\" ; XL = 20.00 ohm" << "50.000";
        // N, RL, XL and an unstored k play no part.
        QTest::newRow("k 20 not stored") << "Text7" << "20" << 10.0f << 45.0f
                                         << "RL = 50.000 ohm\" ; XL = -20.00 ohm" << "50.000";
        QTest::newRow("RL 7") << "Text4" << "7" << 10.0f << 45.0f
                              << "RL = 50.000 ohm\" ; XL = -20.00 ohm" << "50.000";
        // clang-format on
    }
    void theReadOutFollowsTheEditedEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, tip);
        QFETCH(QString, power);
        // The command comes before the edit, so the read-out has to pick up the new text without
        // another click.
        QCOMPARE(ClickCommand3(), QStringList());
        Type(entry.toLatin1().constData(), text);
        Form2& form = *PlaneWindows().first();
        form.Picture1MouseMove(Qt::NoButton, Qt::NoModifier, x, y);
        QCOMPARE(form.Picture1().toolTip(), tip);
        QCOMPARE(PowerBox(form), power);
    }

    void italianDesktop() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(ClickCommand3(), QStringList());
        Form2& form = *PlaneWindows().first();
        form.Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QCOMPARE(form.Picture1().toolTip(), QStringLiteral("RL = 50,000 ohm\" ; XL = -20,00 ohm"));
        QCOMPARE(PowerBox(form), QStringLiteral("50,000"));
    }

    void theMainWindowKeepsTheKeyboard() {
        QCOMPARE(ClickCommand3(), QStringList());
        QPointer<Form2> form = PlaneWindows().first();
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form1.get());
        QVERIFY(form1->isAncestorOf(QApplication::focusWidget()));
        // What the user types next goes to the main window: Tab moves its focus.
        QWidget* before = QApplication::focusWidget();
        // Sent to whichever window has the focus, not to form1, so the key would go astray if the
        // plane had taken the focus.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() != before);
        QVERIFY(form1->isAncestorOf(QApplication::focusWidget()));
        // So does a second command on the open window.
        QCOMPARE(ClickCommand3(), QStringList());
        QTRY_COMPARE(QApplication::activeWindow(), form1.get());
        QVERIFY(form1->isAncestorOf(QApplication::focusWidget()));
    }

    void escapeClosesThePlane() {
        QCOMPARE(ClickCommand3(), QStringList());
        QPointer<Form2> form = PlaneWindows().first();
        // The command leaves the main window active, so the plane must be activated before it can
        // receive keys.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.data());
        QTest::keyClick(form->windowHandle(), Qt::Key_A);
        QVERIFY(!form.isNull());
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(form.isNull());
        QVERIFY(PlaneWindows().isEmpty());
        QVERIFY(form1->isVisible());
    }

    void closingTheMainWindowClosesThePlane() {
        QCOMPARE(ClickCommand3(), QStringList());
        QPointer<Form2> form = PlaneWindows().first();
        // The main window is closed here but not destroyed, so the plane has to go on the close
        // itself.
        QVERIFY(form1->close());
        QTRY_VERIFY(form.isNull());
    }

private:
    // Clicks Command3 and answers the message boxes it shows.
    QStringList ClickCommand3() {
        // The click does not return while a modal message box is open. The timer keeps firing in
        // the box's own event loop, where it notes the text and presses OK. An empty list means
        // that the command showed no message.
        QStringList texts;
        QTimer answerer;
        answerer.setInterval(1);
        QObject::connect(&answerer, &QTimer::timeout, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        answerer.start();
        QTest::mouseClick(form1->findChild<QPushButton*>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        return texts;
    }

    // Replaces the text key by key, as a user does; an empty text just clears the entry. A failed
    // check returns from this helper only, and the calling test runs on.
    void Type(const char* name, const QString& text) {
        auto* entry = form1->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY(entry != nullptr);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
        QCOMPARE(entry->text(), text);
    }

    static QString PowerBox(Form2& form) {
        return form.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    }

    // Declared before form1, so that it also outlives the window when the members are destroyed in
    // reverse order.
    std::unique_ptr<CircuitState> state;
    std::unique_ptr<Form1> form1;
};

QTEST_MAIN(PlaneCommand)
#include "test_plane_command.moc"
