#pragma once
// What the project's commands need of the subsystems above the document,
// as interfaces that each subsystem implements and installs at start-up:
// the main window (status line, layer box, menus, the program settings it
// keeps), the dialogs the commands open (category choice, the chooser of the
// kind to edit, the line-style, layer, transform, shape and guide-line
// dialogs, the settings dialogs), the positions of the geodata subsystem,
// the whole terrains and the plant data of the databank. The start-up checks
// that each one is installed. A dialog the program does not have yet answers
// with the notice "Tato funkce zatím není k dispozici." and counts as
// cancelled; a cancelled dialog ends its command without a word.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/shared_types.h"
#include "document/line_style.h"
#include "document/plant_numbers.h"

class tProjekt;
class tPrvky;
class tObjektQv;
class tVodiciCara;
class iOknoProjektu;
class tViditelnostVrstev;
class tRostlinaObj;

/// The category dialog of the selection by kind: one line per type code.
struct tVyberKategorieVstup {
    QList<std::pair<QString, uint16_t>> Radky;  ///< "%s (%d)" and its code, sorted
    std::set<uint16_t> Zaskrtnute;              ///< pre-checked codes
    bool VolbaVrstev = false;                   ///< the layer choice is offered
    const tViditelnostVrstev* ViditelneVrstvy = nullptr;
};
struct tVyberKategorieVysledek {
    std::set<uint16_t> Kody;
    std::set<int> Vrstvy;  ///< checked layers (empty: every layer)
};

/// Values of the move, rotate and resize dialogs.
struct tPosunPrvkuHodnoty {
    double PosunX = 0, PosunY = 0;
    bool PosunoutDxf = false, PosunoutTeren = false;
};
struct tOtoceniPrvkuHodnoty {
    double UhelStupnu = 0, StredX = 0, StredY = 0;
    bool OtocitTeren = false;
};
struct tZmenaVelikostiPrvkuHodnoty {
    double Koeficient = 1;
    bool ZmenaVelikostiDxf = false, ZmenaVelikostiTeren = false;
};
/// The regular-shape dialog: a closed and an open vertex list and an angle
/// in degrees (negative: keep the element's angle).
struct tPravidelnyTvarHodnoty {
    std::vector<tVrchol> UzavrenyNoveVrcholy;
    std::vector<tVrchol> OtevrenyNoveVrcholy;
    double Otoceni = -1;
};
/// The choices of the alignment on a print layout sheet.
struct tZarovnaniVRozvrzeniHodnoty {
    bool vyb_Doleva = false, vyb_VodorovneNaStred = false, vyb_Doprava = false;
    bool vyb_Nahoru = false, vyb_SvisleNaStred = false, vyb_Dolu = false;
    double vyb_Vodorovne = 0, vyb_Svisle = 0;
};

/// The number label of a plant's data, as the label commands change it.
struct tPopisekRostliny {
    int32_t* Par = nullptr;
    double *x1 = nullptr, *y1 = nullptr, *x2 = nullptr, *y2 = nullptr;
    uint8_t* par = nullptr;
    uint8_t* Zarovnani = nullptr;
    double* KotaUhel = nullptr;
    bool* KotaPresKmen = nullptr;
    bool* KotaVzdyDovnitr = nullptr;
};

/// The main window as the commands see it. Installed by the main window.
class iOknoPrikazu {
public:
    virtual ~iOknoPrikazu() = default;
    /// The status line shows the project's state (nullptr: no project).
    virtual void ObnovStatus(tProjekt* aProjekt) {}
    /// The layer box shows the project's layers and working layer.
    virtual void UkazVrstvy(tProjekt* aProjekt) {}
    /// Menus and tool bars are refreshed.
    virtual void UpravMenu(tProjekt* aProjekt) {}
    /// The whole control state (tool bars, tabs, panels) is set again.
    virtual void NastavOvladaciPrvky(tProjekt* aProjekt) {}
    /// The status line shows the month, and the time, of the shadows.
    virtual void UkazMesic(tProjekt* aProjekt) {}
    virtual void UkazCas(tProjekt* aProjekt) {}
    /// The status line shows the age of the planting.
    virtual void UkazStari(tProjekt* aProjekt) {}
    /// The program setting for redrawing 2D windows (2: every window of the
    /// same view at once).
    virtual int PrekreslovaniOken2D() { return 0; }
    /// The decimals of shown coordinates (program setting).
    virtual int DesMistaSouradnic() { return 2; }
};

