#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FirstWindow.h"
#include "app/MapFigure.h"
#include "app/StartUp.h"
#include "core/CircuitState.h"
#include "ui/common/Language.h"
#include "ui/common/PaintThreads.h"
#include "ui/main/Form1.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Makes a copy of its own, which stays whole when QApplication later takes its options out of
// argv.
QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments << QString::fromLocal8Bit(argv[n]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    using potmax::CommandLineChoice;
    // The settings' names first: they hold the language chosen in the menu.
    potmax::SetApplicationIdentity();
    const QStringList arguments = Arguments(argc, argv);
    // Loaded before anything is said, so that --help speaks the language too.
    potmax::Translations translations(
        potmax::ChooseLanguage(potmax::LanguageOnCommandLine(arguments)));
    // Read before any window system is opened: --help needs no display.
    const CommandLineChoice choice = potmax::ParseCommandLine(arguments);
    if (choice.action != CommandLineChoice::Action::Run) {
        Print(choice.action == CommandLineChoice::Action::Error ? stderr : stdout, choice.text);
        return potmax::ExitStatus(choice.action);
    }
    // The map's figure is drawn offscreen, the same on every desktop and
    // without one, unless a platform is asked for.
    if (!choice.mapFigure.isEmpty() && choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!potmax::DisplayNamed(choice.platform, choice.display)) {
        Print(stderr, potmax::TranslateAtStart("potmax::StartUp",
                                               "potmax: nessun display disponibile (DISPLAY e "
                                               "WAYLAND_DISPLAY non sono impostati)\n"));
        return EXIT_FAILURE;
    }

    potmax::IgnoreFileSizeSignal();
    potmax::WindowSystemGuard guard(choice.platform, choice.display);
    QApplication app(argc, argv);
    guard.Release();
    potmax::PrepareProcessForPainting();
    translations.Install();
    QGuiApplication::setDesktopFileName(QStringLiteral(POTMAX_APP_ID));

    if (!choice.mapFigure.isEmpty())
        return potmax::SaveMapFigure(choice.mapFigure, choice.circuitFile);

    potmax::CircuitState state;
    potmax::Form1 form1(state);
    potmax::ShowFirstWindow(form1, choice);
    return app.exec();
}
