/*
 * Holds fixed colour pairs, one for a light and one for a dark Base, and chooses by the palette
 * given in each call. Nothing is cached, so a changed theme takes effect when the caller asks
 * again.
 */
#include "ui/phasors/PhasorStyle.h"

namespace potmax {

namespace {

QColor Pick(const QPalette& palette, QColor onLight, QColor onDark, bool optimum) {
    const QColor hue = IsDarkGround(palette) ? onDark : onLight;
    if (!optimum)
        return hue;
    // Halfway to the ground: the same quantity, read as the second one.
    const QColor ground = palette.color(QPalette::Base);
    // On a white Base the blue (20, 70, 200) becomes (137, 162, 227); the integer division drops
    // the halves.
    return QColor((hue.red() + ground.red()) / 2, (hue.green() + ground.green()) / 2,
                  (hue.blue() + ground.blue()) / 2);
}

} // namespace

bool IsDarkGround(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < 128;
}

QColor PhasorColour(phasors::PhasorKind kind, const QPalette& palette, bool optimum) {
    using phasors::PhasorKind;
    switch (kind) {
        case PhasorKind::E:
            return Pick(palette, QColor(20, 70, 200), QColor(110, 170, 255), optimum);
        case PhasorKind::VL:
            return Pick(palette, QColor(200, 40, 20), QColor(255, 120, 90), optimum);
        case PhasorKind::VZe:
            return Pick(palette, QColor(0, 130, 60), QColor(90, 220, 130), optimum);
        case PhasorKind::I:
            return Pick(palette, QColor(150, 0, 160), QColor(230, 120, 255), optimum);
    }
    return palette.color(QPalette::Text);
}

// The same pair as VL's in PhasorColour; change both together to keep one hue for the load.
QColor LoadPowerColour(const QPalette& palette, bool optimum) {
    return Pick(palette, QColor(200, 40, 20), QColor(255, 120, 90), optimum);
}

// The same pair as E's, for the generator.
QColor GeneratorPowerColour(const QPalette& palette, bool optimum) {
    return Pick(palette, QColor(20, 70, 200), QColor(110, 170, 255), optimum);
}

// Alpha 110 of 255 lets what lies under the shade show through.
QColor EnergyBackShade(const QPalette& palette) {
    return IsDarkGround(palette) ? QColor(255, 200, 60, 110) : QColor(240, 150, 0, 110);
}

} // namespace potmax
