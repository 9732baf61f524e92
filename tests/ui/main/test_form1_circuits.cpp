// Circuits kept in files: saved and opened through the menu and the real
// file dialogs, the texts kept as typed; every file that cannot be used
// changes nothing and names itself and its cause; the examples; a file
// dropped on the window.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "FormDriver.h"
#include "MenuDriver.h"
#include "tests/ui/export/DialogDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The order matters: position n here pairs with the nth text of every list in these tests, and
// with E, Re, Xe, RL, XL, N, k in a circuit file. That is why a file holding "1" to "7" is
// expected back as "1" to "7".
const char* const kEntries[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};

// Reads the texts as the entries hold them, with no conversion, so that " 20" and "20" count as
// different in a comparison.
QStringList Entries(const QWidget& form) {
    QStringList texts;
    for (const char* name : kEntries)
        texts << Child<QLineEdit>(form, name)->text();
    return texts;
}

// The list must hold at least seven texts, one for each name in kEntries, since it is indexed
// without a check of its length.
void TypeEntries(QWidget& form, const QStringList& texts) {
    for (int n = 0; n < 7; ++n)
        Type(form, kEntries[n], texts[n]);
}

// WriteOnly empties a file that already exists, so rows can share one path. A short write counts
// as failure, and the file is closed on return, before the program under test opens it.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty. Parsed as JSON that gives an object without fields,
// so the test fails at its first comparison of a field.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A whole circuit file with the seven fields; extra is put in the object as is.
QByteArray CircuitFile(const QByteArray& extra = {}, const QByteArray& entries = {}) {
    // The two arguments sit at different depths and bring their own commas. extra stands between
    // "versione" and "dati" and must end with one, as in "titolo": 3, while entries follows "k"
    // inside "dati" and must begin with one, as in , "f": 50. The spacing matters too, because the
    // rows below replace exact pieces of this text.
    return R"({"formato": "potmax-circuito", "versione": 1, )" + extra +
           R"( "dati": {"E": "1", "Re": "2", "Xe": "3", "RL": "4", "XL": "5", "N": "6", "k": "7")" +
           entries + "}}";
}

// Both values go into one arg() call, which fills the places in a single pass: a percent sign and
// digit in the path is not taken for a place to fill. The path is shown with the platform's
// separators.
QString Refusal(const QString& path, const QString& cause) {
    return QStringLiteral("Il file «%1» non è stato aperto: %2.")
        .arg(QDir::toNativeSeparators(path), cause);
}

