#pragma once

#include <QString>
#include <QStringList>

#include "commands/TheveninFront.h"
#include "core/thevenin/Thevenin.h"

// The Thevenin window's words and figures as the user reads them, in the
// map's number rule.
namespace potmax {

// The significant digits of the window's figures: the shared choice.
int TheveninDigits();

// "10 + j10 Ω", "50 − j50 V", "70,7107 V ∠ 45°", "(20 + j20)", "314,159".
QString TheveninFigureText(const thevenin::Figure& figure, int digits);

// The step translated, its figures put in for %1, %2, ...
QString TheveninPhraseText(const thevenin::Phrase& phrase, int digits);

// The steps numbered, one a line.
QString TheveninStepsText(const thevenin::Equivalent& e, int digits);

// "Eth = 50 + j50 V = 70,7107 V ∠ 45°" and "Zth = 10 + j10 Ω".
QString EthText(const thevenin::Equivalent& e, int digits);
QString ZthText(const thevenin::Equivalent& e, int digits);

// Why there is no equivalent: the refusal's sentence or the entry that does
// not read, with its name.
QString RefusalMessage(const thevenin::Equivalent& e);
QString ReadingMessage(const NetworkReading& reading);

// The network as a choice, and as a screen reader says its schematic.
QString NetworkName(thevenin::Network network);
QString SchematicDescription(thevenin::Network network);

} // namespace potmax
