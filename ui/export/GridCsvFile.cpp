/*
 * Streams the grid's CSV text into a WholeFile and turns the writer's status into a FileOutcome.
 * Commit is reached only after a complete write; the other paths return without it.
 */
#include "ui/export/GridCsvFile.h"

#include <QCoreApplication>

namespace potmax {

FileOutcome WriteGridCsvFile(const QString& path, csv::Dialect dialect, const GridDescription& grid,
                             const GridRun& run, csv::CsvControl& control) {
    WholeFile file(path);
    if (!file.Open())
        return {WriteResult::Failed, file.Failure(0)};
    const csv::CsvResult r = csv::WriteGridCsv(
        grid, run, dialect,
        [&file](const char* data, std::size_t size) { return file.Write(data, size); }, control);
    switch (r.status) {
        case csv::CsvStatus::Done:
            if (file.Commit())
                return {};
            return {WriteResult::Failed, file.Failure(r.bytes)};
        case csv::CsvStatus::Cancelled:
            return {WriteResult::Cancelled, {}};
        case csv::CsvStatus::NoGrid:
            break;
        case csv::CsvStatus::SinkFailed: {
            // The failure is taken first, before the counting pass.
            FileFailure failure = file.Failure(0);
            if (failure.cause == FileFailure::Cause::NoRoom) {
                // The counting pass reports through the same control, so the row count restarts
                // from zero.
                control.rowsWritten = 0;
                failure.neededBytes = csv::GridCsvSize(grid, run, dialect, control);
                // A cancel during the count turns the disk failure into a cancelled outcome, which
                // carries no failure details.
                if (control.cancel.load())
                    return {WriteResult::Cancelled, {}};
            }
            return {WriteResult::Failed, failure};
        }
    }
    FileFailure failure;
    failure.path = path;
    failure.systemText =
        QCoreApplication::translate("potmax::WholeFile", "non c'è una griglia da scrivere");
    return {WriteResult::Failed, failure};
}

} // namespace potmax
