#pragma once

// Places where a file cannot be written, made in a temporary folder: a
// folder the user may not write into, and a file system that is full.

#include <QDir>
#include <QFile>
#include <QString>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace potmax::testing {

// Takes away the right to write into read-only folders while it lives: for
// root, by acting as the unprivileged user 65534 (real and effective user, so
// that access() answers for it too), who loses root's override of the
// permission bits; the saved user stays root to come back.
class WithoutPrivilege {
public:
    WithoutPrivilege() {
        if (geteuid() == 0)
            dropped_ = setresuid(65534, 65534, 0) == 0;
    }
    ~WithoutPrivilege() {
        if (dropped_ && setresuid(0, 0, 0) != 0)
            qFatal("cannot become root again");
    }
    bool Works() const { return geteuid() != 0; }

private:
    bool dropped_ = false;
};

// A folder of which a file system holds only kRoom bytes: a small tmpfs
// where mounting is allowed, else the process's file size limit (writes past
// it fail with EFBIG instead of ENOSPC; POTMAX_TEST_NO_MOUNT asks for it).
class FullFileSystem {
public:
    static constexpr long kRoom = 64 * 1024;

    explicit FullFileSystem(const QString& folder) : folder_(folder) {
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder);
        mounted_ =
            qEnvironmentVariableIsEmpty("POTMAX_TEST_NO_MOUNT") &&
            mount("potmax-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    }
    ~FullFileSystem() {
        EndLimit();
        if (mounted_)
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

    // From here on, files in the folder cannot grow past kRoom.
    void Fill() {
        if (mounted_ || limited_)
            return;
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = kRoom;
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    void EndLimit() {
        if (!limited_)
            return;
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
        limited_ = false;
    }

private:
    QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit old_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

} // namespace potmax::testing
