// "Config.dat": a file read and written again is the same bytes (the
// protected proxy password included) and every field comes back; a missing
// file in every candidate folder gives the defaults without a message; the
// "/C" folder's copy wins over the roaming one; old version codes read only
// the fields their gates allow (6044: neither the opacity nor the two old
// bytes; before 6041 one scheme of palette bytes that lands by its
// background; 6110-6140 resets; clamped WMS resolution); a short file keeps
// the defaults of the fields it lacks; Assign drops the in-memory fields. A
// file from elsewhere, whole or cut, gives no number outside what the
// settings dialog takes (one that is not a number gets its default).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "support/byte_builder.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"

namespace {

QByteArray Zapis(const tConfig& c) {
    tMemoryStream m;
    c.Put(m);
    return m.Data();
}

tConfig Precti(const QByteArray& b) {
    tMemoryStream m(b);
    tConfig c;
    try {
        c.Get(m);
    } catch (const tStreamError&) {
        // a string cut off ends the read; what was read stays (the loader's way)
    }
    return c;
}

class ConfigTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(fDir.path() + "/inst/bin");
        SetUpProgramFolders(fDir.path() + "/inst/bin");
        Slozky().UzivatelRoaming = fDir.path() + "/roaming/";
        Slozky().SpolecnaData = fDir.path() + "/common/";
    }
    QTemporaryDir fDir;
};

TEST_F(ConfigTest, DefaultsOfANewConfiguration) {
    const tConfig c;
    EXPECT_EQ(c.VerzeKonfigurace, 6280);
    EXPECT_EQ(c.SirkaMonitoru, 370);
    EXPECT_EQ(c.AutoSave, 5);
    EXPECT_EQ(c.Slozka_Projekty, "Projekty");
    EXPECT_EQ(c.Slozka_AutoSave, "Autosave");
    EXPECT_EQ(c.Slozka_Textury, "Textury");
    EXPECT_EQ(c.Slozka_Data, "Data");
    EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
    EXPECT_EQ(c.BarevnaSchemata[0].BarvaPlochyBgra, 0xFF000000u);
    EXPECT_EQ(c.BarevnaSchemata[1].BarvaAktBoduBgra, 0xFF0099FFu);
    EXPECT_EQ(c.PismoText, "Arial");
    EXPECT_EQ(c.NoveKresbyVelikostPx(), 1024);
}

TEST_F(ConfigTest, AFileReadAndWrittenAgainIsTheSameBytes) {
    tConfig c;
    c.SirkaMonitoru = 412;
    c.BarevneSchemaPudorys = 1;
    c.BarevnaSchemata[1].BarvaVodicichCarBgra = 0x11223344;
    c.SetSrafyVybranychPrvkuKryti(0.55f);
    c.LevePudorys = 3;
    c.Slozka_Data = QString::fromUtf8("Data/Žluťoučký");
    c.AutoSave = 0;
    c.ZakladniVelikostSymboluPx = 7.25;
    c.TiskWmsRozliseni = 300;
    c.JazykSestavy = 1;
    c.PismoPrurezTerenem = QStringLiteral("Liberation Serif");
    c.DXF_VelikostBodu = 4;
    c.HttpProxyServer = QStringLiteral("proxy.example");
    c.HttpProxyUser = QStringLiteral("anna");
    c.HttpProxyPassword = QString::fromUtf8("tajné heslo");
    c.VodiciCaryVzdalenostPrichyceniPx = 20;
    c.Rezerva = 0xBEEF;
    c.StdCenik = 3;
    const QByteArray prvni = Zapis(c);
    EXPECT_FALSE(prvni.contains(QByteArray("t\0a\0j", 5)));  // the password is not in the clear

    const tConfig zpet = Precti(prvni);
    EXPECT_EQ(zpet.HttpProxyPassword, QString::fromUtf8("tajné heslo"));
    EXPECT_EQ(zpet.Slozka_Data, c.Slozka_Data);
    EXPECT_FLOAT_EQ(zpet.SrafyVybranychPrvkuKryti(), 0.55f);
    EXPECT_TRUE(StejneBarvy(zpet.BarevnaSchemata[0], c.BarevnaSchemata[0]));
    EXPECT_TRUE(StejneBarvy(zpet.BarevnaSchemata[1], c.BarevnaSchemata[1]));
    EXPECT_EQ(zpet.StdCenik, 0);
    EXPECT_EQ(Zapis(zpet), prvni);

    // and through the file
    ASSERT_TRUE(c.UlozDoSouboru(Slozky().UzivatelRoaming, "Config.dat"));
    const QByteArray naDisku = ReadFileBytes(Slozky().UzivatelRoaming + "Config.dat");
    EXPECT_EQ(naDisku, prvni);
    tConfig z;
    z.NactiZeSouboru("Config.dat", false);
    ASSERT_TRUE(z.UlozDoSouboru(Slozky().UzivatelRoaming, "Config.dat"));
    EXPECT_EQ(ReadFileBytes(Slozky().UzivatelRoaming + "Config.dat"), naDisku);
}

