// Renders the two windows, after the three commands have run with the default
// entries, on the offscreen platform, to two PNG files; given a third and a
// fourth file, the power map and the help window too.
#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "core/CircuitState.h"
#include "ui/main/Form1.h"

namespace {

QWidget* TopLevelNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

bool Save(QWidget& window, const char* path) {
    if (window.grab().save(QString::fromLocal8Bit(path), "PNG"))
        return true;
    std::fprintf(stderr, "potmax-screenshot: cannot write %s\n", path);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fputs("usage: potmax-screenshot FORM1.png FORM2.png [MAP.png HELP.png]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    potmax::CircuitState state;
    potmax::Form1 form1(state);
    form1.show();

    // A message box would block a click for good: report it and close it.
    bool refused = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&refused] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "potmax-screenshot: a command showed \"%s\"\n",
                         box->text().toLocal8Bit().constData());
            refused = true;
            box->accept();
        }
    });
    watchdog.start(50);
    // The load power and the optimum fill the result boxes; the power plane
    // opens the second window.
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        auto* button = form1.findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (button == nullptr) {
            std::fprintf(stderr, "potmax-screenshot: Form1 has no %s button\n", name);
            return EXIT_FAILURE;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (refused)
            return EXIT_FAILURE;
    }
    watchdog.stop();

    QWidget* form2 = TopLevelNamed(QStringLiteral("Form2"));
    if (form2 == nullptr) {
        std::fputs("potmax-screenshot: the power-plane command opened no Form2 window\n", stderr);
        return EXIT_FAILURE;
    }

    // Rest the mouse on the marker (plane point 10, 45) so that the PL box
    // shows the maximum.
    if (auto* plot = form2->findChild<QWidget*>(QStringLiteral("Picture1"))) {
        const QRect area = plot->contentsRect();
        const QPoint marker(area.left() + area.width() * 10 / 100,
                            area.top() + area.height() * 55 / 100);
        // Through the plane's own window: the main window lies beneath the
        // same spot, and the offscreen cursor would find that one first.
        QTest::mouseMove(form2->windowHandle(), plot->mapTo(form2, marker));
    }
    QApplication::processEvents();

    const bool saved1 = Save(form1, argv[1]);
    const bool saved2 = Save(*form2, argv[2]);
    if (argc == 3)
        return saved1 && saved2 ? EXIT_SUCCESS : EXIT_FAILURE;

    // The map, with the pointer resting on the theoretical optimum.
    QTest::mouseClick(form1.findChild<QAbstractButton*>(QStringLiteral("MapButton")),
                      Qt::LeftButton);
    QWidget* map = TopLevelNamed(QStringLiteral("PowerMap"));
    if (map == nullptr) {
        std::fputs("potmax-screenshot: the map button opened no map window\n", stderr);
        return EXIT_FAILURE;
    }
    map->resize(1100, 820);
    QTest::qWait(300);
    const bool saved3 = Save(*map, argv[3]);

    QTest::keyClick(&form1, Qt::Key_F1);
    QTest::qWait(100);
    QWidget* help = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Guida"))
            help = widget;
    if (help == nullptr) {
        std::fputs("potmax-screenshot: F1 opened no help window\n", stderr);
        return EXIT_FAILURE;
    }
    // From its beginning, as F1 in the main window shows it.
    if (auto* browser = help->findChild<QTextBrowser*>())
        browser->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const bool saved4 = Save(*help, argv[4]);
    return saved1 && saved2 && saved3 && saved4 ? EXIT_SUCCESS : EXIT_FAILURE;
}
