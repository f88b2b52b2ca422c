#pragma once
// A single tree or shrub of the plan: one plant of the databank standing at
// a point, drawn as its plan symbol with the crown width as diameter and
// its number label, carrying its age, size, symbol, inventory and mulch
// data and its own crown hatching and 3D look.
#include "elements/plants/plant_point_base.h"

inline constexpr uint16_t kKodRostlina = 1;

class tRostlina : public tBodovaRostlina {
public:
    explicit tRostlina(tProjektZaklad* pr = nullptr);
    tRostlina(tProjektZaklad* pr, tKeCteni k) : tBodovaRostlina(pr, k) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// Runs the protection-zone check after every change but deleting and starting one.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// A point at the plant with its names, inventory code, colour and layer.
    void ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad* aProjekt) override;
    /// Adds the plant to the flowering overview.
    void ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) override;
    void Zkontroluj(tProjektZaklad* aProjekt, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) override;
    void PripravBBox2D() override { PripravBBoxOkoli(50); }
    bool BBox2DBezPripravy(tBoundingBox& aRamec) const override { return BBoxOkoli(50, aRamec); }
    int DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) override;
    tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override {
        return r->DejInventarizaci().FotografieKPrvkuSeznam.get();
    }

    tKresleniRostlin Kreslit = tKresleniRostlin::kr_DleNastaveni;
};
