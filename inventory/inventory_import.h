#pragma once
// Importing a surveyed tree inventory from a spreadsheet: each data row
// (one tree, a row planting or a group of trees) becomes a plant element of
// the plan with its inventory values, placed by plan coordinates, by GPS
// positions or along a named measuring line. Every row leaves a line in the
// protocol; a row with an error is reported and skipped, a warning does not
// stop the row. All new elements form one undo step.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class iOknoProjektu;
class tDreviny;
class tExcelImport;
class tProjekt;

/// The inventory fields a sheet column can be assigned to, in the order of
/// the dialog (and of the column recognition).
enum class tPoleInventarizace {
    InvKod, Lat, Kmen, Vyska, Sirka, NasazeniKoruny, Vek, Plocha, Pocet, SadHodnota, DidHodnota, Primka,
    SouradniceX, SouradniceY, GpsSirka, GpsDelka, ZdravotniStav, DoporucenyZasah, Poznamka,
};
constexpr int kPocetPoliInventarizace = 19;

/// The sheet column (from 1) of each field; 0 when the field is not imported.
using tSloupceInventarizace = std::array<int, kPocetPoliInventarizace>;

/// The header keywords that recognise a field's column (the dialog's table).
QStringList KlicovaSlovaPole(tPoleInventarizace aPole);
/// The recognised columns of a header row (the GPS pair only with aGps):
/// for each field its keywords in order, each sought in the header texts
/// with every "-" removed, a to z without regard to case.
tSloupceInventarizace RozpoznejSloupce(const QStringList& aHlavicky, bool aGps);

/// The mean of the numbers of a text ("14", "10 - 20" gives 15); 0 without any.
double CtiCisloCiRozpeti(const QString& aText);

struct tVolbyImportuInventarizace {
    /// 0 the trunk cell is a circumference in cm, 1 a diameter in m, 2 in mm.
    int Kmen = 0;
    /// Positive perpendicular offsets lie to the right of the measuring line.
    bool KladnaXVpravo = true;
    /// Groups given by two points and an area: a rectangle with sides along
    /// the axes (false: the points are centres of two opposite sides).
    bool ObdelnikRovnobezny = true;
    /// The layer of the new elements.
    int Vrstva = 0;
};

/// The name column and either both plan columns or both GPS columns (with a
/// project GPS position) are assigned.
bool ImportInventarizaceLzeProvest(const tSloupceInventarizace& aSloupce, bool aGps);

/// Imports the data rows (from row 2) of the sheet into the project's plan
/// in aOkno, unselecting what was selected, and returns the protocol.
/// aPrubeh is told the number of rows done after each row.
QStringList ImportujInventarizaci(tProjekt& aProjekt, iOknoProjektu* aOkno, const tExcelImport& aList,
                                  const tSloupceInventarizace& aSloupce, const tVolbyImportuInventarizace& aVolby,
                                  tDreviny& aBanka, const std::function<void(int)>& aPrubeh = {});
