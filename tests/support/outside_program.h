#pragma once
// Runs a tool of the system (pdftotext, pdftoppm, pdfinfo, ...) that a test
// checks the program's output with.
#include <QProcess>
#include <QString>
#include <QStringList>

/// The tool's standard output; empty when it cannot start or does not end
/// within the time.
inline QString RunOutsideProgram(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
