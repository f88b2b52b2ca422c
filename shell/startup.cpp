#include "shell/startup.h"

#include <QDir>
#include <algorithm>
#include <climits>

#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/polyline_draping.h"
#include "canvas/user_textures.h"
#include "core/ini_file.h"
#include "plantdb/plant_photo_sources.h"
#include "core/used_colours.h"
#include "document/element_core_state.h"
#include "document/element_hatching.h"
#include "document/project.h"
#include "document/project_base.h"
#include "document/project_drawing.h"
#include "dxf/attached_dxf_drawing.h"
#include "dxf/dxf_catalogue.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/element_unit_lifecycle.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/builtin_pictures.h"
#include "elements/built/built_services.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/wall_object_archive.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/position_services.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_map_requests.h"
#include "geodata/wms_servers.h"
#include "shell/element_kinds.h"
#include "shell/wms_downloads_program.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/sprinkler_catalogue.h"
#include "layout/layout_services.h"
#include "layout/plant_legend.h"
#include "layout/print_layout_sheet.h"
#include "net/cache/http_cache.h"
#include "document/project_command_services.h"
#include "document/project_services.h"
#include "document/used_hatchings.h"
#include "platform/errors.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"
#include "canvas/canvas_settings.h"
#include "document/guide_lines.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/symbol_services.h"
#include "canvas/hatch_patterns.h"
#include "canvas/line_types.h"
#include "planview/drawing_services.h"
#include "planview/view_settings_config.h"
#include "plantdb/databank_add_ons.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/project_plant_services.h"
#include "plantdb/user_notes.h"
#include "plantdb/vector_plant_shapes.h"
#include "terrain/cross_section_elements.h"
#include "terrain/register_terrain.h"
#include "shell/builtin_textures.h"
#include "elements/plants/woody_plant_3d.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "pricelists/price_lists.h"
#include "shell/message_log.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/vector_plant_drawings.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/saved_views.h"
#include "plantlook/tree_model_definition.h"
#include "view3d/view3d_services.h"

namespace {

/// The folder of the program's photo set: "Directory" of "QuvFoto.ini" in the base folder, "Foto" by default.
QString SlozkaFotekQuv() {
    const QString zakladni = Slozky().Zakladni;
    QString slozka = QStringLiteral("Foto");
    try {
        slozka = tIniFile::FromFile(QDir(zakladni).filePath(QStringLiteral("QuvFoto.ini")))
                     .ReadString(QStringLiteral("Main"), QStringLiteral("Directory"), slozka);
    } catch (const tQuvError&) {
        // an ini file that cannot be read leaves the default folder
    }
    return JeAbsolutniCesta(slozka) ? slozka : QDir(zakladni).filePath(slozka);
}

/// Which collections and encyclopaedia pages the photo strips offer, as the configuration says.
void PropojFotkySNastavenim() {
    tZdrojeFotek& z = ZdrojeFotek();
    const tConfig& c = Config();
    z.PropojeniFotkyQuv = c.Propojeni_FotkyQuv;
    z.PropojeniJehlicnany = c.Propojeni_Jehlicnany;
    z.PropojeniOstrel = c.Propojeni_Ostrel;
    z.PropojeniOrvandis = c.Propojeni_Orvandis;
}

/// The program's photo set and the user's own photos, each from one file.
void NactiFotkyRostlin(const QString& aData) {
    PropojFotkySNastavenim();
    tZdrojeFotek& z = ZdrojeFotek();
    const QDir zakladni(Slozky().Zakladni);
    z.SouborQuv = NactiFotkyVlastni(z.Quv, QDir(aData).filePath(QStringLiteral("FotkyQuv.dat")),
                                    zakladni.filePath(QStringLiteral("FotkyQuv.dat")), SlozkaFotekQuv());
    z.SouborVlastni = NactiFotkyVlastni(z.Vlastni, QDir(aData).filePath(QStringLiteral("Fotky2.dat")),
                                        zakladni.filePath(QStringLiteral("Fotky2.dat")), Slozky().Zakladni);
    z.Atlas.Nacti(aData);
    z.Atlas.NaplnSbirku(z.Jehlicnany);
    z.Ostrel.Nacti(aData, QString());
    z.Orvandis.Nacti(aData, QString());
}
tProgramovaData gData;
/// The program-wide HTTP cache, from the start's data files to the end.
std::unique_ptr<tHttpCache> gHttpCache;

/// The limits of the client and the proxy of the settings, read at each download.
tHttpOptions VolbyStahovaniZKonfigurace() {
    tHttpOptions o;
    const tConfig& c = Config();
    o.Proxy = ProxyZNastaveni(c.HttpProxyServer, c.HttpProxyPort, c.HttpProxyUser, c.HttpProxyPassword);
    return o;
}

/// The plant elements' view of the program: the loaded databank and the
/// configuration as it is now.
class tSluzbyRostlinProgramu final : public iSluzbyRostlin {
public:
    const tDreviny* Banka() const override { return gData.Dreviny.get(); }
    bool PudorysOtaceniKot() const override { return Config().PudorysOtaceniKot; }
};
tSluzbyRostlinProgramu gSluzbyRostlin;

// The command dialogs are the main window's: it installs them when it is
// made, before the program data are read, so the start installs none over
// them. The terrain model installs its own services with its element kinds.
/// The WMS underlays and the attached DXF drawings are drawn.
class tPodkladyKresleniProgramu final : public iPodkladyKresleni {
public:
    void BuildWmsGetMapRequests(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top, int32_t SirkaPx,
                                int32_t VyskaPx, double X, double Y, double Sirka, double Vyska, bool SmiPrerusit,
                                bool& Prerusil, double Faktor) const override {
        KresliWmsPodklady(Kde, Podklady, Left, Top, SirkaPx, VyskaPx, X, Y, Sirka, Vyska, SmiPrerusit, Prerusil,
                          Faktor);
    }
    int32_t TiskWmsRozliseni() const override { return Config().TiskWmsRozliseni; }
    void ZobrazDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni,
                   bool& Prerusil) const override {
        ZobrazPripojeneDxf(Kde, Dxf, Popredi, Preruseni, Prerusil);
    }
};
const tPodkladyKresleniProgramu gPodkladyKresleni;

