#pragma once
// The other building: a small rectangular structure such as a shed or a cold
// frame, centred on its position and turned by its angle, with walls of two
// heights, a mono-pitch, saddle or curved roof over overhangs of its own (or
// none), roof division lines in the plan, a hatching and wall objects.
#include <array>
#include <memory>

#include "core/shared_types.h"
#include "document/plan_element.h"

class tMaterial;
class tSrafovaniVPudoryseObj;
class tObjektyNaZdi;
class tmglDynAxyz_D;

inline constexpr uint16_t kKodJinaStavba = 30;

class tJinaStavba : public tPrvekPudorysu {
public:
    explicit tJinaStavba(tProjektZaklad* pr = nullptr);
    ~tJinaStavba() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return Typ == 2 ? 1 : 2; }
    int32_t DejPocetBodu(int16_t Cara) const override { return Cara == 0 || Cara == 1 ? 4 : -1; }
    tBodCary DejBodCary(int16_t Cara, int32_t Poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override { return Cara == 0 ? 16393 : Cara == 1 ? 9 : 8; }
    /// The side's outline (DejPopisStranyBody) as an Int32 count and the x,
    /// height, -y Doubles of each point.
    void DejPopisStrany(int Cara, int Bod, tMemoryStream& Strana, double PosunNahoru, double Spodek,
                        bool VcetneZakladny) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 17; }
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    double SpocitejPlochu() override { return Sirka * Delka; }
    void PripravObalku() override;

    /// The wall corners (-w/2, -d/2), (-w/2, d/2), (w/2, d/2), (w/2, -d/2)
    /// about the position or about (0, 0), turned by Uhel when asked.
    std::array<tBod, 4> DejRohy(bool OdNuly, bool VcetneOtoceni) const;
    /// Corners from DejRohy grown by the overhangs (none without a roof).
    void PosunRohyDlePresahu(std::array<tBod, 4>& Rohy) const;
    /// The outline of side Bod of line Cara seen from the side, with its gable
    /// top, as OpenGL points (element coordinates).
    void DejPopisStranyBody(int Cara, int Bod, tmglDynAxyz_D& Strana, double PosunNahoru, double Spodek,
                            bool VcetneZakladny) const;
    /// The curved roof (kinds 3 and 4) inside the element's frame.
    void Zobraz_GL_Strecha(tPlatno& Kde, double AktualniBase, double AktualniSpodek);

    double Sirka = 1.5;
    double Delka = 6.0;
    double Vyska1 = 0.5;
    double Vyska2 = 0.65;
    double SirkaOkna = 1.0;
    std::unique_ptr<tMaterial> MaterialSten;
    std::unique_ptr<tMaterial> MaterialStrechy;
    std::unique_ptr<tMaterial> MaterialPodbiti;
    std::unique_ptr<tMaterial> MaterialPodlahy;
    double TloustkaStrechy = 0.05;
    uint8_t Typ = 0;  ///< 0 mono-pitch, 1 saddle, 2 none, 3 half ellipse, 4 circular segment
    std::unique_ptr<tObjektyNaZdi> ObjektyNaZdi;
    double PresahPodelny1 = 0;
    double PresahPodelny2 = 0;
    double Presah1 = 0;
    double Presah2 = 0;
    bool ZobrazitPresahVPudorysu = true;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
};
