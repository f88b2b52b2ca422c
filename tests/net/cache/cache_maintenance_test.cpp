// The cache maintenance schedule: nothing starts in the first 5 minutes
// (6 for the tree snapshots) after the program's start; a cache whose folder
// is missing is recorded as cleaned at once; a completed clean-up writes its
// time into "Udrzba.ini" and moves its next time by the interval (14 days or
// the HTTP interval); on battery only the HTTP cache may be cleaned, and only
// when the setting allows it, while the settings dialog's button starts every
// cache without a running clean-up whatever the power. A clean-up that is
// stopped (the program's exit) or broken off is not recorded as done. The
// ini file keeps what else it holds; anything but a file in its place (a
// pipe) counts as never cleaned and is never opened.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/ini_file.h"
#include "net/cache/cache_cleanup_thread.h"
#include "net/cache/cache_maintenance.h"
#include "platform/clock.h"
#include "support/fake_clock.h"
#include "support/fake_main_thread_dispatcher.h"
#include "support/file_bytes.h"
#include "support/pipe_watch.h"

namespace {

class tFakeNastaveniUdrzby final : public iNastaveniUdrzby {
public:
    QString SlozkaDat() const override { return Data; }
    int32_t HttpCacheVelikostMB() const override { return 2000; }
    int32_t HttpCacheMaxStariDni() const override { return 500; }
    int32_t HttpCacheIntervalUkliduHodiny() const override { return Interval; }
    bool HttpCacheUklidPriPraciNaBaterii() const override { return UklidNaBaterii; }
    QDateTime ProgramSpusten() const override { return Start; }
    bool NaBaterii() const override { return Baterie; }

    QString Data;
    int32_t Interval = 24;
    bool UklidNaBaterii = false;
    bool Baterie = false;
    QDateTime Start;
};

/// A clean-up that runs until the test lets it end (or it is stopped); it
/// completes, or fails when told to.
class tRucniUklid final : public tUklidCacheVlakno {
public:
    explicit tRucniUklid(std::atomic<bool>& aPustit, bool aSelhat) : fPustit(aPustit), fSelhat(aSelhat) {}
    ~tRucniUklid() override { StopAndWait(); }

protected:
    void Execute() override {
        while (!fPustit && !Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (fSelhat) throw std::runtime_error("disk gone");
    }

private:
    std::atomic<bool>& fPustit;
    bool fSelhat;
};

/// The schedule with every cache's clean-up under the test's hand.
class tUdrzbaSRucnimUklidem final : public TdmUdrzba {
public:
    using TdmUdrzba::TdmUdrzba;
    ~tUdrzbaSRucnimUklidem() override = default;
    std::atomic<bool> Pustit{false};
    bool Selhat = false;
    int Vytvoreno = 0;

protected:
    std::unique_ptr<tUklidCacheVlakno> VytvorUklid(tCacheUdrzby, const QString&) override {
        ++Vytvoreno;
        return std::make_unique<tRucniUklid>(Pustit, Selhat);
    }
};

class Udrzba : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fNastaveni.Data = fDir.path() + "/Data/";
        QDir().mkpath(fNastaveni.Data);
        fNastaveni.Start = Now();
    }
    QString Ini() const { return fNastaveni.Data + "Udrzba.ini"; }
    QDateTime Zaznam(const char* aSekce) const {
        if (!QFile::exists(Ini())) return {};
        return CasZIni(tIniFile::FromFile(Ini()).ReadString(QString::fromLatin1(aSekce), "MinulyUklid"));
    }
    void Slozka(tCacheUdrzby c) { QDir().mkpath(fNastaveni.Data + NazevSlozkyCache(c)); }
    /// Waits for the posted completions of n clean-ups and delivers them.
    void Dorucit(size_t n = 1) {
        ASSERT_TRUE(FakeDispatcher().WaitForPending(n));
        FakeDispatcher().RunPending();
    }

    QTemporaryDir fDir;
    tFakeNastaveniUdrzby fNastaveni;
};

