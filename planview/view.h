#pragma once
// The model of one 2D view window of a project (plan, print layout sheet,
// terrain): what it shows, its drawing target with scale and centre, the
// pick and drag tolerances, the two relative scroll bars, the redraw
// request, the interaction handler, and the mouse and keyboard editing.
// The window form owns one and feeds it its size and its input as small
// event records; everything the model wants of the form goes through
// iOknoPohleduUi. Tests drive it without a window.
#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "core/bounding_boxes.h"
#include "core/shared_types.h"
#include "document/project_drawing.h"
#include "document/project_view_window.h"
#include "document/project_windows.h"
#include "planview/view_project.h"

class tObjektQv;
class tPrvky;
class tProjekt;
class tRozvrzeniTisku;
class tObsluha;
class tPohled;
struct tDalsiParametryPrvku;

/// A handler kind: creates the handler of the window (the window's next tool).
using tObsluhaClass = std::unique_ptr<tObsluha> (*)(tPohled& aRodic);

/// Where the selection draws in a view: the plan rectangle of what it drew
/// and the widest pen (pixels) it drew with; empty when it drew nothing.
struct tRozsahVyberu {
    tBoundingBox Oblast;
    float Pero = 0;
    bool Prazdny = true;
};

/// One mouse event as the view sees it: where (paint-box pixels and the
/// plan point there), which button changed, which are held, which keys.
struct tUdalostMysi {
    double Px = 0, Py = 0;
    double X = 0, Y = 0;
    Qt::MouseButton Tlacitko = Qt::NoButton;
    Qt::MouseButtons Tlacitka;
    Qt::KeyboardModifiers Modifikatory;
};

/// Cursors of the view, by their slot numbers.
enum class tKurzor : uint8_t {
    Vychozi = 0, Kriz = 1, KrizPlus = 2, KrizPresun = 3, PresunAkt = 4, OtocAkt = 5, Ruka = 6,
    SelectKrizPlus = 7
};

/// What the view model asks of its window form. Every default does nothing,
/// so a view without a form (tests, off-screen use) just runs its model.
class iOknoPohleduUi {
public:
    virtual ~iOknoPohleduUi() = default;
    /// The paint box must repaint.
    virtual void Invalidate() {}
    /// Whether this is the active view window, the one the commands go to
    /// (it stays so while a dialog or another kind of window has the focus).
    virtual bool JeAktivni() const { return true; }
    virtual void NastavKurzor(tKurzor) {}
    /// The one-shot handler timer: start with an interval, or stop.
    virtual void SpustCasovac(int aMs) {}
    virtual void ZastavCasovac() {}
    /// The main window's status bar and controls for this window.
    virtual void UkazStav() {}
    virtual void ObnovOvladaciPrvky() {}
    /// The main window's coordinates panel shows the text of the mouse point.
    virtual void UkazSouradnice(const QString& aText) {}
    /// The main window shows its GPS panel (the key G moves the element there).
    virtual bool GpsPanelViditelny() { return false; }
    /// Another plan window of the same project; false when the program has none to open.
    virtual bool VytvorNoveOkno_Pudorys() { return false; }
    /// A window of a print layout sheet of the same project (a new one, or
    /// the sheet's window brought forward); false when none could be opened.
    virtual bool OtevriOknoRozvrzeni(tRozvrzeniTisku* aRozvrzeni) { return false; }
    /// A new axonometric or perspective window of the project; false when the
    /// program has none to open (true also when it told the user why none opens).
    virtual bool VytvorNoveOkno3D(bool aPerspektiva) { return false; }
    /// The window's picture exported as an image file; false when the window kind has no export.
    virtual bool ExportujObrazek() { return false; }
    /// A 3D window prints its current view (the print dialogs); false elsewhere.
    virtual bool Tiskni3D() { return false; }
    /// A 3D window's settings dialog of its current view, then the window
    /// redraws with what was confirmed; false elsewhere.
    virtual bool NastavZobrazeni3D() { return false; }
    /// The light or dark colour scheme of this window kind; false when the
    /// program cannot change it.
    virtual bool NastavBarevneSchema(bool aSvetle) { return false; }
    /// The OpenGL information window for this window; false when the
    /// program cannot show it here.
    virtual bool UkazInformaceOpenGl() { return false; }
    /// The scroll bars show the model's positions again.
    virtual void NastavPosuvniky() {}
    /// The scale chooser with the current scale; false on Cancel.
    virtual bool VyberMeritko(double& aMeritko) { return false; }
    virtual void Maximalizuj() {}
    virtual void ZmenVelikostOkna() {}
    virtual void Zavri() {}
    virtual void AktivujAFocus() {}
    virtual void OpenGlInfo() {}
    /// The property dialog of a new element; 1 OK, 0 Cancel, -1 no dialog.
    virtual int UkazDialogNovehoPrvku(tObjektQv* aPrvek, tDalsiParametryPrvku* aParametry) { return -1; }
    /// The program's warning box.
    virtual void Varovani(const QString& aText);
    /// The layer chosen in the main window's layer box; -1 when none.
    virtual int VybranaVrstva() { return -1; }
    /// A command whose operation the program does not have yet: the window
    /// tells the user that nothing happened.
    virtual void ShowNotAvailable(uint32_t aKod, const char* aOperace) {}
};

