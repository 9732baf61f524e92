// A long session of pointer moves over the plot while the generator entries
// change: every read-out well formed, and no memory left behind.
#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "GuiDriver.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::robustness;
using namespace potmax::testing;

namespace {

constexpr int kMoves = 100000;
constexpr int kMovesPerEdit = 250;
constexpr int kEditsPerCommand = 20;
// Every text in every generator entry once (the edits cycle through the 60
// pairs), so that caches sized by the longest text seen are full before the
// first measurement.
constexpr int kWarmUpMoves = 60 * kMovesPerEdit;
// The allowance covers the freed blocks malloc keeps cached per thread, which
// it counts as in use; one leaked block per move would be several MB.
constexpr long long kAllowedGrowthBytes = 512 * 1024;

const char* const kGenerator[] = {"Text1", "Text2", "Text3"};
// Texts the read-out meets unchecked: numbers, hostile ones and none at all.
const char* const kEditTexts[] = {"100",   "50",           "20",    "200",    "-20", "0",     "",
                                  "1E400", "-1E400",       "1e308", "1E-400", "abc", "1.2.3", "5E3",
                                  "-",     "\xef\xbc\x91", "1e155", "0.001",  "-50", "12 "};

} // namespace

class ReadoutSoak : public QObject {
    Q_OBJECT

private slots:
    void movesLeaveNoTrace();
};

void ReadoutSoak::movesLeaveNoTrace() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CircuitState state;
    auto form = std::make_unique<Form1>(state);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(ClickCollectingMessages(Child<QPushButton>(form.get(), "Command3")), QStringList());
    QWidget* form2 = PlaneWindowOrNull();
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    form->move(form2->frameGeometry().right() + 40, 0);

    auto* plot = Child<QWidget>(form2, "Picture1");
    auto* pl = Child<QLabel>(form2, "Label1");
    const QRect inside = plot->contentsRect();
    const QRegularExpression tip(QStringLiteral(
        "^RL = -?\\d+,\\d{3}(E[+-]\\d+)? ohm\" ; XL = -?\\d+,\\d{2}(E[+-]\\d+)? ohm$"));
    const QRegularExpression power(QStringLiteral("^-?\\d+,\\d{3}(E[+-]\\d+)?$"));
    const QRegularExpression digit(QStringLiteral("\\d"));

    auto* command2 = Child<QPushButton>(form.get(), "Command2");
    auto* command3 = Child<QPushButton>(form.get(), "Command3");
    // A command on whatever the entries hold: a result or one of the
    // program's messages, and the plane stays where it is.
    int commands = 0;
    auto command = [&](QPushButton* button) -> bool {
        ++commands;
        for (const QString& shown : ClickCollectingMessages(button))
            if (shown.startsWith(QLatin1Char('<'))) {
                qWarning("%s brought up %s", qPrintable(button->objectName()), qPrintable(shown));
                return false;
            }
        return PlaneWindowOrNull() == form2;
    };

    int edits = 0;
    int allEdits = 0;
    int numericTips = 0;
    auto session = [&](int from, int to) -> bool {
        for (int m = from; m < to; ++m) {
            if (m % kMovesPerEdit == 0) {
                const char* entry = kGenerator[edits % 3];
                const char* text = kEditTexts[(edits * 7) % std::size(kEditTexts)];
                TypeInto(Child<QLineEdit>(form.get(), entry), QString::fromUtf8(text));
                ++edits;
                ++allEdits;
                if (edits % kEditsPerCommand == 0 &&
                    !command((edits / kEditsPerCommand) % 2 ? command2 : command3))
                    return false;
            }
            // Inside the border, never twice at one place in a row, and not
            // over the axis label that lies on the plot (it has moves of its own).
            QPoint at(inside.x() + (m * 37) % inside.width(),
                      inside.y() + (m * 53) % inside.height());
            if (plot->childAt(at))
                at.setX(inside.x() + (at.x() - inside.x() + inside.width() / 2) % inside.width());
            // Blanked first, so that a move the read-out does not answer shows.
            plot->setToolTip(QString());
            pl->setText(QString());
            QTest::mouseMove(plot, at);
            const QString toolTip = plot->toolTip();
            const QString powerText = pl->text();
            const bool numeric = tip.match(toolTip).hasMatch();
            numericTips += numeric;
            if (!(numeric || (!toolTip.isEmpty() && !digit.match(toolTip).hasMatch())) ||
                ShowsBadNumber(toolTip)) {
                qWarning("move %d: tooltip \"%s\"", m, qPrintable(toolTip));
                return false;
            }
            if (!((power.match(powerText).hasMatch() && !ShowsBadNumber(powerText)) ||
                  powerText == QLatin1String("non definita"))) {
                qWarning("move %d: Label1 \"%s\"", m, qPrintable(powerText));
                return false;
            }
        }
        return true;
    };

    // Both measurements follow the same entries and the same command on them,
    // so the grid is in the same state at both.
    QVERIFY(session(0, kWarmUpMoves));
    QVERIFY(command(command2));
    const std::size_t heapBefore = HeapBytesInUse();
    const long rssBefore = ProcStatusKb("VmRSS");
    QVERIFY(session(kWarmUpMoves, kWarmUpMoves + kMoves));
    // Back to the texts the warm-up ended with, so that the entries hold
    // what they held at the first measurement.
    edits = 0;
    QVERIFY(session(kWarmUpMoves + kMoves, kWarmUpMoves + kMoves + kWarmUpMoves));
    QVERIFY(command(command2));
    const std::size_t heapAfter = HeapBytesInUse();
    const long rssAfter = ProcStatusKb("VmRSS");

    const long long growth = static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore);
    qInfo("%d moves, %d entry edits, %d commands, %d numeric tooltips; heap in use %zu -> %zu "
          "bytes (%+lld); "
          "VmRSS %ld -> %ld kB",
          kMoves + 2 * kWarmUpMoves, allEdits, commands, numericTips, heapBefore, heapAfter, growth,
          rssBefore, rssAfter);
    QVERIFY2(numericTips > kMoves / 4, "the read-out hardly ever showed a load");
    QVERIFY2(growth <= kAllowedGrowthBytes,
             qPrintable(QStringLiteral("heap grew by %1 bytes").arg(growth)));

    ClosePlaneWindow();
}

QTEST_MAIN(ReadoutSoak)
#include "test_readout_soak.moc"
