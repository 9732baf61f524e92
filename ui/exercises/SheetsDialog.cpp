/*
 * Prints exercises for a class, or saves them as PDF, in one of two modes: numbered sheets with
 * their solutions, or a class test with codes and a separate key. The radio buttons pick the mode,
 * and ModeChosen shows the fields that belong to it. A class test is worked out from Request,
 * which joins the fields with the seed drawn when the dialog was made, so the sheets and the key
 * come from the same test. Printing goes through Preview, which paints on demand; saving builds
 * the PDF first and hands the bytes to Save.
 */
#include "ui/exercises/SheetsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/exercises/SheetNumbers.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/MessageBox.h"
#include "ui/common/OutsideText.h"
#include "ui/exercises/ClassTestPages.h"
#include "ui/exercises/ExerciseSheets.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/export/SaveDialog.h"
#include "ui/export/WholeFile.h"

namespace potmax {

namespace {

// With ActionRole a click neither accepts nor rejects the dialog, so it stays open for the next
// print or save. The name for a screen reader drops "&" and "…": "S&tampa…" becomes "Stampa".
QPushButton* AddButton(QDialogButtonBox* box, const char* name, const QString& caption) {
    QPushButton* button = box->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(
        QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("…")));
    return button;
}

// The range is set before the value, as a spin box clamps what it is given to the range it has
// then.
QSpinBox* NewSpin(const char* name, const QString& accessible, int low, int high, int value) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setAccessibleName(accessible);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

} // namespace

SheetsDialog::SheetsDialog(exercises::KindChoice kind, std::uint32_t first,
                           const exercises::ExerciseForm& form, QWidget* parent) :
    QDialog(parent),
    kind_(kind), first_(first), form_(form),
    // A test of its own each time the dialog opens; its sheets and its key
    // come from the same one.
    seed_(QRandomGenerator::global()->generate64()) {
    setObjectName(QStringLiteral("SheetsDialog"));
    setWindowTitle(tr("Stampa schede"));
    setAccessibleName(tr("Stampa schede"));

    numbered_ = new QRadioButton(tr("Schede &numerate, con le soluzioni"));
    numbered_->setObjectName(QStringLiteral("NumberedSheets"));
    classTest_ = new QRadioButton(tr("Compito in c&lasse, con i codici e la chiave"));
    classTest_->setObjectName(QStringLiteral("ClassTest"));
    // Checked before toggled is connected, so this doesn't call ModeChosen; the constructor calls
    // it itself at the end.
    numbered_->setChecked(true);

    about_ = new QLabel;
    about_->setObjectName(QStringLiteral("SheetsAbout"));
    about_->setWordWrap(true);

    count_ = NewSpin("SheetCount", tr("Numero di schede"), 1, kMostSheets, 20);
    numberedBox_ = new QWidget;
    auto* numberedForm = new QFormLayout(numberedBox_);
    numberedForm->setContentsMargins(0, 0, 0, 0);
    numberedForm->addRow(tr("Numero di &schede:"), count_);

    sheets_ = NewSpin("ClassSheets", tr("Numero di schede del compito"), 1,
                      exercises::kMostClassSheets, 20);
    perSheet_ = NewSpin("ExercisesPerSheet", tr("Esercizi per scheda"), 1,
                        exercises::kMostExercisesPerSheet, 1);
    tolerance_ = new QDoubleSpinBox;
    tolerance_->setObjectName(QStringLiteral("Tolerance"));
    tolerance_->setAccessibleName(tr("Tolleranza in percento"));
    // The limits are fractions and the box shows percent, hence the factor of 100 here and in the
    // starting value; Request divides by it again.
    tolerance_->setRange(100 * exercises::kLeastTestTolerance, 100 * exercises::kMostTestTolerance);
    tolerance_->setDecimals(1);
    tolerance_->setSingleStep(0.5);
    tolerance_->setValue(100 * exercises::kCheckTolerance);
    tolerance_->setSuffix(QStringLiteral(" %"));
    classBox_ = new QWidget;
    auto* classForm = new QFormLayout(classBox_);
    classForm->setContentsMargins(0, 0, 0, 0);
    classForm->addRow(tr("Numero di sc&hede:"), sheets_);
    classForm->addRow(tr("&Esercizi per scheda:"), perSheet_);
    classForm->addRow(tr("T&olleranza:"), tolerance_);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("SheetsStatus"));
    status_->setAccessibleName(tr("Esito"));
    status_->setWordWrap(true);
    // It names the file the user chose, as written.
    status_->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = AddButton(buttons, "PrintSheetsButton", tr("S&tampa…"));
    QPushButton* pdf = AddButton(buttons, "SaveSheetsPdf", tr("Salva &PDF…"));
    printKey_ = AddButton(buttons, "PrintKey", tr("Stampa la chia&ve…"));
    saveKey_ = AddButton(buttons, "SaveKeyPdf", tr("Salva la chiave in P&DF…"));
    // The Close button has the reject role, so its click arrives through the box's rejected signal
    // and closes the dialog.
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Chiudi"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numbered_);
    layout->addWidget(classTest_);
    layout->addWidget(about_);
    // Both boxes have their place in the layout, but ModeChosen keeps just one visible, and the
    // hidden one takes no room.
    layout->addWidget(numberedBox_);
    layout->addWidget(classBox_);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    // One connection is enough: the two buttons exclude each other, so changing from either to the
    // other toggles numbered_.
    connect(numbered_, &QRadioButton::toggled, this, &SheetsDialog::ModeChosen);
    connect(print, &QPushButton::clicked, this, &SheetsDialog::Print);
    connect(pdf, &QPushButton::clicked, this, &SheetsDialog::SavePdf);
    connect(printKey_, &QPushButton::clicked, this, &SheetsDialog::PrintKey);
    connect(saveKey_, &QPushButton::clicked, this, &SheetsDialog::SaveKeyPdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ModeChosen();
}

