#pragma once
// The program's main window: the MDI frame in which every project's view
// windows live, with the menus, tool bars and panels of the program. Its
// window manager owns the open projects, each freed with its last view
// window; the main window keeps the recent-files list and the timers
// (autosave of every open project, the info panel refresh), and it runs the
// first showing (window placement,
// recovery of autosave copies, the command-line projects, a new project,
// the start warnings) and the close (save questions, user data, placement).
#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "planview/ui/view_window.h"
#include "shell/autosave_recovery.h"
#include "shell/recent_files.h"

class QAction;
class tMainActions;
class QToolButton;
class TPlovouciPanel;
class QFrame;
class QLabel;
class QMdiArea;
class TZalozkyOken;
class TUvodniObrazovkaForm;
class tProjekt;
class tCteniPredem;
class tSpravceOkenProjektu;
class tSluzbyHlavnihoOkna;
class TVyberBarvyForm;
class tDialogyHlavnihoOkna;
class tDialogyRozvrzeniUi;
class tDialogyLegendyUi;
class tDialogyRozpoctuUi;
class tDolniDokovaciPanel;
class tKlavesaNapovedy;
class tDialogyExportuDxfUi;
class tOknoPrehleduRostlinUi;
class tCenikyRostlinProgramu;
class tNahledSestavUi;
class iDialogyPrikazu;
class tTimer;
class TdmUdrzba;
class tNastaveniUdrzbyProgramu;
class tMyLocationObject;
struct tMyLocationData;

/// The main window, created at start and kept until the program ends.
class iPouziteVyrobky;

