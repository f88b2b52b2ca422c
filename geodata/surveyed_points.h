#pragma once
// Surveyed terrain points in and out: the point lists of surveyors (text in
// columns, with the connecting lines of the two DMT companion files), GPX
// waypoints, the conversion of a point between the file's S-JTSK grid and the
// plan, the creation of the terrain's points and edges as one undo step, and
// the point list written back in S-JTSK. The wizards of geodata/ui work
// through these.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class iOknoProjektu;
class tProjekt;
class tTeren;

/// One point read from a text file: the number as read, the values of the X
/// and Y columns, the height and the note.
struct tJtskBodObj {
    double n = 0, x = 0, y = 0, z = 0;
    QString Poznamka;
};

/// One connecting line of a companion file: the point numbers of its ends.
struct tJtskSpojniceObj {
    int32_t CisloBodu1 = 0, CisloBodu2 = 0;
};

/// One GPX waypoint.
struct tGpxBod {
    double Sirka = 0, Delka = 0, Vyska = 0;
    bool VyskaZadana = false;
    QString Jmeno, Popis, Komentar;
};

/// The columns (1-based, 0: not in the file) of a point list.
struct tSloupceJtsk {
    int32_t Cislo = 1, Y = 2, X = 3, Vyska = 4, Poznamka = 5;
};

/// The most items a line of a point list may have.
inline constexpr int32_t kMaxPolozekNaRadku = 100;

/// The text of a point file: a byte-order mark decides the encoding, else
/// UTF-8 when the bytes are valid UTF-8, else Windows-1250.
QString DekodujTextSouboru(const QByteArray& aData);
/// Whether the file starts with "<?xml" (any case): the GPX road.
bool JeSouborGpx(const QByteArray& aZacatek);

/// Reads the point lines; a line with a bad number in a used column is
/// counted in aChybnych and dropped.
void NactiBodyJtsk(const QString& aText, const tSloupceJtsk& aSloupce, std::vector<tJtskBodObj>& aBody,
                   int32_t& aChybnych);
/// The connections of a ".DMH" file (two different point numbers a line).
void NactiSpojniceDmh(const QString& aText, std::vector<tJtskSpojniceObj>& aSpojnice);
/// The connections of a ".PSP" file (".L" records with two point numbers).
void NactiSpojnicePsp(const QString& aText, std::vector<tJtskSpojniceObj>& aSpojnice);
/// The companion file of a point file (".PBD" -> ".PSP", ".DMB" -> ".DMH"),
/// empty for other extensions.
QString DoprovodnySoubor(const QString& aSoubor);
/// Reads the point file and its companion (a missing companion is none).
/// False with the message when the point file cannot be read.
bool NactiSouborBodu(const QString& aSoubor, const tSloupceJtsk& aSloupce, std::vector<tJtskBodObj>& aBody,
                     std::vector<tJtskSpojniceObj>& aSpojnice, int32_t& aChybnych, QString& aChyba);

/// Reads the waypoints of a GPX document. A waypoint whose "lat" or "lon" is
/// missing or not a number is counted in aChybnych and left out; the reading
/// goes on. False with the message when the document is not XML.
bool NactiGpx(const QByteArray& aData, std::vector<tGpxBod>& aBody, int32_t& aChybnych, QString& aChyba);

/// The ranges of the read points (MinZ leaves zero heights out).
struct tRozsahZamerenychBodu {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;
};
tRozsahZamerenychBodu RozsahBodu(const std::vector<tJtskBodObj>& aBody);
/// What the coordinates look like: not S-JTSK, S-JTSK in the east-north form
/// (no flips) or in the classic positive form (both flips).
enum class tOdhadJtsk { Ne, VychodSever, Kladne };
tOdhadJtsk OdhadniJtsk(const tRozsahZamerenychBodu& r);

