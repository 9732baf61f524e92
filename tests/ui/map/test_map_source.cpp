// "P al variare di Re" in the map window: the typed load kept, P and the
// efficiency against the generator's Re from 0 to k Re, the most power at
// Re = 0; the section follows the entries and says why when it cannot be
// drawn; the choice is kept.
#include <QCheckBox>
#include <QSettings>
#include <QtTest>

#include "MapDriver.h"
#include "core/map/SourceSweep.h"
#include "ui/map/SourceSection.h"

using namespace potmax;
using namespace potmax::testing;

class MapSource : public QObject, public MapFixture {
    Q_OBJECT

    QCustomPlot* Section() const { return Child<QCustomPlot>(map_, "SectionRe"); }
    QString Spoken() const { return Section()->accessibleDescription(); }
    // From the keyboard, as the side column may be too short for a click.
    void Toggle() {
        auto* box = Child<QCheckBox>(map_, "SourceSweep");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        QSettings().clear();
        QVERIFY(OpenMap());
    }
    void cleanup() {
        CloseMainWindow();
        QSettings().clear();
    }

    void shownWhenAskedAndKept() {
        auto* box = Child<QCheckBox>(map_, "SourceSweep");
        QVERIFY(!box->isChecked());
        QVERIFY(!Section()->isVisible());
        Toggle();
        QVERIFY(box->isChecked());
        QTRY_VERIFY(Section()->isVisible());
        // The defaults: 200 W at Re = 0, 50 W at the generator's Re = RL = 50.
        QTRY_VERIFY2(Spoken().contains(QStringLiteral("a Re = 0 P = 200 W (η = 100 %)")),
                     qPrintable(Spoken()));
        QVERIFY2(
            Spoken().contains(QStringLiteral("al Re del generatore, 50 Ω, P = 50 W (η = 50 %)")),
            qPrintable(Spoken()));
        QVERIFY(Spoken().contains(QStringLiteral("Re da 0 a 500 Ω")));
        // The curve from 0 to k Re, falling.
        const auto data = Section()->graph(0)->data();
        QCOMPARE(data->size(), 401);
        QCOMPARE(data->constBegin()->key, 0.0);
        QCOMPARE((data->constEnd() - 1)->key, 500.0);
        QCOMPARE(data->constBegin()->value, 200.0);
        QCOMPARE(Section()->xAxis->range().upper, 500.0);
        // Kept for the next window.
        CloseMainWindow();
        QVERIFY(OpenMap());
        QVERIFY(Child<QCheckBox>(map_, "SourceSweep")->isChecked());
        QTRY_VERIFY(Section()->isVisible());
    }

    // The section follows the entries, and tells why it has no curve.
    void followsAndRefuses() {
        Toggle();
        Apply(*form_, {QStringLiteral("Text4=8"), QStringLiteral("Text5=2")});
        QTRY_VERIFY2(Spoken().contains(QStringLiteral("Carico fisso RL = 8 Ω, XL = 2 Ω")),
                     qPrintable(Spoken()));
        // RL = 8 at Re = 8: E²·RL / ((8 + 8)² + 22²) = 80000 / 740.
        QVERIFY2(Spoken().contains(QStringLiteral("a Re = RL = 8 Ω P = 108,1 W (η = 50 %)")),
                 qPrintable(Spoken()));
        Apply(*form_, {QStringLiteral("Text4=0")});
        const QString refusal = SweepRefusalMessage(map::SweepRefusal::NoActivePower);
        QTRY_COMPARE(Spoken(), refusal);
        QVERIFY(Section()->graph(0)->data()->isEmpty());
        Apply(*form_, {QStringLiteral("Text4=50"), QStringLiteral("Text2=0")});
        QTRY_COMPARE(Spoken(), SweepRefusalMessage(map::SweepRefusal::ReNotPositive));
    }
};

QTEST_MAIN(MapSource)
#include "test_map_source.moc"
