#pragma once

namespace potmax {

// Qt's raster engine and its image conversions split large fills among the
// threads of the global thread pool and wait for them; a pool thread that
// cannot be created (address space taken by a large grid) leaves the painting
// waiting for ever. Called once after the QApplication is made, while threads
// can be had: the pool's few threads are started then and never expire, so
// painting never needs a new one.
void PrepareProcessForPainting();

} // namespace potmax
