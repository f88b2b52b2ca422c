// The cache maintenance in the real main window: its minute timer leaves
// the caches alone while the computer runs on battery (the power state read
// from a power-supply folder as the system lays it out), cleans "Img-c" and
// "Snimky-c" once mains power is back and records each clean-up in
// "Udrzba.ini"; the settings dialog's "Spustit úklid dočasných souborů"
// cleans at once, even on battery.
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "net/cache/cache_maintenance.h"
#include "shell/folders.h"
#include "shell/maintenance_settings.h"
#include "shell/ui/running_main_window_fixture.h"
#include "shell/ui/settings_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_main_thread_dispatcher.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"

namespace {

class UdrzbaHlavniOkno : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        fData = fDir.path() + "/Data/";
        Slozky().Data = fData;
        fPuvodniNapajeni = tNastaveniUdrzbyProgramu::SlozkaNapajeni();
        tNastaveniUdrzbyProgramu::SlozkaNapajeni() = fDir.path() + "/power_supply";
        NaBaterii(true);
        Config().ProgramSpusten = Now();
        O().Udrzba().Init();  // as after the settings dialog: the data folder's times
    }
    void TearDown() override {
        tNastaveniUdrzbyProgramu::SlozkaNapajeni() = fPuvodniNapajeni;
        tBeziciHlavniOknoTest::TearDown();
    }
    void NaBaterii(bool aAno) {
        const QString ac = fDir.path() + "/power_supply/AC";
        QDir().mkpath(ac);
        QDir().mkpath(fDir.path() + "/power_supply/BAT0");
        ASSERT_TRUE(WriteFileBytes(ac + "/type", "Mains\n"));
        ASSERT_TRUE(WriteFileBytes(ac + "/online", aAno ? "0\n" : "1\n"));
        ASSERT_TRUE(WriteFileBytes(fDir.path() + "/power_supply/BAT0/type", "Battery\n"));
    }
    QString StaryObrazek(const QString& aCesta) {
        const QString cesta = fData + aCesta;
        QDir().mkpath(QFileInfo(cesta).path());
        EXPECT_TRUE(WriteFileBytes(cesta, "BM"));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(Now().addDays(-800), QFileDevice::FileModificationTime));
        return cesta;
    }
    QString Zaznam(const char* aSekce) const {
        const QString ini = fData + "Udrzba.ini";
        return QFile::exists(ini) ? tIniFile::FromFile(ini).ReadString(QString::fromLatin1(aSekce), "MinulyUklid") : QString();
    }
    /// Delivers the completions of n clean-ups.
    void Dorucit(size_t n) {
        ASSERT_TRUE(FakeDispatcher().WaitForPending(n));
        FakeDispatcher().RunPending();
    }

    QString fData;
    QString fPuvodniNapajeni;
};

TEST_F(UdrzbaHlavniOkno, OnBatteryTheTimerWaitsAndOnMainsItCleans) {
    const QString obrazek = StaryObrazek("Img-c/stary.bmp");
    const QString snimek = StaryObrazek("Snimky-c/AB/stary.mcc");
    FakeClock().Advance(7 * 60 * 1000);  // seven ticks, past the start's minutes
    EXPECT_TRUE(QFile::exists(obrazek));
    EXPECT_TRUE(QFile::exists(snimek));
    EXPECT_FALSE(QFile::exists(fData + "Udrzba.ini"));  // nothing done, nothing recorded

    NaBaterii(false);
    FakeClock().Advance(60 * 1000);
    Dorucit(2);
    EXPECT_FALSE(QFile::exists(obrazek));
    EXPECT_FALSE(QFile::exists(snimek));
    EXPECT_TRUE(QDir(fData + "Snimky-c/AB").exists());
    for (const char* s : {"Http", "ObrazkyCache", "ModelStromuSnimkyCache"})
        EXPECT_EQ(CasZIni(Zaznam(s)).date(), Today()) << s;
    // cleaned: the next ones are two weeks away
    EXPECT_EQ(O().Udrzba().PristiUklid(tCacheUdrzby::Obrazky).date(), Today().addDays(14));
}

TEST_F(UdrzbaHlavniOkno, TheSettingsDialogsButtonCleansAtOnceEvenOnBattery) {
    const QString obrazek = StaryObrazek("Img-c/stary.bmp");
    bool videno = false;
    PriModalnimDialogu<TConfigForm>(
        O(),
        [&](TConfigForm& f) {
            QPushButton* uklid = nullptr;
            for (QPushButton* b : f.findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("Spustit úklid dočasných souborů")) uklid = b;
            ASSERT_NE(uklid, nullptr);
            uklid->click();
        },
        videno);
    A("aMoznosti")->trigger();
    EXPECT_TRUE(videno);
    Dorucit(1);
    EXPECT_FALSE(QFile::exists(obrazek));
    EXPECT_FALSE(Zaznam("ObrazkyCache").isEmpty());
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());  // no "not available" any more
}

}  // namespace
