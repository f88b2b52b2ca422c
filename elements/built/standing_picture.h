#pragma once
// A picture standing in the 3D scene: one of the program's built-in
// pictures (people, animals) placed upright at a plan point as a textured
// panel, in a fixed direction or turned toward the viewer, hidden when seen
// too obliquely. The plan shows a small symbol.
#include <QString>
#include <memory>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tObrazek;

inline constexpr uint16_t kKodVlozenyObrazek3D = 49;
/// The largest viewing deviation (degrees) the picture's dialog takes.
inline constexpr double kNejvetsiOdklonObrazku3D = 180;

/// The list of built-in pictures as the 3D picture reads it: the file of the
/// picture with an id. The program installs it with its pictures; without
/// it no id is found.
class iVestaveneObrazky {
public:
    virtual ~iVestaveneObrazky() = default;
    /// The picture's file; empty when no picture has the id.
    virtual QString NajdiPodleID(int32_t aId) const { return {}; }
};
const iVestaveneObrazky& VestaveneObrazky();
/// Installs the list (not owned); nullptr puts the empty one back.
void InstalujVestaveneObrazky(const iVestaveneObrazky* aSeznam);

class tVlozenyObrazek3D : public tPrvekPudorysu {
public:
    explicit tVlozenyObrazek3D(tProjektZaklad* pr = nullptr);
    ~tVlozenyObrazek3D() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void PripravObalku() override;

    /// Frees the decoded picture and forgets a failure: decoded again when next drawn.
    void UvolniObrazek();
    /// Decodes the picture of ObrazekInterniId unless done or failed before.
    void NactiObrazek();
    /// Seen from the deviation and the view's pitch (degrees).
    bool JeViditelnyZeSmeru(double Odklon, double Sklon) const;

    double Vyska = 0;
    double Sirka = 0;
    bool ZachovatProporce = true;
    bool PotlacitPudorysPriTisku = true;
    bool OtacetKPozorovateli = true;
    double NezobrazovatPresOdklon = 50;
    double NadZemi = 0;
    int32_t ObrazekInterniId = 1;
    tTrCache Tr;
    std::unique_ptr<tObrazek> NactenyObrazek;
    bool ChybaPriNacitaniObrazku = false;
};
