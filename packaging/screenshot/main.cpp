// Renders the two windows, after the three commands have run with the default
// entries, on the offscreen platform, to two PNG files; given a third and a
// fourth file, the power map and the help window too; given a fifth and a
// sixth, the phasor window and an exercise after "Verifica".
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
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
#include "ui/exercises/ExercisesWindow.h"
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

// The answers as a student types them, with the decimal comma: the first
// ones right, the last one a fifth too large, so that both marks show.
bool AnswerAndCheck(potmax::ExercisesWindow& exercises) {
    const auto& answers = exercises.Current().answers;
    for (std::size_t n = 0; n < answers.size(); ++n) {
        auto* entry = exercises.findChild<QLineEdit*>(QStringLiteral("Answer%1").arg(n + 1));
        if (entry == nullptr)
            return false;
        const double value = n + 1 == answers.size() ? answers[n].value * 1.2 : answers[n].value;
        QTest::keyClicks(
            entry, QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    auto* check = exercises.findChild<QAbstractButton*>(QStringLiteral("Check"));
    if (check == nullptr)
        return false;
    QTest::mouseClick(check, Qt::LeftButton);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5 && argc != 7) {
        std::fputs("usage: potmax-screenshot FORM1.png FORM2.png [MAP.png HELP.png "
                   "[PHASORS.png EXERCISES.png]]\n",
                   stderr);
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
    if (argc == 5)
        return saved1 && saved2 && saved3 && saved4 ? EXIT_SUCCESS : EXIT_FAILURE;
    help->close();

    // The phasor window of the default entries, from its button in the map.
    QTest::mouseClick(map->findChild<QAbstractButton*>(QStringLiteral("OpenPhasors")),
                      Qt::LeftButton);
    QWidget* phasors = TopLevelNamed(QStringLiteral("PhasorWindow"));
    if (phasors == nullptr) {
        std::fputs("potmax-screenshot: the map's phasor button opened no phasor window\n", stderr);
        return EXIT_FAILURE;
    }
    phasors->resize(1200, 760);
    QTest::qWait(300);
    const bool saved5 = Save(*phasors, argv[5]);

    // Exercise n. 1 of the first kind, answered and checked.
    if (QAction* open = form1.findChild<QAction*>(QStringLiteral("Exercises")))
        open->trigger();
    auto* exercises =
        qobject_cast<potmax::ExercisesWindow*>(TopLevelNamed(QStringLiteral("Exercises")));
    auto* number =
        exercises ? exercises->findChild<QLineEdit*>(QStringLiteral("ExerciseNumber")) : nullptr;
    if (number == nullptr) {
        std::fputs("potmax-screenshot: the menu opened no exercises window\n", stderr);
        return EXIT_FAILURE;
    }
    exercises->resize(760, 700);
    number->setText(QStringLiteral("1"));
    QTest::keyClick(number, Qt::Key_Return);
    if (!AnswerAndCheck(*exercises)) {
        std::fputs("potmax-screenshot: the exercise has no answer fields or no check\n", stderr);
        return EXIT_FAILURE;
    }
    QTest::qWait(100);
    const bool saved6 = Save(*exercises, argv[6]);
    return saved1 && saved2 && saved3 && saved4 && saved5 && saved6 ? EXIT_SUCCESS : EXIT_FAILURE;
}
