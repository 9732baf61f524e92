#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/common/Language.h"

// The command line, read before any window system is opened, so that
// --help and --version work without a display:
//
//   potmax --version         -> Version, the text for stdout, exit 0
//   potmax -style Fusion     -> Run (Qt's own options pass through to Qt)
//   potmax rete.potmax       -> Run, opening the circuit file at start
//   potmax --colour          -> Error, one line for stderr, exit 2
//   potmax --lingua en       -> Run, the windows in English
//   potmax --salva-mappa m.png rete.potmax -> Run, the map's figure saved, no window
namespace potmax {

struct CommandLineChoice {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text;                     // for stdout (help, version) or stderr (error)
    QString platform;                 // the value of -platform, empty when not given
    QString display;                  // the value of -display, empty when not given
    std::optional<Language> language; // --lingua, when given
    QString circuitFile;              // the circuit file to open at start, empty when none
    QString mapFigure;                // --salva-mappa: where the map's figure goes, no window
};

// arguments[0] is the program's name.
CommandLineChoice ParseCommandLine(const QStringList& arguments);

// The language asked for with --lingua, read ahead of ParseCommandLine so
// that its texts are already in that language; empty when not given or not
// a known code (ParseCommandLine refuses it then).
std::optional<Language> LanguageOnCommandLine(const QStringList& arguments);

// The exit status of a choice that ends the program before it starts.
int ExitStatus(CommandLineChoice::Action action);

} // namespace potmax
