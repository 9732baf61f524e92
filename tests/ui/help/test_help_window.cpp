// The help: F1 in both windows and the "?" button open it, its page tells
// the formulas and the program's own messages, every link leads somewhere,
// and "Informazioni su potmax" names the version, licence and libraries.
// Longer than most: it follows every link and every message of the page.
// Run twice, in Italian and with POTMAX_TEST_LANGUAGE=en in English: each
// page quotes the messages as the program shows them in its language.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "commands/CommandFront.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/Language.h"
#include "ui/common/OptimumText.h"
#include "ui/common/QtFreeText.h"
#include "ui/export/ExportCommands.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/FailureMessage.h"
#include "ui/main/Form1.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/MapTexts.h"
#include "ui/map/PowerMapWindow.h"
#include "ui/map/SourceSection.h"
#include "ui/phasors/PhasorTexts.h"
#include "ui/plane/PlaneWindow.h"
#include "ui/thevenin/TheveninTexts.h"

using namespace potmax;
using potmax::testing::Child;

namespace {

// What the help says in one language.
struct HelpTexts {
    Language language;
    // Expected as the window's title and also as the accessible name of the "?" button.
    const char* title;
    // Only the path part of the page's address; the section after "#" is compared separately.
    const char* page;
    const char* top;
    const char* planeHeading;
    const char* mapHeading;
    const char* phasorHeading;
    const char* exercisesHeading;
    const char* theveninHeading;
    const char* hintStart; // where an entry's error message goes on with the hint
    // Both the caption of the button in the help window and the title of the box it opens.
    const char* about;
    std::vector<const char*> formulas; // without blanks
};

// Both sets are built once, at the first call. The formulas here are added to the list in
// pageTellsTheFormulas that holds for both languages. They are written as they look once blanks
// are removed: "N da 100 a 300" becomes "Nda100a300".
const HelpTexts& Texts() {
    static const HelpTexts italian{Language::Italian,
                                   "Guida",
                                   "/potmax/help/guida.html",
                                   "Potenza massima al carico",
                                   "Come leggere il piano delle potenze",
                                   "La mappa della potenza",
                                   "Fasori e forme d'onda",
                                   "Gli esercizi",
                                   "Dalla rete al generatore: l'equivalente di Thevenin",
                                   ". Puoi",
                                   "Informazioni su potmax",
                                   {"Nda100a300", "RL=√(Re²+(Xe+XL)²)", "P=E²/(2·(Re+|Ze|))",
                                    "|ZL|=|Ze|", "P=E²·cosθ/(2·(|Ze|+Re·cosθ+Xe·senθ))",
                                    "RL=9·Re"}};
    static const HelpTexts english{Language::English,
                                   "Guide",
                                   "/potmax/help/guide_en.html",
                                   "Maximum power to the load",
                                   "How to read the power plane",
                                   "The power map",
                                   "Phasors and waveforms",
                                   "The exercises",
                                   "From the network to the generator: the Thevenin equivalent",
                                   ". You can",
                                   "About potmax",
                                   {"Nfrom100to300", "RL=√(Re²+(Xe+XL)²)", "P=E²/(2·(Re+|Ze|))",
                                    "|ZL|=|Ze|", "P=E²·cosθ/(2·(|Ze|+Re·cosθ+Xe·sinθ))",
                                    "RL=9·Re"}};
    // Any value other than "en", and also an unset variable, selects Italian.
    return qEnvironmentVariable("POTMAX_TEST_LANGUAGE") == QLatin1String("en") ? english : italian;
}

// The literals hold letters and signs outside ASCII, such as "à", "θ" and "√", so they are decoded
// explicitly as UTF-8.
QString U(const char* text) { return QString::fromUtf8(text); }

// Counts visible windows only, so one that has been closed but not yet deleted no longer matters.
// Tests use the size of the list to show that there is exactly one help window.
QList<QWidget*> HelpWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
            found << w;
    return found;
}

// Finds a window by object name without needing its class. It gives null while the window is not
// shown, so callers check the result before using it.
QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Null unless exactly one help window is visible, so waiting for a non-null browser also rules out
// a second window.
QTextBrowser* Browser() {
    const QList<QWidget*> windows = HelpWindows();
    return windows.size() == 1 ? Child<QTextBrowser>(windows.first(), "HelpBrowser") : nullptr;
}

// What a reader reads, with every run of blanks as one blank.
QString PageText(const QTextBrowser& browser) {
    // Paragraphs come out separated by line ends, which simplified() turns into blanks, so a
    // message can be found even where the page breaks it over two lines.
    QString text = browser.document()->toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.simplified();
}

