/*
 * Runs an export as a LongWork job and shows how far it has come. The worker and the dialog share
 * only the CsvControl: update reads the rows written from it, and the cancel button sets its flag,
 * which the work has to notice by itself. ProgressText turns the figures into the label, with the
 * time left once there is an estimate.
 */
#include "ui/export/ExportProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>
#include <exception>

#include "ui/common/LongWork.h"

#include "ui/common/CountForm.h"

namespace potmax {

QString ProgressText(std::int64_t rows, std::int64_t totalRows, double secondsLeft) {
    const QLocale locale;
    // The rows of a grid, (N + 1)² with N an Integer, are within an int.
    QString text = QCoreApplication::translate("potmax::ExportProgress", "Scritte %Ln righe su %1",
                                               nullptr, CountForm(rows))
                       .arg(locale.toString(static_cast<qlonglong>(totalRows)));
    // The negated comparison also catches NaN, which a plain secondsLeft < 0 would let through to
    // the cast below.
    if (!(secondsLeft >= 0) || !std::isfinite(secondsLeft))
        return text;
    // Rounded up, so 0 s appears only at the very end; 75.2 seconds become 76 and read 1 min 16 s.
    const auto s = static_cast<long long>(std::ceil(secondsLeft));
    const QString left = s < 60
                             ? QStringLiteral("%1 s").arg(s)
                             : QCoreApplication::translate("potmax::ExportProgress", "%1 min %2 s")
                                   .arg(s / 60)
                                   .arg(s % 60);
    return text +
           QCoreApplication::translate("potmax::ExportProgress", " – circa %1 alla fine").arg(left);
}

FileOutcome RunWithProgress(QWidget* parent, std::int64_t totalRows, csv::CsvControl& control,
                            const std::function<FileOutcome()>& work, int showAfterMs) {
    QElapsedTimer clock;
    LongWork job;
    job.owner = parent;
    job.progressAfterMs = showAfterMs;
    job.setUp = [totalRows](QProgressDialog& dialog) {
        dialog.setObjectName(QStringLiteral("PotmaxExportProgress"));
        dialog.setWindowTitle(
            QCoreApplication::translate("potmax::ExportProgress", "Esportazione dei dati"));
        dialog.setRange(0, 1000);
        dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
        // The -1 stands for no estimate yet and leaves the time out.
        dialog.setLabelText(ProgressText(0, totalRows, -1));
    };
    job.update = [&](QProgressDialog& dialog) {
        if (control.cancel)
            return;
        const std::int64_t rows = control.rowsWritten.load();
        const double fraction = totalRows > 0 ? static_cast<double>(rows) / totalRows : 0.0;
        const double elapsed = clock.elapsed() / 1000.0;
        // Assumes a steady pace: a quarter done after 3 s gives 3 × 0.75 / 0.25 = 9 s left. Up to
        // one per cent the estimate would jump about, so none is given.
        const double left = fraction > 0.01 ? elapsed * (1 - fraction) / fraction : -1;
        dialog.setLabelText(ProgressText(rows, totalRows, left));
        dialog.setValue(static_cast<int>(std::lround(1000 * std::min(1.0, fraction))));
    };
    job.cancel = [&control] { control.cancel = true; };

    FileOutcome outcome;
    clock.start();
    // An exception from the work, or from Run itself, becomes a failed outcome, so the caller has
    // one way to report.
    try {
        job.Run([&] { outcome = work(); });
    } catch (const std::exception&) {
        outcome.result = WriteResult::Failed;
        outcome.failure.systemText =
            QCoreApplication::translate("potmax::WholeFile", "la memoria non basta");
    }
    return outcome;
}

} // namespace potmax
