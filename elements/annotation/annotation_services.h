#pragma once
// What the annotation and drafting elements ask of the subsystems above
// them: the project's north angle, the largest print area of a layout sheet,
// terrain heights and slopes, the geodata conversions, the Latin names of
// plants, the configured fonts and how selected elements show their
// hatching, and the filling of an area by a hatching. The shell, the
// layouts, the terrain, the geodata and the plant databank fill this record
// at start-up; a bare model (and a test) keeps the defaults: north up,
// 1:100, no terrain, no conversion, no plant names, "Arial", no fill.
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tPlatno;
class tStream;
class tUniCanvas;
class tObjektQv;
class tProjektZaklad;
class tRozvrzeniTisku;
class tSrafovaniVPudoryseObj;

/// The north angle of a project document's drawing settings; 0 for any other project.
double SeverDokumentu(tProjektZaklad* aProjekt);

struct tSluzbyAnotaci {
    /// The project's north angle in degrees (0: north is up); by default the
    /// drawing settings of a project document, 0 for any other project.
    double (*SeverProjektu)(tProjektZaklad* aProjekt) = &SeverDokumentu;
    /// The scale denominator of the sheet's largest print area (100 without one).
    double (*MeritkoNejvetsiOblasti)(tRozvrzeniTisku* aRozvrzeni) = nullptr;
    /// The rotation in radians of the sheet's largest print area (0 without one).
    double (*UhelOtoceniProSeverkuRad)(tRozvrzeniTisku* aRozvrzeni) = nullptr;
    /// Terrain height at a plan point, relative or above sea level; 0 without terrain.
    double (*ZjistiVysku)(tProjektZaklad* aProjekt, double x, double y, bool aNadmorska) = nullptr;
    /// Terrain slope in percent at a plan point; the triangle hint is read and updated.
    double (*ZjistiSklon)(tProjektZaklad* aProjekt, double x, double y, int32_t& aLastTroj) = nullptr;
    /// WGS-84 position of a point given in metres east and north of an origin.
    bool (*MetresToGpsPosition)(double aSirka0, double aDelka0, double aVychod, double aSever, double& aSirka,
                                double& aDelka) = nullptr;
    /// The Latin name of the plant of a databank index (beyond the bank: the
    /// project's own plants); false when there is no such plant.
    bool (*LatinskyNazevRostliny)(tProjektZaklad* aProjekt, int32_t aIndex, QString& aNazev) = nullptr;
    /// Fills a closed polygon (plan coordinates) with the hatching on the
    /// target's canvas, for the given owner element.
    void (*VysrafujZadanouOblast)(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody,
                                  int32_t aPocet, tObjektQv* aVlastnik) = nullptr;

    /// Configured fonts of new texts (also north arrows and dimensions) and of new scale bars.
    QString PismoText = QStringLiteral("Arial");
    QString PismoMeritko = QStringLiteral("Arial");
    /// Selected elements draw their hatching too, at this share of the opacity.
    bool SrafyVybranychPrvkuZobrazit = true;
    float SrafyVybranychPrvkuKryti = 1.0f;
};

/// Multiplies the canvas opacity for a scope; on every way out the previous
/// opacity comes back and the brush is left clear.
class tObnovaPlatna {
public:
    tObnovaPlatna(tUniCanvas& aCanvas, float aFaktor);
    ~tObnovaPlatna();
    tObnovaPlatna(const tObnovaPlatna&) = delete;
    tObnovaPlatna& operator=(const tObnovaPlatna&) = delete;

private:
    tUniCanvas& fCanvas;
    float fOpacity;
};

/// Segment callback of WalkPolyline: Ctx is a tDynAxyF; both end points are
/// appended, a repeat of the last point skipped.
void LineSegmentToDynAxyF(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);

/// (x, y) turned about the origin by the angle (radians).
tBod Otoc(double x, double y, double uhel);

/// The 3D colour of the drawing tools: BGRA from 5077 on, one palette byte before.
TAlphaColor ReadBarva3D(tStream& s);

/// The program-wide record.
tSluzbyAnotaci& SluzbyAnotaci();

/// The configured font when it is installed, else "Arial".
QString NainstalovanePismo(const QString& aPismo);

/// A format text with one numeric conversion per value ("%.2n m, %.2f°"),
/// formatted in the user's number format.
QString FormatujHodnoty(const char* aFormat, std::initializer_list<double> aHodnoty);
