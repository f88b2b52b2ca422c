#pragma once
// The two elements of a terrain cross-section: the section line in the plan,
// drawn with section marks, viewing arrows and its designation at both ends,
// and the cross-section drawing on a print layout sheet, which refers to a
// section line by element number, looks it up at every use and draws the
// profile of the project's active terrain along it into its box.
#include <QString>
#include <memory>

#include "document/polyline_element.h"
#include "terrain/cross_section.h"

inline constexpr uint16_t kKodPrurezTerenem = 51;
inline constexpr uint16_t kKodPrurezTerenemVTisku = 52;

class tTeren;

class tPrurezTerenem : public tLomenice {
public:
    explicit tPrurezTerenem(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// One straight line from (0, -2) to (0, 2).
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;

    /// The cross-section of line 0 over the terrain; the caller owns it.
    std::unique_ptr<tTerenPrurezCely> PripravCelyPrurez(tTeren* aTeren) const;
    /// The title with every "*" replaced by the designation ("A-A'").
    QString DejCeleOznaceni(const QString& aTextNadpis) const { return NadpisSOznacenim(aTextNadpis, Oznaceni); }

    QString Oznaceni;
    double VelikostPisma = 1.2;
    QString Pismo;
};

class tPrurezTerenemVTisku : public tLomenice {
public:
    explicit tPrurezTerenemVTisku(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return tParam::PevnyUhel | tParam::NezrcadlitPrvek; }
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    void VratitVychoziTvar() override { OdstranCary(); }

    /// Looks the section line up by number in the project's plan.
    void DohledejPrurezTerenem() const;

    int32_t CisloPrurezuTerenem = -1;
    mutable tPrurezTerenem* PrurezTerenem = nullptr;  ///< found at each use, not owned
    double Sirka = 150.0;
    double Vyska = 80.0;
    double SpocitanaSirka = 0;
    double SpocitanaVyska = 0;
    TAlphaColor PozadiBarvaBgra = 0;
    TAlphaColor VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = 5.0;
    bool Ramecek = true;
    tTerenPrurezParametryZobrazeni Parametry;

private:
    /// The used size when a drawing reported one, else the box.
    void DejRozmer(double& w, double& h) const;
};

/// Registers both element kinds with the element factory.
void InstalujPrvkyRezu();
