// The status line of the power map: what the pointer reads, in the numbers'
// own form, and never a "nan" or an "inf" for a circuit with no usable maximum.
#include <QLocale>
#include <QtTest>

#include "core/map/PowerField.h"
#include "ui/map/MapTexts.h"

using namespace potmax;

class MapTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void pointerText_data() {
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("Re");
        QTest::addColumn<double>("RL");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the optimum") << 100.0 << 50.0 << 50.0
                                     << QStringLiteral("RL = 50 \u03a9   XL = -20 \u03a9   P = 50 W"
                                                       "   100,00 % di Pmax");
        // E = 0: Pmax is 0 and no share of it can be told.
        QTest::newRow("no voltage")
            << 0.0 << 50.0 << 50.0 << QStringLiteral("RL = 50 \u03a9   XL = -20 \u03a9   P = 0 W");
        // The same exponent form as the panel, six digits.
        QTest::newRow("huge load") << 100.0 << 50.0 << 1.23456789e20
                                   << QStringLiteral("RL = 1,23457E+20 \u03a9   XL = -20 \u03a9"
                                                     "   P = 8,1E-17 W   0,00 % di Pmax");
    }
    void pointerText() {
        QFETCH(double, E);
        QFETCH(double, Re);
        QFETCH(double, RL);
        QFETCH(QString, expected);
        const QString text = PointerText(map::MapCircuit{E, Re, 20.0}, RL, -20.0);
        QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(text, expected);
    }
};

QTEST_MAIN(MapTexts)
#include "test_map_texts.moc"
