/*
 * Starts the running test program again with a flag and gathers what the child prints. The child
 * writes through Report, and the parent parses those lines into the outcome together with stderr
 * and the way the process ended.
 */
#include "ChildRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

namespace potmax::robustness {

void Report(const char* key, const QString& value) {
    std::printf("%s=%s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

ChildOutcome RunSelfAsChild(const char* flag, const QProcessEnvironment& environment,
                            int timeoutMs) {
    ChildOutcome outcome;
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QLatin1String(flag)});
    child.setProcessEnvironment(environment);
    child.start();
    if (!child.waitForStarted()) {
        outcome.failure = QStringLiteral("the child did not start");
        return outcome;
    }
    if (!child.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process end, so that what it printed before the timeout
        // can still be read below.
        child.kill();
        child.waitForFinished();
        outcome.failure = QStringLiteral("the child did not end in time");
    }
    outcome.errors = QString::fromUtf8(child.readAllStandardError());
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
        if (const qsizetype eq = line.indexOf('='); eq > 0)
            outcome.seen[line.left(eq)] = line.mid(eq + 1);
    // A timeout already noted is kept, since the exit status after a kill would only hide it.
    if (outcome.failure.isEmpty() &&
        (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
        outcome.failure = QStringLiteral("the child ended with %1").arg(child.exitCode());
    outcome.ended = outcome.failure.isEmpty();
    if (!outcome.ended)
        outcome.failure += QStringLiteral(": ") + outcome.errors;
    return outcome;
}

} // namespace potmax::robustness
