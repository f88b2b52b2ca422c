#pragma once
// The drawn line: the simplest drafting tool, one straight segment in the
// plan with optional marks at its ends (arrows, dots, ticks, squares), and
// optionally the same segment as a line between two heights in 3D views.
#include "document/plan_element.h"
#include "elements/annotation/line_end_marks.h"

inline constexpr uint16_t kKodKresleniUsecka = 56;

class tKresleniUsecka : public tPrvekPudorysu {
public:
    explicit tKresleniUsecka(tProjektZaklad* pr = nullptr);

    /// Start (-2, 0) and end (2, 0), both at height 0.
    void VratitVychoziTvar() override;
    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return tParam::EditovatelneVrcholy; }
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 2 : 0; }
    int32_t DejTypCary(int16_t Cara) const override { return 0x4001; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    /// At the end of a vertex drag the position moves to the midpoint; the
    /// drawn segment stays in place.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    double SpocitejDelku(bool ProstaDelka = false) override;
    double HowFar(double ax, double ay) override;
    double HowFarNejmene(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Its drawing on the measuring target of the calling thread: a segment
    /// and its end marks, as a dimension draws them, no text.
    bool HrubyBBox2D(tBoundingBox& aRamec) override { return HrubyBBoxZKresleni(aRamec); }
    void Zobraz_GL(tPlatno& Kde) override;

    /// Gives the segment a new length about its midpoint (heights unchanged).
    void ZmenDelkuUsecky(double aNovaDelka);

    double ZacatekX = -2, ZacatekY = 0, ZacatekVyska = 0;
    double KonecX = 2, KonecY = 0, KonecVyska = 0;
    tSipkaKoty ZnackaNaKonciCary1 = tSipkaKoty::skNic;
    tSipkaKoty ZnackaNaKonciCary2 = tSipkaKoty::skNic;
    double ZnackaNaKonciVelikost = 0.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;  ///< 0: not drawn in 3D
};
