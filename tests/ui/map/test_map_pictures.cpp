// The map as a picture: the buttons of its commands, the colours of a large
// PNG computed for its own pixels, the optimum's marker in a dark theme.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "MapDriver.h"
#include "core/map/PowerField.h"
#include "tests/ui/export/DialogDriver.h"
#include "ui/export/PictureFiles.h"
#include "ui/map/PowerMapWindow.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Mid, QColor(90, 90, 90));
    return p;
}

// Answers the map's question "mappa" or "figura completa" once it is asked.
void ChoosePictureWhenAsked(const char* choice) {
    WhenModal<QDialog>([choice](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("PotmaxPictureChoice"));
        auto* button = dialog->findChild<QRadioButton*>(QLatin1String(choice));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

int CountOf(const QImage& image, QRgb colour, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (image.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu);
    return n;
}

} // namespace

class MapPictures : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() {
        CloseMainWindow();
        QApplication::setPalette(QPalette());
    }

    void buttonsNameTheirCommands() {
        const char* pairs[][2] = {{"SavePicture", "SavePictureAction"},
                                  {"PrintPicture", "PrintPictureAction"},
                                  {"CopyPicture", "CopyPictureAction"}};
        for (const auto& [button, action] : pairs) {
            auto* b = Child<QPushButton>(map_, button);
            auto* a = Child<QAction>(map_, action);
            QCOMPARE(b->text(), a->text());
            QVERIFY(b->isVisible());
            QVERIFY(!b->accessibleName().isEmpty());
            QVERIFY2(b->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)),
                     qPrintable(b->toolTip()));
        }
        QCOMPARE(Child<QPushButton>(map_, "SavePicture")->text(),
                 QStringLiteral("Salva immagine\u2026"));
        QCOMPARE(Child<QPushButton>(map_, "PrintPicture")->text(), QStringLiteral("Stampa\u2026"));
        QCOMPARE(Child<QPushButton>(map_, "CopyPicture")->text(), QStringLiteral("Copia immagine"));
    }

    void copyButtonPutsTheMapOnTheClipboard() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QTest::mouseClick(Child<QPushButton>(map_, "CopyPicture"), Qt::LeftButton);
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), plot_->size() * 2);
        // The map's colours where the plot shows them.
        const QPoint at = plot_->axisRect()->rect().center() * 2;
        QVERIFY(TableStep(copied.pixel(at)) >= 0);
    }

    void printButtonOpensThePreview() {
        QString seen;
        WhenModal<QPrintPreviewDialog>([&seen](QPrintPreviewDialog* preview) {
            seen = preview->objectName();
            preview->reject();
        });
        ChoosePictureWhenAsked("ChoiceFigure");
        QTest::mouseClick(Child<QPushButton>(map_, "PrintPicture"), Qt::LeftButton);
        QTRY_COMPARE(seen, QStringLiteral("PotmaxPrintPreview"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // Saved at 4x, every pixel of the colour map has the colour of the power
    // at the centre of that pixel, not of the screen pixel it lies in.
    void savedFourTimesPngHasTheColoursOfItsOwnPixels() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("mappa.png"));
        ChoosePictureWhenAsked("ChoiceMap");
        SaveWhenAsked(QStringLiteral("PNG 4× (*.png)"), path);
        QTest::mouseClick(Child<QPushButton>(map_, "SavePicture"), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QImage saved;
        QVERIFY(saved.load(path));
        saved = saved.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), plot_->size() * 4);

        const QRect r = plot_->axisRect()->rect();
        const map::MapArea area{plot_->xAxis->range().lower, plot_->xAxis->range().upper,
                                plot_->yAxis->range().lower, plot_->yAxis->range().upper};
        // The map's pixels start at the corner of its loads, four device
        // pixels to one of the screen.
        const QPoint origin = Pixel(area.rlMin, area.xlMax).toPoint() * 4;
        const auto width = static_cast<std::size_t>(4 * r.width());
        const auto height = static_cast<std::size_t>(4 * r.height());
        auto* scale = plot_->findChild<QCPColorScale*>();
        QVERIFY(scale);
        const double top = scale->dataRange().upper;
        const auto& table = map::ViridisTable();
        // Rows across the peak and beside it, clear of the markers on it.
        const int peakRow = 4 * Pixel(50, -20).toPoint().y();
        int compared = 0;
        std::set<int> steps;
        for (int y : {peakRow - 60, peakRow + 60, peakRow + 200}) {
            const auto row = static_cast<std::size_t>(y - origin.y());
            for (std::size_t col = 0; col < width; ++col) {
                const QRgb shown = saved.pixel(origin.x() + int(col), y);
                if (TableStep(shown) < 0)
                    continue; // a line of equal power or its label
                const double power = map::MapPower(
                    {100, 50, 20},
                    map::MapMapping::OfField(area, width, height).CentreOf({col, row}));
                const int step = map::ColourStep(power, top);
                QVERIFY2(step >= 0 && shown == table[std::size_t(step)],
                         qPrintable(QStringLiteral("column %1, row %2: %3 where the power "
                                                   "gives step %4")
                                        .arg(col)
                                        .arg(row)
                                        .arg(shown, 0, 16)
                                        .arg(step)));
                steps.insert(step);
                ++compared;
            }
        }
        QVERIFY2(compared > 3 * int(width) * 8 / 10, qPrintable(QString::number(compared)));
        QVERIFY2(steps.size() > 100, qPrintable(QString::number(steps.size())));
    }

    // Saving offers the map first, printing the whole figure.
    void choiceOfPicturePresetPerCommand_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("preset");
        QTest::newRow("save") << QByteArray("SavePicture") << QByteArray("ChoiceMap");
        QTest::newRow("print") << QByteArray("PrintPicture") << QByteArray("ChoiceFigure");
    }
    void choiceOfPicturePresetPerCommand() {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, preset);
        bool checked = false;
        QString title;
        WhenModal<QDialog>([&](QDialog* dialog) {
            title = dialog->windowTitle();
            auto* choice = dialog->findChild<QRadioButton*>(QLatin1String(preset));
            checked = choice && choice->isChecked();
            dialog->reject();
        });
        QTest::mouseClick(Child<QPushButton>(map_, button.constData()), Qt::LeftButton);
        QTRY_VERIFY(!title.isEmpty());
        QVERIFY(checked);
        // Cancelled: no file dialog, no preview follows.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The whole figure: the map, the sections under it and the caption line
    // with E in Veff, the load, Pmax and the grid's N and k.
    void wholeFigureHoldsSectionsAndCaption() {
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        auto* window = qobject_cast<PowerMapWindow*>(map_);
        QTRY_VERIFY(window->FigurePicture().caption.contains(QStringLiteral("N = 300")));
        const Picture map = window->MapPicture();
        const Picture whole = window->FigurePicture();
        QVERIFY(whole.captionInside);
        QVERIFY(whole.caption.startsWith(QStringLiteral("E = 100 Veff")));
        for (const char* part : {"RL = 50 \u03a9", "Pmax teorico = 50 W", "N = 300, k = 10"})
            QVERIFY2(whole.caption.contains(QString::fromUtf8(part)), part);
        auto* section = Child<QCustomPlot>(map_, "SectionRL");
        QCOMPARE(whole.size.width(), map.size.width());
        QVERIFY(whole.size.height() >= map.size.height() + section->height());
        QImage image(whole.size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        whole.paint(painter, image.rect());
        painter.end();
        // The map where it is on screen, a section's curve under it.
        const QPoint at = Pixel(300, 150).toPoint();
        QCOMPARE(TableStep(image.pixel(at)), TableStep(Grab().pixel(at)));
        const QColor curve = section->graph(0)->pen().color();
        const QRect below(0, map.size.height(), whole.size.width() / 2, section->height());
        QVERIFY(CountOf(image, curve.rgb(), below) > 20);
        // The caption's text, under the sections.
        const QRect line(0, map.size.height() + section->height(), whole.size.width(),
                         whole.size.height() - map.size.height() - section->height());
        QVERIFY(CountOf(image, map_->palette().color(QPalette::WindowText).rgb(), line) > 50);
    }

    // In an SVG the colour map is a raster of twice the screen's pixels at
    // least, smoothed; the lines and the text stay vectors.
    void svgHoldsAFineSmoothRaster() {
        auto* window = qobject_cast<PowerMapWindow*>(map_);
        QByteArray svg;
        for (const PictureFileType& type : PictureFileTypes())
            if (type.format == PictureFileType::Format::Svg)
                svg = EncodePicture(window->MapPicture(), type).bytes;
        QVERIFY(!svg.isEmpty());
        // The map's raster first; the colour scale's bar follows it.
        const qsizetype at = svg.indexOf("<image");
        QVERIFY(at >= 0);
        const QByteArray element = svg.mid(at, svg.indexOf('>', at) - at);
        QVERIFY(element.contains("image-rendering=\"optimizeQuality\""));
        const qsizetype data = element.indexOf("base64,");
        QVERIFY(data >= 0);
        const QByteArray encoded = element.mid(data + 7, element.indexOf('"', data) - data - 7);
        const QImage raster = QImage::fromData(QByteArray::fromBase64(encoded));
        const QSize screen = plot_->axisRect()->rect().size();
        qInfo("SVG raster %dx%d for a map of %dx%d on screen", raster.width(), raster.height(),
              screen.width(), screen.height());
        QVERIFY(raster.width() >= 2 * screen.width() && raster.height() >= 2 * screen.height());
        QVERIFY(svg.count("<path") + svg.count("<polyline") > 9); // the lines of equal power
        QVERIFY(svg.contains("<text"));
    }

    // White between black edges: the optimum reads on a dark legend as on
    // the map, and on a light legend too.
    void optimumMarkerReadsInBothThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void optimumMarkerReadsInBothThemes() {
        QFETCH(bool, dark);
        if (dark) {
            CloseMainWindow();
            QApplication::setPalette(DarkPalette());
            QVERIFY(OpenMap());
        }
        QCPPlottableLegendItem* item = nullptr;
        for (int n = 0; n < plot_->legend->itemCount(); ++n) {
            auto* i = qobject_cast<QCPPlottableLegendItem*>(plot_->legend->item(n));
            if (i && i->plottable()->name() == QStringLiteral("Ottimo teorico"))
                item = i;
        }
        QVERIFY(item);
        const QImage image = Grab();
        const QRect icon(item->rect().topLeft(), plot_->legend->iconSize());
        const QColor ground = image.pixelColor(icon.topLeft() + QPoint(1, 1));
        QCOMPARE(ground.lightness() < 100, dark);
        QVERIFY2(CountOf(image, qRgb(255, 255, 255), icon) > 20, "no white in the legend icon");
        QVERIFY2(CountOf(image, qRgb(0, 0, 0), icon) > 20, "no black in the legend icon");
        // On the map, round the optimum.
        const QPoint optimum = Pixel(50, -20).toPoint();
        const QRect ring = QRect(optimum, optimum).adjusted(-9, -9, 9, 9);
        QVERIFY(CountOf(image, qRgb(255, 255, 255), ring) > 20);
        QVERIFY(CountOf(image, qRgb(0, 0, 0), ring) > 20);
    }
};

QTEST_MAIN(MapPictures)
#include "test_map_pictures.moc"
