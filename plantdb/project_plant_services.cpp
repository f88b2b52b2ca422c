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
    bool PopisekRostliny(tRostlinaObj* r, tPopisekRostliny& k) override {
        if (!r) return false;
        k = {&r->Par, &r->Kota.x1, &r->Kota.y1, &r->Kota.x2, &r->Kota.y2, &r->Kota.par, &r->Kota.Zarovnani,
             &r->KotaUhel, &r->KotaPresKmen, &r->KotaVzdyDovnitr};
        return true;
    }
    QString LatinskyNazevRostliny(tProjekt& aProjekt, int16_t aRost) override {
        const tDrevina* d = fBanka ? fBanka->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
        return d ? DrevinaLatinName(*d) : iRostlinyPrikazu::LatinskyNazevRostliny(aProjekt, aRost);
    }
    const tDreviny* fBanka = nullptr;
};

tRostlinyPrikazu gRostlinyPrikazu;

}  // namespace

void RegisterProjectPlantServices(const tDreviny* aBanka) {
    gRostlinyPrikazu.fBanka = aBanka;
    InstalujRostlinyPrikazu(&gRostlinyPrikazu);
    tSluzbyTabulkyRostlin& s = SluzbyProjektu().Rostliny;
    s.VytvorDrevinyMale = [] { return std::make_shared<tDrevinyMale>(); };
    s.VytvorPrevod = [aBanka](tDrevinyMale* mala) { return std::make_shared<tPrevodDrevin>(aBanka, mala); };
    s.Put = [](const tPrevodDrevin& p, tStream& st) { p.Put(st); };
    s.Get = [](tPrevodDrevin& p, tStream& st) { p.Get(st); };
    s.NajdiNoveIndexy = [](tPrevodDrevin& p) { p.NajdiNoveIndexy(); };
    s.Rozhrani = [](tPrevodDrevin& p) -> std::shared_ptr<tPrevodRostlinRozhrani> {
        return std::make_shared<tRozhraniTabulky>(p);
    };
    s.PoradiCislovani = [aBanka](const tDrevinyMale* mala) {
        tPoradiCislovaniRostlin p;
        auto zaznam = [aBanka, mala](int16_t r) { return aBanka ? aBanka->RStrom_P(r, mala) : nullptr; };
        p.MaZaznam = [zaznam](int16_t r) { return zaznam(r) != nullptr; };
        p.KlicKategorie = [zaznam](int16_t r) {
            const tDrevina* d = zaznam(r);
            return d ? PlantCategorySortKey(*d) : 0;
        };
        p.KlicLatinskehoNazvu = [zaznam](int16_t r) {
            const tDrevina* d = zaznam(r);
            return d ? LatinNameSortKey(DrevinaLatinName(*d)) : QString();
        };
        return p;
    };
    s.NazevProZkratku = [aBanka](int16_t r, const tCislovaniRostlin& c,
                                 const tDrevinyMale* mala) -> std::optional<QString> {
        const tDrevina* d = aBanka ? aBanka->RStrom_P(r, mala) : nullptr;
        if (!d) return std::nullopt;
        QString nazev;
        if (c.ZkratkyNarodniNazvy) {
            nazev = DrevinaNationalName(*d);
            if (c.ZkratkyNarodniDoplnitOKultivary && !c.PotlacitNazvyKultivaru)
                nazev = tDreviny::DoplnKultivarKNarodnimuNazvu(DrevinaLatinName(*d), nazev);
        } else {
            nazev = DrevinaLatinName(*d);
            if (c.PotlacitNazvyKultivaru) nazev = tDreviny::NazevBezKultivaru(nazev);
        }
        if (c.PotlacitDruhoveNazvy) nazev = tDreviny::OdstranDruhovyNazev(nazev);
        return nazev;
    };
}