// Picks the file in the open dialog by typing its name, as a user does.
void OpenWhenAsked(const QString& path) {
    // The path is captured by copy, since this function returns before the dialog opens and the
    // lambda runs later. It therefore has to be called before the action that opens the dialog.
    WhenModal<QFileDialog>([=](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Apri circuito"));
        QCOMPARE(dialog->nameFilters().first(), QStringLiteral("Circuiti di potmax (*.potmax)"));
        // With the directory set first, the bare file name typed below is enough to name the file.
        dialog->setDirectory(QFileInfo(path).path());
        // This object name, like "buttonBox" below, belongs to the dialog that Qt draws itself. A
        // native dialog has no such children, and the test would stop at the QVERIFY.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setFocus();
        TypeInto(edit, QFileInfo(path).fileName());
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        QVERIFY(open);
        // Polls while events are processed, because the dialog may enable the button some time
        // after the name is typed. Clicking a disabled button would do nothing and leave the
        // dialog open.
        QTRY_VERIFY(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
    });
}

// Drops the URLs (with their text, as file managers give it) on the widget;
// whether it took them.
bool Drop(QWidget& target, const QList<QUrl>& urls, const QString& text = {}) {
    QMimeData data;
    // Without URLs the data must not offer the URL format at all, so that a drop of plain text is
    // seen as text alone.
    if (!urls.isEmpty())
        data.setUrls(urls);
    // A given text wins. With URLs and no text the first URL stands in, so an entry that took the
    // drop as text would show that URL, which the comparison of the entries then catches.
    data.setText(text.isEmpty() && !urls.isEmpty() ? urls.first().toString() : text);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the handler has run, so the answer can be read at once. A refused
    // enter ends the drag here, as in a real one, where no drop would follow.
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// Answers the message boxes, and only them (the file dialogs are the
// test's own): Yes to a question, else OK. The texts in order.
class BoxAnswerer {
public:
    // A box opened by a command blocks its caller, so the answer has to come from the box's own
    // event loop. A timer of interval 0 fires on the passes of that loop too. The connection ends
    // with timer_, hence the captured this cannot outlive the object.
    BoxAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The cast gives null for a file dialog, which is thereby left alone. A box not yet
            // visible waits for a later tick, and one already clicked is skipped while it closes,
            // or its text would be listed twice.
            if (!box || !box->isVisible() || box == answered_)
                return;
            // Held in a QPointer, which turns null when the box is deleted. A later box that
            // happens to get the same address is then still answered.
            answered_ = box;
            texts << box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes);
            // Yes is tried first, so a question about replacing a file is agreed to and the save
            // goes on. A plain message has no Yes button and gets OK.
            if (!button)
                button = box->button(QMessageBox::Ok);
            // A box with neither button is rejected, since leaving it open would block the test
            // for good.
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

// Differs in every position from the "1" to "7" of CircuitFile(). An entry wrongly filled, or
// wrongly left alone, therefore shows in the comparison.
const QStringList kTyped{"12", "7.5", "-3", "40", "0", "50", "6"};

} // namespace

// Each test, and each row of a table, gets a new window from init(), while dir_ lasts for the
// whole run. Files written by one row are thus still there for the next, so a path is either
// overwritten by Write(), used once, or removed before a save. The helpers below first arrange the
// answer to the file dialog, then start a BoxAnswerer, and only then choose the menu item, which
// blocks until the dialogs are done.
class Form1Circuits : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // "Apri circuito…" from the menu: the texts of the messages it showed.
    QStringList OpenFromMenu(const QString& path) {
        // Has to precede the menu choice: once the dialog is open, control does not come back here
        // until it is closed.
        OpenWhenAsked(path);
        BoxAnswerer answerer;
        // An empty list means that no message was shown. The placeholder keeps a failed menu
        // choice from passing for that.
        if (!ChooseInMenu(*form_, {"Apri circuito…"}))
            return {QStringLiteral("<no menu item>")};
        return answerer.texts;
    }
    // Works like OpenFromMenu(). If the path already exists, the question about replacing it is
    // answered Yes and its text is listed too, so callers that expect an empty list must pass a
    // new path.
    QStringList SaveFromMenu(const QString& path) {
        SaveWhenAsked(QStringLiteral("Circuiti di potmax (*.potmax)"), path);
        BoxAnswerer answerer;
        if (!ChooseInMenu(*form_, {"Salva circuito…"}))
            return {QStringLiteral("<no menu item>")};
        return answerer.texts;
    }

private slots:
    void initTestCase() {
        // Sends the standard writable locations to test directories, so that a run does not touch
        // the user's own files. It has to come before the first window is opened.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
    }
    void init() {
        // Set before the window exists, so numbers are written with a decimal point whatever the
        // language of the machine.
        QLocale::setDefault(QLocale::c());
        QVERIFY(OpenMainWindow());
        // Shortcuts such as Ctrl+O work only in the active window, and activation is asynchronous
        // on many platforms, hence the wait that follows.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { QVERIFY(CloseWindows()); }

    // The texts come back exactly as typed, numbers or not; nothing runs.
    void roundTrip() {
        // Texts that a conversion to a number and back would change: "1.5E2" would become 150, "
        // 20" would lose its blank and "-0" its sign or form. "3OO" with letters and "12,5" with a
        // comma stand for texts that the commands refuse but a file must still keep.
        const QStringList typed{"1.5E2", "50", " 20", "-0", "1e-3", "3OO", "12,5"};
        TypeEntries(*form_, typed);
        const QString path = Path("prova");
        QCOMPARE(SaveFromMenu(path), QStringList());
        // The dialog's type adds the suffix.
        const QByteArray bytes = Read(path + QStringLiteral(".potmax"));
        // Parsed here instead of being read through the program, so that a mistake made alike in
        // writing and reading cannot hide.
        const QJsonObject saved = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(saved.value(QStringLiteral("formato")).toString(),
                 QStringLiteral("potmax-circuito"));
        // toInt() gives 0 for a text or a missing field, so this holds only if the version was
        // written as the number 1.
        QCOMPARE(saved.value(QStringLiteral("versione")).toInt(), 1);
        QCOMPARE(
            saved.value(QStringLiteral("dati")).toObject().value(QStringLiteral("E")).toString(),
            QStringLiteral("1.5E2"));
        // A circuit that was typed has no title, and the field is then left out of the file, not
        // written as an empty text.
        QVERIFY(!saved.contains(QStringLiteral("titolo")));

        // Other texts are typed over the saved ones. Without this step an open that did nothing
        // would pass the comparison below.
        TypeEntries(*form_, kTyped);
        QCOMPARE(OpenFromMenu(path + QStringLiteral(".potmax")), QStringList());
        QCOMPARE(Entries(*form_), typed);
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));
    }

    // Ctrl+O and Ctrl+S in the window reach the same dialogs.
    void keys() {
        TypeEntries(*form_, kTyped);
        const QString path = Path("tasti.potmax");
        SaveWhenAsked(QStringLiteral("Circuiti di potmax (*.potmax)"), path);
        // The key goes to an entry, not to the window, to show that an entry with the focus does
        // not keep it for itself. The file is looked for right after, so the click must return
        // only when the save is over.
        QTest::keyClick(Child<QLineEdit>(*form_, "Text1"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(path));
        // Each text differs from the one saved, so equality with kTyped at the end proves that all
        // seven were read back.
        TypeEntries(*form_, {"1", "1", "1", "1", "1", "1", "2"});
        // The keys are the window's once the dialog has given it back.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        OpenWhenAsked(path);
        QTest::keyClick(Child<QLineEdit>(*form_, "Text4"), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Entries(*form_), kTyped);
    }

    // Most rows change one piece of a valid file, so the cause can only be that piece. replace()
    // does nothing when the piece is not found: after a change to the layout of CircuitFile() a
    // row would hold a valid file, and the test would fail for want of a message.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        const QString notCircuit = QStringLiteral("non è un file di circuito di potmax");
        const auto notText = [](const char* field) {
            return QStringLiteral("il campo «%1» non è un testo").arg(QLatin1String(field));
        };
        const QString badVersion =
            QStringLiteral("il campo «versione» non è un numero di versione");
        // clang-format off
        QTest::newRow("text") << QByteArray("appunti della lezione\n") << notCircuit;
        QTest::newRow("empty") << QByteArray() << notCircuit;
        // Cuts off the closing quote of the last text and both braces, which leaves JSON that ends
        // within a string.
        QTest::newRow("cut short") << CircuitFile().chopped(3) << notCircuit;
        // Valid JSON that even contains the format's name, but not an object, so there is no field
        // to find it in.
        QTest::newRow("array") << QByteArray("[\"potmax-circuito\", 1]") << notCircuit;
        // The bytes FF and FE never occur in UTF-8. They stand in the note, a field that could be
        // left out, and still the whole file is refused.
        QTest::newRow("bad UTF-8") << CircuitFile("\"nota\": \"\xff\xfe\",") << notCircuit;
        QTest::newRow("other format")
            << QByteArray(CircuitFile()).replace("potmax-circuito", "potmax-mappa") << notCircuit;
        QTest::newRow("format a number")
            << QByteArray(CircuitFile()).replace("\"potmax-circuito\"", "1") << notCircuit;
        // The comma goes with the field, here and in the next row, so what is left is valid JSON
        // and the refusal concerns the missing field, not the syntax.
        QTest::newRow("no format")
            << QByteArray(CircuitFile()).replace("\"formato\": \"potmax-circuito\",", "") << notCircuit;
        QTest::newRow("no version")
            << QByteArray(CircuitFile()).replace("\"versione\": 1,", "")
            << QStringLiteral("manca il campo «versione»");
        QTest::newRow("version a text")
            << QByteArray(CircuitFile()).replace("\"versione\": 1", "\"versione\": \"1\"") << badVersion;
        // A version must be a whole number of at least 1. Both 1.5 and the 0 of the next row are
        // called no version at all, while 2 is a proper version and gets a message of its own.
        QTest::newRow("version 1.5")
            << QByteArray(CircuitFile()).replace("\"versione\": 1", "\"versione\": 1.5") << badVersion;
        QTest::newRow("version 0")
            << QByteArray(CircuitFile()).replace("\"versione\": 1", "\"versione\": 0") << badVersion;
        QTest::newRow("newer version")
            << QByteArray(CircuitFile()).replace("\"versione\": 1", "\"versione\": 2")
            << QStringLiteral("è un file di circuito della versione 2, scritto da un potmax più "
                              "recente; questo legge fino alla versione 1");
        QTest::newRow("no entries")
            << QByteArray(R"({"formato": "potmax-circuito", "versione": 1})")
            << QStringLiteral("manca il campo «dati»");
        QTest::newRow("entries a list")
            << QByteArray(R"({"formato": "potmax-circuito", "versione": 1, "dati": ["1"]})")
            << QStringLiteral("il campo «dati» non raccoglie i testi delle caselle");
        QTest::newRow("no Re")
            << QByteArray(CircuitFile()).replace("\"Re\": \"2\",", "")
            << QStringLiteral("manca il campo «Re»");
        // "k" is the last field, so the comma before it is removed. With "Re" above it was the
        // comma after.
        QTest::newRow("no k")
            << QByteArray(CircuitFile()).replace(", \"k\": \"7\"", "")
            << QStringLiteral("manca il campo «k»");
        QTest::newRow("k a number")
            << QByteArray(CircuitFile()).replace("\"k\": \"7\"", "\"k\": 7") << notText("k");
        // A null counts as a field that is present with the wrong type, so the message is not the
        // one for a missing field.
        QTest::newRow("E null")
            << QByteArray(CircuitFile()).replace("\"E\": \"1\"", "\"E\": null") << notText("E");
        QTest::newRow("XL true")
            << QByteArray(CircuitFile()).replace("\"XL\": \"5\"", "\"XL\": true") << notText("XL");
        // A title and a note may be absent, as in most rows, but when present they must be texts.
        QTest::newRow("title a number") << CircuitFile("\"titolo\": 3,") << notText("titolo");
        QTest::newRow("note a list") << CircuitFile("\"nota\": [],") << notText("nota");
        QByteArray large = CircuitFile();
        // Blanks after the opening brace mean nothing in JSON, so only the size is at fault.
        // Inserting 65537 minus the present size makes exactly 65537 bytes, one above the limit.
        large.insert(1, QByteArray(64 * 1024 + 1 - large.size(), ' '));
        QTest::newRow("64 KiB and a byte")
            << large << QStringLiteral("è più grande di 64 KiB, troppo per un file di circuito");
        // clang-format on
    }
    // Each leaves the entries as they were and tells one message.
    void refusedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, cause);
        const QString path = Path("rifiutato.potmax");
        QVERIFY(Write(path, bytes));
        TypeEntries(*form_, kTyped);
        // The list comparison checks the wording and also that one message came, not two. The
        // entries were typed beforehand, so that a partly applied file would show below.
        QCOMPARE(OpenFromMenu(path), QStringList{Refusal(path, cause)});
        QCOMPARE(Entries(*form_), kTyped);
    }

    // The largest file taken, a title and a note, fields a later version may add.
    void acceptedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray full = CircuitFile();
        // Filled up with blanks to exactly 65536 bytes: the limit itself is still accepted.
        // Together with the refused row of 65537 this fixes the boundary.
        full.insert(1, QByteArray(64 * 1024 - full.size(), ' '));
        QTest::newRow("64 KiB exactly") << full;
        QTest::newRow("title and note")
            << CircuitFile(R"("titolo": "Rete A", "nota": "per giovedì",)");
        // One unknown field stands beside "dati" and one within it. Both are numbers, which shows
        // that the rule about texts applies only to the known fields.
        QTest::newRow("unknown fields") << CircuitFile(R"("autore": 12,)", R"(, "f": 50)");
        // As some editors on other systems save it.
        QTest::newRow("byte order mark, CRLF")
            << QByteArray("\xef\xbb\xbf") + QByteArray(CircuitFile()).replace(", ", ",\r\n");
    }
    void acceptedFiles() {
        QFETCH(QByteArray, bytes);
        const QString path = Path("accettato.potmax");
        QVERIFY(Write(path, bytes));
        TypeEntries(*form_, kTyped);
        QCOMPARE(OpenFromMenu(path), QStringList());
        QCOMPARE(Entries(*form_), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    }

    // A title and note opened are written again with the entries as they stand.
    void titleAndNoteAreKept() {
        const QString path = Path("nota.potmax");
        QVERIFY(Write(path, CircuitFile(R"("titolo": "Rete A", "nota": "per giovedì",)")));
        QCOMPARE(OpenFromMenu(path), QStringList());
        Type(*form_, "Text1", QStringLiteral("99"));
        // Saved under a second name, so that what is read below cannot be the file first opened.
        // Text1 was edited in between: the title and note must survive an edit, and "E" must come
        // from the window.
        const QString again = Path("copia.potmax");
        QCOMPARE(SaveFromMenu(again), QStringList());
        const QJsonObject saved = QJsonDocument::fromJson(Read(again)).object();
        QCOMPARE(saved.value(QStringLiteral("titolo")).toString(), QStringLiteral("Rete A"));
        QCOMPARE(saved.value(QStringLiteral("nota")).toString(), QStringLiteral("per giovedì"));
        QCOMPARE(
            saved.value(QStringLiteral("dati")).toObject().value(QStringLiteral("E")).toString(),
            QStringLiteral("99"));
    }

    // A circuit too long to be opened again is not written, and an existing
    // file of that name stays.
    void tooLongToSave() {
        const QString path = Path("lungo.potmax");
        QVERIFY(Write(path, CircuitFile()));
        // The digits of this one entry already exceed the 65536 bytes that a circuit file may
        // have, whatever the rest adds.
        Type(*form_, "Text1", QString(70000, QLatin1Char('7')));
        SaveWhenAsked(QStringLiteral("Circuiti di potmax (*.potmax)"), path);
        // The dialog asks before replacing the file, then the message.
        BoxAnswerer answerer;
        QVERIFY(ChooseInMenu(*form_, {"Salva circuito…"}));
        // The first text is the question about replacing the file, answered Yes, and the second is
        // the refusal. The size is therefore checked after the user has agreed, yet before the old
        // file is touched.
        QCOMPARE(answerer.texts.size(), 2);
        // Only the beginning is compared, so the remainder of the message may be reworded without
        // a change here.
        QVERIFY2(answerer.texts.last().startsWith(
                     QStringLiteral("Il file «%1» non è stato salvato: i testi delle caselle sono "
                                    "troppo lunghi")
                         .arg(QDir::toNativeSeparators(path))),
                 qPrintable(answerer.texts.last()));
        QCOMPARE(Read(path), CircuitFile());
    }

    // The power is what the first command must show, E²·RL / ((Re+RL)² + (Xe+XL)²). For the
    // defaults that is 100²·50 / (100² + 0²) = 50, and for the capacitive generator 100²·40 / 80²
    // = 62.5.
    void examples_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("power");
        // clang-format off
        QTest::newRow("defaults") << "Generatore induttivo (i dati iniziali)"
            << QStringList{"100", "50", "20", "50", "-20", "300", "10"} << 50.0;
        QTest::newRow("capacitive") << "Generatore capacitivo"
            << QStringList{"100", "40", "-30", "40", "30", "300", "10"} << 62.5;
        QTest::newRow("resistive") << "Generatore resistivo"
            << QStringList{"12", "4", "0", "2", "0", "300", "10"} << 8.0;
        // Written as a quotient because it has no short decimal form: 20²·8 = 3200 over 8.1² +
        // 2.05² = 65.61 + 4.2025 = 69.8125.
        QTest::newRow("audio") << "Amplificatore audio e altoparlante"
            << QStringList{"20", "0.1", "0.05", "8", "2", "300", "100"} << 3200 / 69.8125;
        QTest::newRow("50 ohm") << "Sorgente di 50 Ω su carico di 50 Ω"
            << QStringList{"10", "50", "0", "50", "0", "300", "10"} << 0.5;
        // clang-format on
    }
    // Chosen like a file is opened: the entries filled, nothing run; the
    // description is the item's status tip and the saved note.
    void examples() {
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        QFETCH(double, power);
        TypeEntries(*form_, kTyped);
        {
            // Kept in a block of its own so that its timer is gone before SaveFromMenu() starts
            // another answerer. Two at once would compete for the same box.
            BoxAnswerer answerer;
            QVERIFY(ChooseInMenu(*form_, {"Esempi", name}));
            QCOMPARE(answerer.texts, QStringList());
        }
        QCOMPARE(Entries(*form_), entries);
        QCOMPARE(Results(*form_), QStringList({"", "", "", ""}));

        QAction* item = nullptr;
        for (QAction* action : Child<QMenu>(*form_, "ExamplesMenu")->actions())
            if (action->text() == name)
                item = action;
        QVERIFY(item);
        const QString description = item->statusTip();
        // The length only guards against a missing or token description. A line break is ruled out
        // because a status bar shows a single line.
        QVERIFY(description.size() > 20);
        QVERIFY(!description.contains(QLatin1Char('\n')));

        const QString path = Path("esempio.potmax");
        // All rows save to this path. A file left by the row before would bring up the question
        // about replacing it, and the empty list expected below would not match.
        QFile::remove(path);
        QCOMPARE(SaveFromMenu(path), QStringList());
        const QJsonObject saved = QJsonDocument::fromJson(Read(path)).object();
        QCOMPARE(saved.value(QStringLiteral("nota")).toString(), description);
        QCOMPARE(saved.value(QStringLiteral("titolo")).toString(), name);

        // The circuit is one the commands take.
        QCOMPARE(Press("Command1"), QStringList());
        QCOMPARE(Shown(*form_, "Label12").toDouble(), power);
        QCOMPARE(Press("Command2"), QStringList());
    }

    // An empty cause means that the file is opened, and an empty target that it is dropped on the
    // window itself. Refused rows expect kTyped, the texts present before the drop.
    void drop_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("target");
        QTest::newRow("circuit") << "rete.potmax" << CircuitFile()
                                 << QStringList{"1", "2", "3", "4", "5", "6", "7"} << ""
                                 << "";
        // Over an entry the file is opened, not its name typed in.
        QTest::newRow("on an entry") << "rete.potmax" << CircuitFile()
                                     << QStringList{"1", "2", "3", "4", "5", "6", "7"} << ""
                                     << "Text3";
        QTest::newRow("any name") << "rete.json" << CircuitFile()
                                  << QStringList{"1", "2", "3", "4", "5", "6", "7"} << ""
                                  << "";
        QTest::newRow("picture") << "mappa.png" << QByteArray("\x89PNG\r\n\x1a\n") << kTyped
                                 << "non è un file di circuito di potmax"
                                 << "";
        QTest::newRow("folder") << "cartella" << QByteArray() << kTyped << "è una cartella"
                                << "";
        // A device that never ends: reading it whole would not finish, so it has to be refused by
        // its kind before any content is read.
        QTest::newRow("device") << "/dev/zero" << QByteArray() << kTyped
                                << "non è un file ordinario"
                                << "";
        QTest::newRow("gone") << "sparito.potmax" << QByteArray() << kTyped << "non esiste"
                              << "";
    }
    void drop() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QFETCH(QString, cause);
        QFETCH(QString, target);
        // filePath() returns an absolute name unchanged, so "/dev/zero" stays the device, while
        // the other names land in the temporary directory.
        const QString path = QDir(dir_.path()).filePath(file);
        // The folder is created as one, and the names starting with "sparito" or a slash are left
        // alone: the first must not exist, and the second must not be written to.
        if (file == QLatin1String("cartella"))
            QVERIFY(QDir(dir_.path()).mkpath(file));
        else if (!file.startsWith(QLatin1String("sparito")) && !file.startsWith(QLatin1Char('/')))
            QVERIFY(Write(path, bytes));
        TypeEntries(*form_, kTyped);
        MessageAnswerer answerer;
        QWidget* on =
            target.isEmpty() ? form_.get() : Child<QWidget>(*form_, target.toLatin1().constData());
        // The drop is accepted even where the file is then refused. What the file holds is judged
        // afterwards and told in a message, unlike the drops of dropRefused(), which are not taken
        // at all.
        QVERIFY(Drop(*on, {QUrl::fromLocalFile(path)}));
        QCOMPARE(answerer.texts,
                 cause.isEmpty() ? QStringList() : QStringList{Refusal(path, cause)});
        QCOMPARE(Entries(*form_), entries);
    }

    // Two files at once, or what is not a file, are not taken.
    void dropRefused() {
        const QString path = Path("uno.potmax");
        QVERIFY(Write(path, CircuitFile()));
        TypeEntries(*form_, kTyped);
        // The file is a valid circuit, so the number of URLs is the only reason for refusing. The
        // next drop carries one URL, but not of a local file.
        QVERIFY(!Drop(*form_, {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QVERIFY(!Drop(*form_, {QUrl(QStringLiteral("https://example.org/rete.potmax"))}));
        QCOMPARE(Entries(*form_), kTyped);
        // Text dropped on an entry is still the entry's own.
        auto* entry = Child<QLineEdit>(*form_, "Text6");
        entry->clear();
        // The entry was emptied first, so the text is exactly what was dropped, wherever in the
        // entry it was inserted.
        QVERIFY(Drop(*entry, {}, QStringLiteral("250")));
        QCOMPARE(entry->text(), QStringLiteral("250"));
    }

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir dir_;
};

QTEST_MAIN(Form1Circuits)
#include "test_form1_circuits.moc"
