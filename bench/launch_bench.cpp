// The start of the program: from the launch of "bin/quv" to the first paint
// of the new project's plan window with its drawing, as the program itself
// reports it (FLORVANE_MERENI_STARTU, shell/ui/start_probe.h), then it
// closes. Every run starts with private HOME and XDG folders; the first run
// is a first start, the later ones find the settings of the run before.
// The platform is the offscreen one unless FLORVANE_BENCH_PLATFORM names
// another (xcb under xvfb-run).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>

namespace {

int64_t MonotonniNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

/// The program beside this benchmark: <base>/bench/.. /bin/quv.
QString Program() {
    const QString ja = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(ja).dir().filePath(QStringLiteral("../bin/quv"));
}

void BM_StartDoPrvnihoVykresleni(benchmark::State& state) {
    QTemporaryDir domov;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), domov.path());
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(v), domov.path() + QLatin1Char('/') + QString::fromLatin1(v));
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        QDir().mkpath(env.value(QString::fromLatin1(v)));
    QFile::setPermissions(env.value(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString platforma = qEnvironmentVariable("FLORVANE_BENCH_PLATFORM", QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
    const QString program = Program();
    for (auto _ : state) {
        QProcess p;
        env.insert(QStringLiteral("FLORVANE_MERENI_STARTU"), QString::number(MonotonniNs()));
        p.setProcessEnvironment(env);
        p.start(program, {});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            state.SkipWithError("the program did not end within 30 s");
            return;
        }
        const QString vystup = QString::fromLocal8Bit(p.readAllStandardOutput());
        const qsizetype i = vystup.indexOf(QStringLiteral("prvni vykresleni "));
        if (i < 0) {
            state.SkipWithError(("no first paint reported: " + p.readAllStandardError()).constData());
            return;
        }
        const double ms = vystup.mid(i + 17).section(QLatin1Char('\n'), 0, 0).toDouble();
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartDoPrvnihoVykresleni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