TEST_F(Udrzba, TheFirstStartWaitsFiveAndSixMinutesAndRecordsWhatWasDone) {
    Slozka(tCacheUdrzby::Obrazky);
    Slozka(tCacheUdrzby::Snimky);
    const QString stary = fNastaveni.Data + "Img-c/stary.bmp";
    ASSERT_TRUE(WriteFileBytes(stary, "x"));
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(Now().addDays(-800), QFileDevice::FileModificationTime);
    }
    TdmUdrzba u(fNastaveni);
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), fNastaveni.Start.addSecs(300));
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Snimky), fNastaveni.Start.addSecs(360));

    FakeClock().SetNow(fNastaveni.Start.addSecs(299));
    u.ProvedUdrzbu(false);
    EXPECT_FALSE(QFile::exists(Ini()));
    EXPECT_TRUE(QFile::exists(stary));

    FakeClock().SetNow(fNastaveni.Start.addSecs(301));
    u.ProvedUdrzbu(false);
    // "Http-c" does not exist: recorded at once; "Img-c" runs
    EXPECT_EQ(Zaznam("Http"), Now());
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), Zaznam("Http").addSecs(24 * 3600));
    EXPECT_TRUE(u.UklidExistuje(tCacheUdrzby::Obrazky));
    EXPECT_FALSE(u.UklidExistuje(tCacheUdrzby::Snimky));
    Dorucit();
    EXPECT_FALSE(QFile::exists(stary));
    EXPECT_TRUE(Zaznam("ObrazkyCache").isValid());
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Obrazky), Zaznam("ObrazkyCache").addDays(14));
    EXPECT_FALSE(Zaznam("ModelStromuSnimkyCache").isValid());

    FakeClock().SetNow(fNastaveni.Start.addSecs(361));
    u.ProvedUdrzbu(false);
    EXPECT_FALSE(u.UklidExistuje(tCacheUdrzby::Obrazky));  // the finished one is freed
    Dorucit();
    EXPECT_TRUE(Zaznam("ModelStromuSnimkyCache").isValid());
}

TEST_F(Udrzba, TheDownloadCacheIsCleanedByItsOwnRulesOnItsSchedule) {
    Slozka(tCacheUdrzby::Http);
    const QString stary = fNastaveni.Data + "Http-c/server/stary.htp";
    const QString novy = fNastaveni.Data + "Http-c/server/novy.htp";
    for (const auto& [soubor, dni] : {std::pair{stary, 600}, std::pair{novy, 10}}) {
        QDir().mkpath(QFileInfo(soubor).path());
        ASSERT_TRUE(WriteFileBytes(soubor, "x"));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(Now().addDays(-dni), QFileDevice::FileModificationTime);
    }
    TdmUdrzba u(fNastaveni);
    FakeClock().SetNow(fNastaveni.Start.addSecs(301));
    u.ProvedUdrzbu(false);
    ASSERT_TRUE(u.UklidExistuje(tCacheUdrzby::Http));
    Dorucit();
    EXPECT_FALSE(QFile::exists(stary));  // older than the 500 days
    EXPECT_TRUE(QFile::exists(novy));
    EXPECT_TRUE(Zaznam("Http").isValid());
}

TEST_F(Udrzba, TheNextHttpCleanUpFollowsTheIntervalButNeverComesBeforeFiveMinutes) {
    ASSERT_TRUE(WriteFileBytes(Ini(), ("[Http]\nMinulyUklid=" + CasProIni(Now().addSecs(-3600)) + "\n").toUtf8()));
    fNastaveni.Interval = 24;
    TdmUdrzba u(fNastaveni);
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), Now().addSecs(23 * 3600));
    // an interval of one hour would be due already: not before the start's 5 minutes
    fNastaveni.Interval = 1;
    u.Init();
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), fNastaveni.Start.addSecs(300));
    // an unreadable value is "never"
    ASSERT_TRUE(WriteFileBytes(Ini(), "[Http]\nMinulyUklid=yesterday-ish\n"));
    fNastaveni.Interval = 24;
    u.Init();
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), fNastaveni.Start.addSecs(300));
}

TEST_F(Udrzba, OnBatteryTheCleanUpsArePostponedUntilMainsPower) {
    for (tCacheUdrzby c : {tCacheUdrzby::Http, tCacheUdrzby::Obrazky, tCacheUdrzby::Snimky}) Slozka(c);
    tUdrzbaSRucnimUklidem u(fNastaveni);
    u.Pustit = true;
    FakeClock().SetNow(fNastaveni.Start.addSecs(400));
    fNastaveni.Baterie = true;
    u.ProvedUdrzbu(false);
    EXPECT_EQ(u.Vytvoreno, 0);  // by default nothing runs on battery
    EXPECT_FALSE(QFile::exists(Ini()));

    fNastaveni.UklidNaBaterii = true;  // the HTTP cache may be cleaned on battery
    u.ProvedUdrzbu(false);
    EXPECT_TRUE(u.UklidExistuje(tCacheUdrzby::Http));
    EXPECT_FALSE(u.UklidExistuje(tCacheUdrzby::Obrazky));
    EXPECT_FALSE(u.UklidExistuje(tCacheUdrzby::Snimky));
    Dorucit();

    fNastaveni.Baterie = false;  // on mains again
    u.ProvedUdrzbu(false);
    EXPECT_TRUE(u.UklidExistuje(tCacheUdrzby::Obrazky));
    EXPECT_TRUE(u.UklidExistuje(tCacheUdrzby::Snimky));
    Dorucit(2);
    for (const char* s : {"Http", "ObrazkyCache", "ModelStromuSnimkyCache"}) EXPECT_TRUE(Zaznam(s).isValid()) << s;
}

