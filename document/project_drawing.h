#pragma once
// Drawing a project's 2D view (plan, print layout sheet, terrain) onto a
// drawing target, part by part in the window's order of picture parts. A
// redraw starts at the earliest part that changed; the parts before it come
// from the canvas's cache picture. Long parts check for user input every
// 2^k elements and stop when the user pressed a key or a mouse button; the
// view then starts the redraw again.
//
// What the drawing needs of the live window (its parts, its element list,
// its handler) comes through iKreslenyPohled, and what it needs of the
// subsystems above the document (grid, underlays, terrain, layouts, guide
// lines, the drag) through the services record they fill at start-up.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/uni_canvas.h"
#include "core/colour_conversions.h"

class QEvent;
class tPlatno;
class tPrvky;
class tProjekt;
class tObjektQv;
class tViditelnostVrstev;
class tVodiciCara;
class tVodiciCary;
class tRastrObj;
class tDxfList;
class tWmsPodklady;
class tTeren;
class tRozvrzeniTisku;
class tPreruseniKresleni;

/// What the drawing asks of the live view window a target belongs to
/// (tOkno::Pohled of the target's MatOkno). The plan view implements it.
class iKreslenyPohled {
public:
    virtual ~iKreslenyPohled() = default;
    /// The window's picture parts in drawing order; nullptr: the standard
    /// order of the view kind.
    virtual const std::vector<tCastiObrazu>* ZobrazitCasti() const = 0;
    /// The element list the window shows (the plan's, a sheet's, a terrain's).
    virtual tPrvky* PrvkyOkna() const = 0;
    /// Draws the feedback of the window's interaction handler when one is active.
    virtual void ZobrazObsluhu(tPlatno& Kde) = 0;
};

/// Counts the items of one drawing loop and asks for user input at every
/// (mask + 1)-th of them. Without a check (nullptr) it never stops a loop.
class tKontrolaPreruseni {
public:
    tKontrolaPreruseni(tPreruseniKresleni* aPreruseni, int32_t aPocetPolozek, bool& aPrerusil);
    /// Counts one item; true when the loop must stop (Prerusil is then set).
    bool Pocitej();

private:
    tPreruseniKresleni* fPreruseni;
    int32_t fMaska;
    int32_t fPocet = 0;
    bool& fPrerusil;
};

/// Services of the subsystems above the document that the 2D drawing calls.
/// Each subsystem fills its own entries at start-up; an empty entry draws
/// nothing (or, for the queries, reports nothing).
struct tSluzbyKresleniProjektu {
    /// The program-wide drag state draws the drag in progress (nothing when none).
    std::function<void(tPlatno& Kde)> ZobrazTazeni;
    /// One guide line on the target.
    std::function<void(tPlatno& Kde, tVodiciCara& Cara)> ZobrazVodiciCaru;
    /// The drawing grid between two plan corners.
    std::function<void(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2,
                       double y2, double MeritkoRastru)>
        DrawGrid;
    /// Requests, fetches and draws the WMS tiles of a device rectangle.
    std::function<void(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top, int32_t SirkaPx,
                       int32_t VyskaPx, double X, double Y, double Sirka, double Vyska, bool SmiPrerusit,
                       bool& Prerusil, double Faktor)>
        BuildWmsGetMapRequests;
    /// The configured print resolution of WMS underlays (dpi).
    std::function<int32_t()> TiskWmsRozliseni;
    /// Draws the attached DXF drawings whose foreground flag is Popredi.
    std::function<void(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni, bool& Prerusil)>
        ZobrazDxf;

    /// A print layout's sheet size in millimetres and its A4 boundaries flag.
    std::function<bool(tRozvrzeniTisku* rt, double& Sirka, double& Vyska, bool& HraniceA4)> RozmeryRozvrzeni;
    /// The layer visibility of a layout (nullptr: the layers' own).
    std::function<const tViditelnostVrstev*(tRozvrzeniTisku* rt)> ViditelneVrstvyRozvrzeni;
    /// The guide lines of a layout's sheet.
    std::function<tVodiciCary*(tRozvrzeniTisku* rt)> VodiciCaryRozvrzeni;

