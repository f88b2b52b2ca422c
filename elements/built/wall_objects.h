#pragma once
// Windows, doors, bands and other objects set into the walls of a building:
// each sits on one side of its owner's outline, may repeat along the side
// and up the wall, is stored inside its owner's record, shows in the plan as
// a line along the side and cuts its opening into the owner's wall in 3D.
#include <QString>
#include <memory>
#include <vector>

#include "elements/built/outline_walls_gl.h"

class tMaterial;
class tStream;
class tPlatno;
class tObjektQv;
class tVlastniTexturyPouziteVProjektu;

class tObjektNaZdi {
public:
    tObjektNaZdi();
    virtual ~tObjektNaZdi();
    tObjektNaZdi(const tObjektNaZdi&) = delete;
    tObjektNaZdi& operator=(const tObjektNaZdi&) = delete;

    /// The most copies in each direction and muntins of each kind that are
    /// drawn, the largest the dialog gives; a file or the clipboard may
    /// hold more, which are kept as they are. (A thousand copies each way
    /// took 65 s to draw in the dialog's view of the side.)
    static constexpr int32_t kNejviceKopii = 100;
    static constexpr int32_t kNejvicePricek = 20;

    virtual void Get(tStream& s);
    virtual void Put(tStream& s) const;
    /// Every field, the materials copied.
    void Assign(const tObjektNaZdi& z);

    double SirkaObjektuCelkem() const { return RamSirkaVlevo + Sirka + RamSirkaVpravo; }
    double VyskaObjektuCelkem() const { return RamSirkaDole + Vyska + RamSirkaNahore; }
    bool JePruhledny() const;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu& aKam) const;
    /// The hole outlines of the copies on the side from Zacatek to Konec (plan points).
    void PripravOtvory(tMglDynAxyz_D_List& Kam, const tBod& Zacatek, const tBod& Konec, double RelVyska,
                       double MinVyskaStrany, double MaxVyskaStrany) const;
    /// The plan line of every column along its side of the owner (absolute vertices).
    void Zobraz(tPlatno& Kde, const tObjektQv& Prvek, double VyskaOd, double VyskaDo, bool Vybrano) const;
    /// The copies in 3D in the side's local frame (x along the side from its
    /// end vertex, y the height, z out of the wall face); MaxVyskaStrany is
    /// absolute here.
    void Zobraz_GL(tPlatno& Kde, const tMaterial& ZakladniMaterial, double RelVyska, double DelkaStrany,
                   double MinVyskaStrany, double MaxVyskaStrany) const;

    /// The front view, as the dialogs show it, in the canvas's pen with the
    /// first copy's lower-left corner (frame included) at (x, y) of the
    /// side's plane: the frame, the opening filled with the fill's colour,
    /// the sash border and the muntins; every copy, or the first only.
    void ZobrazNahled(tPlatno& Kde, double x, double y, bool VsechnyKopie) const;

    /// The muntin positions as the user edits them: percentages in the
    /// locale's number format joined by its list separator and a blank.
    QString PrickyPoziceSvisleText() const;
    QString PrickyPoziceVodorovneText() const;
    void SetPrickyPoziceSvisleText(const QString& aText);
    void SetPrickyPoziceVodorovneText(const QString& aText);

    int32_t Bod = 0;
    uint8_t Tvar = 0;
    QString Nazev;
    double Sirka = 1.2, Vyska = 1.4, LevyDolniX = 1.0, LevyDolniY = 0.8, KrokX = 2.0, KrokY = 2.5;
    int32_t PocetX = 1, PocetY = 1;
    std::unique_ptr<tMaterial> VyplnMaterial;
    double RamSirkaVlevo = 0, RamSirkaVpravo = 0, RamSirkaNahore = 0, RamSirkaDole = 0;
    double RamTloustka = 0.01;
    std::unique_ptr<tMaterial> RamMaterialVlevo, RamMaterialVpravo, RamMaterialNahore, RamMaterialDole;
    double VnitrekHloubka = 0.15;
    bool VnitrekDleStavbyVlevo = false, VnitrekDleStavbyVpravo = false, VnitrekDleStavbyNahore = false,
         VnitrekDleStavbyDole = false;
    std::unique_ptr<tMaterial> VnitrekMaterialVlevo, VnitrekMaterialVpravo, VnitrekMaterialNahore, VnitrekMaterialDole;
    double PrickyTloustkaVlevo = 0.08, PrickyTloustkaVpravo = 0.08, PrickyTloustkaSvisle = 0.05;
    int32_t PrickyPocetSvislych = 1;
    std::vector<double> PrickyPoziceSvisle;
    double PrickyTloustkaNahore = 0.08, PrickyTloustkaDole = 0.08, PrickyTloustkaVodorovne = 0.05;
    int32_t PrickyPocetVodorovnych = 0;
    std::vector<double> PrickyPoziceVodorovne;
    std::unique_ptr<tMaterial> PrickyMaterialVnejsi, PrickyMaterialVnitrni;
    tZobrazeniOtvoruVPudorysu PudorysZnazornit = tZobrazeniOtvoruVPudorysu::zopAutomaticky;
    tSmerOteviraniDveri PudorysSmerOteviraniDveri = tSmerOteviraniDveri::sodDovnitr;
    tZpusobOteviraniDveri PudorysZpusobOteviraniDveri = tZpusobOteviraniDveri::zodZadne;

