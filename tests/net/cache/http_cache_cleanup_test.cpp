// The HTTP cache clean-up: with room to spare exactly the files older than
// the maximum age go; when the newest files alone pass the size limit the
// cut-off moves to the age class where the running total passes it (sizes
// in 64 bits, limits in megabytes of 1,000,000 bytes); a maximum age of 0
// or -1 keeps only the youngest; an emptied server folder goes only when it
// is older than 2.4 hours and the cache folder never; files deeper than 16
// levels are left alone; a link counts none of its target's bytes; a stop
// before the end leaves VseHotovo false.
// Large sizes come from sparse files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "net/cache/http_cache_cleanup.h"
#include "support/fake_clock.h"
#include "support/http_cache_fixture.h"

namespace {

class HttpCacheCleanup : public testing::Test {
protected:
    void SetUp() override { FakeClock().Reset(); }

    /// A file of that (sparse) size and age in days in the server folder.
    QString File(const QString& aJmeno, double aDni, qint64 aVelikost = 100, const QString& aSlozka = QStringLiteral("srv")) {
        const QString slozka = fDir.filePath(aSlozka);
        QDir().mkpath(slozka);
        const QString cesta = slozka + QLatin1Char('/') + aJmeno;
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(aVelikost));
        f.close();
        EXPECT_TRUE(SetAgeDays(cesta, aDni));
        return cesta;
    }
    void Run(int32_t aMB, int32_t aDni) {
        // folders made just now would be too young to go
        for (const QFileInfo& d : QDir(fDir.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!d.fileName().startsWith(QLatin1String("young"))) SetAgeDays(d.absoluteFilePath(), 1);
        tHttpCacheUklid u(fDir.path(), aMB, aDni);
        u.Execute();
        EXPECT_TRUE(u.Ukonceno());
        EXPECT_TRUE(u.VseHotovo());
    }
    QTemporaryDir fDir;
};

}  // namespace

TEST_F(HttpCacheCleanup, WithRoomToSpareFilesPastTheMaximumAgeGo) {
    const QString mlady = File(QStringLiteral("a.dat"), 499.5);
    const QString stary = File(QStringLiteral("b.dat"), 500.5);
    const QString cizi = File(QStringLiteral("c.txt"), 800);
    Run(2000, 500);
    EXPECT_TRUE(QFileInfo::exists(mlady));
    EXPECT_FALSE(QFileInfo::exists(stary));
    EXPECT_FALSE(QFileInfo::exists(cizi));  // every file of the cache folder counts
}

TEST_F(HttpCacheCleanup, AFullCacheKeepsItsYoungestClasses) {
    // 3,000,000,000 bytes over ten days of age; the running total passes
    // 2,000,000,000 in class 6, so classes 7 to 9 go
    QStringList soubory;
    for (int d = 0; d < 10; ++d)
        soubory << File(QStringLiteral("d%1.dat").arg(d), d == 0 ? 0.1 : d - 0.3, 300000000);
    Run(2000, 500);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(QFileInfo::exists(soubory[d]), d <= 6) << d;
}

TEST_F(HttpCacheCleanup, ALinkOutOfTheCacheCountsNoneOfItsTargetsBytes) {
    // a link to a large file elsewhere was counted with the file's size, so
    // the clean-up took the cache for full and deleted every entry in it
    QTemporaryDir anderswo;
    const QString velky = anderswo.filePath(QStringLiteral("video.mkv"));
    {
        QFile f(velky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(3) << 30));
    }
    const QString mlady = File(QStringLiteral("a.dat"), 3);
    const QString starsi = File(QStringLiteral("b.dat"), 10);
    ASSERT_TRUE(QFile::link(velky, fDir.filePath(QStringLiteral("srv/odkaz.dat"))));
    Run(2000, 500);
    EXPECT_TRUE(QFileInfo::exists(mlady));
    EXPECT_TRUE(QFileInfo::exists(starsi));
    EXPECT_EQ(QFileInfo(velky).size(), qint64(3) << 30);
}

