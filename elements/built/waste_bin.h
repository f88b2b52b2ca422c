#pragma once
// The waste bin: a round or rectangular bin placed by a point, a filled
// symbol in the plan and an open drum or box in 3D.
#include <memory>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodKos = 2;

class tKos : public tPrvekPudorysu {
public:
    explicit tKos(tProjektZaklad* pr = nullptr);
    ~tKos() override;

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

    double Vyska = 0.6;
    double Sirka = 0.4;
    double Delka = 0.4;
    bool Kulaty = true;
    std::unique_ptr<tMaterial> Material;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
    tTrCache Tr;
};
