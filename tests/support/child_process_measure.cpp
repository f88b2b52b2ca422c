/*
 * The forked child does the work and sends milliseconds, megabytes and text through a pipe, a
 * newline after each number; the parent reads to the end, reaps the child and splits the message.
 */
#include "support/child_process_measure.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

tMereniVDetskemProcesu ZmerVDetskemProcesu(const std::function<QString()>& aPrace) {
    int roura[2];
    if (pipe(roura) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(roura[0]);
        rusage pred{}, po{};
        getrusage(RUSAGE_SELF, &pred);
        QElapsedTimer t;
        t.start();
        const QString text = aPrace();
        const int64_t ms = t.elapsed();
        getrusage(RUSAGE_SELF, &po);
        const QByteArray zprava = QByteArray::number(ms) + '\n' +
                                  QByteArray::number((po.ru_maxrss - pred.ru_maxrss) / 1024) + '\n' + text.toUtf8();
        (void)!write(roura[1], zprava.constData(), size_t(zprava.size()));
        // Leaves without running the exit handlers and static destructors inherited from the test
        // program.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never meet the end of the data.
    close(roura[1]);
    if (pid < 0) {
        close(roura[0]);
        return {};
    }
    QByteArray zprava;
    char b[4096];
    for (ssize_t n; (n = read(roura[0], b, sizeof b)) > 0;) zprava.append(b, n);
    close(roura[0]);
    int stav = 0;
    waitpid(pid, &stav, 0);
    const QList<QByteArray> radky = zprava.split('\n');
    tMereniVDetskemProcesu v;
    if (radky.size() < 3) return v;
    v.Milisekund = radky[0].toLongLong();
    v.PametMB = radky[1].toLongLong();
    // The text may hold newlines itself, so it is cut by position: "12\n3\na\nb" skips 2 + 1 + 2
    // bytes and keeps "a\nb".
    v.Text = QString::fromUtf8(zprava.mid(radky[0].size() + radky[1].size() + 2));
    return v;
}
