// The result boxes of the main window: every number fits its box and reads
// back as the value, and the results can be selected and copied.

#define QTEST_QPA_MOUSE_HANDLING
#include <QClipboard>
#include <QMenu>
#include <QtTest>
#include <cmath>

#include "FormDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Digits of the mantissa from the first non-zero one on: "-0.00120E-05" has 3.
int SignificantDigits(const QString& text) {
    QString digits;
    for (const QChar c : text.left(text.indexOf(QLatin1Char('E')))) // the whole text without E
        if (c.isDigit())
            digits += c;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return static_cast<int>(std::max<qsizetype>(digits.size(), 1));
}

} // namespace

class Form1Results : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
    }
    void cleanup() { QVERIFY(CloseWindows()); }

    // Huge values for each box, in the window's font and in a wider one such
    // as a desktop with larger fonts gives.
    void everyResultFitsAndReadsBack_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("plain"); // a text that fits stays in the plain form
        struct Row {
            const char* name;
            const char* box;
            QStringList edits;
            bool plainAt11; // at the window's own size
        };
        const Row rows[] = {
            {"Pmax plain", "Label7", {"Text1=1e7"}, true},
            {"Pmax 5e13", "Label7", {"Text1=1e8"}, false},
            {"Pmax 8e14", "Label7", {"Text1=4e8"}, false},
            {"Pmax 5e15", "Label7", {"Text1=1e9"}, false},
            {"Pmax 5e197", "Label7", {"Text1=1e100"}, false},
            {"RLott 1e11", "Label8", {"Text2=1e11"}, true},
            {"RLott 1e13", "Label8", {"Text2=1e13"}, false},
            {"RLott 1e14", "Label8", {"Text2=1e14"}, false},
            {"RLott 1e100", "Label8", {"Text1=1e100", "Text2=1e100"}, false},
            {"XLott -1e11", "Label9", {"Text3=1e11"}, true},
            {"XLott -1e13", "Label9", {"Text3=1e13"}, false},
            {"XLott 4e13", "Label9", {"Text3=-4e13"}, false},
            {"XLott -1e100", "Label9", {"Text1=1e100", "Text3=1e100"}, false},
            {"P 15 digits", "Label12", {"Text4=25"}, true},
            {"P tiny", "Label12", {"Text1=1.1e-50", "Text4=-30.3"}, false},
            {"P small", "Label12", {"Text1=0.12345678901", "Text4=-30.3"}, true},
            {"P 1e14", "Label12", {"Text1=1e8", "Text4=25"}, true},
            {"P huge", "Label12", {"Text1=1e150"}, false},
        };
        for (const Row& r : rows) {
            QTest::newRow(r.name) << QString::fromLatin1(r.box) << r.edits << 11 << r.plainAt11;
            QTest::newRow(qPrintable(QStringLiteral("%1, wide font").arg(QLatin1String(r.name))))
                << QString::fromLatin1(r.box) << r.edits << 16 << false;
        }
    }
    void everyResultFitsAndReadsBack() {
        QFETCH(QString, box);
        QFETCH(QStringList, edits);
        QFETCH(int, pixelSize);
        QFETCH(bool, plain);
        auto* label = Child<QLabel>(*form_, box.toLatin1().constData());
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
        Apply(*form_, edits);
        const bool load = box == QLatin1String("Label12");
        QCOMPARE(Press(load ? "Command1" : "Command2"), QStringList());
        const double value = load                             ? state_->P
                             : box == QLatin1String("Label7") ? state_->Pmax
                             : box == QLatin1String("Label8") ? state_->RLott
                                                              : state_->XLott;
        const QString text = label->text();
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(text));
        // As the user sees it: the first column inside the border holds no
        // stroke, so nothing of the number is cut off on the left.
        const QImage image = label->grab().toImage();
        const QRect inside = label->contentsRect();
        const QColor ground = label->palette().color(label->backgroundRole());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            QVERIFY2(image.pixelColor(inside.left(), y) == ground, qPrintable(text));
        bool read = false;
        const double shown = QLocale::c().toDouble(text, &read);
        QVERIFY2(read, qPrintable(text));
        // Three decimals, or the significant digits shown for the load power.
        const int digits = SignificantDigits(text);
        const double allowed = load ? std::fabs(value) * 0.5 * std::pow(10.0, 1 - digits) * 1.000001
                                    : std::max(5e-4, std::fabs(value) * 5e-4) * 1.000001;
        QVERIFY2(std::fabs(shown - value) <= allowed,
                 qPrintable(QStringLiteral("%1 for %2").arg(text).arg(value, 0, 'g', 17)));
        if (plain)
            QVERIFY2(!text.contains(QLatin1Char('E')), qPrintable(text));
    }

    void copyResultsThroughTheContextMenu() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QGuiApplication::clipboard()->clear();
        QCOMPARE(Press("Command1"), QStringList());
        auto* label8 = Child<QLabel>(*form_, "Label8");
        const QStringList offered = PickFromContextMenu(label8, QPoint(5, 5), "Copia risultati");
        QCOMPARE(offered, QStringList({"Copia", "Seleziona tutto", "Copia risultati"}));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("P = 50 W\nPmax = non calcolato\nRL[ott] = non calcolato\n"
                                "XL[ott] = non calcolato\n"));

        QCOMPARE(Press("Command2"), QStringList());
        // The window's ground offers it as well.
        auto* caption = Child<QLabel>(*form_, "Label10");
        QCOMPARE(PickFromContextMenu(caption, QPoint(3, 3), "Copia risultati"),
                 QStringList({"Copia risultati"}));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("P = 50 W\nPmax = 50,000 W\nRL[ott] = 50,000 ohm\n"
                                "XL[ott] = -20,000 ohm\n"));

        // "Copia" takes the one box.
        PickFromContextMenu(Child<QLabel>(*form_, "Label9"), QPoint(5, 5), "Copia");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-20,000"));
    }

    void aResultIsSelectedAndCopiedWithMouseAndKeyboard() {
        QCOMPARE(Press("Command2"), QStringList());
        auto* label7 = Child<QLabel>(*form_, "Label7");
        QGuiApplication::clipboard()->clear();
        // Dragged over from the right edge to the left one.
        const QRect inside = label7->contentsRect();
        const QPoint from(inside.right() - 1, inside.center().y());
        const QPoint to(inside.left() + 1, inside.center().y());
        QTest::mousePress(label7, Qt::LeftButton, {}, from);
        QTest::mouseMove(label7, from - QPoint(30, 0));
        QTest::mouseMove(label7, to);
        QTest::mouseRelease(label7, Qt::LeftButton, {}, to);
        QCOMPARE(label7->selectedText(), QStringLiteral("50.000"));
        QTest::keyClick(label7, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("50.000"));

        // By keyboard once clicked into: the last three characters.
        auto* label9 = Child<QLabel>(*form_, "Label9");
        QTest::mouseClick(label9, Qt::LeftButton, {}, label9->contentsRect().center());
        QTRY_COMPARE(QApplication::focusWidget(), label9);
        QTest::keyClick(label9, Qt::Key_End);
        for (int n = 0; n < 3; ++n)
            QTest::keyClick(label9, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(label9, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("000"));
        // Still no stop of the tab order: Tab leaves for the first control.
        QTest::keyClick(label9, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != label9);
        QVERIFY(!QStringList({"Label12", "Label7", "Label8", "Label9"})
                     .contains(QApplication::focusWidget()->objectName()));
    }
};

QTEST_MAIN(Form1Results)
#include "test_form1_results.moc"
