#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/Circuit.h"
#include "core/GridRun.h"
#include "core/map/MapFigures.h"
#include "core/map/MapMapping.h"

// The texts of the power map window: the side panel, the status line and
// the pictures' caption, every figure through ShortText.
namespace potmax {

// The unit of an rms voltage, as the main window says it: Veff, Vrms.
QString VoltUnit();

// The sentence that stands for the theoretical optimum when it cannot be
// given: Re = 0, Re < 0 (a generator that is not passive), numbers too large.
QString NoMaximumSentence(map::Theory why);

// What the side panel is made from. digits: the chosen ones on screen, 17
// for the exact values the panel's context menu copies; frequency: where
// above 0, each reactance also as its component at that frequency.
struct PanelInput {
    const Circuit& circuit;
    const map::MapFigures& figures;
    const std::optional<GridRun>& run;
    int digits = 6;
    double frequency = 0;
};

// line, and after a colon the component of reactance at frequency (none
// where frequency is 0 or the reactance is).
QString WithComponent(const QString& line, double reactance, double frequency, int digits);

// One block of the panel: a heading and its indented lines.
struct PanelBlock {
    QString heading;
    QStringList lines;
};

PanelBlock TheoryBlock(const PanelInput& in);
PanelBlock GridBlock(const PanelInput& in);
PanelBlock LoadBlock(const PanelInput& in);

// Blocks one under the other, an empty line between two.
QString JoinBlocks(const std::vector<PanelBlock>& blocks);

// The side panel: "Ottimo teorico", "Ottimo della griglia", "Carico".
QString PanelText(const PanelInput& in);

// Significant digits that tell apart two values step apart near magnitude
// (ticks, pixels), at least `least` and at most 17.
int DigitsFor(double magnitude, double step, int least = 1);

// The status line for the load under the pointer; the loads with
// rlDigits and xlDigits significant digits.
QString PointerText(const Generator& g, const Load& load, int rlDigits = 6, int xlDigits = 6);
// The same for the pointer at `at` over the map of mapping m: the load the
// field sampled in the pixel under it (the nearest one, on the axis's line
// under the field), with the digits a pixel of this view needs.
QString PointerText(const Generator& g, const map::MapMapping& m, map::ScreenPoint at);

// The line under a picture of the map: the circuit in the entries, the
// typed load, the theoretical Pmax and, when known, the grid's N and k.
QString CaptionText(const Circuit& c, const std::optional<GridRun>& run);

} // namespace potmax
