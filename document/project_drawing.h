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
// lines, the drag) through the services they install at start-up.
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

// The services of the subsystems above the document that the 2D drawing
// calls, one interface per subsystem, each installed once at start-up. A
// default that would have drawn something of a subsystem the program does
// not have yet shows the notice "Tato funkce zatím není k dispozici."; a
// query answers its empty value (no sheet, no terrain, the layers' own
// visibility), which the drawing takes as "nothing of that kind here".

/// The plan view's drawing aids: the drag in progress, the guide lines, the
/// drawing grid. The plan view installs it.
class iPomuckyKresleni {
public:
    virtual ~iPomuckyKresleni() = default;
    /// Draws the drag in progress of the program-wide drag state; by default
    /// nothing: without the plan view nothing is ever dragged.
    virtual void ZobrazTazeni(tPlatno& Kde) const {}
    /// Draws one guide line on the target.
    virtual void ZobrazVodiciCaru(tPlatno& Kde, tVodiciCara& Cara) const;
    /// Draws the drawing grid between two plan corners.
    virtual void DrawGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2,
                          double y2, double MeritkoRastru) const;
};

/// The underlays a project has attached: the WMS tiles and the DXF
/// drawings. The underlay subsystems install it.
class iPodkladyKresleni {
public:
    virtual ~iPodkladyKresleni() = default;
    /// Requests, fetches and draws the WMS tiles of a device rectangle.
    virtual void BuildWmsGetMapRequests(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top,
                                        int32_t SirkaPx, int32_t VyskaPx, double X, double Y, double Sirka,
                                        double Vyska, bool SmiPrerusit, bool& Prerusil, double Faktor) const;
    /// The configured print resolution of WMS underlays (dpi).
    virtual int32_t TiskWmsRozliseni() const { return 300; }
    /// Draws the attached DXF drawings whose foreground flag is Popredi; by
    /// default the notice when the list holds any.
    virtual void ZobrazDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni,
                           bool& Prerusil) const;
};

/// The print layouts as their windows draw them. The layouts install it.
class iRozvrzeniKresleni {
public:
    virtual ~iRozvrzeniKresleni() = default;
    /// A layout's sheet size in millimetres and its A4 boundaries flag; false: no sheet.
    virtual bool RozmeryRozvrzeni(tRozvrzeniTisku* rt, double& Sirka, double& Vyska, bool& HraniceA4) const {
        return false;
    }
    /// The layer visibility of a layout (nullptr: the layers' own).
    virtual const tViditelnostVrstev* ViditelneVrstvyRozvrzeni(tRozvrzeniTisku* rt) const { return nullptr; }
    /// The guide lines of a layout's sheet (nullptr: none).
    virtual tVodiciCary* VodiciCaryRozvrzeni(tRozvrzeniTisku* rt) const { return nullptr; }
};

/// The terrains as the plan and the terrain windows draw them. The terrain
/// model installs it.
class iTerenyKresleni {
public:
    virtual ~iTerenyKresleni() = default;
    /// The terrain of an entry of the project's terrain list; by default the
    /// notice (the plan was asked to show a terrain) and none.
    virtual tTeren* Teren(tObjektQv* Prvek) const;
    /// A terrain's element list (nullptr: none).
    virtual tPrvky* PrvkyTerenu(tTeren* Ter) const { return nullptr; }
    /// Draws a terrain element in plan when it belongs to the part (edges,
    /// contours, points); true when it was one of them.
    virtual bool ZobrazVPudoryse(tPlatno& Kde, tObjektQv* Prvek, tCastiObrazu Cast) const;
    /// Before a terrain window draws: cut and fill, the colour table and the
    /// gradient; by default the notice when there is a terrain.
    virtual void PripravKresleniTerenu(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter) const;
    /// Whether the terrain shows the drawing's elements, and their colour conversion.
    virtual bool PrvkyPodTerenem(tTeren* Ter, bool& Prevod, TAlphaColor& Tmava, TAlphaColor& Svetla) const {
        return false;
    }
    /// Draws the cut and fill of the terrain, counting each polygon.
    virtual void KresliVykopy(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter, tKontrolaPreruseni& Kontrola) const;
};

/// The installed services (or their defaults).
const iPomuckyKresleni& PomuckyKresleni();
const iPodkladyKresleni& PodkladyKresleni();
const iRozvrzeniKresleni& RozvrzeniKresleni();
const iTerenyKresleni& TerenyKresleni();
/// Installs a service (not owned); nullptr puts the default back.
void InstalujPomuckyKresleni(const iPomuckyKresleni* aSluzba);
void InstalujPodkladyKresleni(const iPodkladyKresleni* aSluzba);
void InstalujRozvrzeniKresleni(const iRozvrzeniKresleni* aSluzba);
void InstalujTerenyKresleni(const iTerenyKresleni* aSluzba);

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
