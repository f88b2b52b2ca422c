#pragma once
// Garden furniture placed by a point: the waste bin (round or rectangular),
// the lamp (post with a cylindrical or globe head and an optional base
// cover) and the bench (seat on four legs with an optional backrest along
// one long side). Each draws a symbol in the plan and a solid in 3D standing
// on the terrain.
#include <memory>
#include <vector>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodKos = 2;
inline constexpr uint16_t kKodLampa = 3;
inline constexpr uint16_t kKodLavicka = 4;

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

class tLampa : public tPrvekPudorysu {
public:
    explicit tLampa(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void PripravObalku() override;

    uint8_t Typ = 1;  ///< 0 street lamp (cylindrical head), 1 park lamp (globe head)
    double Vyska = 4.0;
    double Prumer = 0.7;
    bool Spodek = true;
    tTrCache Tr;
};

class tLavicka : public tPrvekPudorysu {
public:
    explicit tLavicka(tProjektZaklad* pr = nullptr);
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
    double OperatkoSpodek = 0.17;
    double OperatkoVrsek = 0.52;
};

struct tKuzel3D;
/// The lamp's cones in 3D from its foot up: the base cover (from 2 m with
/// Spodek), the post and the head (a globe on a park lamp).
std::vector<tKuzel3D> KuzeleLampy(const tLampa& l);
