#pragma once
// A group planting: an area of the plan planted with many plants of one
// kind (a clump of shrubs, a block of ground cover, a stand of young trees)
// at a square or triangular spacing, drawn as a scalloped cloud outline (or
// a plain one) with its hatching, the marks of its single plants and its
// number label with the plant count.
#include "elements/plants/planting_polyline_base.h"

inline constexpr uint16_t kKodSkupina = 16;

class tSkupina : public tVysadbaLomenice {
public:
    explicit tSkupina(tProjektZaklad* pr = nullptr);
    /// For a read: without the default outline, which Get replaces.
    tSkupina(tProjektZaklad* pr, tKeCteni k) : tVysadbaLomenice(pr, k) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The outline and the cloud's reach around it, the label bounded.
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    /// Its plants in 3D (planting_3d.cpp).
    void Zobraz_GL(tPlatno& Kde) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// Recounts the area and the plants (not for deleting or starting a change).
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    /// The outline as a polygon with the plant's attributes.
    void ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) override;

    /// The grid of plant positions over the outline drawn at (x, y, angle):
    /// one call per plant. Laid once and kept while the outline, the
    /// spacing, the grid and the place stay.
    void Rozmisti(tPlatno* Kde, double x, double y, double angle, const std::function<void(double, double)>& rostlina);
    /// How many times the grid was laid (tests).
    int PocetRozmisteni() const { return fPozice ? fPozice->PocetVypoctu() : 0; }
    /// The plants per area for a spacing: 0 for a spacing that is not positive.
    static int32_t PocetProPlochu(double aPlocha, int16_t aSpon, bool aTroj);

    /// Spacing of a new group (cm).
    static constexpr int16_t kVychoziSpon = 100;
    int16_t Spon = kVychoziSpon;
    bool Pokryv = false;
    bool TrojSpon = true;
    double PlochaSkupiny = 0;
    bool JednoduchyObrys = false;
    tKresleniRostlin Kreslit = tKresleniRostlin::kr_DleNastaveni;

private:
    /// The plant positions of the last drawing.
    std::unique_ptr<tPametBoduCary> fPozice;
};
