#include "ui/export/ExportProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "ui/common/CountForm.h"

namespace potmax {

QString ProgressText(std::int64_t rows, std::int64_t totalRows, double secondsLeft) {
    const QLocale locale;
    // The form follows the count; the count itself is written out in full,
    // grouped, however large.
    QString text = QCoreApplication::translate("potmax::ExportProgress", "Scritte %1 righe su %2",
                                               nullptr, CountForm(rows))
                       .arg(locale.toString(static_cast<qlonglong>(rows)),
                            locale.toString(static_cast<qlonglong>(totalRows)));
    if (!(secondsLeft >= 0) || !std::isfinite(secondsLeft))
        return text;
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
    FileOutcome outcome;
    std::atomic<bool> done{false};
    QEventLoop loop;
    const auto body = [&] {
        try {
            outcome = work();
        } catch (const std::exception&) {
            outcome.result = WriteResult::Failed;
            outcome.failure.systemText =
                QCoreApplication::translate("potmax::WholeFile", "la memoria non basta");
        }
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    std::thread worker;
    try {
        worker = std::thread(body);
    } catch (const std::system_error&) {
        // No thread to be had (address space or process limits): write here,
        // under the busy cursor, rather than end the program.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        body();
        QApplication::restoreOverrideCursor();
        return outcome;
    }

    QProgressDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PotmaxExportProgress"));
    dialog.setWindowTitle(
        QCoreApplication::translate("potmax::ExportProgress", "Esportazione dei dati"));
    dialog.setCancelButtonText(QCoreApplication::translate("potmax::ExportProgress", "Annulla"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setRange(0, 1000);
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
    dialog.setLabelText(ProgressText(0, totalRows, -1));
    dialog.setMinimumDuration(showAfterMs);

    QElapsedTimer clock;
    clock.start();
    bool shownWhileLooping = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible() != shownWhileLooping)
            loop.quit(); // let input through now that the dialog stops it
        if (control.cancel)
            return;
        const std::int64_t rows = control.rowsWritten.load();
        const double fraction = totalRows > 0 ? static_cast<double>(rows) / totalRows : 0.0;
        const double elapsed = clock.elapsed() / 1000.0;
        const double left = fraction > 0.01 ? elapsed * (1 - fraction) / fraction : -1;
        dialog.setLabelText(ProgressText(rows, totalRows, left));
        dialog.setValue(static_cast<int>(std::lround(1000 * std::min(1.0, fraction))));
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { control.cancel = true; });
    poll.start();

    QApplication::setOverrideCursor(Qt::BusyCursor);
    while (!done) {
        shownWhileLooping = dialog.isVisible();
        loop.exec(shownWhileLooping ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    QApplication::restoreOverrideCursor();
    worker.join();
    return outcome;
}

} // namespace potmax
