// The data of the start: a missing plant databank shows "Nepodařilo se
// otevřít databanku rostlin (...), program bude ukončen." and ends the
// start (the error goes on to the boundary); a damaged optional file (the
// user textures) is reported by name and skipped, and the files after it
// still load; the configuration fills the plant records' settings and the
// project document's folders; the start-up check names every service that
// nothing installed, in the error box and in the message log, and stops the
// start; a configuration confirmed in the settings dialog reaches the
// views, the drawing layer and the texture caches at once; the HTTP cache
// lives on "Http-c" of the data folder from the data files to the end and
// takes the proxy of the settings at each download. A project of every
// element kind reads the same with the first part of the data alone (what
// the start loads before it reads the plan of its command line ahead) as
// with all of it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/gl_texture_cache.h"
#include "canvas/texture_catalogue.h"
#include "canvas/user_textures.h"
#include "core/code_pages.h"
#include "core/ini_file.h"
#include "canvas/polyline_draping.h"
#include "document/project_command_services.h"
#include "document/project_drawing.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/project_services.h"
#include "net/cache/http_cache.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/free_text.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "canvas/canvas_settings.h"
#include "document/guide_lines.h"
#include "planview/view_settings_config.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/user_notes.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/startup.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/all_element_kinds.h"
#include "support/plant_bank_fixture.h"
#include "terrain/terrain_model.h"
#include "plantlook/raster_plant_drawings.h"

namespace {

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const QString base = fDir.path() + "/inst/";
        for (const char* d : {"bin", "Data", "Textury"}) QDir().mkpath(base + d);
        InicializujProgram(base + "bin", {});
    }
    void TearDown() override {
        UvolniProgramovaData();
        NahradConfig(std::make_unique<tConfig>());
        Slozky() = {};
        PlantDbSettings() = {};
        NastaveniPohledu() = {};
        NastaveniKresleni() = {};
        NastaveniVodicichCar() = {};
    }
    QString Data() const { return Slozky().Data; }
    QTemporaryDir fDir;
};

TEST_F(StartupTest, AMissingPlantDatabankEndsTheStartWithItsMessage) {
    NactiKonfiguraciASlozky({});
    ASSERT_EQ(Data(), fDir.path() + "/inst/Data/");
    EXPECT_THROW(NactiProgramovaData(), std::exception);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    const QString w = FakeUser().fWarnings[0];
    EXPECT_TRUE(w.startsWith(QString::fromUtf8("Nepodařilo se otevřít databanku rostlin ("))) << w.toStdString();
    EXPECT_TRUE(w.endsWith(QString::fromUtf8("), program bude ukončen.")));
}

TEST_F(StartupTest, ADamagedOptionalFileIsReportedAndSkipped) {
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    QDir().mkpath(Data() + "Textury2");
    ASSERT_TRUE(WriteFileBytes(Data() + "Textury2/Textury2.dat", "not a texture list at all"));
    EXPECT_NO_THROW(NactiProgramovaData());
    ASSERT_TRUE(ProgramovaData().Dreviny);
    EXPECT_EQ(ProgramovaData().Dreviny->PocetPolozekCelkem(), 1);
    ASSERT_TRUE(ProgramovaData().VlastniTextury);
    // the missing notes file gives its own warning; the damaged textures one more
    QStringList w = FakeUser().fWarnings.filter("Textury2.dat");
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w[0].contains(Data() + "Textury2/Textury2.dat"));
    EXPECT_TRUE(w[0].contains(QString::fromUtf8("neobsahuje popis vlastních textur")));
    EXPECT_NE(TabulkaRostlinProjektu().VytvorPrevod(nullptr), nullptr);
    // the element folders are registered and answer through the bank
    EXPECT_TRUE(IsElementTypeRegistered(kKodVolnyText));
    QString nazev;
    EXPECT_TRUE(SluzbyAnotaci().LatinskyNazevRostliny(nullptr, 0, nazev));
    EXPECT_EQ(nazev, "Acer campestre");
}

