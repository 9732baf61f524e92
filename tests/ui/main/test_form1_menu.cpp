// The main window's "☰" menu: its items and keys, the language choice kept
// for the next start, the About box, and the keys that stay the other
// windows' own.

#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QtTest>
#include <optional>

#include "FormDriver.h"
#include "MenuDriver.h"
#include "ui/common/Language.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QMenu* MainMenuOf(QWidget& form) { return Child<QMenu>(form, "MainMenu"); }

QAction* Item(QWidget& form, const char* name) { return Child<QAction>(form, name); }

// Only top-level windows on screen count: one that is closed but not yet deleted is left out. The
// list is a snapshot, so cleanup() can close windows while looping over it.
QList<QWidget*> Visible(const char* name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            found << w;
    return found;
}

} // namespace

// Every test starts from empty settings and a freshly opened, active main window, and cleanup()
// leaves both gone again, so no language choice leaks from one test into the next.
class Form1Menu : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    // Runs once, before the first init() clears the settings, so that Qt's standard paths already
    // point to the test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Must come before the window opens: the Lingua menu reads the stored language when the
        // window is made.
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
        form_->activateWindow();
        // Shortcuts answer only in the active window, so the key tests would fail at random
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        for (QWidget* help : Visible("HelpWindow"))
            help->close();
        QVERIFY(CloseWindows());
        QSettings().clear();
    }

    void buttonBesideTheHelp() {
        auto* button = Child<QPushButton>(*form_, "MenuButton");
        const QWidget* help = Child<QWidget>(*form_, "HelpButton");
        QCOMPARE(button->text(), QStringLiteral("☰"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Menu"));
        QCOMPARE(button->geometry(), QRect(560, 24, 28, 28));
        // The help button is checked by name here; the loop below takes in only visible direct
        // children of the window.
        QVERIFY(!button->geometry().intersects(help->geometry()));
        // Nothing of the window's own under it.
        for (const QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != button && child->isVisible())
                QVERIFY2(!child->geometry().intersects(button->geometry()),
                         qPrintable(child->objectName()));
    }

    void items() {
        // The order counts as well as the texts. A trailing " >" stands for a submenu.
        QCOMPARE(ItemTexts(*MainMenuOf(*form_)),
                 QStringList({"Apri circuito…", "Salva circuito…", "Esempi >", "Esercizi…",
                              "Equivalente di Thevenin…", "Lingua >", "Guida",
                              "Informazioni su potmax", "Esci"}));
        // Compares the assigned shortcuts only. That a key press really arrives is the matter of
        // keysWorkInTheWindow(), which leaves out F1.
        const struct {
            const char* name;
            QKeySequence keys;
        } keys[] = {{"OpenCircuit", QKeySequence(QStringLiteral("Ctrl+O"))},
                    {"SaveCircuit", QKeySequence(QStringLiteral("Ctrl+S"))},
                    {"Exercises", QKeySequence(QStringLiteral("Ctrl+E"))},
                    {"Help", QKeySequence(QStringLiteral("F1"))},
                    {"Quit", QKeySequence(QStringLiteral("Ctrl+Q"))}};
        for (const auto& [name, sequence] : keys)
            QCOMPARE(Item(*form_, name)->shortcut(), sequence);
        // The window's right-click menu stays "Copia risultati" alone.
        QCOMPARE(form_->actions().size(), 1);
    }

    // Each key triggers its item once, from an entry of the window.
    void keysWorkInTheWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+O") << "OpenCircuit" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("Ctrl+S") << "SaveCircuit" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Ctrl+E") << "Exercises" << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("Ctrl+Q") << "Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    void keysWorkInTheWindow() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QAction* action = Item(*form_, item.toLatin1().constData());
        // Exactly one signal is wanted: 0 would mean that the entry swallowed the key or that two
        // actions share it, since Qt triggers neither when a shortcut is ambiguous.
        QSignalSpy triggered(action, &QAction::triggered);
        // What the item opens is another test's: here only that it answers.
        auto* entry = Child<QLineEdit>(*form_, "Text2");
        entry->setFocus();
        // Has to exist before the key is sent, because an item may open a modal box and the key
        // call would then not return until it is answered.
        MessageAnswerer answerer;
        QTest::keySequence(entry, keys);
        QCOMPARE(triggered.count(), 1);
    }

    // Ctrl+S in the plane and map windows saves their picture, as before.
    void otherWindowsKeepCtrlS_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("plane") << "Command3"
                               << "Form2";
        QTest::newRow("map") << "MapButton"
                             << "PowerMap";
    }
    void otherWindowsKeepCtrlS() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QCOMPARE(Press(button.toLatin1().constData()), QStringList());
        QTRY_COMPARE(Visible(window.toLatin1().constData()).size(), 1);
        // The wait above guarantees one element; first() must not be called on an empty list.
        QWidget* other = Visible(window.toLatin1().constData()).first();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        // Watches the main window's own item, which has the same key and must stay silent while
        // the other window is active.
        QSignalSpy circuit(Item(*form_, "SaveCircuit"), &QAction::triggered);
        QString title;
        QTimer poll;
        // The save dialog is modal and holds up keyClick() below, so only a timer running inside
        // the dialog's event loop can read its title and dismiss it. Rejecting it means that no
        // picture is written.
        connect(&poll, &QTimer::timeout, [&title] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        poll.start(10);
        QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier);
        // The title is still empty if no dialog came up, so this also checks that the key opened
        // one.
        QCOMPARE(title, QStringLiteral("Salva immagine"));
        QCOMPARE(circuit.count(), 0);
        other->close();
    }

    void quitClosesTheWindow() {
        ChooseInMenu(*form_, {"Esci"});
        QTRY_VERIFY(!form_->isVisible());
    }

    void helpFromTheMenu() {
        QVERIFY(ChooseInMenu(*form_, {"Guida"}));
        QTRY_COMPARE(Visible("HelpWindow").size(), 1);
    }

    // The tick stays on the language the windows speak; a choice of the
    // other is kept for the next start, said once in a message and beside
    // its name for as long as it stands.
    void languageIsKeptForTheNextStart_data() {
        // "stored" is the setting before the window opens, empty for none at all; "kept" is the
        // setting after the choice. A message is due only when the choice differs from both the
        // language in use and the stored one.
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("stored");
        // The item's text as it stands before the choice, so it carries the "(dal prossimo avvio)"
        // note when that language is already waiting.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QStringList>("items"); // as the menu then shows them, ✓ on the ticked one
        const QString next = QStringLiteral("English (dal prossimo avvio)");
        QTest::newRow("it, to English") << "it"
                                        << ""
                                        << "English"
                                        << "en" << 1 << QStringList{"✓ Italiano", next};
        QTest::newRow("it, English again")
            << "it"
            << "en" << next << "en" << 0 << QStringList{"✓ Italiano", next};
        QTest::newRow("it, back to Italiano") << "it"
                                              << "en"
                                              << "Italiano"
                                              << "it" << 0 << QStringList{"✓ Italiano", "English"};
        QTest::newRow("it, Italiano again") << "it"
                                            << "it"
                                            << "Italiano"
                                            << "it" << 0 << QStringList{"✓ Italiano", "English"};
        // A stored "fr" counts as no choice: English is not yet marked as waiting, and picking it
        // gives the message as on a first choice.
        QTest::newRow("it, unknown stored") << "it"
                                            << "fr"
                                            << "English"
                                            << "en" << 1 << QStringList{"✓ Italiano", next};
        QTest::newRow("en, to Italiano")
            << "en"
            << "en"
            << "Italiano"
            << "it" << 1 << QStringList{"Italiano (dal prossimo avvio)", "✓ English"};
        // Started with --lingua en over a stored Italian.
        QTest::newRow("en by the command line, English")
            << "en"
            << "it"
            << "Italiano (dal prossimo avvio)"
            << "it" << 0 << QStringList{"Italiano (dal prossimo avvio)", "✓ English"};
        // Choosing the language in use cancels the waiting one: "en" replaces "it" in the
        // settings, Italiano loses its note, and no message appears.
        QTest::newRow("en by the command line, to English")
            << "en"
            << "it"
            << "English"
            << "en" << 0 << QStringList{"Italiano", "✓ English"};
    }
    void languageIsKeptForTheNextStart() {
        QFETCH(QString, inUse);
        QFETCH(QString, stored);
        QFETCH(QString, choice);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        QFETCH(QStringList, items);
        // The language the windows speak, as the start chose it; its texts
        // are not needed here.
        std::optional<Translations> speaking;
        // Must be in place before the window is reopened, as the tick follows the language in use.
        // Rows with "it" install nothing.
        if (inUse == QLatin1String("en"))
            speaking.emplace(Language::English);
        // An empty column leaves the key absent instead of storing an empty text.
        if (!stored.isEmpty())
            QSettings().setValue(LanguageSettingsKey(), stored);
        // The menu is filled when the window is made.
        CloseMainWindow();
        QVERIFY(OpenMainWindow());
        // Looks the items up at each call, so the same lambda serves before and after the choice.
        const auto shown = [this] {
            QStringList texts;
            for (const char* name : {"LanguageItalian", "LanguageEnglish"}) {
                const QAction* item = Item(*form_, name);
                texts << (item->isChecked() ? QStringLiteral("✓ ") : QString()) + item->text();
            }
            return texts;
        };
        QCOMPARE(shown().filter(QStringLiteral("✓ ")).size(), 1);
        // Before anything is chosen the tick follows the language in use, even where the stored
        // one differs, as in the command line rows.
        QVERIFY(shown().contains(inUse == QLatin1String("en") ? "✓ English" : "✓ Italiano"));
        MessageAnswerer answerer;
        QVERIFY(ChooseInMenu(*form_, {"Lingua", choice}));
        // The key is spelled out here, while the test writes through LanguageSettingsKey(), so
        // renaming the key, which would lose users' stored choice, fails the test.
        QCOMPARE(QSettings().value(QStringLiteral("Generale/lingua")).toString(), kept);
        QCOMPARE(answerer.texts.size(), messages);
        if (messages)
            QVERIFY(answerer.texts.first().contains(QStringLiteral("prossimo avvio")));
        // Clicking a checkable item can move the tick by itself; this catches a tick that followed
        // the click instead of the language in use.
        QCOMPARE(shown(), items);
        // Closed here while the translations still exist: cleanup() runs only after this function
        // has returned and destroyed them.
        CloseMainWindow();
    }

    // The About box: copyright, licence, libraries, and Qt's own box, after
    // which it comes back.
    void aboutBox() {
        QStringList seen;
        QString aboutText;
        // The boxes are modal, so the steps run from this timer while ChooseInMenu() is still
        // waiting.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen << box->windowTitle();
            // The number of titles seen is the step: 1 is the About box, 2 is Qt's, 3 is the About
            // box back again. A box that failed to close would be seen twice and spoil the list
            // compared below.
            if (seen.size() == 1) {
                // Copied now, because the text is checked after the box has closed.
                aboutText = box->text();
                auto* qt = box->findChild<QPushButton*>(QStringLiteral("AboutQtButton"));
                // A failure here leaves only the lambda. The timer goes on and the later steps
                // still close the box, so the test ends instead of hanging.
                QVERIFY(qt);
                QCOMPARE(qt->text(), QStringLiteral("Informazioni su Qt"));
                QTest::mouseClick(qt, Qt::LeftButton);
            } else if (seen.size() == 2) {
                // Qt's own box names Qt and its licence.
                QVERIFY(box->text().contains(QStringLiteral("Qt")));
                box->accept();
            } else {
                // Takes every sighting from the third on, so no box is left to block the test.
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        poll.start();
        QVERIFY(ChooseInMenu(*form_, {"Informazioni su potmax"}));
        QCOMPARE(seen, QStringList({"Informazioni su potmax", "Informazioni su Qt",
                                    "Informazioni su potmax"}));
        // Turned into plain text first, so that tags inside a phrase cannot hide it from the
        // search. The Qt version looked for is that of the library loaded at run time.
        QTextDocument shown;
        shown.setHtml(aboutText);
        const QString text = shown.toPlainText();
        for (const QString& part : {QStringLiteral("Copyright © 2026 The potmax developers"),
                                    QStringLiteral("GPL-3.0-or-later"), QStringLiteral("Librerie"),
                                    QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Supplies main() with the application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(Form1Menu)
#include "test_form1_menu.moc"
