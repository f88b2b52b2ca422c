#pragma once
// The window of a 2D view of a project (plan, print layout sheet, terrain):
// the paint box that shows the drawing and the overlay of the current tool,
// the two relative scroll bars and the button that centres the drawing. It
// owns the view's model, hands it its size and its input as event records
// and carries out what the model asks of a window.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "canvas/drawing_interruption.h"
#include "planview/view.h"

class QScrollBar;
class QTimer;
class QToolButton;
class TZobrazeniForm;
class TOpenGLInfoForm;
class tRozvrzeniTisku;

/// The paint box: mouse, wheel and paint events of the view.
class tPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit tPaintBox(TZobrazeniForm* aForm);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    /// A left double click on the selection opens its property dialog.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    /// A press (0), move (1) or release (2) as the view's event record.
    void PredejMys(QMouseEvent* e, int aCo);
    TZobrazeniForm* fForm;
};

/// The view window that was last activated or deactivated; the main window
/// sends its commands to it. nullptr when none.
extern TZobrazeniForm* AktivniOkno;

/// What the view windows report to the main window they live in: their
/// state for the status bar and the info panel, the mouse point, and that
/// the main window's controls are due for the active view.
class iHlavniOknoPohledu {
public:
    virtual ~iHlavniOknoPohledu() = default;
    /// Scale, grid, age, month, time and the modified mark of the window's
    /// project; the info panel is refreshed for the window.
    virtual void UkazStavOkna(TZobrazeniForm& aOkno) = 0;
    /// The coordinates panel's text.
    virtual void UkazSouradnice(const QString& aText) = 0;
    /// The control state for the active view window.
    virtual void UpravMenu() = 0;
    /// The GPS panel is shown.
    virtual bool GpsPanelViditelny() const = 0;
    /// Another plan window of the window's project; false when none was opened.
    virtual bool VytvorNoveOkno_Pudorys(TZobrazeniForm& aOkno) = 0;
    /// A window of a print layout sheet of the window's project.
    virtual bool OtevriOknoRozvrzeni(TZobrazeniForm& aOkno, tRozvrzeniTisku* aRozvrzeni) = 0;
    /// A new axonometric or perspective window of the window's project; false
    /// when none was opened and the user was not told why.
    virtual bool VytvorNoveOkno3D(TZobrazeniForm& aOkno, bool aPerspektiva) { return false; }
    /// The light or dark scheme of the window's kind, every view redrawn
    /// when it changed; false when the kind has no scheme of its own.
    virtual bool NastavBarevneSchema(TZobrazeniForm& aOkno, bool aSvetle) = 0;
};
/// The main window the views report to; nullptr (nothing is reported) without one.
iHlavniOknoPohledu*& HlavniOknoPohledu();

class TZobrazeniForm : public QWidget, public iOknoPohleduUi {
    Q_OBJECT
public:
    /// A view of the project's element list; the caller keeps the project.
    TZobrazeniForm(iProjektPohledu* aProjekt, tPrvky* aPrvky, QWidget* parent = nullptr);
    ~TZobrazeniForm() override;

    tPohled& Pohled() { return *fPohled; }
    tPaintBox* PaintBox = nullptr;
    QScrollBar* VertScroll = nullptr;
    QScrollBar* HorizScroll = nullptr;
    QToolButton* Centr = nullptr;

    /// The frame the window lives in: its MDI child frame inside the main
    /// window, or the form itself when it stands alone.
    QWidget* Ram() const;
    /// The caption from the project's file name and the window kind.
    void VytvorJmenoOkna(const QString& aNazevZobrazeneho = QString());
    /// The window's record of the project file: what it shows, scale,
    /// centre, the window state and bounds.
    void Put(tZaznamOkna& aZaznam) const;
    /// Takes a record that was read; the bounds apply only to a window that is not maximised.
    void Get(const tZaznamOkna& aZaznam);

    /// The shell tells the window that it became, or stopped being, the active one.
    void FormActivate();
    void FormDeactivate();

    /// One run of the drawing job now: the project draws the parts from the
    /// earliest one that changed into the window image, the earlier parts
    /// coming from the canvas's cache picture. False when a key or mouse
    /// press stopped it; the job then runs again once the input is handled.
    bool PrekresliObsah();
    /// The last finished image: what the paint shows.
    const QImage& Obraz() const { return fObraz; }
    /// The view's redraw job; a redraw request starts it.
    tUlohaKresleni& Uloha() const { return *fUloha; }
    /// The interruption state of the drawing job.
    tPreruseniKresleni* Preruseni() const { return &fUloha->Preruseni(); }

    // ---- iOknoPohleduUi ----
    void Invalidate() override;
    bool JeAktivni() const override;
    void NastavKurzor(tKurzor k) override;
    void SpustCasovac(int aMs) override;
    void ZastavCasovac() override;
    void NastavPosuvniky() override;
    bool VyberMeritko(double& aMeritko) override;
    void Maximalizuj() override;
    void ZmenVelikostOkna() override;
    void Zavri() override;
    void AktivujAFocus() override;
    int UkazDialogNovehoPrvku(tObjektQv* aPrvek, tDalsiParametryPrvku* aParametry) override;
    /// The main window's status bar and info panel for this window.
    void UkazStav() override;
    /// The main window's controls, when this is the active window.
    void ObnovOvladaciPrvky() override;
    void UkazSouradnice(const QString& aText) override;
    bool GpsPanelViditelny() override;
    bool VytvorNoveOkno_Pudorys() override;
    bool OtevriOknoRozvrzeni(tRozvrzeniTisku* aRozvrzeni) override;
    bool VytvorNoveOkno3D(bool aPerspektiva) override;
    bool NastavBarevneSchema(bool aSvetle) override;
    /// "Informace o OpenGL zobrazení", modal: a 3D window fills it with its
    /// view's record (NaplnInformaceOpenGl), any other shows its notice.
    bool UkazInformaceOpenGl() override;
    /// The layer chosen in the main window's layer box, through VybranaVrstvaBoxu.
    int VybranaVrstva() override;
    /// A short notice over the window that fades by itself.
    void ShowNotAvailable(uint32_t aKod, const char* aOperace) override;

    /// Answers the layer chosen in the main window's layer box (-1 none);
    /// the main window sets it when it creates the window.
    std::function<int()> VybranaVrstvaBoxu;

protected:
    /// A window of a view model of another kind (the 3D windows).
    TZobrazeniForm(std::unique_ptr<tPohled> aPohled, QWidget* parent);
    /// Shows aBox in the paint box's place; the paint box stays hidden.
    void NahradPaintBox(QWidget* aBox);
    /// Fills the OpenGL information window from the window's view: nothing
    /// for a window that draws without OpenGL.
    virtual void NaplnInformaceOpenGl(TOpenGLInfoForm& aOkno) {}

private:
    friend class tPaintBox;
    /// One redraw with the job's interruption check; true when interrupted.
    bool Kresli(tPreruseniKresleni& aPreruseni);
    /// The drawing errors of the last finished run, in one warning.
    void UkazChyby();

    std::unique_ptr<tPohled> fPohled;
    QTimer* fCasovacObsluhy = nullptr;
    tUlohaKresleni* fUloha = nullptr;
    QImage fPlocha;  ///< the image the project draws into
    QImage fObraz;   ///< the last finished image
    bool fPaintboxResized = true;
    QString fChyby;  ///< errors of the last finished run not shown yet
};
