#pragma once
// The drawing settings of a project: the season and age in which plants are
// shown, plant and symbol sizes, drawing quality, what is displayed, the
// look of 3D views, colour modes, standard symbols, rounding of plant counts,
// protection zones, the GPS position of the site and a free note. Stored in
// the project file, and behind its own header ("Vyk") in the default
// settings file "Projekt.dat" that every new project starts from.
#include <QString>
#include <array>
#include <cstdint>

#include "canvas/material.h"
#include "core/colour_conversions.h"
#include "core/shared_types.h"
#include "document/project_settings.h"

struct tPlatnoVykres;

class tStream;

/// The coordinate system a project shows.
enum class tFormatSouradnic : uint8_t { souLokalni, souJtsk, souWgs84, souUtm };

/// Conversions of geodata that the GPS position offer needs; filled at
/// start-up by the geodata subsystem. Unset ones make the offer fail.
struct tPrevodyGpsPozice {
    /// S-JTSK (Y, X) to WGS-84 latitude and longitude in degrees; false when refused.
    bool (*JtskToWgs)(double aY, double aX, double& aSirka, double& aDelka) = nullptr;
    /// An angle in degrees as text in one of the GPS forms (3: degrees,
    /// minutes and decimal seconds).
    QString (*FormatGpsCoordinate)(double aUhel, int aForma) = nullptr;
};
tPrevodyGpsPozice& PrevodyGpsPozice();

class tVykres {
public:
    static constexpr int kPocetStdZnacek = 40;
    static constexpr const char* kPodpis = "Vyk";

    tVykres();

    int16_t PomVelikost = 67;
    bool Realna = false;
    bool OdlisitChybne = true;
    bool SkupinyJednoduse = false;
    int16_t AktDen = 1;
    int16_t AktMesic = 6;
    int16_t Stari = 20;
    double GpsPoziceSirka = 0;
    double GpsPoziceDelka = 0;
    double NadmorskaVyskaNuly = 0;
    tFormatSouradnic FormatSouradnic = tFormatSouradnic::souLokalni;
    bool NLQ_Pudorys = true;
    bool NLQ_Tahne = false;
    bool NLQ_D3 = true;
    uint8_t Vykacene = 1;
    double Sever = 0;
    bool ZobrazitKvety = true;
    bool ZobrazitPlody = true;
    tKresleniRostlin KreslitSolitery = tKresleniRostlin::kr_NoveKresby;
    tKresleniRostlin KreslitSkupiny = tKresleniRostlin::kr_Stinovane;
    bool DelkyPriNavrhu = true;
    bool PrubehTerenuTroj = false;
    bool PrubehTerenuVrst = false;
    bool PrubehTerenuBody = false;
    bool Dratene3D = false;
    TAlphaColor BarvaObrysu3DBgra = 0xFF000000u;
    double TloustkaObrysu3D = 0.2;
    bool Bleskove3D = false;
    bool VybarvitHranicePozemku = false;
    TAlphaColor PodkladLetoBarvaBgra;
    TAlphaColor PodkladZimaBarvaBgra;
    /// Ground: 0 colour, 1 texture.
    uint8_t PodkladTyp = 0;
    /// Sky: 0 colour, 1 picture.
    uint8_t OblohaTyp = 1;
    TAlphaColor OblohaBarvaBgra;
    uint8_t OblohaNebe = 0;
    tMaterial PodkladLetoMaterial;
    tMaterial PodkladZimaMaterial;
    bool SilneCaryObr = true;
    bool SilneCaryPrn = true;
    double SilneCaryNepouzivatPod = 50;
    /// 0 hatchings shown, -1 hidden.
    int32_t ZobrazeneSrafovaniXXX = 0;
    bool ZobrazitBezpecnostniZony = true;
    bool TexturyBarvou = false;
    bool Teren3D = false;
    int16_t AktTerenIndex = 0;
    int16_t VychoziTerenIndex = 0;
    tRezimBarev BarvyRostliny;
    tRezimBarev BarvyOstatni;
    tRezimBarev BarvyTeren;
    std::array<int16_t, kPocetStdZnacek> StdZnacky{};
    tZaokrouhlovaniRostlin ZaokrouhlovaniRostlin;
    bool VlastniTexturyUlozit = true;
    tOchrannaPasma OchrannaPasma;
    QString Poznamky;
    bool PoznamkyZobrazitPoOtevreni = true;

    /// Copies everything except the coordinate system, the two terrain
    /// indices and the standard symbols; nothing for nullptr.
    void Assign(const tVykres* aZdroj);
    void Put(tStream& s) const;
    /// Reads the record of the file being read; files of code 226 and older
    /// end after the north direction.
    void Get(tStream& s);

    /// Reads a default settings file. False when it does not exist; a file
    /// of another kind or a damaged one is reported to the user and gives
    /// false (fields read before the damage keep their new values).
    bool TryToRead(const QString& aSoubor);
    /// Writes a default settings file in place of the old one (".bak" kept);
    /// throws tQuvError when it cannot.
    void SaveToFile(const QString& aSoubor) const;

    /// What a drawing target reads of the settings: the thick-line switches
    /// and the colour modes of 3D views.
    tPlatnoVykres ProPlatno() const;

    bool JeGpsPoziceZadana() const { return GpsPoziceSirka != 0 && GpsPoziceDelka != 0; }
    /// Offers to set the GPS position from an S-JTSK point; true when the
    /// user agreed and the position was set.
    bool NabidniNastaveniPoziceJtsk(const QString& aUvodDotazu, double aJtskY, double aJtskX);
};
