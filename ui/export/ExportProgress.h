#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/csv/GridCsvWriter.h"
#include "ui/export/WholeFile.h"

namespace potmax {

// Runs work as long work (LongWork): no window takes input meanwhile, so no
// command changes the grid under the writer. After showAfterMs a modal
// progress dialog shows the percentage, the rows written and the time left,
// read from control; its "Annulla" sets control.cancel. Returns what work
// returned; "la memoria non basta" when it threw.
FileOutcome RunWithProgress(QWidget* parent, std::int64_t totalRows, csv::CsvControl& control,
                            const std::function<FileOutcome()>& work, int showAfterMs = 500);

// "Scritte 1.200.000 righe su 9.006.001 – circa 12 s alla fine"
QString ProgressText(std::int64_t rows, std::int64_t totalRows, double secondsLeft);

} // namespace potmax
