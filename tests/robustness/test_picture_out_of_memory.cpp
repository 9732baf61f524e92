// Pictures too large for the memory left: every way out (PNG at each scale,
// SVG, PDF, the clipboard, the printed page) says so in one message, keeps a
// file already there as it was and leaves the clipboard alone.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include "ChildRun.h"
#include "DialogAnswerer.h"
#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/export/ExportCommands.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr char kChildFlag[] = "--pictures-in-little-memory";

// A picture whose image alone is far beyond the limit (196 MB at 1×), and
// whose drawing needs as much as a map computed for a fine device (the
// vector formats and the page, which need no image of their own).
Picture HugePicture() {
    Picture p;
    p.size = QSize(7000, 7000);
    p.baseName = QStringLiteral("grande");
    p.caption = QStringLiteral("E = 100 V");
    p.paint = [](QPainter& painter, const QRect& target) {
        if (painter.device()->devType() != QInternal::Image) {
            std::vector<double> field(std::size_t{1} << 28); // 2 GiB
            field.back() = 1;
        }
        painter.fillRect(target, Qt::white);
        painter.drawLine(target.topLeft(), target.bottomRight());
    };
    return p;
}

bool LimitAddressSpace(rlim_t room) {
    const long vmKb = ProcStatusKb("VmSize");
    struct rlimit cap {};
    if (vmKb <= 0 || getrlimit(RLIMIT_AS, &cap) != 0)
        return false;
    cap.rlim_cur = static_cast<rlim_t>(vmKb) * 1024 + room;
    return setrlimit(RLIMIT_AS, &cap) == 0;
}