/// A relative scroll bar of the view (hundredths of a plan unit).
struct tPosuvnik {
    int Min = -20000, Max = 20000;
    int Pozice = 0;
    int MalaZmena = 100, VelkaZmena = 1000;
};

/// How the project sees a view: as a window of its commands (iOknoProjektu)
/// and as a window its drawing draws (iKreslenyPohled). The commands' element
/// list and drawing target accessors share their names with the view's
/// fields, so they are answered here, one level below the view, through the
/// view's PrvkyOkna and PlatnoOkna.
class tOknoProjektuPohledu : public iOknoProjektu, public iKreslenyPohled {
public:
    tPrvky* Prvky() final { return PrvkyOkna(); }
    tPlatno* Platno() final { return PlatnoOkna(); }
    /// The view's drawing target.
    virtual tPlatno* PlatnoOkna() = 0;
};

/// The model of a 2D view window. The project's drawing asks it, through
/// its record's tOkno::Pohled, for the parts, the elements and the handler's
/// feedback; the project's commands take it as their window. A view of a
/// project document signs in with it while it exists.
class tPohled : public tOknoProjektuPohledu {
public:
    explicit tPohled(iProjektPohledu* aProjekt, tPrvky* aPrvky);
    ~tPohled() override;
    tPohled(const tPohled&) = delete;
    tPohled& operator=(const tPohled&) = delete;

    iProjektPohledu* Projekt;
    /// The element list shown (plan elements, or the sheet's).
    tPrvky* Prvky;
    /// The stored record: number, scale, what it shows.
    tOkno Okno;
    tPlatno Platno;
    iOknoPohleduUi* Ui;

    /// Paint box size in pixels and the screen's density.
    int SirkaPx = 800, VyskaPx = 600;
    double Dpi = 96;

    /// Squared plan lengths: element pick, vertex pick, travel that starts a drag.
    double LimitVyberu = 0, LimitVyberuBodu = 0, LimitTazeni = 0;

    tPosuvnik Horiz, Vert;
    int LastHorizScroll = 0, LastVertScroll = 0;
    bool PosuvnikyProgramove = false;

    /// The parts this window kind draws, in drawing order.
    std::vector<tCastiObrazu> Casti;
    tCastiObrazu PrekreslitOdCasti = tCastiObrazu::coPrazdnaPlocha;
    /// The pixels of the window that the pending redraw must draw again; a
    /// null rectangle: the whole window.
    QRect PrekreslitOblast;
    bool Dokreslit = false;
    /// A change's redraw waits for the window's activation.
    bool CekaNaAktivaci = false;
    int32_t PosledniPrekresleniPri = 0;

    /// The current handler (inert once its buttons are released) and the next tool.
    std::unique_ptr<tObsluha> Obsluha;
    tObsluhaClass NovaObsluha = nullptr;

    /// Mouse and key state of the editing.
    Qt::KeyboardModifiers LastSState;
    double LastMouseX = 0, LastMouseY = 0;

    tTypOkna TypOkna() const { return Okno.Info.fTypOkna; }
    bool JeRozvrzeni() const { return TypOkna() == tTypOkna::toRozvrzeniTisku; }

    // ---- coordinates ----
    void BodZPixelu(double px, double py, double& x, double& y) const;
    void PixelZBodu(double x, double y, double& px, double& py) const;
    /// An event record at a plan point (tests and the keys' repeated moves).
    tUdalostMysi UdalostVBode(double x, double y, Qt::MouseButton aTlacitko = Qt::NoButton,
                              Qt::MouseButtons aTlacitka = {}, Qt::KeyboardModifiers aMod = {}) const;
    /// An event record at a paint-box pixel (the window form).
    tUdalostMysi UdalostVPixelu(double px, double py, Qt::MouseButton aTlacitko = Qt::NoButton,
                                Qt::MouseButtons aTlacitka = {}, Qt::KeyboardModifiers aMod = {}) const;

