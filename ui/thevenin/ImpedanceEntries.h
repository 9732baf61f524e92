#pragma once

#include <QWidget>

#include "commands/TheveninFront.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace potmax {

// One impedance of the network as the user gives it: "R + jX", or
// "R, L, C" in series at the frequency f (L in mH, C in µF, C empty for a
// branch without a capacitor).
class ImpedanceEntries : public QWidget {
    Q_OBJECT
public:
    // index 0 for Z1.
    explicit ImpedanceEntries(int index, QWidget* parent = nullptr);

    ComponentTexts Texts() const;
    void SetTexts(const ComponentTexts& texts);

signals:
    void Changed();

private:
    void FormChosen();

    QComboBox* form_ = nullptr;
    QLineEdit* R_ = nullptr;
    QLineEdit* X_ = nullptr;
    QLineEdit* L_ = nullptr;
    QLineEdit* C_ = nullptr;
    QWidget* complex_ = nullptr; // X and its labels
    QWidget* rlc_ = nullptr;     // L, C and their labels
};

} // namespace potmax
