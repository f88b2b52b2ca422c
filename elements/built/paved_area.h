#pragma once
// A paved area: a terrace, a court or a parking place laid in the garden,
// into which garden paths run. It may be raised to a thickness and may
// serve as a mulched area, whose mulch volume goes into the budget.
#include <QString>

#include "elements/built/area_base.h"

class tZpevnenaPlocha : public tPlocha0 {
public:
    explicit tZpevnenaPlocha(tProjektZaklad* pr = nullptr);
    tZpevnenaPlocha(tProjektZaklad* pr, tKeCteni k);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void Assign(const tObjektQv* source) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    /// The mulch name, area and volume of a raised mulched area; the root's none otherwise.
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    int16_t DejKategorii() const override { return 41; }
    /// Garden paths only; streams do not join paved areas.
    bool SmiPripojit(tObjektQv* Prvek) const override;

    double Vyska = 0;
    bool Mulcovani = false;
    QString MulcovaniNazevMaterialu;
};
