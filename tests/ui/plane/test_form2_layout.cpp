// The plane window as it opens: every control at its place, its fonts,
// colours and texts, in a light and a dark theme; one table row a control,
// which makes the file long.
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "PlaneFixture.h"
#include "ui/common/AppIcon.h"
#include "ui/plane/LegendShape.h"

using namespace potmax;
using namespace potmax::test;

namespace {

// A control's place inside its container: inside the border of a picture box.
QRect PlaceInContainer(const QWidget& w) {
    // geometry() counts from the outer corner of the parent widget, so the border of a picture box
    // is still included here.
    QRect place = w.geometry();
    // The parent counts as a picture box when it is a QFrame that has a parent itself; a top-level
    // parent leaves the place as it is. With a border of 2, a label at x = 10 in the widget is at
    // x = 8 inside.
    if (auto* frame = qobject_cast<const QFrame*>(w.parentWidget());
        frame != nullptr && w.parentWidget()->parentWidget() != nullptr)
        place.translate(-frame->contentsRect().topLeft());
    return place;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once a row and reads it with QFETCH. The tests look
// controls up by object name, so renaming a control breaks them.
class Form2Layout : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again for every table row, so a test may move labels,
    // draw or close the window without affecting the next. If a check fails here, the test
    // function itself is not run.
    void init() {
        // The default locale is process-wide; setting it here keeps number texts independent of
        // the machine's settings.
        QLocale::setDefault(QLocale::c());
        fixture = std::make_unique<PlaneFixture>();
        QVERIFY(fixture->window.Open() != nullptr);
    }
    // Destroys the fixture after every row, also after a failed one, before init builds the next.
    void cleanup() { fixture.reset(); }

    void window() {
        QWidget* form = FindForm2();
        QVERIFY(form != nullptr);
        QCOMPARE(form, &fixture->Form());
        QCOMPARE(form->windowTitle(), QStringLiteral("piano della potenze"));
        QVERIFY(form->isWindow());
        QVERIFY(form->parentWidget() == nullptr);
        // With this attribute Qt deletes the window once a close is accepted, so a plain pointer
        // to it must not be kept across a close.
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(form->size(), QSize(1096, 675));
        // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed
        // pixel positions in these tests depend on.
        QCOMPARE(form->minimumSize(), QSize(1096, 675));
        QCOMPARE(form->maximumSize(), QSize(1096, 675));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // QIcon has no comparison operator, so both icons are rendered at the same size and their
        // pixels compared.
        QCOMPARE(form->windowIcon().pixmap(32).toImage(), AppIcon().pixmap(32).toImage());
        // A free spot of the window.
        QCOMPARE(PixelAt(Grab(*form), 1090, 660), QColor(224, 224, 224));
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        // The table is in units of 15 to a pixel and the lambda divides them down. Picture2, 1215
        // x 9855, becomes 81 x 657 pixels. The division is an integer one, so a new row should use
        // multiples of 15 or its fraction is lost.
        const auto row = [](const char* name, const char* container, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                                << QRect(l / 15, t / 15, w / 15, h / 15);
        };
        row("Picture2", "Form2", 120, 120, 1215, 9855);
        row("Label4", "Picture2", 120, 120, 855, 255);
        row("Label3", "Picture2", 120, 4800, 615, 255);
        row("Label5", "Picture2", 0, 9360, 855, 255);
        row("Picture1", "Form2", 1320, 120, 11655, 9855);
        row("Label6", "Picture1", 10680, 4560, 735, 255);
        row("Label2", "Form2", 13440, 1200, 255, 255);
        row("Label1", "Form2", 13800, 1200, 1815, 375);
        row("Label8", "Form2", 15720, 1200, 375, 375);
        row("Shape3", "Form2", 13440, 2640, 375, 375);
        row("Shape2", "Form2", 13560, 2760, 135, 135);
        row("Label7", "Form2", 13920, 2280, 2295, 1575);
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        auto* control = fixture->Form().findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The container is the direct parent. The window itself must therefore carry the object
        // name Form2 for the rows placed straight on it.
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(PlaceInContainer(*control), place);
        // isVisible() is true just when the ancestors are shown too, so this also relies on init
        // having opened the window.
        QVERIFY(control->isVisible());
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<QColor>("background");
        const QColor face(239, 239, 239); // the strip's own ground in every theme
        const auto row = [](const char* name, const char* caption, int px, Qt::Alignment a,
                            QColor back) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << px
                                << int(a) << back;
        };
        // Axis labels carry their own names until they are placed.
        row("Label3", "Label3", 11, Qt::AlignLeft, face);
        row("Label4", "Label4", 11, Qt::AlignHCenter, face);
        row("Label5", "Label5", 11, Qt::AlignLeft, face);
        row("Label6", "Label6", 11, Qt::AlignLeft, QColor(255, 255, 192));
        row("Label2", "PL", 13, Qt::AlignLeft, QColor(224, 224, 224));
        // Label1 has no text yet because no mouse move has filled it.
        row("Label1", "", 13, Qt::AlignRight, QColor(255, 255, 255));
        row("Label8", "[W]", 13, Qt::AlignLeft, QColor(224, 224, 224));
        row("Label7",
            "Punto di massima potenza. I valori di RL e XL per cui  la potenza sul carico "
            "risulta massima si leggono  spostando il puntatore del mouse nel punto nero al "
            "centro del cerchietto rosso",
            11, Qt::AlignLeft, QColor(224, 224, 224));
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(int, horizontal);
        QFETCH(QColor, background);
        auto* label = fixture->Form().findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
        // alignment() combines horizontal and vertical flags; the mask drops the vertical ones so
        // that the rest can match the table's single value.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
        QVERIFY(label->alignment() & Qt::AlignTop);
        // The painted background, in the bottom-right corner clear of the
        // text and of any border.
        const QImage image = Grab(*label);
        // Three from the size is two pixels inside the last column and row. For Label1, 121 wide,
        // that is x = 118, clear of its one-pixel border at x = 120.
        QCOMPARE(PixelAt(image, label->width() - 3, label->height() - 3), background);
    }