TEST_F(ConfigTest, AMissingFileGivesTheDefaultsWithoutAMessage) {
    tConfig c;
    c.NactiZeSouboru("Config.dat", true);
    EXPECT_EQ(Zapis(c), Zapis(tConfig()));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
}

TEST_F(ConfigTest, TheConfigurationFolderComesFirst) {
    tConfig a, b;
    a.SirkaMonitoru = 111;
    b.SirkaMonitoru = 222;
    Slozky().Konfigurace = fDir.path() + "/c/";
    ASSERT_TRUE(b.UlozDoSouboru(Slozky().UzivatelRoaming, "Config.dat"));
    tConfig c;
    c.NactiZeSouboru("Config.dat", false);
    EXPECT_EQ(c.SirkaMonitoru, 222);  // nothing in the "/C" folder yet
    ASSERT_TRUE(a.UlozDoSouboru(tConfig::SlozkaProUlozeni(), "Config.dat"));
    c.NactiZeSouboru("Config.dat", false);
    EXPECT_EQ(c.SirkaMonitoru, 111);
}

TEST_F(ConfigTest, AFailedSaveIsReported) {
    QFile(fDir.path() + "/plain").open(QIODevice::WriteOnly);
    EXPECT_FALSE(tConfig().UlozDoSouboru(fDir.path() + "/plain/sub/", "Config.dat"));
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
        QString::fromUtf8("Nepodařilo se uložit konfiguraci do souboru \"%1\"").arg(fDir.path() + "/plain/sub/Config.dat")));
}

TEST_F(ConfigTest, Version6044ReadsNeitherTheOpacityNorTheOldBytes) {
    tByteBuilder b;
    b.U16(6044).U16(0).I32(400);
    b.I32(1).I32(0).I32(1);                               // schemes by window kind
    for (int i = 0; i < 12; ++i) b.U32(0xFF000000u + i);  // two schemes
    b.U8(0).U8(1);                                        // other windows 2D, 3D
    b.U8(0).U8(2).U8(1);                                  // wheel, left buttons
    const tConfig c = Precti(b);
    EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
    EXPECT_EQ(c.DalsiOkna2D, 0);
    EXPECT_FALSE(c.KoleckoMeritko);
    EXPECT_EQ(c.LevePudorys, 2);
    EXPECT_EQ(c.Leve3D, 1);
    EXPECT_EQ(c.BarevneSchemaPudorys, 1);
    EXPECT_EQ(c.BarevnaSchemata[1].BarvaVodicichCarBgra, 0xFF00000Bu);
    EXPECT_EQ(c.Vyhlazovani2D, true);  // not in the file: default
    EXPECT_EQ(c.VerzeKonfigurace, 6280);
}

TEST_F(ConfigTest, OldSingleSchemeLandsByItsBackground) {
    for (uint8_t pozadi : {uint8_t(15), uint8_t(0)}) {
        tByteBuilder b;
        b.U16(470).U16(0).I32(370);
        b.U8(pozadi).U8(12).U8(1).U8(9).U8(14).U8(3).U8(75);  // seven palette colours
        b.U8(2).U8(1);                                        // other windows
        b.U8(0).U8(0);                                        // two old bytes before 6044
        const tConfig c = Precti(b);
        const int kam = pozadi == 15 ? 1 : 0;
        EXPECT_EQ(c.BarevnaSchemata[size_t(kam)].BarvaPlochyBgra, pozadi == 15 ? 0xFFFFFFFFu : 0xFF000000u);
        EXPECT_EQ(c.BarevnaSchemata[size_t(kam)].BarvaBoduBgra, tConfig().BarevnaSchemata[0].BarvaBodu1Bgra)
            << "palette entry 9";
        // the other scheme keeps its factory colours
        EXPECT_TRUE(StejneBarvy(c.BarevnaSchemata[size_t(1 - kam)], tConfig().BarevnaSchemata[size_t(1 - kam)]));
    }
}

