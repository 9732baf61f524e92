#pragma once

class QLabel;

namespace potmax {

// The text of a verdict, green when good and red otherwise, in shades that
// read on the label's ground, light or dark.
void SetMarkColour(QLabel& label, bool good);

} // namespace potmax
