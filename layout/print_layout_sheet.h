#pragma once
// A print layout sheet: one drawing sheet of a project, a rectangle of a net
// size in millimetres on which print areas, views, legends, texts, north
// arrows and scale bars are placed. Positions on the sheet are millimetres
// with the origin at the sheet's centre, x to the right and y up. The project
// keeps its sheets in its list of print layouts; each sheet owns its
// elements, its layer visibility and its guide lines.
#include <QString>
#include <memory>
#include <vector>

#include "document/element_list.h"
#include "document/guide_lines.h"
#include "document/layers.h"
#include "document/plan_element.h"
#include "layout/page_metrics.h"

inline constexpr uint16_t kKodRozvrzeniTisku = 898;

class tPreruseniKresleni;
class tOblastTiskuVTisku;
class tProjekt;
class iTiskovaUloha;
class QPainter;
class QImage;

class tRozvrzeniTisku : public tPrvekPudorysu {
public:
    explicit tRozvrzeniTisku(tProjektZaklad* pr = nullptr);
    ~tRozvrzeniTisku() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another sheet: fields, elements (as records), layers, guide lines.
    void Assign(const tObjektQv* source) override;
    /// A sheet is never hit by a pick.
    double HowFar(double, double) override { return 1e20; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno&, double, double, double) override {}
    void Oprav(bool& Opravil, bool& Odstranil) override;
    void NahradVrstvu(int PuvodniVrstva, int NovaVrstva) override;
    void AktualizovatSeznamRostlin() override;
    void DejPouziteVlozeneDxf(QStringList* aKam) override;

    /// The sheet's own visibility when it uses one that holds a layer; else
    /// nullptr (the project's own visibility).
    const tViditelnostVrstev* DejViditelneVrstvy() const;
    void DejSouradniceRohu(double& x1, double& y1, double& x2, double& y2) const;
    /// The print area with the largest area on the sheet (the first of equal ones).
    tOblastTiskuVTisku* DejNejvetsiOblastTisku() const;
    double DejMeritkoNejvetsiOblasti() const;
    double DejUhelOtoceniProSeverkuRad() const;
    /// Makes the name unique among the sheets of the list.
    void VytvorJedinecnyNazev(const tPrvky* NadrazenePrvky, const QString& aTextKopie);
    /// Fits the sheet to its contents with a margin (1/10000 mm); false for an empty sheet.
    bool PrizpusobVelikost(tMm4 aMinOkraj, bool aPrizpusobitVodorovne, bool aPrizpusobitSvisle);

    // ---- output (every failure comes back as false with its Czech reason) ----

    // With aPreruseni the plan of the print areas (its map servers' waits
    // too) checks it as a view's drawing does; once it answers so, the
    // output ends with false and no reason (aChyba empty).

    /// Prints the chosen pages (1-based, in page-number order) as one job;
    /// a stopped job is cancelled, nothing of it is sent.
    bool VytiskniNove(const tInfoOStrance& s, tProjekt* pr, const tSeznamStranek& TisknoutStranky,
                      iTiskovaUloha& aUloha, QString& aChyba, tPreruseniKresleni* aPreruseni = nullptr);
    /// Draws one page onto a painter of aCil_Dpi dots per inch (s.DpiX/DpiY),
    /// rendered at the page resolution in tiles and stretched.
    bool VytiskniJednuStrankuNaCanvasNove(QPainter& aCil, int32_t aCisloStranky, const tInfoOStrance& s, tProjekt* pr,
                                          bool aJenNahled, QString& aChyba, tPreruseniKresleni* aPreruseni = nullptr);
    /// Draws the sheet as vectors onto the current page of a PDF painter set
    /// up with the export page metrics (the painter's resolution is s.DpiX).
    /// A stop leaves the page partial and still answers true: the caller
    /// asks its check.
    bool VytiskniJednuStrankuNaPdfDocumentNove(QPainter& aCil, const tInfoOStrance& s, tProjekt* pr, QString& aChyba,
                                               tPreruseniKresleni* aPreruseni = nullptr);
    /// Draws the whole sheet into the picture (its size chosen by the caller),
    /// on white or transparent.
    bool ExportujNove(tProjekt* pr, QImage& aCil, bool aNastavitBilePozadi, QString& aChyba,
                      tPreruseniKresleni* aPreruseni = nullptr);

    double SirkaMm() const { return Mm4NaMm(Sirka); }
    double VyskaMm() const { return Mm4NaMm(Vyska); }
    tMm4 MinimalniSirka() const { return AzKeKrajum ? Sirka : Sirka + MinLevy + MinPravy; }
    tMm4 MinimalniVyska() const { return AzKeKrajum ? Vyska : Vyska + MinHorni + MinDolni; }

    QString Nazev;
    tMm4 Sirka = 200 * kMm4, Vyska = 250 * kMm4;
    bool TisknoutRamecek = true;
    uint32_t RamecekBarvaBgra = 0xFF000000;
    bool TisknoutHraniceA4 = true;
    bool ZobrazithraniceA4 = true;
    uint32_t HraniceA4BarvaBgra = 0xFF000000;
    tMm4 MinHorni = 5 * kMm4, MinDolni = 5 * kMm4, MinLevy = 5 * kMm4, MinPravy = 5 * kMm4;
    bool AzKeKrajum = false;
    uint8_t ZarovnaniX = 0, ZarovnaniY = 0;
    tMm4 PresahX = 5 * kMm4, PresahY = 5 * kMm4;
    bool PresahZnacky = true;
    uint32_t PresahZnackyBarvaBgra = 0xFFFF0000;
    bool ZobrazitPrvkyVykresu = true;
    tPrvky Prvky;
    bool ViditelneVrstvyPouzit = false;
    tViditelnostVrstev ViditelneVrstvy;
    int32_t Poradi = 0;
    bool Oznaceno = false;
    uint8_t BarevneOdliseni = 255;
    tVodiciCary VodiciCary;
};

/// The resource text of a new sheet's name, "Rozvržení tisku".
QString VychoziNazevRozvrzeni();

/// Before a sheet is shown, printed or exported: the project recomputes its
/// plants' numbers, redraws its windows and updates its elements' plant
/// lists, so that the numbers and legend tables on the sheet are current.
void PripravCislaRostlinProVystup(tProjekt& aProjekt);

/// Sheets in a chosen order; refers to the project's sheets, owns none.
class tRozvrzeniTiskuSeznamSerazeny : public std::vector<tRozvrzeniTisku*> {
public:
    void Serad(bool aOpacneRazeni);
    void SeradAbecedne(bool aSestupne);
    int32_t NejvyssiPoradi() const;
    void PoznamenejPoradi();
};

/// Names compared case-insensitively for a..z only.
int PorovnejNazvyRozvrzeni(const QString& a, const QString& b);