/// The annotation elements' view of the program: the configured fonts as
/// they are now, and the plant names of the loaded databank.
class tSluzbyAnotaciProgramu final : public iSluzbyAnotaci {
public:
    QString PismoText() const override { return Config().PismoText; }
    QString PismoMeritko() const override { return Config().PismoMeritko; }
    QString PismoPrurezTerenem() const override { return Config().PismoPrurezTerenem; }
    QString PismoPopisovePole() const override { return Config().PismoPopisovePole; }
    int JazykSestavy() const override { return Config().JazykSestavy; }
    double MeritkoNejvetsiOblasti(tRozvrzeniTisku* aRozvrzeni) const override {
        return aRozvrzeni ? aRozvrzeni->DejMeritkoNejvetsiOblasti() : 100;
    }
    double UhelOtoceniProSeverkuRad(tRozvrzeniTisku* aRozvrzeni) const override {
        return aRozvrzeni ? aRozvrzeni->DejUhelOtoceniProSeverkuRad() : 0;
    }
    bool LatinskyNazevRostliny(tProjektZaklad* aProjekt, int32_t aIndex, QString& aNazev) const override {
        const tDreviny* banka = gData.Dreviny.get();
        if (!banka) return false;
        const auto* projekt = dynamic_cast<const tProjekt*>(aProjekt);
        const tDrevina* d = banka->RStrom_P(aIndex, projekt ? projekt->DrevinyMale.get() : nullptr);
        if (!d) return false;
        aNazev = DrevinaLatinName(*d);
        return true;
    }
};
tSluzbyAnotaciProgramu gSluzbyAnotaci;

/// The pictures of plan symbols: the folder "Znacky" of the data folder as it is now.
class tSluzbyZnacekProgramu final : public iSluzbyZnacek {
public:
    QString SlozkaZnacek() const override {
        return Slozky().Data.isEmpty() ? QString() : Slozky().Data + QStringLiteral("Znacky");
    }
};
tSluzbyZnacekProgramu gSluzbyZnacek;

/// How selected elements hatch: the configuration as it is now.
class tSrafyVybranychProgramu final : public iSrafyVybranychPrvku {
public:
    bool SrafyVybranychPrvkuZobrazit() const override { return Config().SrafyVybranychPrvkuZobrazit(); }
    float SrafyVybranychPrvkuKryti() const override { return Config().SrafyVybranychPrvkuKryti(); }
};
tSrafyVybranychProgramu gSrafyVybranych;

