#pragma once

#include <string>

class QLabel;
class QWidget;

namespace potmax {

// What the main window tells of the circuit in its entries, in free space of
// its fixed layout, moving and hiding nothing: the title of an opened circuit
// file in the window's title, its note on a line under the entries (the whole
// of it in the line's tooltip), and "risultati di un altro circuito" beside
// the results while the entries describe another circuit than theirs.
class CircuitNotes {
public:
    explicit CircuitNotes(QWidget& form);

    // The title and note of the circuit in the entries, in UTF-8; empty ones
    // show nothing.
    void ShowCircuit(const std::string& title, const std::string& note);
    void ShowResultsOfOtherCircuit(bool other);

private:
    QWidget& form_;
    QLabel* note_ = nullptr;
    QLabel* otherCircuit_ = nullptr;
};

} // namespace potmax