/// The dialogs the commands open; true on OK. Every default shows the
/// notice that the dialog is not there yet and answers as cancelled. The
/// program installs the dialogs it has.
class iDialogyPrikazu {
public:
    virtual ~iDialogyPrikazu() = default;
    /// The category dialog of the selection by kind.
    virtual bool VyberKategorie(tProjekt& aProjekt, const tVyberKategorieVstup& aVstup,
                                tVyberKategorieVysledek& aVysledek);
    /// "Výběr prvků pro úpravu": the lines, the index chosen.
    virtual bool VyberPrvkuProUpravu(const QStringList& aRadky, int& aVybrany);
    /// The property dialog of a kind, set up with the elements and shown:
    /// 1 OK, 0 cancelled, -1 the kind has no dialog.
    virtual int DialogPrvku(tProjekt& aProjekt, iOknoProjektu* aOkno, uint16_t aKod, tPrvky& aPrvky);
    /// "Tloušťka, barva a typ čáry".
    virtual bool DialogCary(tProjekt& aProjekt, tCaraBgra& aCara);
    /// The line of a layer in "Tloušťka, barva a typ čáry" (by category, no line scale).
    virtual bool DialogCaryVrstvy(tProjekt& aProjekt, tCaraBgra& aCara);
    /// The layer visibility of a print layout the user picks in the layout manager; false
    /// on Cancel and, after its warning, for a layout that shows the project's layers.
    virtual bool ViditelnostRozvrzeni(tProjekt& aProjekt, tViditelnostVrstev& aViditelnost);
    /// "Vrstvy" in choosing mode: the layer marked, the layer chosen.
    virtual bool VyberVrstvu(tProjekt& aProjekt, int aOznacena, int& aVybrana);
    /// "Změna velikosti vybraných prvků": percent.
    virtual bool ZmenaVelikosti(double& aProcent);
    virtual bool ZmenaVelikostiPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tZmenaVelikostiPrvkuHodnoty& aHodnoty);
    virtual bool PosunPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tPosunPrvkuHodnoty& aHodnoty);
    virtual bool OtoceniPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tOtoceniPrvkuHodnoty& aHodnoty);
    virtual bool PravidelnyTvar(tPravidelnyTvarHodnoty& aHodnoty);
    virtual bool ZarovnaniVRozvrzeni(tZarovnaniVRozvrzeniHodnoty& aHodnoty);
    /// The edit form of a guide line.
    virtual bool UpravVodiciCaru(tVodiciCara& aCara, tProjekt& aProjekt);
    /// "Šrafování podle barvy kvetení" with the common flower colour: the
    /// coverage and the white ratio.
    virtual bool SrafovaniPodleBarvyKvetu(tProjekt& aProjekt, TAlphaColor aBarva, float& aKryti, float& aPomerBile);
    /// The settings dialogs of the project (the command code names the
    /// dialog: 1096 views, 1001 layers, 1017 categories, 1019 evaluation
    /// grades, 1122 protection zones, 1005 grid, 1028 numbering, 1012/1030/
    /// 1048 project settings, 1113 standard symbols, 1053 shadows, 1106
    /// terrains, 1052 project information, 1081 DXF, 1164 GIS, 1124 WMS and
    /// 1152 cadastre underlays); true on OK or, for 1081, when the dialog
    /// changed something. The project settings dialog asks for the update of
    /// every element through aAktualizovatPrvky.
    virtual bool DialogNastaveni(tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky);
    /// "Vložení souboru ve formátu PDF": the rendered page encoded as JPEG or
    /// PNG and its own size in millimetres.
    virtual bool StrankaZPdf(tProjekt& aProjekt, QByteArray& aObrazek, double& aSirkaMm, double& aVyskaMm);
    /// The plant the user picks in the databank browser; below 0 when cancelled.
    virtual int16_t VyberRostlinu(tProjekt& aProjekt);
    /// "Zadání čísla rostliny": the number of a plant, with a proposal. By
    /// default the input box of the user-interaction service.
    virtual bool ZadejCisloRostliny(int32_t aNavrh, QString& aOdpoved);
    /// "Poznámky k projektu", shown modally.
    virtual void UkazPoznamky(tProjekt& aProjekt);
    /// "Najít text": the search settings, shown and taken back on OK.
    virtual bool NajitText(tNajitTextData& aData);
    /// "Text k označeným prvkům": the text and its font size.
    virtual bool TextKPrvkum(QString& aText, double& aVelikostPisma);
};

