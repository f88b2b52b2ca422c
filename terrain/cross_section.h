#pragma once
// A terrain cross-section: the terrain surface cut by a vertical plane along
// the straight segments of a section line. Each segment yields the profile
// parts that lie over one terrain triangle each; the parts are sorted by
// segment and station and neighbours of equal slope are joined. The model is
// built for one drawing and freed after it. The display parameters of a
// cross-section drawing are kept and stored by the layout cross-section.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"

class tPlatno;
class tStream;
class tTeren;
class tTrojuhelnikTerenu;
class tTerenPrurezParametryZobrazeni;

/// One straight segment of the section line.
class tTerenPrurezSegment {
public:
    tTerenPrurezSegment(int32_t aSegmentId, double aPozicePocatku, double aX1, double aY1, double aX2, double aY2);

    int32_t SegmentId() const { return fSegmentId; }
    double PoziceZacatku() const { return fPoziceZacatku; }
    double X1() const { return fX1; }
    double Y1() const { return fY1; }
    double X2() const { return fX2; }
    double Y2() const { return fY2; }
    double Delka() const { return fDelka; }

private:
    int32_t fSegmentId;
    double fX1, fY1, fX2, fY2;
    double fPoziceZacatku;
    double fDelka;
};

/// The segments by number; owns them.
class tTerenPrurezSegmenty {
public:
    /// Adds the segment; a number already present raises an error.
    tTerenPrurezSegment* Pridej(std::unique_ptr<tTerenPrurezSegment> aSegment);
    /// The segment of the number; nullptr when none.
    const tTerenPrurezSegment* Najdi(int32_t aSegmentId) const;
    int32_t Count() const { return int32_t(fSegmenty.size()); }
    void Clear() { fSegmenty.clear(); }
    /// The sum of the segments' lengths (0 when empty).
    double CelkovaDelka() const;

private:
    std::map<int32_t, std::unique_ptr<tTerenPrurezSegment>> fSegmenty;
};

/// One profile part: the piece of a segment over one triangle, or several
/// joined such pieces. Stations are measured from the start of its segment.
class tTerenPrurezCast {
public:
    tTerenPrurezCast(int32_t aSegmentId, double aPoziceOd, double aVyskaOd, double aPoziceDo, double aVyskaDo,
                     double aX1, double aY1, double aX2, double aY2);

    /// Extends the part by the following one (its end); nothing for nullptr.
    void PripojDalsiCast(const tTerenPrurezCast* aDruhaCast);

    int32_t SegmentId() const { return fSegmentId; }
    double PoziceOd() const { return fPoziceOd; }
    double VyskaOd() const { return fVyskaOd; }
    double PoziceDo() const { return fPoziceDo; }
    double VyskaDo() const { return fVyskaDo; }
    double X1() const { return fX1; }
    double Y1() const { return fY1; }
    double X2() const { return fX2; }
    double Y2() const { return fY2; }
    double Delka() const { return fDelka; }
    double SklonProcent() const { return fSklonProcent; }
    int8_t SklonZnamenko() const { return fSklonZnamenko; }

private:
    void SpocitejDelkuASklon();

    int32_t fSegmentId;
    double fPoziceOd, fVyskaOd, fPoziceDo, fVyskaDo;
    double fX1, fY1, fX2, fY2;
    double fDelka = 0;
    double fSklonProcent = 0;
    int8_t fSklonZnamenko = 0;
};

/// The order of parts: by segment, then start station, then end station.
class tTerenPrurezCastComparer {
public:
    static int Compare(const tTerenPrurezCast& Left, const tTerenPrurezCast& Right);
};

/// The profile parts in order; owns them.
class tTerenPrurezCasti {
public:
    void Pridej(std::unique_ptr<tTerenPrurezCast> aCast);
    void Serad();
    /// Joins neighbours of one segment whose slopes agree in size and sign.
    void SpojStejneSklony();
    /// The smallest and largest part height; both 0 when empty.
    void DejNejmensiANejvetsiVysku(double& NejmensiVyska, double& NejvetsiVyska) const;

    int32_t Count() const { return int32_t(fCasti.size()); }
    const tTerenPrurezCast& operator[](int32_t i) const { return *fCasti[size_t(i)]; }
    bool Prazdne() const { return fCasti.empty(); }
    const tTerenPrurezCast& First() const { return *fCasti.front(); }
    const tTerenPrurezCast& Last() const { return *fCasti.back(); }

private:
    std::vector<std::unique_ptr<tTerenPrurezCast>> fCasti;
};

