#pragma once
// A sprinkler: the point element of an irrigation network that waters a
// circle, a circular sector or a rectangle. It carries the technical data of
// its model (usually taken over from the sprinkler catalogue), the radius and
// angle limits of the model within which the user sets the spray, its
// irrigation section and its label.
#include <QString>

#include "document/irrigation_interfaces.h"
#include "irrigation/connectable_element.h"
#include "irrigation/sprinkler_catalogue.h"
#include "plantdb/label_position.h"

inline constexpr uint16_t kKodZavlahaPostrikovac = 45;
/// A full circle (degrees): a spray angle and a model's angle limits go no
/// further, as the sprinkler catalogue keeps them.
inline constexpr double kPlnyUhelPostrikovace = 360;

class tZavlahaPostrikovac : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
public:
    explicit tZavlahaPostrikovac(tProjektZaklad* pr = nullptr) : tZavlahaNapojovanyPrvek0(pr) {}

    void Put(tStream& s) const override;
    /// The section from 4102 on, the label from 4106 on.
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Line 0 the spray handles, line 1 the insertion point, line 2 the label.
    int16_t DejPocetCar() const override { return VynesenaKota && !PotlacitKotu ? 3 : 2; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override { return Cara == 1 ? 0x4801 : 0x4809; }
    bool PovolenoOrto(int16_t, int32_t) const override { return false; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 17; }
    void DejNazevSekce(QString& aNazev) const override { aNazev = Sekce; }

    /// Brings radius, angle and rectangle into the model's limits.
    void ZkontrolujDataPodleLimitu();
    /// The label text as the project's labelling asks.
    QString TextPopisku(const tProjektZaklad* aProjekt) const;
    /// True for a full circle.
    bool CelyKruh() const { return UhelPostrikovace == 360; }

    tZavlahyTypPostrikovace Typ = tpPostrikovacKruh;
    QString Vyrobce, Model, Popis;
    double PrumerPotrubi = 0.75;
    tZavlahyTypZavitu Zavit = tzZavitNezadany;
    double Tlak = -1, Prutok = -1, Vysuv = -1;
    double Polomer = 4, PolomerOd = 1, PolomerDo = 50;
    double UhelPostrikovace = 360, UhelOd = 20, UhelDo = 360;
    double Sirka = 5, Delka = 3;
    double Cena = -1;
    QString Sekce;
    double VelikostVPudoryse = 0.6;
    tKota Kota;
    bool VynesenaKota = false;
    bool PotlacitKotu = false;
};
