#pragma once
// A boulder: a natural stone on a closed, usually rounded outline. In 3D it
// is a solid of two generated surfaces over the outline, an upper one rising
// above the stone's widest section and a lower one hanging below it, built
// from a square grid of heights by random midpoint subdivision shaped by a
// cross-section profile, smoothed and joined along the rim. The stored seed
// fixes the shape, so a stone looks the same on every drawing.
#include <memory>
#include <vector>

#include "core/bounding_boxes.h"
#include "document/polyline_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodKamen = 35;

/// A grid of heights in height units, row by row.
using tKamenVysky = std::vector<int16_t>;
using tKamenProfil = std::vector<float>;

class tKamen : public tLomenice {
public:
    explicit tKamen(tProjektZaklad* pr = nullptr);
    ~tKamen() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// A changed outline or property forgets the mask and the grids.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }

    /// The top and bottom in height units from RelUmisteniStredu.
    void PripravMeze();
    /// The box of every vertex, grown to hold the element origin.
    void PripravObalku2();
    /// The outline mask of aBitmapaVel pixels a side; frees the grids.
    void PripravBitmapu(int32_t aBitmapaVel);
    /// The grid point lies inside the outline mask.
    bool BodJeUvnitr(int32_t x, int32_t y) const;
    static void VytvorProfil(tKamenProfil& pProfil, int32_t n, uint8_t Profil);
    /// The grid size for an on-screen size in pixels; a fresh grid when needed.
    void PripravVysky(int32_t DelkaStrany, int32_t& PotrebnaDelka, bool& NovePripraveno);
    /// One subdivision level of the grid at the step.
    void VyplnVysky(tKamenVysky& Vysky, const tKamenProfil& pProfil, int32_t Interval, int32_t RnBase,
                    int32_t RnRozsah) const;
    /// One pass of the 5 x 5 smoothing.
    void Vyhlad(tKamenVysky& Vysky) const;
    /// Clamps the grids and joins the two surfaces along the rim.
    void Korekce(bool UseknoutPodzemni);
    void VymazPredpocitaneHodnoty();
    /// The whole generation of both grids of a fresh PripravVysky from the
    /// seed (the generator's state is set to it and put back): the
    /// subdivision levels, the smoothing and the rim correction.
    void Generuj(bool UseknoutPodzemni);

    double Vyska = 1.0;
    int16_t RndBase = 0;
    int16_t RndRozsah = 1000;
    int32_t RndSeed = 0;
    uint8_t Vyhlazeni = 20;
    uint8_t ProfilHorni = 0;
    uint8_t ProfilDolni = 2;
    int16_t RelUmisteniStredu = 30;
    std::unique_ptr<tMaterial> Material;
    bool PovolitDratene3D = false;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;

    // caches, never stored
    tKamenVysky pVysky, pHloubky;
    tKamenProfil pProfilHorni, pProfilDolni;
    int16_t MaxHorni = 0, MaxDolni = 0;
    int16_t VyskyPocetX = 0, VyskyPocetY = 0;
    int16_t Granularity = 0;
    std::vector<uint8_t> BitmapaData;
    int32_t BitmapaDataSirka = 0;
    int32_t BitmapaDataBajtuNaRadku = 0;
    tObalka Obalka2;
    tTrCache Tr;
};
