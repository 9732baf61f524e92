// The command line as the program reads it before any window, the line for
// an unreachable window system, and where the settings are kept.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"
#include "app/StartUp.h"

using potmax::CommandLineChoice;
using Action = CommandLineChoice::Action;

// The data tables of this test carry Action values in a QVariant. The macro stands at file scope,
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void choice_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("textHolds");
        QTest::addColumn<QString>("platform");

        // Builds one table row. The program name goes in front because ParseCommandLine gets the
        // list as argv has it. The expected platform is empty unless given, so the rows without
        // -platform also check that none is reported.
        const auto row = [](const char* name, QStringList arguments, Action action,
                            const char* text, const char* platform = "") {
            arguments.prepend(QStringLiteral("potmax"));
            QTest::newRow(name) << arguments << action << QString::fromUtf8(text)
                                << QString::fromUtf8(platform);
        };
        row("nothing", {}, Action::Run, "");
        row("help", {"--help"}, Action::Help, "Uso: potmax [opzioni]");
        row("h", {"-h"}, Action::Help, "--version");
        row("version", {"--version"}, Action::Version, "potmax ");
        row("v", {"-v"}, Action::Version, "GPL-3.0-or-later");
        // Fusion is taken as the value of -style, and the help request behind it still decides the
        // action.
        row("help wins over Qt options", {"-style", "Fusion", "--help"}, Action::Help, "Uso:");
        // Qt's own options, in each of their spellings, pass through.
        row("style", {"-style", "Fusion"}, Action::Run, "");
        row("style=", {"-style=Adwaita-Dark"}, Action::Run, "");
        row("--style", {"--style", "Fusion"}, Action::Run, "");
        // The name after -platform is both accepted and handed on in choice.platform. The next row
        // expects the same from the spelling with an equals sign.
        row("platform", {"-platform", "offscreen"}, Action::Run, "", "offscreen");
        row("platform=", {"-platform=offscreen"}, Action::Run, "", "offscreen");
        row("flags", {"-reverse", "-widgetcount"}, Action::Run, "");
        row("window", {"-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "x"}, Action::Run, "");
        // Three options with three separate values. If two of those values were taken for circuit
        // files, the second would be an unexpected argument and the action Error, so Run shows
        // that the values are consumed.
        row("x11", {"-display", ":0", "-name", "p", "-title", "t"}, Action::Run, "");
        row("theme", {"-platformtheme", "gtk3", "-stylesheet", "a.qss"}, Action::Run, "");
        // Everything else is refused with one line.
        row("unknown", {"--colour"}, Action::Error, "opzione sconosciuta «--colour»");
        row("unknown with value", {"--colour=red"}, Action::Error, "«--colour»");
        // A match on the beginning of the name would let this pass as -style; the whole name has
        // to agree.
        row("near a Qt option", {"-stylee", "Fusion"}, Action::Error, "«-stylee»");
        row("unknown after a good one", {"-reverse", "-q"}, Action::Error, "«-q»");
        // The option is known but stands last, so the message differs from the one for an unknown
        // option.
        row("value missing", {"-style"}, Action::Error, "manca il valore dell'opzione «-style»");
        row("circuit file", {"rete.potmax"}, Action::Run, "");
        // After -- a leading dash no longer marks an option, so the name is taken as the circuit
        // file.
        row("circuit file after --", {"-reverse", "--", "-rete.potmax"}, Action::Run, "");
        // The first file is accepted, and the message names the second one.
        row("two files", {"a.potmax", "b.potmax"}, Action::Error, "argomento inatteso «b.potmax»");
    }

    void choice() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, textHolds);
        QFETCH(QString, platform);
        const CommandLineChoice choice = potmax::ParseCommandLine(arguments);
        QCOMPARE(choice.action, action);
        // Every string contains the empty one, so this says nothing for rows with an empty
        // textHolds. The check for Action::Run below covers them.
        QVERIFY2(choice.text.contains(textHolds), qPrintable(choice.text));
        QCOMPARE(choice.platform, platform);
        // Only Error gives status 2. Help and Version give 0, and so does Run.
        QCOMPARE(potmax::ExitStatus(action), action == Action::Error ? 2 : 0);
        if (action == Action::Error) {
            QVERIFY(choice.text.startsWith(QLatin1String("potmax: ")));
            // One newline in all, and at the very end: the message is a single complete line.
            QCOMPARE(choice.text.count(QLatin1Char('\n')), 1);
            QVERIFY(choice.text.endsWith(QLatin1Char('\n')));
        }
        if (action == Action::Run)
            QVERIFY(choice.text.isEmpty());
    }

    // The one file named is the circuit to open; Qt's options around it stay Qt's.
    void circuitFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{"potmax", "-reverse"} << "";
        QTest::newRow("alone") << QStringList{"potmax", "rete.potmax"} << "rete.potmax";
        // Two things at once: Fusion is not mistaken for the file, and a space inside the path
        // does not split it.
        QTest::newRow("after Qt options")
            << QStringList{"potmax", "-style", "Fusion", "/tmp/a b.potmax"} << "/tmp/a b.potmax";
        QTest::newRow("dash after --") << QStringList{"potmax", "--", "-x.potmax"} << "-x.potmax";
    }
    void circuitFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const CommandLineChoice choice = potmax::ParseCommandLine(arguments);
        QCOMPARE(choice.action, Action::Run);
        QCOMPARE(choice.circuitFile, file);
    }

    // -display names a display even when DISPLAY is empty.
    void displayOnTheCommandLine() {
        const CommandLineChoice choice = potmax::ParseCommandLine(
            {QStringLiteral("potmax"), QStringLiteral("-display"), QStringLiteral(":7")});
        QCOMPARE(choice.display, QStringLiteral(":7"));
        // DisplayNamed also looks at the environment. With these variables and QT_QPA_PLATFORM
        // gone, the next three results depend on the arguments alone: nothing named gives false,
        // while a display or a platform gives true.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        QVERIFY(!potmax::DisplayNamed({}, {}));
        QVERIFY(potmax::DisplayNamed({}, choice.display));
        QVERIFY(potmax::DisplayNamed(QStringLiteral("offscreen"), {}));
        // WAYLAND_DISPLAY is enough by itself, with DISPLAY still unset and both arguments empty.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QVERIFY(potmax::DisplayNamed({}, {}));
        qunsetenv("WAYLAND_DISPLAY");
        // The platform saved above goes back for the test functions that follow; the two display
        // variables stay unset.
        qputenv("QT_QPA_PLATFORM", platform);
    }

    void unreachableLine_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("asked");
        QTest::newRow("x11") << ""
                             << ":99"
                             << ""
                             << "(DISPLAY=:99)";
        QTest::newRow("wayland") << ""
                                 << ""
                                 << "wayland-9"
                                 << "(WAYLAND_DISPLAY=wayland-9)";
        // With both displays given, DISPLAY comes first and a comma separates them.
        QTest::newRow("both") << ""
                              << ":1"
                              << "w"
                              << "(DISPLAY=:1, WAYLAND_DISPLAY=w)";
        // A named platform is the only thing reported, even though a display is given as well.
        QTest::newRow("platform first") << "nonesuch"
                                        << ":1"
                                        << ""
                                        << "(piattaforma «nonesuch»)";
    }

    void unreachableLine() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, asked);
        // All three values come in as arguments, so the rows do not depend on the environment of
        // the test run.
        const QString line = potmax::UnreachableLine(platform, display, wayland);
        QVERIFY(line.startsWith(
            QStringLiteral("potmax: il sistema di finestre non è raggiungibile %1").arg(asked)));
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QVERIFY(line.endsWith(QLatin1Char('\n')));
    }

    // The settings file is where the manual page says it is.
    void settingsFileIsTheManualPagesOne() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // Set before the QSettings below is made, since its user directory comes from this
        // variable. The temporary directory also keeps the test away from the real settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // A QSettings made without arguments builds its file name from the organization and
        // application names, so these have to be set first.
        potmax::SetApplicationIdentity();
        QSettings settings;
        QCOMPARE(settings.fileName(), config.path() + QStringLiteral("/potmax/potmax.conf"));

        // POTMAX_MANPAGE must expand to a string literal with the path of the page. The page has
        // to name both places: the one under XDG_CONFIG_HOME, compared above with the real file
        // name, and the one under ~/.config.
        QFile page(QStringLiteral(POTMAX_MANPAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.contains(QStringLiteral("$XDG_CONFIG_HOME/potmax/potmax.conf")));
        QVERIFY(text.contains(QStringLiteral("~/.config/potmax/potmax.conf")));
    }
};

// Runs with a QCoreApplication only, so no window system is needed, even while
// displayOnTheCommandLine removes the variables that name one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