TEST_F(StartupTest, TheUsersOwnTexturesAreInTheCatalogueAfterTheBuiltInOnes) {
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    QDir().mkpath(Data() + "Textury2");
    {
        tDefiniceVlastnichTextur vlastni;
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Kategorie = "Vlastní";
        d->Nazev = "Mlat";
        d->Soubor = "mlat.bmp";
        d->SirkaM = d->VyskaM = 1;
        d->SetUid(QByteArray(20, 'm'));
        vlastni.Add(std::move(d));
        vlastni.Uloz(Data() + "Textury2/Textury2.dat");
    }
    ASSERT_NO_THROW(NactiProgramovaData());
    const tTextura* t = Textury().DejExtTexturu(QByteArray(20, 'm'));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Textury().Dej(909), t);  // the first place after the built-in rows
}

TEST_F(StartupTest, TheConfigurationReachesThePlantRecordsAndTheProject) {
    tConfig c;
    c.JazykSestavy = 1;
    c.Projekty_SlozkaFotografieKPrvku = "Foto";
    c.LevePudorys = 2;
    c.TazeniLimit = 7;
    c.VodiciCaryVzdalenostPrichyceniPx = 30;
    c.DXF_VelikostBodu = 3;
    c.OpenGL_WrongPixelTransferSw = false;
    c.OpenGL_WrongPixelTransferHw = true;
    c.OpenGL_SmiPBuffer = false;
    ASSERT_TRUE(c.UlozDoSouboru(Slozky().UzivatelRoaming, "Config.dat"));
    NactiKonfiguraciASlozky({});
    EXPECT_EQ(PlantDbSettings().JazykSestavy, 1);
    EXPECT_EQ(NastaveniPohledu().LevePudorys, 2);
    EXPECT_EQ(NastaveniPohledu().TazeniLimit, 7);
    EXPECT_EQ(NastaveniPohledu().VodiciCaryVzdalenostPrichyceniPx, 30);
    EXPECT_EQ(NastaveniKresleni().SirkaMonitoru, 370);
    // the size of DXF points and the trust in the GL pixel transfer reach the drawing
    EXPECT_EQ(NastaveniKresleni().DXF_VelikostBodu, 3);
    EXPECT_FALSE(NastaveniKresleni().OpenGL_WrongPixelTransferSw);
    EXPECT_TRUE(NastaveniKresleni().OpenGL_WrongPixelTransferHw);
    EXPECT_FALSE(NastaveniKresleni().OpenGL_SmiPBuffer);
    EXPECT_EQ(NastaveniKresleni().Schemata[size_t(tTypOkna::toRozvrzeniTisku)].BarvaPlochyBgra, 0xFFFFFFFFu);
    EXPECT_EQ(NastaveniKresleni().Schemata[size_t(tTypOkna::toPudorys)].BarvaPlochyBgra, 0xFF000000u);
    ASSERT_TRUE(NastaveniVodicichCar().MaxPocetCar);
    EXPECT_EQ(NastaveniVodicichCar().MaxPocetCar(tDruhVodiciCary::vCaraKruznice), 2);
    EXPECT_EQ(NastaveniProjektu().SlozkaFotografieKPrvku(), "Foto");
    EXPECT_EQ(NastaveniProjektu().SlozkaDat(), Data());
    EXPECT_EQ(NastaveniProjektu().SlozkaAutosave(), Slozky().AutoSave);
    QFile::remove(Slozky().UzivatelRoaming + "Config.dat");
}

