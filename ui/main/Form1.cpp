#include "Form1.h"

namespace potmax {

Form1::Form1(CircuitState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setWindowTitle(QStringLiteral("Potenza massima al carico"));
    resize(635, 489);
}

} // namespace potmax
