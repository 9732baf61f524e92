// The read-out where the user is told to read the optimum, and of powers too
// large for the PL box as a fixed-decimal text.
#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QtTest>

#include "PlaneFixture.h"

using namespace potmax;
using namespace potmax::test;

namespace {

const QString kOptimumTip = QStringLiteral("RL = 50.000 ohm\" ; XL = -20.00 ohm");

// The word of a text after `prefix`.
QString WordAfter(const QString& text, const QString& prefix) {
    const qsizetype from = text.indexOf(prefix) + prefix.size();
    return text.mid(from).section(QLatin1Char(' '), 0, 0);
}

// Read back from a text with `decimals` decimals, fixed or with an exponent.
bool ReadsBackAs(const QString& text, double value, int decimals) {
    bool ok = false;
    const double shown = QLocale().toDouble(text, &ok);
    if (!ok)
        return false;
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (text.contains(QLatin1Char('E')))
        return std::abs(shown - value) <= half * std::abs(value) * 1.000001;
    return std::abs(shown - value) <= half * 1.000001;
}

} // namespace

class MarkerReadout : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        fixture = std::make_unique<PlaneFixture>();
        QVERIFY(fixture->RunDefaults());
        QVERIFY(QTest::qWaitForWindowExposed(&fixture->Form()));
    }
    void cleanup() { fixture.reset(); }

    // Every pixel around the marker: those that show the black centre read
    // the optimum of the run, those of the red ring read their plane point.
    void blackCentreReadsTheOptimum() {
        DrawingSurface& plot = fixture->Plot();
        const QImage image = Grab(plot);
        const QPoint centre = PlanePosition(plot, 10, 45);
        int reading = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint at = centre + QPoint(dx, dy);
                plot.setToolTip(QString());
                QTest::mouseMove(&plot, at);
                QTRY_VERIFY(!plot.toolTip().isEmpty());
                const QColor shown = PixelAt(image, at.x(), at.y());
                const bool optimum = plot.toolTip() == kOptimumTip;
                reading += optimum;
                if (shown == QColor(0, 0, 0))
                    QVERIFY2(optimum, qPrintable(QStringLiteral("black pixel %1, %2 reads %3")
                                                     .arg(dx)
                                                     .arg(dy)
                                                     .arg(plot.toolTip())));
                if (shown == QColor(255, 0, 0))
                    QVERIFY2(!optimum,
                             qPrintable(QStringLiteral("red pixel %1, %2").arg(dx).arg(dy)));
                if (optimum)
                    QCOMPARE(Label1().text(), QStringLiteral("50.000"));
            }
        QVERIFY(reading >= 9);
        // Off the centre the pixel's plane point stands: (77 + 4, 359 + 4) is
        // (10.478..., 44.410...).
        QCOMPARE(plot.toolTip(), QStringLiteral("RL = 52.393 ohm\" ; XL = -22.36 ohm"));
    }

    // The run's optimum, as the optimum command reports it, not the
    // entries as they stand now.
    void theCentreReadsItsRun() {
        DrawingSurface& plot = fixture->Plot();
        fixture->text1.setText(QStringLiteral("200"));
        fixture->text2.setText(QStringLiteral("7"));
        QTest::mouseMove(&plot, PlanePosition(plot, 10, 45) + QPoint(0, 10));
        QTest::mouseMove(&plot, PlanePosition(plot, 10, 45));
        QTRY_COMPARE(plot.toolTip(), kOptimumTip);
        QCOMPARE(Label1().text(), QStringLiteral("50.000"));
    }

    void onlyTheNewestMarkerReadsItsOptimum() {
        // Re = 40, k = 5: the optimum 40 - j20 at cell (60, 120), plane point
        // (20, 40), and a Pmax of 62.5.
        QVERIFY(fixture->RunCommand(100, 40, 20, 300, 5));
        DrawingSurface& plot = fixture->Plot();
        QTest::mouseMove(&plot, PlanePosition(plot, 20, 40));
        QTRY_COMPARE(plot.toolTip(), QStringLiteral("RL = 40.000 ohm\" ; XL = -20.00 ohm"));
        QCOMPARE(Label1().text(), QStringLiteral("62.500"));
        // The first marker's centre now reads the plane point under it, with
        // the entries as they stand (100, 50, 20) and the new k.
        QTest::mouseMove(&plot, PlanePosition(plot, 10, 45));
        QTRY_COMPARE(plot.toolTip(), QStringLiteral("RL = 24.903 ohm\" ; XL = -9.95 ohm"));
    }

    // Powers and loads far beyond what a fixed-decimal text shows in its box.
    void hugeValuesFitTheirBox_data() {
        QTest::addColumn<QString>("E");
        QTest::addColumn<QString>("Re");
        QTest::addColumn<QLocale>("locale");
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        const auto row = [](const char* name, const char* E, const char* Re, QLocale locale) {
            QTest::newRow(name) << QString::fromLatin1(E) << QString::fromLatin1(Re) << locale;
        };
        row("5E11 W", "1e7", "50", QLocale::c());
        row("5E13 W", "1e8", "50", QLocale::c());
        row("5E13 W, Italian", "1e8", "50", italian);
        row("4.5E14 W", "3e8", "50", italian);
        row("5E15 W", "1e9", "50", italian);
        row("5E37 W", "1e20", "50", QLocale::c());
        row("5E297 W", "1e150", "50", italian);
        row("RL 1E13 ohm", "1e8", "1e14", italian);
        row("RL 1E17 ohm", "1e12", "1e18", QLocale::c());
    }
    void hugeValuesFitTheirBox() {
        QFETCH(QString, E);
        QFETCH(QString, Re);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        fixture->text1.setText(E);
        fixture->text2.setText(Re);
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QLabel& box = Label1();
        const QString shown = box.text();
        QVERIFY2(ReadsBackAs(shown, fixture->state.PL, 3), qPrintable(shown));
        // Inside the border, less the half x a bordered label keeps at its side.
        const int room =
            box.contentsRect().width() - box.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        QVERIFY2(box.fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
        // And what the user sees: nothing of the text at the left edge.
        const QImage image = Grab(box);
        for (int y = 1; y < box.height() - 1; ++y)
            QCOMPARE(PixelAt(image, 1, y), QColor(255, 255, 255));
        // The tooltip shows the load in full.
        const QString tip = fixture->Plot().toolTip();
        QVERIFY2(ReadsBackAs(WordAfter(tip, QStringLiteral("RL = ")), fixture->state.RLPoint, 3),
                 qPrintable(tip));
        QVERIFY2(ReadsBackAs(WordAfter(tip, QStringLiteral("XL = ")), -20.0, 2), qPrintable(tip));
    }

private:
    QLabel& Label1() { return *fixture->Form().findChild<QLabel*>(QStringLiteral("Label1")); }

    std::unique_ptr<PlaneFixture> fixture;
};

QTEST_MAIN(MarkerReadout)
#include "test_marker_readout.moc"
