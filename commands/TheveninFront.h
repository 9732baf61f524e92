#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/thevenin/Thevenin.h"

// The Thevenin window's entries read into a network, and its equivalent
// written for the main window's entries, without widgets. The entries take
// the decimal comma or the point, as the exercises' answers do.
//
//   NetworkTexts t{thevenin::Network::Divider, "50", "100"};
//   t.Z[0] = {false, "20", "0"};
//   t.Z[1] = {false, "0", "20"};
//   ReadNetwork(t).input   // E0 100 V, Z1 20 ohm, Z2 j20 ohm
//   t.Z[1].X = "2O";
//   ReadNetwork(t)         // no input; message "%1: scrivi un numero ...", entry "X2"
namespace potmax {

// One impedance's texts: R and X, or R, L in mH and C in µF (C may be left
// empty: no capacitor).
struct ComponentTexts {
    bool rlc = false;
    std::string R;
    std::string X;
    std::string L;
    std::string C;
};

struct NetworkTexts {
    thevenin::Network network = thevenin::Network::Divider;
    std::string f;  // Hz
    std::string E1; // E0 or E1, V
    std::string E2; // V, the two sources only
    std::string E2Degrees;
    ComponentTexts Z[3];
};

struct NetworkReading {
    std::optional<thevenin::NetworkInput> input;
    // Otherwise why: a sentence marked in thevenin::kTextContext whose %1 is
    // the entry's symbol ("R1", "f", "E2").
    std::string_view message;
    std::string entry;
};

// The entries the network uses, in the order of the window; the first that
// does not read gives the message.
NetworkReading ReadNetwork(const NetworkTexts& texts);

// The main window's E, Re and Xe for the equivalent, written with "." so that
// they read back to the same doubles: |Eth|, Re(Zth), Im(Zth).
struct GeneratorTexts {
    std::string E;
    std::string Re;
    std::string Xe;
    friend bool operator==(const GeneratorTexts&, const GeneratorTexts&) = default;
};
GeneratorTexts GeneratorEntryTexts(const thevenin::Equivalent& equivalent);

// The symbol of the network's first source: "E0", or "E1" beside E2.
std::string FirstSourceName(thevenin::Network network);

} // namespace potmax
