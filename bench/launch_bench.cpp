// The start of the program: from the launch of "bin/quv" to the first paint
// of the plan window with its drawing, as the program itself reports it
// (FLORVANE_MERENI_STARTU, shell/ui/start_probe.h), then it closes. Every
// run starts with private HOME and XDG folders; the first run is a first
// start (with the news of this version already seen), the later ones find
// the settings of the run before.
// - BM_StartDoPrvnihoVykresleni: the start with a new, empty project;
// - BM_StartSVelkymProjektem/n: the start with the n-element plan of the
//   large-plan benchmarks given on the command line, each run beside a start
//   with the empty project as its baseline ("ratio").
// The platform is the offscreen one unless FLORVANE_BENCH_PLATFORM names
// another (xcb under xvfb-run).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>

#include "bench/large_plan_file.h"
#include "shell/news.h"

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

/// The program's start in private folders: each run reports the time to
/// its first paint.
class tStartProgramu {
public:
    tStartProgramu() {
        // The news window of a first start waits for the user: the news
        // count as seen, as after a user's first start.
        const QString videna = QFileInfo(Program()).dir().filePath(QStringLiteral("../Data/QUV.VER"));
        if (PrectiVidenouVerzi(videna) < kVerzeNovinek) ZapisVidenouVerzi(videna, kVerzeNovinek);
        fEnv = QProcessEnvironment::systemEnvironment();
        fEnv.insert(QStringLiteral("HOME"), fDomov.path());
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            fEnv.insert(QString::fromLatin1(v), fDomov.path() + QLatin1Char('/') + QString::fromLatin1(v));
            QDir().mkpath(fEnv.value(QString::fromLatin1(v)));
        }
        QFile::setPermissions(fEnv.value(QStringLiteral("XDG_RUNTIME_DIR")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fEnv.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    qEnvironmentVariable("FLORVANE_BENCH_PLATFORM", QStringLiteral("offscreen")));
    }

    /// Milliseconds from the launch to the first paint; a negative value
    /// with the reason in aChyba when the run failed. The program closes
    /// itself after its first paint; an opened project that asks to be saved
    /// (a plan without windows gets one, which changes it) is ended once it
    /// has reported.
    double Spust(const QStringList& aParametry, QByteArray& aChyba) {
        QProcess p;
        fEnv.insert(QStringLiteral("FLORVANE_MERENI_STARTU"), QString::number(MonotonniNs()));
        p.setProcessEnvironment(fEnv);
        p.start(Program(), aParametry);
        QString vystup;
        const auto zprava = [&] { return vystup.indexOf(QStringLiteral("prvni vykresleni ")); };
        QElapsedTimer t;
        t.start();
        while (zprava() < 0 || !vystup.endsWith(QLatin1Char('\n'))) {
            if (p.state() == QProcess::NotRunning || t.elapsed() > 60000) break;
            p.waitForReadyRead(100);
            vystup += QString::fromLocal8Bit(p.readAllStandardOutput());
        }
        if (!aParametry.isEmpty() && zprava() >= 0) p.kill();
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            aChyba = "the program did not end within 60 s";
            return -1;
        }
        vystup += QString::fromLocal8Bit(p.readAllStandardOutput());
        const qsizetype i = zprava();
        if (i < 0) {
            aChyba = "no first paint reported: " + p.readAllStandardError();
            return -1;
        }
        return vystup.mid(i + 17).section(QLatin1Char('\n'), 0, 0).toDouble();
    }

private:
    QTemporaryDir fDomov;
    QProcessEnvironment fEnv;
};

void BM_StartDoPrvnihoVykresleni(benchmark::State& state) {
    tStartProgramu start;
    for (auto _ : state) {
        QByteArray chyba;
        const double ms = start.Spust({}, chyba);
        if (ms < 0) {
            state.SkipWithError(chyba.constData());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartDoPrvnihoVykresleni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

void BM_StartSVelkymProjektem(benchmark::State& state) {
    const int n = int(state.range(0));
    QString soubor;
    {
        tProstrediVelkehoPlanu prostredi;
        soubor = SouborVelkehoPlanu(prostredi.Slozka, n);
        InstalujSluzbyRostlin(nullptr);
    }
    tStartProgramu start;
    double prazdny = 0, sProjektem = 0;
    for (auto _ : state) {
        QByteArray chyba;
        const double a = start.Spust({}, chyba);
        const double b = a < 0 ? -1 : start.Spust({soubor}, chyba);
        if (b < 0) {
            state.SkipWithError(chyba.constData());
            return;
        }
        prazdny += a;
        sProjektem += b;
        state.SetIterationTime(b / 1000.0);
    }
    state.counters["empty_ms"] = prazdny / double(state.iterations());
    state.counters["project_ms"] = sProjektem / double(state.iterations());
    state.counters["ratio"] = sProjektem / prazdny;
}
BENCHMARK(BM_StartSVelkymProjektem)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
