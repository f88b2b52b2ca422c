/*
 * Connects the project document and the project's commands to one plant databank, which is shared
 * as a plain pointer and not owned here. Start-up calls the install function at the end, which
 * hands out a table object and a command object. Requests from the project then either pass
 * straight to the conversion object they concern or look up a record by number, with the project's
 * small bank given along to the lookup. Without a databank the lookups find no record and the
 * answers fall back to an empty or neutral value.
 */
#include "plantdb/project_plant_services.h"

#include "document/legend_photo_lists.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "plantdb/plant_data.h"
#include "document/project_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"
#include "plantdb/plant_record.h"
#include "plantdb/plant_table.h"
#include "plantdb/small_bank.h"

namespace {

/// The view the legend's records take of a plant table.
class tRozhraniTabulky final : public tPrevodRostlinRozhrani {
public:
    explicit tRozhraniTabulky(tPrevodDrevin& aPrevod) : fPrevod(aPrevod) {}
    void PridejRostlinu(int32_t aRost) override { fPrevod.PridejRostlinu(aRost); }
    int32_t DejNoveCislo(int32_t aRost) const override { return fPrevod.DejNoveCislo(aRost); }

private:
    tPrevodDrevin& fPrevod;
};

/// The plant data of the elements as the project's commands reach it.
class tRostlinyPrikazu final : public iRostlinyPrikazu {
public:
    // Fills k with pointers into the element itself, so what the caller writes through them
    // changes the plant directly. They hold only as long as the element does. For a null element k
    // stays untouched and the result is false.
    bool PopisekRostliny(tRostlinaObj* r, tPopisekRostliny& k) override {
        if (!r) return false;
        // The label is fetched for writing once, so that the pointers taken from it below refer to
        // the same object.
        tKota& kota = r->Kota.ProZapis();
        k = {&r->Par,   &kota.x1,        &kota.y1,     &kota.x2,         &kota.y2,
             &kota.par, &kota.Zarovnani, &r->KotaUhel, &r->KotaPresKmen, &r->KotaVzdyDovnitr};
        return true;
    }
    QString LatinskyNazevRostliny(tProjekt& aProjekt, int16_t aRost) override {
        // The project's small bank goes into the lookup too, so a number is resolved in the
        // context of this project.
        const tDrevina* d = fBanka ? fBanka->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
        // Without a record the base class decides the name, so the command still gets its default
        // answer.
        return d ? DrevinaLatinName(*d) : iRostlinyPrikazu::LatinskyNazevRostliny(aProjekt, aRost);
    }
    // Null until the install function sets it; the name lookup allows for that.
    const tDreviny* fBanka = nullptr;
};

tRostlinyPrikazu gRostlinyPrikazu;

}  // namespace

tTabulkaRostlinDatabanky::tTabulkaRostlinDatabanky(const tDreviny* aBanka) : fBanka(aBanka) {}

std::shared_ptr<tDrevinyMale> tTabulkaRostlinDatabanky::VytvorDrevinyMale() { return std::make_shared<tDrevinyMale>(); }

std::shared_ptr<tPrevodDrevin> tTabulkaRostlinDatabanky::VytvorPrevod(tDrevinyMale* aMala) {
    return std::make_shared<tPrevodDrevin>(fBanka, aMala);
}

void tTabulkaRostlinDatabanky::Put(const tPrevodDrevin& aPrevod, tStream& s) { aPrevod.Put(s); }
void tTabulkaRostlinDatabanky::Get(tPrevodDrevin& aPrevod, tStream& s) { aPrevod.Get(s); }
void tTabulkaRostlinDatabanky::ImportZeStareVerze_Get(tPrevodDrevin& aPrevod, tStream& s) {
    aPrevod.ImportZeStareVerze_Get(s);
}
void tTabulkaRostlinDatabanky::NajdiNoveIndexy(tPrevodDrevin& aPrevod) { aPrevod.NajdiNoveIndexy(); }

