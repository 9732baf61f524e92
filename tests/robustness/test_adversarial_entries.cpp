// Hostile entry texts and degenerate circuits through the real windows: the
// right message or a well-formed number, never a lost or malformed box. The
// table of hostile texts is what makes it long.
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>
#include <memory>

#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

// kEntryNames and kDefaults run in parallel: the default at an index belongs to the box at the
// same index, and ResetEntries pairs them that way.
const char* const kEntryNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
const char* const kDefaults[] = {"100", "50", "20", "50", "-20", "300", "10"};
const char* const kResultBoxes[] = {"Label12", "Label7", "Label8", "Label9"};

// The entries each command reads, and the boxes it writes.
const QStringList kCommand1Entries = {"Text1", "Text2", "Text3", "Text4", "Text5"};
const QStringList kGridEntries = {"Text1", "Text2", "Text3", "Text6", "Text7"};

const QString kZeroLoad = Utf8(kLoadZeroText);
const QString kZeroGrid = Utf8(kGridZeroText);
const QString kTinyLoad = Utf8(kLoadTinyText);
const QString kTooLarge = Utf8(kTooLargeText);
const QString kBadN = Utf8(kNRangeText);

QString KMessage(int command) { return Utf8(command == 2 ? kOptimumKText : kPlaneKText); }

// Text3 gives 3 and then the enumerator with value 2, so Entry must count from 0 in the order of
// the boxes.
Entry EntryOf(const QString& name) { return static_cast<Entry>(name.mid(4).toInt() - 1); }

QString Forgot(const QString& name) { return Utf8(ForgotText(EntryOf(name))); }
QString InputError(const QString& name) { return Utf8(InputErrorText(EntryOf(name))); }

// The order matters: the results of a row are matched with these boxes by position. Command3
// writes none of them.
QStringList BoxesOf(int command) {
    if (command == 1)
        return {"Label12"};
    if (command == 2)
        return {"Label7", "Label8", "Label9"};
    return {};
}

const QString kHundredThousandDigits = QString(100000, QLatin1Char('1'));

// Shortens long texts for row names. The last seven characters keep an exponent such as e-40000
// readable.
QString Shown(const QString& text) {
    if (text.size() > 24)
        return QStringLiteral("<%1 characters %2...%3>")
            .arg(text.size())
            .arg(text.left(3), text.right(7));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

class AdversarialEntries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void table_data();
    void table();
    void cleanupTestCase();

private:
    QLineEdit* EntryNamed(const QString& name) const {
        return Child<QLineEdit>(form_.get(), name.toLatin1().constData());
    }
    QString BoxText(const char* name) const { return Child<QLabel>(form_.get(), name)->text(); }
    QPushButton* Command(int n) const {
        return Child<QPushButton>(form_.get(),
                                  QByteArray("Command" + QByteArray::number(n)).constData());
    }
    void ResetEntries();
    bool OpenPlane();
    void HoverPlane();

    // Declared before form_, which is built on it, so that the record is destroyed after the
    // window.
    CircuitState state_;
    std::unique_ptr<Form1> form_;
    QSet<QString> textsTried_;
    int rowsRun_ = 0;
    int movesChecked_ = 0;
};

void AdversarialEntries::initTestCase() {
    // Set before the window is made: the expected results are written with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    form_ = std::make_unique<Form1>(state_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

    // Every result box holds a number before the hostile rows begin.
    QCOMPARE(ClickCollectingMessages(Command(1)), QStringList());
    QCOMPARE(ClickCollectingMessages(Command(2)), QStringList());
    // Source 100, internal 50 and 20, load 50 and -20: 100^2 * 50 / ((50 + 50)^2 + (20 - 20)^2) is
    // 50. The grid finds the same load at i = 30, where 500 / 300 * 30 is 50, and j = 135, where
    // 200 / 150 * (135 - 150) is -20.
    QCOMPARE(BoxText("Label12"), QStringLiteral("50"));
    QCOMPARE(BoxText("Label7"), QStringLiteral("50,000"));
    QCOMPARE(BoxText("Label8"), QStringLiteral("50,000"));
    QCOMPARE(BoxText("Label9"), QStringLiteral("-20,000"));
    QVERIFY(OpenPlane());
}

void AdversarialEntries::ResetEntries() {
    for (std::size_t n = 0; n < std::size(kEntryNames); ++n)
        if (EntryNamed(kEntryNames[n])->text() != QLatin1String(kDefaults[n]))
            TypeInto(EntryNamed(kEntryNames[n]), QLatin1String(kDefaults[n]));
}

