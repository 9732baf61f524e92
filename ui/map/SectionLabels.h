#pragma once

class QCustomPlot;

namespace potmax {

// The section's labels by the map's rule: each takes the first of the four
// corners round its point that is inside the plot and clear of the marks and
// of the labels placed before it (the constrained maximum's first, then the
// free maximum's, the efficiency's and the dashed line's, which may sit
// anywhere along it; in the section against Re the largest power's, the
// generator's and that at Re = RL); a label with a "shortText" property
// tries that where it found no room, and a label with no room is not drawn.
void PlaceSectionLabels(QCustomPlot& plot);

// Whether they were last placed in the plot's area as it is laid out now:
// when not (the window resized, a section shown beside it), the section
// must be shown again, its labels with it.
bool SectionLabelsFitArea(const QCustomPlot& plot);

} // namespace potmax