    void explanationWrapsInsideItsLabel() {
        auto* label7 = fixture->Form().findChild<QLabel*>(QStringLiteral("Label7"));
        QVERIFY(label7->wordWrap());
        // The height the text needs at the label's present width; it is then bounded from both
        // sides, by more than four lines below and by the label's own height above.
        const int needed = label7->heightForWidth(label7->width());
        QVERIFY2(needed > 4 * label7->fontMetrics().height(), "the text is not wrapped");
        QVERIFY2(needed <= label7->height(), "the wrapped text does not fit");
    }

    void powerBoxHasASingleBorder() {
        auto* label1 = fixture->Form().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label1->frameWidth(), 1);
        const QImage image = Grab(*label1);
        QCOMPARE(PixelAt(image, 0, 0), label1->palette().color(QPalette::WindowText));
        // A second point, at half height on the right edge, shows that the line runs along the
        // side and not just through the corner.
        QCOMPARE(PixelAt(image, label1->width() - 1, label1->height() / 2),
                 label1->palette().color(QPalette::WindowText));
    }

    void picturesHaveASunkenBorderAndTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::newRow("Picture1") << QStringLiteral("Picture1") << QColor(255, 255, 192);
        QTest::newRow("Picture2") << QStringLiteral("Picture2") << QColor(239, 239, 239);
    }
    void picturesHaveASunkenBorderAndTheirColours() {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        auto* picture = fixture->Form().findChild<DrawingSurface*>(name);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->frameShadow(), QFrame::Sunken);
        // A border of two pixels on each side: Picture1, 777 x 657 outside, keeps 773 x 653
        // inside, the size the axis label positions are worked out from.
        QCOMPARE(picture->contentsRect(), picture->rect().adjusted(2, 2, -2, -2));
        const QImage image = Grab(*picture);
        QCOMPARE(PixelAt(image, 40, 500), background);
        // Column 0 belongs to the border, so it must differ from the ground.
        QVERIFY(PixelAt(image, 0, 300) != background);
        // Without mouse tracking Qt sends move events only while a button is held, and the
        // read-out would not follow a free pointer.
        QVERIFY(picture->hasMouseTracking());
    }

    // Black, the button text of the usual scheme, also on a desktop whose
    // button text would not show on the plot's ground.
    void plotForegroundIsBlack() {
        QCOMPARE(fixture->Plot().ForeColor(), QColor(Qt::black));
        QCOMPARE(fixture->Plot().ForeColor(),
                 fixture->Plot().palette().color(QPalette::ButtonText));
        // The application palette is shared by every test in this program, so the present one is
        // kept to be put back.
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
        QApplication::setPalette(dark);
        // The window has to be built under the dark palette. The new fixture is constructed before
        // the assignment destroys the old one, so for a moment both exist.
        fixture = std::make_unique<PlaneFixture>();
        const QColor fore = fixture->window.Open()->Picture1().ForeColor();
        // Put back before the comparison: a failing QCOMPARE returns at once and would leave the
        // dark palette to the tests that follow. The colour was copied beforehand.
        QApplication::setPalette(light);
        QCOMPARE(fore, QColor(Qt::black));
    }

    void legendIsTheMarkerInMaskPen() {
        const QImage image = Grab(fixture->Form());
        // Shape3 spans 896..920 x 176..200, Shape2 904..912 x 184..192.
        QCOMPARE(PixelAt(image, 908, 188), QColor(0, 0, 0));
        // Three pixels left of and above the centre (908, 188) is about 4.2 away, still within the
        // dot's radius of 4.5.
        QCOMPARE(PixelAt(image, 905, 185), QColor(0, 0, 0));
        // Nine pixels from the centre, here and in the next two checks, lies outside the dot but
        // inside the disc's radius of 12.5.
        QCOMPARE(PixelAt(image, 908, 179), QColor(224, 0, 0));
        QCOMPARE(PixelAt(image, 899, 188), QColor(224, 0, 0));
        QCOMPARE(PixelAt(image, 917, 188), QColor(224, 0, 0));
        QCOMPARE(PixelAt(image, 897, 177), QColor(224, 224, 224)); // outside the disc
        auto* shape3 = fixture->Form().findChild<LegendShape*>(QStringLiteral("Shape3"));
        auto* shape2 = fixture->Form().findChild<LegendShape*>(QStringLiteral("Shape2"));
        QVERIFY(shape3 != nullptr && shape2 != nullptr);
        // The same look with the dot painted beneath the disc.
        shape2->lower();
        // Were the disc painted as a plain opaque red, it would now cover the dot and this pixel
        // would be red. Black shows that the disc is combined with what lies beneath it, so the
        // stacking order does not matter.
        QCOMPARE(PixelAt(Grab(fixture->Form()), 908, 188), QColor(0, 0, 0));
        QCOMPARE(PixelAt(Grab(fixture->Form()), 908, 179), QColor(224, 0, 0));
    }

    void axisLabelsArePlacedInPlaneCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place"); // inside the container's border
        // Columns x * W / 100, rows (100 - y) * H / 100, W x H the inside.
        QTest::newRow("Label4") << QStringLiteral("Label4") << QStringLiteral("XL=+kXe")
                                << QPoint(15 * 77 / 100, 3); // 0.5 * 653 / 100
        // Fractions are cut off, not rounded: the row is 636.675 and becomes 636, the column 15 *
        // 77 / 100 = 11.55 and becomes 11.
        QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("XL=-kXe")
                                << QPoint(15 * 77 / 100, 636); // 97.5 * 653 / 100
        // 49 * 653 / 100 is 319.97, so rounding instead of cutting would put the label one pixel
        // lower.
        QTest::newRow("Label3") << QStringLiteral("Label3") << QStringLiteral("0")
                                << QPoint(15 * 77 / 100, 319); // 49 * 653 / 100
        // Label6 lies in Picture1, whose inside is 773 wide: 95 * 773 / 100 gives column 734.
        QTest::newRow("Label6") << QStringLiteral("Label6") << QStringLiteral("kRe")
                                << QPoint(95 * 773 / 100, 319);
    }
    void axisLabelsArePlacedInPlaneCoordinates() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        // init has only opened the window, so until these two calls the labels still show their
        // own names, as labels() expects.
        QVERIFY(DrawPowerPlane(fixture->state, fixture->window));
        PlaceAxisLabels(fixture->window);
        auto* label = fixture->Form().findChild<QLabel*>(name);
        QCOMPARE(label->text(), caption);
        QCOMPARE(PlaceInContainer(*label).topLeft(), place);
    }

    void kReHidesTheRightEndOfTheCentreLine() {
        QVERIFY(fixture->RunDefaults());
        DrawingSurface& plot = fixture->Plot();
        // The label is a child of the plot, so its x() includes the border: 734 + 2 = 736. The
        // inside ends before column 775, which leaves a mask 39 pixels wide.
        auto* label6 = fixture->Form().findChild<QLabel*>(QStringLiteral("Label6"));
        // It sticks out of the drawing area and shows only inside it.
        QCOMPARE(label6->mask().boundingRect(),
                 QRect(0, 0, plot.contentsRect().right() + 1 - label6->x(), label6->height()));
        const QImage image = Grab(plot);
        // At y = 50 the line runs in row 326, and the label starts at row 319 and column 734, so
        // its ground covers the line at x = 99.95. At x = 90, column 695, the line is left of the
        // label and still red.
        QCOMPARE(PlanePixel(plot, image, 99.95, 50), QColor(255, 255, 192));
        QCOMPARE(PlanePixel(plot, image, 90, 50), QColor(255, 0, 0));
        // The border stays a border.
        QVERIFY(PixelAt(image, plot.width() - 1, label6->y() + 2) != QColor(255, 255, 192));
    }

    void axisLabelsNeedAnOpenWindow() {
        fixture->window.Close();
        // With no window open the call has to do nothing; in particular it must not open one,
        // which the two checks below confirm.
        PlaceAxisLabels(fixture->window);
        QVERIFY(fixture->window.Current() == nullptr);
        QVERIFY(FindForm2() == nullptr);
    }

    // A dark desktop: black text on the window's own grounds, the strip of
    // the axis labels included, as on the panel beside the plot.
    void darkThemeKeepsTheTextsReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixedGround");
        for (const char* name :
             {"Label1", "Label2", "Label6", "Label7", "Label8", "Label3", "Label4", "Label5"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }
    void darkThemeKeepsTheTextsReadable() {
        QFETCH(QString, name);
        QFETCH(bool, fixedGround);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            dark.setColor(role, QColor(53, 53, 53));
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, QColor(238, 238, 238));
        QApplication::setPalette(dark);
        fixture = std::make_unique<PlaneFixture>();
        QVERIFY(fixture->RunDefaults());
        // Label1 stays empty until the pointer moves over the plot; this move gives it a text to
        // measure.
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        auto* label = fixture->Form().findChild<QLabel*>(name);
        const QImage image = Grab(*label);
        // The image was grabbed while the dark palette was in force, so it can go back now, ahead
        // of the checks below that may return early.
        QApplication::setPalette(light);
        QVERIFY(!label->text().isEmpty());
        // The darkest and the lightest pixel: the text against its ground.
        int darkest = 255;
        // The two extremes start at the opposite ends of the range, so the first pixel replaces
        // both or equals them.
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // qGray weighs red, green and blue 11 : 16 : 5, so the yellow ground (255, 255,
                // 192) counts as 245 and passes the bound of 192 below.
                const int grey = qGray(image.pixel(x, y));
                darkest = qMin(darkest, grey);
                lightest = qMax(lightest, grey);
            }
        if (fixedGround) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(darkest, 0);
            QVERIFY(lightest >= 192); // the grey, white or yellow ground
        } else {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(238, 238, 238));
            QCOMPARE(lightest, 238);
            QCOMPARE(darkest, 53);
        }
    }

    void readOutIsEmptyUntilTheFirstMove() {
        QVERIFY(fixture->RunDefaults());
        // Drawing alone must not produce a read-out; tooltip and box are both still empty after a
        // complete run.
        QCOMPARE(fixture->Plot().toolTip(), QString());
        auto* label1 = fixture->Form().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label1->text(), QString());
        // The accessible name lets assistive tools identify the box even while its text is empty.
        QCOMPARE(label1->accessibleName(), QStringLiteral("PL"));
        QCOMPARE(fixture->Plot().accessibleName(), QStringLiteral("piano delle potenze"));
    }

private:
    // Owns the fixture, and through it the window under test; replacing or resetting it makes
    // widget pointers taken earlier invalid.
    std::unique_ptr<PlaneFixture> fixture;
};

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp has its generated code compiled there.
QTEST_MAIN(Form2Layout)
#include "test_form2_layout.moc"
