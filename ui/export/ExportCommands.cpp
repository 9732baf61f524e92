/*
 * Turns a Picture into a file, a printed page or a clipboard image, and the power grid into a CSV
 * file. AddPictureActions ties the three picture commands to a window; each one asks its source
 * for the picture when triggered and passes it to SavePictureAs, PrintPicture or CopyPicture. The
 * two saving paths first ask for a name and type through AskSaveFile, then write, and hand the
 * FileOutcome to Report. Cancelling the save dialog ends the command without a message. The work
 * runs between setting and restoring a busy cursor, except for the CSV, which has a progress
 * dialog.
 */
#include "ui/export/ExportCommands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "core/csv/GridCsvWriter.h"
#include "ui/common/MessageBox.h"
#include "ui/export/ExportProgress.h"
#include "ui/export/GridCsvFile.h"
#include "ui/export/PictureFiles.h"
#include "ui/export/PrintedPage.h"
#include "ui/export/SaveDialog.h"
#include "ui/export/WholeFile.h"

namespace potmax {

namespace {

// Only Failed brings up a message; a result of another kind, such as a stop by the user, passes in
// silence.
void Report(QWidget* parent, const FileOutcome& outcome) {
    if (outcome.result == WriteResult::Failed)
        ShowMessage(parent, FailureText(outcome.failure));
}

QString Named(const QString& baseName, const QString& fallback) {
    return baseName.isEmpty() ? fallback : baseName;
}

} // namespace

const QString& NoGridMessage() {
    static const QString text = QCoreApplication::translate(
        "potmax::ExportCommands", "Non ci sono ancora dati da esportare: premere prima «calcola "
                                  "Pmax, RLott, XLott» o «piano delle potenze».");
    return text;
}

// The decimal sign alone decides, not the language: a German locale, which also writes 1,5, gets
// the Italian dialect too.
csv::Dialect DefaultDialect() {
    return QLocale().decimalPoint() == QStringLiteral(",") ? csv::Dialect::Italian
                                                           : csv::Dialect::International;
}

// The filters and suffixes are filled in one loop over PictureFileTypes(), so the index that
// AskSaveFile returns fits all three lists. The type proposed is the second one, index 1.
void SavePictureAs(QWidget* parent, const Picture& picture) {
    QStringList filters, suffixes;
    for (const PictureFileType& type : PictureFileTypes()) {
        filters << type.filter;
        suffixes << type.suffix;
    }
    const auto chosen = AskSaveFile(
        parent, QCoreApplication::translate("potmax::ExportCommands", "Salva immagine"),
        Named(picture.baseName, QCoreApplication::translate("potmax::ExportCommands", "immagine")),
        filters, suffixes, 1);
    if (!chosen)
        return;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The picture is encoded completely in memory before the path is touched, so a failure here
    // can be told apart from one of the disk.
    const EncodedPicture encoded = EncodePicture(picture, PictureFileTypes().at(chosen->type));
    FileOutcome outcome;
    if (encoded.failure.isEmpty()) {
        outcome = WriteWholeFile(chosen->path, encoded.bytes);
    } else {
        // Nothing is written: a file already there stays as it was.
        outcome.result = WriteResult::Failed;
        outcome.failure.path = chosen->path;
        outcome.failure.systemText = encoded.failure;
    }
    // The cursor is restored before Report, whose message box would otherwise stand under a busy
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    Report(parent, outcome);
}

void PrintPicture(QWidget* parent, const Picture& picture) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, picture);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PotmaxPrintPreview"));
    preview.setWindowTitle(
        QCoreApplication::translate("potmax::ExportCommands", "Anteprima di stampa"));
    preview.setWindowModality(Qt::ApplicationModal);
    // Each page may compute the picture afresh at the printer's resolution.
    // A page that cannot be drawn closes the preview and says why, once.
    QString failure;
    // The preview asks for its pages again whenever the layout changes, so this can run several
    // times in one exec(). The references it captures hold because exec() returns before they go
    // out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&picture, &preview, &failure](QPrinter* p) {
                         QGuiApplication::setOverrideCursor(Qt::BusyCursor);
                         QString why;
                         // Only the first failure is kept, so later repaints neither replace the
                         // reason nor ask for a second close.
                         if (!PrintPictureOn(*p, picture, &why) && failure.isEmpty()) {
                             failure = why;
                             // Queued, because the preview is still inside its own paint request
                             // here; it closes once control is back in the event loop.
                             QMetaObject::invokeMethod(&preview, &QDialog::reject,
                                                       Qt::QueuedConnection);
                         }
                         QGuiApplication::restoreOverrideCursor();
                     });
    preview.exec();
    // Shown after exec() has returned, so the message does not compete with the modal preview.
    if (!failure.isEmpty())
        ShowMessage(parent, QCoreApplication::translate("potmax::ExportCommands",
                                                        "La pagina non è stata stampata: %1.")
                                .arg(failure));
}

