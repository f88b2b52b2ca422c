/*
 * Keeps the bench's sizes, materials and hatching behind the plan element's interface. The
 * initialisers below are also what Get falls back on for unusable sizes, so changing one changes
 * how such files load.
 */
#pragma once
// The bench: a seat on four legs with an optional backrest along one long
// side, placed by a point; a rectangle in the plan and boxes in 3D.
#include <memory>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodLavicka = 4;

class tLavicka : public tPrvekPudorysu {
public:
    explicit tLavicka(tProjektZaklad* pr = nullptr);
    // Defined in the .cpp, because unique_ptr needs the complete types to delete the members that
    // are only declared above.
    ~tLavicka() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    void PripravObalku() override;

    double Sirka = 0.4;
    double Delka = 2.0;
    double Vyska = 0.48;
    std::unique_ptr<tMaterial> MaterialSedatko;
    std::unique_ptr<tMaterial> MaterialNozicky;
    bool Operatko = true;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
    tTrCache Tr;
    double OdsazeniNozicekSirka = 0.05;
    double OdsazeniNozicekDelka = 0.15;
    double NozickySirka = 0.03;
    double NozickyDelka = 0.03;
    double OperatkoTloustka = 0.03;
    double SedatkoTloustka = 0.05;
    // Both backrest limits are measured up from the top of the seat: with Vyska 0.48 the backrest
    // spans 0.65 to 1.00.
    double OperatkoSpodek = 0.17;
    double OperatkoVrsek = 0.52;
};
