#pragma once

#include <QWidget>

#include "CircuitState.h"

namespace potmax {

// The main window (placeholder until the window is built).
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(CircuitState& state, QWidget* parent = nullptr);

private:
    CircuitState& state_;
};

} // namespace potmax