// Opens the plane with the default entries, the main window beside it so that
// the pointer over the plot reaches the plot.
bool AdversarialEntries::OpenPlane() {
    // A plane that is already open is kept and the entries are not touched, so table() still has
    // to reset them itself.
    if (PlaneWindowOrNull())
        return true;
    // A hostile text left by the row before would make Command3 refuse to open the plane.
    ResetEntries();
    if (!ClickCollectingMessages(Command(3)).isEmpty())
        return false;
    QWidget* form2 = PlaneWindowOrNull();
    if (!form2 || !QTest::qWaitForWindowExposed(form2))
        return false;
    form_->move(form2->frameGeometry().right() + 40, 0);
    return true;
}

// The read-out under the pointer at several places, with whatever the entries
// hold now: every move writes a number (or says it has none) in both places.
void AdversarialEntries::HoverPlane() {
    // After a refused Command3 there is no plane, and the read-out checks are left out.
    QWidget* form2 = PlaneWindowOrNull();
    if (!form2)
        return;
    auto* plot = Child<QWidget>(form2, "Picture1");
    auto* pl = Child<QLabel>(form2, "Label1");
    static const QRegularExpression power(QStringLiteral("^-?\\d+,\\d{3}(E[+-]\\d+)?$"));
    // The quote after the first ohm is part of the expected text. RL has three decimals and XL
    // two, each with an optional exponent.
    static const QRegularExpression tip(QStringLiteral(
        "^RL = -?\\d+,\\d{3}(E[+-]\\d+)? ohm\" ; XL = -?\\d+,\\d{2}(E[+-]\\d+)? ohm$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // Fractions of the plot's inner width and height: the centre, a place near the left edge and
    // three corners.
    const double places[][2] = {{0.5, 0.5}, {0.1, 0.55}, {0.01, 0.01}, {0.99, 0.99}, {0.99, 0.02}};
    for (const auto& place : places) {
        // Blank both first, so that a move that does not reach the read-out shows.
        plot->setToolTip(QString());
        pl->setText(QString());
        const QRect inside = plot->contentsRect();
        const QPoint at(inside.x() + int(place[0] * inside.width()),
                        inside.y() + int(place[1] * inside.height()));
        QTest::mouseMove(plot, at);
        const QString toolTip = plot->toolTip();
        const QString powerText = pl->text();
        QVERIFY2((power.match(powerText).hasMatch() && !ShowsBadNumber(powerText)) ||
                     powerText == QLatin1String("non definita"),
                 qPrintable(QStringLiteral("Label1 shows \"%1\"").arg(powerText)));
        // A tooltip has either the full form or no digit at all, so a half-written number fails.
        QVERIFY2(!ShowsBadNumber(toolTip) &&
                     (tip.match(toolTip).hasMatch() || !digit.match(toolTip).hasMatch()),
                 qPrintable(QStringLiteral("tooltip \"%1\"").arg(toolTip)));
        ++movesChecked_;
    }
}

void AdversarialEntries::table_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");     // empty: none expected
    QTest::addColumn<QStringList>("results"); // the command's boxes afterwards, when known

    auto add = [this](int command, const QStringList& names, const QStringList& texts,
                      const QString& message, const QStringList& results = {}) {
        QString name = QStringLiteral("C%1").arg(command);
        for (qsizetype n = 0; n < names.size(); ++n)
            name += QLatin1Char(' ') + names[n] + QLatin1Char('=') + Shown(texts[n]);
        for (const QString& t : texts)
            textsTried_.insert(t);
        QTest::newRow(name.toUtf8().constData()) << command << names << texts << message << results;
    };

    // Texts refused by the check, in every entry that each command checks.
    const QStringList refused = {QString(), " ",          "1,5",      "12 ",     "\uff11\uff12",
                                 "\u22125", "1 2",        "1.5x",     "\u00a05", "1\t",
                                 "nan",     "inf",        "Infinity", "0x1A",    "\u00bd",
                                 "\u0663",  "1\u202f000", "5\u00b7"};
    for (int command = 1; command <= 3; ++command)
        for (const QString& entry : command == 1 ? kCommand1Entries : kGridEntries)
            for (const QString& text : refused)
                add(command, {entry}, {text}, text.isEmpty() ? Forgot(entry) : InputError(entry));

    // The first refused entry is the one reported, whatever follows it.
    add(1, {"Text1", "Text3"}, {"1,5", ""}, InputError("Text1"));
    add(1, {"Text4", "Text5"}, {"", "x"}, Forgot("Text4"));
    for (int command = 2; command <= 3; ++command) {
        add(command, {"Text2", "Text6"}, {"", "1,5"}, Forgot("Text2"));
        add(command, {"Text6", "Text7"}, {"40000", "0,5"}, InputError("Text7"));
        add(command, {"Text7", "Text6"}, {"", "0"}, Forgot("Text7"));
    }

    // Numbers beyond the double range, or whose powers leave it.
    const QStringList huge = {"1E400", "-1E400", "1e308", "1E200", kHundredThousandDigits};
    for (const QString& text : huge)
        for (const QString& entry : kCommand1Entries)
            if (!(text == QLatin1String("1E200") && entry != QLatin1String("Text1")))
                add(1, {entry}, {text}, kTooLarge);
    for (int command = 2; command <= 3; ++command) {
        for (const QString& text : huge) {
            for (const QString& entry : QStringList{"Text1", "Text2", "Text3", "Text7"}) {
                if (text == QLatin1String("1E200") && entry != QLatin1String("Text1"))
                    continue;
                const bool negativeK = entry == QLatin1String("Text7") && text.startsWith('-');
                add(command, {entry}, {text}, negativeK ? KMessage(command) : kTooLarge);
            }
            add(command, {"Text6"}, {text}, kBadN);
        }
    }

    // Numbers that underflow to zero.
    add(1, {"Text1"}, {"1E-400"}, {}, {"0"});
    add(1, {"Text2"}, {"1E-400"}, {}, {"200"});
    add(1, {"Text3"}, {"1E-400"}, {}, {"48,0769230769231"});
    add(1, {"Text4"}, {"1E-400"}, {}, {"0"});
    add(1, {"Text5"}, {"-1E-400"}, {}, {"48,0769230769231"});
    for (int command = 2; command <= 3; ++command) {
        const bool two = command == 2;
        add(command, {"Text1"}, {"1E-400"}, {},
            two ? QStringList{"0,000", "500,000", "200,000"} : QStringList{});
        add(command, {"Text2"}, {"1E-400"}, kZeroGrid);
        add(command, {"Text3"}, {"1E-400"}, {},
            two ? QStringList{"50,000", "50,000", "0,000"} : QStringList{});
        add(command, {"Text6"}, {"1E-400"}, kBadN);
        add(command, {"Text7"}, {"1E-400"}, KMessage(command));
    }

    // Sample counts outside 1..32766, and the k test around 1.
    for (int command = 2; command <= 3; ++command) {
        for (const QString& text :
             QStringList{"0", "-5", "32767", "40000", "1E9", "0.4", "-32768.5", "e5"})
            add(command, {"Text6"}, {text}, kBadN);
        add(command, {"Text7"}, {"1"}, KMessage(command));
        add(command, {"Text7"}, {"-"}, KMessage(command));
        add(command, {"Text6", "Text7"}, {"0", "1"}, KMessage(command));
    }
    // The smallest grid, 2 x 2: the best of its four loads is 500 - j200.
    add(2, {"Text6"}, {"1"}, {}, {"14,930", "500,000", "-200,000"});
    add(2, {"Text6"}, {"0.5000001"}, {}, {"14,930", "500,000", "-200,000"});

    // Texts that pass the check and read as 0 or end early.
    for (const QString& text : QStringList{"--5", "e5", "-", ".", "+", "+-1", "E"})
        add(1, {"Text1"}, {text}, {}, {"0"});
    add(1, {"Text1"}, {"1e"}, {}, {"0,005"});
    add(1, {"Text4", "Text5"}, {"1.2.3", "-20e+"}, {}, {"4,57763671875"});

    // Long texts whose value is an ordinary number.
    const QString one =
        QLatin1Char('1') + QString(40000, QLatin1Char('0')) + QStringLiteral("e-40000");
    const QString alsoOne =
        QStringLiteral("0.") + QString(50000, QLatin1Char('0')) + QStringLiteral("1e50001");
    add(1, {"Text1"}, {one}, {}, {"0,005"});
    add(1, {"Text1"}, {alsoOne}, {}, {"0,005"});
    add(2, {"Text6"},
        {QLatin1Char('3') + QString(40000, QLatin1Char('0')) + QStringLiteral("e-39998")}, {},
        {"50,000", "50,000", "-20,000"});

    // A power that underflows from below zero shows as a plain zero.
    add(1, {"Text1", "Text4"}, {"1E-200", "-1"}, {}, {"0"});
    add(1, {"Text1", "Text4", "Text5"}, {"1E-200", "-30", "5"}, {}, {"0"});

    // Entries a command does not read leave it alone, whatever they hold.
    add(1, {"Text6", "Text7"}, {"40000", "\uff11\uff12"}, {}, {"50"});
    add(1, {"Text6", "Text7"}, {"", kHundredThousandDigits}, {}, {"50"});
    add(2, {"Text4", "Text5"}, {"1E400", ""}, {}, {"50,000", "50,000", "-20,000"});
    add(3, {"Text4", "Text5"}, {"", "-1E400"}, {});

    // Circuits with no defined power.
    add(1, {"Text4"}, {"-50"}, kZeroLoad);
    add(1, {"Text2", "Text3", "Text4", "Text5"}, {"0", "0", "0", "0"}, kZeroLoad);
    // Not zero, but its squares underflow.
    add(1, {"Text2", "Text3", "Text4", "Text5"}, {"1E-200", "1E-200", "1E-200", "0"}, kTinyLoad);
    add(1, {"Text2", "Text4"}, {"-50", "50"}, kZeroLoad);
    add(1, {"Text2", "Text4"}, {"1E400", "-1E400"}, kTooLarge);
    for (int command = 2; command <= 3; ++command) {
        add(command, {"Text2"}, {"0"}, kZeroGrid);
        add(command, {"Text2", "Text3"}, {"0", "0"}, kZeroGrid);
        add(command, {"Text2", "Text3", "Text6"}, {"-0", "-20", "300"}, kZeroGrid);
        // No load of the grid is a number at all: k Re is infinity times zero.
        add(command, {"Text2", "Text7"}, {"0", "1E400"}, kTooLarge);
    }
}

void AdversarialEntries::table() {
    QFETCH(int, command);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QStringList, results);
    // Counted before the first check, so rows that fail are in the total too.
    ++rowsRun_;

    // The plane is open for the read-out checks, except where Command3 itself
    // has to show whether it opens one.
    if (command == 3)
        QVERIFY(ClosePlaneWindow());
    else
        QVERIFY(OpenPlane());
    // Entries still hold the texts of the row before, and opening the plane resets them only when
    // it was closed.
    ResetEntries();
    for (qsizetype n = 0; n < names.size(); ++n)
        TypeInto(EntryNamed(names[n]), texts[n]);
    // A QLineEdit cuts texts at 32767 characters by default; a shortened text would make the row
    // test something else.
    for (qsizetype n = 0; n < names.size(); ++n)
        QCOMPARE(EntryNamed(names[n])->text(), texts[n]);

    // Taken after typing and before the click, so that a change can only come from the command.
    std::map<QString, QString> before;
    for (const char* box : kResultBoxes)
        before[box] = BoxText(box);

    const QStringList shown = ClickCollectingMessages(Command(command));

    if (!message.isEmpty())
        QCOMPARE(shown, QStringList{message});
    else
        QCOMPARE(shown, QStringList());

    // A command that shows a message may write no box at all, so all four must then keep their old
    // text.
    const QStringList written = message.isEmpty() ? BoxesOf(command) : QStringList();
    for (const char* box : kResultBoxes) {
        const QString now = BoxText(box);
        QVERIFY2(!ShowsBadNumber(now), qPrintable(QStringLiteral("%1 shows \"%2\"").arg(box, now)));
        if (!written.contains(QLatin1String(box)))
            QCOMPARE(now, before[box]);
    }
    // results is filled only in rows without a message; otherwise written would be empty here.
    for (qsizetype n = 0; n < results.size(); ++n)
        QCOMPARE(BoxText(written[n].toLatin1().constData()), results[n]);

    if (command == 3) {
        if (message.isEmpty())
            QVERIFY(PlaneWindowOrNull() != nullptr);
        else
            QVERIFY2(PlaneWindowOrNull() == nullptr, "a refused Command3 opened the plane window");
    }
    // The hostile texts are still in the entries while the pointer moves, so the read-out is
    // tested against them as well.
    HoverPlane();
}

void AdversarialEntries::cleanupTestCase() {
    qInfo("%d rows, %lld distinct entry texts, %d read-outs checked", rowsRun_,
          static_cast<long long>(textsTried_.size()), movesChecked_);
    // The plane goes first, while the main window still exists.
    ClosePlaneWindow();
    form_.reset();
}

QTEST_MAIN(AdversarialEntries)
#include "test_adversarial_entries.moc"
