#pragma once
// What the project's commands need of the windows above the document: the
// main window's status line, layer box and menus, and the dialogs that the
// commands open (category choice, the chooser of the kind to edit, input
// boxes, the line-style, layer, transform, shape and guide-line dialogs).
// The user interface fills the record at start-up; a dialog left empty
// counts as cancelled, so a bare model (and a test that installs nothing)
// changes nothing. A cancelled dialog ends its command silently.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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

struct tSluzbyPrikazu {
    // ---- the main window ----
    std::function<void(tProjekt*)> ObnovStatus;  ///< status line
    std::function<void(tProjekt*)> UkazVrstvy;   ///< layer box
    std::function<void(tProjekt*)> UpravMenu;    ///< menus and tools
    std::function<void(tProjekt*)> NastavOvladaciPrvky;
    /// The program setting for redrawing 2D windows (2: every window of the
    /// same view at once).
    std::function<int()> PrekreslovaniOken2D;
    /// The decimals of shown coordinates (program setting).
    std::function<int()> DesMistaSouradnic;

    // ---- dialogs: true on OK ----
    /// An input box with a caption, a prompt and the text to edit.
    std::function<bool(const QString& aTitulek, const QString& aVyzva, QString& aText)> InputQuery;
    std::function<bool(tProjekt&, const tVyberKategorieVstup&, tVyberKategorieVysledek&)> VyberKategorie;
    /// "Výběr prvků pro úpravu": the lines, the index chosen.
    std::function<bool(const QStringList& aRadky, int& aVybrany)> VyberPrvkuProUpravu;
    /// The property dialog of a kind, set up with the elements and shown:
    /// 1 OK, 0 cancelled, -1 the kind has no dialog.
    std::function<int(tProjekt&, iOknoProjektu*, uint16_t aKod, tPrvky& aPrvky)> DialogPrvku;
    /// "Tloušťka, barva a typ čáry".
    std::function<bool(tProjekt&, tCaraBgra&)> DialogCary;
    /// "Vrstvy" in choosing mode: the layer marked, the layer chosen.
    std::function<bool(tProjekt&, int aOznacena, int& aVybrana)> VyberVrstvu;
    /// "Změna velikosti vybraných prvků": percent.
    std::function<bool(double& aProcent)> ZmenaVelikosti;
    std::function<bool(tProjekt&, const tPrvky&, tZmenaVelikostiPrvkuHodnoty&)> ZmenaVelikostiPrvku;
    std::function<bool(tProjekt&, const tPrvky&, tPosunPrvkuHodnoty&)> PosunPrvku;
    std::function<bool(tProjekt&, const tPrvky&, tOtoceniPrvkuHodnoty&)> OtoceniPrvku;
    std::function<bool(tPravidelnyTvarHodnoty&)> PravidelnyTvar;
    std::function<bool(tZarovnaniVRozvrzeniHodnoty&)> ZarovnaniVRozvrzeni;
    /// The edit form of a guide line; false also when the kind has no form.
    std::function<bool(tVodiciCara&, tProjekt&)> UpravVodiciCaru;

    /// "Šrafování podle barvy kvetení" with the common flower colour: the
    /// coverage and the white ratio.
    std::function<bool(tProjekt&, TAlphaColor aBarva, float& aKryti, float& aPomerBile)> SrafovaniPodleBarvyKvetu;
    /// The settings dialogs of the project (the command code names the
    /// dialog: 1096 views, 1001 layers, 1017 categories, 1019 evaluation
    /// grades, 1122 protection zones, 1005 grid, 1028 numbering, 1012/1030/
    /// 1048 project settings, 1113 standard symbols, 1053 shadows, 1106
    /// terrains, 1052 project information, 1081 DXF, 1164 GIS, 1124 WMS and
    /// 1152 cadastre underlays); true on OK or, for 1081, when the dialog
    /// changed something. The project settings dialog asks for the update of
    /// every element through AktualizovatPrvky.
    std::function<bool(tProjekt&, iOknoProjektu*, int aKodPrikazu, bool& aAktualizovatPrvky)> DialogNastaveni;
    /// "Vložení souboru ve formátu PDF": the rendered page and its own size in
    /// millimetres; false when cancelled.
    std::function<bool(tProjekt&, QImage& aObrazek, double& aSirkaMm, double& aVyskaMm)> StrankaZPdf;
    /// The manual plant number dialogs.
    std::function<tRucniCisloRostliny()> RucniCisloRostliny;
    /// The main window shows the month of the shadows.
    std::function<void(tProjekt*)> UkazMesic;

    // ---- positions (the main window and the geodata subsystem fill it) ----
    /// The current GPS position (degrees); false when the location has no
    /// latitude or longitude.
    std::function<bool(double& aSirka, double& aDelka)> DejAktualniGpsLocation;
    /// Metres east and north of a point from an origin, both in degrees.
    std::function<void(double aSirka0, double aDelka0, double aSirka, double aDelka, double& aVychod,
                       double& aSever)>
        GpsDifferenceToMetres;
    /// The latitude and longitude of the point metres east and north of the origin.
    std::function<bool(double aSirka0, double aDelka0, double aVychod, double aSever, double& aSirka,
                       double& aDelka)>
        MetresToGpsPosition;
    /// WGS-84 to S-JTSK (Y, X), and to UTM easting and northing.
    std::function<bool(double aSirka, double aDelka, double& Y, double& X)> WgsToJtsk;
    std::function<bool(double aSirka, double aDelka, double& aVychod, double& aSever)> WgsToUtm;

    /// "Poznámky k projektu", shown modally.
    std::function<void(tProjekt&)> UkazPoznamky;
    /// The main window shows the time of the shadows.
    std::function<void(tProjekt*)> UkazCas;

    // ---- whole terrains (the terrain model fills it) ----
    /// The entry mode of a terrain; setting it reports whether it changed.
    std::function<int(tObjektQv* aTeren)> ZadavaniTerenu;
    std::function<void(tObjektQv* aTeren, int aZadavat)> NastavZadavaniTerenu;
    /// Straight or smoothed terrain edge; false for an element that is no edge.
    std::function<bool(tObjektQv* aPrvek, bool aVyhladit)> NastavVyhlazeniUsecky;
    /// The height of a terrain at a point; false outside its triangles.
    std::function<bool(tObjektQv* aTeren, double x, double y, double& aVyska)> ZjistiVyskuTerenu;
    /// The slope at a point with a triangle hint; false outside.
    std::function<bool(tObjektQv* aTeren, double x, double y, int32_t& LastTroj, double& aSklon)> ZjistiSklonTerenu;
    /// The lowest height of a terrain (its limits recomputed first).
    std::function<double(tObjektQv* aTeren)> NejnizsiVyskaTerenu;
    std::function<void(tObjektQv* aTeren, double dx, double dy)> PosunCelyTeren0;
    std::function<void(tObjektQv* aTeren, double aStredX, double aStredY, double aUhel)> OtocCelyTeren0;
    std::function<void(tObjektQv* aTeren, double aKoeficient)> ZmenaVelikostiCelyTeren0;

    // ---- plant data (plantdb fills it) ----
    /// The number label of the plant data; false when it has none.
    std::function<bool(tRostlinaObj*, tPopisekRostliny&)> PopisekRostliny;
};

/// The program-wide record (tests set and reset it).
tSluzbyPrikazu& SluzbyPrikazu();
