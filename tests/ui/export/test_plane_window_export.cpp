// The picture commands of the plane window: Ctrl+S and the plot's context
// menu save the plot with its axis labels as text; Ctrl+C copies it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/plane/PlaneFixture.h"

using namespace potmax;
using namespace potmax::test;

namespace {

// Puts a bar after each text, so a search for a label plus the bar has to meet the end of a text:
// "2|" is not found in "2.5|". Failures come back as text too and show up in the message of the
// check that then fails.
QString SvgTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    QString texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'|';
    return xml.hasError() ? QStringLiteral("XML error: ") + xml.errorString() : texts;
}

} // namespace

class PlaneWindowExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void savesThePlotWithItsAxisLabels_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+S") << false;
        QTest::newRow("context menu") << true;
    }
    void savesThePlotWithItsAxisLabels() {
        QFETCH(bool, fromMenu);
        PlaneFixture fixture;
        QVERIFY(fixture.RunDefaults());
        Form2& form = fixture.Form();
        form.show();
        form.activateWindow();
        // Shortcuts work only in the active window, so the key must wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // The flag prints as 0 or 1, which gives each row its own file: the second row can't pass
        // on the file of the first. The path has no suffix; the checks below expect the program to
        // add ".svg".
        const QString path = folder_.filePath(QStringLiteral("piano %1").arg(fromMenu));
        // Arranged before the command is given, because the dialog comes up as a result of it.
        testing::SaveWhenAsked(QStringLiteral("SVG (*.svg)"), path);
        if (fromMenu) {
            DrawingSurface& plot = form.Picture1();
            QCOMPARE(plot.contextMenuPolicy(), Qt::ActionsContextMenu);
            // With ActionsContextMenu the popup runs its own event loop inside sendEvent, so the
            // click is queued first and is delivered while the menu is open.
            QTimer::singleShot(0, &plot, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                // Saving has to be the first action; value(0) gives null instead of failing on an
                // empty menu.
                QAction* save = menu->actions().value(0);
                QCOMPARE(save->text(), QStringLiteral("Salva immagine…"));
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50),
                                    plot.mapToGlobal(QPoint(50, 50)));
            QApplication::sendEvent(&plot, &event);
        } else {
            QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        }
        // The file appears only once the dialog has been answered, so its presence is polled.
        QTRY_VERIFY(QFile::exists(path + QStringLiteral(".svg")));
        const QString texts = SvgTexts(path + QStringLiteral(".svg"));
        for (QLabel* label : {&form.Label3(), &form.Label4(), &form.Label5(), &form.Label6()}) {
            // An empty label would be found as a bare bar in any text, so it is ruled out first.
            QVERIFY(!label->text().isEmpty());
            QVERIFY2(texts.contains(label->text() + u'|'), qPrintable(texts));
        }
        if (const QString shots = qEnvironmentVariable("POTMAX_SCREENSHOT_DIR"); !shots.isEmpty()) {
            // Only for looking at: with the variable set, the SVG is drawn at twice its size and
            // kept as a picture; nothing is checked.
            QSvgRenderer svg(path + QStringLiteral(".svg"));
            QImage back(svg.defaultSize() * 2, QImage::Format_RGB32);
            back.fill(Qt::white);
            QPainter painter(&back);
            svg.render(&painter);
            painter.end();
            back.save(shots + QStringLiteral("/plane-svg-rendered-back.png"));
        }
    }

    void copiesThePlot() {
        PlaneFixture fixture;
        QVERIFY(fixture.RunDefaults());
        Form2& form = fixture.Form();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Emptied so that the size below can only come from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
        const QSize plot = form.PlotPicture().size;
        // At least two pixels a unit, more on a screen with a ratio above 2: 2.5 gives 3.
        const int scale = std::max(2, qCeil(qGuiApp->devicePixelRatio()));
        QTRY_COMPARE(QGuiApplication::clipboard()->image().size(), plot * scale);
    }

private:
    // Shared by the tests of this class and removed with it.
    QTemporaryDir folder_;
};

QTEST_MAIN(PlaneWindowExport)
#include "test_plane_window_export.moc"
