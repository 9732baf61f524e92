// The status line of the power map: what the pointer reads, in the numbers'
// own form, and never a "nan" or an "inf" for a circuit with no usable maximum.
#include <QLocale>
#include <QtTest>

#include "core/map/PowerField.h"
#include "ui/map/MapTexts.h"
#include "ui/map/MapTicker.h"

using namespace potmax;

// Calls PointerText, PanelText and MapTicker directly, with no map window, and compares the
// Italian text they return. Each table of rows is filled by a function ending in _data, and the
// test of the same name runs once for each row. Expected strings are written with decimal commas
// and U+2212 for minus, so the default locale has to be set before the first test. Much of the
// data sits at the limits of a double, where a figure can overflow or vanish although the entries
// are valid.
class MapTexts : public QObject {
    Q_OBJECT

private slots:
    // The ticker test passes QLocale() on, so it too depends on this default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void pointerText_data() {
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("Re");
        QTest::addColumn<double>("RL");
        QTest::addColumn<QString>("expected");
        // The reactances cancel, leaving 100 Ω and 1 A: P = 50 W, equal to Pmax = 100²/(4·50).
        QTest::newRow("the optimum") << 100.0 << 50.0 << 50.0
                                     << QStringLiteral("RL = 50 \u03a9   XL = \u221220 \u03a9   "
                                                       "P = 50 W   100 % di Pmax");
        // E = 0: Pmax is 0 and no share of it can be told.
        QTest::newRow("no voltage")
            << 0.0 << 50.0 << 50.0
            << QStringLiteral("RL = 50 \u03a9   XL = \u221220 \u03a9   P = 0 W");
        // The same form as the panel, six digits and powers of ten.
        QTest::newRow("huge load")
            << 100.0 << 50.0 << 1.23456789e20
            << QStringLiteral("RL = 1,23457\u00b710\u00b2\u2070 \u03a9   XL = \u221220 \u03a9"
                              "   P = 8,1\u00b710\u207b\u00b9\u2077 W   "
                              "1,62\u00b710\u207b\u00b9\u2076 % di Pmax");
        // Re < 0: no finite maximum, no share of one.
        QTest::newRow("not passive") << 100.0 << -5.0 << 50.0
                                     << QStringLiteral("RL = 50 \u03a9   XL = \u221220 \u03a9   "
                                                       "P = 246,914 W");
        // Re + RL = 0 and 20 − 20 = 0, so P has no value. The line must give the cause in place of
        // a figure.
        QTest::newRow("zero impedance")
            << 100.0 << 0.0 << 0.0
            << QStringLiteral(
                   "RL = 0 \u03a9   XL = \u221220 \u03a9   P non definita: impedenza nulla");
    }
    void pointerText() {
        QFETCH(double, E);
        QFETCH(double, Re);
        QFETCH(double, RL);
        QFETCH(QString, expected);
        // Xe and XL are fixed at 20 and −20, so P = E²·RL/(Re + RL)². For Re = −5 and RL = 50 that
        // is 500000/45² = 246,914 W.
        const QString text = PointerText(Generator{E, Re, 20.0}, {RL, -20.0});
        QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(text, expected);
    }

    // The panel for circuits whose figures cannot all be given: the true
    // cause in its sentence, and none of the figures it cannot have.
    void panelNamesTheCause_data() {
        QTest::addColumn<QList<double>>("circuit"); // E, Re, Xe, RL, XL
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("absent");
        const QString tooLarge = QStringLiteral("\u00e8 un numero troppo grande");
        QTest::newRow("E = 1e155")
            << QList<double>{1e155, 50, 20, 50, -20} << tooLarge
            << QStringList{QStringLiteral("Re \u2264 0"), QStringLiteral("Pmax = E")};
        // Just past the edge: E² = 2.25e308 exceeds the largest double, about 1.8e308, although
        // E²/(4·50) would fit.
        QTest::newRow("E = 1.5e154") << QList<double>{1.5e154, 50, 20, 50, -20} << tooLarge
                                     << QStringList{QStringLiteral("massimo finito")};
        // Here P itself overflows, at about 5e613 W. The text must blame the size of the numbers
        // and not a zero impedance.
        QTest::newRow("E = 1e308")
            << QList<double>{1e308, 50, 20, 50, -20}
            << QStringLiteral("P non definita: i numeri sono troppo grandi")
            << QStringList{QStringLiteral("nulla"), QStringLiteral("massimo finito")};
        // The squares of 1e308 overflow, though the impedance itself is finite.
        QTest::newRow("huge load") << QList<double>{100, 50, 20, 1e308, -1e308}
                                   << QStringLiteral("P non definita: i numeri sono troppo grandi")
                                   << QStringList{QStringLiteral("nulla")};
        // The opposite end: the square of 1e-200 underflows to 0, yet the impedance is not zero
        // and must not be called so.
        QTest::newRow("tiny impedance") << QList<double>{100, 1e-200, 0, 0, 1e-200}
                                        << QStringLiteral("impedenza totale \u00e8 troppo piccola")
                                        << QStringList{QStringLiteral("nulla")};
        // An exact zero, unlike the row above: no resistance, and reactances that cancel.
        QTest::newRow("zero impedance") << QList<double>{100, 0, 20, 0, -20}
                                        << QStringLiteral("l'impedenza totale \u00e8 nulla")
                                        << QStringList{QStringLiteral("Pmax = E")};
        // RL/(RL + Re) = 50/45 would give an efficiency of 111 %, so neither η nor that number may
        // appear.
        QTest::newRow("Re < 0") << QList<double>{100, -5, 20, 50, -20}
                                << QStringLiteral("il generatore non \u00e8 passivo")
                                << QStringList{QStringLiteral("\u03b7"), QStringLiteral("111")};
        // Pmax would be 2.5e323. The absent figures are those of Re = 1, as if the exponent were
        // lost: 100²/4 = 2500 W and 50/51 = 98 %.
        QTest::newRow("Re = 1e-320") << QList<double>{100, 1e-320, 20, 50, -20} << tooLarge
                                     << QStringList{QStringLiteral("2500"), QStringLiteral("98")};
    }
    void panelNamesTheCause() {
        QFETCH(QList<double>, circuit);
        QFETCH(QString, sentence);
        QFETCH(QStringList, absent);
        const Circuit c{{circuit[0], circuit[1], circuit[2]}, {circuit[3], circuit[4]}, {0, 10}};
        const map::MapFigures f = map::ComputeMapFigures(c, std::nullopt);
        const std::optional<GridRun> none;
        const QString text = PanelText({c, f, none, 6});
        QVERIFY2(text.contains(sentence), qPrintable(text));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a + QStringLiteral(" in: ") + text));
        // The search ignores case, so it also catches "e+" and "e-", and any word containing
        // "inf".
        for (const char* never : {"nan", "inf", "E+", "E-"})
            QVERIFY2(!text.contains(QLatin1String(never), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY(!text.contains(QLatin1Char('-'))); // U+2212 only
    }

    // A grid of another circuit says so and keeps its own circuit's theory.
    void gridOfAnotherCircuit() {
        // Filled by hand, so no grid search runs and the expected figures depend only on these
        // values.
        GridRun run;
        run.generator = {100, 50, 20};
        run.grid = {5, 10};
        run.Pmax = 43.6681222707424;
        run.optimum = {40, -40};
        const std::optional<GridRun> r = run;
        const Circuit now{{200, 50, 20}, {50, -20}, {0, 10}};
        const map::MapFigures f = map::ComputeMapFigures(now, r);
        const QString text = PanelText({now, f, r, 6});
        QVERIFY2(text.contains(QStringLiteral("Ottimo della griglia (altro circuito)\n"
                                              "  E = 100 Veff, Re = 50 \u03a9, Xe = 20 \u03a9\n"
                                              "  N = 5, k = 10\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Pmax teorico di quel circuito = 50 W")));
        // Measured against the run's own 50 W, not the 200 W of the present circuit: (43.6681 −
        // 50)/50 = −12.6638 %.
        QVERIFY(text.contains(QStringLiteral("differenza dalla teoria: \u221212,6638 %")));
        QVERIFY(text.contains(QStringLiteral("Pmax = E\u00b2/(4\u00b7Re) = 200 W")));
        // The generator equals the run's, while the last pair, {0, 10}, differs from run.grid. The
        // heading must still drop its note.
        const Circuit same{{100, 50, 20}, {50, -20}, {0, 10}};
        const QString here = PanelText({same, map::ComputeMapFigures(same, r), r, 6});
        QVERIFY(here.contains(QStringLiteral("Ottimo della griglia\n")));
        QVERIFY(!here.contains(QStringLiteral("altro circuito")));
        // Seventeen digits for the exact copy.
        const QString exact = PanelText({now, f, r, 17});
        // Seventeen significant digits are enough to identify any double.
        QVERIFY2(exact.contains(QStringLiteral("Pmax = 43,668122270742401 W")), qPrintable(exact));
    }

    // Ticks: the ends of a round range kept, as many digits as neighbours
    // need to differ, powers of ten written out.
    void tickLabels_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("round ends")
            << -200.0 << 200.0 << QStringLiteral("\u2212200") << QStringLiteral("200");
        // 200 lies about 3e-14 outside this range, so a strict cut at the upper end would lose its
        // tick.
        QTest::newRow("ends off by rounding")
            << -200.00000000000003 << 199.99999999999997 << QStringLiteral("\u2212200")
            << QStringLiteral("200");
        QTest::newRow("megawatt") << 0.0 << 2.5e6 << QStringLiteral("0")
                                  << QStringLiteral("2,5\u00b710\u2076");
        // At six digits both ends would read 49,6155, so the labels need more digits than the
        // precision passed in.
        QTest::newRow("deep zoom") << 49.61550 << 49.61551 << QString() << QString();
    }
    void tickLabels() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(QString, first);
        QFETCH(QString, last);
        MapTicker ticker;
        QVector<double> ticks, sub;
        QVector<QString> labels;
        ticker.generate(QCPRange(lower, upper), QLocale(), QLatin1Char('g'), 6, ticks, &sub,
                        &labels);
        // Guarantees neighbours to compare below, and makes front() and back() valid.
        QVERIFY(labels.size() >= 3);
        if (!first.isEmpty()) {
            QCOMPARE(labels.front(), first);
            QCOMPARE(labels.back(), last);
        }
        for (qsizetype n = 1; n < labels.size(); ++n)
            QVERIFY2(labels[n] != labels[n - 1], qPrintable(labels.join(QLatin1Char(' '))));
        for (const QString& l : labels)
            QVERIFY(!l.contains(QLatin1Char('E')) && !l.contains(QLatin1Char('-')));
    }
};

QTEST_MAIN(MapTexts)
#include "test_map_texts.moc"
