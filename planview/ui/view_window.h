#pragma once
// The window of a 2D view of a project (plan, print layout sheet, terrain):
// the paint box that shows the drawing and the overlay of the current tool,
// the two relative scroll bars and the button that centres the drawing. It
// owns the view's model, hands it its size and its input as event records
// and carries out what the model asks of a window.
#include <QImage>
#include <QWidget>
#include <memory>

#include "canvas/drawing_utilities.h"
#include "planview/view.h"

class QScrollBar;
class QTimer;
class QToolButton;
class TZobrazeniForm;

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

    /// The drawing job: draws the scene parts that changed and the overlay
    /// into the window image in slices; a key or mouse press that arrives
    /// meanwhile stops it, and it starts again. False when it was interrupted.
    bool PrekresliObsah();
    const QImage& Obraz() const { return fObraz; }
    /// The interruption state of the drawing job.
    tPreruseniKresleni* Preruseni() const { return fPreruseni; }

    // ---- iOknoPohleduUi ----
    void Invalidate() override;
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

private:
    friend class tPaintBox;
    /// Runs the job soon, on the event loop (never inside a paint event).
    void NaplanujKresleni();
    bool KresliScenu();
    void KresliPopredi();

    std::unique_ptr<tPohled> fPohled;
    QTimer* fCasovacObsluhy = nullptr;
    tPreruseniKresleni* fPreruseni = nullptr;
    bool fKresleniNaplanovano = false;
    bool fKresli = false;
    QImage fScena;   ///< every part up to the guide lines
    QImage fObraz;   ///< the scene with the overlay of the tool
    bool fPaintboxResized = true;
};