TEST_F(HttpCacheCleanup, LargeLimitsDoNotOverflow) {
    QStringList soubory;
    for (int d = 0; d < 10; ++d) soubory << File(QStringLiteral("d%1.dat").arg(d), d + 0.2, 290000000);
    Run(3000, 500);  // 2,900,000,000 bytes are below 3,000,000,000
    for (const QString& s : soubory) EXPECT_TRUE(QFileInfo::exists(s)) << s.toStdString();
    tHttpCacheUklid u(fDir.path(), 200000, 9999);
    EXPECT_EQ(u.VelikostMB(), 100000);
    EXPECT_EQ(u.MaxStariDni(), 3650);
}

TEST_F(HttpCacheCleanup, AgeZeroAndMinusOneKeepOnlyTheYoungest) {
    struct {
        int32_t MB, Dni;
        qint64 Velikost;
        bool ZustaneDen, ZustanePulDne;
    } const pripady[] = {
        {2000, 0, 100, false, true},       // older than one day goes
        {1, 0, 2000000, false, false},     // over the limit: older than now goes
        {2000, -1, 100, false, false},     // -1: older than now goes
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Dni);
        const QString den = File(QStringLiteral("den.dat"), 1.2, p.Velikost);
        const QString pul = File(QStringLiteral("pul.dat"), 0.4, p.Velikost);
        Run(p.MB, p.Dni);
        EXPECT_EQ(QFileInfo::exists(den), p.ZustaneDen);
        EXPECT_EQ(QFileInfo::exists(pul), p.ZustanePulDne);
    }
}

TEST_F(HttpCacheCleanup, EmptiedFoldersGoWhenOldTheCacheFolderNever) {
    File(QStringLiteral("x.dat"), 900, 100, QStringLiteral("old"));
    File(QStringLiteral("x.dat"), 900, 100, QStringLiteral("young"));
    SetAgeDays(fDir.filePath(QStringLiteral("young")), 0.05);
    Run(2000, 500);
    EXPECT_FALSE(QFileInfo::exists(fDir.filePath(QStringLiteral("old"))));
    EXPECT_TRUE(QFileInfo(fDir.filePath(QStringLiteral("young"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(fDir.filePath(QStringLiteral("young/x.dat"))));
    EXPECT_TRUE(QFileInfo(fDir.path()).isDir());
}

TEST_F(HttpCacheCleanup, FilesBelowSixteenLevelsStay) {
    QString hluboka = QStringLiteral("srv");
    for (int i = 0; i < 15; ++i) hluboka += QStringLiteral("/l%1").arg(i);  // srv and 15 more: level 16
    const QString na16 = File(QStringLiteral("a.dat"), 900, 100, hluboka);            // level 16: cleaned
    const QString na17 = File(QStringLiteral("b.dat"), 900, 100, hluboka + QStringLiteral("/deep"));  // level 17
    Run(2000, 500);
    EXPECT_FALSE(QFileInfo::exists(na16));
    EXPECT_TRUE(QFileInfo::exists(na17));
    EXPECT_TRUE(QFileInfo(fDir.filePath(hluboka)).isDir());
}

TEST_F(HttpCacheCleanup, AStopLeavesTheWorkUndoneAndSaysSo) {
    const QString stary = File(QStringLiteral("a.dat"), 900);
    tHttpCacheUklid u(fDir.path(), 2000, 500);
    u.Ukonci();
    u.Spust();
    u.Pockej();
    EXPECT_TRUE(u.Ukonceno());
    EXPECT_FALSE(u.VseHotovo());
    EXPECT_TRUE(QFileInfo::exists(stary));
    // on its own thread to the end
    tHttpCacheUklid v(fDir.path(), 2000, 500);
    v.Spust();
    v.Pockej();
    EXPECT_TRUE(v.Ukonceno());
    EXPECT_TRUE(v.VseHotovo());
    EXPECT_FALSE(QFileInfo::exists(stary));
}
