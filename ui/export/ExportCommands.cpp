#include "ui/export/ExportCommands.h"

// Placeholder bodies until the export module lands.
namespace potmax {

void SavePictureAs(QWidget*, const Picture&) {}
void PrintPicture(QWidget*, const Picture&) {}
void CopyPicture(const Picture&) {}
void ExportGridData(QWidget*, const CircuitState&, const GridRun&) {}
void AddPictureActions(QWidget&, QWidget&, std::function<Picture()>) {}

} // namespace potmax
