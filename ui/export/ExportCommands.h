#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/CircuitState.h"
#include "core/GridRun.h"
#include "core/csv/CsvDialect.h"
#include "ui/export/Picture.h"

// The ways out of the program. A window describes its drawing as a Picture
// and hands it over; the export makes files, pages and clipboard images of it:
//
//   AddPictureActions(*this, *plot, [this] { return PlotPicture(); });
//   ...
//   ExportGridData(this, session.State(), session.LastRun());
//
// Files are written through WholeFile (whole or not at all, one Italian
// message naming the file and the cause); the grid's CSV text comes from
// core/csv, off the event thread, under ExportProgress.
namespace potmax {

// "Salva immagine…": PNG at 1x, 2x or 4x the picture's size, SVG or PDF.
void SavePictureAs(QWidget* parent, const Picture& picture);
// "Stampa…": a print preview, then the printer.
void PrintPicture(QWidget* parent, const Picture& picture);
// "Copia immagine": the picture on the clipboard; when it cannot be made,
// the clipboard stays as it was and a message on parent says why.
void CopyPicture(const Picture& picture, QWidget* parent = nullptr);
// "Esporta dati…": every cell of the grid that s holds, described by run, as
// CSV, written off the event thread under a progress dialog. Without a grid
// (no run, or s holding another grid) it says so in NoGridMessage().
void ExportGridData(QWidget* parent, const CircuitState& s, const GridRun& run);
void ExportGridData(QWidget* parent, const CircuitState& s, const std::optional<GridRun>& run);
const QString& NoGridMessage();

// The CSV dialect the save dialog proposes: Italian where the locale writes
// a decimal comma.
csv::Dialect DefaultDialect();

// The three picture commands as actions of window (Ctrl+S, Ctrl+P, Ctrl+C)
// and as the context menu of contextTarget; source gives the picture as it is
// at the moment of the command. The actions are children of window named
// SavePictureAction, PrintPictureAction and CopyPictureAction.
void AddPictureActions(QWidget& window, QWidget& contextTarget, std::function<Picture()> source);

// The same, with a source told which command asks; it gives no picture when
// the user cancels a choice it offered.
enum class PictureCommand { Save, Print, Copy };
void AddPictureActions(QWidget& window, QWidget& contextTarget,
                       std::function<std::optional<Picture>(PictureCommand)> source);

} // namespace potmax