private:
    std::vector<tMaterial*> Materialy() const;
};

/// The owning list of the wall objects of one building element; also the
/// openings it cuts into the walls of the shared wall builder.
class tObjektyNaZdi : public iOtvoryVeZdech {
public:
    int32_t Count() const { return int32_t(fObjekty.size()); }
    tObjektNaZdi* Items(int32_t i) const { return fObjekty[size_t(i)].get(); }
    /// Appends the object (nothing for none); one without a name first gets
    /// the next free name of its kind (0 window, 1 door, 2 band, else object).
    void Pridej(std::unique_ptr<tObjektNaZdi> Obj, int aDruh = 0);
    /// The kind's word and one more than the highest number that other
    /// objects named after that word carry ("Okno 3").
    void ZmenNazevPodleDruhu(tObjektNaZdi& Obj, int aDruh) const;
    /// Takes the object out of the list and frees it (nothing when it is not in it).
    void Odeber(const tObjektNaZdi* Obj);
    /// By side, then by the position along the side, then by height.
    void Serad();
    /// Deep copies of the source's objects in place of this list's.
    void KopirujOd(const tObjektyNaZdi& Zdroj);
    /// After the owner's line 0 was reversed (OpravSmer): each object moves to
    /// the new number of its side and its position along the side is measured
    /// from the other end, so it stays at the same place of the same wall.
    void PoObraceniObrysu(const tObjektQv& Prvek);
    /// Int32 count, then the records; the count is bounded by the bytes left.
    void Put(tStream& s) const;
    void Get(tStream& s);
    bool JePruhledny() const;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu& aKam) const;
    void PripravOtvory(tMglDynAxyz_D_List& Diry, int32_t Strana, double x1, double y1, double x2, double y2,
                       double RelVyska, double zB, double zH) const override;
    void Zobraz(tPlatno& Kde, const tObjektQv& Prvek, double VyskaOd, double VyskaDo, bool Vybrano) const;
    /// Every object in 3D on its side of the owner's line 0; the caller has
    /// moved the matrix to the owner's position. MaxVyskaStrany counts from
    /// RelVyska; IRub draws the faces with culling off.
    void Zobraz_GL(tPlatno& Kde, const tObjektQv& Prvek, const tMaterial& ZakladniMaterial, double RelVyska,
                   double MinVyskaStrany, double MaxVyskaStrany, double NadTerenem, bool IRub) const;

private:
    std::vector<std::unique_ptr<tObjektNaZdi>> fObjekty;
};

/// The side of the owner's line 0 that an object on side aBod sits on, as
/// absolute plan points A (vertex aBod) and B (the next vertex); false when
/// aBod is no side of the outline, a vertex of it is a curve point or the
/// side has no length.
bool StranaObjektu(const tObjektQv& Prvek, int32_t aBod, tBod& A, tBod& B);

/// The ends of the panes of a length divided by n muntins of width w, each
/// measured from the start: the muntins at the percentages p (evenly where p
/// has no entry), the last end the length itself, sorted.
std::vector<double> PaneEnds(double len, int32_t n, double w, const std::vector<double>& p);