/// The way a point file's values become plan coordinates.
struct tPrevodBodu {
    bool PrevadetZJtsk = false;  ///< through the site's GPS position, with the convergence
    int SigVodorovne = 1, SigSvisle = 1;
    double PosunVodorovne = 0, PosunSvisle = 0, PosunVyska = 0;
    double Sirka0 = 0, Delka0 = 0;  ///< the site position
};
/// One point (file values y, x, z) in plan metres; false when it lies
/// outside the S-JTSK area or the site's frame, or beyond the reach of every
/// plan (a wild value of a file).
bool PrevedBod(const tPrevodBodu& aPrevod, double y, double x, double z, double& aX, double& aY, double& aZ);
/// The box the import gives the points (plan X, Y and height, as PrevedBod
/// places each one, those it cannot place left out): what the import will
/// make. False when no point can be placed.
struct tRozsahImportu {
    double Min[3] = {0, 0, 0}, Max[3] = {0, 0, 0};
    int Vynechanych = 0;
};
bool RozsahPrevedenychBodu(const tPrevodBodu& aPrevod, const std::vector<tJtskBodObj>& aBody,
                           tRozsahImportu& aRozsah);
/// The site position in the file's own convention: −Sig·Y and −Sig·X of the
/// site in S-JTSK. False without a position or outside the area.
bool PocatekPodlePozice(double aSirka0, double aDelka0, int aSigVodorovne, int aSigSvisle, double& aVodorovne,
                        double& aSvisle);

/// The choices of the last page of the text import.
struct tVolbyImportuBodu {
    bool VsechnyJenPomocne = false;
    bool NuloveJenPomocne = true;
    bool ImportovatUsecky = true;
    bool Vyhladit = false;
};
/// What an import did.
struct tVysledekImportu {
    bool Hotovo = false;     ///< the elements are in the terrain (one undo step)
    int32_t Bodu = 0;        ///< points created
    int32_t Usecek = 0;      ///< edges created
    int32_t Vynechanych = 0; ///< points that could not be placed
    QString Chyba;           ///< why nothing was added
};

/// Creates the terrain points of the read list and, with the choice, the
/// edges of the connections, as one undo step of the window: either every
/// placeable point is added, or (a refused element, an error) nothing. Points
/// that cannot be placed are counted and left out. The height limits are
/// recomputed and the windows redrawn; a completed import with a positive
/// height shift makes it the drawing's zero altitude.
tVysledekImportu ImportujBodyJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                  const std::vector<tJtskBodObj>& aBody,
                                  const std::vector<tJtskSpojniceObj>& aSpojnice, const tPrevodBodu& aPrevod,
                                  const tVolbyImportuBodu& aVolby);

/// The waypoints that a GPX import takes (all, or those with an elevation).
std::vector<const tGpxBod*> GpxBodyKImportu(const std::vector<tGpxBod>& aBody, bool aImportovatIBezVysky);
/// Creates a terrain point for each waypoint taken, as one undo step, all or
/// nothing; with aNastavitPozici the site position and the zero altitude come
/// from the waypoint nearest to the average first (undone with the step).
tVysledekImportu ImportujBodyGpx(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                 const std::vector<tGpxBod>& aBody, bool aImportovatIBezVysky, bool aJenPomocne,
                                 bool aNastavitPozici, double aPosunVyska);

/// The choices of the S-JTSK export.
struct tVolbyExportuBodu {
    int32_t Cislo = 1, Y = 2, X = 3, Vyska = 4;
    QChar Oddelovac = QLatin1Char('\t');
    QString OddelovacDesetin = QStringLiteral(".");
    bool PridatPoznamku = true;
    bool PouzitCislaBodu = true;
    bool Automaticky = false;  ///< through the site's GPS position
    double Sirka0 = 0, Delka0 = 0;
    double PocatekVodorovne = 0, PocatekSvisle = 0, PocatekVyska = 0;
    int SigVodorovne = 1, SigSvisle = 1;
};
/// The lines of the terrain's points (CR LF each, no header). Points that
/// lie outside the S-JTSK area are left out and counted in aMimo.
QString SestavExportBodu(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, int32_t& aMimo);
/// Writes the lines in Windows-1250 in place of the file, atomically. False
/// with the message when the file cannot be written.
bool ZapisExportBodu(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, const QString& aSoubor,
                     int32_t& aMimo, QString& aChyba);
