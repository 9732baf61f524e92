#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>

// A test that must run the program in a crippled process (little memory, a
// limit) runs itself again as a child with a flag; the child prints what it
// saw as lines key=value.
namespace potmax::robustness {

// One line key=value on stdout, flushed at once (the child may die next).
void Report(const char* key, const QString& value);

struct ChildOutcome {
    bool ended = false;          // ended normally with exit code 0
    QString failure;             // otherwise how, with the child's stderr
    QString errors;              // the child's stderr
    QMap<QString, QString> seen; // what it reported
};

// Runs this test program with `flag` in `environment` and waits up to
// `timeoutMs` for it.
ChildOutcome RunSelfAsChild(const char* flag, const QProcessEnvironment& environment,
                            int timeoutMs);

} // namespace potmax::robustness