TEST_F(StartupTest, AConfirmedConfigurationTakesEffectAtOnce) {
    NactiKonfiguraciASlozky({});
    QImage obr(64, 64, QImage::Format_RGB32);
    obr.fill(qRgb(90, 140, 60));
    ASSERT_TRUE(obr.save(fDir.filePath("trava.bmp"), "BMP"));
    Textury().Pridej3(7, fDir.filePath("trava.bmp"), "Zeleň", "Tráva", 1, -1);
    tTextura* t = Textury().Dej(7);
    ASSERT_NE(t, nullptr);
    const QString soubor = tConfig::SlozkaProUlozeni() + "Config.dat";
    const struct {
        const char* co;
        int16_t cache;       // TexturyCacheSize of the new configuration (the old one: 200)
        uint8_t velikost;    // TexturyMaxSize (the old one: 4)
        bool ulozit;         // AutoSaveCfg
        bool obrazkyZahozeny, cacheVyprazdnena;
    } pripady[] = {
        {"nothing of the textures", 200, 4, false, false, false},
        {"a larger cache keeps its copies", 300, 4, true, false, false},
        {"a smaller cache", 100, 4, false, false, true},
        {"another picture size", 200, 3, true, true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        NahradConfig(std::make_unique<tConfig>());
        NastavPohledyZKonfigurace();
        UpraveneTextury().SetMaxSize(Config().LimitUpravenychTextur());
        QFile::remove(soubor);
        ASSERT_NE(t->ImageBmp(), nullptr);
        const QImage* posunuty = UpraveneTextury().GetTextureBmp(t->ID(), t->ImageBmp(), 40, 0, 0);
        ASSERT_NE(posunuty, nullptr);
        ASSERT_EQ(UpraveneTextury().Count(), 1);
        auto c = std::make_unique<tConfig>();
        c->TexturyCacheSize = p.cache;
        c->TexturyMaxSize = p.velikost;
        c->AutoSaveCfg = p.ulozit;
        c->TazeniLimit = 9;
        c->OpenGL_SmiPBuffer = false;
        PouzijPotvrzenouKonfiguraci(std::move(c));
        EXPECT_EQ(Config().TazeniLimit, 9);
        EXPECT_EQ(NastaveniPohledu().TazeniLimit, 9);  // the views have it
        EXPECT_FALSE(NastaveniKresleni().OpenGL_SmiPBuffer);
        EXPECT_EQ(NastaveniTextur().TexturyMaxSize, p.velikost);
        EXPECT_EQ(t->SirkaPx() == 0, p.obrazkyZahozeny);
        EXPECT_EQ(UpraveneTextury().Count() == 0, p.cacheVyprazdnena);
        EXPECT_EQ(UpraveneTextury().MaxSize(), int32_t(p.cache) * 1048576);
        EXPECT_EQ(QFile::exists(soubor), p.ulozit);
    }
    QFile::remove(soubor);
    UpraveneTextury().ClearAll();
    UpraveneTextury().SetMaxSize(8000000);
    Textury().Clear();
    PouzijPotvrzenouKonfiguraci(nullptr);  // nothing to take
}

TEST_F(StartupTest, TheDrawingSizeSettingSwitchesTheRasterDrawingsFolder) {
    NactiKonfiguraciASlozky({});
    PripravNoveKresby(fDir.path(), Config().NoveKresbyVelikostPx());
    ASSERT_EQ(NoveKresbyCache().Count(), int(RegistrovaneNoveKresby().size()));
    EXPECT_TRUE(NoveKresbyCache().Items(0)->SouborKresba().contains(QStringLiteral("/Vdn1024/n01.png")));
    auto c = std::make_unique<tConfig>();
    c->NoveKresbySize = 0;  // 256 pixels
    c->AutoSaveCfg = false;
    PouzijPotvrzenouKonfiguraci(std::move(c));
    EXPECT_EQ(NoveKresbyCache().NacitatVelikost(), 256);
    EXPECT_TRUE(NoveKresbyCache().Items(0)->SouborKresba().contains(QStringLiteral("/Vdn0256/n01.png")));
    NoveKresbyCache().OdstranVse();
    NoveKresbyCache().SetNacitatVelikost(1024);
    NahradConfig(std::make_unique<tConfig>());
}

/// A service of the test alone.
class iZkusebniSluzba {
public:
    virtual ~iZkusebniSluzba() = default;
};

TEST_F(StartupTest, TheStartUpCheckNamesAServiceNobodyInstalledAndStops) {
    NactiKonfiguraciASlozky({});
    const QString nazev = QString::fromUtf8("zkušební služba");
    {
        tSluzba<iZkusebniSluzba> sluzba("zkušební služba");
        iZkusebniSluzba implementace;
        sluzba.Instaluj(&implementace);
        EXPECT_FALSE(NeinstalovaneSluzby().contains(nazev));
        sluzba.Instaluj(nullptr);
        EXPECT_TRUE(NeinstalovaneSluzby().contains(nazev));
        EXPECT_THROW(OverSluzby(), tAbort);
        ASSERT_EQ(FakeUser().fErrors.size(), 1);
        const QString chyba = FakeUser().fErrors[0];
        EXPECT_TRUE(chyba.contains(nazev)) << chyba.toStdString();
        EXPECT_TRUE(chyba.endsWith(QString::fromUtf8("Program bude ukončen."))) << chyba.toStdString();
        const QString log = Windows1250ToString(ReadFileBytes(Data() + "Hlaseni.log"));
        EXPECT_TRUE(log.contains(nazev)) << log.toStdString();
    }
    EXPECT_FALSE(NeinstalovaneSluzby().contains(nazev));  // gone with its definition
}

}  // namespace

