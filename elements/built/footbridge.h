#pragma once
// A footbridge: a walkway of planks laid across a path, with side boards
// along both edges and an optional railing of one to three rails on round
// posts on either side. The deck may rise as an arch between its ends and
// may be raised above the ground at its start and at its end.
#include <memory>
#include <vector>

#include "document/polyline_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;

inline constexpr uint16_t kKodMustek = 37;

/// What the footbridge dialog takes (metres): the whole width, the plank
/// (segment) width, the gap and the thickness. A project's value outside
/// takes the element's default, so the dialog never shows a value it would
/// change on OK.
inline constexpr double kNejuzsiMustek = 0.01, kNejsirsiMustek = 200;
inline constexpr double kNejuzsiPrkno = 0.05, kNejsirsiPrkno = 2;
inline constexpr double kNejsirsiMezera = 1;
inline constexpr double kNejtenciMustek = 0.01, kNejtlustsiMustek = 10;

/// One plank as the geometry builder hands it to a drawing step: the outer
/// corners (left, right) at its A and B ends, the plank's inner corners, the
/// inner edge points of the side boards, and the flags.
struct tPrknoMustku {
    tBod VnejsiAL, VnejsiAP, VnejsiBL, VnejsiBP;
    tBod VnitrniAL, VnitrniAP, VnitrniBL, VnitrniBP;
    tBod PostranAL, PostranAP, PostranBL, PostranBP;
    bool Prvni = false, Posledni = false, Kratke = false;
};

/// What the geometry builder plans: the planks, the widened plank and gap,
/// the chord between the path's ends, the arch and the end levels.
struct tPlanMustku {
    std::vector<tPrknoMustku> Prkna;
    double Roztec = 0;             ///< the pitch: plank + gap as given
    double Prkno = 0, Mezera = 0;  ///< the widened plank and gap
    int32_t Kusu = 0;
    tBod Q0, Qm;
    double C = 0, K = 0, h = 0, R = 0;  ///< chord, half chord, arch rise and radius
    double z0 = 0, z1 = 0;
    bool NeniPodNulu = false;     ///< 3D without a terrain: the deck stays at 0 or above
    bool Zastaveno = false;       ///< the end lies off the terrain: nothing is drawn
    bool StartMimoTeren = false;  ///< the start lies off the terrain and takes the plan level
    /// The deck level at a plan point.
    double Uroven(const tBod& P) const;
};

class tMustek : public tLomenice {
public:
    explicit tMustek(tProjektZaklad* pr = nullptr);
    ~tMustek() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    void PripravBBox2D() override;

    /// The planks of the path placed at (x, y) turned by aUhel, with the
    /// deck's arch and end levels (terrain levels only in 3D).
    tPlanMustku Postav(tPlatno* Kde, bool a3D, double x, double y, double aUhel);

    std::unique_ptr<tMaterial> Material;
    double SirkaMustku = 1.0;
    double TloustkaPrkna = 0.05;
    double VyskaOblouku = 0.15;
    double SirkaPrkna = 0.2;
    double SirkaMezery = 0;
    double VyskaZabradli = 0.7;
    double RoztecZabradli = 1.2;
    double PrumerSloupkuZabradli = 0.06;
    uint8_t ZabradliVlevo = 0;
    uint8_t ZabradliVpravo = 0;
    std::unique_ptr<tMaterial> MaterialZabradli;
    std::unique_ptr<tMaterial> MaterialSloupkuZabradli;
    double VyskaPostranic = 0.1;
    double SirkaPostranic = 0.08;
    std::unique_ptr<tMaterial> MaterialPostranic;
    double NadZemiZacatek = 0;
    double NadZemiKonec = 0;
    tTrCache Tr;
};