    // ---- the drawing target and the scale ----
    /// Recomputes factors, tolerances, scroll steps and visible limits.
    void PrepocitejPlatno(bool aPrekreslit);
    /// Scale limits of the window kind: layouts 0.01..100 (standard 1), else 1..1000000 (100).
    void DejMezeMeritek(double& mMin, double& mMax, double& mStd) const;
    /// Sets the scale within the limits; nothing during a drag or an active handler.
    void NastavMeritko(double x);
    double Meritko() const { return Okno.Meritko; }
    void ZvetsiMeritko();
    void ZmensiMeritko();
    /// The scale chooser (command 1007).
    void VyberMeritko();
    /// Centres the selection and zooms so that it fits.
    void UkazVybranePrvky();
    /// The wheel: zoom about the mouse point, or scroll (Shift: horizontally).
    void Kolecko(int aDelta, double px, double py, Qt::KeyboardModifiers aMod);

    // ---- scrolling ----
    void NastavPosuvnikyPodlePosunuti();
    void HorizScrollChange(int p);
    void VertScrollChange(int p);
    /// Scrolls by the bars' steps (±1: small step, else large), divided by aDelitel.
    void ScrollBy(int dx, int dy, int aDelitel);
    virtual void PosunZobrazeni(double dx, double dy);
    void CentrClick();

    // ---- redraw ----
    /// Redraw from a part on; the earliest part requested wins, a part not
    /// in the window's list forces a full redraw.
    void VyvolejPrekresleni(tCastiObrazu aOd) override;
    /// A change the project shows in all its windows: a window that is not
    /// the active one, when the settings leave its redraw until it is
    /// activated ("Překreslování oken s 2D / 3D"), only notes what to draw.
    void VyvolejPrekresleniZmeny(tCastiObrazu aOd) override;
    /// After an operation that changed the project, a window other than the
    /// active one redraws whole, or waits for its activation.
    void OperaceSkoncila(bool aZmena) override;
    /// The same for the pixels that the selection covered before and covers
    /// after a step of a drag (the rest of the picture stays as it is); a
    /// request of the whole window pending or arriving later wins.
    void VyvolejPrekresleniVyberu(tCastiObrazu aOd, const tRozsahVyberu& aPred, const tRozsahVyberu& aPo);
    /// Measures what the selection draws in this view (its elements drawn
    /// once onto a canvas that only gathers extents); false when the
    /// selection is too large to measure at every step.
    bool ZmerVyber(tRozsahVyberu& aRozsah);
    void Prekresli();
    /// After a paint that was not interrupted.
    void PrekresleniHotovo();
    void SETSYNC();
    bool OUTOFSYNC() const;
    /// Notes a redraw from the part on (as VyvolejPrekresleni) without
    /// asking the window to draw.
    void ZaznamenejPrekresleni(tCastiObrazu aOd);
    /// How this kind of window follows changes made in another window: 0
    /// when it is activated, 1 after each operation, 2 at once.
    int RezimPrekreslovani() const;

    // ---- iOknoProjektu ----
    tOkno* ZaznamOkna() override { return &Okno; }
    tPlatno* PlatnoOkna() override { return &Platno; }
    /// The target recomputed, then a full redraw.
    void PrepocitejPlatno() override { PrepocitejPlatno(true); }
    /// The terrain a terrain window shows; nullptr in the other kinds.
    tObjektQv* TerenOkna() override;
    /// The name of the sheet or terrain shown, for the window's undo steps.
    QString NazevZobrazeneho() const override;
    /// A print layout window's sheet: the layers it shows when it has a set
    /// of its own, and its guide lines. The commands, the selection and the
    /// snapping of the window use what the sheet shows, as its drawing does.
    const tViditelnostVrstev* ViditelneVrstvy() override;
    tVodiciCary* VodiciCaryRozvrzeni() override;
    /// The corners of the sheet shown, for aligning elements on it.
    bool DejSouradniceRohu(double& X1, double& Y1, double& X2, double& Y2) override;

    // ---- iKreslenyPohled ----
    const std::vector<tCastiObrazu>* ZobrazitCasti() const override { return &Casti; }
    tPrvky* PrvkyOkna() const override { return Prvky; }
    /// The rubber band or outline of the active handler.
    void ZobrazObsluhu(tPlatno& Kde) override;

    // ---- activation ----
    /// The window became the active one after aPredchozi (nullptr: none):
    /// another kind of window of the same project loses its selection, and
    /// this one is redrawn when the project changed since its last paint or
    /// a change's redraw waited for the activation.
    void Aktivovano(tPohled* aPredchozi);
    /// The window stops being the active one: what it shows is up to date
    /// unless a full redraw is still pending.
    void Deaktivovano();