    /// The terrain of an entry of the project's terrain list.
    std::function<tTeren*(tObjektQv* Prvek)> Teren;
    /// A terrain's element list.
    std::function<tPrvky*(tTeren* Ter)> PrvkyTerenu;
    /// Draws a terrain element in plan when it belongs to the part (edges,
    /// contours, points); true when it was one of them.
    std::function<bool(tPlatno& Kde, tObjektQv* Prvek, tCastiObrazu Cast)> ZobrazVPudoryse;
    /// Before a terrain window draws: cut and fill, the colour table and the gradient.
    std::function<void(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter)> PripravKresleniTerenu;
    /// Whether the terrain shows the drawing's elements, and their colour conversion.
    std::function<bool(tTeren* Ter, bool& Prevod, TAlphaColor& Tmava, TAlphaColor& Svetla)> PrvkyPodTerenem;
    /// Draws the cut and fill of the terrain, counting each polygon.
    std::function<void(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter, tKontrolaPreruseni& Kontrola)> KresliVykopy;
};

/// The program's one services record.
tSluzbyKresleniProjektu& SluzbyKresleniProjektu();

/// What every part of one redraw shares besides the target.
struct tParametryCasti {
    const tViditelnostVrstev* ViditelnostVrstev = nullptr;
    bool PotlacitWms = false;
    bool PotlacitDxf = false;
    double MeritkoRastru = 0;
    bool PotlacitRastr = false;
};

/// The sheet of a print layout on its surroundings: the four strips of the
/// visible area outside the sheet, the sheet's outline and, when asked, the
/// dashed A4 boundaries (from the right edge and from the bottom edge).
void KresliListRozvrzeni(tPlatno& Kde, double SirkaMm, double VyskaMm, bool HraniceA4);

/// A view's redraw as a job on the main thread. Kresli draws once and
/// returns whether it was interrupted; an interrupted run is started again
/// once the event loop has handled the input that stopped it. While a run is
/// on, the user's key and mouse input for any window is held back and handed
/// over in its order after the run, so no input handler changes the project
/// in the middle of a drawing loop; an interrupting press stops the run.
/// Input for a modal window opened after the run began passes at once (and
/// still stops the run), and timers wrapped with WaitingForSlicedJobs
/// (platform/sliced_jobs.h) wait until the run has ended.
class tUlohaKresleni : public QObject {
public:
    explicit tUlohaKresleni(QObject* aParent = nullptr);
    ~tUlohaKresleni() override;

    /// The interruption check handed to the target of the view.
    tPreruseniKresleni& Preruseni() { return *fPreruseni; }
    /// One redraw; true when it was interrupted.
    std::function<bool(tPreruseniKresleni& Preruseni)> Kresli;
    /// Called after a redraw that ran to its end.
    std::function<void()> Hotovo;

    /// Asks for a run through the event loop; requests made before it starts,
    /// or while it runs, give one more run.
    void Spust();
    bool Bezi() const { return fBezi; }
    int PocetBehu() const { return fBehu; }
    int PocetPreruseni() const { return fPreruseni_; }

protected:
    bool eventFilter(QObject* aObj, QEvent* aEvent) override;

private:
    void Proved();
    void PredejOdlozenyVstup();

    std::unique_ptr<tPreruseniKresleni> fPreruseni;
    bool fNaplanovano = false;
    bool fBezi = false;
    bool fZnovu = false;
    int fBehu = 0;
    int fPreruseni_ = 0;
    struct tOdlozenaUdalost {
        QPointer<QObject> Prijemce;
        std::unique_ptr<QEvent> Udalost;
    };
    std::vector<tOdlozenaUdalost> fOdlozene;
};
