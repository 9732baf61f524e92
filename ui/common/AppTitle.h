#pragma once

#include <QCoreApplication>
#include <QString>

namespace potmax {

// The caption of the main window and of every message box.
inline QString AppTitle() {
    return QCoreApplication::translate("potmax::AppTitle", "Potenza massima al carico");
}

} // namespace potmax