// The returned view keeps a reference to aPrevod and no share in its ownership, so the conversion
// must outlive it.
std::shared_ptr<tPrevodRostlinRozhrani> tTabulkaRostlinDatabanky::Rozhrani(tPrevodDrevin& aPrevod) {
    return std::make_shared<tRozhraniTabulky>(aPrevod);
}

int tTabulkaRostlinDatabanky::PocetOdkazuNaFotografii(const tRostlinaObj* aRostlina, const QString& aNazevSouboru) {
    return aRostlina ? aRostlina->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, true) : 0;
}

bool tTabulkaRostlinDatabanky::VynechatZeSeznamu(const tRostlinaObj* aRostlina) {
    return aRostlina && (aRostlina->Par & tRostlinaObj::kNezahrnovatDoSeznamu);
}

tPoradiCislovaniRostlin tTabulkaRostlinDatabanky::PoradiCislovani(const tDrevinyMale* aMala) {
    tPoradiCislovaniRostlin p;
    const tDreviny* banka = fBanka;
    // Captures the two pointers by value and not the table object. The functions returned in p
    // thus do not depend on this object's life, but the databank and aMala must exist whenever
    // they are called.
    auto zaznam = [banka, aMala](int16_t r) { return banka ? banka->RStrom_P(r, aMala) : nullptr; };
    p.MaZaznam = [zaznam](int16_t r) { return zaznam(r) != nullptr; };
    p.KlicKategorie = [zaznam](int16_t r) {
        // A number without a record gets key 0 here and an empty name key below; MaZaznam tells
        // such a number from a real one.
        const tDrevina* d = zaznam(r);
        return d ? PlantCategorySortKey(*d) : 0;
    };
    p.KlicLatinskehoNazvu = [zaznam](int16_t r) {
        const tDrevina* d = zaznam(r);
        return d ? LatinNameSortKey(DrevinaLatinName(*d)) : QString();
    };
    return p;
}

std::optional<QString> tTabulkaRostlinDatabanky::NazevProZkratku(int16_t r, const tCislovaniRostlin& c,
                                                                 const tDrevinyMale* aMala) {
    const tDrevina* d = fBanka ? fBanka->RStrom_P(r, aMala) : nullptr;
    if (!d) return std::nullopt;
    QString nazev;
    if (c.ZkratkyNarodniNazvy) {
        nazev = DrevinaNationalName(*d);
        // National names get the cultivar only on request, and the suppressing switch wins when
        // both are set. The Latin branch works the other way round: it starts from the full name
        // and takes the cultivar off.
        if (c.ZkratkyNarodniDoplnitOKultivary && !c.PotlacitNazvyKultivaru)
            nazev = tDreviny::DoplnKultivarKNarodnimuNazvu(DrevinaLatinName(*d), nazev);
    } else {
        nazev = DrevinaLatinName(*d);
        if (c.PotlacitNazvyKultivaru) nazev = tDreviny::NazevBezKultivaru(nazev);
    }
    // Runs last, so it applies to the national and the Latin name alike, after the cultivar has
    // been settled.
    if (c.PotlacitDruhoveNazvy) nazev = tDreviny::OdstranDruhovyNazev(nazev);
    return nazev;
}

void InstalujRostlinneSluzbyProjektu(const tDreviny* aBanka) {
    gRostlinyPrikazu.fBanka = aBanka;
    InstalujRostlinyPrikazu(&gRostlinyPrikazu);
    // Static, because the project receives only a raw pointer and the table has to live on after
    // this function returns. A repeated call destroys the previous table, so its pointer must not
    // be kept elsewhere.
    static std::unique_ptr<tTabulkaRostlinDatabanky> tabulka;
    tabulka = std::make_unique<tTabulkaRostlinDatabanky>(aBanka);
    InstalujTabulkuRostlinProjektu(tabulka.get());
}