/// The project's folders and settings: the folders and the configuration as they are now.
class tNastaveniProjektuProgramu final : public iNastaveniProjektu {
public:
    QString SlozkaDat() const override { return Slozky().Data; }
    QString SlozkaProjektu() const override { return Slozky().Projekty; }
    QString SlozkaAutosave() const override { return Slozky().AutoSave; }
    QString SlozkaFotografieKPrvku() const override { return Config().Projekty_SlozkaFotografieKPrvku; }
    int32_t PdfRozliseni() const override { return Config().PdfRozliseni; }
    int32_t TiskRozliseni() const override { return Config().TiskRozliseni; }
    bool TiskRozliseniZmensovat() const override { return Config().TiskRozliseniZmensovat; }
};
tNastaveniProjektuProgramu gNastaveniProjektu;

/// The program-wide user textures loaded at start.
class tTexturyProjektuProgramu final : public iTexturyProjektu {
public:
    const tDefiniceVlastnichTextur* ProgramoveTextury() override { return gData.VlastniTextury.get(); }
    void DoplnDoTextur(const tDefiniceVlastnichTextur& aVlastni) override {
        // The catalogue is the main thread's. A project read ahead on a
        // worker is new, so it has nothing there: one without textures of its
        // own leaves the catalogue as it is, one with them is read again on
        // the main thread.
        if (tBezHlavnihoVlakna::NaTomtoVlakne() && aVlastni.Projekt() && aVlastni.Count() == 0) return;
        tBezHlavnihoVlakna::OdmitniVRozsahu();
        aVlastni.DoplnDoTextur();
    }
};
tTexturyProjektuProgramu gTexturyProjektu;
}  // namespace

tProgramovaData& ProgramovaData() { return gData; }

void InicializujProgram(const QString& aSlozkaProgramu, const QStringList& aArgumenty) {
    SetUpProgramFolders(aSlozkaProgramu);
    LoadQuvIni(Slozky().Zakladni + QString::fromUtf16(kQuvIniFileName));
    ReadConfigFolderSwitch(aArgumenty);
    InicializujJadroPrvku(aArgumenty);
    NahradConfig(std::make_unique<tConfig>());  // its folder defaults come from the ini file
}

namespace {

/// The report language and the panels the plant databank's browser shows by default.
void NastavDatabankuZKonfigurace() {
    PlantDbSettings().JazykSestavy = Config().JazykSestavy;
    PlantDbSettings().StdSFotkami = Config().DatabankaStdSFotkami;
    PlantDbSettings().StdSPoznamkami = Config().DatabankaStdSPoznamkami;
}

}  // namespace

void NactiKonfiguraciASlozky(const QStringList& aArgumenty) {
    Config().NactiZeSouboru(QStringLiteral("Config.dat"), false);
    SetUpFolders(aArgumenty, QuvIni(), Config());
    InstalujNastaveniProjektu(&gNastaveniProjektu);
    SetSlozkaVlastnichTextur(Slozky().Data + QStringLiteral("Textury2/"));
    NastaveniTextur().SlozkaTextur = Slozky().Textury;
    NastaveniTextur().SlozkaDat = Slozky().Data;
    UpraveneTextury().SetMaxSize(Config().LimitUpravenychTextur());
    NastavDatabankuZKonfigurace();
    SlozkyModeluStromu().SlozkaDat = [] { return Slozky().Data; };
    SlozkyModeluStromu().ZakladniSlozka = [] { return Slozky().Zakladni; };
    NastavPohledyZKonfigurace();  // needs the data folder (symbol pictures)
}

