#pragma once
// A ready-made manufacturer product placed in the plan. The element keeps
// only the manufacturer, the product code and three display switches; its
// drawings come from the program's product catalogue each time it is drawn,
// placed with the product's reference point at the element's position.
#include <QString>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tDxfHotovyObjekt;

inline constexpr uint16_t kKodVlozenyPrvekDxf_Velmaro = 54;
inline constexpr uint16_t kKodVlozenyPrvekDxf_Brisko = 59;

class tVlozenyPrvekDxf : public tPrvekPudorysu {
public:
    explicit tVlozenyPrvekDxf(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejPouziteVlozeneDxf(QStringList* aKam) override;
    void PripravBBox2D() override;
    /// The category whose line style draws the element in the plan.
    virtual int16_t DejKategoriiVlozenehoPrvku() const = 0;

    /// The catalogue's product of the element, nullptr when it has none.
    const tDxfHotovyObjekt* HotovyObjekt() const;
    /// Whether the impact area is drawn on the target.
    bool ZobrazitDopadovouPlochu(const tPlatno& Kde) const;

    QString IdVyrobce;
    QString IdVyrobku;
    bool TisknoutVPudorysu = true;
    bool Zobrazit3D = true;
    /// 0 as the project's drawing settings say, 1 never, 2 always.
    uint8_t DopadovaPlocha = 0;
    tTrCache Tr;

protected:
    /// Kat 9, the category and the description of the product.
    void VyplnInfo(tWhoAmi* info, const char* aPopis) const;
};

class tVlozenyPrvekDxf_Velmaro final : public tVlozenyPrvekDxf {
public:
    explicit tVlozenyPrvekDxf_Velmaro(tProjektZaklad* pr = nullptr);
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int16_t DejKategoriiVlozenehoPrvku() const override { return 74; }
};

class tVlozenyPrvekDxf_Brisko final : public tVlozenyPrvekDxf {
public:
    explicit tVlozenyPrvekDxf_Brisko(tProjektZaklad* pr = nullptr);
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int16_t DejKategoriiVlozenehoPrvku() const override { return 79; }
};

void InstalujPrvkyKatalogu();
