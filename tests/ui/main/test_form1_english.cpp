// The main window in English (potmax --lingua en): its captions, the three
// commands and every message they can show, read as the user reads them.
// The English texts are written out here, so a translation that goes
// missing or wrong fails, not only one that is absent from the .ts file.

// The right click goes through the window system, so that it opens the context menu.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "FormDriver.h"
#include "ui/common/Language.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Begins with the full stop because Wrong() appends it directly to the name of the quantity.
const QString kHint = QStringLiteral(
    ". You can only enter rational numbers with the point as the decimal separator, also in "
    "exponential form. E.g.: 1.23 , 1E-5 , 5E3");

QString Forgot(const char* what) {
    return QStringLiteral("You forgot to enter ") + QString::fromUtf8(what);
}
// For k this gives "Data entry error for the value of k (k > 1 ). You can only enter rational
// numbers" and so on to the end of the hint.
QString Wrong(const char* what) {
    return QStringLiteral("Data entry error for ") + QString::fromUtf8(what) + kHint;
}

// The entries, each with what is said when it is empty or holds a comma.
struct EntryCase {
    const char* entry;
    // Two fields although most pairs are equal: for Text7 the empty message says "( k > 1 )" and
    // the error message "(k > 1 )". The texts are compared character by character, so the blanks
    // count.
    const char* forgot;
    const char* wrong;
};
const EntryCase kEntries[] = {
    {"Text1", "the generator voltage E in Vrms", "the generator voltage E in Vrms"},
    {"Text2", "the internal resistance of the generator Re in ohms",
     "the internal resistance of the generator Re in ohms"},
    {"Text3", "the internal reactance of the generator Xe in ohms",
     "the internal reactance of the generator Xe in ohms"},
    {"Text4", "the load resistance RL in ohms", "the load resistance RL in ohms"},
    {"Text5", "the load reactance XL in ohms", "the load reactance XL in ohms"},
    {"Text6", "the number of samples N ( N = 100 - 300 )",
     "the number of samples N ( N = 100 - 300 )"},
    {"Text7", "the value of k ( k > 1 )", "the value of k (k > 1 )"},
};

// Expected both on the main window and on each message box that entryMessages provokes.
const QString kTitle = QStringLiteral("Maximum power to the load");

} // namespace

