#pragma once
// Small settings records of a project, kept in the project file directly or
// through the drawing settings: the drawing grid, the colour mode of a kind
// of element, the rounding of plant counts, the protection zones of
// engineering networks, the tree inventory, budget basis, flowering overview
// and element list options. Three more live in memory only: the plant
// filter of the plant overview, the parts of a terrain export and the
// element kind counter.
//
// Readers follow the version code of the file being read; fields an older
// file lacks keep the values the object had.
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <map>

#include "core/colour_conversions.h"
#include "core/rounding.h"
#include "core/shared_types.h"
#include "core/vectors_matrices.h"

class tStream;

/// The drawing grid of the plan.
class tRastrObj {
public:
    tRastrObj() { Nuluj(); }

    /// 0 hidden, 1 dots, 2 dashed lines, 3 solid lines.
    uint8_t Zobr = 0;
    bool Prichyt;
    /// Grid step in metres.
    double Velikost = 0;
    TAlphaColor BarvaBgra;
    TAlphaColor Barva2Bgra;
    /// Emphasis: 0 none, 1 every 5th line, 2 every 10th line.
    uint8_t Odlisit;
    double PlusX = 0;
    double PlusY = 0;
    double OtoceniStupne = 0;
    bool OdlisitVelikosti = false;
    TAlphaColor TiskBarvaBgra;
    TAlphaColor TiskBarva2Bgra;
    /// Dot diameters and line widths in print, micrometres.
    int16_t TiskPrumerTecek;
    int16_t TiskPrumerTecek2;
    int16_t TiskTloustkaCaryMikron;
    int16_t TiskTloustkaCary2Mikron;
    bool ZobrazitVPopredi;
    float Kryti;

    /// Emphasis, snapping, print sizes, the four colours, foreground and
    /// opacity back to their defaults; display, step, origin and rotation stay.
    void Nuluj();
    void Assign(const tRastrObj* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// Shown and with a step (a NaN step counts as one).
    bool JeZapnuty() const { return Zobr != 0 && Velikost != 0; }

    /// Grid to project coordinates: a grid point p goes to p × M, turned by
    /// the grid rotation about the grid origin and then shifted to it
    /// (single precision, row vectors).
    void PripravMaticiRastr2Projekt(TMatrix4f& M) const;
    /// The inverse of the former.
    void PripravMaticiProjekt2Rastr(TMatrix4f& M) const;
    void PripravMatice(TMatrix4f& Rastr2Projekt, TMatrix4f& Projekt2Rastr) const;
};

/// How one kind of element is coloured (plants, other elements, terrain).
class tRezimBarev {
public:
    tRezimBarev0 Rezim = tRezimBarev0::trbStandardni;
    uint8_t Min = 0;
    uint8_t Max = 255;

