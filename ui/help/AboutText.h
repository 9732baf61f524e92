#pragma once

#include <QString>

namespace potmax {

// "potmax 1.0.0"
QString VersionLine();

// The lines of `potmax --version`: the version, the licence, the libraries.
QString VersionText();

// The rich text of the "Informazioni su potmax" box.
QString AboutText();

} // namespace potmax