// Runs a picture command with 64 MiB beyond what is in use at that moment.
void Trigger(QWidget& window, const char* action, const QString& filter, const QString& path,
             const char* key) {
    if (!LimitAddressSpace(rlim_t{64} << 20))
        qFatal("no limit");
    DialogAnswerer answerer(filter, path);
    auto* command = window.findChild<QAction*>(QLatin1String(action));
    if (!command)
        qFatal("no %s", action);
    command->trigger();
    Report(key, answerer.messages.join(QLatin1Char('|')));
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The child: the old files written, the clipboard filled, then the address
// space held to what is in use plus 64 MiB, and every picture command run on
// a window showing the huge picture. Last, the power map of the issue: a
// 3000 × 3000 map saved as PNG 4× over an existing file.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    const QByteArray old = "vecchio contenuto";
    QImage oldImage(400, 300, QImage::Format_RGB32);
    oldImage.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(oldImage);

    QWidget window;
    window.setObjectName(QStringLiteral("PictureWindow"));
    window.resize(200, 100);
    AddPictureActions(window, window, [] { return HugePicture(); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;

    // The map, from the main window, at the size of the settings of the issue
    // on a screen that holds it.
    QSettings().setValue(QStringLiteral("MappaDellaPotenza/geometria"), [] {
        QWidget sized;
        sized.setGeometry(0, 0, 3000, 3000);
        return sized.saveGeometry();
    }());
    CircuitState state;
    Form1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    Report("command2", ClickCollectingMessages(Child<QPushButton>(&form, "Command2")).join('|'));
    QTest::mouseClick(Child<QPushButton>(&form, "MapButton"), Qt::LeftButton);
    QWidget* map = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
            map = w;
    if (!map || !QTest::qWaitForWindowExposed(map))
        return 4;
    Report("map-size", QStringLiteral("%1x%2").arg(map->width()).arg(map->height()));
    // Its colours are on screen before the limit: the picture commands are
    // what is tested, not a first painting.
    auto* plot = map->findChild<QWidget*>(QStringLiteral("MapPlot"));
    if (!plot || !QTest::qWaitFor([plot] {
            const QImage shown = plot->grab().toImage();
            const QRgb middle = shown.pixel(shown.rect().center());
            return qRed(middle) != qGreen(middle) || qGreen(middle) != qBlue(middle);
        }))
        return 4;
    QSettings().remove(QStringLiteral("MappaDellaPotenza"));

    QStringList paths;
    for (const char* name : {"png1", "png2", "png4", "svg", "pdf", "map"}) {
        const QString path = folder.filePath(QStringLiteral("%1.%2").arg(
            QLatin1String(name), QLatin1String(name[1] == 'n' || name[0] == 'm' ? "png" : name)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            return 5;
        paths << path;
    }
    Report("folder", folder.path());

    const QStringList filters = {QStringLiteral("PNG 1× (*.png)"), QStringLiteral("PNG 2× (*.png)"),
                                 QStringLiteral("PNG 4× (*.png)"), QStringLiteral("SVG (*.svg)"),
                                 QStringLiteral("PDF (*.pdf)")};
    const char* keys[] = {"png1", "png2", "png4", "svg", "pdf"};
    for (int n = 0; n < 5; ++n) {
        Trigger(window, "SavePictureAction", filters[n], paths[n], keys[n]);
        Report(qPrintable(QStringLiteral("%1-kept").arg(QLatin1String(keys[n]))),
               Contents(paths[n]) == old ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    Trigger(window, "CopyPictureAction", QString(), QString(), "copy");
    Report("clipboard-kept", QGuiApplication::clipboard()->image() == oldImage
                                 ? QStringLiteral("yes")
                                 : QStringLiteral("no"));
    Trigger(window, "PrintPictureAction", QString(), QString(), "print");

    Trigger(*map, "SavePictureAction", filters[2], paths[5], "map");
    Report("map-kept", Contents(paths[5]) == old ? QStringLiteral("yes") : QStringLiteral("no"));
    Report("map-open", map->isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}

QString NotSaved(const QString& path, const QString& cause) {
    return QStringLiteral("Il file «%1» non è stato salvato: %2.").arg(path, cause);
}

} // namespace

class PictureOutOfMemory : public QObject {
    Q_OBJECT

private slots:
    void everyWayOutSaysSoAndKeepsTheOld();
};

void PictureOutOfMemory::everyWayOutSaysSoAndKeepsTheOld() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator aborts on a failed allocation instead of returning null");
#endif
    QTemporaryDir screens;
    QVERIFY(screens.isValid());
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens": [{"name": "grande", "x": 0, "y": 0, "width": 4000,)"
                   R"( "height": 4000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    const ChildOutcome child = RunSelfAsChild(kChildFlag, environment, 120000);
    QVERIFY2(child.ended, qPrintable(child.failure));
    const QMap<QString, QString>& seen = child.seen;
    const QString folder = seen.value("folder");
    const auto path = [&](const char* name) { return QDir(folder).filePath(QLatin1String(name)); };

    QCOMPARE(seen.value("command2"), QString());
    QCOMPARE(seen.value("map-size"), QStringLiteral("3000x3000"));
    const QString image = QStringLiteral("la memoria non basta per un'immagine di %1 × %1 pixel");
    const QString drawing = QStringLiteral("la memoria non basta per disegnare l'immagine");
    QCOMPARE(seen.value("png1"), NotSaved(path("png1.png"), image.arg("7.000")));
    QCOMPARE(seen.value("png2"), NotSaved(path("png2.png"), image.arg("14.000")));
    QCOMPARE(seen.value("png4"), NotSaved(path("png4.png"), image.arg("28.000")));
    QCOMPARE(seen.value("svg"), NotSaved(path("svg.svg"), drawing));
    QCOMPARE(seen.value("pdf"), NotSaved(path("pdf.pdf"), drawing));
    for (const char* key : {"png1-kept", "png2-kept", "png4-kept", "svg-kept", "pdf-kept"})
        QCOMPARE(seen.value(key), QStringLiteral("yes"));
    QCOMPARE(seen.value("copy"),
             QStringLiteral("L'immagine non è stata copiata: %1.").arg(image.arg("14.000")));
    QCOMPARE(seen.value("clipboard-kept"), QStringLiteral("yes"));
    QCOMPARE(seen.value("print"),
             QStringLiteral("La pagina non è stata stampata: %1.").arg(drawing));

    // The map's own picture, four times its plot.
    const QString map = seen.value("map");
    QVERIFY2(map.startsWith(NotSaved(path("map.png"), QString()).chopped(1) +
                            QStringLiteral("la memoria non basta per un'immagine di ")),
             qPrintable(map));
    QCOMPARE(seen.value("map-kept"), QStringLiteral("yes"));
    QCOMPARE(seen.value("map-open"), QStringLiteral("yes"));
    // Nothing painted without its device.
    QVERIFY2(!child.errors.contains(QLatin1String("QPainter")), qPrintable(child.errors));
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    PictureOutOfMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_out_of_memory.moc"
