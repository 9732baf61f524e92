#pragma once

#include "app/CommandLine.h"

namespace potmax {

class Form1;

// Shows the main window and, when the command line names a circuit file,
// opens it once the window is up (a file that cannot be used tells why over
// the window).
void ShowFirstWindow(Form1& form, const CommandLineChoice& choice);

} // namespace potmax
