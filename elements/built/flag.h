#pragma once
// A flag: a marker at one point of the plan, a thin pole with a rectangular
// flag at its top; its one editable point is the flag's free end, whose drag
// sets the flag's width and turns the element.
#include <memory>

#include "document/plan_element.h"
#include "elements/built/built_services.h"

class tMaterial;

inline constexpr uint16_t kKodPraporek = 48;

class tPraporek : public tPrvekPudorysu {
public:
    explicit tPraporek(tProjektZaklad* pr = nullptr);
    ~tPraporek() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 1 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override { return 0x4800; }
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 9; }
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    void PripravObalku() override;

    /// The flag's free end in plan coordinates.
    tBod VolnyKonec() const;

    double VyskaTyce = 2;
    double PrumerTyce = 0.013;
    double VyskaPraporku = 0.3;
    double SirkaPraporku = 0.4;
    std::unique_ptr<tMaterial> MaterialTyce;
    std::unique_ptr<tMaterial> MaterialPraporku;
    double NadZemi = 0;
    tTrCache Tr;
    double u1 = 0;  ///< the flag's turn while its end is dragged
};
