#pragma once
// A print area on a print layout sheet: shows a part of the plan, or of the
// current terrain, at a scale inside the outline of a plan print area. It
// refers to that plan area by element id only and looks it up at every use,
// so a deleted plan area never leaves it holding a dangling object. Its
// position (X, Y) is its top-left corner on the sheet in millimetres; its
// angle turns the area and what it shows about that corner, on every output.
#include "document/layers.h"
#include "document/plan_element.h"

inline constexpr uint16_t kKodOblastTiskuVTisku = 899;

class IRamecProTisk;

class tOblastTiskuVTisku : public tPrvekPudorysu {
public:
    explicit tOblastTiskuVTisku(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    void Assign(const tObjektQv* source) override;
    bool JeViditelny(tProjektZaklad*, const tViditelnostVrstev*) override { return true; }
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return TypMeritka == tTypMeritka::tmZadane ? 0 : 1; }
    int32_t DejPocetBodu(int16_t) const override { return 4; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
    int32_t DejTypCary(int16_t) const override { return 0x4001; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return TypMeritka == tTypMeritka::tmZadane ? 0x10 : 0x11; }
    void PripravObalku() override;
    void NahradVrstvu(int PuvodniVrstva, int NovaVrstva) override;

    /// The area's size on the sheet in millimetres.
    void DejRozmeryVRozvrzeniMm(double& aSirkaMm, double& aVyskaMm) const;
    /// The scale denominator the area shows the plan at (0: none).
    void DejMeritkoVRozvrzeni(double& aMeritko) const;
    /// The smallest denominator at which a aSirkaM x aVyskaM metre area fits
    /// a aSirkaMm x aVyskaMm box, rounded up to a round step when asked.
    static double DejMaximalniMeritko(double aSirkaM, double aVyskaM, double aSirkaMm, double aVyskaMm,
                                      bool aZaokrouhlit);
    /// The linked plan print area, looked up by id in the project's plan; nullptr when gone.
    IRamecProTisk* DejRamec() const;
    /// The outline on the sheet at (X0, Y0), turned by the angle when asked.
    tArrayOfDoublePoint DejObrysVRozvrzeni(double X0, double Y0, bool aOtocit) const;

    int32_t CisloRamce = -1;
    tTypMeritka TypMeritka = tTypMeritka::tmZadane;
    double Meritko = 100;
    double SirkaMm = 150;
    double VyskaMm = 150;
    uint32_t BarvaRameckuBgra = 0xFF000000;
    bool TisknoutRastr = true;
    bool TisknoutWms = true;
    bool TisknoutDxf = true;
    bool TisknoutCislovaniRostlin = true;
    bool TisknoutSrafovaniVlastni = false;
    int32_t TisknoutSrafovani = 0;
    uint8_t Obsah = 0;
    bool ViditelneVrstvyPouzit = false;
    tViditelnostVrstev ViditelneVrstvy;
    uint32_t PozadiBarvaBgra = 0;

private:
    struct tRozmery {
        IRamecProTisk* R = nullptr;
        double W = 10, H = 10;  ///< the plan area, metres
        double w = 10, h = 10;  ///< on the sheet, millimetres
        double m = 0;           ///< scale denominator
    };
    tRozmery SpocitejRozmeryAMeritko() const;
    tArrayOfDoublePoint DejBodyVRozvrzeni(const tRozmery& r, double X0, double Y0, bool aOtocit) const;
    void KresliObsah(tPlatno& Kde, const tRozmery& r, double ax, double ay, const tArrayOfDoublePoint& P);
};

/// The plan outline moved and stretched onto the sheet: the top-left corner
/// of its bounding box to (X0, Y0), W x H metres onto w x h millimetres.
tArrayOfDoublePoint PrevedBodyDoRozvrzeni(tArrayOfDoublePoint aBody, double W, double H, double w, double h, double X0,
                                          double Y0);
