#pragma once

#include <QDialog>
#include <cstdint>

#include "core/exercises/Exercise.h"

class QLabel;
class QSpinBox;

namespace potmax {

// "Stampa schede": how many different exercises of the kind, from the number
// on screen, printed or saved as PDF.
class SheetsDialog : public QDialog {
    Q_OBJECT
public:
    SheetsDialog(exercises::KindChoice kind, std::uint32_t first, QWidget* parent = nullptr);

    static constexpr int kMostSheets = 200;

private:
    void Print();
    void SavePdf();

    exercises::KindChoice kind_;
    std::uint32_t first_;
    QSpinBox* count_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace potmax
