#pragma once

class QMenu;
class QWidget;

namespace potmax {

// "Italiano" and "English", the language in use ticked. Choosing the other
// stores it for the next start and says so, in a message and beside its
// name, "(dal prossimo avvio)"; the running windows keep their language.
void FillLanguageMenu(QMenu& menu, QWidget* messageParent);

} // namespace potmax
