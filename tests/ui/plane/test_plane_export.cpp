// The plane's drawing as data: the display list the commands leave, and that
// list painted again into an SVG file, a large PNG and images of any ratio.
#include <QBuffer>
#include <QLabel>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QtTest>

#include "PlaneFixture.h"

using namespace potmax;
using namespace potmax::test;

namespace {

const PlaneCorners kPlane{0, 100, 100, 0};

// What one drawing command adds, in order, with its marker at (x, y).
std::vector<DrawOp> CommandOps(const QColor& fore, float x, float y) {
    DisplayList list;
    for (int i = 100; i >= 5; i -= 5)
        list.AddLine(kPlane, 0, i, 0.2, i, fore);
    for (int i = 0; i <= 100; i += 5)
        list.AddLine(kPlane, i, 0, i, 0.5, fore);
    list.AddLine(kPlane, 0, 50, 100, 50, kRed);
    list.AddCircle(kPlane, x, y, 0.8, kRed, kRed);
    list.AddCircle(kPlane, x, y, 0.2, kBlack, kBlack);
    return list.Ops();
}

// An SVG element with the stroke and fill it inherits from its groups.
struct SvgShape {
    QString element;
    QString stroke;
    QString fill;
    QXmlStreamAttributes attributes;
    QString text;
};

QList<SvgShape> ParseSvg(const QByteArray& svg) {
    QList<SvgShape> shapes;
    QList<QPair<QString, QString>> groups{{QString(), QString()}};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = xml.attributes();
            QPair<QString, QString> paint = groups.last();
            if (a.hasAttribute(QLatin1String("stroke")))
                paint.first = a.value(QLatin1String("stroke")).toString();
            if (a.hasAttribute(QLatin1String("fill")))
                paint.second = a.value(QLatin1String("fill")).toString();
            groups << paint;
            const QString name = xml.name().toString();
            if (name == QLatin1String("text"))
                shapes << SvgShape{name, paint.first, paint.second, a,
                                   xml.readElementText(QXmlStreamReader::IncludeChildElements)};
            else if (name != QLatin1String("g"))
                shapes << SvgShape{name, paint.first, paint.second, a, QString()};
            if (xml.tokenType() == QXmlStreamReader::EndElement)
                groups.removeLast(); // readElementText consumed the end
        } else if (token == QXmlStreamReader::EndElement) {
            groups.removeLast();
        }
    }
    if (xml.hasError())
        qWarning("SVG: %s", qPrintable(xml.errorString()));
    return shapes;
}

QList<QPointF> Points(const SvgShape& shape) {
    QList<QPointF> points;
    const QString text = shape.attributes.value(QLatin1String("points")).toString();
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        points << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    return points;
}

double Number(const SvgShape& shape, const char* name) {
    return shape.attributes.value(QLatin1String(name)).toDouble();
}

QByteArray Svg(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    paint(painter);
    painter.end();
    return buffer.data();
}

// Maximal runs of black pixels along a row or a column of an image.
int BlackRuns(const QImage& image, QPoint from, QPoint step, int count) {
    int runs = 0;
    bool inside = false;
    for (int n = 0; n < count; ++n, from += step) {
        const bool black = image.pixelColor(from) == kBlack;
        runs += black && !inside;
        inside = black;
    }
    return runs;
}

} // namespace