TEST_F(StartupTest, TheHttpCacheLivesFromTheDataFilesToTheEnd) {
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    EXPECT_EQ(HttpCacheProgramu(), nullptr);
    ASSERT_NO_THROW(NactiProgramovaData());
    ASSERT_NE(HttpCacheProgramu(), nullptr);
    EXPECT_EQ(HttpCacheProgramu()->HlavniSlozka(), Data() + "Http-c/");
    EXPECT_TRUE(QFileInfo(Data() + "Http-c").isDir());
    EXPECT_FALSE(HttpCacheProgramu()->VolbyStahovani().Proxy.has_value());
    // a proxy set later counts for the next download
    Config().HttpProxyServer = "proxy.firma.cz";
    Config().HttpProxyPort = "osm";
    Config().HttpProxyUser = "jan";
    const tHttpOptions o = HttpCacheProgramu()->VolbyStahovani();
    ASSERT_TRUE(o.Proxy.has_value());
    EXPECT_EQ(o.Proxy->Host, "proxy.firma.cz");
    EXPECT_EQ(o.Proxy->Port, 3128);
    EXPECT_EQ(o.Proxy->UserName, "jan");
    UvolniProgramovaData();
    EXPECT_EQ(HttpCacheProgramu(), nullptr);
}

TEST_F(StartupTest, AProjectOfEveryKindReadsTheSameBeforeTheDrawingDataAsAfter) {
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    ASSERT_NO_THROW(NactiDataProCteni());
    QByteArray zapsano;
    {
        tProjekt pr;
        int druhu = 0;
        for (const uint16_t kod : tVsechnyDruhyPrvku::Kody()) {
            std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &pr);
            if (!e) continue;
            e->VratitVychoziTvar();
            e->Move(druhu % 7, druhu / 7);
            bool ok = false;
            pr.PridejPrvek(&pr.VsechnyPrvky, e.release(), true, ok);
            ++druhu;
        }
        ASSERT_GE(druhu, 40);
        tMemoryStream s;
        pr.Put(s);
        zapsano = s.Data();
    }
    // read as the start reads the plan of its command line, and written again
    const auto precti = [&] {
        FakeUser().Reset();
        tProjekt pr;
        pr.Loading = true;
        tMemoryStream s(zapsano);
        pr.Get(s, false);
        EXPECT_EQ(FakeUser().fWarnings + FakeUser().fQuestions + FakeUser().fErrors, QStringList());
        tMemoryStream z;
        pr.Put(z);
        return z.Data();
    };
    const QByteArray predKreslenim = precti();
    ASSERT_NO_THROW(NactiDataKresleni());
    EXPECT_EQ(precti(), predKreslenim);
    UvolniProgramovaData();
}

TEST_F(StartupTest, TheStartLeavesTheMainWindowsCommandDialogsInPlace) {
    // The program makes its main window, which installs the command dialogs,
    // before it reads the program data: reading them must not put the
    // not-available answers back over the dialogs.
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    iDialogyPrikazu dialogyOkna;
    InstalujDialogyPrikazu(&dialogyOkna);
    ASSERT_NO_THROW(NactiProgramovaData());
    EXPECT_EQ(&DialogyPrikazu(), &dialogyOkna);
    UvolniProgramovaData();
}

TEST_F(StartupTest, TheTerrainModelAnswersForTheTerrainsOfTheStartedProgram) {
    // The start must leave the terrain's own services in place: the plan
    // draws terrains through them and the terrain commands ask them.
    NactiKonfiguraciASlozky({});
    ASSERT_TRUE(WriteFileBytes(Data() + "Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Acer campestre", "javor babyka")})));
    ASSERT_NO_THROW(NactiProgramovaData());
    FakeUser().Reset();
    tTeren t;
    EXPECT_EQ(TerenyKresleni().Teren(&t), &t);
    EXPECT_EQ(TerenyKresleni().PrvkyTerenu(&t), &t.Prvky);
    TerenyPrikazu().NastavZadavaniTerenu(&t, 2);
    EXPECT_EQ(TerenyPrikazu().ZadavaniTerenu(&t), 2);
    EXPECT_NE(typeid(TrojuhelnikyTerenu()), typeid(iTrojuhelnikyTerenu));
    EXPECT_TRUE(FakeUser().fNotices.isEmpty()) << FakeUser().fNotices.join(" | ").toStdString();
}
