#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace potmax {

// One local file dropped anywhere on the window, its entries included, is
// handed to open; the entries take no file's name as text. Other drops
// (text, several files, addresses on the web) are left as they were.
void AcceptFileDrops(QWidget& window, std::function<void(const QString& path)> open);

} // namespace potmax
