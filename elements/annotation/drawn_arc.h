#pragma once
// The drawn arc: a drafting tool for a circular arc by centre, radius and
// start and end angle. The user edits it by its centre (moves the arc) and
// by its middle, start and end points (the arc is reshaped to pass through
// the three). It can also be shown as a line at a height in 3D views.
#include <array>

#include "document/plan_element.h"

inline constexpr uint16_t kKodKresleniKruhovyOblouk = 60;

/// The arc as it was when a vertex drag began.
/// The largest start or end angle of an arc a project keeps (degrees); a
/// larger one reads back as the default.
inline constexpr double kNejvetsiUhelOblouku = 1e6;

class tKresleniKruhovyObloukTmpData : public tObjektQvTmpData {
public:
    double StredX = 0, StredY = 0;
    std::array<tBod, 3> OrigBody{};  ///< absolute middle, start and end point
    double Polomer = 0, Uhel = 0, PocatecniUhelDeg = 0, KoncovyUhelDeg = 0;
    int32_t TazenyBod = 0;
    /// The shape being dragged runs from the end angle to the start angle.
    bool ProhoditKonce = false;
};

class tKresleniKruhovyOblouk : public tPrvekPudorysu {
public:
    explicit tKresleniKruhovyOblouk(tProjektZaklad* pr = nullptr);

    /// Radius 1.5, from 45 to 135 degrees.
    void VratitVychoziTvar() override;
    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return tParam::EditovatelneVrcholy; }
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 4 : 0; }
    int32_t DejTypCary(int16_t Cara) const override { return 0x4801; }
    /// Centre, middle, start and end point in element coordinates.
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    /// Keeps the drag data from the start of a drag to its end.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    void PreklopPrvekVodorovne(double aStredX, double aStredY) override;
    void PreklopPrvekSvisle(double aStredX, double aStredY) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;

    double Polomer = 1.5;
    double PocatecniUhelDeg = 45;
    double KoncovyUhelDeg = 135;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;  ///< 0: not drawn in 3D
    /// The arc as a vertex drag began; nullptr outside a drag.
    std::unique_ptr<tKresleniKruhovyObloukTmpData> DocasnaData;

private:
    tKresleniKruhovyObloukTmpData* Tazeni() const { return DocasnaData.get(); }
    /// Mirrors the angles by a - angle and exchanges start and end.
    void ZrcadliUhly(double a);
};