class TMainForm : public QMainWindow, public iHlavniOknoPohledu {
    Q_OBJECT
public:
    /// aParametry: the command line without the program name.
    explicit TMainForm(QStringList aParametry = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    /// The failures shown at the exception boundary go to the message log,
    /// with the active window's caption (set by the window; the start sets
    /// it before its loaders too); the window's end stops it.
    static void ZapisujSelhaniDoHlaseni();
    /// The first showing; run once, as the first step of the event loop.
    /// What was read ahead and not opened by then is freed.
    void PrvniZobrazeni();
    /// The plan of the command line read ahead (not owned; it outlives the
    /// first showing): its opening takes the project from it.
    void NastavCteniPredem(tCteniPredem* aCteni) { fCteniPredem = aCteni; }
    /// Opens a project from the file, or from the bytes when the name is
    /// empty (a sample project); Obnova restores an autosave copy. Throws on
    /// failure, the half-read project freed.
    void FileOpen0(const QString& Soubor, bool Obnova, const QByteArray& NacistData = {});
    /// Opens the sample the welcome screen chose, with the photos of its elements.
    void OtevriUkazku(const TUvodniObrazovkaForm& f);
    /// True when a project of that file is open (after the warning
    /// "Soubor %s je již otevřen"); with Prepnout it comes to the front.
    bool JeSouborJizOtevren(const QString& aSoubor, bool Prepnout);
    /// Closes the projects that are neither modified nor named.
    void ZavriNepotrebneProjekty();
    /// A new empty project, "Projekt" and its number, in a maximised plan
    /// window; a failure frees it and is shown as a warning.
    void aNovyProjektExecute();
    /// Closes the project of the active view window after its save
    /// question; Cancel, or a save that did not succeed, stops silently.
    void ZavriAktivniProjekt();
    /// A project goes: when it was restored from an autosave copy and the
    /// user saved it (nothing left unsaved), its copy may go at the close;
    /// otherwise the copy stays and is offered again at the next start.
    void ObnovenyProjektZanika(tProjekt* aProjekt);
    /// Takes a hand-over of a second start (see shell/single_instance.h).
    bool PrijmiPredani(uint64_t aKod, const QByteArray& aBlok);

    /// Autosave tick: every open project's autosave at the configured interval,
    /// none while a modal dialog is open; a failing copy is reported once.
    void AutoUkladaniTimer();
    /// Asks for the info panel's refresh at the next tick of its 10 ms timer;
    /// a burst of requests gives one refresh, for the project and the view
    /// window named last (the window supplies its handler's texts).
    void ObnovStatus(tProjekt* aProjekt = nullptr, TZobrazeniForm* aOkno = nullptr);
    /// Fills the info panel from the last selected element of InfoPrj.
    void ObnovInfoPanel();

    // ---- control state
    /// Every action, tool bar, icon column, multi-purpose button, the
    /// floating panels and the layer box from the active view window (or
    /// none): after activation, selection changes, every operation's end,
    /// a change of the clipboard and before a menu opens.
    void UpravMenu() override;
    /// The layer box's current item and colour for the project (nullptr: none).
    void UkazVrstvy(const tProjekt* aProjekt);

    // ---- status bar
    /// Scale, grid, age, month, time and modified of the window, then the info panel.
    void UkazStavOkna(TZobrazeniForm& aOkno) override;
    /// After a window closed: the state of the window active now, or nothing.
    void UkazStavAktivnihoOkna();
    bool GpsPanelViditelny() const override;
    bool VytvorNoveOkno_Pudorys(TZobrazeniForm& aOkno) override;
    bool OtevriOknoRozvrzeni(TZobrazeniForm& aOkno, tRozvrzeniTisku* aRozvrzeni) override;
    bool VytvorNoveOkno3D(TZobrazeniForm& aOkno, bool aPerspektiva) override;
    bool NastavBarevneSchema(TZobrazeniForm& aOkno, bool aSvetle) override;
    void UkazSouradnice(const QString& aText) override;
    void UkazMeritko(const QString& aText);
    void UkazRastr(const QString& aText);
    /// Age of the planting (real planting) or its auxiliary size in percent.
    void UkazStari(const tProjekt* aProjekt);
    /// Long name of the month the planting is shown in.
    void UkazMesic(const tProjekt* aProjekt);
    /// Time of day of the shadows, between stars while the animation runs.
    void UkazCas(const tProjekt* aProjekt);
    void UkazZmeneno(bool aZmeneno);
    void NeukazujNic();

    // ---- floating panels
    /// Builds the direction dial of plant numbering (again: the old buttons go).
    void PripravPanely();
    /// Shows or hides a floating panel; placed automatically the first time.
    void UkazPlovouciPanel(TPlovouciPanel* aPanel, bool aZobrazit);
    /// Moves a floating panel back inside the window's client area.
    void UpravPoziciPaneluDleHlavnihoOkna(TPlovouciPanel* aPanel);
    void CislovaniRostlinSmerVyneseniEnabled(bool aEnabled);
    /// A dial button: command 1181 with its angle to the active view; it shows "X".
    void CislovaniRostlinSmerVyneseniClick(QToolButton* Sender);

    /// Sends a command code with its parameter to the active view window;
    /// nothing happens while there is none.
    std::function<void(int32_t aKod, int32_t aParametr)> PosliPrikaz;

    /// Tiles the view windows one below the other (horizontal) or side by side.
    void Dlazdice(bool aVodorovne);
    QMdiArea* Plocha() const { return fPlocha; }
    /// The tab bar of the view windows (rule T of the control state).
    TZalozkyOken* Zalozky() const { return fZalozky; }

    /// Before a picture export or a 3D print: offers to maximise a small
    /// window once per run; Cancel ends the operation silently (tAbort).
    void MelByMaximalizovat();

    /// After the first showing (the posted step): the welcome screen when it
    /// is due in this start, then what the user chose in it.
    void UvodniObrazovkaPoStartu();
    /// After the first showing: the diagnostics window when "Diagnostika.dat"
    /// says its offer is due ("Odeslání diagnostických informací").
    void NabidkaDiagnostikyPoStartu();
    /// After the first showing (the posted step): the diagnostics offer, and
    /// only once it has been answered the welcome screen, so the two never
    /// stand over each other and a project chosen on the welcome screen is
    /// drawn with no window left open above it.
    void NabidkyPoStartu();
    /// The cache maintenance (the timer's every minute, the settings dialog's
    /// clean-up at once).
    TdmUdrzba& Udrzba() { return *fDmUdrzba; }
    /// "Otevřít ukázkový projekt...": the samples only; a chosen one opens.
    void aOtevritUkazkuExecute();
    /// The tool bars' icons for the density (0 or less: the window's monitor).
    void PrizpusobVelikostIkon(double aDpi);
    /// After a move to a monitor of another density: the dial again, the icons rescaled.
    void ZmenaHustotyObrazovky(double aDpi);
    /// At start: the news newer than the version noted in "QUV.VER", shown
    /// modally, and the note rewritten with this version; nothing when the
    /// note is already this version's.
    void ZkusZobrazitNovinky();
    /// "QUV.VER" in the data folder (the projects folder with the ini option).
    static QString SouborVideneVerze();
    /// The GPS switch: follows the current location or stops; the panel shows it.
    void NastavGpsAktivni(bool aAktivni);
    /// The location object has a last position (the GPS commands need one).
    bool MaGpsPozici() const;
    /// The GPS panel's position and accuracy ("není k dispozici" without a position).
    void UkazPolohuGps(const tMyLocationData& aPoloha);
    QLabel* eGpsPozice = nullptr;
    QLabel* eGpsPresnost = nullptr;
    QFrame* eGpsPresnostSymbol = nullptr;  ///< its colour shows the accuracy
    /// The program settings dialog; a confirmation applies it to every view window.
    void aMoznostiExecute();
    /// The question before saving the program settings, then the save.
    void UlozKonfiguraciExecute();

    bool PlneInicializovano() const { return fPlneInicializovano; }
    /// After the first showing: the welcome screen is due in this start (the
    /// setting "WelcomeScreen\Enabled", cleared by a recovery or a project
    /// from the command line).
    bool UkazatUvodniObrazovku() const { return fUvod; }
    /// The project of every view window once, in the order of the window list.
    std::vector<tProjekt*> Projekty() const;
    /// Every open view window (SeznamOken), in the order they were opened.
    std::vector<TZobrazeniForm*> SeznamOken() const;
    tSpravceOkenProjektu& Okna() { return *fSpravce; }
    /// The project of the active view window; nullptr when there is none.
    tProjekt* AktivniProjekt() const;
    tRecentFiles& RecentFiles() { return *fRecentFiles; }
    const tNabidkyObnovy& AutoLoaded() const { return fAutoLoaded; }

    /// Shows the recovery offer; true for OK. The recovery dialog by default;
    /// a scripted start can put its own answer here.
    std::function<bool(tNabidkyObnovy& aNabidky)> fNabidniObnovu;
    /// Makes the empty project of "Nový projekt"; a plain new project when
    /// empty (a test puts a failing one here).
    std::function<std::unique_ptr<tProjekt>()> fVytvorProjekt;
    /// The save dialog: initial folder and file name in, the chosen file
    /// out; false when cancelled. A file dialog by default.
    std::function<bool(const QString& aSlozka, const QString& aNazev, QString& aZvoleny)> fDialogUlozeni;

    // status bar panels, left to right
    QLabel* xSouradnice = nullptr;
    QLabel* xMeritko = nullptr;
    QLabel* xStari = nullptr;
    QLabel* xMesic = nullptr;
    QLabel* xCas = nullptr;
    QLabel* xRastr = nullptr;
    QLabel* xZmeneno = nullptr;
    // info panel
    QLabel* eKat = nullptr;
    QLabel* eVrstva = nullptr;
    QLabel* eInfo1 = nullptr;
    QLabel* eInfo2 = nullptr;
    QLabel* eKomentar = nullptr;
    QLabel* eKratke1 = nullptr;
    QLabel* eKratke2 = nullptr;
    /// Refreshes of the info panel so far (a burst of requests counts once).
    int PocetObnoveniInfa = 0;
    /// The actions, menus and tool bars of the window.
    tMainActions* Akce = nullptr;
    std::vector<QAction*> RecFile;  ///< "Znovu otevřít" items 1 to 5
    QAction* InfoOPrvku = nullptr;  ///< shows the info panel while checked

    TPlovouciPanel* pCislovaniRostlinPanel = nullptr;
    TPlovouciPanel* pGpsPanel = nullptr;
    QLabel* pCislovaniRostlinSmerVyneseni = nullptr;  ///< the dial picture
    std::vector<QToolButton*> TlacitkaSmeru;            ///< the 24 dial buttons, 15° apart
    QWidget* pStred = nullptr;     ///< middle area of the info panel
    QWidget* pKomentar = nullptr;  ///< its comment part

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class tSluzbyHlavnihoOkna;
    friend class tDialogyHlavnihoOkna;
    void VytvorMenu();
    void VytvorStavovyRadek();
    void PrizpusobKomentar();
    /// The close query: true when every project could be closed.
    bool FormCloseQuery();
    void FormClose();
    void UmistiOkno();
    void OtevriParametry();
    void VarovaniPriStartu();
    void OtevriPosledni(int aIndex);
    /// The active view window when it shows aProjekt; nullptr otherwise.
    TZobrazeniForm* OknoProjektu(const tProjekt* aProjekt) const;
    /// The active view window of this main window; nullptr when none.
    TZobrazeniForm* AktivniOknoPlochy() const;

    QStringList fParametry;
    tCteniPredem* fCteniPredem = nullptr;
    QMdiArea* fPlocha = nullptr;
    TZalozkyOken* fZalozky = nullptr;
    std::unique_ptr<tSpravceOkenProjektu> fSpravce;
    std::unique_ptr<tSluzbyHlavnihoOkna> fSluzby;  ///< installed while the window lives
    std::unique_ptr<tDialogyHlavnihoOkna> fDialogy;  ///< installed while the window lives
    std::unique_ptr<tDialogyRozvrzeniUi> fDialogyRozvrzeni;  ///< the layouts' dialogs, installed while the window lives
    std::unique_ptr<tDialogyLegendyUi> fDialogyLegendy;      ///< the plant legend's windows, likewise
    std::unique_ptr<tDialogyRozpoctuUi> fDialogyRozpoctu;    ///< the budget window, likewise
    std::unique_ptr<tDolniDokovaciPanel> fDokovaciPanel;     ///< the bottom panel a window may dock into
    std::unique_ptr<tKlavesaNapovedy> fKlavesaNapovedy;      ///< F1 in every window, while the window lives
    std::unique_ptr<tDialogyExportuDxfUi> fDialogyExportuDxf;  ///< the DXF exports' dialogs
    std::unique_ptr<tOknoPrehleduRostlinUi> fPrehledRostlin;  ///< the plant overview window, likewise
    std::unique_ptr<tCenikyRostlinProgramu> fCenikyRostlin;  ///< the price lists of the plant dialogs
    std::unique_ptr<iPouziteVyrobky> fPouziteVyrobky;        ///< the catalogue products of the open projects
    std::unique_ptr<tNahledSestavUi> fNahledSestav;          ///< the reports' preview, likewise
    iDialogyPrikazu* fPredchoziDialogy = nullptr;   ///< put back when the window goes
    TVyberBarvyForm* fVyberBarvy = nullptr;         ///< the colour chooser of every swatch (a child)
    std::unique_ptr<tRecentFiles> fRecentFiles;
    tNabidkyObnovy fAutoLoaded;
    /// The projects restored from autosave copies at start, with their copy.
    std::vector<std::pair<tProjekt*, QString>> fObnovene;
    std::set<tProjekt*> fSelhaneAutoUkladani;  ///< projects whose last autosave failed (reported once)
    std::unique_ptr<tTimer> fAutoUkladani;
    std::unique_ptr<tTimer> fInfo;
    std::unique_ptr<tTimer> fAnimaceStinu;  ///< steps the shadow animation of the projects
    std::unique_ptr<tMyLocationObject> fPoloha;  ///< the current location behind the GPS panel
    std::unique_ptr<tTimer> fSpravaCache;   ///< clean-up of the WMS image cache (10 s)
    std::unique_ptr<tTimer> fUdrzba;        ///< the scheduled maintenance (60 s)
    std::unique_ptr<tNastaveniUdrzbyProgramu> fNastaveniUdrzby;
    std::unique_ptr<TdmUdrzba> fDmUdrzba;   ///< stops its clean-ups when the window goes
    bool InfoNew = false;
    tProjekt* InfoPrj = nullptr;
    QPointer<TZobrazeniForm> InfoOkno;
    bool fPlneInicializovano = false;
    bool fZobrazeno = false;
    bool fUvod = true;
    bool HlasilMaximalizaci = false;
    int32_t PocetNovychProjektu = 0;
};

/// The icon size in pixels for a density: the base size up to 96 dpi, scaled above.
int VelikostIkonPriDpi(int aZakladni, double aDpi);
/// The release date of this build and the text of its version.
QDate DatumVydaniProgramu();
inline constexpr char kVerzeProgramu[] = "6.28";