TEST_F(ConfigTest, GatedConversions) {
    tConfig c;
    c.TiskWmsRozliseni = 20;  // out of range in the file
    c.NoveKresbySize = 7;
    EXPECT_EQ(Precti(Zapis(c)).TiskWmsRozliseni, 50);
    EXPECT_EQ(Precti(Zapis(c)).NoveKresbyVelikostPx(), 1024);

    // A file of 6130: no photo folder (6174), the mipmap preparation read and
    // then reset with the report language, mipmaps and texture count.
    tByteBuilder b;
    b.U16(6130).U16(0).I32(370).I32(0).I32(1).I32(0);
    for (int i = 0; i < 12; ++i) b.U32(0xFF000000u);
    b.U8(2).U8(1).F32(0.3f).U8(1).U8(0).U8(2).U8(1).F32(0.1f).U8(1).U8(1);
    b.Str("P").Str("A").Str("T").Str("D");
    b.I32(7).I32(2).F64(5).F64(10).F64(50).U8(0);
    b.I32(1000).I32(600).U8(1).I32(600).U8(2);
    for (int i = 0; i < 13; ++i) b.U8(0);  // AutoSaveCfg .. pixel transfer
    b.U8(5).U8(1).U8(0).U8(1);              // texture size, drawings, links
    b.I16(500);                             // texture cache: back to 200
    b.I16(1).U8(0).I32(7).U8(2);            // report language, mipmaps, count, preparation
    const tConfig stara = Precti(b);
    EXPECT_EQ(stara.Slozka_Data, "D");
    EXPECT_EQ(stara.Projekty_SlozkaFotografieKPrvku, "Fotografie");
    EXPECT_EQ(stara.AutoSave, 7);
    EXPECT_EQ(stara.TiskWmsRozliseni, 800);
    EXPECT_EQ(stara.TexturyMaxSize, 5);
    EXPECT_EQ(stara.TexturyCacheSize, 200);
    EXPECT_EQ(stara.JazykSestavy, 0);
    EXPECT_TRUE(stara.OpenGL_Mipmap);
    EXPECT_EQ(stara.OpenGL_TextureCacheCount, 50);
    EXPECT_EQ(stara.OpenGL_HwPripravaNpotMipmap, 0);
}

TEST_F(ConfigTest, AShortFileKeepsTheRestAtTheirDefaults) {
    tConfig c;
    c.SirkaMonitoru = 999;
    c.AutoSave = 9;
    c.HttpCacheVelikostMB = 1;
    QByteArray b = Zapis(c);
    b.chop(60);  // cuts into the cache fields
    const tConfig k = Precti(b);
    EXPECT_EQ(k.SirkaMonitoru, 999);
    EXPECT_EQ(k.AutoSave, 9);
    EXPECT_EQ(k.VodiciCaryVzdalenostPrichyceniPx, 12);
}

