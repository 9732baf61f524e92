#pragma once

#include <array>
#include <cstddef>

class QLineEdit;
class QPushButton;
class QWidget;

namespace potmax {

class CircuitPicture;
class ResultBox;

// The main window's controls, where the original program put them: the
// circuit picture, the seven entries and their labels, the four command
// buttons and the four result boxes.
struct MainControls {
    // E, Re, Xe, RL, XL, N and k: the order of kEntryFields.
    static constexpr std::size_t kEntries = 7;

    CircuitPicture* picture = nullptr;
    std::array<QLineEdit*, kEntries> entries{};
    QPushButton* command1 = nullptr; // the load's power
    QPushButton* command2 = nullptr; // the optimum load
    QPushButton* command3 = nullptr; // the power plane
    QPushButton* mapButton = nullptr;
    ResultBox* power = nullptr; // P
    ResultBox* pmax = nullptr;
    ResultBox* rlott = nullptr;
    ResultBox* xlott = nullptr;

    std::array<ResultBox*, 4> Results() const { return {power, pmax, rlott, xlott}; }

    // The picture first, then entries and buttons as the keyboard walks them.
    std::array<QWidget*, 12> KeyboardOrder() const;
};

// The main window's name, title, icon, font, ground and size.
void SetUpMainWindow(QWidget& form);

// Creates the controls on form in keyboard order, the labels after them, and
// sets that order. Their texts are the main window's ("potmax::Form1").
MainControls AddMainControls(QWidget& form);

} // namespace potmax
