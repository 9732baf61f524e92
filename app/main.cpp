#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/CircuitState.h"
#include "ui/main/Form1.h"

namespace {

// Qt aborts with a long message when no display can be opened; say it in one
// line instead.
bool DisplayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0')
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fputs(
            "potmax: nessun display disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostati)\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("potmax"));
    QGuiApplication::setDesktopFileName(QStringLiteral(POTMAX_APP_ID));

    potmax::CircuitState state;
    potmax::Form1 form1(state);
    form1.show();
    return app.exec();
}
