#pragma once
// The plant data every plant element of a plan carries (single plant,
// perennial, row planting, group planting, flower bed): which databank plant
// it shows, its age, size and growth, its plan symbol, how its number label
// is placed and styled, its price list, mulch and photos, and the inventory
// assessment of an existing tree. The element streams it inside its own
// record, copies it and merges it for dialogs that edit several elements.
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/sparse_text.h"
#include "plantdb/care_interventions.h"
#include "plantdb/label_position.h"
#include "plantdb/plant_record.h"

class tStream;
class tMaterial;
class tCislovaniRostlinUPrvku;
class tFotografieKPrvkuSeznam;
struct tImportInfo;

/// A plant's hand-placed number label, made on its first change: most plants
/// of a plan have their label placed by the program and hold none. Readers
/// see the default one while there is none.
class tKotaRostliny {
public:
    const tKota& operator*() const { return fVlastni ? *fVlastni : Vychozi(); }
    const tKota* operator->() const { return &**this; }
    /// The plant's own label place, made with the defaults on the first call.
    tKota& ProZapis();
    /// Back to the default (none held).
    void Vynuluj() { fVlastni.reset(); }
    void Assign(const tKotaRostliny& aZdroj);
    bool Vlastni() const { return fVlastni != nullptr; }

private:
    static const tKota& Vychozi();
    std::unique_ptr<tKota> fVlastni;
};

/// The tree-inventory assessment of an existing tree. Most plants of a
/// design have none: a plant holds it apart, made when one of its values is
/// first set (a plant whose values are all back at their defaults may keep
/// it); a plant without it writes the defaults' bytes.
struct tInventarizaceRostliny {
    tInventarizaceRostliny();
    tInventarizaceRostliny(const tInventarizaceRostliny& aZdroj);
    tInventarizaceRostliny& operator=(const tInventarizaceRostliny& aZdroj);
    tInventarizaceRostliny(tInventarizaceRostliny&&) noexcept;
    tInventarizaceRostliny& operator=(tInventarizaceRostliny&&) noexcept;
    ~tInventarizaceRostliny();

    tRidkyText InvKod;
    /// Trunk circumference in cm, several trunks separated by ";".
    tRidkyText ObvodKmene;
    /// Height of the crown base, m.
    tRidkyText NasazeniKoruny;
    /// Crown diameter, m.
    tRidkyText PrumerKorunyM;
    tRidkyText ProvozniBezpecnost;
    tRidkyText ZdravotniStavPoznamka;
    tRidkyText PoznamkaKInventarizaci;
    tRidkyText DoporucenyZasah;
    /// nullptr: no interventions.
    std::unique_ptr<tRostlinaInventarizaceZasahy> Zasahy;
    /// nullptr: no photos (they are named by the inventory code).
    std::unique_ptr<tFotografieKPrvkuSeznam> FotografieKPrvkuSeznam;
    /// Degrees entered by hand; 0 = not entered.
    double GpsPoziceSirkaRucne = 0;
    double GpsPoziceDelkaRucne = 0;
    uint8_t FyziologickeStariKod = 0;
    /// Horticultural value: index into "- ? -", "5", "4,5" ... "1" (0 not assessed).
    uint8_t SadHodnota = 0;
    /// Didactic value: index into "- ? -", "1" ... "5" (0 not assessed).
    uint8_t DidaktickaHodnota = 0;
    uint8_t FunkcniVyznamKod = 0;
    uint8_t EstetickyVyznamKod = 0;
    bool PoskozeniKorenu = false;
    bool PoskozeniKmene = false;
    bool PoskozeniKoruny = false;
    uint8_t ZdravotniStavKod = 0;
    /// Without GPS coordinates entered, they follow the plant's position.
    bool GpsPoziceAutomaticky = true;

    /// Every value at its default, no interventions and no photos: as good as none.
    bool Vychozi() const;
};

class tRostlinaObj {
public:
    /// Par: new planting (cleared: an existing plant).
    static constexpr int32_t kNovaVysadba = 0x001;
    /// Par: the plant takes part in the protection-zone check.
    static constexpr int32_t kKontrolovat = 0x002;
    /// Par: the last check found a protection zone broken.
    static constexpr int32_t kKontrolaSelhala = 0x004;
    /// Par: own crown outline; Tvar is valid and stored.
    static constexpr int32_t kVlastniTvar = 0x008;
    /// Par: number label placed by hand; Kota is valid and stored.
    static constexpr int32_t kVynesenaKota = 0x040;
    /// Par: left out of plant lists and legends.
    static constexpr int32_t kNezahrnovatDoSeznamu = 0x200;
    /// Par: number label hidden.
    static constexpr int32_t kSkrytKotu = 0x400;

    tRostlinaObj();
    /// The argument of the plant data made for the read of its record: Get
    /// writes every field (resetting them for a record of an older file),
    /// so none is set before; until then only the parts of their own are
    /// valid, which makes it safe to free.
    struct tKeCteni {};
    explicit tRostlinaObj(tKeCteni);
    ~tRostlinaObj();
    tRostlinaObj(const tRostlinaObj&) = delete;
    tRostlinaObj& operator=(const tRostlinaObj&) = delete;

