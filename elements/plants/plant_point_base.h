#pragma once
// The base of the plants that stand at one point (single plant, perennial):
// the plan element with the plant data and hatching, the squared distance
// from the position, and the placed number label as the element's one
// point chain.
#include "document/plan_element.h"
#include "elements/plants/plant_element_support.h"

class tBodovaRostlina : public tPrvekPudorysu, public tRostlinneCasti {
public:
    explicit tBodovaRostlina(tProjektZaklad* pr = nullptr) : tPrvekPudorysu(pr) {}
    /// For a read: Get always reads the plant data.
    tBodovaRostlina(tProjektZaklad*, tKeCteni k) : tPrvekPudorysu(k), tRostlinneCasti(k) {}

    /// The plan element, then the plant data; the kinds write their own
    /// fields and the hatching after it.
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// The plan element; from an element of the same kind also the plant
    /// data and the hatching.
    void Assign(const tObjektQv* source) override;

    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    int16_t DejPocetCar() const override { return MaVynesenouKotu() ? 1 : 0; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override;
    bool ZmenilBod(tPlatno*, int16_t, int32_t) override { return false; }
    int Param() const override { return MaVynesenouKotu() ? 9 : 8; }
    void DejRostlinyKPrevodu(tPrevodDrevin* p) override { PridejKPrevodu(p); }
    void PrevedRostliny(tPrevodDrevin* p) override { Preved(p); }
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override;
    /// The mulched circle around the plant.
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.ProZapis(); }
    bool VyhovujeHledani(const tNajitTextData& aHledani) override;
    QString DejNakupniSpecifikaci() const override { return r->SpeficikaceNakupovanychRostlin; }
    /// The databank's pictures of the plant.
    void UkazFoto(tProjektZaklad* aProjekt) override;

protected:
    /// The 2D box: the square of the half-side around the position.
    void PripravBBoxOkoli(double aPolovina);
    /// That square into aRamec, the element left as it is.
    bool BBoxOkoli(double aPolovina, tBoundingBox& aRamec) const;
};
