#pragma once
// The axonometric and the perspective windows: view windows whose paint box
// is an OpenGL widget drawing the project in 3D; the mouse drives the 3D
// handlers only, the keys turn, tilt and move the camera, the wheel zooms
// the field of view or walks.
//
// The picture is drawn by the window's drawing job (as the plan's is) into
// a framebuffer of the paint box's context, in slices: a key or mouse press
// stops it, the input is handled and the job draws again. A finished picture
// is copied into a second framebuffer, which the paint box shows.
#include <QOpenGLWidget>
#include <memory>

#include "planview/ui/view_window.h"
#include "canvas/exported_picture.h"

class tPohled3D;
class tProjekt;
class TZobrazeni3DForm;
class TRozmerObrazkuForm;
class QPrinter;
class QOpenGLFramebufferObject;
class tPreruseniKresleni;

/// The OpenGL paint box of a 3D window.
class tGlPaintBox3D : public QOpenGLWidget {
public:
    explicit tGlPaintBox3D(TZobrazeni3DForm* aForm);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PredejMys(QMouseEvent* e, int aCo);
    TZobrazeni3DForm* fForm;
};

class TZobrazeni3DForm : public TZobrazeniForm {
    Q_OBJECT
public:
    /// A 3D window of the project; NastavOkno_Axon or NastavOkno_Persp of the view sets its kind.
    TZobrazeni3DForm(iProjektPohledu* aProjekt, tProjekt* aDokument, QWidget* parent = nullptr);
    /// The project keeps the window's view as its last one.
    ~TZobrazeni3DForm() override;

    tPohled3D& Pohled3D();
    tGlPaintBox3D* GlBox = nullptr;
    /// A paint failed: the window draws nothing more.
    bool ChybaPriKresleni = false;
    /// Seconds the last finished drawing took.
    double PosledniKresleniS = 0;

    /// The kind's default left-button tool.
    void NastavVychoziObsluhu();
    /// The picture of the view as it is now (drawn at once, to its end).
    QImage Snimek();

    /// The picture at the paint box's size into a JPG, BMP or PNG file chosen in the save dialog.
    bool ExportujObrazek() override;
    /// The save dialog of the export (tests answer it): false on Cancel.
    std::function<bool(QString& aSoubor)> fDialogExportu;
    /// The image size dialog of the export (tests answer it): false on Cancel.
    std::function<bool(TRozmerObrazkuForm& aDialog)> fDialogRozmeru;
    /// The settings of the window's last exported picture.
    tExportovanyObrazekInfo fInfoObrazku;

    /// The current view on one sheet: the system print dialog, then the 3D print dialog (again after "Zpět").
    bool Tiskni3D() override;
    /// The system print dialog (tests answer it): false on Cancel.
    std::function<bool(QPrinter& aTiskarna)> fDialogTiskarny;

    /// The settings dialog of the current view ("Pohled v perspektivě" or "Pohled
    /// v axonometrii"); confirmed, the window takes the values and redraws.
    bool NastavZobrazeni3D() override;

    void Invalidate() override;
    void NastavKurzor(tKurzor k) override;

protected:
    /// The view's context: its driver's facts and the pixel format it got.
    void NaplnInformaceOpenGl(TOpenGLInfoForm& aOkno) override;

private:
    friend class tGlPaintBox3D;
    /// One drawing into the drawing framebuffer with the paint box's context
    /// current; aPreruseni (nullptr: none) may stop it. True when stopped.
    /// A drawing that ran to its end becomes the shown picture.
    bool KresliObraz(tPreruseniKresleni* aPreruseni);
    /// Shows the last finished picture in the paint box's framebuffer
    /// (stretched while the box has another size); false without one.
    bool UkazObraz();
    /// The framebuffers go (with the context current).
    void UvolniObrazy();

    std::unique_ptr<QOpenGLFramebufferObject> fKresba;  ///< what a drawing draws into
    std::unique_ptr<QOpenGLFramebufferObject> fObraz;   ///< the last finished picture
};
