#pragma once
// A legend table placed on a print layout sheet: the project's plant legend
// as a table of chosen columns, with a title, column headings and plant
// group captions, in fonts given in sheet millimetres. A long table is cut
// into up to 50 parts placed anywhere on the sheet; the lines flow from one
// part into the next. The table builds its own working legend, again after
// every project operation.
#include <array>
#include <memory>
#include <vector>

#include "document/legend_record.h"
#include "document/plan_element.h"

inline constexpr uint16_t kKodVlozenaLegenda = 50;

class QString;
class tProjekt;
class tUniCanvas;
class tViditelnostVrstev;
struct tUniTextLayoutParams;

/// The longest start of the text of p, cut at a character boundary, that the
/// canvas lays out within aSirka on one line; the whole text when it fits or
/// when the canvas measures no texts.
QString TextDoSirky(tUniCanvas& cv, const tUniTextLayoutParams& p, double aSirka);

/// One part of the table (a block of lines).
struct tVlozenaLegendaCast {
    double Vyska = 200;
    double PoziceX = 0;  ///< top-left corner, relative to the element position
    double PoziceY = 0;
    double SpocitanaVyska = -1;  ///< height the content took in the last layout; -1 not computed
    void VymazSpocitaneHodnoty() { SpocitanaVyska = -1; }
};

class tVlozenaLegenda : public tPrvekPudorysu {
public:
    static constexpr int kSloupcu = 14;
    static constexpr int kKategorii = 7;
    static constexpr int kMaxCasti = 50;
    /// The font sizes (mm) and the line spacing (% of the item font) the
    /// table takes, from its dialog or a file: a zero or negative one drew
    /// no text or stacked the lines on one another.
    static constexpr double kNejmensiVelikostPisma = 0.1, kNejvetsiVelikostPisma = 1e6;
    static constexpr double kNejmensiRadkovani = 10, kNejvetsiRadkovani = 1e6;

    explicit tVlozenaLegenda(tProjektZaklad* pr = nullptr);
    ~tVlozenaLegenda() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return int16_t(Casti.size()); }
    int32_t DejPocetBodu(int16_t) const override { return PocetSloupcu + 2; }
    tBodCary DejBodCary(int16_t Cara, int32_t Poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t) const override { return 18441; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 21; }
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    void AktualizovatSeznamRostlin() override;

    int PocetCasti() const { return int(Casti.size()); }
    /// Clamped to 1..50; new parts follow the last one 210 mm to the right.
    void SetPocetCasti(int aPocet);
    /// The width of the shown columns.
    double Sirka() const;
    void PripravObsahSloupcu();
    void ZrusPripravenouLegendu() { Leg.reset(); }
    void PripravLegendu(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost, bool aVynutitPrepocitani);
    void VymazSpocitaneHodnoty();
    double DejUhelNatoceni() const { return 0; }
    /// The working legend (nullptr until the table is drawn).
    const tLegenda* Legenda() const { return Leg.get(); }

    int32_t SpocitaneHodnotyPro = -1;
    std::vector<tVlozenaLegendaCast> Casti{tVlozenaLegendaCast{}};
    QString PolozkyPismo;
    double PolozkyVelikostPisma = 4;
    double PolozkyRadkovaniProcent = 120;
    QString HlavniNadpisText;
    QString HlavniNadpisPismo;
    double HlavniNadpisVelikostPisma = 6.4;
    double HlavniNadpisMezeraPod = 2.5;
    uint32_t PozadiBarvaBgra = 0;
    uint32_t VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = 5;
    uint8_t Natoceni = 0;
    /// Per column kind 1..14 (index kind - 1).
    std::array<double, kSloupcu> SirkySloupcu{};
    std::array<QString, kSloupcu> NadpisySloupcu{};
    std::array<uint8_t, kSloupcu> ZarovnaniSloupcu{};
    std::array<bool, kSloupcu> PovoleneSloupce{};
    /// The column kinds in display order.
    std::array<int32_t, kSloupcu> PoradiSloupcu{};
    tRostlinyVLegende RostlinyVLegende = tRostlinyVLegende::rvlVsechny;
    bool ZahrnoutIVykacene = false;
    std::array<bool, kKategorii> ZahrnoutKategorie{true, true, true, true, true, true, true};
    bool TisknoutNazvyKategorii = true;
    bool TisknoutRamecky = false;
    bool TisknoutNadpisySloupcu = true;
    bool TisknoutZkratkyKusu = true;
    QString ZkratkaKusu = QStringLiteral("ks");
    bool PotlacitNulove = true;
    tPotlacitNuloveVLegende PotlacitNulovePodlePole = tPotlacitNuloveVLegende::PodleZobrazenych;
    /// Derived: the shown column kinds in display order.
    int32_t PocetSloupcu = 4;
    std::array<int32_t, kSloupcu> ObsahSloupcu{};

private:
    /// One pass of the layout: measures the parts, and draws when Kde is given.
    void Rozvrhni(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost, tPlatno* Kde);
    /// Sum of the widths of the first n shown columns.
    double SirkaPrvnich(int n) const;
    tProjekt* ProjektTabulky() const;
    std::unique_ptr<tLegenda> Leg;
};
