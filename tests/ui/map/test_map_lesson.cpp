// The rest of the lesson on the map: a constraint's line of loads, its
// optimum and its section, the efficiency on the map and beside P(RL), the
// grid's own loads as dots, and the panel's block of constrained optima.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QToolTip>
#include <QtTest>

#include "MapDriver.h"
#include "commands/CommandFront.h"
#include "core/map/GridLoads.h"
#include "core/map/LocusSpan.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/map/ConstraintLayer.h"
#include "ui/map/ConstraintTexts.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Counts the pixels of exactly this colour in a square of side 2 * reach + 1 centred on the point:
// reach 0 looks at one pixel, 1 at 9, 9 at 361. Blended edge pixels do not match. The square is
// clipped to the image, so a point far outside it gives 0 instead of an invalid read.
int CountNear(const QImage& image, QColor colour, QPoint at, int reach) {
    int n = 0;
    const QRect r = QRect(at, at).adjusted(-reach, -reach, reach, reach) & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour.rgb();
    return n;
}

// Names in legend order. The cast gives null for an empty cell or an item that stands for no
// plottable, and those are passed over.
QStringList LegendNames(const QCustomPlot& plot) {
    QStringList found;
    for (int n = 0; n < plot.legend->itemCount(); ++n)
        if (auto* i = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(n)))
            found << i->plottable()->name();
    return found;
}

} // namespace