bool SheetsDialog::ClassTestChosen() const { return classTest_->isChecked(); }

// Sheets and key are each worked out afresh from what this returns, so a field changed between
// printing the one and the other goes into the later one only. A tolerance shown as 2.5 % is
// passed on as 0.025.
exercises::ClassTestRequest SheetsDialog::Request() const {
    exercises::ClassTestRequest r;
    r.kind = kind_;
    r.form = form_;
    r.sheets = sheets_->value();
    r.perSheet = perSheet_->value();
    // The spin box's own decimal, to the tenth of a percent it shows.
    r.tolerance = tolerance_->value() / 100;
    r.seed = seed_;
    return r;
}

void SheetsDialog::ModeChosen() {
    const bool test = ClassTestChosen();
    numberedBox_->setVisible(!test);
    classBox_->setVisible(test);
    // A key exists for the class test only, and the key functions don't check the mode themselves.
    printKey_->setEnabled(test);
    saveKey_->setEnabled(test);
    about_->setText(test ? tr("Esercizi «%1», diversi per ogni studente: ogni scheda porta un "
                              "codice al posto del numero dell'esercizio e la tolleranza; la "
                              "chiave, a parte, ha per ogni codice i dati e le risposte.")
                               .arg(ExerciseTexts::KindName(kind_, form_))
                         : tr("Esercizi «%1», diversi per ogni studente, a partire "
                              "dall'esercizio n. %2; le soluzioni seguono su pagine a parte.")
                               .arg(ExerciseTexts::KindName(kind_, form_))
                               .arg(first_));
    about_->setAccessibleDescription(about_->text());
    adjustSize();
}

