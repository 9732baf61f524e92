// `potmax FILE.potmax`: the main window comes up with the file's texts in
// its entries and nothing computed; a file that cannot be used tells so over
// the window and leaves the starting texts.
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/CommandLine.h"
#include "app/FirstWindow.h"
#include "core/CircuitState.h"
#include "tests/support/WindowDriver.h"
#include "ui/main/Form1.h"

using namespace potmax;
using potmax::testing::Child;

namespace {

// Reads the entries from Text1 to Text7, which is also the order of the expected list: E, Re, Xe,
// RL, XL, N, k.
QStringList Entries(const QWidget& form) {
    QStringList texts;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        texts << Child<QLineEdit>(form, name)->text();
    return texts;
}

// True only when every byte was accepted. The file is closed on return, so the window can read it
// afterwards.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class OpenAtStart : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a new state and a new window, so texts loaded by one do not reach
    // the next.
    void init() {
        QVERIFY(dir_.isValid());
        state_ = std::make_unique<CircuitState>();
        form_ = std::make_unique<Form1>(*state_);
    }
    void cleanup() {
        // The window was built on *state_, so it goes first.
        form_.reset();
        state_.reset();
    }

    void opensTheNamedFile() {
        const QString path = dir_.filePath(QStringLiteral("rete a.potmax"));
        // The values are strings and must arrive as written: 1.5E2 stays 1.5E2 and does not become
        // 150.
        QVERIFY(Write(path, R"({"formato": "potmax-circuito", "versione": 1,
            "dati": {"E": "230", "Re": "1.5E2", "Xe": "-7", "RL": "3", "XL": "0",
                     "N": "120", "k": "4"}})"));
        const CommandLineChoice choice =
            ParseCommandLine({QStringLiteral("potmax"), QStringLiteral("-reverse"), path});
        QCOMPARE(choice.circuitFile, path);
        ShowFirstWindow(*form_, choice);
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Retries while events are processed, so the texts may arrive after ShowFirstWindow has
        // returned.
        QTRY_COMPARE(Entries(*form_), QStringList({"230", "1.5E2", "-7", "3", "0", "120", "4"}));
        // Opened, not run.
        QCOMPARE(Child<QLabel>(*form_, "Label12")->text(), QString());
        QCOMPARE(Child<QLabel>(*form_, "Label7")->text(), QString());
    }

    void aFileThatCannotBeUsedSaysSo() {
        const QString path = dir_.filePath(QStringLiteral("nota.potmax"));
        // The file exists and can be read, so it is the content that is refused.
        QVERIFY(Write(path, "appunti della lezione"));
        const QStringList before = Entries(*form_);
        // In place before the window is shown, as the message box would otherwise wait for someone
        // to close it.
        testing::MessageAnswerer answerer;
        ShowFirstWindow(*form_, ParseCommandLine({QStringLiteral("potmax"), path}));
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.texts.first(),
                 QStringLiteral("Il file «%1» non è stato aperto: non è un file di circuito di "
                                "potmax.")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(form_->isVisible());
        // The refused file must leave all seven texts as they were before.
        QCOMPARE(Entries(*form_), before);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<CircuitState> state_;
    std::unique_ptr<Form1> form_;
};

QTEST_MAIN(OpenAtStart)
#include "test_open_at_start.moc"
