#pragma once
// The title block of a drawing: a ruled table of the drawing's title data
// in one of four fixed layouts, with adjustable column and row boundaries,
// a standard font, per-text formatting, a background, an outer border band
// and an optional logo. On a print layout sheet its sizes are millimetres,
// in the plan metres; it turns only in quarter turns about its top-left
// corner.
#include <QString>
#include <array>
#include <memory>
#include <span>

#include "document/plan_element.h"
#include "elements/annotation/picture_holder.h"
#include "elements/annotation/title_block_cells.h"

inline constexpr uint16_t kKodPopisovePole = 8;

/// One area of a layout: a field's caption (Poradi 1) or value (2), or the
/// logo area (Pole 100, Poradi 0), in grid columns and rows.
struct tPopisovePole_DefiniceBunky {
    int Pole, Poradi, PoziceX, PoziceY, RozsahX, RozsahY;
};
inline constexpr int kPoleLogo = 100;

class tPopisovePole : public tPrvekPudorysu {
public:
    explicit tPopisovePole(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another title block.
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Squared distance from the nearest edge; the inside is no hit by itself.
    double HowFar(double ax, double ay) override;
    /// Line 0 the resize corner, 1 the column boundaries, 2 the row boundaries.
    int16_t DejPocetCar() const override { return 3; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    int32_t DejTypCary(int16_t) const override { return 0x4809; }
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return tParam::EditovatelneVrcholy | tParam::PevnyUhel | tParam::NezrcadlitPrvek; }
    /// A block inserted outside a print layout takes the plan's sizes.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    /// The oldest project format; the texts come from the import information.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    static int DejPocetSloupcu(int aTyp) { return aTyp >= 0 && aTyp <= 3 ? 6 : 0; }
    static int DejPocetRadku(int aTyp);
    /// The areas of a kind's layout (empty outside 0..3).
    static std::span<const tPopisovePole_DefiniceBunky> Rozlozeni(int aTyp);
    int16_t DejUhelNatoceni() const { return int16_t(Natoceni * 90); }
    double DejUhelNatoceniRad() const;
    /// Keeps the column boundaries at least 3 % apart and from the edges.
    void ZkontrolujPoziceSloupcu();
    /// The same for the current kind's rows, 4 % apart.
    void ZkontrolujPoziceRadku();
    void ObnovLogo() { Logo.Obnov(); }

    /// The sizes on a sheet (millimetres) and in the plan (metres).
    static constexpr double kSirkaRozvrzeni = 200, kVyskaRozvrzeni = 54, kStdVelikostRozvrzeni = 3.5,
                            kVnejsiOkrajRozvrzeni = 5;
    static constexpr double kSirkaPudorys = 20, kVyskaPudorys = 5.4, kStdVelikostPudorys = 0.35,
                            kVnejsiOkrajPudorys = 0.5;

    uint8_t Typ = 0;
    double Sirka = kSirkaRozvrzeni, Vyska = kVyskaRozvrzeni;
    QString Pismo;
    double StdVelikost = kStdVelikostRozvrzeni;
    int32_t StdPar = 0;
    tBunkyPopPoleObj BunkyObj;
    TAlphaColor PozadiBarvaBgra = 0;
    TAlphaColor VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = kVnejsiOkrajRozvrzeni;
    uint8_t Natoceni = 0;                                 ///< quarter turns counter-clockwise
    std::array<double, 5> PoziceSloupcu{};                ///< [i - 1]: boundary i in percent of Sirka
    std::array<std::array<double, 10>, 4> PoziceRadku{};  ///< [kind][i - 1]: boundary i in percent of Vyska
    tVlozenyObrazek Logo;

private:
    /// Boundary c of the columns (0 the left edge, the count the right) and r of the rows.
    double HraniceSloupce(int c) const;
    double HraniceRadku(int r) const;
    void NakresliLogo(tPlatno& Kde, double ax, double ay, double theta, const tPopisovePole_DefiniceBunky& d, int aModX,
                      int aModY);
};
