#pragma once

class QMenu;
class QWidget;

namespace potmax {

// "Italiano" and "English", one checked: the stored choice. Choosing the other
// stores it and tells that it applies at the next start.
void FillLanguageMenu(QMenu& menu, QWidget* messageParent);

} // namespace potmax