    // (The fields are ordered so that the small ones fill the gaps between
    // the large ones: a plan of a million plants pays for every gap.)

    /// Plant reference: a bank index, 20000 and above the project's small
    /// bank, negative no plant.
    int16_t Rost;
    /// Age in years at the date of the design.
    int16_t Vek;
    /// Height and width in cm at that age as entered; 0 = from the growth curve.
    int16_t Vyska;
    int16_t Sirka;
    int32_t Par;
    /// Symbol of the symbol library (1 and above); below 1 the standard symbol.
    int16_t Znacka;
    /// Years until the plant is felled; -1 never.
    int16_t Kacet;
    /// Maximum height in cm; 0 not limited.
    int16_t OmezenaVyska;
    /// Age, height and width are linked by the growth curve.
    bool SvazatHodnoty;
    /// Growth coefficient in percent.
    uint8_t KoeficientRustu;
    tTvar Tvar;
    /// The number label states no quantity.
    bool NeuvadetMnozstvi;
    tRidkyText SpeficikaceNakupovanychRostlin;
    /// Valid and stored while Par has kVynesenaKota.
    tKotaRostliny Kota;
    /// Angle of the label text, radians.
    double KotaUhel;
    /// The element's own label style; nullptr while it is the default one
    /// (switched on, nothing set), which most plants keep.
    std::unique_ptr<tCislovaniRostlinUPrvku> KotaUpresneni;
    bool KotaPresKmen;
    bool KotaVzdyDovnitr;

    // Prices and mulch (the small ones where they fill a gap)
    uint8_t Cenik;
    uint8_t Spec;
    /// Mulch thickness in mm; 0 no mulch.
    int16_t MulcovaniTloustka;
    /// The tree-inventory assessment; nullptr while the plant has none (most
    /// plants of a design). Readers take DejInventarizaci, writers
    /// InventarizaceProZapis.
    std::unique_ptr<tInventarizaceRostliny> Inventarizace;
    /// Radius of the mulched circle around a single plant, m.
    double MulcovaniPolomer;
    tRidkyText MulcovaniNazevMaterialu;
    /// nullptr while it is the default one (built-in texture 74).
    std::unique_ptr<tMaterial> MulcovaniMaterial;

    // The parts above that most plants keep at their defaults are made on
    // the first change: a plan of a million plants holds only its own.
    /// The label style (the default one when the plant has none of its own).
    const tCislovaniRostlinUPrvku& DejKotaUpresneni() const;
    /// The plant's own label style, made from the default one when it has none.
    tCislovaniRostlinUPrvku& KotaUpresneniProZapis();
    const tMaterial& DejMulcovaniMaterial() const;
    tMaterial& MulcovaniMaterialProZapis();
    /// The inventory assessment (the defaults when the plant has none).
    const tInventarizaceRostliny& DejInventarizaci() const {
        return Inventarizace ? *Inventarizace : VychoziInventarizace();
    }
    /// The plant's own assessment, made with the defaults when it has none.
    tInventarizaceRostliny& InventarizaceProZapis();
    /// Sets one value of the assessment; the part is made only for a value
    /// other than the one it has (the default's while there is none).
    template <class T, class tHodnota>
    void NastavInventarizaci(T tInventarizaceRostliny::*aPole, tHodnota&& aHodnota) {
        if (Inventarizace || !(VychoziInventarizace().*aPole == aHodnota))
            InventarizaceProZapis().*aPole = std::forward<tHodnota>(aHodnota);
    }
    /// The interventions of the plant's own assessment, made when missing.
    tRostlinaInventarizaceZasahy& ZasahyProZapis();
    /// The photos of the plant's own assessment, made when missing.
    tFotografieKPrvkuSeznam& FotografieProZapis();

    /// The defaults of a new plant: no plant, age 2, linked sizes, a new
    /// checked planting, the standard price list, built-in mulch texture 74,
    /// no interventions and photos, the label style override switched on
    /// with nothing set (the parts made on the first change go).
    void Vynuluj();
    /// Copies everything, the owned objects as deep copies; nothing for nullptr.
    void Assign(const tRostlinaObj* aZdroj);
    /// Merge for a dialog that edits several elements: called on an
    /// accumulator that started as a copy of aPrvni; every value in which
    /// aDalsi differs from aPrvni is taken from aDalsi (flag words bit by
    /// bit, a differing crown outline becomes empty, a differing mulch
    /// material mixed). The label coordinates, interventions and photos are
    /// not merged.
    void Kombinuj(const tRostlinaObj& aPrvni, const tRostlinaObj& aDalsi);

    /// Writes the current layout.
    void Put(tStream& s) const;
    /// Resets, then reads the layout of the file being read.
    void Get(tStream& s);
    /// The optional tail of the oldest project format that the old Par
    /// announces; the element's old reader has set Rost, Vek, Par, Vyska,
    /// Spec, Znacka, Cenik and SadHodnota before.
    void OldGet(tStream& s, const tImportInfo& ii);

    /// How many attached photos name the file.
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) const;

private:
    static const tInventarizaceRostliny& VychoziInventarizace();
    /// The end of the record, from the trunk circumference on (the survey,
    /// the mulch material, the interventions and photos), and its defaults.
    void PutZaver(tStream& s) const;
    void VynulujZaver();
};