// Each test edits the main window or the map's choices, waits with QTRY_ or WaitForFrame for the
// map to follow, and only then reads the scene, the panel or the pixels. Reading earlier could see
// the state before the edit. The expected figures come from the core functions or from the default
// circuit: E = 100, Re = 50, Xe = 20.
class MapLesson : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The expected texts below are Italian with a decimal comma, such as "53,85", so the
        // locale is fixed here and not left to the machine's own.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // The choices outlast the window, as choicesAreKept shows, so they are cleared before opening
    // as well as after closing: an earlier run that stopped halfway cannot change what a test
    // starts from.
    void init() {
        ForgetChoices();
        QVERIFY(OpenMap());
    }
    void cleanup() {
        CloseMainWindow();
        ForgetChoices();
    }

    // Each choice draws its line and its optimum; the panel lists all three.
    void eachConstraintDrawsItsLineAndOptimum_data() {
        // The index is both the position in the constraint's combo box and the value of
        // optimum::Constraint, to which the test casts it; the two orders must stay the same.
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("edits");
        // Only the beginning of the section's axis label is compared, so some rows stop before the
        // closing bracket.
        QTest::addColumn<QString>("sectionLabel");
        const QStringList none;
        const QStringList capacitive{QStringLiteral("Text3=-30")};
        const QStringList resistive{QStringLiteral("Text3=0")};
        const QStringList angled{QStringLiteral("Text4=30"), QStringLiteral("Text5=40")};
        QTest::newRow("fixed reactance") << 1 << none << "RL [\u03a9]  (XL = \u221220 \u03a9";
        QTest::newRow("fixed reactance, Xe = -30") << 1 << capacitive << "RL [\u03a9]";
        QTest::newRow("fixed reactance, Xe = 0") << 1 << resistive << "RL [\u03a9]";
        QTest::newRow("resistive") << 2 << none << "RL [\u03a9]  (XL = 0, carico resistivo)";
        QTest::newRow("resistive, Xe = -30") << 2 << capacitive << "RL [\u03a9]  (XL = 0";
        QTest::newRow("resistive, Xe = 0") << 2 << resistive << "RL [\u03a9]  (XL = 0";
        // The typed load 30 + j40 has the angle atan(40 / 30) = 53,1301 degrees. Along this line
        // the section runs over |ZL|, not RL.
        QTest::newRow("angle") << 3 << angled << "|ZL| [\u03a9]  (\u03b8 = 53,1301\u00b0";
        QTest::newRow("angle, Xe = -30") << 3 << (angled + capacitive) << "|ZL| [\u03a9]";
        QTest::newRow("angle, Xe = 0") << 3 << (angled + resistive) << "|ZL| [\u03a9]";
    }
    // Follows one constraint through each place it shows: legend, marker, dashed line, section and
    // panel, then takes it away again. The expected optimum comes from the core's own OptimumOf,
    // so this checks that the window draws and writes that result; the formulas meet plain numbers
    // in panelBlockAtTheDefaults.
    void eachConstraintDrawsItsLineAndOptimum() {
        QFETCH(int, index);
        QFETCH(QStringList, edits);
        QFETCH(QString, sectionLabel);
        Apply(*form_, edits);
        Choose(index);
        const auto constraint = static_cast<optimum::Constraint>(index);
        // Read after the edits, so that the expected optimum belongs to the circuit now in the
        // entries.
        const Circuit live = Shown();
        const Generator& g = live.generator;
        const Load& typed = live.load;
        const optimum::Optimum o = optimum::OptimumOf(constraint, g, typed);
        QVERIFY(o.Exists());
        const QString name =
            QStringLiteral("Ottimo con vincolo (%1)").arg(ConstraintName(constraint));
        // The legend's name shows that the choice has reached the plot. Only then is it worth
        // waiting for the frame and drawing at once for the picture.
        QTRY_VERIFY(LegendNames(*plot_).contains(name));
        QVERIFY(WaitForFrame());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = Grab();

        // The diamond: white between black edges, on the optimum.
        const QPoint optimum = Pixel(o.load.RL, o.load.XL).toPoint();
        // The square is 19 pixels wide, 361 in all. More than 15 of pure white and 15 of pure
        // black ask for the whole marker, not for a stray pixel of a label.
        QVERIFY(CountNear(image, Qt::white, optimum, 9) > 15);
        QVERIFY(CountNear(image, Qt::black, optimum, 9) > 15);

        // The dashed line: in its colour along two thirds of the way, off
        // the markers and the labels it passes under.
        const auto locus = optimum::CaseOf(constraint).locus(typed);
        QVERIFY(locus);
        const QRect area = plot_->axisRect()->rect();
        // The part of the line inside the current axis ranges, as two values of the line's own
        // parameter; At turns each into a load.
        const auto span =
            map::VisibleSpan(*locus, {plot_->xAxis->range().lower, plot_->xAxis->range().upper,
                                      plot_->yAxis->range().lower, plot_->yAxis->range().upper});
        QVERIFY(span);
        const Load a = locus->At(span->from), b = locus->At(span->to);
        const QPointF from = Pixel(a.RL, a.XL), to = Pixel(b.RL, b.XL);
        auto* under = plot_->findChild<MapLayer*>();
        int onLine = 0, exact = 0, tried = 0;
        // About one sample for each pixel of length. The samples are spaced evenly between the two
        // ends in pixels, which follows the line because each of these loci is straight on the
        // map.
        const int steps = int(QLineF(from, to).length());
        for (int n = 0; n <= steps; ++n) {
            const QPoint at = (from + (to - from) * n / steps).toPoint();
            // Samples within 3 pixels of the frame are left out, and below those near a label or
            // within 14 pixels of the typed load, the free optimum (Re, -Xe) or the constrained
            // one, since these are drawn over the line.
            bool hidden = !area.adjusted(3, 3, -3, -3).contains(at);
            for (const map::Box& l : under->LabelBoxes())
                hidden |=
                    l.Grown(3).Overlaps({at.x() - 0.5, at.y() - 0.5, at.x() + 0.5, at.y() + 0.5});
            for (const QPointF& m :
                 {Pixel(typed.RL, typed.XL), Pixel(g.Re, -g.Xe), QPointF(optimum)})
                hidden |= QLineF(m, at).length() < 14;
            if (hidden)
                continue;
            ++tried;
            // Two measures of the same sample: the colour within 2 pixels forgives rounding and
            // the gaps between dashes, while the colour on the very pixel tells a dash from a gap.
            onLine += CountNear(image, kLocusColour, at, 2) > 0;
            exact += CountNear(image, kLocusColour, at, 0) > 0;
        }
        // Near the line everywhere; on the very pixel only along the dashes.
        QVERIFY(tried > 100);
        // With 300 samples, more than 270 must be near the colour, and more than 100 but fewer
        // than 225 right on it. A solid line would go over the upper limit, a missing one would
        // fail the first test.
        QVERIFY2(onLine > tried * 9 / 10 && exact > tried / 3 && exact < tried * 3 / 4,
                 qPrintable(QStringLiteral("%1, %2 of %3").arg(onLine).arg(exact).arg(tried)));

        // The first section is P along the line, with its maximum and Pmax.
        auto* section = Child<QCustomPlot>(map_, "SectionRL");
        QTRY_VERIFY2(section->xAxis->label().startsWith(sectionLabel),
                     qPrintable(section->xAxis->label()));
        // The highest sample of the curve. No load on the line may give more than the constrained
        // optimum, so a sample above it would mean a wrong optimum or a curve along another line.
        double top = 0.0;
        for (auto it = section->graph(0)->data()->constBegin();
             it != section->graph(0)->data()->constEnd(); ++it)
            top = std::max(top, it->value);
        // The margin is relative and only covers rounding: at 50 W it is 5e-11 W.
        QVERIFY(top <= o.power * (1 + 1e-12));
        // The second graph holds the maximum alone, as a single point.
        QCOMPARE(section->graph(1)->data()->size(), 1);
        QCOMPARE(section->graph(1)->data()->constBegin()->value, o.power);
        auto* label = section->findChild<QCPItemText*>(QStringLiteral("LocusMaximumLabel"));
        QVERIFY(label && label->visible());
        QVERIFY2(label->text().startsWith(QStringLiteral("P = %1 W").arg(ShortText(o.power))),
                 qPrintable(label->text()));
        // The free maximum as a dashed line, named where there is room.
        auto* line = section->findChild<QCPItemStraightLine*>(QStringLiteral("FreeMaximum"));
        QVERIFY(line && line->visible());
        // The free maximum E^2 / (4 Re), here 100^2 / 200 = 50 W. It is the same for each row,
        // since the edits touch only Xe and the load.
        QCOMPARE(line->point1->coords().y(), g.E * g.E / (4 * g.Re));
        auto* pmax = section->findChild<QCPItemText*>(QStringLiteral("FreeMaximumLabel"));
        QVERIFY(pmax);
        // The text is checked whether the label is visible or not, because the section may hide it
        // for want of room.
        QCOMPARE(pmax->text(),
                 QStringLiteral("Pmax = %1 W").arg(ShortText(g.E * g.E / (4 * g.Re))));
        // No two labels of the section meet, nor leave its plot.
        section->replot(QCustomPlot::rpImmediateRefresh);
        // The boxes are taken after an immediate replot, as pixel positions are only right for the
        // layout last drawn.
        std::vector<map::Box> boxes;
        for (QCPItemText* text : section->findChildren<QCPItemText*>())
            if (text->visible()) {
                const QRectF r(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
                // The text inside the padding, which holds it off its point.
                const QMargins p = text->padding();
                // Without the padding, two labels may come close enough for their margins to meet,
                // but their letters may not.
                const QRectF inner = r.adjusted(p.left(), p.top(), -p.right(), -p.bottom());
                boxes.push_back({inner.left(), inner.top(), inner.right(), inner.bottom()});
                QVERIFY(QRectF(section->axisRect()->rect()).adjusted(-1, -1, 1, 1).contains(inner));
            }
        // With fewer than two visible labels the overlap count below would be zero without proving
        // anything.
        QVERIFY(boxes.size() >= 2);
        QCOMPARE(map::CountOverlaps(boxes, {}), std::size_t(0));
        // The label of the unconstrained maximum gives way to the constraint's own; after
        // Choose(0) the two change places.
        QVERIFY(!section->findChild<QCPItemText*>(QStringLiteral("MaximumLabel"))->visible());

        // The panel states the three cases, this one among them.
        QVERIFY(Panel().contains(QStringLiteral("Ottimi con vincolo")));
        // In the digits chosen, 4 unless chosen.
        QVERIFY2(Panel().contains(QStringLiteral("RL = %1 \u03a9, XL = %2 \u03a9")
                                      .arg(ShortText(o.load.RL, 4), ShortText(o.load.XL, 4))),
                 qPrintable(Panel()));

        // Back to none: no fourth marker, P(RL) at XL = -Xe again.
        Choose(0);
        // The legend loses the entry only once the plot has followed the choice, hence the wait.
        QTRY_VERIFY(!LegendNames(*plot_).contains(name));
        QTRY_VERIFY(
            section->xAxis->label().startsWith(QStringLiteral("RL [\u03a9]  (XL = \u2212Xe")));
        QVERIFY(section->findChild<QCPItemText*>(QStringLiteral("MaximumLabel"))->visible());
        // The item found earlier is still read here, so the section has to hide its label and not
        // delete it when the constraint goes.
        QVERIFY(!label->visible());
    }

    // The default circuit's figures, as the guide writes them: four digits,
    // each reactance with its component at 50 Hz.
    void panelBlockAtTheDefaults() {
        // At the defaults |Ze| = sqrt(50^2 + 20^2) = 53,85. The resistive case has RL = |Ze|, P =
        // 100^2 / (2 (50 + 53,85)) = 48,15 W and efficiency 53,85 / 103,85 = 51,85 %. The typed
        // load 50 - j20 is already the free optimum, so the other two cases reach the full 50 W.
        // The capacitor is 1 / (2 pi 50 * 20) = 159,2 microfarad.
        const QString expected =
            QStringLiteral("Ottimi con vincolo\n"
                           "  Reattanza fissa, XL = \u221220 \u03a9\n"
                           "    RL = 50 \u03a9, XL = \u221220 \u03a9: condensatore C = 159,2 "
                           "\u00b5F a 50 Hz\n"
                           "    P = 50 W (100 % di Pmax)\n"
                           "    \u03b7 = 50 %\n"
                           "  Carico resistivo, XL = 0\n"
                           "    RL = 53,85 \u03a9, XL = 0 \u03a9\n"
                           "    P = 48,15 W (96,29 % di Pmax)\n"
                           "    \u03b7 = 51,85 %\n"
                           "  Angolo fisso, \u03b8 = \u221221,8\u00b0\n"
                           "    RL = 50 \u03a9, XL = \u221220 \u03a9: condensatore C = 159,2 "
                           "\u00b5F a 50 Hz\n"
                           "    P = 50 W (100 % di Pmax)\n"
                           "    \u03b7 = 50 %");
        QTRY_VERIFY2(Panel().contains(expected), qPrintable(Panel()));
        // The accessible description must carry the same block, so that a screen reader gets the
        // figures the panel shows.
        QVERIFY(Child<QWidget>(map_, "MapPanel")->accessibleDescription().contains(expected));
        // "Copia valori esatti": the same block with 17 digits.
        QGuiApplication::clipboard()->clear();
        // The clipboard was emptied first, so old text cannot pass, and it is read at once: the
        // action has to finish copying before trigger() returns.
        Child<QAction>(map_, "CopyExactAction")->trigger();
        const QString exact = QGuiApplication::clipboard()->text();
        const double ze = std::hypot(50.0, 20.0);
        // Seventeen digits tell any two doubles apart, so even the last bit counts. Another form
        // of the same formula, though equal in algebra, could round differently and fail here.
        QVERIFY2(exact.contains(QStringLiteral("    RL = %1 \u03a9, XL = 0 \u03a9\n    P = %2 W")
                                    .arg(ShortText(ze, 17), ShortText(1e4 / (2 * (50 + ze)), 17))),
                 qPrintable(exact));
        QVERIFY(exact.contains(QStringLiteral("Ottimi con vincolo")));
    }

    // The guide's worked examples are the panel's own figures.
    void guideExamplesAreWhatThePanelShows_data() {
        // With XL = 30 the total reactance is 50, so RL = sqrt(50^2 + 50^2) = 70,71. For the angle
        // of 30 + j40, |ZL| = |Ze| = 53,85, which gives RL = 0,6 * 53,85 = 32,31 and XL = 0,8 *
        // 53,85 = 43,08.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("resistive")
            << QStringList() << QStringList{"53,85", "48,15", "96,29", "51,85"};
        QTest::newRow("reactance XL = 30") << QStringList{QStringLiteral("Text5=30")}
                                           << QStringList{"70,71", "41,42", "82,84", "58,58"};
        QTest::newRow("angle of 30 + j40")
            << QStringList{QStringLiteral("Text4=30"), QStringLiteral("Text5=40")}
            << QStringList{"32,31", "43,08", "30,04", "60,09", "39,25"};
    }
    // Ties the guide to the program: each figure must stand in the guide's text and, after the
    // edits, in the panel. A change in rounding or in the default circuit therefore means changing
    // the guide too.
    void guideExamplesAreWhatThePanelShows() {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, figures);
        QFile file(QStringLiteral(":/potmax/help/guida.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString guide = QString::fromUtf8(file.readAll());
        Apply(*form_, edits);
        for (const QString& figure : figures) {
            QVERIFY2(guide.contains(figure), qPrintable(figure));
            QTRY_VERIFY2(Panel().contains(figure), qPrintable(figure));
        }
    }

    // Re <= 0 takes the optimum from all three constraints, so the reason appears 3 times. A zero
    // load only spoils the angle case, having no angle, and a pure reactance only that case too:
    // at 90 degrees RL stays 0 along the whole line and no active power is drawn.
    void casesWithoutAnOptimumSayWhy_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("times");
        QTest::newRow("Re = 0") << QStringList{QStringLiteral("Text2=0")}
                                << NoOptimumText(optimum::NoOptimum::ReNotPositive) << 3;
        QTest::newRow("Re < 0") << QStringList{QStringLiteral("Text2=-5")}
                                << NoOptimumText(optimum::NoOptimum::ReNotPositive) << 3;
        QTest::newRow("zero load")
            << QStringList{QStringLiteral("Text4=0"), QStringLiteral("Text5=0")}
            << NoOptimumText(optimum::NoOptimum::ZeroLoad) << 1;
        QTest::newRow("pure reactance")
            << QStringList{QStringLiteral("Text4=0"), QStringLiteral("Text5=30")}
            << NoOptimumText(optimum::NoOptimum::NoActivePower) << 1;
    }
    void casesWithoutAnOptimumSayWhy() {
        QFETCH(QStringList, edits);
        QFETCH(QString, reason);
        QFETCH(int, times);
        // The angle is the one constraint without an optimum in all four rows, so it is the one
        // whose marker has to be missing.
        Choose(3);
        Apply(*form_, edits);
        // The exact count matters: a reason given too often would deny an optimum to a case that
        // has one.
        QTRY_COMPARE(int(Panel().count(reason)), times);
        // No fourth marker where there is no optimum.
        for (int n = 0; n < plot_->graphCount(); ++n)
            if (plot_->graph(n)->name().startsWith(QStringLiteral("Ottimo con vincolo")))
                QVERIFY(plot_->graph(n)->data()->isEmpty());
    }

    // Kept for the next time the map opens.
    void choicesAreKept() {
        Choose(2);
        QTest::mouseClick(Child<QCheckBox>(map_, "EfficiencyLines"), Qt::LeftButton);
        QVERIFY(Child<QCheckBox>(map_, "EfficiencyLines")->isChecked());
        // The guarded pointer turns null when the window is destroyed. Waiting for that makes sure
        // the button builds a new window, which has to read the choices back, and does not just
        // show the old one.
        QPointer<QWidget> window = map_;
        map_->close();
        QTRY_VERIFY(!window);
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        map_ = MapWindowOrNull();
        QVERIFY(map_);
        // Both pointers of the fixture referred to the destroyed window, so the plot is looked up
        // again along with the map.
        plot_ = Child<QCustomPlot>(map_, "MapPlot");
        QCOMPARE(Child<QComboBox>(map_, "ConstraintChoice")->currentText(),
                 QStringLiteral("carico resistivo"));
        QVERIFY(Child<QCheckBox>(map_, "EfficiencyLines")->isChecked());
        QTRY_VERIFY(
            LegendNames(*plot_).contains(QStringLiteral("Ottimo con vincolo (carico resistivo)")));
    }

    // The lines eta = 50, 75, 90 % at RL = Re, 3 Re, 9 Re, labelled clear of
    // the labels of equal power and of the markers.
    void efficiencyLinesAndTheirLabels_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("defaults") << QStringList();
        QTest::newRow("Xe = -30") << QStringList{QStringLiteral("Text3=-30")};
        QTest::newRow("Xe = 0") << QStringList{QStringLiteral("Text3=0")};
        QTest::newRow("k = 100") << QStringList{QStringLiteral("Text7=100")};
    }
    void efficiencyLinesAndTheirLabels() {
        QFETCH(QStringList, edits);
        Apply(*form_, edits);
        QTest::mouseClick(Child<QCheckBox>(map_, "EfficiencyLines"), Qt::LeftButton);
        auto* lesson = plot_->findChild<ConstraintLayer*>();
        QVERIFY(lesson);
        // The scene holds all three lines even when the view cuts some off; only those in view are
        // looked for in the picture.
        QTRY_COMPARE(lesson->Scene().efficiency.size(), std::size_t(3));
        QVERIFY(WaitForFrame());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = Grab();
        const QRect area = plot_->axisRect()->rect();
        int drawn = 0;
        // The efficiency is RL / (Re + RL) with Re = 50: 50 / 100, 150 / 200 and 450 / 500. It
        // does not depend on XL, so each line is vertical and one column x is enough to find it.
        for (double RL : {50.0, 150.0, 450.0}) {
            const int x = qRound(plot_->xAxis->coordToPixel(RL));
            if (x <= area.left() + 1 || x >= area.right() - 1)
                continue;
            ++drawn;
            int hits = 0;
            // Samples the lower two thirds every 5 pixels, one pixel to either side. In an area
            // 300 high that is about 40 samples, of which more than 5 must hit, leaving room for
            // what is drawn over the line.
            for (int y = area.top() + area.height() / 3; y < area.bottom(); y += 5)
                hits += CountNear(image, kEfficiencyColour, QPoint(x, y), 1) > 0;
            QVERIFY2(hits > 5, qPrintable(QString::number(RL)));
        }
        // Keeps the loop from passing with all three lines out of view.
        QVERIFY(drawn >= 1);
        auto* under = plot_->findChild<MapLayer*>();
        std::vector<map::Box> labels, obstacles = under->Obstacles();
        for (const QRectF& r : lesson->LabelRects())
            labels.push_back({r.left(), r.top(), r.right(), r.bottom()});
        // The labels of equal power join the other obstacles, so the single count below covers
        // both.
        obstacles.insert(obstacles.end(), under->LabelBoxes().begin(), under->LabelBoxes().end());
        const QRectF r(area);
        for (const map::Box& b : labels)
            QVERIFY(b.Inside({r.left(), r.top(), r.right(), r.bottom()}));
        qInfo("%s: %zu efficiency labels among %zu obstacles", QTest::currentDataTag(),
              labels.size(), obstacles.size());
        QCOMPARE(map::CountOverlaps(labels, obstacles), std::size_t(0));
        // No labels at all would also give no overlaps, so at least one is asked for.
        QVERIFY(!labels.empty());
    }

    // eta(RL) on the right axis of P(RL), with the largest power marked on it.
    void efficiencyBesidePowerInTheSection() {
        auto* section = Child<QCustomPlot>(map_, "SectionRL");
        QTRY_VERIFY(section->yAxis2->visible());
        QCOMPARE(section->yAxis2->label(), QStringLiteral("\u03b7 [%]"));
        QCPGraph* eta = nullptr;
        QCPGraph* mark = nullptr;
        // The graphs are found by name, so their order in the section may change.
        for (int n = 0; n < section->graphCount(); ++n) {
            if (section->graph(n)->name() == QStringLiteral("\u03b7"))
                eta = section->graph(n);
            if (section->graph(n)->name() == QStringLiteral("\u03b7 max"))
                mark = section->graph(n);
        }
        QVERIFY(eta && mark);
        QCOMPARE(eta->valueAxis(), section->yAxis2);
        // Each point is worked out again from its own RL, in percent: RL = 150 gives 150 / 200 *
        // 100 = 75.
        for (auto it = eta->data()->constBegin(); it != eta->data()->constEnd(); ++it)
            QCOMPARE(it->value, it->key / (50.0 + it->key) * 100.0);
        QCOMPARE(mark->data()->size(), 1);
        QCOMPARE(mark->data()->constBegin()->key, 50.0);
        // At the free optimum RL = Re, so half the power is lost in the generator: the largest
        // power goes with 50 %, not with the best efficiency.
        QCOMPARE(mark->data()->constBegin()->value, 50.0);
        // The same RL carries the largest power on the P curve.
        QCOMPARE(section->graph(1)->data()->constBegin()->key, 50.0);
        auto* label = section->findChild<QCPItemText*>(QStringLiteral("EfficiencyLabel"));
        QVERIFY(label && label->visible());
        QCOMPARE(label->text(), QStringLiteral("\u03b7 = 50 %"));
    }

    // N <= 40: every load of the grid a dot, the grid's pick ringed; above,
    // no dots and the legend's tooltip says why.
    void theGridsOwnLoads_data() {
        // 40 and 41 stand on either side of the limit. N = 5 gives 36 loads, N = 40 gives 1681.
        QTest::addColumn<int>("N");
        QTest::addColumn<QString>("Xe");
        QTest::newRow("N = 5") << 5 << "20";
        QTest::newRow("N = 40") << 40 << "20";
        QTest::newRow("N = 5, Xe = -30") << 5 << "-30";
        QTest::newRow("N = 41") << 41 << "20";
    }
    void theGridsOwnLoads() {
        QFETCH(int, N);
        QFETCH(QString, Xe);
        Type(*form_, "Text3", Xe);
        Type(*form_, "Text6", QString::number(N));
        // The grid is computed by this click, not by typing N. An empty list means that no message
        // refused the run.
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        QCPGraph* dots = nullptr;
        QCPGraph* ring = nullptr;
        for (int n = 0; n < plot_->graphCount(); ++n) {
            if (plot_->graph(n)->name() == QStringLiteral("Carichi della griglia"))
                dots = plot_->graph(n);
            if (plot_->graph(n)->name() == QStringLiteral("Scelta della griglia"))
                ring = plot_->graph(n);
        }
        QVERIFY(dots && ring);
        auto* lesson = plot_->findChild<ConstraintLayer*>();
        // A copy of the run just made, so that the expected loads do not change with the later
        // edit of the entries.
        const GridRun run = *form_->SharedSession().LastRun();
        if (N > map::kMostGridDots) {
            QTRY_VERIFY(Panel().contains(QStringLiteral("sopra N = 40 i puntini")));
            QVERIFY(lesson->Scene().gridLoads.empty());
            QVERIFY(ring->data()->isEmpty());
            // Above the limit the dots' graph still exists under its name but has to be out of the
            // legend.
            QVERIFY(!LegendNames(*plot_).contains(dots->name()));
            // The legend's tooltip says why.
            QTest::mouseMove(plot_, plot_->legend->outerRect().center());
            // A tooltip comes up some time after the mouse stops, hence the wait.
            QTRY_VERIFY2(
                QToolTip::text().contains(QStringLiteral("sopra N = 40 i puntini coprirebbero")),
                qPrintable(QToolTip::text()));
            return;
        }
        // Both axes count from 0 to N, so there are (N + 1)^2 loads: 36 for N = 5.
        QTRY_COMPARE(int(lesson->Scene().gridLoads.size()), (N + 1) * (N + 1));
        QVERIFY(LegendNames(*plot_).contains(dots->name()));
        QVERIFY2(
            Panel().contains(QStringLiteral("I puntini sono i %1 carichi").arg((N + 1) * (N + 1))),
            qPrintable(Panel()));
        const map::GridLoadSet set = map::GridLoads(run);
        QCOMPARE(ring->data()->size(), 1);
        // The ring sits on the grid's own pick, which need not be the exact optimum.
        QCOMPARE(ring->data()->constBegin()->key, set.optimum.RL);
        QCOMPARE(ring->data()->constBegin()->value, set.optimum.XL);
        QVERIFY(WaitForFrame());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = Grab();
        auto* under = plot_->findChild<MapLayer*>();
        // A white dot with a black edge on each load in view, off the markers.
        int seen = 0, looked = 0;
        for (const Load& p : set.loads) {
            const QPoint at = Pixel(p.RL, p.XL).toPoint();
            // Leaves out dots within 4 pixels of the frame or close to a marker that may cover
            // them: the typed load 50 - j20, which no row changes, and the grid's pick. The
            // distance is |dx| + |dy|, so 20 across and 15 down counts as 35 and is kept.
            if (!plot_->axisRect()->rect().adjusted(4, 4, -4, -4).contains(at) ||
                (QPointF(at) - Pixel(50, -20)).manhattanLength() < 30 ||
                (QPointF(at) - Pixel(run.optimum.RL, run.optimum.XL)).manhattanLength() < 30)
                continue;
            const map::Box box{at.x() - 4.0, at.y() - 4.0, at.x() + 4.0, at.y() + 4.0};
            const bool underLabel =
                std::any_of(under->LabelBoxes().begin(), under->LabelBoxes().end(),
                            [&](const map::Box& l) { return l.Overlaps(box); });
            // Under a label of equal power no dot is drawn: the label stays legible.
            if (underLabel)
                continue;
            ++looked;
            seen +=
                CountNear(image, Qt::white, at, 1) > 0 && CountNear(image, Qt::black, at, 3) > 0;
        }
        // Guards the ratio below, which would hold with nothing looked at: 0 >= 0.
        QVERIFY(looked > N);
        // One dot in ten may fail, for instance where something else is drawn over it: of 20
        // looked at, 18 must show.
        QVERIFY2(seen >= looked * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(seen).arg(looked)));
        // Another circuit: the dots belong to the grid's own.
        Type(*form_, "Text1", QStringLiteral("200"));
        // Only the voltage was typed and the grid was not run again, so the last run still belongs
        // to E = 100 and its dots must go.
        QTRY_VERIFY(lesson->Scene().gridLoads.empty());
        QVERIFY(Panel().contains(QStringLiteral("La griglia \u00e8 di un altro circuito")));
    }

private:
    // Reads the entries as they are now, so call it after the edits. They must make a valid
    // circuit, as the result is used without a check.
    Circuit Shown() const {
        const LiveResult live = ReadLiveCircuit(form_->SharedSession().Entries());
        return *live.circuit;
    }
};

// Makes the application the widgets need and runs the private slots in order, with init and
// cleanup around each data row, so that no row sees the window of the one before.
QTEST_MAIN(MapLesson)
#include "test_map_lesson.moc"