// Takes its argument by value, so the caller's text stays as it was. Page and formula both go
// through it, which makes the spacing around signs irrelevant to the comparison.
QString Squeezed(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

struct Link {
    QString href;
    int position; // inside the link's text
};

// Walks the blocks and, in each, the fragments, which are runs of text with one format. A link
// with part of its text in bold is therefore listed more than once, with the same target. The
// position is the middle of the fragment: one starting at 40 with 10 characters gives 45.
QList<Link> Links(const QTextDocument& page) {
    QList<Link> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (fragment.isValid() && !href.isEmpty())
                links << Link{href, fragment.position() + fragment.length() / 2};
        }
    return links;
}

// Collects the names that links can point to. They are stored in the character format of the text
// they mark, so the same walk over blocks and fragments finds them.
QStringList AnchorNames(const QTextDocument& page) {
    QStringList names;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    return names;
}

// The modal box that opens while `act` runs: its title and text; closed at once.
struct SeenBox {
    QString title;
    QString text;
};

// A modal box holds up `act` in its own event loop, so nothing after the call could close it. The
// timer fires inside that loop every 20 ms, copies the texts and accepts the box, which lets `act`
// return. If no box appears, both strings stay empty and the caller's comparison fails.
template <typename Act>
SeenBox SeeModalBox(Act act) {
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = {box->windowTitle(), box->text()};
            box->accept();
        }
    });
    poll.start(20);
    act();
    return seen;
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Installed before the first window is built, because widgets take their texts when they
        // are created. It is kept as a member so that the translations last for the whole run.
        translations_ = std::make_unique<Translations>(Texts().language);
        translations_->Install();
        // English has its texts, Italian its plural forms.
        QVERIFY(translations_->ProgramLoaded());
    }

    // Runs before each test. The C locale keeps number formats independent of the machine, and
    // each test gets a new state and a new main window.
    void init() {
        QLocale::setDefault(QLocale::c());
        state_ = std::make_unique<CircuitState>();
        form1_ = std::make_unique<Form1>(*state_);
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    }

    // Runs after each test, even a failed one, so windows left open by one test do not reach the
    // next. The secondary windows go first, then the main window and last the state it was built
    // on.
    void cleanup() {
        for (QWidget* help : HelpWindows())
            help->close();
        QTRY_VERIFY(HelpWindows().isEmpty());
        QVERIFY(potmax::testing::ClosePlaneWindow());
        // TopLevel gives null for windows the test did not open, and those are skipped.
        for (const char* name : {"PowerMap", "PhasorWindow", "Exercises", "Thevenin"})
            if (QPointer<QWidget> window = TopLevel(name)) {
                // The QPointer turns null when the window is deleted, not when it is hidden. The
                // wait below therefore needs these windows to be deleted after closing, and it
                // ends before the main window goes.
                window->close();
                QTRY_VERIFY(window.isNull());
            }
        form1_.reset();
        state_.reset();
    }

    // The way is "button" or "F1 " followed by a window's object name. The section is the part of
    // the page's address after "#", empty for the start of the page.
    void opens_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("heading"); // what shows at the top of the page
        const QString top = U(Texts().top);
        QTest::newRow("F1 in the main window") << "F1 Form1"
                                               << "" << top;
        QTest::newRow("the ? button") << "button"
                                      << "" << top;
        // Section names are the same in both languages, unlike the headings, so both pages must
        // use "piano", "mappa" and the others as anchors.
        QTest::newRow("F1 in the plane window") << "F1 Form2"
                                                << "piano" << U(Texts().planeHeading);
        QTest::newRow("F1 in the map window") << "F1 PowerMap"
                                              << "mappa" << U(Texts().mapHeading);
        QTest::newRow("F1 in the phasor window") << "F1 PhasorWindow"
                                                 << "fasori" << U(Texts().phasorHeading);
        QTest::newRow("F1 in the exercises window") << "F1 Exercises"
                                                    << "esercizi" << U(Texts().exercisesHeading);
        QTest::newRow("F1 in the Thevenin window") << "F1 Thevenin"
                                                   << "thevenin" << U(Texts().theveninHeading);
    }

    // Opens the window named by the row in the way a user would, asks for help there, and checks
    // the address as well as what is really shown at the top of the view.
    void opens() {
        QFETCH(QString, way);
        QFETCH(QString, section);
        QFETCH(QString, heading);
        // Without this a window left over from an earlier test could pass for the one opened here.
        QVERIFY(HelpWindows().isEmpty());
        if (way == QLatin1String("button")) {
            QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        } else {
            QWidget* window = form1_.get();
            if (way == QLatin1String("F1 Form2")) {
                // The plane window opens only as the result of a computation, so the click must
                // not bring up any message; an empty list says so.
                QCOMPARE(potmax::testing::ClickCollectingMessages(
                             Child<QPushButton>(*form1_, "Command3")),
                         QStringList());
                window = potmax::testing::PlaneWindowOrNull();
            } else if (way == QLatin1String("F1 PowerMap")) {
                QTest::mouseClick(Child<QPushButton>(*form1_, "MapButton"), Qt::LeftButton);
                window = TopLevel("PowerMap");
            } else if (way == QLatin1String("F1 PhasorWindow")) {
                // Ctrl+F opens the phasor window and, further down, Ctrl+E the exercises, so these
                // rows also depend on the main window's shortcuts.
                QTest::keyClick(form1_.get(), Qt::Key_F, Qt::ControlModifier);
                window = TopLevel("PhasorWindow");
            } else if (way == QLatin1String("F1 Exercises")) {
                QTest::keyClick(form1_.get(), Qt::Key_E, Qt::ControlModifier);
                window = TopLevel("Exercises");
            } else if (way == QLatin1String("F1 Thevenin")) {
                form1_->OpenThevenin();
                window = TopLevel("Thevenin");
            }
            // Stops here if the window did not open, since the calls that follow would use a null
            // pointer.
            QVERIFY(window);
            // Shortcuts work in the active window, so F1 is sent only after the activation has
            // really taken place.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_F1);
        }
        QTRY_COMPARE(HelpWindows().size(), 1);
        QWidget& help = *HelpWindows().first();
        QCOMPARE(help.windowTitle(), U(Texts().title));
        QTextBrowser& browser = *Browser();
        // An address that ends in guida.html#piano has the file in its path and "piano" in its
        // fragment, so the two parts are compared one by one.
        QCOMPARE(browser.source().path(), U(Texts().page));
        QCOMPARE(browser.source().fragment(), section);
        QVERIFY(PageText(browser).startsWith(U(Texts().top)));
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Looks up the paragraph two pixels inside the top left corner of the visible area. A
        // right address alone would not show that the page has scrolled there. It is tried
        // repeatedly because the scrolling may settle only after the window is laid out.
        QTRY_COMPARE(browser.cursorForPosition(QPoint(2, 2)).block().text().trimmed(), heading);
    }

    // F1 again, from any window, brings the same window back.
    void oneWindow() {
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QTest::keyClick(form1_.get(), Qt::Key_F1);
        QTRY_COMPARE(HelpWindows().size(), 1);
        // If the window were deleted and a new one made, this pointer would turn null, and the
        // final comparison would fail instead of comparing with an old address.
        QPointer<QWidget> first = HelpWindows().first();
        // The main window is made active again after this click, because the help window may have
        // taken the focus and F1 has to come from the main one.
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QTest::keyClick(form1_.get(), Qt::Key_F1);
        // A second window would have been asked for by now, or be in the queue.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(HelpWindows().size(), 1);
        QCOMPARE(HelpWindows().first(), first.data());
    }

    // Esc closes it, and it can be opened again.
    void escapeCloses() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
        QWidget* help = HelpWindows().first();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The key is sent to the page and not to the window around it, so Esc has to work from
        // inside the text view.
        QTest::keyClick(Browser(), Qt::Key_Escape);
        QTRY_VERIFY(HelpWindows().isEmpty());
        // Opening it again shows that closing has not left the button tied to a window that is
        // gone.
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
    }

    // The button sits in free space right of Command1 and is named for a screen reader.
    void buttonPlace() {
        const auto* button = Child<QPushButton>(*form1_, "HelpButton");
        QCOMPARE(button->text(), QStringLiteral("?"));
        QCOMPARE(button->accessibleName(), U(Texts().title));
        // In the form's coordinates the button covers x from 592 to 619 and y from 24 to 51.
        // Moving it or its neighbours means checking this rectangle again.
        QCOMPARE(button->geometry(), QRect(592, 24, 28, 28));
        QVERIFY(form1_->rect().contains(button->geometry()));
        // The children also include objects that are not widgets, for which the cast gives null.
        // Hidden widgets take up no visible room and are left out. A widget that ends at x = 591
        // touches the button without intersecting it.
        for (const QObject* child : form1_->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && widget != button && widget->isVisible())
                QVERIFY2(!widget->geometry().intersects(button->geometry()),
                         qPrintable(widget->objectName()));
        }
    }

    void pageTellsTheFormulas() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        const QString text = Squeezed(PageText(*Browser()));
        // Formulas expected in both languages. The signs must match the page exactly: the minus in
        // "XL=−Xe" is the typographic one, not a hyphen. With RL=Re and XL=−Xe the first formula
        // becomes E²·Re/(2·Re)², which is the E²/(4·Re) given for Pmax.
        std::vector<const char*> formulas{"P=RL·I²=E²·RL/((Re+RL)²+(Xe+XL)²)",
                                          "XL=−Xe",
                                          "RL=Re",
                                          "Pmax=E²/(4·Re)",
                                          "η=RL/(Re+RL)",
                                          "η=50%",
                                          "k>1",
                                          "k·Re/N",
                                          "2·k·Xe/N",
                                          "I=E/(Ze+ZL)",
                                          "E=VZe+VL",
                                          "S²=P²+Q²",
                                          "RL=√(Re²+(Xe+XL)²)",
                                          "P=E²/(2·(Re+RL))",
                                          "RL=|Ze|=√(Re²+Xe²)",
                                          "P=E²/(2·(Re+|Ze|))",
                                          "RL=|Ze|·cosθ,XL=|Ze|·sinθ",
                                          "P=E²·cosθ/(2·(|Ze|+Re·cosθ+Xe·sinθ))"};
        // Adds the ones expected for the language of this run, so one loop checks both groups and
        // names the first formula that is missing.
        formulas.insert(formulas.end(), Texts().formulas.begin(), Texts().formulas.end());
        for (const char* formula : formulas)
            QVERIFY2(text.contains(Squeezed(QString::fromUtf8(formula))), formula);
    }

    // Checks each link twice: its target must be among the page's anchor names, and a real click
    // on it must take the browser there.
    void everyLinkLeadsSomewhere() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        QTextBrowser& browser = *Browser();
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindows().first()));
        const QList<Link> links = Links(*browser.document());
        const QStringList names = AnchorNames(*browser.document());
        // Without a lower limit a page with no links at all would pass, since the loop would have
        // nothing to check.
        QVERIFY2(links.size() >= 10, "the page has an index");
        for (const Link& link : links) {
            const QUrl url(link.href);
            // Accepts only links of the form "#name": an empty path and no scheme mean that the
            // target lies in this same page.
            QVERIFY2(url.isRelative() && url.path().isEmpty(), qPrintable(link.href));
            QVERIFY2(names.contains(url.fragment()), qPrintable(link.href));

            // A click on the link shows its place.
            QTextCursor cursor(browser.document());
            // The middle of the link's text is used so that the click falls on the link and not on
            // its edge, where the next character might take it.
            cursor.setPosition(link.position);
            browser.setTextCursor(cursor);
            // Must come before the rectangle is read: cursorRect is relative to the visible area,
            // so a link further down would give a point outside it.
            browser.ensureCursorVisible();
            const QPoint at = browser.cursorRect(cursor).center();
            // A text browser receives its mouse events through the viewport, so the click is sent
            // there and not to the browser itself.
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
            QTRY_COMPARE(browser.source().fragment(), url.fragment());
        }
    }

    // The page quotes the messages as the program shows them.
    void pageTellsTheMessages() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_VERIFY(Browser());
        const QString text = PageText(*Browser());
        QStringList messages;
        QString hint;
        for (Entry entry :
             {Entry::E, Entry::Re, Entry::Xe, Entry::RL, Entry::XL, Entry::N, Entry::k}) {
            const EntryMessages m = MessagesFor(entry);
            messages << MessageText(m.forgot);
            const QString error = MessageText(m.inputError);
            // Splits the error into what is wrong and the hint on what to do. In Italian the cut
            // falls on the full stop in ". Puoi": the first part ends before it, and cut + 2 skips
            // the stop and the blank, so the hint starts with "Puoi".
            const qsizetype cut = error.indexOf(U(Texts().hintStart));
            // indexOf gives -1 when the hint is not there. A cut at 0 would leave an empty first
            // part, which any page contains, so that is refused too.
            QVERIFY(cut > 0);
            messages << error.left(cut);
            hint = error.mid(cut + 2);
        }
        // Added once, after the loop, with the text left by the last entry, k.
        messages << hint;
        for (std::string_view k : {kCommand2KMessage, kCommand3KMessage, kLiveKMessage})
            messages << MessageText(k);
        // Two computations with three failures each give six messages, as the wording may depend
        // on both.
        for (Computation computation : {Computation::LoadPower, Computation::Grid})
            for (ComputeStatus status : {ComputeStatus::ZeroImpedance, ComputeStatus::NotFinite,
                                         ComputeStatus::InvalidSampleCount}) {
                messages << FailureMessage(computation, status);
            }
        for (map::Theory why :
             {map::Theory::NoMaximum, map::Theory::NotPassive, map::Theory::TooLarge})
            messages << NoMaximumSentence(why);
        // The first argument is the translation context and must be the one the text is translated
        // under. Where no translation is found, translate gives back the source text, so the same
        // lines serve both languages.
        messages << QCoreApplication::translate("potmax::PowerMapWindow",
                                                PowerMapWindow::kPowersOutOfScale.toUtf8())
                 << QCoreApplication::translate("potmax::PlaneWindow", kPlaneMemoryMessage)
                 << NoGridMessage();
        for (optimum::NoOptimum reason :
             {optimum::NoOptimum::ReNotPositive, optimum::NoOptimum::ZeroLoad,
              optimum::NoOptimum::NoActivePower, optimum::NoOptimum::TooLarge})
            messages << NoOptimumText(reason);
        for (phasors::PhasorStatus status :
             {phasors::PhasorStatus::ZeroImpedance, phasors::PhasorStatus::PurelyReactive,
              phasors::PhasorStatus::NotFinite})
            messages << StatusMessage(status);
        messages << OutOfScaleMessage() << NoOptimumReason();
        // Only the refusal is set and the rest of the result keeps its defaults, so each message
        // is made from the reason alone.
        for (thevenin::Refusal refusal :
             {thevenin::Refusal::NoFrequency, thevenin::Refusal::NegativeComponent,
              thevenin::Refusal::ZeroCapacitance, thevenin::Refusal::LoopShorted,
              thevenin::Refusal::SourceShorted, thevenin::Refusal::IdealSources,
              thevenin::Refusal::TooLarge}) {
            thevenin::Equivalent refused;
            refused.refusal = refusal;
            messages << RefusalMessage(refused);
        }
        for (map::SweepRefusal refusal :
             {map::SweepRefusal::ReNotPositive, map::SweepRefusal::NoActivePower,
              map::SweepRefusal::TooLarge})
            messages << SweepRefusalMessage(refusal);
        // A box that does not read, named as the window names it.
        NetworkTexts unread;
        // E1 and Z[1] hold readable numbers, so the R of Z[0], set in the loop below, is what
        // makes the reading fail.
        unread.E1 = "100";
        unread.Z[0] = {false, "", "0", "", ""};
        unread.Z[1] = {false, "0", "20", "", ""};
        // Three ways not to be a number: nothing entered, a letter, and a value beyond the range
        // of a double, which ends near 1.8e308.
        for (const char* r : {"", "x", "1e400"}) {
            unread.Z[0].R = r;
            messages << ReadingMessage(ReadNetwork(unread));
        }
        // Every missing one named at once.
        QStringList missing;
        // Messages are simplified like the page text, so a line end or double blank inside one
        // does not count as a difference.
        for (const QString& message : messages)
            if (!text.contains(message.simplified()))
                missing << message;
        // The list has one message per line, so a single run shows all that the page still lacks.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void about() {
        QTest::mouseClick(Child<QPushButton>(*form1_, "HelpButton"), Qt::LeftButton);
        QTRY_COMPARE(HelpWindows().size(), 1);
        auto* button = Child<QPushButton>(HelpWindows().first(), "AboutButton");
        QCOMPARE(button->text(), U(Texts().about));
        // The click returns only after the box has been closed, so the helper has to be polling
        // before the button is pressed.
        const SeenBox box = SeeModalBox([button] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(box.title, U(Texts().about));
        // The box's text is HTML. Passing it through a document leaves what a reader sees, so tags
        // in the middle of a phrase do not hide it from the search.
        QTextDocument shown;
        shown.setHtml(box.text);
        const QString text = shown.toPlainText();
        // The version is joined to the name at compile time, while qVersion() gives the Qt library
        // loaded at run time, which may be newer than the one used to build.
        for (const QString& part :
             {QStringLiteral("potmax " POTMAX_VERSION), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Members are destroyed in reverse order: the main window first, then the state it was built
    // on, and the translations last. Keep this order when adding members.
    std::unique_ptr<Translations> translations_;
    std::unique_ptr<CircuitState> state_;
    std::unique_ptr<Form1> form1_;
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
