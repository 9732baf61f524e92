// Every new window comes up whole on the screen that holds the window it was
// opened from, on a desktop of two screens (the second one 1920 × 1200, right
// of the first): the plane window a second time too, after the main window
// moved to the other screen, and the windows that keep their place the first
// time they open.
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "FormDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QWidget* Visible(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QString Where(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowPlacesTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

    // Puts the main window at the place and makes it the one the user works in.
    void MoveMainWindow(QPoint to) {
        form_->move(to);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTRY_COMPARE(form_->pos(), to);
    }

    // Opens the window from the main window as a user does.
    QWidget* Open(const QString& window) {
        if (window == QLatin1String("Form2"))
            Press("Command3");
        else if (window == QLatin1String("PowerMap"))
            Press("MapButton");
        else if (window == QLatin1String("HelpWindow"))
            Press("HelpButton");
        else if (window == QLatin1String("Exercises"))
            QTest::keyClick(Child<QWidget>(*form_, "Text1"), Qt::Key_E, Qt::ControlModifier);
        else if (window == QLatin1String("PhasorWindow"))
            QTest::keyClick(Child<QWidget>(*form_, "Text1"), Qt::Key_F, Qt::ControlModifier);
        QWidget* opened = Visible(window);
        if (opened && !QTest::qWaitForWindowExposed(opened))
            return nullptr;
        return opened;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(QGuiApplication::screens().size(), 2); // as the test's desktop has it
    }
    void init() {
        QSettings().clear();
        QVERIFY(OpenMainWindow());
    }
    void cleanup() {
        if (QWidget* help = Visible(QStringLiteral("HelpWindow")))
            help->close();
        QVERIFY(CloseWindows());
        QSettings().clear();
    }

    void onTheOwnersScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("first");  // the screen of the main window at the first opening
        QTest::addColumn<int>("second"); // and at the second
        for (const char* window : {"Form2", "HelpWindow", "PowerMap", "PhasorWindow", "Exercises"})
            for (const auto& [first, second] : {std::pair{1, 1}, std::pair{0, 0}})
                QTest::addRow("%s on screen %d", window, first)
                    << QString::fromLatin1(window) << first << second;
        // The windows without a place of their own follow the main window.
        QTest::newRow("Form2, then on the other screen") << QStringLiteral("Form2") << 0 << 1;
        QTest::newRow("HelpWindow, then on the other screen")
            << QStringLiteral("HelpWindow") << 1 << 0;
    }
    void onTheOwnersScreen() {
        QFETCH(QString, window);
        QFETCH(int, first);
        QFETCH(int, second);
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (int screen : {first, second}) {
            // Low on the tall screen, as a user leaves a window there.
            const QRect free = screens[screen]->availableGeometry();
            MoveMainWindow(free.topLeft() + QPoint(free.width() / 3, free.height() * 2 / 5));
            QCOMPARE(form_->screen(), screens[screen]);
            QWidget* opened = Open(window);
            QVERIFY(opened);
            const QRect frame = opened->frameGeometry();
            QVERIFY2(free.contains(frame),
                     qPrintable(Where(frame) + QStringLiteral(" not in ") + Where(free)));
            opened->close();
            QTRY_VERIFY(!Visible(window));
        }
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "test_window_places.moc"
