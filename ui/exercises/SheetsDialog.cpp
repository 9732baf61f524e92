#include "ui/exercises/SheetsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/exercises/SheetNumbers.h"
#include "ui/common/MessageBox.h"
#include "ui/common/OutsideText.h"
#include "ui/exercises/ExerciseSheets.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/export/SaveDialog.h"
#include "ui/export/WholeFile.h"

namespace potmax {

SheetsDialog::SheetsDialog(exercises::KindChoice kind, std::uint32_t first, QWidget* parent) :
    QDialog(parent), kind_(kind), first_(first) {
    setObjectName(QStringLiteral("SheetsDialog"));
    setWindowTitle(tr("Stampa schede"));
    setAccessibleName(tr("Stampa schede"));

    auto* about = new QLabel(tr("Esercizi «%1», diversi per ogni studente, a partire "
                                "dall'esercizio n. %2; le soluzioni seguono su pagine a parte.")
                                 .arg(ExerciseTexts::KindName(kind))
                                 .arg(first));
    about->setWordWrap(true);
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("SheetCount"));
    count_->setAccessibleName(tr("Numero di schede"));
    count_->setRange(1, kMostSheets);
    count_->setValue(20);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("SheetsStatus"));
    status_->setAccessibleName(tr("Esito"));
    status_->setWordWrap(true);
    // It names the file the user chose, as written.
    status_->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    form->addRow(tr("Numero di &schede:"), count_);
    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(tr("S&tampa…"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("PrintSheetsButton"));
    print->setAccessibleName(tr("Stampa"));
    QPushButton* pdf = buttons->addButton(tr("Salva &PDF…"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("SaveSheetsPdf"));
    pdf->setAccessibleName(tr("Salva PDF"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Chiudi"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    connect(print, &QPushButton::clicked, this, &SheetsDialog::Print);
    connect(pdf, &QPushButton::clicked, this, &SheetsDialog::SavePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SheetsDialog::Print() {
    const std::vector<exercises::Exercise> sheets =
        exercises::SheetExercises(kind_, first_, count_->value());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ExerciseSheets::Title(kind_));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Anteprima delle schede"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&sheets](QPrinter* target) {
        QPainter painter(target);
        ExerciseSheets::Paint(painter, *target, sheets);
    });
    preview.exec();
}

void SheetsDialog::SavePdf() {
    const std::optional<ChosenFile> file =
        AskSaveFile(this, tr("Salva le schede"), tr("schede"), {tr("Documento PDF (*.pdf)")},
                    {QStringLiteral("pdf")}, 0);
    if (!file)
        return;
    const std::vector<exercises::Exercise> sheets =
        exercises::SheetExercises(kind_, first_, count_->value());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = ExerciseSheets::Pdf(sheets);
    const FileOutcome outcome = WriteWholeFile(file->path, pdf);
    QApplication::restoreOverrideCursor();
    if (outcome.result == WriteResult::Failed) {
        ShowMessage(this, FailureText(outcome.failure));
        return;
    }
    const QString saved = tr("Salvate %n schede in «%1».", nullptr, static_cast<int>(sheets.size()))
                              .arg(PathText(file->path));
    // Whole on its lines, however long the name.
    status_->setText(Breakable(saved));
    status_->setAccessibleDescription(saved);
    // The dialog grows to the lines of a long name rather than lay them over
    // the buttons.
    adjustSize();
}

} // namespace potmax
