// Every key the guide names, pressed in each window with the focus in each
// kind of control it has (entry, button, plot, list, text), and in the main
// window also after its menu was opened and closed: each does its one thing,
// the window's command and nothing else. It runs offscreen and, for the key
// bindings of an X11 desktop, under xcb on a virtual X server of its own.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

#include "FormDriver.h"
#include "ui/help/HelpWindow.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QWidget* Visible(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The program's windows on screen, the help with the section it shows.
QSet<QString> WindowsShown() {
    QSet<QString> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))
            continue;
        QString name = w->objectName();
        if (auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")))
            name += QLatin1Char('#') + browser->source().fragment();
        shown << name;
    }
    return shown;
}

// Opens the menu with a click and closes it with Esc.
bool OpenAndCloseMenu(QWidget& form) {
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
    });
    QTest::mouseClick(Child<QAbstractButton>(form, "MenuButton"), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        return false;
    // The offscreen platform leaves the closed menu the active window; a
    // desktop gives the keyboard back to the window.
    if (QApplication::activeWindow() != &form)
        form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

} // namespace

class WindowKeysTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // On X11 the entries claim Ctrl+E for the end of the line: the case
        // this run is for.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QVERIFY(QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine)
                        .contains(QKeySequence(Qt::CTRL | Qt::Key_E)));
    }
    void init() {
        // Two owners of a key make neither answer, with this warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
        QVERIFY(OpenMainWindow());
    }
    void cleanup() {
        if (QWidget* help = Visible(QStringLiteral("HelpWindow")))
            help->close();
        QVERIFY(CloseWindows());
        QSettings().clear();
    }

    void eachKeyDoesItsOneThing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("afterMenu");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("effects");

        const QKeySequence open(Qt::CTRL | Qt::Key_O), save(Qt::CTRL | Qt::Key_S),
            exercises(Qt::CTRL | Qt::Key_E), phasors(Qt::CTRL | Qt::Key_F),
            quit(Qt::CTRL | Qt::Key_Q), help(Qt::Key_F1), escape(Qt::Key_Escape);
        const struct {
            const char* window;
            QStringList controls;
            QList<std::pair<QKeySequence, QStringList>> keys;
        } windows[] = {
            {"Form1",
             {"Text2", "Command1", "Picture1", "Label12", "MenuButton", "HelpButton"},
             {{open, {"dialog «Apri circuito»"}},
              {save, {"dialog «Salva circuito»"}},
              {exercises, {"opened Exercises"}},
              {phasors, {"opened PhasorWindow"}},
              {quit, {"closed Form1"}},
              {help, {"opened HelpWindow#"}}}},
            {"Form2",
             {"", "Picture1"},
             {{save, {"dialog «Salva immagine»"}},
              {help, {"opened HelpWindow#piano"}},
              {escape, {"closed Form2"}}}},
            {"PowerMap",
             {"MapPlot", "HomeView", "Colours", "MapPanel", "SameScale", "Frequency",
              "SignificantDigits"},
             {{save, {"dialog «Salva immagine»"}},
              {phasors, {"opened PhasorWindow"}},
              {help, {"opened HelpWindow#mappa"}},
              {escape, {"closed PowerMap"}}}},
            {"PhasorWindow",
             {"PhasorDiagram", "CompareOptimum", "SavePicture", "Frequency", "SignificantDigits"},
             {{save, {"dialog «Salva immagine»"}},
              {help, {"opened HelpWindow#fasori"}},
              {escape, {"closed PhasorWindow"}}}},
            {"Exercises",
             {"Answer1", "ExerciseNumber", "ExerciseKind", "Check", "ExerciseFigure", "Components",
              "Frequency", "SignificantDigits"},
             {{help, {"opened HelpWindow#esercizi"}}, {escape, {"closed Exercises"}}}},
            {"HelpWindow", {"HelpBrowser", "AboutButton"}, {{escape, {"closed HelpWindow#"}}}},
        };
        for (const auto& w : windows)
            for (const QString& control : w.controls)
                for (const auto& [keys, effects] : w.keys)
                    for (bool afterMenu : {false, true}) {
                        // The menu is the main window's.
                        if (afterMenu && qstrcmp(w.window, "Form1") != 0)
                            continue;
                        QTest::addRow("%s %s %s%s", w.window, qPrintable(control),
                                      qPrintable(keys.toString()),
                                      afterMenu ? " after the menu" : "")
                            << QString::fromLatin1(w.window) << control << afterMenu << keys
                            << effects;
                    }
    }

    void eachKeyDoesItsOneThing() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, afterMenu);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, effects);

        QWidget* target = Open(window);
        QVERIFY(target);
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        if (afterMenu)
            QVERIFY(OpenAndCloseMenu(*target));
        QWidget* focus = target;
        if (!control.isEmpty()) {
            focus = Child<QWidget>(target, control.toLatin1().constData());
            focus->setFocus(Qt::OtherFocusReason);
        } else {
            target->setFocus(Qt::OtherFocusReason);
        }
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        auto* entry = qobject_cast<QLineEdit*>(focus);
        if (entry)
            entry->setCursorPosition(0);
        const QString entryText = entry ? entry->text() : QString();

        QStringList seen;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&seen] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                seen << QStringLiteral("dialog «%1»").arg(dialog->windowTitle());
                dialog->reject();
            }
        });
        answer.start(0);
        const QSet<QString> before = WindowsShown();
        QPointer<QLineEdit> typed = entry;
        QTest::keySequence(focus, keys);
        QCoreApplication::processEvents();
        answer.stop();

        const QSet<QString> after = WindowsShown();
        for (const QString& name : after - before)
            seen << QStringLiteral("opened ") + name;
        for (const QString& name : before - after)
            seen << QStringLiteral("closed ") + name;
        // An entry that took the key for itself shows it.
        if (typed && typed->isVisible()) {
            if (typed->cursorPosition() != 0)
                seen << QStringLiteral("the cursor moved in the entry");
            if (typed->text() != entryText)
                seen << QStringLiteral("the entry changed");
        }
        seen.sort();
        QCOMPARE(seen, effects);
    }

    // A screen reader presses the menu button as it presses any other: the
    // menu opens.
    void menuButtonOpensByItsAction() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* button = Child<QAbstractButton>(*form_, "MenuButton");
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access);
        QAccessibleActionInterface* actions = access->actionInterface();
        QVERIFY(actions);
        // Whichever of the two it offers opens the menu.
        QStringList opening;
        for (const QString& action : actions->actionNames())
            if (action == QAccessibleActionInterface::pressAction() ||
                action == QAccessibleActionInterface::showMenuAction())
                opening << action;
        QVERIFY2(!opening.isEmpty(), qPrintable(actions->actionNames().join(QLatin1Char(' '))));
        for (const QString& action : opening) {
            QString opened;
            QTimer::singleShot(0, [&opened] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    opened = popup->objectName();
                    popup->close();
                }
            });
            actions->doAction(action);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QCOMPARE(opened, QStringLiteral("MainMenu"));
        }
    }

private:
    // Opens the window as a user would and gives it back.
    QWidget* Open(const QString& window) {
        if (window == QLatin1String("Form1"))
            return form_.get();
        if (window == QLatin1String("Form2")) {
            if (!Press("Command3").isEmpty())
                return nullptr;
        } else if (window == QLatin1String("PowerMap")) {
            Press("MapButton");
        } else if (window == QLatin1String("PhasorWindow")) {
            Press("MapButton");
            QTest::mouseClick(
                Child<QPushButton>(Visible(QStringLiteral("PowerMap")), "OpenPhasors"),
                Qt::LeftButton);
            Visible(QStringLiteral("PowerMap"))->close();
        } else if (window == QLatin1String("Exercises")) {
            form_->OpenExercises();
        } else if (window == QLatin1String("HelpWindow")) {
            Press("HelpButton");
        }
        QWidget* opened = Visible(window);
        if (opened && !QTest::qWaitForWindowExposed(opened))
            return nullptr;
        return opened;
    }
};

QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
