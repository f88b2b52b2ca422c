#pragma once
// A perennial or flower clump of the plan: one perennial of the databank at
// a point, drawn as a circle (or a library symbol) of the clump's diameter
// with its number label across the centre, with its own leaf and flower
// colours, an evergreen flag and an optional fixed diameter. Also the short
// text of flowering months ("III.-V., VIII.") that plant lists use.
#include <QString>
#include <array>

#include "document/plan_element.h"
#include "elements/plants/plant_element_support.h"

inline constexpr uint16_t kKodKvetina = 43;

/// Runs of consecutive flagged months as Roman numerals ("III.-V., VIII.").
QString MonthRangesText(const std::array<bool, 12>& months, const QString& rangeSeparator,
                        const QString& listSeparator);
/// The spring growth factor of a perennial in a month (1 outside spring).
double PerennialSpringGrowth(const tDrevina* d, int month, bool evergreen);

class tKvetina : public tPrvekPudorysu, public tRostlinneCasti {
public:
    explicit tKvetina(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return MaVynesenouKotu() ? 1 : 0; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override;
    bool ZmenilBod(tPlatno*, int16_t, int32_t) override { return false; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return MaVynesenouKotu() ? 9 : 8; }
    void DejRostlinyKPrevodu(tPrevodDrevin* p) override { PridejKPrevodu(p); }
    void PrevedRostliny(tPrevodDrevin* p) override { Preved(p); }
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad*) override { return BarvaKvetuBgra; }
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    void PripravBBox2D() override;
    bool VyhovujeHledani(const tNajitTextData& aHledani) override;
    QString DejNakupniSpecifikaci() const override { return r->SpeficikaceNakupovanychRostlin; }

    /// The clump's diameter in metres: the own one, else from the record's
    /// planting density and heights.
    double DejPrumerRostliny(const tDrevina* d) const;

    TAlphaColor BarvaKvetuBgra = 0;
    TAlphaColor BarvaListuBgra = 0;
    bool Stalezeleny = false;
    double PrumerRostliny = 0;
};
