// Every picture format written into a temporary folder and read back; the
// printed page through a PDF printer and the print preview; the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "tests/ui/export/SamplePicture.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/PictureFiles.h"
#include "ui/export/PrintedPage.h"
#include "ui/export/SaveDialog.h"
#include "ui/export/WholeFile.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The red square and the blue line of the sample, at scale pixels a unit.
void CheckSampleImage(const QImage& image, int scale) {
    // The checks in here return from this helper only; a caller goes on after a failure, though
    // the test is still marked as failed.
    QCOMPARE(image.size(), QSize(300, 200) * scale);
    QCOMPARE(image.pixelColor(30 * scale, 30 * scale), QColor(Qt::red));
    // The square's corner is at 60 units. One unit inside and one outside pin the edge down, yet
    // leave room for a smoothed border: at scale 2 the points are 118 and 122.
    QCOMPARE(image.pixelColor(59 * scale, 59 * scale), QColor(Qt::red));
    QCOMPARE(image.pixelColor(61 * scale, 61 * scale), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150 * scale, 150 * scale), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(5 * scale, 150 * scale), QColor(Qt::white));
}

// The texts of the SVG's text elements in document order; a text that falls
// back to another font for some letters comes in several elements.
QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Letters may sit in child elements such as tspan; without IncludeChildElements these
        // would raise a parse error. The call also moves the reader to the end of the text
        // element.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The error joins the list, so that a failed search for a title prints the reason along with
    // the texts.
    if (xml.hasError())
        texts << QStringLiteral("XML error: ") + xml.errorString();
    return texts;
}

} // namespace

class PictureFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void writesEveryFormat_data() {
        QTest::addColumn<int>("type");
        // A row carries just the index into PictureFileTypes(), so a type added there gets its own
        // row without a change here.
        for (int t = 0; t < PictureFileTypes().size(); ++t)
            QTest::newRow(qPrintable(PictureFileTypes()[t].filter)) << t;
    }
    void writesEveryFormat() {
        QFETCH(int, type);
        const PictureFileType& kind = PictureFileTypes()[type];
        // The index in the name keeps two types with the same suffix from writing over each other;
        // the blanks and accents try out the path handling.
        const QString path =
            WithSuffix(folder_.filePath(QStringLiteral("piano è già %1").arg(type)), kind.suffix);
        QCOMPARE(WriteWholeFile(path, EncodePicture(SamplePicture(), kind).bytes).result,
                 WriteResult::Written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        switch (kind.format) {
            case PictureFileType::Format::Png: {
                QImage image;
                QVERIFY(image.loadFromData(bytes, "PNG"));
                // In one format without alpha, colours compare equal whatever pixel format the PNG
                // was decoded to.
                CheckSampleImage(image.convertToFormat(QImage::Format_RGB32), kind.scale);
                break;
            }
            case PictureFileType::Format::Svg: {
                // Joined with nothing between, a title split over several elements reads as one
                // again.
                const QString texts = SvgTexts(bytes).join(QString());
                QVERIFY2(texts.contains(kTitleX) && texts.contains(kTitleY), qPrintable(texts));
                QSvgRenderer renderer(bytes);
                QVERIFY(renderer.isValid());
                QCOMPARE(renderer.defaultSize(), QSize(300, 200));
                // Twice the 300 x 200 default size: render() stretches the drawing over the whole
                // image, so the checks below use scale 2. A new QImage holds undefined pixels,
                // hence the white fill.
                QImage back(600, 400, QImage::Format_RGB32);
                back.fill(Qt::white);
                QPainter painter(&back);
                renderer.render(&painter);
                // The painter has to let go of the image before its pixels are read or saved.
                painter.end();
                CheckSampleImage(back, 2);
                if (!ScreenshotDir().isEmpty())
                    back.save(ScreenshotDir() + QStringLiteral("/svg-rendered-back.png"));
                break;
            }
            case PictureFileType::Format::Pdf: {
                QCOMPARE(PdfPages(path), 1);
                // Text taken from a PDF can come with line breaks and extra blanks; simplified()
                // makes each run of them a single blank before the search.
                const QString text = PdfText(path).simplified();
                QVERIFY2(text.contains(kTitleX) && text.contains(kTitleY), qPrintable(text));
                const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
                // The page is the picture's size at the screen's resolution: 225 x 150
                // points at 96 dots per inch.
                const QString page = QStringLiteral("%1 x %2 pts")
                                         .arg(300 * 72.0 / LogicalDpi())
                                         .arg(200 * 72.0 / LogicalDpi());
                QVERIFY2(info.contains(page), qPrintable(info));
                break;
            }
        }
    }

    void suffixFollowsTheType_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << "/a b/piano"
                              << "png"
                              << "/a b/piano.png";
        QTest::newRow("same") << "/a/piano.svg"
                              << "svg"
                              << "/a/piano.svg";
        // The suffix is matched without regard to case, and the name stays as typed.
        QTest::newRow("capitals") << "/a/piano.PDF"
                                  << "pdf"
                                  << "/a/piano.PDF";
        // The suffix of another type is kept and the right one added after it, not put in its
        // place.
        QTest::newRow("other") << "/a/piano.svg"
                               << "png"
                               << "/a/piano.svg.png";
        // What follows the last dot is not taken for a suffix merely because it is there: the "5"
        // stays and ".csv" is added.
        QTest::newRow("dot in name") << "/à/misura 1.5"
                                     << "csv"
                                     << "/à/misura 1.5.csv";
        // Without a dot, "png" is the file's name and not its suffix.
        QTest::newRow("suffix as name") << "/a/png"
                                        << "png"
                                        << "/a/png.png";
    }
    void suffixFollowsTheType() {
        QFETCH(QString, typed);
        QFETCH(QString, suffix);
        QFETCH(QString, path);
        QCOMPARE(WithSuffix(typed, suffix), path);
    }

    // The page of a PDF printer: one page, the picture's texts and the caption as text.
    void printsOnePageOnAPdfPrinter() {
        const QString path = folder_.filePath(QStringLiteral("stampa.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        // Format and file name are set before PreparePrinter, so the test needs no real printer
        // and the page goes to the file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const Picture picture = SamplePicture();
        PreparePrinter(printer, picture);
        // A new QPrinter starts in portrait, so the landscape page for this 300 x 200 picture
        // comes from PreparePrinter.
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(PrintPictureOn(printer, picture));
        QCOMPARE(PdfPages(path), 1);
        const QString text = PdfText(path).simplified();
        for (const QString& expected : {kTitleX, kTitleY, picture.caption})
            QVERIFY2(text.contains(expected), qPrintable(text));
    }

    // The page: the picture as wide as the page, its shape kept, the caption under it.
    void pageHoldsPictureAndCaption() {
        // The 300 x 200 picture grows to 1000 x 667 on this page, which leaves about 133 rows for
        // the caption.
        QImage page(1000, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PaintPage(painter, page.rect(), SamplePicture());
        painter.end();
        // Scaled by 1000 / 300: the square from 67 to 200, the line at 500.
        QCOMPARE(page.pixelColor(70, 70), QColor(Qt::red));
        QCOMPARE(page.pixelColor(195, 195), QColor(Qt::red));
        QCOMPARE(page.pixelColor(205, 205), QColor(Qt::white));
        QCOMPARE(page.pixelColor(500, 500), QColor(Qt::blue));
        int inkBelow = 0;
        // Counting starts at row 670, just under the picture's lower edge at 667, so none of its
        // pixels pass for the caption's.
        for (int y = 670; y < 800; ++y)
            for (int x = 0; x < 1000; ++x)
                inkBelow += page.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY2(inkBelow > 100, "no caption under the picture");
    }

    void previewShowsOnePage() {
        bool seen = false;
        // PrintPicture stays in the dialog's own event loop until it closes, so the checks are
        // queued beforehand and run inside that loop.
        QTimer::singleShot(0, this, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QCOMPARE(preview->objectName(), QStringLiteral("PotmaxPrintPreview"));
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            // The preview lays out its pages after it opens, so the count is polled rather than
            // read once.
            QTRY_COMPARE(pages->pageCount(), 1);
            if (!ScreenshotDir().isEmpty()) {
                preview->resize(900, 700);
                QTest::qWait(200);
                preview->grab().save(ScreenshotDir() + QStringLiteral("/print-preview.png"));
            }
            // Set only after the checks have passed; the QVERIFY at the end would otherwise not
            // notice that they never ran.
            seen = true;
            // Closing the dialog ends its event loop and lets PrintPicture return.
            preview->reject();
        });
        PrintPicture(nullptr, SamplePicture());
        QVERIFY(seen);
    }

    void copyPutsTheImageOnTheClipboard() {
        // Emptied first, so that an image left by something else can't pass for the copied one.
        QGuiApplication::clipboard()->clear();
        CopyPicture(SamplePicture());
        const QImage image = QGuiApplication::clipboard()->image();
        // The copy is expected at two pixels a unit or more: a screen ratio of 1 gives 2, a ratio
        // of 2.5 gives 3.
        const int scale = std::max(2, qCeil(qGuiApp->devicePixelRatio()));
        CheckSampleImage(image.convertToFormat(QImage::Format_RGB32), scale);
    }

private:
    // One folder for all tests, so each test needs file names of its own; it is deleted with its
    // contents when the test object goes.
    QTemporaryDir folder_;
};

QTEST_MAIN(PictureFiles)
#include "test_picture_files.moc"
