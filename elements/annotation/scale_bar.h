#pragma once
// The scale bar: a graduated bar numbered in metres. In the plan its length
// is a plan length; on a print layout sheet (millimetres of paper) it turns
// its paper length into metres by its own scale or by the scale of the
// sheet's largest print area, so that it stays true to the printed view.
#include <QString>

#include "document/plan_element.h"

inline constexpr uint16_t kKodMeritko = 24;

class tMeritko : public tPrvekPudorysu {
public:
    explicit tMeritko(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another scale bar.
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Squared distance from the bar.
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 1 : 0; }
    /// The far end of the bar.
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    int32_t DejTypCary(int16_t Cara) const override { return 0x4001; }
    /// Dragging the far end sets the length in whole divisions, at least one.
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override {
        return tParam::NezrcadlitPrvek | tParam::BodVlozeni | tParam::EditovatelneVrcholy;
    }
    /// A new bar on a print layout sheet takes the sheet's larger defaults.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    /// The oldest project format: the length and the place of the numbers.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    /// Files before 6195 had no own scale: a bar on a sheet gets 1:1000.
    /// Called after reading, while the file's version code is still set.
    void Oprav(bool& Opravil, bool& Odstranil) override;

    /// Metres per element unit: 1 in the plan, the scale / 1000 on a sheet.
    double MeritkovyKoeficient() const;

    /// The sizes of a new bar; a file with a size that is not a number gets these.
    static constexpr double kVychoziSirka = 10, kVychoziVelikostPisma = 0.8, kVychoziNejmensiDilek = 1;
    double Sirka = kVychoziSirka;
    double VelikostPisma = kVychoziVelikostPisma;
    QString Pismo;
    uint8_t Umisteni = 0;  ///< numbers 0 above the bar, 1 below
    double NejmensiDilek = kVychoziNejmensiDilek;
    bool DvojitaCara = true;
    bool VybarvitPrvnich10 = true;
    double PouzitMeritko = 0;  ///< 0.001 or less: the sheet's largest print area
};
