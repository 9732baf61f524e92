#pragma once

#include <QString>

#include "core/GridDescription.h"
#include "core/GridRun.h"
#include "core/csv/CsvDialect.h"
#include "core/csv/GridCsvWriter.h"
#include "ui/export/WholeFile.h"

namespace potmax {

// The grid of run as a CSV file at path, whole or not at all: a cancel or a
// failure leaves no file behind and an existing one as it was. When the disk
// fills up, the rest is counted (still stoppable) so that the message can say
// how large the file is. Runs on any thread; control follows it.
FileOutcome WriteGridCsvFile(const QString& path, csv::Dialect dialect, const GridDescription& grid,
                             const GridRun& run, csv::CsvControl& control);

} // namespace potmax