void NastavPohledyZKonfigurace() {
    const tConfig& c = Config();
    tNastaveniPohledu& n = NastaveniPohledu();
    n.VzdalenostProVyberPrvkuPx = c.VzdalenostProVyberPrvkuPx;
    n.VzdalenostProVyberBoduPx = c.VzdalenostProVyberBoduPx;
    n.TazeniLimit = c.TazeniLimit;
    n.VodiciCaryVzdalenostPrichyceniPx = c.VodiciCaryVzdalenostPrichyceniPx;
    n.OrtoZohlednitOtoceniRastru = c.OrtoZohlednitOtoceniRastru;
    n.KoleckoMeritko = c.KoleckoMeritko;
    n.KoleckoStiskVzdyPosouva = c.KoleckoStiskVzdyPosouva;
    n.LevePudorys = c.LevePudorys;
    n.Leve3D = c.Leve3D;
    n.DalsiOkna2D = c.DalsiOkna2D;
    n.DalsiOkna3D = c.DalsiOkna3D;
    n.SkryvatMys3D = c.SkryvatMys3D;
    // below these sizes trees are drawn flat or shaded instead of as models
    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = c.SnimkyMistoModeluOdVelikosti;
    NastaveniStromu3D().StinovaneMistoModeluOdVelikosti = c.StinovaneMistoModeluOdVelikosti;

    tNastaveniKresleni& k = NastaveniKresleni();
    k.NejmensiTloustkaCaryPx = c.NejmensiTloustkaCaryPx;
    k.Vyhlazovani2D = c.Vyhlazovani2D;
    k.SirkaMonitoru = c.SirkaMonitoru;
    k.ZakladniVelikostSymboluPx = c.ZakladniVelikostSymboluPx;
    k.OpenGL_Bitmap = c.OpenGL_Bitmap;
    k.OpenGL_SmiPBuffer = c.OpenGL_SmiPBuffer;
    k.OpenGL_WrongPixelTransferSw = c.OpenGL_WrongPixelTransferSw;
    k.OpenGL_WrongPixelTransferHw = c.OpenGL_WrongPixelTransferHw;
    k.DXF_VelikostBodu = c.DXF_VelikostBodu;

    tNastaveniTextur& t = NastaveniTextur();
    t.TexturyMaxSize = c.TexturyMaxSize;
    t.OpenGL_TextureCacheCount = c.OpenGL_TextureCacheCount;
    t.OpenGL_Mipmap = c.OpenGL_Mipmap;
    t.OpenGL_HwPripravaNpotMipmap = c.OpenGL_HwPripravaNpotMipmap;
    for (tTypOkna t : {tTypOkna::toPudorys, tTypOkna::toRozvrzeniTisku, tTypOkna::toTeren, tTypOkna::toAxonometrie,
                       tTypOkna::toPerspektiva})
        k.Schemata[size_t(t)] = c.DejBarevneSchema(t);

    NastaveniVodicichCar().MaxPocetCar = [](tDruhVodiciCary aDruh) {
        const tConfig& cfg = Config();  // read at the moment of use
        switch (aDruh) {
            case tDruhVodiciCary::vCaraVodorovnaPrimka: return int(cfg.VodiciCaryMaxVodorovnychPrimek);
            case tDruhVodiciCary::vCaraSvislaPrimka: return int(cfg.VodiciCaryMaxSvislychPrimek);
            case tDruhVodiciCary::vCaraSikmaPrimka: return int(cfg.VodiciCaryMaxSikmychPrimek);
            case tDruhVodiciCary::vCaraKruznice: return int(cfg.VodiciCaryMaxKruznic);
        }
        return 0;
    };
}

void PouzijPotvrzenouKonfiguraci(std::unique_ptr<tConfig> aNova) {
    if (!aNova) return;
    const uint8_t staraVelikostTextur = Config().TexturyMaxSize;
    const int16_t staraCache = Config().TexturyCacheSize;
    NahradConfig(std::move(aNova));
    const tConfig& c = Config();
    NastavPohledyZKonfigurace();
    NastavDatabankuZKonfigurace();  // the reports follow a new language at once
    Nastaveni3D().VelkeSceny = c.OpenGL_Velikost3D == 1;  // the next 3D picture takes the new depth range
    PropojFotkySNastavenim();
    const bool jinaVelikostTextur = c.TexturyMaxSize != staraVelikostTextur;
    if (jinaVelikostTextur && ExistujeKatalogTextur()) Textury().UvolniImg();
    // a larger cache takes its limit at once too, keeping what it holds
    UpraveneTextury().SetMaxSize(c.LimitUpravenychTextur());
    if (jinaVelikostTextur || c.TexturyCacheSize < staraCache) UpraveneTextury().ClearAll();
    NoveKresbyCache().SetNacitatVelikost(c.NoveKresbyVelikostPx());
    UlozKonfiguraciKdyzSeUklada();
}

void NactiVolitelnySoubor(const QString& aSoubor, const std::function<void()>& aNacti) {
    try {
        aNacti();
    } catch (const tAbort&) {
        // already shown
    } catch (const std::exception& e) {
        ShowWarning(QString::fromUtf8("Soubor %1 se nepodařilo načíst, program bude pokračovat bez něj.\n\n%2")
                        .arg(aSoubor, ExceptionMessage(e)));
    }
}

namespace {

}  // namespace

void NactiProgramovaData() {
    NactiDataProCteni();
    NactiDataKresleni();
}