class PlaneExport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        fixture = std::make_unique<PlaneFixture>();
    }
    void cleanup() { fixture.reset(); }

    void listAfterTheCommand() {
        QVERIFY(fixture->RunDefaults());
        const QColor fore = fixture->Plot().ForeColor();
        QCOMPARE(fixture->Plot().Drawing().Ops(), CommandOps(fore, 10, 45));
        // The strip holds no drawing, only its labels.
        QVERIFY(fixture->Form().Picture2().Drawing().Ops().empty());
    }

    void listAfterTwoCommands() {
        QVERIFY(fixture->RunDefaults());
        // k = 5 puts the maximum at plane point (20, 40).
        QVERIFY(fixture->RunCommand(100, 50, 20, 300, 5));
        const QColor fore = fixture->Plot().ForeColor();
        // The first marker stays beneath the lines drawn again over it.
        const std::vector<DrawOp> first = CommandOps(fore, 10, 45);
        std::vector<DrawOp> expected(first.end() - 2, first.end());
        const std::vector<DrawOp> second = CommandOps(fore, 20, 40);
        expected.insert(expected.end(), second.begin(), second.end());
        QCOMPARE(fixture->Plot().Drawing().Ops(), expected);
    }

    void listAfterReopening() {
        QVERIFY(fixture->RunDefaults());
        fixture->window.Close();
        QVERIFY(fixture->RunCommand(100, 50, 20, 300, 5));
        QCOMPARE(fixture->Plot().Drawing().Ops(), CommandOps(fixture->Plot().ForeColor(), 20, 40));
    }

    void drawingToSvg() {
        QVERIFY(fixture->RunDefaults());
        QVERIFY(fixture->RunCommand(100, 50, 20, 300, 5));
        DrawingSurface& plot = fixture->Plot();
        const QSize area = plot.contentsRect().size(); // 773 x 653
        const QByteArray svg = Svg(area, [&](QPainter& p) { plot.PaintDrawing(p, area); });
        const QList<SvgShape> shapes = ParseSvg(svg);
        const QString fore = plot.ForeColor().name();
        int ticks = 0;
        QList<SvgShape> redLines;
        QList<SvgShape> circles;
        for (const SvgShape& s : shapes) {
            if (s.element == QLatin1String("polyline") && s.stroke == fore)
                ++ticks;
            if (s.element == QLatin1String("polyline") && s.stroke == kRed.name())
                redLines << s;
            if (s.element == QLatin1String("circle"))
                circles << s;
        }
        QCOMPARE(ticks, 20 + 21);
        QCOMPARE(redLines.size(), 1);
        // From the middle of the first pixel to that of the column at x = 100.
        QCOMPARE(Points(redLines[0]), (QList<QPointF>{{0.5, 326.5}, {773.5, 326.5}}));
        // Both markers, each a red disc under a black centre.
        struct Circle {
            double x, y, r;
            QColor colour;
        };
        const Circle expected[] = {
            {10, 45, 0.8, kRed}, {10, 45, 0.2, kBlack}, {20, 40, 0.8, kRed}, {20, 40, 0.2, kBlack}};
        QCOMPARE(circles.size(), 4);
        for (int n = 0; n < 4; ++n) {
            const Circle& c = expected[n];
            // The file holds six significant digits.
            QVERIFY(qAbs(Number(circles[n], "cx") - c.x * 7.73) < 1e-3);
            QVERIFY(qAbs(Number(circles[n], "cy") - (100 - c.y) * 6.53) < 1e-3);
            QVERIFY(qAbs(Number(circles[n], "r") - c.r * 7.73) < 1e-4);
            QCOMPARE(circles[n].fill, c.colour.name());
            QCOMPARE(circles[n].stroke, c.colour.name());
        }
    }

    // The window's plot with its axis labels, and nothing of the panel beside it.
    void plotPictureToSvg() {
        QVERIFY(fixture->RunDefaults());
        const Picture picture = fixture->Form().PlotPicture();
        QCOMPARE(picture.size, QSize(1320 / 15 + 11655 / 15 - 120 / 15, 9855 / 15));
        QCOMPARE(picture.baseName, QStringLiteral("piano-delle-potenze"));
        QCOMPARE(picture.caption, QStringLiteral("Piano delle potenze: E = 100 V, Re = 50 ohm, "
                                                 "Xe = 20 ohm, k = 10, N = 300"));
        const QList<SvgShape> shapes = ParseSvg(Svg(picture.size, [&](QPainter& p) {
            picture.paint(p, QRect(QPoint(0, 0), picture.size));
        }));
        QStringList texts;
        int circles = 0;
        for (const SvgShape& s : shapes) {
            if (s.element == QLatin1String("text"))
                texts << s.text.trimmed();
            circles += s.element == QLatin1String("circle");
        }
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("0"), QStringLiteral("XL=+kXe"),
                                     QStringLiteral("XL=-kXe"), QStringLiteral("kRe")}));
        QCOMPARE(circles, 2);
    }

    void plotPictureToALargePng() {
        QVERIFY(fixture->RunDefaults());
        const Picture picture = fixture->Form().PlotPicture();
        constexpr int kScale = 4;
        QImage image(picture.size * kScale, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            picture.paint(painter, image.rect());
        }
        // Write and read back the file a user gets.
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(image.save(&buffer, "PNG"));
        const QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.size(), picture.size * kScale);

        // The drawing area of the plot, inside its border, in the picture.
        DrawingSurface& plot = fixture->Plot();
        const QPoint inside = plot.geometry().topLeft() + plot.contentsRect().topLeft() -
                              fixture->Form().Picture2().geometry().topLeft();
        const auto at = [&](double column, double row) {
            return read.pixelColor(int((inside.x() + column) * kScale),
                                   int((inside.y() + row) * kScale));
        };
        QCOMPARE(at(77.3, 359.15), kBlack);     // the marker's centre at (10, 45)
        QCOMPARE(at(77.3 + 3.9, 359.15), kRed); // its ring at (10.5, 45)
        QCOMPARE(at(200, 326.5), kRed);         // the red line
        QCOMPARE(at(200, 325.5), kBackground);
        // The red line four pixels high, sharp.
        for (int dy = 0; dy < kScale; ++dy)
            QCOMPARE(read.pixelColor((inside.x() + 200) * kScale, (inside.y() + 326) * kScale + dy),
                     kRed);
        QCOMPARE(read.pixelColor((inside.x() + 200) * kScale, (inside.y() + 326) * kScale - 1),
                 kBackground);
        // Down the first column: the 20 left ticks but the one under the red
        // line, and the bottom tick at x = 0.
        QCOMPARE(BlackRuns(read, inside * kScale + QPoint(1, 0), QPoint(0, 1), 653 * kScale), 20);
        // Along the last row: the bottom ticks at x = 0 .. 95; x = 100 lies
        // just outside the area.
        QCOMPARE(BlackRuns(read, (inside + QPoint(0, 652)) * kScale + QPoint(0, 1), QPoint(1, 0),
                           773 * kScale),
                 20);
    }

    // The same drawing painted again at other pixel ratios stays sharp.
    void drawingAtAnyPixelRatio_data() {
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2, 3})
            QTest::addRow("%d", ratio) << ratio;
    }
    void drawingAtAnyPixelRatio() {
        QFETCH(int, ratio);
        QVERIFY(fixture->RunDefaults());
        DrawingSurface& plot = fixture->Plot();
        const QSize area = plot.contentsRect().size();
        QImage image(area * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            plot.PaintDrawing(painter, area);
        }
        QCOMPARE(image.pixelColor(200 * ratio, 326 * ratio - 1), kBackground);
        for (int dy = 0; dy < ratio; ++dy)
            QCOMPARE(image.pixelColor(200 * ratio, 326 * ratio + dy), kRed);
        QCOMPARE(image.pixelColor(200 * ratio, 327 * ratio), kBackground);
        QCOMPARE(PixelAt(image, 77, 359), kBlack);
        QCOMPARE(PixelAt(image, 81, 359), kRed);
        QCOMPARE(PixelAt(image, 85, 359), kBackground);
    }

private:
    std::unique_ptr<PlaneFixture> fixture;
};

QTEST_MAIN(PlaneExport)
#include "test_plane_export.moc"