// The preview calls paint when it needs the pages, possibly more than once, so paint must draw the
// same pages on each call. Callers prepare the sheets beforehand and only draw in it.
void SheetsDialog::Preview(const QString& title, const std::function<void(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title);
    // The preview works on printer by pointer, so printer is declared first and destroyed last.
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Anteprima: %1").arg(title));
    // The reference to paint stays good because exec below returns only once the preview is
    // closed, and the preview ends with this function.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

void SheetsDialog::Print() {
    const int digits = DisplaySettings::Shared().Digits();
    if (ClassTestChosen()) {
        const exercises::ClassTestRequest r = Request();
        const std::vector<exercises::ClassSheet> sheets = exercises::ClassTestSheets(r);
        Preview(ClassTestPages::SheetsTitle(), [&](QPrinter& printer) {
            // The painter lives inside the call, so its end closes the document before the preview
            // uses the pages.
            QPainter painter(&printer);
            ClassTestPages::PaintSheets(painter, printer, sheets, r);
        });
        return;
    }
    const std::vector<exercises::Exercise> sheets =
        exercises::SheetExercises(kind_, first_, count_->value(), form_);
    Preview(ExerciseSheets::Title(kind_, form_), [&](QPrinter& printer) {
        QPainter painter(&printer);
        ExerciseSheets::Paint(painter, printer, sheets, digits);
    });
}

void SheetsDialog::PrintKey() {
    const exercises::ClassTestRequest r = Request();
    const std::vector<exercises::ClassSheet> sheets = exercises::ClassTestSheets(r);
    const int digits = DisplaySettings::Shared().Digits();
    Preview(ClassTestPages::KeyTitle(), [&](QPrinter& printer) {
        QPainter painter(&printer);
        ClassTestPages::PaintKey(painter, printer, sheets, r, digits);
    });
}

// Takes the bytes ready made and asks where to put them. done still holds %1 for the path. After a
// cancel or a failed write the status keeps what it said before.
void SheetsDialog::Save(const QString& caption, const QString& name, const QByteArray& pdf,
                        const QString& done) {
    const std::optional<ChosenFile> file =
        AskSaveFile(this, caption, name, {tr("Documento PDF (*.pdf)")}, {QStringLiteral("pdf")}, 0);
    if (!file)
        return;
    const FileOutcome outcome = WriteWholeFile(file->path, pdf);
    if (outcome.result == WriteResult::Failed) {
        ShowMessage(this, FailureText(outcome.failure));
        return;
    }
    const QString saved = done.arg(PathText(file->path));
    // Whole on its lines, however long the name.
    status_->setText(Breakable(saved));
    // A screen reader gets the sentence as it was before Breakable.
    status_->setAccessibleDescription(saved);
    // The dialog grows to the lines of a long name rather than lay them over
    // the buttons.
    adjustSize();
}

void SheetsDialog::SavePdf() {
    const int digits = DisplaySettings::Shared().Digits();
    // Override cursors stack up, so this one needs its restoreOverrideCursor; that comes before
    // Save, whose dialogs then show the usual cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray pdf;
    int count = 0;
    if (ClassTestChosen()) {
        const exercises::ClassTestRequest r = Request();
        const std::vector<exercises::ClassSheet> sheets = exercises::ClassTestSheets(r);
        pdf = ClassTestPages::SheetsPdf(sheets, r);
        count = static_cast<int>(sheets.size());
    } else {
        const std::vector<exercises::Exercise> sheets =
            exercises::SheetExercises(kind_, first_, count_->value(), form_);
        pdf = ExerciseSheets::Pdf(sheets, digits);
        count = static_cast<int>(sheets.size());
    }
    QApplication::restoreOverrideCursor();
    // tr puts count in place of %n and picks the plural, leaving %1 for Save: 20 sheets give
    // "Salvate 20 schede in «%1»."
    Save(tr("Salva le schede"), ClassTestChosen() ? tr("compito") : tr("schede"), pdf,
         tr("Salvate %n schede in «%1».", nullptr, count));
}

void SheetsDialog::SaveKeyPdf() {
    const exercises::ClassTestRequest r = Request();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The whole PDF is made before the file is asked for, so a cancel throws it away.
    const std::vector<exercises::ClassSheet> sheets = exercises::ClassTestSheets(r);
    const QByteArray pdf = ClassTestPages::KeyPdf(sheets, r, DisplaySettings::Shared().Digits());
    QApplication::restoreOverrideCursor();
    Save(tr("Salva la chiave"), tr("chiave"), pdf,
         tr("Salvata la chiave di %n schede in «%1».", nullptr, static_cast<int>(sheets.size())));
}

} // namespace potmax