void CopyPicture(const Picture& picture, QWidget* parent) {
    // At least two device pixels a logical pixel, so that the copy stays sharp when pasted
    // elsewhere: a screen ratio of 1.25 gives 2, a ratio of 3 stays 3. A picture of 800 × 600 then
    // becomes 1600 × 1200 on the first screen.
    const qreal scale = std::max<qreal>(2, qGuiApp->devicePixelRatio());
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QString failure;
    const QImage image = PictureImage(picture, scale, &failure);
    QGuiApplication::restoreOverrideCursor();
    if (image.isNull()) {
        ShowMessage(parent, QCoreApplication::translate("potmax::ExportCommands",
                                                        "L'immagine non è stata copiata: %1.")
                                .arg(failure));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void ExportGridData(QWidget* parent, const CircuitState& s, const GridRun& run) {
    // N steps a side make N + 1 points: a run with N = 3000 needs a grid of side 3001. A different
    // side means that run does not describe the grid in s. The cast comes before the addition, so
    // the sum is made in size_t and cannot overflow an int.
    if (!s.PowerGrid.Exists() || s.PowerGrid.Side() != static_cast<std::size_t>(run.grid.N) + 1) {
        ShowMessage(parent, NoGridMessage());
        return;
    }
    const QStringList filters = {
        QCoreApplication::translate("potmax::ExportCommands",
                                    "CSV per fogli di calcolo italiani (*.csv)"),
        QCoreApplication::translate("potmax::ExportCommands", "CSV internazionale (*.csv)")};
    const auto chosen =
        AskSaveFile(parent, QCoreApplication::translate("potmax::ExportCommands", "Esporta dati"),
                    QCoreApplication::translate("potmax::ExportCommands", "griglia-potenze"),
                    filters, {QStringLiteral("csv"), QStringLiteral("csv")},
                    DefaultDialect() == csv::Dialect::Italian ? 0 : 1);
    if (!chosen)
        return;
    const csv::Dialect dialect =
        chosen->type == 0 ? csv::Dialect::Italian : csv::Dialect::International;
    // One control serves both sides: the writer gets it with the grid, and the progress dialog
    // reads the rows from it and sets its cancel flag.
    csv::CsvControl control;
    const FileOutcome outcome = RunWithProgress(parent, csv::GridCsvRowCount(run), control, [&] {
        return WriteGridCsvFile(chosen->path, dialect, s.PowerGrid, run, control);
    });
    Report(parent, outcome);
}

// Takes the last run as a session holds it, possibly none, and leaves the check against the grid
// to the overload above.
void ExportGridData(QWidget* parent, const CircuitState& s, const std::optional<GridRun>& run) {
    if (!run) {
        ShowMessage(parent, NoGridMessage());
        return;
    }
    ExportGridData(parent, s, *run);
}

// Wraps a source that does not care which command asks; its picture is always present, so no
// command is dropped.
void AddPictureActions(QWidget& window, QWidget& contextTarget, std::function<Picture()> source) {
    AddPictureActions(window, contextTarget,
                      [source](PictureCommand) { return std::optional<Picture>(source()); });
}

void AddPictureActions(QWidget& window, QWidget& contextTarget,
                       std::function<std::optional<Picture>(PictureCommand)> source) {
    struct Command {
        const char* name;
        QString text;
        QKeySequence::StandardKey key;
        PictureCommand command;
        std::function<void(QWidget*, const Picture&)> run;
    };
    const Command commands[] = {
        {"SavePictureAction",
         QCoreApplication::translate("potmax::ExportCommands", "Salva immagine…"),
         QKeySequence::Save, PictureCommand::Save, SavePictureAs},
        {"PrintPictureAction", QCoreApplication::translate("potmax::ExportCommands", "Stampa…"),
         QKeySequence::Print, PictureCommand::Print, PrintPicture},
        {"CopyPictureAction",
         QCoreApplication::translate("potmax::ExportCommands", "Copia immagine"),
         QKeySequence::Copy, PictureCommand::Copy,
         [](QWidget* w, const Picture& p) { CopyPicture(p, w); }},
    };
    // With this policy Qt builds the context menu from the widget's own action list, which the
    // loop below fills.
    contextTarget.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Command& c : commands) {
        auto* action = new QAction(c.text, &window);
        action->setObjectName(QLatin1String(c.name));
        action->setShortcut(c.key);
        action->setShortcutContext(Qt::WindowShortcut);
        // source, command and run are captured by value, since the table and the parameters are
        // gone when the action fires. An empty optional means the user gave up, and nothing runs.
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, source, command = c.command, run = c.run] {
                             if (const std::optional<Picture> picture = source(command))
                                 run(&window, *picture);
                         });
        // The window needs the action for its shortcut and contextTarget needs it for the menu.
        // When both are the same widget, one entry does both.
        window.addAction(action);
        if (&contextTarget != &window)
            contextTarget.addAction(action);
    }
}

} // namespace potmax
