// The three commands of the main window, driven through its real widgets.
// Longer than most: one table of cases per command, each row a circuit and
// what the boxes and message boxes show for it.

#include <QLocale>
#include <QtTest>
#include <cmath>
#include <memory>

#include "FormDriver.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "tests/support/MessageTexts.h"
#include "ui/main/Form1.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer by a macro. Clang is asked through __has_feature, in a nested
// condition, because a compiler without that operator could not parse the call even behind a false
// test.
#define POTMAX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POTMAX_UNDER_ASAN 1
#endif
#endif

#ifndef POTMAX_UNDER_ASAN
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace potmax;
using namespace potmax::testing;

namespace {

// Expected messages are taken from the functions that build them, not copied here. The tests thus
// check which message appears and for which entry, and a change of wording does not break them.
QString Forgot(Entry entry) { return Utf8(ForgotText(entry)); }
QString Wrong(Entry entry) { return Utf8(InputErrorText(entry)); }

const QString kForgotE = Forgot(Entry::E);
const QString kForgotRe = Forgot(Entry::Re);
const QString kForgotXe = Forgot(Entry::Xe);
const QString kForgotRL = Forgot(Entry::RL);
const QString kForgotXL = Forgot(Entry::XL);
const QString kForgotN = Forgot(Entry::N);
const QString kForgotK = Forgot(Entry::k);
const QString kWrongE = Wrong(Entry::E);
const QString kWrongRe = Wrong(Entry::Re);
const QString kWrongXe = Wrong(Entry::Xe);
const QString kWrongRL = Wrong(Entry::RL);
const QString kWrongXL = Wrong(Entry::XL);
const QString kWrongN = Wrong(Entry::N);
const QString kWrongK = Wrong(Entry::k);

// These four name no single entry: they concern values that could each be read but do not work
// together, or lie outside the range.
const QString kLoadZero = Utf8(kLoadZeroText);
const QString kTooLarge = Utf8(kTooLargeText);
const QString kNRange = Utf8(kNRangeText);
const QString kGridZero = Utf8(kGridZeroText);

// Both grid commands refuse the same values of k, each in its own words. Any name other than
// "Command2" gets the text of the plane.
QString KMessage(const QString& button) {
    return Utf8(button == QLatin1String("Command2") ? kOptimumKText : kPlaneKText);
}

// Doubles compared bit for bit, readable when they differ.
QString Bits(double value) { return QString::number(value, 'g', 17); }

} // namespace

// Each case edits the entries of a freshly opened window, presses a command and compares the
// result boxes, the messages and the record in state_. Where a run must be refused, the commands
// are mostly run once with good entries first, so that the boxes hold something that a wrong write
// would change. Press() returns the texts of the messages shown, and an empty list therefore means
// success.
class Form1Commands : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QStringList Press(const QString& button) {
        // The temporary made by toLatin1() lives until the end of the full expression, so the
        // pointer stays valid throughout the call.
        return Click(*form_, button.toLatin1().constData());
    }