TEST_F(ConfigTest, HostileNumbersAreReadWithinWhatTheDialogTakes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tPripad {
        const char* pole;
        std::function<void(tConfig&)> nastav;
        std::function<double(const tConfig&)> cti;
        double ocekavano;
    };
    const tPripad pripady[] = {
        {"SirkaMonitoru 0", [](tConfig& c) { c.SirkaMonitoru = 0; }, [](const tConfig& c) { return c.SirkaMonitoru; },
         10},
        {"SirkaMonitoru -370", [](tConfig& c) { c.SirkaMonitoru = -370; },
         [](const tConfig& c) { return c.SirkaMonitoru; }, 10},
        {"AutoSave 10^9", [](tConfig& c) { c.AutoSave = 1000000000; }, [](const tConfig& c) { return c.AutoSave; },
         600},
        {"AutoSave -5", [](tConfig& c) { c.AutoSave = -5; }, [](const tConfig& c) { return c.AutoSave; }, 0},
        {"TazeniLimit -1", [](tConfig& c) { c.TazeniLimit = -1; }, [](const tConfig& c) { return c.TazeniLimit; }, 0},
        {"VzdalenostProVyberBoduPx NaN", [nan](tConfig& c) { c.VzdalenostProVyberBoduPx = nan; },
         [](const tConfig& c) { return c.VzdalenostProVyberBoduPx; }, 10},
        {"ZakladniVelikostSymboluPx 1e300", [](tConfig& c) { c.ZakladniVelikostSymboluPx = 1e300; },
         [](const tConfig& c) { return c.ZakladniVelikostSymboluPx; }, 200},
        {"DesMistaSouradnic 255", [](tConfig& c) { c.DesMistaSouradnic = 255; },
         [](const tConfig& c) { return c.DesMistaSouradnic; }, 8},
        {"VodiciCaryMaxKruznic 10^9", [](tConfig& c) { c.VodiciCaryMaxKruznic = 1000000000; },
         [](const tConfig& c) { return c.VodiciCaryMaxKruznic; }, 10},
        {"HttpCacheIntervalUkliduHodiny -1", [](tConfig& c) { c.HttpCacheIntervalUkliduHodiny = -1; },
         [](const tConfig& c) { return c.HttpCacheIntervalUkliduHodiny; }, 1},
        {"TiskRozliseni 0", [](tConfig& c) { c.TiskRozliseni = 0; }, [](const tConfig& c) { return c.TiskRozliseni; },
         10},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.pole);
        tConfig c;
        p.nastav(c);
        const QByteArray b = Zapis(c);
        EXPECT_EQ(p.cti(Precti(b)), p.ocekavano);
        // cut after the field: what was read is brought within range too
        EXPECT_EQ(p.cti(Precti(b.left(b.size() - 4))), p.ocekavano);
        // and through the loader of "Config.dat"
        ASSERT_TRUE(c.UlozDoSouboru(Slozky().UzivatelRoaming, "Config.dat"));
        tConfig z;
        z.NactiZeSouboru("Config.dat", false);
        EXPECT_EQ(p.cti(z), p.ocekavano);
    }
}

TEST_F(ConfigTest, AClearPasswordOfAnOlderFileStillLoads) {
    EXPECT_EQ(OdkryjHeslo(QStringLiteral("plain")), "plain");
    EXPECT_EQ(OdkryjHeslo(QStringLiteral("QUVP1:AAAA")), "QUVP1:AAAA");
    EXPECT_EQ(OdkryjHeslo(ChranHeslo(QStringLiteral("x"))), "x");
    EXPECT_TRUE(ChranHeslo(QString()).isEmpty());
}

TEST_F(ConfigTest, ThePasswordKeyIsReadableByItsOwnerOnlyAndADamagedOneIsReplaced) {
    const QString klic = Slozky().UzivatelRoaming + "ProxyKlic.bin";
    QDir().mkpath(Slozky().UzivatelRoaming);
    {
        QFile f(klic);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("short");  // a damaged key is no key
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }
    const QString ulozene = ChranHeslo(QStringLiteral("tajné"));
    QFile f(klic);
    EXPECT_EQ(f.size(), 32);
    EXPECT_EQ(f.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray prvni = ReadFileBytes(klic);
    // the key stays for the next password and the stored one opens with it
    EXPECT_NE(ChranHeslo(QStringLiteral("jiné")), QString());
    EXPECT_EQ(ReadFileBytes(klic), prvni);
    EXPECT_EQ(OdkryjHeslo(ulozene), QStringLiteral("tajné"));
}

TEST_F(ConfigTest, AssignAndSchemes) {
    tConfig a;
    a.StdCenik = 3;
    a.SirkaMonitoru = 123;
    tConfig b;
    b.Assign(&a);
    EXPECT_EQ(b.StdCenik, 0);
    EXPECT_EQ(b.SirkaMonitoru, 123);
    b.Assign(nullptr);
    EXPECT_EQ(b.SirkaMonitoru, 123);
    bool zmena = false;
    b.NastavBarevneSchema(tTypOkna::toPudorys, true, zmena);
    EXPECT_TRUE(zmena);
    EXPECT_EQ(b.DejBarevneSchema(tTypOkna::toAxonometrie).BarvaPlochyBgra, 0xFFFFFFFFu);
    b.NastavBarevneSchema(tTypOkna::toPerspektiva, false, zmena);
    EXPECT_FALSE(zmena);
    b.BarevneSchemaTeren = 7;
    EXPECT_EQ(b.DejBarevneSchema(tTypOkna::toTeren).BarvaPlochyBgra, 0xFFFFFFFFu);  // clamped to 1
}

}  // namespace