/// The whole cross-section over one terrain (referenced; may be none).
class tTerenPrurezCely {
public:
    explicit tTerenPrurezCely(tTeren* aTeren);

    /// Adds a segment and its profile parts; nullptr without a terrain.
    const tTerenPrurezSegment* PridejSegment(int32_t aSegmentId, double aPozicePocatku, double x1, double y1, double x2,
                                             double y2);
    void PridejCast(int32_t aSegmentId, double aPoziceOd, double aVyskaOd, double aPoziceDo, double aVyskaDo,
                    double aX1, double aY1, double aX2, double aY2);

    /// Draws the profile diagram into the box (x1, y1) top-left to (x2, y2)
    /// bottom-right; the size it used goes to PouzitaSirka and PouzitaVyska
    /// (left alone when the section has no length).
    void Zobraz(tPlatno& Kde, double x1, double y1, double x2, double y2,
                const tTerenPrurezParametryZobrazeni& Parametry, TAlphaColor BarvaPozadi, const QString& NazevPrurezu,
                double& PouzitaSirka, double& PouzitaVyska);

    tTeren* Teren() const { return fTeren; }
    const tTerenPrurezSegmenty& Segmenty() const { return fSegmenty; }
    double CelkovaDelkaSegmentu() const { return fCelkovaDelkaSegmentu; }
    const tTerenPrurezCasti& Casti() const { return fCasti; }
    tTerenPrurezCasti& Casti() { return fCasti; }

private:
    /// A triangle of the terrain with its plan envelope.
    struct tTrojuhelnikSObalkou {
        tTrojuhelnikTerenu* t;
        double minX, minY, maxX, maxY;
    };
    /// The terrain's triangles in list order, gathered at the first segment:
    /// each further segment looks only at their envelopes, not at every
    /// element of the terrain.
    const std::vector<tTrojuhelnikSObalkou>& Trojuhelniky();

    tTeren* fTeren;
    std::vector<tTrojuhelnikSObalkou> fTrojuhelniky;
    bool fTrojuhelnikySebrany = false;
    tTerenPrurezSegmenty fSegmenty;
    double fCelkovaDelkaSegmentu = 0;
    tTerenPrurezCasti fCasti;
};

/// The cross-section of a polyline (absolute plan vertices) over the terrain:
/// one segment per pair of neighbouring vertices, parts sorted and joined.
std::unique_ptr<tTerenPrurezCely> PripravCelyPrurezZBodu(tTeren* aTeren, const std::vector<double>& aXY);

/// The largest scale denominator and fill opacity the project keeps; a
/// larger one, or one not a number, is read back as the default.
inline constexpr double kNejvetsiMeritkoPrurezu = 1e9;
inline constexpr double kNejvetsiKrytiPrurezu = 1e6;

/// The display parameters of a cross-section drawing. Lengths and font sizes
/// in sheet millimetres; colours 0xAARRGGBB, alpha 0 = no colour of its own.
class tTerenPrurezParametryZobrazeni {
public:
    tTerenPrurezParametryZobrazeni() { VychoziHodnoty(); }

    void VychoziHodnoty();
    void Assign(const tTerenPrurezParametryZobrazeni* aZdroj);
    void Put(tStream& s) const;
    void Get(tStream& s);

    double VnitrniOkraj;
    bool PouzitNadmorskouVysku;
    bool PevneMeritkoDelka;
    double MeritkoDelka;
    bool PevneMeritkoVyska;
    double MeritkoVyska;
    QString Pismo;
    double VelikostPisma;
    TAlphaColor BarvaPismaBgra;
    bool Tucne;
    bool Kurziva;
    QString Nadpis;
    double NadpisVelikostPisma;
    uint8_t NadpisZarovnani;
    QString PopisKotaTerenu;
    QString PopisSrovnavaciRovina;
    QString PopisStaniceni;
    QString PopisDelkaUseku;
    QString PopisSklonVProcentech;
    bool ZobrazitBarevnyPrechod;
    double PrechodKryti;
    TAlphaColor HlavniCaraBarvaBgra;
    TAlphaColor OstatniCaryBarvaBgra;
    bool ZobrazitVyskuNaKoncich;
    bool ZobrazitKotyTerenu;
    bool ZobrazitSrovnavaciRovinu;
    bool ZobrazitStaniceni;
    bool ZobrazitSklonVProcentech;
    bool ZobrazitDelkyUseku;
};

/// The title with every "*" replaced by "A-A'" for the designation A, or
/// removed for an empty designation.
QString NadpisSOznacenim(const QString& aNadpis, const QString& aOznaceni);