void NactiDataProCteni() {
    const QString& data = Slozky().Data;
    SpustJednotkuPrvku();
    InstalujVsechnyDruhyPrvku();
    InstalujPripojeneDxf();
    InstalujSluzbyAnotaci(&gSluzbyAnotaci);
    InstalujSluzbyZnacek(&gSluzbyZnacek);
    InstalujSrafyVybranychPrvku(&gSrafyVybranych);
    InstalujSluzbyPudorysu();
    InstalujSluzby3D(Config().OpenGL_Velikost3D == 1);
    // The bank: a failure shows the closing notice and ends the start.
    gData.Dreviny = std::make_unique<tDreviny>(data + QStringLiteral("Dreviny.dat"),
                                               DoplnkyZeSlozky(Slozky().Zakladni, &WriteMessageLog));
    InstalujRostlinneSluzbyProjektu(gData.Dreviny.get());
    InstalujSluzbyRostlin(&gSluzbyRostlin);
    InstalujPrevodyGeodat();
    InstalujCteniWms();
    InstalujPodkladyKresleni(&gPodkladyKresleni);
    InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());

    gData.Poznamky = std::make_unique<tVlastniUdajeORostlinach>();
    gData.Poznamky->Nacti(data + QStringLiteral("Poznamky.dat"));
    InstalujPoznamkyKRostlinam(gData.Poznamky.get());
    NactiFotkyRostlin(data);

    // The built-in textures at their fixed indices; a product code that the
    // paving table lacks ends the start.
    NaplnVestaveneTextury();
    // The built-in pictures of people and animals, before the user textures.
    NaplnVestaveneObrazky(Slozky().Textury);

    // The user textures are optional: a damaged "Textury2.dat" costs the
    // user his own textures for this run, not the whole start.
    gData.VlastniTextury = std::make_unique<tDefiniceVlastnichTextur>();
    NastavProgramoveVlastniTextury(gData.VlastniTextury.get());
    NactiVolitelnySoubor(QDir(SlozkaVlastnichTextur()).filePath(QStringLiteral("Textury2.dat")),
                         [] { gData.VlastniTextury->Nacti(QStringLiteral("Textury2.dat")); });
    // after the built-in rows, so they take the places above them
    gData.VlastniTextury->DoplnDoTextur();
    InstalujTexturyProjektu(&gTexturyProjektu);

    // The sprinkler catalogue; a damaged file is reported and kept from being written over.
    NactiVolitelnySoubor(data + QString::fromLatin1(tZavlahyDbPostrikovace::kSoubor),
                         [&] { ZavlahyDb().Nacti(data + QString::fromLatin1(tZavlahyDbPostrikovace::kSoubor)); });

    // The window and door archive of the textures folder; the loader reports what it cannot read.
    ArchivObjektuNaZdi().NactiZeSouboru(
        QDir(Slozky().Textury).filePath(QString::fromLatin1(tObjektyNaZdiArchiv::kSoubor)));
    // The price lists and delivery forms; a damaged price-list file is
    // reported and kept from being written over.
    NastavSlozkuCeniku(data);
    NactiVolitelnySoubor(data + QString::fromLatin1(tCeniky::kSoubor), [] { NactiCenikyASpecifikace(); });

    const QString materialy = data + QStringLiteral("Materialy.dat");
    NactiVolitelnySoubor(materialy, [&] { PouziteMaterialy().TryToRead(materialy); });
    const QString barvy = data + QStringLiteral("Barvy.dat");
    NactiVolitelnySoubor(barvy, [&] { UsedColours().TryToRead(barvy); });
    const QString srafy = data + QStringLiteral("Srafy.dat");
    NactiVolitelnySoubor(srafy, [&] { JadroPrvku().PouziteSrafy->TryToRead(srafy); });
}

