#pragma once
// The drawn circle: a drafting tool for a circle by centre and radius,
// optionally filled with an area hatching and optionally shown as a circle
// at a height in 3D views.
#include "document/area_hatching.h"
#include "document/plan_element.h"

inline constexpr uint16_t kKodKresleniKruznice = 57;

class tKresleniKruznice : public tPrvekPudorysu {
public:
    explicit tKresleniKruznice(tProjektZaklad* pr = nullptr);

    /// Radius 1.5.
    void VratitVychoziTvar() override { Polomer = 1.5; }
    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return tParam::EditovatelneVrcholy; }
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 2 : 0; }
    int32_t DejTypCary(int16_t Cara) const override { return 0x4801; }
    /// The centre and the radius point (Polomer, 0).
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    double HowFar(double ax, double ay) override;
    void PripravObalku() override;
    double SpocitejDelku(bool ProstaDelka = false) override;
    double SpocitejPlochu() override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return &Srafovani; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;

    double Polomer = 1.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;  ///< 0: not drawn in 3D
    tSrafovaniVPudoryseObj Srafovani;
};