TEST_F(Udrzba, TheButtonStartsEveryCacheAtOnceButNoSecondThread) {
    for (tCacheUdrzby c : {tCacheUdrzby::Http, tCacheUdrzby::Obrazky, tCacheUdrzby::Snimky}) Slozka(c);
    tUdrzbaSRucnimUklidem u(fNastaveni);
    fNastaveni.Baterie = true;
    u.ProvedUdrzbu(true);  // at the start and on battery: the button does not wait
    EXPECT_EQ(u.Vytvoreno, 3);
    u.ProvedUdrzbu(true);
    EXPECT_EQ(u.Vytvoreno, 3);  // still running: no second one
    u.Pustit = true;
    Dorucit(3);
    u.ProvedUdrzbu(true);
    EXPECT_EQ(u.Vytvoreno, 6);
    Dorucit(3);
}

TEST_F(Udrzba, AStoppedOrFailedCleanUpIsNotRecordedAsDone) {
    Slozka(tCacheUdrzby::Obrazky);
    {
        tUdrzbaSRucnimUklidem u(fNastaveni);
        u.ProvedUdrzbu(true);
        ASSERT_TRUE(u.UklidExistuje(tCacheUdrzby::Obrazky));
        // the program ends while it runs: stopped, waited for, not recorded
    }
    FakeDispatcher().RunPending();  // a completion still queued finds nobody
    EXPECT_FALSE(Zaznam("ObrazkyCache").isValid());

    tUdrzbaSRucnimUklidem u(fNastaveni);
    u.Selhat = true;
    u.Pustit = true;
    u.ProvedUdrzbu(true);
    Dorucit();
    EXPECT_FALSE(Zaznam("ObrazkyCache").isValid());
    // so it is due again at the next tick after the start's minutes
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Obrazky), fNastaveni.Start.addSecs(300));
    // the caches without a folder were recorded
    EXPECT_TRUE(Zaznam("Http").isValid());
}

TEST_F(Udrzba, APipeInPlaceOfTheIniFileIsNeverCleanedAndTakesTheRecord) {
    // the schedule read whatever was at the file's place: a named pipe's
    // open waits for a writer for ever, and the main window's timer asked
    // for it every minute
    ASSERT_EQ(mkfifo(QFile::encodeName(Ini()).constData(), 0600), 0);
    const tHlidacRoury hlidac(Ini());
    TdmUdrzba u(fNastaveni);
    EXPECT_EQ(u.PristiUklid(tCacheUdrzby::Http), fNastaveni.Start.addSecs(300));
    FakeClock().SetNow(fNastaveni.Start.addSecs(301));
    u.ProvedUdrzbu(false);  // no "Http-c": recorded at once
    EXPECT_FALSE(hlidac.Cekalo());
    EXPECT_TRUE(QFileInfo(Ini()).isFile());
    EXPECT_EQ(Zaznam("Http"), Now());
}

TEST_F(Udrzba, WithoutADataFolderNothingHappens) {
    fNastaveni.Data.clear();
    tUdrzbaSRucnimUklidem u(fNastaveni);
    u.ProvedUdrzbu(true);
    EXPECT_EQ(u.Vytvoreno, 0);
    EXPECT_TRUE(u.SouborUdrzby().isEmpty());
}

TEST(UdrzbaIni, ASetValueKeepsEveryOtherLine) {
    struct tPripad {
        const char* Pred;
        const char* Sekce;
        const char* Po;
    };
    for (const tPripad& p : {
             tPripad{"", "Http", "[Http]\nMinulyUklid=X\n"},
             tPripad{"[Http]\nMinulyUklid=A\n", "Http", "[Http]\nMinulyUklid=X\n"},
             tPripad{"; kept\n[http]\nminulyuklid = A\nJiny=1\n", "Http", "; kept\n[http]\nMinulyUklid=X\nJiny=1\n"},
             tPripad{"[Http]\nMinulyUklid=A\n\n[Jine]\nK=V\n", "ObrazkyCache",
                     "[Http]\nMinulyUklid=A\n\n[Jine]\nK=V\n\n[ObrazkyCache]\nMinulyUklid=X\n"},
             tPripad{"[ObrazkyCache]\nJiny=1\n\n[Http]\nMinulyUklid=A", "ObrazkyCache",
                     "[ObrazkyCache]\nJiny=1\nMinulyUklid=X\n\n[Http]\nMinulyUklid=A\n"},
         })
        EXPECT_EQ(NastavHodnotuIni(p.Pred, QString::fromLatin1(p.Sekce), "MinulyUklid", "X"), QByteArray(p.Po)) << p.Pred;
}

TEST(UdrzbaIni, TimesReadBackInTheFormsTheyMayBeWrittenIn) {
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(CasZIni(CasProIni(t)), t);
    EXPECT_EQ(CasZIni("4.3.2026 5:06:07"), t);  // the Czech convention of older files
    EXPECT_FALSE(CasZIni("").isValid());
    EXPECT_FALSE(CasZIni("zitra").isValid());
}

}  // namespace