    void Assign(const tRezimBarev* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Rounding of plant counts: up to three thresholds, each with its rounding.
class tZaokrouhlovaniRostlin {
public:
    struct tPolozka {
        /// The entry applies to values from this threshold on.
        double HodnotaOd = 0;
        tZaokrouhlovani Zaokrouhlovani;
    };
    static constexpr int kPocet = 3;
    /// Size of one stored entry.
    static constexpr int kVelikostPolozky = 17;

    tZaokrouhlovaniRostlin();

    bool Zaokrouhlovat = false;
    std::array<tPolozka, kPocet> Nastaveni;

    void Assign(const tZaokrouhlovaniRostlin* aSource);
    void Put(tStream& s) const;
    /// Zeroes the three entries, keeps the first three read and drops the rest.
    void Get(tStream& s);
    /// Same switch and, entry by entry, the same threshold (NaN never
    /// equals), mode and step.
    bool JeStejny(const tZaokrouhlovaniRostlin& aSource) const;
    /// The value rounded by the entry with the largest positive threshold it
    /// reaches; unchanged when switched off or when no entry applies.
    double Zaokrouhli(double aCislo) const;
};

/// Widths of the protection zones of the engineering network kinds 1..7.
class tOchrannaPasma {
public:
    static constexpr int kPocet = 7;

    std::array<double, kPocet> SirkyPasem = {1.5, 1.5, 1.0, 1.0, 1.5, 2.5, 1.5};
    bool ZobrazitOchrannaPasma = false;

    void Assign(const tOchrannaPasma* aSource);
    void Put(tStream& s) const;
    /// Stored widths beyond the seventh are read and dropped.
    void Get(tStream& s);
    /// False for nullptr.
    bool JeStejny(const tOchrannaPasma* aSource) const;
    /// The width for kinds 1..7, 1.0 for any other kind.
    double DejSirkuPasma(int aTyp) const;
    /// The widest of the seven, as far as a plant's check looks for lines
    /// around it: at most a thousand kilometres (also for a width that is
    /// not a number).
    double DejNejsirsiPasmo() const;
    /// Sets the width of kinds 1..7; other kinds are ignored.
    void NastavSirkuPasma(int aTyp, double aHodnota);
};

/// Options of the tree inventory.
class tInventarizaceNastaveni {
public:
    tInventarizaceNastaveni() { NulujNastaveni(); }

    bool VcetneNoveVysadby;
    int32_t Razeni;

    void NulujNastaveni();
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Output options of the budget basis.
class tPodkladyProRozpocet_Nastaveni {
public:
    bool JenViditelne = false;
    bool PorizNaklady = false;
    bool Ztratne = false;
    bool CenikoveVelikosti = false;
    bool Cisla = true;
    bool Cesky = true;
    bool Cenik = true;
    bool Hmotnosti = true;
    bool Nazev = true;
    int32_t Razeni = 0;
    bool RaditSkupiny = true;

    void Assign(const tPodkladyProRozpocet_Nastaveni& aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Options of the flowering overview.
class tPrehledKveteni_Nastaveni {
public:
    enum class tZpracovat : uint8_t { zVybrane, zPracovniVrstva, zViditelneVrstvy, zVsechnyVProjektu };
    enum class tRazeni : uint8_t { rPodleAbecedy, rPodleCisla, rPodlePocatku };

    tPrehledKveteni_Nastaveni() { Nuluj(); }

    tZpracovat Zpracovat;
    bool UvadetCislo;
    bool UvadetVysku;
    bool UvadetStanovistniOkruhy;
    bool ZahrnoutDreviny;
    bool ZahrnoutKvetiny;
    tRazeni Razeni;
    TAlphaColor BarvaTabulkyBgra;
    TAlphaColor BarvaOhraniceniBgra;
    QString ZnakKveteni;

    void Nuluj();
    void Assign(const tPrehledKveteni_Nastaveni* aSource);
    void Put(tStream& s) const;
    /// The flowering mark is always in the UTF-16 form.
    void Get(tStream& s);
};

/// Options of the list of all elements.
class tSeznamPrvku_Nastaveni {
public:
    enum class tZpracovat : uint8_t { szVybrane, szPracovniVrstva, szViditelneVrstvy, szVsechnyVProjektu };
    enum class tRazeni : uint8_t { srPodleAbecedy, srPodleSouradnic };

    tSeznamPrvku_Nastaveni() { Nuluj(); }

    tZpracovat Zpracovat;
    tRazeni Razeni;

    void Nuluj();
    void Assign(const tSeznamPrvku_Nastaveni* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// The plant filter of the plant overview (memory only).
class tRostlinyFiltr {
public:
    /// Centimetres, centimetres, years.
    int16_t VyskaOd = 0, VyskaDo = 0;
    int16_t SirkaOd = 0, SirkaDo = 0;
    int16_t VekOd = 0, VekDo = 0;
    /// Evaluation and didactic grades chosen (bit i = grade i).
    std::bitset<256> SadHodnoty;
    std::bitset<256> DidHodnoty;
    /// Plant names, one per line.
    QString Nazvy;

    void Assign(const tRostlinyFiltr* aSource);
    /// The six numbers, the two sets as 32 bytes each, the names.
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Which parts a terrain export writes (memory only).
class tExportTerenu_Nastaveni {
public:
    tExportTerenu_Nastaveni() { Vynuluj(); }

    bool ExportovatBody;
    bool ExportovatUsecky;
    bool ExportovatTrojuhelniky;
    bool ExportovatVrstevnice;
    bool PouzitJtsk;
    bool PouzitNadmorskeVysky;

    /// Everything on.
    void Vynuluj();
    void Assign(const tExportTerenu_Nastaveni& aSource);
};

/// Element counts per type code, in ascending code order.
class tSeznamKategoriiPrvku : public std::map<uint16_t, int32_t> {
public:
    /// The first code, -1 when empty.
    int PrvniKategorie() const { return empty() ? -1 : begin()->first; }
};
