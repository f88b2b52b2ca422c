#include "plantdb/project_plant_services.h"

#include "document/legend_photo_lists.h"
#include "document/project_services.h"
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

}  // namespace

void RegisterProjectPlantServices(const tDreviny* aBanka) {
    tSluzbyTabulkyRostlin& s = SluzbyProjektu().Rostliny;
    s.VytvorDrevinyMale = [] { return std::make_shared<tDrevinyMale>(); };
    s.VytvorPrevod = [aBanka](tDrevinyMale* mala) { return std::make_shared<tPrevodDrevin>(aBanka, mala); };
    s.Put = [](const tPrevodDrevin& p, tStream& st) { p.Put(st); };
    s.Get = [](tPrevodDrevin& p, tStream& st) { p.Get(st); };
    s.NajdiNoveIndexy = [](tPrevodDrevin& p) { p.NajdiNoveIndexy(); };
    s.Rozhrani = [](tPrevodDrevin& p) -> std::shared_ptr<tPrevodRostlinRozhrani> {
        return std::make_shared<tRozhraniTabulky>(p);
    };
}
