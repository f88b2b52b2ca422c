#pragma once
// A single tree or shrub of the plan: one plant of the databank standing at
// a point, drawn as its plan symbol with the crown width as diameter and
// its number label, carrying its age, size, symbol, inventory and mulch
// data and its own crown hatching and 3D look.
#include "document/plan_element.h"
#include "elements/plants/plant_element_support.h"

inline constexpr uint16_t kKodRostlina = 1;

class tRostlina : public tPrvekPudorysu, public tRostlinneCasti {
public:
    explicit tRostlina(tProjektZaklad* pr = nullptr);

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
    /// Runs the protection-zone check after every change but deleting and starting one.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    void DejRostlinyKPrevodu(tPrevodDrevin* p) override { PridejKPrevodu(p); }
    void PrevedRostliny(tPrevodDrevin* p) override { Preved(p); }
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad* aProjekt) override;
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    void Zkontroluj(tProjektZaklad* aProjekt, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) override;
    void PripravBBox2D() override;
    bool VyhovujeHledani(const tNajitTextData& aHledani) override;
    int DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) override;
    tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override { return r->FotografieKPrvkuSeznam.get(); }
    QString DejNakupniSpecifikaci() const override { return r->SpeficikaceNakupovanychRostlin; }

    tKresleniRostlin Kreslit = tKresleniRostlin::kr_DleNastaveni;
};
