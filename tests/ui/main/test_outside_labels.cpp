// Texts from outside the program in the labels, titles and tooltips that show
// them (the message boxes have theirs in test_outside_names): a circuit
// file's title and note in the main window's title, its note line, the line's
// tooltip and what a screen reader hears, the title of the grid's progress,
// and a chosen file's name in the sheets dialog. Each shows the text as
// written, markup and all, its control characters as visible marks.
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "FormDriver.h"
#include "core/PowerGrid.h"
#include "tests/ui/export/DialogDriver.h"
#include "ui/common/OutsideText.h"
#include "ui/exercises/SheetsDialog.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

const QString kApp = QStringLiteral("Potenza massima al carico");

// The texts a hostile or careless file holds.
void HostileTexts() {
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << QStringLiteral("<b>grassetto</b> e <i>corsivo</i>");
    QTest::newRow("picture") << QStringLiteral("<img src=\"potmax.png\" width=900>");
    QTest::newRow("link") << QStringLiteral("<a href=\"http:evil\">apri</a>");
    QTest::newRow("entities") << QStringLiteral("a &amp; b &lt; c & d < e");
    QTest::newRow("line break and tab") << QStringLiteral("riga uno\nriga due\tcolonna");
    QTest::newRow("modified mark") << QStringLiteral("rete [*] nuova");
    QTest::newRow("long") << QString(120, QLatin1Char('w'));
}

// What a tooltip shows of its text.
QString ToolTipShown(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace

class OutsideLabelsTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(dir_.isValid());
    }
    void init() { QVERIFY(OpenMainWindow()); }
    void cleanup() { QVERIFY(CloseWindows()); }

    void titleAndNote_data() { HostileTexts(); }
    void titleAndNote() {
        QFETCH(QString, text);
        QJsonObject entries;
        for (const char* field : {"E", "Re", "Xe", "RL", "XL", "N", "k"})
            entries.insert(QLatin1String(field), QStringLiteral("20"));
        const QJsonObject file{{QStringLiteral("formato"), QStringLiteral("potmax-circuito")},
                               {QStringLiteral("versione"), 1},
                               {QStringLiteral("titolo"), text},
                               {QStringLiteral("nota"), text},
                               {QStringLiteral("dati"), entries}};
        const QString path = dir_.filePath(QStringLiteral("ostile.potmax"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(file).toJson());
        out.close();
        form_->OpenCircuitFile(path);

        const QString shown = OutsideText(text);
        QVERIFY(!shown.contains(QLatin1Char('\n')));
        QCOMPARE(form_->windowHandle()->title(), shown + QStringLiteral(" – ") + kApp);
        auto* line = Child<QLabel>(*form_, "CircuitNote");
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QString onLine = line->text();
        if (onLine.endsWith(QChar(0x2026)))
            onLine.chop(1);
        QVERIFY2(shown.startsWith(onLine), qPrintable(line->text()));
        QCOMPARE(ToolTipShown(line->toolTip()), shown);
        QCOMPARE(line->accessibleDescription(), shown);

        // The grid's progress takes the window's title.
        std::atomic<bool> release{false};
        form_->SetGridFill([&release](CircuitState& s, FillControl& c) {
            const ComputeStatus status = ComputePowerGrid(s);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!c.cancel && !release && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return status;
        });
        QString progressTitle;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || !progress->isVisible())
                return;
            progressTitle = progress->windowHandle()->title();
            release = true;
        });
        poll.start(10);
        Type(*form_, "Text7", QStringLiteral("2"));
        QCOMPARE(Press("Command2"), QStringList());
        QCOMPARE(progressTitle, shown + QStringLiteral(" – ") + kApp);
    }

    // The file the sheets went to, named as the user typed it.
    void sheetsFileName_data() {
        QTest::addColumn<QString>("name");
        // A name holds no "/" ("</b>" would be a folder) and no quotes, which
        // the dialog takes for a list of names.
        QTest::newRow("bold") << QStringLiteral("<b>schede.pdf");
        QTest::newRow("picture") << QStringLiteral("<img src=x width=900>.pdf");
        QTest::newRow("heading") << QStringLiteral("<h1>GRANDE.pdf");
        QTest::newRow("entities") << QStringLiteral("a &amp; b &lt; c.pdf");
        QTest::newRow("long") << QString(200, QLatin1Char('s')) + QStringLiteral(".pdf");
    }
    void sheetsFileName() {
        QFETCH(QString, name);
        const QString path = dir_.filePath(name);
        SheetsDialog dialog(std::nullopt, 7, exercises::ExerciseForm{}, form_.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* count = Child<QSpinBox>(dialog, "SheetCount");
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2"));
        SaveWhenAsked(QStringLiteral("Documento PDF (*.pdf)"), path);
        QTest::mouseClick(Child<QPushButton>(dialog, "SaveSheetsPdf"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(path));
        auto* status = Child<QLabel>(dialog, "SheetsStatus");
        const QString expected = QStringLiteral("Salvate 2 schede in «%1».").arg(PathText(path));
        QTRY_COMPARE(Unbroken(status->text()), expected);
        QCOMPARE(status->textFormat(), Qt::PlainText);
        QCOMPARE(status->accessibleDescription(), expected);
        // Whole within the dialog, however long the name: no stretch it
        // cannot break is wider than the label.
        QVERIFY(dialog.width() <= form_->screen()->availableGeometry().width());
        const QFontMetrics metrics(status->font());
        for (const QString& run :
             status->text().split(QRegularExpression(QStringLiteral("[\\s/\\x{200B}-]"))))
            QVERIFY2(metrics.horizontalAdvance(run) <= status->contentsRect().width(),
                     qPrintable(run));
        // and the label has room for all its lines.
        QTRY_VERIFY2(status->height() >= status->heightForWidth(status->width()),
                     qPrintable(QStringLiteral("%1 px for %2")
                                    .arg(status->height())
                                    .arg(status->heightForWidth(status->width()))));
    }
};

QTEST_MAIN(OutsideLabelsTest)
#include "test_outside_labels.moc"