// The language is set once for the whole run, while each test function and data row gets a window
// of its own.
class Form1English : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the translations are in place when a window is built
    // and its captions are looked up.
    void initTestCase() {
        translations_ = std::make_unique<Translations>(Language::English);
        // Checked first, so that a missing translation file is reported as such and not as a long
        // list of wrong captions.
        QVERIFY(translations_->ProgramLoaded());
        translations_->Install();
        QCOMPARE(CurrentLanguage(), Language::English);
    }
    void init() {
        // English words do not settle the number format; the C locale keeps the decimal point in
        // results such as 50.000.
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    void cleanup() { QVERIFY(CloseWindows()); }

    void captions() {
        QCOMPARE(form_->windowTitle(), kTitle);
        const std::pair<const char*, const char*> captions[] = {
            {"Command1", "compute the power from the data"},
            {"Command2", "compute Pmax, RLopt, XLopt"},
            {"Command3", "power plane"},
            {"MapButton", "power map"},
        };
        for (const auto& [name, text] : captions) {
            auto* button = Child<QPushButton>(*form_, name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            // The accessible name must be translated along with the caption, or a screen reader
            // would speak another language than the button shows.
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
        }
        QCOMPARE(Shown(*form_, "Label5"), QStringLiteral("Data"));
        QCOMPARE(Shown(*form_, "Label14"), QStringLiteral("[Vrms]"));
        QCOMPARE(Shown(*form_, "Label10"), QStringLiteral("RL[opt]"));
        QCOMPARE(Shown(*form_, "Label11"), QStringLiteral("XL[opt]"));
        QCOMPARE(Child<QLineEdit>(*form_, "Text1")->accessibleDescription(),
                 QStringLiteral("generator voltage, in volts rms"));
        // No command has run yet in this window, so this is the text of an empty result.
        QCOMPARE(Child<QLabel>(*form_, "Label7")->accessibleDescription(),
                 QStringLiteral("not computed"));
        QCOMPARE(Child<QWidget>(*form_, "Picture1")->accessibleName(),
                 QStringLiteral("Circuit diagram"));
        QCOMPARE(Child<QPushButton>(*form_, "HelpButton")->toolTip(), QStringLiteral("Guide (F1)"));
    }

    // The numbers are the same in either language; only the words change.
    void threeCommands() {
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        // The best load cancels the generator's reactance and equals its resistance: zeroImpedance
        // shows Re = 50 and Xe = 20 at the start, hence RL = 50 and XL = -20.
        QCOMPARE(Results(*form_), QStringList({"50", "50.000", "50.000", "-20.000"}));
        QCOMPARE(Press("Command3"), QStringList());
        QWidget* plane = PlaneWindowOrNull();
        // Stops the test here when no plane window was opened, before the pointer is used.
        QVERIFY(plane);
        QCOMPARE(plane->windowTitle(), QStringLiteral("power plane"));
        // Only the opening words are compared; what follows them is left free.
        QVERIFY(Shown(*plane, "Label7").startsWith(QLatin1String("Point of maximum power.")));
    }

    void entryMessages_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Command1 reads E..XL, the grid commands E, Re, Xe, N and k.
        const QStringList load = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        const QStringList grid = {"Text1", "Text2", "Text3", "Text6", "Text7"};
        // Each command is tried only with the entries it reads: nine pairs for E, Re and Xe, two
        // for RL and XL, four for N and k. Those 15 pairs make 30 rows, one empty and one with a
        // comma for each.
        for (const EntryCase& c : kEntries) {
            for (const char* button : {"Command1", "Command2", "Command3"}) {
                const bool reads =
                    (QLatin1String(button) == QLatin1String("Command1") ? load : grid)
                        .contains(QLatin1String(c.entry));
                if (!reads)
                    continue;
                // addRow builds the row name from its arguments, for example "Command1 Text4
                // empty", so a failure names the button and the entry.
                QTest::addRow("%s %s empty", button, c.entry)
                    << button << c.entry << "" << Forgot(c.forgot);
                // A comma is the likely slip of a user used to decimal commas; it must be refused,
                // not read as 1 or 15.
                QTest::addRow("%s %s comma", button, c.entry)
                    << button << c.entry << "1,5" << Wrong(c.wrong);
            }
        }
        // The limit itself: k has to be greater than 1, so exactly 1 is refused.
        QTest::newRow("Command2 k 1") << "Command2"
                                      << "Text7"
                                      << "1"
                                      << "k must be greater than 1!";
        // Command3 words the same refusal with a blank before the exclamation mark, so the two
        // texts cannot share one constant.
        QTest::newRow("Command3 k 1") << "Command3"
                                      << "Text7"
                                      << "0.5"
                                      << "k must be greater than 1 !";
        // Zero is the first whole number below the allowed range.
        QTest::newRow("Command2 N 0") << "Command2"
                                      << "Text6"
                                      << "0"
                                      << "The number of samples N must be between 1 and 32766";
        // 1E200 is itself a valid double, so the entry is accepted as a number, but the power
        // grows with the square of E, and 1E400 is beyond the largest double, about 1.8E308.
        QTest::newRow("Command1 E too large")
            << "Command1"
            << "Text1"
            << "1E200"
            << "The values entered are too large: the result cannot be computed";
    }
    void entryMessages() {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The other entries keep their starting values, so the message can only be about this one.
        Type(*form_, entry.toLatin1().constData(), typed);
        MessageAnswerer answerer;
        QTest::mouseClick(Child<QPushButton>(*form_, button.toLatin1().constData()),
                          Qt::LeftButton);
        // Comparing whole lists also demands that exactly one message appears.
        QCOMPARE(answerer.texts, QStringList({message}));
        QCOMPARE(answerer.titles, QStringList({kTitle}));
        // A refused command must not leave a partial result behind.
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
    }

    void zeroImpedance() {
        // Cancels the starting Re = 50 and Xe = 20: both sums, 50 - 50 and 20 - 20, are zero, so
        // the current has no finite value.
        Apply(*form_, {"Text4=-50", "Text5=-20"});
        QCOMPARE(Press("Command1"),
                 QStringList({"The total impedance of the circuit is zero: with RL = -Re and "
                              "XL = -Xe the power is undefined"}));
        // With no generator impedance the total is the load alone, so the grid's load with RL = 0
        // and XL = 0 makes it zero. Command2 does not read the RL and XL typed above.
        Apply(*form_, {"Text2=0", "Text3=0"});
        QCOMPARE(Press("Command2"), QStringList({"For at least one load of the grid the total "
                                                 "impedance is zero: the power is undefined"}));
    }

    // The message box's own button is Qt's: English, as the program is.
    void messageBoxButton() {
        // An empty E is the simplest way to make Command1 show a message box.
        Type(*form_, "Text1", QString());
        QString ok;
        QTimer poll;
        // The click below does not return while the box is open, so the box is read and closed
        // from this timer, which runs in the box's own event loop.
        connect(&poll, &QTimer::timeout, this, [&] {
            // The cast gives null while no message box is up, and the next tick tries again.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Read before accept(), which closes the box.
                ok = box->button(QMessageBox::Ok)->text();
                box->accept();
            }
        });
        // Has to start before the click, or nothing would close the box.
        poll.start(20);
        QTest::mouseClick(Child<QPushButton>(*form_, "Command1"), Qt::LeftButton);
        // The ampersand marks the keyboard shortcut and may depend on the platform, so it is
        // dropped. If no box came up, the text is still empty and the comparison fails.
        QCOMPARE(ok.remove(QLatin1Char('&')), QStringLiteral("OK"));
    }

    void copyResults() {
        // Emptied so that text left by an earlier copy cannot satisfy the comparison below.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(Press("Command1"), QStringList());
        // The menu is opened on one result box, yet the copy must hold all four results.
        const QStringList offered =
            PickFromContextMenu(Child<QLabel>(*form_, "Label8"), QPoint(5, 5), "Copy results");
        QCOMPARE(offered, QStringList({"Copy", "Select all", "Copy results"}));
        // Only Command1 was pressed, so P alone has a number and the other lines say so in words.
        // The last line ends with a newline too.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("P = 50 W\nPmax = not computed\nRL[opt] = not computed\n"
                                "XL[opt] = not computed\n"));
    }

    // The power map tells a refused entry in place of the map, in English too.
    void mapMessages_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("k 0") << "Text7"
                             << "0"
                             << "k must be greater than 1!";
        // Unlike Command2 and Command3, the map needs the load entries as well, so an empty RL is
        // refused.
        QTest::newRow("RL empty") << "Text4"
                                  << "" << Forgot("the load resistance RL in ohms");
        // The square, 1e260, still fits in a double, so this is a different refusal from that of
        // 1E200 under Command1.
        QTest::newRow("E huge") << "Text1"
                                << "1e130"
                                << "With these values the powers are too large or too small to be "
                                   "drawn.";
    }
    void mapMessages() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // No message box is expected: the entries are still valid, and the map reports later
        // refusals in its own window.
        QCOMPARE(Press("MapButton"), QStringList());
        QWidget* map = nullptr;
        // The map is a top-level window of its own, not a child of the form, so it is looked up
        // among all of them, passing over hidden ones.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
                map = w;
        QVERIFY(map);
        QCOMPARE(map->windowTitle(), QStringLiteral("Power map"));
        // Typed while the map is open, so the map has to follow the change without another press
        // of the button.
        Type(*form_, entry.toLatin1().constData(), typed);
        auto* shown = Child<QLabel>(map, "MapMessage");
        // Waits, because the map may take up the new entry only after the event loop has run.
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->text(), message);
        map->close();
    }

private:
    // A member, not a local of initTestCase, because Qt drops a translator when it is destroyed
    // and the translations are needed until the last test.
    std::unique_ptr<Translations> translations_;
};

QTEST_MAIN(Form1English)
#include "test_form1_english.moc"
