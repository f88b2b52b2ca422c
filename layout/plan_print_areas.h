#pragma once
// The print areas of the plan: marks of the parts of the garden plan that
// print layout sheets show, a rectangle or an irregular polygon with a name.
// They are drawn in plan views only, never printed, exported or drawn on a
// sheet. A print area on a sheet finds its plan area by element id and asks
// it only what IRamecProTisk answers.
#include <QString>

#include "document/plan_element.h"
#include "document/polyline_element.h"

inline constexpr uint16_t kKodRamec = 900;
inline constexpr uint16_t kKodRamecNepravidelny = 893;

/// What a print area on a sheet asks of a plan print area.
class IRamecProTisk {
public:
    virtual ~IRamecProTisk() = default;
    virtual QString DejNazevRamce() const = 0;
    virtual QString DejDruhRamce() const = 0;
    virtual double DejSirkuRamce() const = 0;
    virtual double DejVyskuRamce() const = 0;
    virtual double DejLevyHorniRohRamceX() const = 0;
    virtual double DejLevyHorniRohRamceY() const = 0;
    /// The outline in plan coordinates.
    virtual tArrayOfDoublePoint DejBodyHranice() const = 0;
};

/// A rectangular print area; (X, Y) is its top-left corner, never rotated.
class tRamec : public tPrvekPudorysu, public IRamecProTisk {
public:
    explicit tRamec(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 8 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
    int32_t DejTypCary(int16_t) const override { return 0x4809; }
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 0x15; }
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    double SpocitejPlochu() override { return Sirka * Vyska; }
    double SpocitejDelku(bool) override { return 2 * (Sirka + Vyska); }
    void PripravObalku() override;

    QString DejNazevRamce() const override { return Nazev; }
    QString DejDruhRamce() const override;
    double DejSirkuRamce() const override { return Sirka; }
    double DejVyskuRamce() const override { return Vyska; }
    double DejLevyHorniRohRamceX() const override { return X; }
    double DejLevyHorniRohRamceY() const override { return Y; }
    tArrayOfDoublePoint DejBodyHranice() const override;

    QString Nazev;
    double Sirka = 10;
    double Vyska = 10;
};

/// An irregular print area: the outline is the element's first line.
class tRamecNepravidelny : public tLomenice, public IRamecProTisk {
public:
    explicit tRamecNepravidelny(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// One closed line of four vertices: a 10 x 10 m square about the position.
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno&) override {}

    QString DejNazevRamce() const override { return Nazev; }
    QString DejDruhRamce() const override;
    double DejSirkuRamce() const override;
    double DejVyskuRamce() const override;
    double DejLevyHorniRohRamceX() const override;
    double DejLevyHorniRohRamceY() const override;
    tArrayOfDoublePoint DejBodyHranice() const override;

    QString Nazev;
};

/// The plan print area interface of an element; nullptr for any other element.
IRamecProTisk* JakoRamecProTisk(tObjektQv* aPrvek);

/// The resource text of a new area's name, "Oblast pro tisk".
QString VychoziNazevRamce();
