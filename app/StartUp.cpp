/*
 * Sets up the process before its first window and turns Qt's fatal start-up message into one
 * readable line. WindowSystemGuard stores what was asked for, then swaps in HoldMessage, which
 * queues ordinary messages and ends the program on a fatal one; Release puts the former handler
 * back and replays the queue. Qt's handler is a plain function with no object behind it, so the
 * two share file-level variables, and only one guard can be in use at a time.
 */
#include "app/StartUp.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "ui/common/Language.h"

namespace potmax {

namespace {

// Owns its strings, because the pointers in Qt's log context need not outlive the handler call.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> g_held;
QString g_platformArgument;
QString g_displayArgument;

QString Environment(const char* name) { return qEnvironmentVariable(name); }

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The command line outranks the environment: with "-platform xcb" the line names xcb,
        // whatever QT_QPA_PLATFORM holds.
        const QString platform =
            g_platformArgument.isEmpty() ? Environment("QT_QPA_PLATFORM") : g_platformArgument;
        const QByteArray line = UnreachableLine(platform,
                                                g_displayArgument.isEmpty() ? Environment("DISPLAY")
                                                                            : g_displayArgument,
                                                Environment("WAYLAND_DISPLAY"))
                                    .toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        // std::_Exit may leave streams unflushed, so the line is pushed out first.
        std::fflush(stderr);
        // Qt is half set up: leave without running its destructors.
        std::_Exit(EXIT_FAILURE);
    }
    g_held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

void SetApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("potmax"));
    QCoreApplication::setApplicationName(QStringLiteral("potmax"));
}

void IgnoreFileSizeSignal() {
    // Ignored, SIGXFSZ leaves the write to fail with EFBIG, which WholeFile
    // reports as a full disk.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

// A variable set to nothing counts as not set, since both read as an empty string.
bool DisplayNamed(const QString& platformArgument, const QString& displayArgument) {
    return !platformArgument.isEmpty() || !displayArgument.isEmpty() ||
           !Environment("QT_QPA_PLATFORM").isEmpty() || !Environment("DISPLAY").isEmpty() ||
           !Environment("WAYLAND_DISPLAY").isEmpty();
}

QString UnreachableLine(const QString& platform, const QString& display, const QString& wayland) {
    QString asked;
    if (!platform.isEmpty()) {
        asked = TranslateAtStart("potmax::StartUp", "piattaforma «%1»").arg(platform);
    } else {
        QStringList names;
        if (!display.isEmpty())
            names << QStringLiteral("DISPLAY=%1").arg(display);
        if (!wayland.isEmpty())
            names << QStringLiteral("WAYLAND_DISPLAY=%1").arg(wayland);
        // With ":0" and "wayland-0" this gives "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0".
        asked = names.join(QStringLiteral(", "));
    }
    return TranslateAtStart("potmax::StartUp",
                            "potmax: il sistema di finestre non è raggiungibile (%1): il programma "
                            "non può aprire le sue finestre\n")
        .arg(asked);
}

WindowSystemGuard::WindowSystemGuard(QString platformArgument, QString displayArgument) {
    g_platformArgument = std::move(platformArgument);
    g_displayArgument = std::move(displayArgument);
    g_held.clear();
    // Installed last: from here on a message can arrive, and the handler needs the values above.
    previous_ = qInstallMessageHandler(HoldMessage);
}

WindowSystemGuard::~WindowSystemGuard() { Release(); }

void WindowSystemGuard::Release() {
    if (released_)
        return;
    released_ = true;
    // Restored before the replay, so that a message sent meanwhile does not land in the list being
    // walked.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (previous_)
            previous_(held.type, context, held.text);
    }
    g_held.clear();
}

} // namespace potmax
