#pragma once
// The lamp: a post with a cylindrical or globe head and an optional base
// cover, placed by a point.
#include <vector>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

struct tKuzel3D;

inline constexpr uint16_t kKodLampa = 3;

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

/// The lamp's cones in 3D from its foot up: the base cover (from 2 m with
/// Spodek), the post and the head (a globe on a park lamp).
std::vector<tKuzel3D> KuzeleLampy(const tLampa& l);
