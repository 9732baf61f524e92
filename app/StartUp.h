#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// Start-up of the program before its first window: the names its settings
// are kept under, and the one-line messages when no window system answers.
namespace potmax {

// Organisation and application names: the settings live in
// $XDG_CONFIG_HOME/potmax/potmax.conf (~/.config/potmax/potmax.conf).
void SetApplicationIdentity();

// A write beyond the file size the process may make fails with EFBIG, and
// the file's own message tells it, instead of the signal ending the program.
void IgnoreFileSizeSignal();

// True when a display is named in the environment or on the command line, or
// a platform is chosen.
bool DisplayNamed(const QString& platformArgument, const QString& displayArgument);

// The Italian line for a window system that cannot be reached, with what was
// asked for: the platform when one was chosen, else the display names.
QString UnreachableLine(const QString& platform, const QString& display, const QString& wayland);

// While it lives, Qt's messages are held back; when Qt gives up on the
// window system (its fatal message), the program prints UnreachableLine and
// ends with status 1 instead of aborting with Qt's long text. On release the
// held messages go out as Qt would have printed them.
class WindowSystemGuard {
public:
    WindowSystemGuard(QString platformArgument, QString displayArgument);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

    void Release();

private:
    QtMessageHandler previous_ = nullptr;
    bool released_ = false;
};

} // namespace potmax
