#pragma once
// The program's configuration: the user's preferences for display, editing,
// printing, 3D, textures, plant encyclopaedias, fonts, the HTTP proxy and
// cache, and the folders. One program-wide object, read from "Config.dat"
// at start and replaced as a whole by the settings dialog, so nobody keeps a
// reference to it across operations: read it through Config() when needed.
//
// "Config.dat" has no header: it is the record Put writes, little-endian,
// beginning with the version code; every field added later is read only
// from files whose code passes its gate.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/canvas_settings.h"
#include "core/shared_types.h"

class tStream;

// One colour scheme of the work area (six BGRA colours) is the drawing
// layer's tConfigBarvy; the file form and the factory colours are here.

/// The factory colours of the light (true) or dark work area.
void NulujBarvy(tConfigBarvy& aBarvy, bool aSvetlePozadi);
/// The six colours as six Int32 values in field order.
void PutBarvy(tStream& s, const tConfigBarvy& aBarvy);
/// Reads them the same way whatever the version; a file that ends keeps the rest.
void GetBarvy(tStream& s, tConfigBarvy& aBarvy, uint16_t aVerzeDat);
bool StejneBarvy(const tConfigBarvy& a, const tConfigBarvy& b);

/// The values the settings dialog takes for a number of the configuration;
/// a file read from elsewhere is brought within them too.
template <typename T>
struct tRozsahNastaveni {
    T Od, Do;
};
namespace rozsahy {
inline constexpr tRozsahNastaveni<int32_t> SirkaMonitoru{10, 10000};  // millimetres
inline constexpr tRozsahNastaveni<int32_t> DXF_VelikostBodu{0, 9};
inline constexpr tRozsahNastaveni<double> NejmensiTloustkaCaryPx{0.05, 3};
inline constexpr tRozsahNastaveni<int32_t> TazeniLimit{0, 50};
inline constexpr tRozsahNastaveni<double> ZakladniVelikostSymboluPx{1, 200};
inline constexpr tRozsahNastaveni<double> VzdalenostProVyberBoduPx{1, 400};
inline constexpr tRozsahNastaveni<double> VzdalenostProVyberPrvkuPx{10, 600};
inline constexpr tRozsahNastaveni<int32_t> PocetVodicichCar{1, 10};
inline constexpr tRozsahNastaveni<int32_t> VodiciCaryVzdalenostPrichyceniPx{1, 100};
inline constexpr tRozsahNastaveni<int32_t> DesMistaSouradnic{0, 8};
inline constexpr tRozsahNastaveni<int32_t> AutoSave{0, 600};          // minutes
inline constexpr tRozsahNastaveni<int32_t> TiskRozliseni{10, 10000};  // also PdfRozliseni
inline constexpr tRozsahNastaveni<int32_t> TexturyCacheSize{1, 500};
inline constexpr tRozsahNastaveni<int32_t> OpenGL_TextureCacheCount{5, 500};
inline constexpr tRozsahNastaveni<int32_t> VelikostModeluStromuPx{0, 1000};
inline constexpr tRozsahNastaveni<int32_t> HttpCacheVelikostMB{1, 100000};
inline constexpr tRozsahNastaveni<int32_t> HttpCacheDniAHodiny{1, 10000};
}  // namespace rozsahy

/// [0] dark work area, [1] light work area.
using tConfigSchemataBarev = std::array<tConfigBarvy, 2>;

class tConfig {
public:
    static constexpr uint16_t kVerze = 6280;

    tConfig() { Nuluj(); }

    /// Every field to its default, the version to 6280, ProgramSpusten to now.
    void Nuluj();
    void Put(tStream& s) const;
    /// Nuluj, then reads a record of any version; a failure keeps what was read.
    void Get(tStream& s);
    /// A copy through the file form (StdCenik and ProgramSpusten get their
    /// defaults); nothing happens for a null source.
    void Assign(const tConfig* aZdroj);

    /// Reads the first existing copy of the file in the configuration folder,
    /// the user roaming folder, the common data folder and the base folder;
    /// none: the defaults. A failed read is shown only with aHlasitChyby.
    void NactiZeSouboru(const QString& aSoubor, bool aHlasitChyby);
    /// Writes the record into the folder (created when missing); a failure is
    /// shown and the settings stay in memory. True when written.
    bool UlozDoSouboru(const QString& aSlozka, const QString& aSoubor) const;
    /// The byte limit of the edited-texture cache (TexturyCacheSize MiB).
    int32_t LimitUpravenychTextur() const;
    /// The folder the writers use: the "/C" folder, else the user roaming folder.
    static QString SlozkaProUlozeni();

    /// 256, 512, 1024 or 2048 by NoveKresbySize; larger values 1024.
    int NoveKresbyVelikostPx() const;
    tConfigBarvy& DejBarevneSchemaOdkaz(tTypOkna aTypOkna);
    tConfigBarvy DejBarevneSchema(tTypOkna aTypOkna) const;
    /// Sets the light or dark scheme of plan, layout or terrain windows.
    void NastavBarevneSchema(tTypOkna aTypOkna, bool aSvetle, bool& Zmena);

    float SrafyVybranychPrvkuKryti() const { return fSrafyVybranychPrvkuKryti; }
    /// Clamped to 0..1; a value above 0 turns the hatching on.
    void SetSrafyVybranychPrvkuKryti(float aHodnota);
    bool SrafyVybranychPrvkuZobrazit() const { return fSrafyVybranychPrvkuZobrazit; }

