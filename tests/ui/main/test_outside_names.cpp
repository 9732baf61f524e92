// Texts from outside the program shown as they are: file names that hold
// markup, control characters or no valid UTF-8 in the message boxes, the
// true cause of a refusal, and a circuit file's texts kept to the character.
#include <fcntl.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "FormDriver.h"
#include "core/CircuitState.h"
#include "tests/support/MessageTexts.h"
#include "ui/common/OutsideText.h"
#include "ui/files/CircuitFile.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

QString Refusal(const QString& path, const QString& cause) {
    return QStringLiteral("Il file «%1» non è stato aperto: %2.").arg(PathText(path), cause);
}

// What the open command shows for path, from the box itself.
struct BoxSeen {
    QString text;   // as the label holds it
    QString copied; // what Ctrl+C puts on the clipboard
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
    int labelHeight = 0;
    int labelWidth = 0;
    int widestRun = 0;
    Qt::TextInteractionFlags selectable;
};

BoxSeen OpenShowing(Form1& form, const QString& path) {
    BoxSeen shown;
    // Looked for at every turn of the event loop, the message's own among
    // them, until it is up: no guess at how long it takes to come.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        shown.text = box->text();
        shown.format = box->textFormat();
        shown.size = box->size();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelHeight = label->height();
            shown.labelWidth = label->contentsRect().width();
            // The widest stretch the label cannot break: it must fit.
            const QFontMetrics metrics(label->font());
            for (const QString& run :
                 label->text().split(QRegularExpression(QStringLiteral("[\\s/\\x{200B}-]"))))
                shown.widestRun = std::max(shown.widestRun, metrics.horizontalAdvance(run));
        }
        // Selected in the label and copied, as a user takes a path away.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setFocus();
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            shown.copied = QGuiApplication::clipboard()->text();
            shown.selectable = label->textInteractionFlags();
        }
        box->done(QMessageBox::Ok);
    });
    watch.start();
    form.OpenCircuitFile(path);
    watch.stop();
    return shown;
}

// A file whose name is the given bytes, in dir, holding text.
QString RawNamedFile(const QString& dir, const QByteArray& name, const QByteArray& text) {
    const QByteArray path = QFile::encodeName(dir) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return {};
    const bool whole = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return whole ? QFile::decodeName(path) : QString();
}

} // namespace

class OutsideNamesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    CircuitState state_;
    std::unique_ptr<Form1> form_;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(dir_.isValid());
        form_ = std::make_unique<Form1>(state_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Each hostile name is shown quickly (the box opens at all: nested tables
    // laid out as rich text take longer than a test's life), whole, literally
    // and within the screen, and copied back as it is.
    void hostileNamesShownAsWritten_data() {
        QTest::addColumn<QString>("name");
        QString tables;
        for (int n = 0; n < 16; ++n)
            tables += QStringLiteral("<table><tr><td>");
        QTest::newRow("nested tables") << tables + QStringLiteral("x.potmax");
        QTest::newRow("picture") << QStringLiteral("<img src=\"potmax.png\" width=900>.potmax");
        QTest::newRow("link") << QStringLiteral("<a href=\"http:evil\">apri</a>.potmax");
        QTest::newRow("heading") << QStringLiteral("<h1>GRANDE</h1>.potmax");
        QTest::newRow("entities") << QStringLiteral("a &amp; b &lt; c & d < e.potmax");
        QTest::newRow("very long") << QString(250, QLatin1Char('w')) + QStringLiteral(".potmax");
        QTest::newRow("newline and tab") << QStringLiteral("riga uno\nriga due\tcolonna.potmax");
    }
    void hostileNamesShownAsWritten() {
        QFETCH(QString, name);
        const QString path = dir_.filePath(name);
        QVERIFY(!QFile::exists(path));
        const BoxSeen shown = OpenShowing(*form_, path);
        QCOMPARE(shown.format, Qt::PlainText);
        const QString expected = Refusal(path, QStringLiteral("non esiste"));
        QCOMPARE(Unbroken(shown.text), expected);
        QVERIFY2(shown.copied.contains(expected), qPrintable(shown.copied));
        QVERIFY(!shown.copied.contains(QChar(0x200B)));
        QVERIFY(!shown.text.contains(QLatin1Char('\n')));
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY2(shown.size.width() <= screen.width(),
                 qPrintable(QString::number(shown.size.width())));
        QVERIFY2(shown.widestRun <= shown.labelWidth,
                 qPrintable(QStringLiteral("a run of %1 px in %2 px")
                                .arg(shown.widestRun)
                                .arg(shown.labelWidth)));
    }

    // A name too long for one line wraps onto more lines rather than lose its end.
    void longNamesWrapWhole() {
        const BoxSeen shortName = OpenShowing(*form_, dir_.filePath(QStringLiteral("x.potmax")));
        const BoxSeen longName =
            OpenShowing(*form_, dir_.filePath(QString(250, QLatin1Char('w')) + ".potmax"));
        QVERIFY(shortName.labelHeight > 0);
        QVERIFY2(longName.labelHeight >= 3 * shortName.labelHeight / 2,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(longName.labelHeight)
                                .arg(shortName.labelHeight)));
    }

    // A file that is there, with markup and a newline in its name, is refused
    // for what it holds, its name shown literally.
    void existingHostileFile() {
        const QString path =
            RawNamedFile(dir_.path(), "<b>nota\n<i>.potmax", QByteArrayLiteral("non JSON"));
        QVERIFY(!path.isEmpty());
        const BoxSeen shown = OpenShowing(*form_, path);
        QCOMPARE(Unbroken(shown.text),
                 Refusal(path, QStringLiteral("non è un file di circuito di potmax")));
        QVERIFY(shown.text.contains(QStringLiteral("<b>nota\u240a<i>.potmax")));
    }

    // The causes as they are, not "non esiste".
    void trueCausesOfMissingFiles() {
        const QString a = dir_.filePath(QStringLiteral("giro-a.potmax"));
        const QString b = dir_.filePath(QStringLiteral("giro-b.potmax"));
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        QCOMPARE(Unbroken(OpenShowing(*form_, a).text),
                 Refusal(a, QStringLiteral("è un giro di collegamenti simbolici che non arriva a "
                                           "nessun file")));

        // A name that is no UTF-8: the system's decoding cannot name it again.
        const QString latin1 =
            RawNamedFile(dir_.path(), "perch\xe9.potmax", QByteArrayLiteral("{}"));
        QVERIFY(!latin1.isEmpty());
        QVERIFY(latin1.contains(QChar::ReplacementCharacter));
        QCOMPARE(Unbroken(OpenShowing(*form_, latin1).text),
                 Refusal(latin1, QStringLiteral("non si può leggere: il suo nome non è scritto "
                                                "in UTF-8")));
        ::unlink(QByteArray(QFile::encodeName(dir_.path()) + "/perch\xe9.potmax").constData());
        // Merely missing stays missing.
        const QString none = dir_.filePath(QStringLiteral("nessuno.potmax"));
        QCOMPARE(Unbroken(OpenShowing(*form_, none).text),
                 Refusal(none, QStringLiteral("non esiste")));
    }

    // A U+FEFF at the start of any text of the file comes back on open and
    // goes out again on save, as the file wrote it; one that begins the file
    // is no text of it.
    void byteOrderMarksKept() {
        const QByteArray mark("\xEF\xBB\xBF");
        const QByteArray file = mark +
                                "{\"formato\": \"potmax-circuito\", \"versione\": 1, "
                                "\"titolo\": \"" +
                                mark + "Titolo\", \"nota\": \"" + mark +
                                "Nota\", \"dati\": {\"E\": \"" + mark +
                                "100\", \"Re\": \"50\", "
                                "\"Xe\": \"20\", \"RL\": \"50\", \"XL\": \"-20\", \"N\": \"300\", "
                                "\"k\": \"10\"}}";
        const QString path = dir_.filePath(QStringLiteral("segni.potmax"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), file.size());
        out.close();
        const CircuitOpening opening = ReadCircuitFile(path);
        QVERIFY2(opening.circuit.has_value(), qPrintable(opening.message));
        const std::string bom = mark.toStdString();
        QCOMPARE(QByteArray::fromStdString(opening.circuit->title), mark + "Titolo");
        QCOMPARE(QByteArray::fromStdString(opening.circuit->note), mark + "Nota");
        QCOMPARE(QByteArray::fromStdString(opening.circuit->entries.E), mark + "100");
        const QByteArray saved = CircuitFileBytes(*opening.circuit);
        QVERIFY(!saved.startsWith(mark));
        QCOMPARE(saved.count(mark), 3);
        // And the entry shows it, for the commands to refuse as they would.
        form_->OpenCircuitFile(path);
        QCOMPARE(Child<QLineEdit>(*form_, "Text1")->text(), QStringLiteral("\ufeff100"));
    }

    // Too small to compute is not zero: the squares of a tiny Re underflow.
    void tinyImpedanceCalledTooSmall_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("load power, tiny") << QStringList{"Text2=1e-300", "Text4=0", "Text5=-20"}
                                          << "Command1" << Utf8(kLoadTinyText);
        QTest::newRow("load power, zero") << QStringList{"Text2=50", "Text4=-50", "Text5=-20"}
                                          << "Command1" << Utf8(kLoadZeroText);
        QTest::newRow("grid, tiny") << QStringList{"Text2=1e-200", "Text3=1e-200", "Text6=8"}
                                    << "Command2" << Utf8(kGridTinyText);
        // Cell (0, 1) is 0 + j0 exactly; the cells round it only underflow.
        QTest::newRow("grid, zero") << QStringList{"Text2=0", "Text3=1e-200", "Text6=4", "Text7=2"}
                                    << "Command2" << Utf8(kGridZeroText);
    }
    void tinyImpedanceCalledTooSmall() {
        QFETCH(QStringList, edits);
        QFETCH(QString, button);
        QFETCH(QString, message);
        form_->SetEntryTexts({"100", "50", "20", "50", "-20", "300", "10"});
        Apply(*form_, edits);
        QCOMPARE(Click(*form_, button.toLatin1().constData()), QStringList{message});
    }
};

QTEST_MAIN(OutsideNamesTest)
#include "test_outside_names.moc"
