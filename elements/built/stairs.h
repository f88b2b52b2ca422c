#pragma once
// Stairs climbing or descending along a path from a start level to an end
// level: the number of steps follows the stride rule (twice the rise plus
// the tread make one stride), with optional landings after a number of
// steps, a width changing from the start to the end, side boards along both
// edges and an optional railing of one to three rails on posts.
#include <functional>
#include <memory>

#include "document/polyline_element.h"

class tMaterial;

inline constexpr uint16_t kKodSchody = 38;

/// What the stairs dialog takes (metres): the widths at the start and the
/// end, the stride, the slab thickness and the steps between landings. A
/// project's value outside takes the element's default, so the dialog never
/// shows a value it would change on OK.
inline constexpr double kNejuzsiSchody = 0.01, kNejsirsiSchody = 200;
inline constexpr double kNejkratsiKrokSchodu = 0.1, kNejdelsiKrokSchodu = 3;
inline constexpr double kNejtlustsiStupen = 10;
inline constexpr uint8_t kNejviceStupnuDoPodesty = 100;

/// The stair plan the geometry builder computes.
struct tPlanSchodu {
    double L = 0;  ///< path length
    double D = 0;  ///< height difference
    int32_t Stupnu = 0, Podest = 0;
    double Stupnice = 0;  ///< tread
    double Vyska = 0;     ///< rise
    double DelkaPodesty = 0;
    double dz = 0;  ///< level change per step (signed)
    double z0 = 0, z1 = 0, Zaklad = 0;
    bool StartMimoTeren = false;  ///< the start lies off the terrain and takes the plan level
    bool KonecMimoTeren = false;  ///< so does the end
};

/// One segment as the builder hands it to a drawing step: the outer corners
/// and the side boards' inner points at its start and end (left, right), its
/// level and flags.
struct tStupen {
    tBod ZacL, ZacP, KonL, KonP;
    tBod VnZacL, VnZacP, VnKonL, VnKonP;
    double Uroven = 0;
    bool Podesta = false, Prvni = false, Posledni = false;
};

class tSchody : public tLomenice {
public:
    explicit tSchody(tProjektZaklad* pr = nullptr);
    ~tSchody() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    /// Plans the stairs of the path placed at (x, y) turned by aUhel and
    /// hands every segment to the step; false when there is no plan (a path
    /// shorter than 0.01 m, fewer than one step). Without aKrok only the plan.
    bool Postav(tPlatno* Kde, bool a3D, double x, double y, double aUhel, tPlanSchodu& aPlan,
                const std::function<void(const tStupen&)>& aKrok) const;

    std::unique_ptr<tMaterial> Material;
    double SirkaSchoduNaZacatku = 1.0;
    double SirkaSchoduNaKonci = 1.0;
    double DelkaKroku = 0.63;
    double TloustkaStupne = 0;
    uint8_t PodestaPo = 0;
    double VyskaZabradli = 0.7;
    double RoztecZabradli = 1.2;
    double PrumerSloupkuZabradli = 0.05;
    uint8_t ZabradliVlevo = 0;
    uint8_t ZabradliVpravo = 0;
    std::unique_ptr<tMaterial> MaterialZabradli;
    std::unique_ptr<tMaterial> MaterialSloupkuZabradli;
    double VyskaPostranic = 0.1;
    double SirkaPostranic = 0.08;
    std::unique_ptr<tMaterial> MaterialPostranic;
    double NadZemiZacatek = 0;
    double NadZemiKonec = 0;
};
