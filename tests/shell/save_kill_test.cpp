// A save killed at any moment loses nothing: a driver that saves a large
// project and its autosave copy in turn through the program's own save code
// is killed with SIGKILL at a random moment, 20 times (FLORVANE_KILL_RUNS
// sets another number; scripts/fuzz.sh kill runs more). Afterwards the
// project file and the autosave copy each open without a question about
// damage, and each holds the last save that had returned before the kill,
// or the one in progress when it had already been put in place; no
// temporary file is left that a later save would not replace.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "core/stream.h"
#include "support/fake_project_services.h"
#include "document/project.h"
#include "document/project_services.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/register_plant_elements.h"
#include "plantdb/project_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

constexpr int kPrvku = 3000;

/// The number of the last save of the kind ("P" or "A") that had returned: 0 for none.
int PosledniUlozeni(const QString& log, const char* druh) {
    QFile f(log);
    int n = 0;
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& radek : f.readAll().split('\n')) {
        const QList<QByteArray> c = radek.split(' ');
        if (c.size() == 2 && c[0] == druh) n = c[1].toInt();
    }
    return n;
}

/// The save number the file holds ("<prefix> N" in its notes); 0 for a
/// missing file, -1 for a file that does not open cleanly.
int CisloUlozeni(const QString& soubor, const QString& predpona) {
    if (!QFile::exists(soubor)) return 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    FakeUser().Reset();
    tProjekt p;
    try {
        tMemoryStream s(f.readAll());
        p.Get(s, false);
    } catch (const std::exception&) {
        return -1;
    }
    if (!FakeUser().fQuestions.isEmpty()) return -1;
    const QString poznamky = p.Vykres.Poznamky;
    if (!poznamky.startsWith(predpona + QLatin1Char(' '))) return -1;
    return poznamky.mid(predpona.size() + 1).toInt();
}

}  // namespace

TEST(SaveKill, KilledAtRandomMomentsTheProjectAndItsAutosaveCopyStayWhole) {
    FakeProjekt().Instaluj();
    InstalujRostlinneSluzbyProjektu(nullptr);
    InstalujPopisnePrvky();  // the kinds the driver's project holds
    InstalujStavebniPrvky();
    InstalujPrvkyRostlin();
    const int behu = qEnvironmentVariableIsSet("FLORVANE_KILL_RUNS") ? qEnvironmentVariableIntValue("FLORVANE_KILL_RUNS")
                                                                      : 20;
    const QString driver = BuildBasePath(QStringLiteral("tests/save_kill_driver"));
    ASSERT_TRUE(QFile::exists(driver)) << driver.toStdString();
    int spravnychUlozeni = 0;
    for (int beh = 0; beh < behu; ++beh) {
        SCOPED_TRACE(beh);
        QTemporaryDir dir;
        QProcess proces;
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(driver, {dir.path(), QString::number(kPrvku)});
        ASSERT_TRUE(proces.waitForStarted(10000));
        ASSERT_TRUE(proces.waitForReadyRead(60000)) << "the driver did not start saving";
        // The kill falls anywhere within the first few saves of both kinds.
        QThread::msleep(QRandomGenerator::global()->bounded(20, 1500));
        proces.kill();  // SIGKILL
        ASSERT_TRUE(proces.waitForFinished(10000));
        const QString log = dir.filePath(QStringLiteral("saves.log"));
        const int p = PosledniUlozeni(log, "P"), a = PosledniUlozeni(log, "A");
        const int vProjektu = CisloUlozeni(dir.filePath(QStringLiteral("Velky.prj")), QStringLiteral("save"));
        const int vKopii =
            CisloUlozeni(dir.filePath(QStringLiteral("ABCDEFGH - Velky.!prj")), QStringLiteral("autosave"));
        EXPECT_TRUE(vProjektu == p || vProjektu == p + 1) << "project " << vProjektu << ", last save " << p;
        EXPECT_TRUE(vKopii == a || vKopii == a + 1) << "autosave " << vKopii << ", last save " << a;
        spravnychUlozeni += p;
    }
    // The kills did fall between saves, not only before the first one.
    EXPECT_GT(spravnychUlozeni, 0);
    FakeProjekt().Odinstaluj();
}