void NactiDataKresleni() {
    const QString& data = Slozky().Data;
    // The hatch patterns and line types of the textures folder; a damaged
    // file is reported by its reader and skipped.
    NactiStandardniSrafy(SrafovaniSeznam(), Slozky().Textury);
    NactiStandardniDruhyCar(DruhyCarSeznam(), Slozky().Textury);
    // The manufacturers' catalogue of ready-made products in the textures folder.
    NaplnKatalogVyrobku(Slozky().Textury);
    // The vector plant shapes of the 3D views; a missing list is reported and
    // the program runs without them.
    VDFtvary().Clear();
    VDFtvary().Nacti(Slozky().Textury);
    // The raster drawings of woody plants and the vector drawings of
    // perennials, both read from the textures folder on first use.
    PripravNoveKresby(Slozky().Textury, Config().NoveKresbyVelikostPx());
    Vdf2Cache().Clear();
    Vdf2Cache().NastavSlozku(Slozky().Textury);
    // The user's own plan symbols.
    UzivatelskeZnacky().Nacti(data + QStringLiteral("Znacky.dat"));

    // The HTTP cache after the user data files.
    gHttpCache = std::make_unique<tHttpCache>(data + QStringLiteral("Http-c"));
    gHttpCache->NastavVolbyStahovani(&VolbyStahovaniZKonfigurace);
    NastavHttpCacheProgramu(gHttpCache.get());
    InstalujStahovaniWmsProgramu(gHttpCache.get());
    // The WMS servers: the delivered recommended ones and the user's own; a
    // damaged or foreign list of the user's is never written over.
    NastavSouborDoporucenychWmsServeru(QDir(Slozky().Zakladni).filePath(QStringLiteral("Data/WmsDoporucene.txt")));
    VytvorWmsServery(data + QStringLiteral("WmsSrvrs.dat"));
}

void ZapisUzivatelskaData() {
    const QString& data = Slozky().Data;
    if (data.isEmpty()) return;
    tZdrojeFotek& z = ZdrojeFotek();
    UlozFotkyVlastni(z.Quv, z.SouborQuv, QDir(data).filePath(QStringLiteral("FotkyQuv.dat")), SlozkaFotekQuv());
    UlozFotkyVlastni(z.Vlastni, z.SouborVlastni, QDir(data).filePath(QStringLiteral("Fotky2.dat")), Slozky().Zakladni);
    z.Atlas.Uloz(data);
    z.Ostrel.Uloz(data);
    z.Orvandis.Uloz(data);
    if (gData.Poznamky && gData.Poznamky->Zmeneno()) gData.Poznamky->Zapis(data + QStringLiteral("Poznamky.dat"));
    PouziteMaterialy().TryToWrite(data + QStringLiteral("Materialy.dat"));
    UsedColours().TryToWrite(data + QStringLiteral("Barvy.dat"));
    if (JadroPrvku().PouziteSrafy) JadroPrvku().PouziteSrafy->TryToWrite(data + QStringLiteral("Srafy.dat"));
    if (UzivatelskeZnacky().fZmenen) UzivatelskeZnacky().Zapis(data + QStringLiteral("Znacky.dat"));
    UlozZmeneneCenikyASpecifikace();
    if (WmsServery()) WmsServery()->UlozPriUkonceni();
}

void OverSluzby() {
    const QStringList chybi = NeinstalovaneSluzby();
    if (chybi.isEmpty()) return;
    const QString zprava =
        QString::fromUtf8("Program není úplně sestaven, chybí tyto jeho služby: %1. Program bude ukončen.")
            .arg(chybi.join(QStringLiteral(", ")));
    WriteMessageLog(zprava);
    ShowError(zprava);
    throw tAbort();
}

void UvolniProgramovaData() {
    VytvorWmsServery(QString());
    InstalujCteniWmsPodkladu(nullptr);
    InstalujStahovaniWmsProgramu(nullptr);
    // Waiting downloads are dropped and running ones stopped: the end is not held up by a server.
    NastavHttpCacheProgramu(nullptr);
    gHttpCache.reset();
    InstalujVestaveneObrazky(nullptr);
    VlozeneObrazky().Clear();
    VyprazdniKatalogVyrobku();
    UkonciJednotkuPrvku();
    InstalujSluzbyRostlin(nullptr);
    InstalujDialogyPrikazu(nullptr);
    OdinstalujPrevodyGeodat();
    InstalujTerenyPrikazu(nullptr);
    InstalujPodkladyKresleni(nullptr);
    InstalujRozvrzeniKresleni(nullptr);
    InstalujTerenyKresleni(nullptr);
    InstalujPomuckyKresleni(nullptr);
    InstalujSluzbyPrvku(nullptr);
    InstalujTrojuhelnikyTerenu(nullptr);
    InstalujSluzbyAnotaci(nullptr);
    InstalujSluzbyZnacek(nullptr);
    InstalujSrafyVybranychPrvku(nullptr);
    InstalujTexturyProjektu(nullptr);
    InstalujNastaveniProjektu(nullptr);
    InstalujRostlinneSluzbyProjektu(nullptr);
    InstalujPoznamkyKRostlinam(nullptr);
    gData.Poznamky.reset();
    NastavProgramoveVlastniTextury(nullptr);
    gData.VlastniTextury.reset();
    gData.Dreviny.reset();
    Textury().Clear();
}
