#pragma once
// What the annotation and drafting elements ask of the subsystems above
// them: the project's north angle, the largest print area of a layout sheet,
// terrain heights and slopes, the Latin names of plants and the configured
// fonts. The start-up installs it (the layouts and the terrain answer
// through it once they exist); a bare model keeps the defaults: north up,
// 1:100, no terrain, no plant names, "Arial". Positions go through the
// project's position service, hatching through the document's area hatching.
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tPlatno;
class tStream;
class tObjektQv;
class tProjektZaklad;
class tRozvrzeniTisku;

/// The north angle of a project document's drawing settings; 0 for any other project.
double SeverDokumentu(tProjektZaklad* aProjekt);

/// The annotation elements' view of the subsystems above them. The start-up
/// installs it; its defaults are those of a bare model.
class iSluzbyAnotaci {
public:
    virtual ~iSluzbyAnotaci() = default;
    /// The project's north angle in degrees (0: north is up); by default the
    /// drawing settings of a project document, 0 for any other project.
    virtual double SeverProjektu(tProjektZaklad* aProjekt) const { return SeverDokumentu(aProjekt); }
    /// The scale denominator of the sheet's largest print area (100 without one).
    virtual double MeritkoNejvetsiOblasti(tRozvrzeniTisku* aRozvrzeni) const { return 100; }
    /// The rotation in radians of the sheet's largest print area (0 without one).
    virtual double UhelOtoceniProSeverkuRad(tRozvrzeniTisku* aRozvrzeni) const { return 0; }
    /// Terrain height at a plan point, relative or above sea level; 0 without terrain.
    /// (By default the project's active terrain answers.)
    virtual double ZjistiVysku(tProjektZaklad* aProjekt, double x, double y, bool aNadmorska) const;
    /// Terrain slope at a plan point as a ratio; the triangle hint is read and updated.
    virtual double ZjistiSklon(tProjektZaklad* aProjekt, double x, double y, int32_t& aLastTroj) const;
    /// The Latin name of the plant of a databank index (beyond the bank: the
    /// project's own plants); false when there is no such plant.
    virtual bool LatinskyNazevRostliny(tProjektZaklad* aProjekt, int32_t aIndex, QString& aNazev) const {
        return false;
    }
    /// Configured fonts of new texts (also north arrows and dimensions) and
    /// of new scale bars, read when an element is made.
    virtual QString PismoText() const { return QStringLiteral("Arial"); }
    virtual QString PismoMeritko() const { return QStringLiteral("Arial"); }
    /// The configured font of new section lines' designations.
    virtual QString PismoPrurezTerenem() const { return QStringLiteral("Arial"); }
    /// The configured font of new title blocks.
    virtual QString PismoPopisovePole() const { return QStringLiteral("Arial"); }
    /// The report language of the settings: 1 Slovak, otherwise Czech.
    virtual int JazykSestavy() const { return 0; }
};

/// Segment callback of WalkPolyline: Ctx is a tDynAxyF; both end points are
/// appended, a repeat of the last point skipped.
void LineSegmentToDynAxyF(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);

/// (x, y) turned about the origin by the angle (radians).
tBod Otoc(double x, double y, double uhel);

/// The 3D colour of the drawing tools: BGRA from 5077 on, one palette byte before.
TAlphaColor ReadBarva3D(tStream& s);

/// The installed service (or the default).
const iSluzbyAnotaci& SluzbyAnotaci();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujSluzbyAnotaci(const iSluzbyAnotaci* aSluzba);

/// The configured font when it is installed, else "Arial".
QString NainstalovanePismo(const QString& aPismo);

class tStream;
/// Reads a font name stored as ReadStringFromStream reads it. Most elements
/// of a plan keep the font they were made with: a record that holds aPismo's
/// very characters, or those of the last font this thread read, gives that
/// name itself, its characters shared instead of a copy allocated for each
/// element (an element made for the read has no font of its own yet).
QString CtiPismo(tStream& s, bool ansi, const QString& aPismo);

/// A format text with one numeric conversion per value ("%.2n m, %.2f°"),
/// formatted in the user's number format.
QString FormatujHodnoty(const char* aFormat, std::initializer_list<double> aHodnoty);