private slots:
    void init() {
        // Before the window is opened, so each case starts from a decimal point. A case that needs
        // the comma switches afterwards.
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    // Runs after a failed case too, so a locale set by an Italian row does not leak into the next
    // one.
    void cleanup() {
        CloseMainWindow();
        QLocale::setDefault(QLocale::c());
    }

    // Results() lists the box of the first command, Label12, and then the three of the second,
    // Label7 to Label9. The later comparisons rely on this order.
    void resultBoxesStartEmpty() { QCOMPARE(Results(*form_), QStringList({"", "", "", ""})); }

    // The edits are applied over the window's initial entries, E 100, Re 50, Xe 20, RL 50, XL -20,
    // N 300 and k 10. With these the power is 100²·50 / ((50+50)² + (20-20)²) = 50.
    void loadPower_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("shown");
        QTest::newRow("defaults") << QStringList{} << false << "50";
        // Without any generator impedance or load reactance the sum is 100²·50 / 50² = 200. Zero
        // is a valid value for these entries as long as the total impedance is not zero.
        QTest::newRow("ideal generator")
            << QStringList{"Text2=0", "Text3=0", "Text5=0"} << false << "200";
        // Reading stops at the second point and raises no message: 100²·1.2 / 51.2² = 12000 /
        // 2621.44 = 4.57763671875.
        QTest::newRow("RL 1.2.3 reads as 1.2")
            << QStringList{"Text4=1.2.3"} << false << "4.57763671875";
        // 100²·25 / 75² = 44.44… without end, cut to two digits before the point and thirteen
        // after it.
        QTest::newRow("general form keeps 15 digits")
            << QStringList{"Text4=25"} << false << "44.4444444444444";
        // 0.001²·50 / 100² = 5E-09, with an exponent of at least two digits.
        QTest::newRow("exponent form when tiny") << QStringList{"Text1=0.001"} << false << "5E-09";
        QTest::newRow("italian separator") << QStringList{"Text4=25"} << true << "44,4444444444444";
        QTest::newRow("N and k empty are not read")
            << QStringList{"Text6=", "Text7="} << false << "50";
        QTest::newRow("N and k invalid are not read")
            << QStringList{"Text6=x", "Text7=1,5"} << false << "50";
    }
    void loadPower() {
        QFETCH(QStringList, edits);
        QFETCH(bool, italian);
        QFETCH(QString, shown);
        // Changed after the window was opened, so the command has to ask for the locale when it
        // writes, not keep the one found at the start.
        if (italian)
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Apply(*form_, edits);
        QCOMPARE(Press("Command1"), QStringList());
        // The boxes of the optimum stay empty: this command writes only its own.
        QCOMPARE(Results(*form_), QStringList({shown, "", "", ""}));
        // The description carries the unit, which the text of the box does not, for those who have
        // the window read aloud.
        QCOMPARE(Child<QLabel>(*form_, "Label12")->accessibleDescription(), shown + " W");
    }

    // The last column shows when the entries are taken over. After an entry error RL is still the
    // 50 of the first run, although a valid 7 was typed. Once all five entries are readable they
    // are stored, even if the power then cannot be computed.
    void loadPowerRefusals_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<double>("RL"); // as stored after the run
        QTest::newRow("E empty") << QStringList{"Text1="} << QStringList{kForgotE} << 50.0;
        QTest::newRow("Re empty") << QStringList{"Text2="} << QStringList{kForgotRe} << 50.0;
        QTest::newRow("Xe empty") << QStringList{"Text3="} << QStringList{kForgotXe} << 50.0;
        QTest::newRow("RL empty") << QStringList{"Text4="} << QStringList{kForgotRL} << 50.0;
        QTest::newRow("XL empty") << QStringList{"Text5="} << QStringList{kForgotXL} << 50.0;
        // The entries are judged in one pass from E to XL: a wrong E comes before an empty Xe, so
        // empty entries are not looked for first.
        QTest::newRow("E with a comma, Xe empty")
            << QStringList{"Text1=1,5", "Text3="} << QStringList{kWrongE} << 50.0;
        // A blank is a text, so it counts as wrong and not as forgotten.
        QTest::newRow("Re a blank") << QStringList{"Text2= "} << QStringList{kWrongRe} << 50.0;
        // The edits are made in the opposite order, Xe before Re, to show that the message follows
        // the order of the entries and not that of typing.
        QTest::newRow("Re before Xe")
            << QStringList{"Text3=", "Text2=x"} << QStringList{kWrongRe} << 50.0;
        QTest::newRow("Xe before RL")
            << QStringList{"Text4=", "Text3=x"} << QStringList{kWrongXe} << 50.0;
        QTest::newRow("RL before XL")
            << QStringList{"Text5=", "Text4=x"} << QStringList{kWrongRL} << 50.0;
        QTest::newRow("Xe blank after")
            << QStringList{"Text3=12 "} << QStringList{kWrongXe} << 50.0;
        // A full-width digit is a digit in Unicode but not for the entries, which take ASCII only.
        // The non-ASCII minus below is refused likewise.
        QTest::newRow("RL full-width digit")
            << QStringList{"Text4=５0"} << QStringList{kWrongRL} << 50.0;
        QTest::newRow("XL a letter") << QStringList{"Text5=-2O"} << QStringList{kWrongXL} << 50.0;
        QTest::newRow("XL non-ASCII minus")
            << QStringList{"Text5=−20"} << QStringList{kWrongXL} << 50.0;
        // Re + RL = 50 - 50 and Xe + XL = 20 - 20, so the divisor is zero. RL is stored as -50
        // since each entry could be read.
        QTest::newRow("load cancels the generator")
            << QStringList{"Text4=-50", "Text5=-20"} << QStringList{kLoadZero} << -50.0;
        // 1e200 fits in a double but its square does not. The next row has 400 nines, too large
        // already when read, and must end in the same message.
        QTest::newRow("E too large") << QStringList{"Text1=1e200"} << QStringList{kTooLarge} << 7.0;
        QTest::newRow("E beyond the Double")
            << QStringList{QStringLiteral("Text1=") + QString(400, '9')} << QStringList{kTooLarge}
            << 7.0;
    }
    void loadPowerRefusals() {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, messages);
        // Both commands are run with good entries first, so that all four boxes and P hold values
        // that the refused run could spoil.
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        const QStringList before = Results(*form_);
        // A new load that a refused run must not take in.
        Type(*form_, "Text4", QStringLiteral("7"));
        // Applied after the 7, so a row with its own Text4 replaces it. That is how the row whose
        // load cancels the generator ends with -50.
        Apply(*form_, edits);

        // Used directly instead of through Press(), which returns the texts alone, because the
        // names and titles of the boxes are compared as well.
        MessageAnswerer answerer;
        QTest::mouseClick(Child<QPushButton>(*form_, "Command1"), Qt::LeftButton);
        QCOMPARE(answerer.texts, messages);
        // The expected list repeats one name as many times as there are messages, so the
        // comparison covers the number of boxes too.
        QCOMPARE(answerer.names, QStringList(messages.size(), QStringLiteral("PotmaxMessage")));
        QCOMPARE(answerer.titles,
                 QStringList(messages.size(), QStringLiteral("Potenza massima al carico")));
        QCOMPARE(Results(*form_), before);
        QCOMPARE(Child<QLabel>(*form_, "Label12")->accessibleDescription(), before[0] + " W");
        QFETCH(double, RL);
        // Bits() prints 17 significant digits, enough to tell any two doubles apart. P must be
        // exactly the 50 of the run before the refusal.
        QCOMPARE(Bits(state_->P), Bits(50.0));
        QCOMPARE(Bits(state_->RL), Bits(RL));
    }

    // The optimum is the best point of a grid, not the exact solution RL = Re, XL = -Xe. The
    // figures fit steps of k·Re/N for RL and 2·k·Xe/N for XL, the latter starting at -k·Xe. With
    // the defaults they are 500/300 and 400/300, so 50 and -20 fall on the grid after 30 and 15
    // steps from zero.
    void optimum_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("N");
        QTest::newRow("defaults") << QStringList{} << false
                                  << QStringList{"50.000", "50.000", "-20.000"} << 300;
        QTest::newRow("italian") << QStringList{} << true
                                 << QStringList{"50,000", "50,000", "-20,000"} << 300;
        // A half goes to the even neighbour, 150.5 to 150 and 151.5 to 152. With N 150 and k 12
        // the steps are 4 and 3.2, so the nearest points are 52 = 13·4 and -19.2 = -6·3.2, with
        // the power 100²·52 / (102² + 0.8²) = 49.978.
        QTest::newRow("N 150.5 is 150") << QStringList{"Text6=150.5", "Text7=12"} << false
                                        << QStringList{"49.978", "52.000", "-19.200"} << 150;
        QTest::newRow("N 151.5 is 152") << QStringList{"Text6=151.5", "Text7=12"} << false
                                        << QStringList{"49.986", "51.316", "-18.947"} << 152;
        // The grid barely reaches past the solution: its last RL is 1.0001·50 = 50.005 and its
        // first XL is -1.0001·20 = -20.002, and these corner values win.
        QTest::newRow("k just above 1") << QStringList{"Text7=1.0001"} << false
                                        << QStringList{"50.000", "50.005", "-20.002"} << 300;
        QTest::newRow("RL and XL empty are not read")
            << QStringList{"Text4=", "Text5="} << false
            << QStringList{"50.000", "50.000", "-20.000"} << 300;
        QTest::newRow("RL and XL invalid are not read")
            << QStringList{"Text4=abc", "Text5=1,5"} << false
            << QStringList{"50.000", "50.000", "-20.000"} << 300;
    }
    void optimum() {
        QFETCH(QStringList, edits);
        QFETCH(bool, italian);
        QFETCH(QStringList, shown);
        QFETCH(int, N);
        if (italian)
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Apply(*form_, edits);
        QCOMPARE(Press("Command2"), QStringList());
        // The first box must stay empty, since the power for the given load has not been asked for
        // in this window.
        QCOMPARE(Results(*form_), QStringList({""}) + shown);
        // Compared as stored, because the rounding of N is not visible in the boxes when the
        // optimum falls on the grid anyway. The cast gives both sides the one type that QCOMPARE
        // wants.
        QCOMPARE(static_cast<int>(state_->N), N);
        const QStringList described{Child<QLabel>(*form_, "Label7")->accessibleDescription(),
                                    Child<QLabel>(*form_, "Label8")->accessibleDescription(),
                                    Child<QLabel>(*form_, "Label9")->accessibleDescription()};
        QCOMPARE(described, QStringList({shown[0] + " W", shown[1] + " ohm", shown[2] + " ohm"}));
        QCOMPARE(OtherWindowsShown(*form_), 0);
    }

    // Huge results must still read as the number they are: whole in their
    // box, with an exponent once the plain form would be cut by the box.
    void largeResults_data() {
        // The flag tells whether at least one of the three boxes uses an exponent, not all of
        // them. In the first row the largest value is (1e14)² / (4·1e13) = 2.5e14, still written
        // out in full.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("exponent");
        QTest::newRow("widest plain")
            << QStringList{"Text1=1e14", "Text2=1e13", "Text3=4e12"} << false;
        QTest::newRow("huge power") << QStringList{"Text1=1E100"} << true;
        // XL is the opposite of Xe, here 1e14, so a box of the reactance must also hold a very
        // large number.
        QTest::newRow("huge reactance") << QStringList{"Text1=1E100", "Text3=-1e14"} << true;
    }
    void largeResults() {
        QFETCH(QStringList, edits);
        QFETCH(bool, exponent);
        Apply(*form_, edits);
        QCOMPARE(Press("Command2"), QStringList());
        const double values[] = {state_->Pmax, state_->RLott, state_->XLott};
        const char* const boxes[] = {"Label7", "Label8", "Label9"};
        bool anyExponent = false;
        for (int n = 0; n < 3; ++n) {
            const QLabel* box = Child<QLabel>(*form_, boxes[n]);
            const QString text = box->text();
            // Measured with the box's own font, as the width of a text depends on the font and not
            // only on its number of characters.
            QVERIFY2(box->fontMetrics().horizontalAdvance(text) <= box->contentsRect().width(),
                     qPrintable(text));
            bool read = false;
            const double shown = QLocale::c().toDouble(text, &read);
            QVERIFY2(read, qPrintable(text));
            // The relative part allows for an exponent form with few digits, the absolute part for
            // rounding to three decimals, which is off by at most half of 0.001.
            QVERIFY2(std::fabs(shown - values[n]) <= 1e-3 * std::fabs(values[n]) + 5e-4,
                     qPrintable(text));
            anyExponent = anyExponent || text.contains(QLatin1Char('E'));
        }
        QCOMPARE(anyExponent, exponent);
    }

    // The longest general form: a sign, 15 digits and a three-digit exponent.
    void longestLoadPowerFits() {
        // The negative load gives the sign and the tiny E the long exponent: 1.21e-100·(-30.3) /
        // 19.7² is about -9.45e-102. Sign, 15 digits, point and "E-102" make 1 + 15 + 1 + 5 = 22
        // characters.
        Apply(*form_, {"Text1=1.1e-50", "Text4=-30.3"});
        QCOMPARE(Press("Command1"), QStringList());
        const QLabel* box = Child<QLabel>(*form_, "Label12");
        QCOMPARE(box->text().size(), 22);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= box->contentsRect().width(),
                 qPrintable(box->text()));
    }

    void gridRefusals_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("messages");
        // Both grid commands go through the same rows, as they must refuse the same entries in the
        // same order and differ only in the text about k.
        for (const QString& button : {QStringLiteral("Command2"), QStringLiteral("Command3")}) {
            // Starts a row with the button already filled in and returns it, so each line below
            // adds only the edits and the messages. The prefix keeps the row names distinct
            // between the two buttons.
            const auto row = [&button](const char* name) -> QTestData& {
                return QTest::newRow(
                           qPrintable(button + QStringLiteral(": ") + QLatin1String(name)))
                       << button;
            };
            row("E empty") << QStringList{"Text1="} << QStringList{kForgotE};
            row("Re empty") << QStringList{"Text2="} << QStringList{kForgotRe};
            row("Xe empty") << QStringList{"Text3="} << QStringList{kForgotXe};
            row("N empty") << QStringList{"Text6="} << QStringList{kForgotN};
            // An empty k is reported as forgotten, not as a k that is too small. Entry errors come
            // before the check of the value, as the row with "1 " shows as well.
            row("k empty, not the k message") << QStringList{"Text7="} << QStringList{kForgotK};
            row("E with a comma, N empty")
                << QStringList{"Text1=1,5", "Text6="} << QStringList{kWrongE};
            row("Re a blank") << QStringList{"Text2= "} << QStringList{kWrongRe};
            row("Re before Xe") << QStringList{"Text3=", "Text2=x"} << QStringList{kWrongRe};
            row("Xe before N") << QStringList{"Text6=", "Text3=x"} << QStringList{kWrongXe};
            row("N before k") << QStringList{"Text7=", "Text6=x"} << QStringList{kWrongN};
            row("Xe a letter") << QStringList{"Text3=2O"} << QStringList{kWrongXe};
            row("N a letter") << QStringList{"Text6=3OO"} << QStringList{kWrongN};
            row("k 20x") << QStringList{"Text7=20x"} << QStringList{kWrongK};
            row("k invalid and 1") << QStringList{"Text7=1 "} << QStringList{kWrongK};
            row("k 1") << QStringList{"Text7=1"} << QStringList{KMessage(button)};
            row("k 0.5") << QStringList{"Text7=0.5"} << QStringList{KMessage(button)};
            // Fixes the order of the value checks: k is judged before the range of N.
            row("k 1 beats a bad N")
                << QStringList{"Text7=1", "Text6=0"} << QStringList{KMessage(button)};
            row("N 0") << QStringList{"Text6=0"} << QStringList{kNRange};
            row("N negative") << QStringList{"Text6=-5"} << QStringList{kNRange};
            // 32766 is the largest N accepted, as the last test of this class shows. A grid of N
            // steps has N + 1 points along a side, here 32767.
            row("N beyond 32766") << QStringList{"Text6=32767"} << QStringList{kNRange};
            row("N beyond the Integer") << QStringList{"Text6=40000"} << QStringList{kNRange};
            // The range applies to the rounded value: 0.4 is above zero as typed but becomes 0.
            row("N 0.4 rounds to 0") << QStringList{"Text6=0.4"} << QStringList{kNRange};
            // The grid is scaled by Re and Xe, so with both at zero it shrinks to a single point
            // and has no extent to search.
            row("ideal generator") << QStringList{"Text2=0", "Text3=0"} << QStringList{kGridZero};
            row("E too large") << QStringList{"Text1=1e200"} << QStringList{kTooLarge};
            // A k too large for a double is refused for its size, whereas the negative one in the
            // next row fails the simpler rule that k must exceed 1 and gets that message.
            row("k beyond the Double") << QStringList{"Text7=1e400"} << QStringList{kTooLarge};
            row("k below the Double")
                << QStringList{"Text7=-1e400"} << QStringList{KMessage(button)};
        }
    }
    void gridRefusals() {
        QFETCH(QString, button);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, messages);
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Press("Command2"), QStringList());
        const QStringList before = Results(*form_);
        Apply(*form_, edits);
        QCOMPARE(Press(button), messages);
        QCOMPARE(Results(*form_), before);
        // Matters most for "Command3": a refused run must not open the window of the plane, not
        // even an empty one.
        QCOMPARE(OtherWindowsShown(*form_), 0);
        QCOMPARE(Bits(state_->Pmax), Bits(50.0));
        QCOMPARE(Bits(state_->RLott), Bits(50.0));
        QCOMPARE(Bits(state_->XLott), Bits(-20.0));
    }

    // The entries are read before they are checked: a refused run leaves
    // what it read in the record.
    void readsBeforeChecking_data() {
        // Differs from the first command, which keeps its old values after an entry error. Here
        // the stored values are what could be made of each text, so a maintainer must not take the
        // record for a set of valid entries after a refusal.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QList<double>>("read"); // E, Re, Xe, N, k
        for (const QString& button : {QStringLiteral("Command2"), QStringLiteral("Command3")}) {
            QTest::newRow(qPrintable(button + QStringLiteral(": k 20x")))
                << button << QStringList{"Text7=20x"} << QList<double>{100, 50, 20, 300, 20};
            // "7x" gives 7, and reading goes on after the bad entry: N is rounded to 152 and k
            // becomes 3.
            QTest::newRow(qPrintable(button + QStringLiteral(": Re 7x, all read")))
                << button << QStringList{"Text2=7x", "Text6=151.5", "Text7=3"}
                << QList<double>{100, 7, 20, 152, 3};
            // Two fallbacks in one row: 40000 does not fit N and leaves 0, and so does the empty
            // E.
            QTest::newRow(qPrintable(button + QStringLiteral(": N out of range reads as 0")))
                << button << QStringList{"Text6=40000", "Text1="}
                << QList<double>{0, 50, 20, 0, 10};
            QTest::newRow(qPrintable(button + QStringLiteral(": k 1")))
                << button << QStringList{"Text7=1", "Text3=-4"}
                << QList<double>{100, 50, -4, 300, 1};
        }
    }
    void readsBeforeChecking() {
        QFETCH(QString, button);
        QFETCH(QStringList, edits);
        QFETCH(QList<double>, read);
        Apply(*form_, edits);
        // Exactly one message proves that the run was refused. Otherwise the stored values would
        // be those of an ordinary run and show nothing.
        QCOMPARE(Press(button).size(), 1);
        const QList<double> stored{state_->E, state_->Re, state_->Xe,
                                   static_cast<double>(state_->N), state_->k};
        QCOMPARE(stored, read);
    }

    void kMessageIsStoredWithoutEntryError_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Command2") << QStringLiteral("Command2");
        QTest::newRow("Command3") << QStringLiteral("Command3");
    }
    void kMessageIsStoredWithoutEntryError() {
        QFETCH(QString, button);
        Type(*form_, "Text7", QStringLiteral("1"));
        QCOMPARE(Press(button), QStringList{KMessage(button)});
        // The text about k goes through the same field as the entry messages, but EntryError stays
        // 0. That value is what tells a bad k from a text that cannot be read.
        QCOMPARE(QString::fromStdString(state_->ForgotMessage), KMessage(button));
        QCOMPARE(static_cast<int>(state_->EntryError), 0);
    }

    void planeCommandWritesNoResultBox() {
        QCOMPARE(Press("Command2"), QStringList());
        const QStringList before = Results(*form_);
        // With k this close to 1 the optimum lies on the border of the grid, and the empty Text4
        // shows that this command does not read the load.
        Type(*form_, "Text7", QStringLiteral("1.0001"));
        Type(*form_, "Text4", QStringLiteral(""));
        QCOMPARE(Press("Command3"), QStringList());
        QCOMPARE(Results(*form_), before);
        QCOMPARE(OtherWindowsShown(*form_), 1);
        QCOMPARE(Bits(state_->k), Bits(1.0001));
        // The best cell is the last of 300 steps in RL and the very first in XL, the corner near
        // 50.005 and -20.002. An index wrong by one would leave the grid here.
        QCOMPARE(static_cast<int>(state_->iMax), 300);
        QCOMPARE(static_cast<int>(state_->jMax), 0);
    }

    void closingTheMainWindowClosesThePlane() {
        QCOMPARE(Press("Command3"), QStringList());
        QCOMPARE(OtherWindowsShown(*form_), 1);
        // The program's own loop: it has to end by itself once the main
        // window is closed (exit code 1 if it still runs after a long while).
        QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
        // Only a way out for a loop that does not end. The close itself is posted by the timer
        // above, so that it happens inside exec() and not before it.
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
        // By default Qt ends the loop with 0 when the last visible window closes. A plane left
        // open would keep it running until the timer returns 1.
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(OtherWindowsShown(*form_), 0);
    }

    void largestGridInLittleMemory_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Command2") << QStringLiteral("Command2");
        QTest::newRow("Command3") << QStringLiteral("Command3");
    }
    // The grid is computed, not kept: N = 32766 needs no room for its cells.
    void largestGridInLittleMemory() {
#if defined(POTMAX_UNDER_ASAN)
        QSKIP("the sanitizer reserves terabytes of address space for its shadow memory");
#elif defined(POTMAX_EMULATED)
        QSKIP("under qemu-user the emulator's own address space counts against the limit");
#else
        QFETCH(QString, button);
        // Fills the boxes of the optimum, so that the plane command can be shown to leave them as
        // they are.
        QCOMPARE(Press("Command2"), QStringList());
        const QStringList before = Results(*form_);
        Type(*form_, "Text6", QStringLiteral("32766"));

        // Room for the window, not for 32767 x 32767 cells (8.6 GB).
        std::ifstream statm("/proc/self/statm");
        // The first number in this file is the size of the process's address space in pages, the
        // same quantity that RLIMIT_AS limits.
        long pages = 0;
        statm >> pages;
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_AS, &saved), 0);
        rlimit tight = saved;
        // The present size plus 1 GiB. Only the soft limit is lowered, so an ordinary process may
        // raise it again afterwards.
        tight.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                         (rlim_t{1} << 30);
        QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
        const QStringList messages = Press(button);
        // Restored before the messages are looked at: a failed QCOMPARE leaves the function at
        // once, and the tight limit would then stay for the rest of the run.
        QCOMPARE(setrlimit(RLIMIT_AS, &saved), 0);

        QCOMPARE(messages, QStringList());
        // The steps are 500/32766 = 0.01526 and 400/32766 = 0.01221, so 50 and -20 no longer fall
        // on the grid. The nearest points are 3277 steps, 50.006, and -1638 steps, -19.996.
        if (button == QStringLiteral("Command2")) {
            // The optimum of the finer grid, the cell next to 50 - j20.
            QCOMPARE(Results(*form_),
                     QStringList({before[0], QStringLiteral("50.000"), QStringLiteral("50.006"),
                                  QStringLiteral("-19.996")}));
        } else {
            QCOMPARE(Results(*form_), before);
            // One other window shows that the plane was really opened under the limit, and not
            // merely that no message appeared.
            QCOMPARE(OtherWindowsShown(*form_), 1);
        }
#endif
    }
};

QTEST_MAIN(Form1Commands)
#include "test_form1_commands.moc"
