#pragma once
// A garden wall of a given thickness along a polyline: its height may change
// from the start to the end, each long side may lean at its own slope, the
// body and the coping have their own materials and the plan shows a hatched
// band. With a terrain in the 3D view its top follows the given levels and
// its foot reaches down to the terrain's lowest level.
#include <memory>
#include <vector>

#include "document/polyline_element.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodZidka = 33;

/// The slopes of a wall's sides that the wall takes (degrees; 90 = vertical).
inline constexpr double kNejmensiSklonZidky = 5;
inline constexpr double kNejvetsiSklonZidky = 135;

class tZidka : public tLomenice {
public:
    explicit tZidka(tProjektZaklad* pr = nullptr);
    ~tZidka() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    /// Fills the band along the line; the line range is not used.
    void VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr) override;

    /// One piece of the 3D body: the plan corners (left start, left end,
    /// right end, right start; element coordinates turned by Uhel) and the
    /// top levels at its start and end.
    struct tUsek {
        tBod L1, L2, P2, P1;
        double Vrch1 = 0, Vrch2 = 0;
    };
    /// The pieces of the body as the 3D view draws them (aTeren: the levels
    /// of the top with a terrain, else the heights).
    std::vector<tUsek> Useky3D(bool aTeren) const;

    double VyskaNaZacatku = 1;
    double VyskaNaKonci = 1;
    double BaseNaKonci = 1;
    double Sirka = 0.2;
    double SklonL = 90;
    double SklonP = 90;
    std::unique_ptr<tMaterial> MaterialZidky;
    std::unique_ptr<tMaterial> MaterialVrsku;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
};