    uint16_t VerzeKonfigurace = kVerze;
    /// The second word of the file, written back as it was read.
    uint16_t Rezerva = 0;
    int32_t SirkaMonitoru = 370;
    int32_t BarevneSchemaPudorys = 0;
    int32_t BarevneSchemaRozvrzeni = 1;
    int32_t BarevneSchemaTeren = 0;
    tConfigSchemataBarev BarevnaSchemata{};
    uint8_t DalsiOkna2D = 2;
    uint8_t DalsiOkna3D = 1;
    bool KoleckoMeritko = true;
    bool KoleckoStiskVzdyPosouva = false;
    int8_t LevePudorys = 0;
    int8_t Leve3D = 2;
    bool Vyhlazovani2D = true;
    float NejmensiTloustkaCaryPx = 0.1f;
    bool PudorysOtaceniKot = true;
    bool OrtoZohlednitOtoceniRastru = true;
    QString Slozka_Projekty;
    QString Slozka_AutoSave;
    QString Slozka_Textury;
    QString Slozka_Data;
    QString Projekty_SlozkaFotografieKPrvku;
    int32_t AutoSave = 5;
    int32_t TazeniLimit = 2;
    double ZakladniVelikostSymboluPx = 5;
    double VzdalenostProVyberBoduPx = 10;
    double VzdalenostProVyberPrvkuPx = 50;
    bool Oprava_Via = false;
    int32_t TiskWmsRozliseni = 250;
    int32_t TiskRozliseni = 600;
    bool TiskRozliseniZmensovat = true;
    int32_t PdfRozliseni = 600;
    uint8_t DesMistaSouradnic = 2;
    bool AutoSaveCfg = true;
    bool BublinkovaNapoveda = true;
    bool SkryvatMys3D = false;
    bool OpenGL_Bitmap = false;
    bool OpenGL_SmiPBuffer = true;
    bool OpenGL_ScreenSw = false;
    bool OpenGL_ScreenSingleBuf = false;
    bool OpenGL_WrongPixelTransferSw = true;
    bool OpenGL_WrongPixelTransferHw = false;
    uint8_t OpenGL_Velikost3D = 0;
    bool Propojeni_Jehlicnany = false;
    bool Propojeni_Ostrel = false;
    bool Propojeni_Orvandis = false;
    bool Propojeni_FotkyQuv = true;
    bool Old_LzeVypnoutOpenGL = false;
    bool ZapnoutNahledPohledu = false;
    uint8_t TexturyMaxSize = 4;
    uint8_t NoveKresbySize = 2;
    uint8_t OpenGL_HwPripravaNpotMipmap = 0;
    int16_t StdCenik = 0;  ///< in memory only
    int16_t TexturyCacheSize = 200;
    int16_t JazykSestavy = 0;
    bool OpenGL_Mipmap = true;
    int32_t OpenGL_TextureCacheCount = 50;
    int32_t SnimkyMistoModeluOdVelikosti = 384;
    int32_t StinovaneMistoModeluOdVelikosti = 16;
    QString PismoText;
    QString PismoMeritko;
    QString PismoPopisovePole;
    QString PismoPrurezTerenem;
    int16_t DXF_VelikostBodu = 1;
    bool DatabankaStdSFotkami = true;
    bool DatabankaStdSPoznamkami = false;
    bool ZalozkyProPrepinaniOken = true;
    int32_t VodiciCaryMaxKruznic = 2;
    int32_t VodiciCaryMaxVodorovnychPrimek = 1;
    int32_t VodiciCaryMaxSvislychPrimek = 1;
    int32_t VodiciCaryMaxSikmychPrimek = 2;
    int32_t VodiciCaryVzdalenostPrichyceniPx = 12;
    QString HttpProxyServer;
    QString HttpProxyPort;
    QString HttpProxyUser;
    QString HttpProxyPassword;  ///< in the clear in memory, protected in the file
    int32_t HttpCacheVelikostMB = 2000;
    int32_t HttpCacheMaxStariDni = 500;
    int32_t HttpCacheIntervalUkliduHodiny = 30;
    bool HttpCacheUklidPriPraciNaBaterii = false;
    QDateTime ProgramSpusten;  ///< in memory only

private:
    struct tBezNulovani {};
    /// The member defaults alone (Nuluj starts from them).
    explicit tConfig(tBezNulovani) {}
    void GetTelo(tStream& s);
    /// Brings every number the dialog edits within what it takes (a value
    /// that is not a number gets the default).
    void OmezNaRozsahyDialogu();

    float fSrafyVybranychPrvkuKryti = 0.3f;
    bool fSrafyVybranychPrvkuZobrazit = true;
};

/// The font the configuration gives new texts: "Arial" when the system has
/// it (an alias here), else the first font it has.
QString VychoziPismoKonfigurace();

/// The program-wide configuration (created with its defaults on first use).
tConfig& Config();
/// Installs a new configuration in place of the current one (settings dialog).
void NahradConfig(std::unique_ptr<tConfig> aNovy);
/// Writes "Config.dat" into the configuration's folder when the current
/// configuration is saved automatically (AutoSaveCfg).
void UlozKonfiguraciKdyzSeUklada();

/// The proxy password as the file keeps it: protected with a key of the
/// current user (a file in the user's roaming folder readable only by him).
/// An empty password stays empty.
QString ChranHeslo(const QString& aHeslo);
/// The password back; a value that is not a protected one is a clear
/// password of an older file and is returned as it stands.
QString OdkryjHeslo(const QString& aUlozene);
/// Writes the key of ChranHeslo ("ProxyKlic.bin") readable by its owner
/// only; a failure is shown as a warning and gives false (the password is
/// then not kept).
bool UlozKlicHesla(const QString& aSoubor, const QByteArray& aKlic);
