#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "core/exercises/ClassTest.h"
#include "core/exercises/Exercise.h"

class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace potmax {

// "Stampa schede": numbered sheets, different exercises of the kind from the
// number on screen with their solutions after them; or a class test, sheets
// with codes in place of numbers (1 to 40, 1 to 10 exercises each, the
// tolerance printed on them) and its answer key apart. Printed or saved as PDF.
class SheetsDialog : public QDialog {
    Q_OBJECT
public:
    SheetsDialog(exercises::KindChoice kind, std::uint32_t first,
                 const exercises::ExerciseForm& form, QWidget* parent = nullptr);

    static constexpr int kMostSheets = 200;

    // The class test the controls ask for, with this dialog's own seed.
    exercises::ClassTestRequest Request() const;
    bool ClassTestChosen() const;

private:
    void ModeChosen();
    void Print();
    void SavePdf();
    void PrintKey();
    void SaveKeyPdf();
    void Preview(const QString& title, const std::function<void(QPrinter&)>& paint);
    void Save(const QString& caption, const QString& name, const QByteArray& pdf,
              const QString& done);

    exercises::KindChoice kind_;
    std::uint32_t first_;
    exercises::ExerciseForm form_;
    std::uint64_t seed_;

    QRadioButton* numbered_ = nullptr;
    QRadioButton* classTest_ = nullptr;
    QLabel* about_ = nullptr;
    QWidget* numberedBox_ = nullptr;
    QSpinBox* count_ = nullptr;
    QWidget* classBox_ = nullptr;
    QSpinBox* sheets_ = nullptr;
    QSpinBox* perSheet_ = nullptr;
    QDoubleSpinBox* tolerance_ = nullptr;
    QPushButton* printKey_ = nullptr;
    QPushButton* saveKey_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace potmax
