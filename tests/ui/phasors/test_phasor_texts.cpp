// The texts of the phasor window: the map's number rule with its minus sign
// and powers of ten, and "non definito" where a figure has no value.
#include <QtTest>

#include "core/phasors/CircuitPhasors.h"
#include "ui/phasors/PhasorTexts.h"

using namespace potmax;

class PhasorTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void arrowLabels() {
        phasors::DiagramArrow a;
        a.kind = phasors::PhasorKind::VL;
        a.magnitude = 53.85164807134504;
        a.degrees = -21.80140948635181;
        QCOMPARE(ArrowLabel(a), QStringLiteral("VL = 53,8516 V \u2220 \u221221,8014\u00b0"));
        a.kind = phasors::PhasorKind::I;
        a.optimum = true;
        a.magnitude = 2.5e-7;
        a.degrees = 0.0;
        QCOMPARE(ArrowLabel(a),
                 QStringLiteral("I ott. = 2,5\u00b710\u207b\u2077 A \u2220 0\u00b0"));
    }

    // Without current (E = 0) cos phi, phi and eta have no value.
    void figuresWithoutCurrent() {
        const auto r = phasors::ComputePhasors({0, 50, 20}, {10, 5});
        QCOMPARE(r.status, phasors::PhasorStatus::Ok);
        const QStringList values = FigureValues(r.phasors);
        QCOMPARE(values.size(), FigureRows().size());
        QCOMPARE(values[0], QStringLiteral("0 W"));
        for (int row : {3, 4, 6})
            QCOMPARE(values[row], QStringLiteral("non definito"));
    }

    void everyStatusButOkHasAMessage() {
        QVERIFY(StatusMessage(phasors::PhasorStatus::Ok).isEmpty());
        for (auto s : {phasors::PhasorStatus::ZeroImpedance, phasors::PhasorStatus::PurelyReactive,
                       phasors::PhasorStatus::NotFinite})
            QVERIFY(!StatusMessage(s).isEmpty());
    }
};

QTEST_MAIN(PhasorTextsTest)
#include "test_phasor_texts.moc"
