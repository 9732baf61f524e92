// The load's marker dragged on the map as a teacher does in front of a class:
// with the mouse, free and along each constraint's line, with the arrow keys,
// and put back with Esc. After each move the main window's RL and XL hold
// the texts a user would type (the digits a pixel of the view tells apart),
// and the panel and the phasor window show that load's figures; no grid
// runs and N and k stay.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>
#include <cmath>

#include "MapDriver.h"
#include "commands/CommandFront.h"
#include "core/map/MapFigures.h"
#include "core/phasors/CircuitPhasors.h"
#include "input/NumberReading.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/NumberText.h"
#include "ui/phasors/PhasorTexts.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QList<QWidget*> Visible(const char* name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            found << w;
    return found;
}

// The decimals a text is written with.
int Decimals(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// The power of the decimal at or below a pixel's ohm.
double Quantum(double perPixel) { return std::pow(10.0, std::floor(std::log10(perPixel))); }

} // namespace

class MapDrag : public QObject, public MapFixture {
    Q_OBJECT

    QString Entry(const char* name) const { return Child<QLineEdit>(*form_, name)->text(); }

    void Choose(int index) {
        auto* combo = Child<QComboBox>(map_, "ConstraintChoice");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int n = 0; n < index; ++n)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), index);
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, plot_->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(plot_, &event);
    }

    // Where the map draws the load's marker, ohm.
    std::optional<Load> LoadMarker() const {
        for (int n = 0; n < plot_->graphCount(); ++n) {
            const QCPGraph* g = plot_->graph(n);
            if (g->name() == QStringLiteral("Carico") && !g->data()->isEmpty())
                return Load{g->data()->constBegin()->key, g->data()->constBegin()->value};
        }
        return std::nullopt;
    }

    Load Typed() const {
        return {ReadNumber(Entry("Text4").toStdString()), ReadNumber(Entry("Text5").toStdString())};
    }

    // The panel and the phasor window tell the load that the entries hold.
    void FollowersShowTheTypedLoad() {
        const Load load = Typed();
        const Generator g{100, 50, 20};
        // In the digits the windows share.
        const int d = DisplaySettings::Shared().Digits();
        QTRY_VERIFY2(Panel().contains(QStringLiteral("RL = ") + ShortText(load.RL, d) +
                                      QStringLiteral(" Ω")),
                     qPrintable(Panel()));
        QVERIFY2(Panel().contains(QStringLiteral("XL = ") + ShortText(load.XL, d) +
                                  QStringLiteral(" Ω")),
                 qPrintable(Panel()));
        const auto power = map::LoadPower(g, load);
        QVERIFY(power);
        QVERIFY2(
            Panel().contains(QStringLiteral("P = ") + ShortText(*power, d) + QStringLiteral(" W")),
            qPrintable(Panel()));
        const QStringList figures = FigureValues(phasors::ComputePhasors(g, load).phasors, d);
        QWidget* phasors = Visible("PhasorWindow").value(0);
        QVERIFY(phasors);
        QTRY_COMPARE(Child<QLabel>(phasors, "FigureP")->text(), figures[0]);
        QCOMPARE(Child<QLabel>(phasors, "FigureQ")->text(), figures[1]);
        QCOMPARE(Child<QLabel>(phasors, "FigureS")->text(), figures[2]);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        QSettings().clear();
        QVERIFY(OpenMap());
        // The phasor window follows too.
        QTest::keyClick(map_, Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(Visible("PhasorWindow").size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(Visible("PhasorWindow").first()));
        map_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(map_));
    }
    void cleanup() {
        CloseMainWindow();
        QSettings().clear();
    }

    // A table of drags: free and along each constraint's line, dx and dy in
    // pixels, and what each part of the load does.
    void drags_data() {
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QPointF>("by");
        QTest::newRow("free") << 0 << QStringList() << QPointF(40, 24);
        QTest::newRow("free, up and left") << 0 << QStringList() << QPointF(-17, -31);
        QTest::newRow("fixed reactance") << 1 << QStringList() << QPointF(40, 24);
        QTest::newRow("resistive") << 2 << QStringList() << QPointF(40, 24);
        QTest::newRow("fixed angle")
            << 3 << QStringList({"Text4=30", "Text5=40"}) << QPointF(60, -40);
        // Past RL = 0: the load stays on the map's passive side.
        QTest::newRow("free, past RL = 0") << 0 << QStringList() << QPointF(-2000, 0);
    }
    void drags() {
        QFETCH(int, constraint);
        QFETCH(QStringList, edits);
        QFETCH(QPointF, by);
        Apply(*form_, edits);
        Choose(constraint);
        // Off the lines of loads that the constraints draw.
        QVERIFY(WaitForMap(0.3, 0.3));
        const QStringList before = Results(*form_);
        const Load start = Typed();
        const QString startXL = Entry("Text5");
        const map::MapMapping m = MapMappingOf(*plot_);
        const QPointF at = Pixel(start.RL, start.XL);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseMove, at + by / 2, Qt::LeftButton);
        Mouse(QEvent::MouseMove, at + by, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at + by, Qt::NoButton);

        const Load free{std::max(0.0, start.RL + by.x() * m.RLPerPixel()),
                        start.XL - by.y() * m.XLPerPixel()};
        const Load now = Typed();
        const double qRL = Quantum(m.RLPerPixel()), qXL = Quantum(m.XLPerPixel());
        switch (constraint) {
            case 0:
                QVERIFY(std::fabs(now.RL - free.RL) <= qRL / 2 * (1 + 1e-9));
                QVERIFY(std::fabs(now.XL - free.XL) <= qXL / 2 * (1 + 1e-9));
                break;
            case 1: // the reactance as it was typed
                QCOMPARE(Entry("Text5"), startXL);
                QVERIFY(std::fabs(now.RL - free.RL) <= qRL / 2 * (1 + 1e-9));
                break;
            case 2:
                QCOMPARE(Entry("Text5"), QStringLiteral("0"));
                QVERIFY(std::fabs(now.RL - free.RL) <= qRL / 2 * (1 + 1e-9));
                break;
            case 3: // along the ray through the load: the angle kept
                QVERIFY2(std::fabs(std::atan2(now.XL, now.RL) - std::atan2(start.XL, start.RL)) <
                             2 * qXL / std::hypot(now.RL, now.XL),
                         qPrintable(Entry("Text4") + QStringLiteral(" ") + Entry("Text5")));
                QVERIFY(std::hypot(now.RL, now.XL) > std::hypot(start.RL, start.XL));
                break;
        }
        // Typed as a user would: no digit below the decimal a pixel needs.
        for (const auto& [text, q] :
             {std::pair{Entry("Text4"), qRL}, std::pair{Entry("Text5"), qXL}})
            if (text != startXL)
                QVERIFY2(Decimals(text) <= std::max(0, -int(std::floor(std::log10(q)))),
                         qPrintable(text));
        // Nothing else changed, nothing ran.
        QCOMPARE(Entry("Text1"), QStringLiteral("100"));
        QCOMPARE(Entry("Text6"), QStringLiteral("300"));
        QCOMPARE(Entry("Text7"), QStringLiteral("10"));
        QCOMPARE(Results(*form_), before);
        QVERIFY(!form_->SharedSession().LastRun());
        FollowersShowTheTypedLoad();
        // The marker is where the entries put it.
        QTRY_VERIFY(LoadMarker() && LoadMarker()->RL == Typed().RL &&
                    LoadMarker()->XL == Typed().XL);
    }

    // While the mouse holds it the marker is drawn over the map, where the
    // entries put the load, and the map's frame is not drawn again; let go,
    // the map's own marker is back.
    void markerFollowsTheHand() {
        const QPointF at = Pixel(50, -20);
        const QImage frameBefore = map_->findChild<MapLayer*>()->Frame().image;
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        auto* drawn = Child<QWidget>(plot_, "DragMarker");
        QTRY_VERIFY(drawn->isVisible());
        QVERIFY(!LoadMarker());
        for (int n = 1; n <= 5; ++n) {
            Mouse(QEvent::MouseMove, at + QPointF(12 * n, -7 * n), Qt::LeftButton);
            QTRY_VERIFY(Panel().contains(QStringLiteral("RL = ") +
                                         ShortText(Typed().RL, DisplaySettings::Shared().Digits()) +
                                         QStringLiteral(" Ω")));
            // The marker's pixels are where the typed load lies.
            const QPointF want = Pixel(Typed().RL, Typed().XL);
            const QImage image = Grab();
            const int ratio = int(image.devicePixelRatio());
            QTRY_VERIFY(
                !PixelsOf(Grab(), QColor(255, 0, 200),
                          QRect((want - QPointF(9, 9)).toPoint() * ratio, QSize(18, 18) * ratio))
                     .empty());
        }
        // The colours are the frame of before: not computed again.
        QVERIFY(map_->findChild<MapLayer*>()->Frame().image.constBits() == frameBefore.constBits());
        Mouse(QEvent::MouseButtonRelease, at + QPointF(60, -35), Qt::NoButton);
        QTRY_VERIFY(!drawn->isVisible());
        QTRY_VERIFY(LoadMarker() && LoadMarker()->RL == Typed().RL);
    }

    // Esc while the mouse holds the marker puts back the typed texts, and
    // the window stays; Esc again closes it.
    void escapePutsBack() {
        const QPointF at = Pixel(50, -20);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseMove, at + QPointF(60, -45), Qt::LeftButton);
        QVERIFY(Entry("Text4") != QStringLiteral("50"));
        QTest::keyClick(plot_, Qt::Key_Escape);
        QCOMPARE(Entry("Text4"), QStringLiteral("50"));
        QCOMPARE(Entry("Text5"), QStringLiteral("-20"));
        QVERIFY(map_->isVisible());
        // The button let go afterwards moves nothing.
        Mouse(QEvent::MouseMove, at + QPointF(90, 10), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at + QPointF(90, 10), Qt::NoButton);
        QCOMPARE(Entry("Text4"), QStringLiteral("50"));
        FollowersShowTheTypedLoad();
        QTest::keyClick(plot_, Qt::Key_Escape);
        QTRY_VERIFY(!MapWindowOrNull());
    }

    // The arrow keys: a pixel a press, ten with Shift; Esc puts back where
    // the keys began.
    void arrowKeys() {
        plot_->setFocus();
        QVERIFY(plot_->hasFocus());
        const map::MapMapping m = MapMappingOf(*plot_);
        for (int n = 0; n < 3; ++n)
            QTest::keyClick(plot_, Qt::Key_Right);
        QTest::keyClick(plot_, Qt::Key_Up, Qt::ShiftModifier);
        const Load now = Typed();
        QVERIFY(std::fabs(now.RL - (50 + 3 * m.RLPerPixel())) <=
                Quantum(m.RLPerPixel()) / 2 * 1.000001);
        QVERIFY(std::fabs(now.XL - (-20 + 10 * m.XLPerPixel())) <=
                Quantum(m.XLPerPixel()) / 2 * 1.000001);
        FollowersShowTheTypedLoad();
        QTest::keyClick(plot_, Qt::Key_Escape);
        QCOMPARE(Entry("Text4"), QStringLiteral("50"));
        QCOMPARE(Entry("Text5"), QStringLiteral("-20"));
        QVERIFY(map_->isVisible());
        FollowersShowTheTypedLoad();
        // Tab away ends the move: Esc then closes the window.
        QTest::keyClick(plot_, Qt::Key_Right);
        QVERIFY(Entry("Text4") != QStringLiteral("50"));
        QTest::keyClick(plot_, Qt::Key_Tab);
        QVERIFY(!plot_->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!MapWindowOrNull());
        QVERIFY(Entry("Text4") != QStringLiteral("50"));
    }

    // A press away from the marker pans the view, as before: the load stays.
    void pressElsewherePans() {
        const QPointF at = Pixel(150, 100);
        const double before = plot_->xAxis->range().lower;
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseMove, at + QPointF(50, 0), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at + QPointF(50, 0), Qt::NoButton);
        QCOMPARE(Entry("Text4"), QStringLiteral("50"));
        QCOMPARE(Entry("Text5"), QStringLiteral("-20"));
        QVERIFY(plot_->xAxis->range().lower < before);
    }
};

QTEST_MAIN(MapDrag)
#include "test_map_drag.moc"
