#pragma once
// The drawing dimension: annotates the plan with a measured value. Four
// kinds measure the distance of two points (aligned, horizontal, vertical,
// simple) with extension lines, a dimension line and end marks; seven
// annotate one point with a value read there (its X, Y or both, the terrain
// height relative or above sea level, the slope, its S-JTSK coordinates),
// written beside a leader. The value carries its decimals, unit, prefix
// and suffix.
#include <QString>
#include <array>

#include "document/element_types.h"
#include "document/plan_element.h"
#include "elements/annotation/line_end_marks.h"

inline constexpr uint16_t kKodKotaVykresu = 41;

class tKotaVykresu : public tPrvekPudorysu {
public:
    explicit tKotaVykresu(tProjektZaklad* pr = nullptr);
    /// For the read of its record: the font is left to the record.
    tKotaVykresu(tProjektZaklad*, tKeCteni k) : tPrvekPudorysu(k) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another dimension; the terrain hint is not copied.
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Drawn with the text bounded (not for a point dimension with its
    /// line along the text, which the text's laid-out height places).
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    /// P0, P1 for the point kinds, P0, P1, P2 for the distance kinds.
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override { return 0x4800; }
    /// Re-centres the origin after a point moved; nothing moves in the plan.
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return tParam::EditovatelneVrcholy; }

    /// The dimension line k1-k2 in the element frame; for the point kinds
    /// both are P0 and the line follows the text.
    void DejKotovaciCaru(bool& KotovaciCaraPodleTextu, tBod& k1, tBod& k2) const;
    /// 2 for the kinds with two values (X and Y, S-JTSK), else 1.
    int DejPocetHodnot() const { return Druh == 6 || Druh == 9 ? 2 : 1; }
    /// Value 0 or 1, converted to the unit when asked.
    double HodnotaKoty(int32_t aPoradi, bool aPrevestJednotky) const;
    /// The text shown: prefix, the value(s), the unit, the suffix.
    QString DejTextKoty() const;
    /// "m", "km", "dm", "cm", "mm" or "%"; empty for other units.
    QString ZkratkaJednotky() const;
    /// Metres to the unit: the factor of Jednotka (1 for an unknown unit).
    double PrevodJednotky() const;
    /// Resizes the dimension so that it shows the value (in its unit).
    void NastavKotuNaHodnotu(double aHodnota);

    int16_t Druh = 0;
    std::array<tBod, 4> BodyKoty{{{0, 1}, {-2, 0}, {2, 0}, {0, 0}}};
    double VelikostPisma = 0.75;
    QString Pismo;
    tSipkaKoty Sipka1 = tSipkaKoty::skSipkaUzkaPlna;
    tSipkaKoty Sipka2 = tSipkaKoty::skSipkaUzkaPlna;
    double VelikostSipky = 0.5;
    bool VynaseciCara1 = true, VynaseciCara2 = true;
    bool KotovaciCara = true;
    bool UvadetJednotku = false;
    double PresahVynaseciCary = 0.25;
    double OdsazeniVynaseciCary = 0.125;
    double OdsazeniTextu = 0.1;
    QString PredponaTextu, PriponaTextu;
    int16_t PocetDesetinnychMist = 2;
    bool PonechatKoncoveNuly = false;
    int16_t Jednotka = 0;  ///< 0 m, 1 km, 2 dm, 3 cm, 4 mm, 5 %
    uint8_t ZarovnaniHorizontalni = 2;  ///< 0 by hand, 1 left, 2 centre, 3 right
    uint8_t ZarovnaniVertikalni = 0;    ///< 0 above the line, 1 below
    mutable int32_t LastTroj = 0;       ///< terrain triangle hint of the slope lookup

private:
    /// P1 in plan coordinates.
    tBod BodVPudorysu(const tBod& b) const;
};
