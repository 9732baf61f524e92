/*
 * Turns the raw argument list into one CommandLineChoice that tells the caller whether to run,
 * print a text or stop with an error. LanguageOnCommandLine and ParseCommandLine each build a
 * fresh parser, and both declare its options through AddOptions, so they read the same arguments
 * alike. The caller asks for the language first, loads the translations, then calls
 * ParseCommandLine, whose texts can then come out in that language. Nothing is printed here and
 * the process is not ended: texts and exit status go back to the caller.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "ui/help/AboutText.h"

namespace potmax {

namespace {

// Qt's standard options.
const char* const kQtOptionsWithValue[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "style",
    "stylesheet",    "display",
    "geometry",      "title",
    "name",          "visual",
};
// Qt options that stand alone. With a value declared, "-reverse rete.potmax" would swallow the
// circuit file as that value.
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// Built on each call, after main has loaded the translations. The text ends in a newline because
// main writes it out as it is.
QString HelpText() {
    return TranslateAtStart(
        "potmax::CommandLine",
        "Uso: potmax [opzioni] [FILE.potmax]\n"
        "\n"
        "Potenza massima al carico: il trasferimento della massima potenza attiva da un\n"
        "generatore sinusoidale a un carico. Il programma apre la sua finestra principale;\n"
        "nel programma, F1 apre la guida.\n"
        "\n"
        "FILE.potmax, un circuito salvato con «Salva circuito…», mette i suoi dati nelle\n"
        "caselle della finestra principale, senza calcolare nulla.\n"
        "\n"
        "Opzioni:\n"
        "  -h, --help          mostra questo aiuto ed esce\n"
        "  -v, --version       mostra la versione, la licenza e le librerie ed esce\n"
        "  --lingua it|en      la lingua delle finestre: it (italiano, la scelta di partenza)\n"
        "                      o en (inglese); vale al posto di quella scelta nel menu\n"
        "  --salva-mappa FILE  salva in FILE (.png, .svg o .pdf) la figura della mappa della\n"
        "                      potenza di FILE.potmax, o dei dati di partenza, ed esce\n"
        "                      senza aprire finestre né chiedere un display\n"
        "\n"
        "Sono accettate anche le opzioni comuni dei programmi Qt, tra cui:\n"
        "  -style NOME         lo stile delle finestre (Fusion, Adwaita-Dark, ...)\n"
        "  -platform NOME      il sistema di finestre (xcb, wayland, offscreen)\n"
        "  -display DISPLAY    il display X11 da usare al posto di DISPLAY\n"
        "  -reverse            dispone le finestre da destra a sinistra\n"
        "\n"
        "Variabili d'ambiente: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR.\n"
        "Il manuale completo: man potmax\n");
}

// The argument as typed ("--colour=red") that holds the unknown option "colour".
QString AsTyped(const QStringList& arguments, const QString& name) {
    // Starts at 1 because arguments[0] is the program's name.
    for (qsizetype n = 1; n < arguments.size(); ++n) {
        QString typed = arguments[n];
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : 1;
        // Compares without dashes or value, since the parser reports bare names: "--colour=red" is
        // cut to "colour" for the test, and "--colour" is returned.
        if (typed.startsWith(QLatin1Char('-')) &&
            typed.mid(dashes).section(QLatin1Char('='), 0, 0) == name)
            return typed.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

// Wraps an already translated reason into the one line for stderr, with the program's name and the
// hint to --help around it.
CommandLineChoice Refuse(const QString& line) {
    // The initialisers follow the field order of CommandLineChoice. Several neighbouring fields
    // are QString, so reordering them there would still compile and put values in the wrong place.
    return {
        CommandLineChoice::Action::Error,
        TranslateAtStart("potmax::CommandLine", "potmax: %1 (potmax --help elenca le opzioni)\n")
            .arg(line),
        {},
        {},
        {},
        {},
        {}};
}

// The program's options and Qt's, which QApplication takes out of the
// arguments after this parser has looked at them.
void AddOptions(QCommandLineParser& parser) {
    // Without this mode "-style" would be read as the bundled letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    // The non-empty value name is what makes the option take a value; the empty string before it
    // is the description.
    parser.addOption(
        QCommandLineOption(QStringLiteral("lingua"), QString(), QStringLiteral("it|en")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("salva-mappa"), QString(), QStringLiteral("FILE")));
    // Declared so that their values are consumed: in "-style Fusion rete.potmax", Fusion must not
    // count as a second positional argument.
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("valore")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
}

// Must match the name declared in AddOptions, or the lookups in both parsing functions would miss
// the option.
const QString kLanguageOption = QStringLiteral("lingua");

} // namespace

// The checks run in order and the first that applies decides: parse errors, a surplus file, the
// language, help, version, then a plain run.
CommandLineChoice ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refuse(TranslateAtStart("potmax::CommandLine", "opzione sconosciuta «%1»")
                              .arg(AsTyped(arguments, unknown.first())));
        // Only an option standing last can lack its value.
        return Refuse(TranslateAtStart("potmax::CommandLine", "manca il valore dell'opzione «%1»")
                          .arg(arguments.last()));
    }
    // One circuit file at most: the window holds one circuit.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refuse(
            TranslateAtStart("potmax::CommandLine", "argomento inatteso «%1»").arg(files[1]));
    // Checked ahead of help and version, so an unknown code is refused even beside --help.
    std::optional<Language> chosen;
    if (parser.isSet(kLanguageOption)) {
        chosen = LanguageFromCode(parser.value(kLanguageOption));
        if (!chosen)
            return Refuse(TranslateAtStart("potmax::CommandLine",
                                           "lingua sconosciuta «%1»: le lingue sono it ed en")
                              .arg(parser.value(kLanguageOption)));
    }
    // Help wins when both -h and -v are given.
    if (parser.isSet(QStringLiteral("help")))
        return {CommandLineChoice::Action::Help, HelpText(), {}, {}, chosen, {}, {}};
    if (parser.isSet(QStringLiteral("version")))
        return {CommandLineChoice::Action::Version, VersionText(), {}, {}, chosen, {}, {}};
    // Options not given yield empty strings, and files.value(0) is likewise empty, not out of
    // range, when no file was named.
    return {CommandLineChoice::Action::Run,
            QString(),
            parser.value(QStringLiteral("platform")),
            parser.value(QStringLiteral("display")),
            chosen,
            files.value(0),
            parser.value(QStringLiteral("salva-mappa"))};
}

std::optional<Language> LanguageOnCommandLine(const QStringList& arguments) {
    // The same parser, so that "-style --lingua=en" is a style here too; it
    // reads on past an unknown option, which ParseCommandLine then refuses.
    QCommandLineParser parser;
    AddOptions(parser);
    // The result is dropped on purpose: ParseCommandLine parses the same arguments and reports the
    // errors.
    parser.parse(arguments);
    if (!parser.isSet(kLanguageOption))
        return std::nullopt;
    return LanguageFromCode(parser.value(kLanguageOption));
}

int ExitStatus(CommandLineChoice::Action action) {
    switch (action) {
        case CommandLineChoice::Action::Run:
        case CommandLineChoice::Action::Help:
        case CommandLineChoice::Action::Version:
            return 0;
        case CommandLineChoice::Action::Error:
            return 2;
    }
    // Reached only by a value outside the enumerators; it counts as an error.
    return 2;
}

} // namespace potmax
