#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace potmax {

// "Frequenza: 50 Hz" and "Cifre significative: 3 | 4 | 5 | 6" for a window's
// controls: what is chosen here goes to DisplaySettings, and a choice made in
// another window shows here. A frequency that is no number a user may choose
// leaves f as it was, and says so beside the entry.
class FrequencyDigits : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Row, Column };
    explicit FrequencyDigits(Shape shape, QWidget* parent = nullptr);

    QLineEdit* FrequencyEntry() const { return frequency_; }
    QComboBox* DigitsChoice() const { return digits_; }

private:
    void FrequencyTyped();
    void DigitsChosen(int index);
    void ShowFrequency(double f);
    void ShowDigits(int digits);

    QLineEdit* frequency_ = nullptr;
    QComboBox* digits_ = nullptr;
    QLabel* message_ = nullptr;
};

// "La frequenza deve essere un numero da 1 a 1000000 Hz: resta f = 50 Hz."
QString FrequencyRefusedText(double kept);

} // namespace potmax
