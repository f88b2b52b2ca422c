#pragma once
// How a project labels its plants with numbers: whether labels are shown,
// what they show, how numbers and name abbreviations are formed, and the
// label styles for existing plants, new plants and per plant category. A
// plant element can override the style for itself (tCislovaniRostlinUPrvku).
// The numbers themselves are the project's plant number lists.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "core/colour_conversions.h"
#include "core/nullable_boolean.h"

class tStream;

/// A plant element's own label style; each value can be "not set".
class tCislovaniRostlinUPrvku {
public:
    tCislovaniRostlinUPrvku() { Vynuluj(); }

    /// Switches the whole override on.
    bool fZapnuto;
    QString fOznaceni;
    TAlphaColor fBarvaPismaBgra;
    TAlphaColor fBarvaCaryBgra;
    tNullableBoolean fTucne, fKurziva, fPodtrzene, fSkrtnute;
    /// 0 or less: not set.
    double fVelikostPisma;
    QString fPismo;

    /// Off, the four flags not set, strings empty, size 0, colours 0.
    void Vynuluj();
    void Assign(const tCislovaniRostlinUPrvku* aSource);
    /// Each field in which aDalsi differs from aPrvni takes aDalsi's value.
    void Kombinuj(const tCislovaniRostlinUPrvku& aPrvni, const tCislovaniRostlinUPrvku& aDalsi);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// One label style.
class tCislovaniRostlinUpresneni0 {
public:
    tCislovaniRostlinUpresneni0() { Vynuluj(false); }

    /// "Povolit": only meaningful for the per-category styles.
    bool fZapnuto;
    /// Label template: the first "*" that is not doubled stands for the
    /// label content, "**" for one "*".
    QString fOznaceni;
    TAlphaColor fBarvaPismaBgra;
    TAlphaColor fBarvaCaryBgra;
    bool fTucne, fKurziva, fPodtrzene, fSkrtnute;
    /// Text height in metres of the plan.
    double fVelikostPisma;
    QString fPismo;

    /// The defaults of a style for existing plants ("*'s") or new plants ("*").
    void Vynuluj(bool aStavajici);
    void Assign(const tCislovaniRostlinUpresneni0* aSource);
    void Kombinuj(const tCislovaniRostlinUpresneni0& aPrvni, const tCislovaniRostlinUpresneni0& aDalsi);
    /// Takes every value the element's override sets; nothing when it is
    /// nullptr or switched off.
    void UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku* aUPrvku);
    void Put(tStream& s) const;
    /// Colours of files below 5084 (text) and 5086 (line) are palette bytes.
    void Get(tStream& s);
};

/// Label styles per plant category of the legend (1..10, 34, 81).
class tCislovaniRostlinUpresneni {
public:
    /// Adds or replaces the category's style, taking ownership.
    void ZapisPolozku(int16_t aKategorie, std::unique_ptr<tCislovaniRostlinUpresneni0> aStyl);
    /// The category's style; nullptr when none.
    tCislovaniRostlinUpresneni0* DejCislovaniProKategorii(int16_t aKategorie) const;
    int Count() const { return int(fSeznam.size()); }
    void Clear() { fSeznam.clear(); }

    void Put(tStream& s) const;
    /// Clears first; the last of two entries of one category wins.
    void Get(tStream& s);

private:
    std::map<int16_t, std::unique_ptr<tCislovaniRostlinUpresneni0>> fSeznam;
};

/// The project's plant numbering settings.
class tCislovaniRostlin {
public:
    tCislovaniRostlin() { NulujCislovani(); }

    /// Number the visible plants first, then the others.
    bool NejprveViditelne = false;
    /// Number the plant groups separately.
    bool PoSkupinach;
    int32_t CislovatOd;
    /// Use the user's own numbering table.
    bool VlastniCislovani = false;
    /// Show numbers or abbreviations in the plan.
    bool PovolitZobrazeni;
    /// 1 numbers or abbreviations, 2 inventory codes, 3 number (code),
    /// 4 code (number).
    uint8_t DruhCislovani;
    tCislovaniRostlinUpresneni0 CislovaniStavajici;
    tCislovaniRostlinUpresneni0 CislovaniNove;
    tCislovaniRostlinUpresneni CislovaniUpresneni;
    bool NeuvadetMnozstvi = false;
    bool PouzivatZkratky = false;
    uint8_t ZkratkyDelka1;
    uint8_t ZkratkyDelka2;
    uint8_t ZkratkyDelkaDalsi;
    uint8_t ZkratkyPridatZnaku;
    bool ZkratkyPotlacitApostrofy;
    bool ZkratkyPotlacitMezery;
    bool ZkratkyNezkracovat = false;
    bool ZkratkyNarodniNazvy = false;
    bool ZkratkyNarodniDoplnitOKultivary;
    bool PotlacitNazvyKultivaru;
    bool PotlacitDruhoveNazvy;

    /// The defaults, except the six switches a new object holds false; both
    /// styles reset, the per-category styles left as they are.
    void NulujCislovani();
    bool JeCislovaniAktivni() const { return PovolitZobrazeni && DruhCislovani > 0; }

    void Put(tStream& s) const;
    /// Reads every older layout; files below 4694 held one old style whose
    /// values go to both styles here.
    void Get(tStream& s);
};