    // ---- texts for the main window ----
    /// The status bar's scale: "M 1:100", two decimals unless within 0.01 of a whole number; empty in a perspective.
    QString TextMeritka() const;
    /// "R <step>" with the drawn grid step, or "Rastr" when the grid is not shown.
    QString TextRastru() const;
    /// The coordinates panel's text of a plan point: the project's text of
    /// the point and, over the terrain of a terrain window or the drawing's
    /// current terrain in a plan window, " Z=" and its height there.
    QString TextSouradnic(double x, double y) const;
    /// The two main lines of the information panel: the active handler's, where not empty.
    void DejInformace(QString& aInfo1, QString& aInfo2) const;

    // ---- the stored record ----
    /// Number, scale, what it shows and the view centre into the stored record.
    virtual void UlozDoZaznamu(tOkno& aOkno) const;
    /// The same back from a record that was read; the target is recomputed.
    void NactiZeZaznamu(const tOkno& aOkno);

    // ---- handlers ----
    /// Replaces the handler by one of the class (nullptr: NovaObsluha).
    void StartHandler(tObsluhaClass aTrida);
    bool ObsluhaAktivni() const;
    void PripravCasovacObsuhy(int aCas);
    void OnTimerObsluhy();

    // ---- editing (view_editing.cpp) ----
    void MouseDown(const tUdalostMysi& e);
    void MouseMove(const tUdalostMysi& e);
    void MouseUp(const tUdalostMysi& e);
    /// True when the key was used (else the main window gets it).
    bool KeyDown(int aKlavesa, Qt::KeyboardModifiers aMod);
    void KeyUp(int aKlavesa, Qt::KeyboardModifiers aMod);
    /// A character key; true when consumed.
    bool KeyPress(QChar aZnak, Qt::KeyboardModifiers aMod);
    /// What a left press at the point would do, with the element (and vertex) concerned.
    tTypAkce DejTypAkce(Qt::KeyboardModifiers aShift, double ax, double ay, int16_t& cara, int32_t& bod,
                        tObjektQv*& prvek);
    void NastavKurzor(Qt::KeyboardModifiers aShift, double ax, double ay);
    /// Squared snapping distance of guide lines and element points.
    double VzdalenostPrichyceniSqr() const;

    // ---- commands (view_commands.cpp) ----
    /// The command dispatcher: dropped during a drag or an active handler;
    /// otherwise runs the code's operation and the project's end step.
    void WmCommand(uint32_t aKod, intptr_t aParam = 0);
    /// Codes 1999..2100.
    void VlozPrvek(uint32_t aKod);
    /// Places, records, adds, selects a new element and opens its dialog;
    /// the element when it stayed, nullptr when refused or cancelled (then freed).
    tObjektQv* InsertNewElement(tObjektQv* aPrvek, bool aDialog, bool aVybrat, bool aNovy,
                                tDalsiParametryPrvku* aParametry);
    /// Entering terrain points and edges with the left button in a terrain
    /// window whose terrain has an entry mode (terrain_entry.cpp); true when
    /// the press or release was taken.
    bool ZadavaniTerenuDolu(const tUdalostMysi& e);
    bool ZadavaniTerenuNahoru(const tUdalostMysi& e);

    /// Turns the axonometry to an absolute angle in degrees; the axonometric
    /// window keeps the visible centre in place.
    virtual void OtocAxonometrii(double aUhel);

    /// Operations that belong to a later part of the program, as the
    /// dispatcher routes them; by default they change nothing and the
    /// window is told so.
    virtual void ShowNotAvailable(uint32_t aKod, const char* aOperace) {
        Ui->ShowNotAvailable(aKod, aOperace);
    }

    /// Every view model that exists, in creation order.
    static const std::vector<tPohled*>& VsechnaOkna();
    /// The view whose stored record this is; nullptr for none.
    static tPohled* PohledOkna(const tOkno* aOkno);

    // ---- kinds ----
    void NastavOkno_Pudorys();
    void NastavOkno_RT(uint32_t aCisloRozvrzeni, tPrvky* aPrvky);
    void NastavOkno_Teren(uint32_t aCisloTerenu, tPrvky* aPrvky);
    /// "<file name without .prj> - <kind in words>".
    QString VytvorJmenoOkna(const QString& aNazevZobrazeneho = QString()) const;

private:
    void NastavCasti();
    /// The operation of a command code as its row in the command table gives
    /// it (WmCommand without the drop rule and the end step).
    void ProvedPrikaz(uint32_t aKod, intptr_t aParam);
    void PosunPosuvnik(tPosuvnik& s, int& aLast, int p, double& d);
    void ZmenaPosuvniku(tPosuvnik& s, int& aLast, int p, bool aSvisly);
    void BOD_ORTO(double& x, double& y, double aUhelRastru);

    /// The document the view signed in with; nullptr for none.
    tProjekt* fPrihlasenyDokument = nullptr;
};

/// The standard scale denominators of zooming in and out.
extern const double kStandardniMeritka[22];