/// Positions and their conversions; the geodata subsystem installs them.
/// Without it there is no position and no conversion (false).
class iPolohyPrikazu {
public:
    virtual ~iPolohyPrikazu() = default;
    /// The current GPS position (degrees); false when the location has no
    /// latitude or longitude. By default the notice that there is none yet.
    virtual bool DejAktualniGpsLocation(double& aSirka, double& aDelka);
    /// Metres east and north of a point from an origin, both in degrees.
    virtual bool GpsDifferenceToMetres(double aSirka0, double aDelka0, double aSirka, double aDelka,
                                       double& aVychod, double& aSever) { return false; }
    /// The latitude and longitude of the point metres east and north of the origin.
    virtual bool MetresToGpsPosition(double aSirka0, double aDelka0, double aVychod, double aSever, double& aSirka,
                                     double& aDelka) { return false; }
    /// WGS-84 to S-JTSK (Y, X), and to UTM easting and northing.
    virtual bool WgsToJtsk(double aSirka, double aDelka, double& Y, double& X) { return false; }
    /// The meridian convergence (radians) at an S-JTSK point.
    virtual double JtskMeridianConvergence(double Y, double X) { return 0; }
    virtual bool WgsToUtm(double aSirka, double aDelka, double& aVychod, double& aSever) { return false; }
};

/// Whole terrains, as the commands change and ask them; the terrain model
/// installs it. Without it no element is a terrain: every query reports
/// nothing and every change does nothing.
class iTerenyPrikazu {
public:
    virtual ~iTerenyPrikazu() = default;
    /// The entry mode of a terrain, and its change.
    virtual int ZadavaniTerenu(tObjektQv* aTeren) { return 0; }
    virtual void NastavZadavaniTerenu(tObjektQv* aTeren, int aZadavat) {}
    /// Straight or smoothed terrain edge; false for an element that is no edge.
    virtual bool NastavVyhlazeniUsecky(tObjektQv* aPrvek, bool aVyhladit) { return false; }
    /// The height of a terrain at a point; false outside its triangles.
    virtual bool ZjistiVyskuTerenu(tObjektQv* aTeren, double x, double y, double& aVyska) { return false; }
    /// The slope at a point with a triangle hint; false outside.
    virtual bool ZjistiSklonTerenu(tObjektQv* aTeren, double x, double y, int32_t& LastTroj, double& aSklon) {
        return false;
    }
    /// The lowest height of a terrain (its limits recomputed first).
    virtual double NejnizsiVyskaTerenu(tObjektQv* aTeren) { return 0; }
    virtual void PosunCelyTeren0(tObjektQv* aTeren, double dx, double dy) {}
    virtual void OtocCelyTeren0(tObjektQv* aTeren, double aStredX, double aStredY, double aUhel) {}
    virtual void ZmenaVelikostiCelyTeren0(tObjektQv* aTeren, double aKoeficient) {}
    /// The elements that deleting aMazane takes with it and that it does not
    /// hold (a terrain point's edges), each once, in the order found: the
    /// deletion's undo record keeps them too, so undoing it gives them back.
    virtual std::vector<tObjektQv*> PrvkyMazaneS(const tPrvky& aMazane) { return {}; }
};

/// The plant data of the plant elements, as the commands reach it; the
/// plant databank installs it.
class iRostlinyPrikazu {
public:
    virtual ~iRostlinyPrikazu() = default;
    /// The number label of the plant data; false when it has none.
    virtual bool PopisekRostliny(tRostlinaObj* aRostlina, tPopisekRostliny& aPopisek) { return false; }
    /// The Latin name of a plant for messages (its index when the databank lacks it).
    virtual QString LatinskyNazevRostliny(tProjekt& aProjekt, int16_t aRost);
};

/// The installed services (or their defaults).
iOknoPrikazu& OknoPrikazu();
iDialogyPrikazu& DialogyPrikazu();
iPolohyPrikazu& PolohyPrikazu();
iTerenyPrikazu& TerenyPrikazu();
iRostlinyPrikazu& RostlinyPrikazu();
/// Installs a service (not owned); nullptr puts the default back.
void InstalujOknoPrikazu(iOknoPrikazu* aSluzba);
void InstalujDialogyPrikazu(iDialogyPrikazu* aSluzba);
void InstalujPolohyPrikazu(iPolohyPrikazu* aSluzba);
void InstalujTerenyPrikazu(iTerenyPrikazu* aSluzba);
void InstalujRostlinyPrikazu(iRostlinyPrikazu* aSluzba);
