/*
 * Shows a 3D view of the project in an OpenGL widget and exports, prints and photographs it. Input
 * goes from the widget to the view and its active handler, and then asks for a new picture. The
 * window's job draws that picture in interruptible slices into one framebuffer and copies it, once
 * finished, into a second one, which is what a paint puts on the screen. Both framebuffers belong
 * to the widget's context, so it must be current whenever they are used or freed. A program-wide
 * flag keeps two 3D windows from drawing at once.
 */
#include "planview/ui/view_3d_window.h"

#include <GL/gl.h>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPrinter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QTimer>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "canvas/drawing_interruption.h"
#include "core/ui/program_icons.h"
#include "document/project.h"
#include "document/project_services.h"
#include "planview/handlers_3d.h"
#include "planview/interaction_handlers.h"
#include "planview/view_3d.h"
#include "planview/view_settings_config.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "canvas/canvas_settings.h"
#include "canvas/gl_pixel_format.h"
#include "canvas/ui/opengl_info_window.h"
#include "view3d/large_rendering.h"
#include "canvas/ui/image_size_dialog.h"
#include "view3d/ui/view_dialogs.h"
#include "view3d/ui/view_picture_export.h"
#include "view3d/ui/view_print_dialog.h"
#include "view3d/view_printing.h"
#include "layout/page_metrics.h"
#include "platform/qt/qt_print_job.h"
#include "view3d/view_parameters.h"

namespace {

/// The keys the window's camera actions take before the main window's shortcuts.
bool JeKlavesaKamery(const QKeyEvent* e) {
    const int k = e->key();
    const auto m = e->modifiers();
    // The arrows count only with Ctrl, so a plain Left or Right stays open to the main window's
    // shortcuts; the four keys below count with whatever modifiers are held.
    if ((k == Qt::Key_Left || k == Qt::Key_Right) && (m & Qt::ControlModifier)) return true;
    return k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home || k == Qt::Key_End;
}

/// A 3D window is drawing: another one waits for its end (their drawings
/// share the program's texture cache).
bool gKresba3DBezi = false;

/// The depth bits of the drawing framebuffer (depth 24, stencil 8).
constexpr int kHloubkaKresby = 24;

/// The colour of aZdroj onto the framebuffer aCil (0: the bound context's
/// own), stretched to aVelikostCile; the scissor test does not cut it.
void ZkopirujObraz(GLuint aZdroj, QSize aVelikostZdroje, GLuint aCil, QSize aVelikostCile) {
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    const GLboolean nuzky = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, aZdroj);
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, aCil);
    // Equal sizes are copied pixel for pixel. Otherwise, say 800 × 600 onto 1600 × 1200, the
    // colours are interpolated, which OpenGL allows for a blit of colour but not of depth or
    // stencil.
    f->glBlitFramebuffer(0, 0, aVelikostZdroje.width(), aVelikostZdroje.height(), 0, 0, aVelikostCile.width(),
                         aVelikostCile.height(), GL_COLOR_BUFFER_BIT,
                         aVelikostZdroje == aVelikostCile ? GL_NEAREST : GL_LINEAR);
    f->glBindFramebuffer(GL_FRAMEBUFFER, aCil);
    if (nuzky) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

tGlPaintBox3D::tGlPaintBox3D(TZobrazeni3DForm* aForm) : QOpenGLWidget(aForm), fForm(aForm) {
    QSurfaceFormat f = format();
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    setFormat(f);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void tGlPaintBox3D::initializeGL() {
    // the framebuffers belong to the context: they go with it (a window
    // moved to another top level gets a new one and draws again)
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        // Framebuffers can be deleted only while their context is current, and this signal is the
        // last moment when that is possible.
        makeCurrent();
        fForm->UvolniObrazy();
        doneCurrent();
    });
    fForm->Invalidate();
}

// With no finished picture the widget turns grey and asks for a drawing. After a failed drawing it
// turns grey without asking, or each paint would start the same failure again.
void tGlPaintBox3D::paintGL() {
    // the paint shows the finished picture; the drawing job makes it
    if (!fForm->ChybaPriKresleni && fForm->UkazObraz()) return;
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!fForm->ChybaPriKresleni) fForm->Invalidate();
}

// The view learns its new size before its canvas is recomputed from it; the picture itself is
// redrawn later by the job, and the old one is stretched meanwhile.
void tGlPaintBox3D::resizeGL(int w, int h) {
    tPohled& o = fForm->Pohled();
    o.SirkaPx = w;
    o.VyskaPx = h;
    Guarded([&] { o.PrepocitejPlatno(false); })();
    fForm->Invalidate();
}

bool tGlPaintBox3D::event(QEvent* e) {
    // the camera keys belong to the window even where the main window has shortcuts on them
    if (e->type() == QEvent::ShortcutOverride && JeKlavesaKamery(static_cast<QKeyEvent*>(e))) {
        // Accepting ShortcutOverride makes Qt deliver the key as an ordinary key press, so it
        // arrives in keyPressEvent instead of firing a shortcut.
        e->accept();
        return true;
    }
    return QOpenGLWidget::event(e);
}

// Passes a press (aCo 0), move (1) or release (2) to the view's handler. A press first chooses the
// handler: the right button rotates, the middle one shifts the drawing in axonometry, and anything
// else, including the middle button in perspective, starts with no handler named.
void tGlPaintBox3D::PredejMys(QMouseEvent* e, int aCo) {
    tPohled3D& o = fForm->Pohled3D();
    const QPointF p = e->position();
    Guarded([&] {
        if (aCo == 0) {
            // A second button pressed during a drag is dropped, so it can't replace the handler
            // that still waits for its release.
            if (o.ObsluhaAktivni()) return;
            const Qt::MouseButton b = e->button();
            if (b == Qt::RightButton)
                o.StartHandler(o.JePerspektiva() ? &tOtaceniPerspektiva::Vytvor : &tOtaceniAxonometrie::Vytvor);
            else if (b == Qt::MiddleButton && !o.JePerspektiva())
                o.StartHandler(&tPosunVykresuAxonometrie::Vytvor);
            else
                o.StartHandler(nullptr);
        }
        // Moves and releases count only while a handler is active; mere hovering ends here and
        // causes no redraw.
        if (!o.Obsluha || (aCo != 0 && !o.ObsluhaAktivni())) return;
        double x = p.x(), y = p.y();
        // The handler gets widget pixels unless it asks for project coordinates.
        if (o.Obsluha->ChceSouradniceProjektu()) o.BodZPixelu(p.x(), p.y(), x, y);
        if (aCo == 0)
            o.Obsluha->MouseDown(e->button(), e->modifiers(), x, y);
        else if (aCo == 1)
            o.Obsluha->MouseMove(e->modifiers(), x, y);
        else
            o.Obsluha->MouseUp(e->button(), e->modifiers(), x, y);
        fForm->Invalidate();
    })();
}

void tGlPaintBox3D::mousePressEvent(QMouseEvent* e) {
    setFocus();
    PredejMys(e, 0);
}
void tGlPaintBox3D::mouseMoveEvent(QMouseEvent* e) { PredejMys(e, 1); }
void tGlPaintBox3D::mouseReleaseEvent(QMouseEvent* e) { PredejMys(e, 2); }

// The 3D view has the first say about the wheel. What it leaves goes to the general wheel action
// at the cursor's position, but only in axonometry and outside a drag; the rest is ignored, so
// that Qt offers it to the parent.
void tGlPaintBox3D::wheelEvent(QWheelEvent* e) {
    tPohled3D& o = fForm->Pohled3D();
    bool pouzil = false;
    Guarded([&] {
        pouzil = o.Kolecko3D(e->angleDelta().y(), e->modifiers());
        if (!pouzil && !o.JePerspektiva() && !o.ObsluhaAktivni()) {
            o.Kolecko(e->angleDelta().y(), e->position().x(), e->position().y(), e->modifiers());
            pouzil = true;
        }
    })();
    if (pouzil) {
        e->accept();
        fForm->Invalidate();
    } else {
        e->ignore();
    }
}

void tGlPaintBox3D::keyPressEvent(QKeyEvent* e) {
    tPohled3D& o = fForm->Pohled3D();
    bool pouzil = false;
    Guarded([&] {
        // The camera keys are tried before the view's general ones; a key neither uses goes on to
        // the base class.
        pouzil = o.Klavesa3D(e->key(), e->modifiers());
        if (!pouzil) pouzil = o.KeyDown(e->key(), e->modifiers());
    })();
    if (pouzil)
        fForm->Invalidate();
    else
        QOpenGLWidget::keyPressEvent(e);
}

// ------------------------------------------------------------------ form

TZobrazeni3DForm::TZobrazeni3DForm(iProjektPohledu* aProjekt, tProjekt* aDokument, QWidget* parent)
    : TZobrazeniForm(std::make_unique<tPohled3D>(aProjekt, &aDokument->VsechnyPrvky, aDokument), parent) {
    GlBox = new tGlPaintBox3D(this);
    NahradPaintBox(GlBox);
    // Drops the connections from the button to this window made so far, otherwise a click would
    // also run the earlier action beside the 3D one.
    disconnect(Centr, nullptr, this, nullptr);
    connect(Centr, &QToolButton::clicked, this, Guarded([this] { Pohled3D().CentrClick3D(); }));
    // The window's job draws the picture in slices; a key or mouse press
    // stops it, and it draws again once the input has been handled.
    Uloha().Kresli = [this](tPreruseniKresleni& p) {
        if (ChybaPriKresleni || !GlBox->isValid()) return false;
        // Another window's job can get its turn while a drawing hands control over between slices.
        // This one tries again after 10 ms; the timer is tied to this window and dies with it.
        if (gKresba3DBezi) {
            // another 3D window is in the middle of its drawing
            QTimer::singleShot(10, this, [this] { Invalidate(); });
            return false;
        }
        GlBox->makeCurrent();
        const std::function<void()> odevzdej = p.Odevzdej;
        // Wraps the hand-over between slices. Making the context current again binds the widget's
        // own framebuffer, so the drawing one and the saved viewport must be put back, or the next
        // slice would land elsewhere.
        p.Odevzdej = [this, odevzdej] {
            GLint vp[4] = {};
            glGetIntegerv(GL_VIEWPORT, vp);
            if (odevzdej) odevzdej();
            // other windows' paints may have taken the context meanwhile
            GlBox->makeCurrent();
            // The framebuffers may have been released during the hand-over if the context went
            // away, hence the test.
            if (fKresba) fKresba->bind();
            glViewport(vp[0], vp[1], vp[2], vp[3]);
        };
        // Runs on an exception too: p gets its own callback back, so a later run doesn't wrap this
        // wrapper again.
        const auto konec = qScopeGuard([&] {
            p.Odevzdej = odevzdej;
            GlBox->doneCurrent();
        });
        bool prerusil = false;
        try {
            prerusil = KresliObraz(&p);
        } catch (...) {
            // Set before the exception is handled, so that a paint arriving meanwhile shows grey
            // and doesn't ask for the same drawing again.
            ChybaPriKresleni = true;
            GlBox->update();
            HandleCurrentException();
        }
        return prerusil;
    };
}

// The context's signal is disconnected first, because the widget, as a child, is destroyed only
// after this window's own members, and its callback would then reach into them. A window never
// shown has no context and nothing to free.
TZobrazeni3DForm::~TZobrazeni3DForm() {
    Guarded([this] { Pohled3D().UlozJakoPosledni(); })();
    if (GlBox->context()) {
        disconnect(GlBox->context(), nullptr, GlBox, nullptr);
        GlBox->makeCurrent();
        UvolniObrazy();
        GlBox->doneCurrent();
    }
}

// Draws the view into fKresba and copies it to fObraz only when complete. Returns true when
// interrupted, and fObraz then still holds the previous picture. With a null aPreruseni the
// drawing runs through without interruption.
bool TZobrazeni3DForm::KresliObraz(tPreruseniKresleni* aPreruseni) {
    const qreal k = GlBox->devicePixelRatioF();
    // The size is in device pixels: a width of 801 at a ratio of 1.25 gives 1001. The lower bound
    // of 1 avoids an empty framebuffer for a collapsed widget.
    const QSize velikost(std::max(1, int(GlBox->width() * k)), std::max(1, int(GlBox->height() * k)));
    if (!fKresba || fKresba->size() != velikost) {
        fKresba.reset();
        QOpenGLFramebufferObjectFormat f;
        f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        f.setInternalTextureFormat(GL_RGBA8);
        fKresba = std::make_unique<QOpenGLFramebufferObject>(velikost, f);
        if (!fKresba->isValid()) {
            // An invalid framebuffer must not stay, since the next call would find the size
            // matching and draw into it.
            fKresba.reset();
            RaiseError(QString::fromUtf8("Pro obraz 3D pohledu (%1 × %2 bodů) nelze připravit paměť grafické karty.")
                           .arg(velikost.width())
                           .arg(velikost.height()));
        }
    }
    fKresba->bind();
    QElapsedTimer t;
    t.start();
    tPohled3D& o = Pohled3D();
    bool prerusil = false;
    {
        // When the settings ask for it, the cursor over the window is hidden
        // while the picture is drawn and comes back as it was.
        const bool skryt = NastaveniPohledu().SkryvatMys3D;
        // Without its own cursor the widget returns the inherited one; setting that back would pin
        // it, so the two cases are restored differently.
        const bool vlastni = GlBox->testAttribute(Qt::WA_SetCursor);
        const QCursor kurzor = GlBox->cursor();
        if (skryt) GlBox->setCursor(Qt::BlankCursor);
        const auto ukaz = qScopeGuard([&] {
            if (!skryt) return;
            if (vlastni)
                GlBox->setCursor(kurzor);
            else
                GlBox->unsetCursor();
        });
        gKresba3DBezi = true;
        o.Platno.Preruseni = aPreruseni;
        const auto konec = qScopeGuard([&o] {
            o.Platno.Preruseni = nullptr;
            gKresba3DBezi = false;
        });
        o.Vykresli(QRect(QPoint(0, 0), velikost), kHloubkaKresby, aPreruseni != nullptr, prerusil);
        // Waits for the graphics card, so that the measured time covers the drawing and not just
        // the issuing of commands.
        glFinish();
    }
    if (prerusil) return true;
    if (!fObraz || fObraz->size() != velikost) {
        fObraz.reset();
        fObraz = std::make_unique<QOpenGLFramebufferObject>(velikost, QOpenGLFramebufferObject::NoAttachment,
                                                            GL_TEXTURE_2D, GL_RGBA8);
    }
    ZkopirujObraz(fKresba->handle(), velikost, fObraz->handle(), velikost);
    // Elapsed time in seconds, 250 ms being 0.25; for a sliced drawing it includes the time handed
    // over between slices.
    PosledniKresleniS = t.elapsed() / 1000.0;
    GlBox->update();
    return false;
}

bool TZobrazeni3DForm::UkazObraz() {
    if (!fObraz || !fObraz->isValid()) return false;
    const qreal k = GlBox->devicePixelRatioF();
    const QSize velikost(std::max(1, int(GlBox->width() * k)), std::max(1, int(GlBox->height() * k)));
    // A QOpenGLWidget paints into a framebuffer of its own, so the target is asked for and not
    // taken as 0.
    ZkopirujObraz(fObraz->handle(), fObraz->size(), GlBox->defaultFramebufferObject(), velikost);
    // a picture of another size stands in until the new one is drawn
    if (fObraz->size() != velikost) Invalidate();
    return true;
}

void TZobrazeni3DForm::UvolniObrazy() {
    fKresba.reset();
    fObraz.reset();
}

// The cast holds because the constructor hands the base class a tPohled3D.
tPohled3D& TZobrazeni3DForm::Pohled3D() { return static_cast<tPohled3D&>(Pohled()); }

void TZobrazeni3DForm::NastavVychoziObsluhu() {
    tPohled3D& o = Pohled3D();
    o.NovaObsluha =
        o.JePerspektiva() ? &tOtaceniPerspektiva::Vytvor : ObsluhaAxonometriePodleNastaveni(NastaveniPohledu().Leve3D);
}

// Draws the current state in one go before grabbing. If a drawing is already under way or has
// failed, it grabs what a paint would show: the last finished picture or grey.
QImage TZobrazeni3DForm::Snimek() {
    if (!gKresba3DBezi && !ChybaPriKresleni && GlBox->isValid()) {
        GlBox->makeCurrent();
        const auto konec = qScopeGuard([this] { GlBox->doneCurrent(); });
        Guarded([this] {
            try {
                KresliObraz(nullptr);
            } catch (...) {
                ChybaPriKresleni = true;
                // Thrown on to Guarded, once the flag has stopped further drawing.
                throw;
            }
        })();
    }
    return GlBox->grabFramebuffer();
}

bool TZobrazeni3DForm::ExportujObrazek() {
    tPohled3D& o = Pohled3D();
    const qreal dpr = GlBox->devicePixelRatioF();
    tZadaniExportuObrazku zadani;
    // the folder of the last picture, else the project's, else the user's projects folder
    if (fInfoObrazku.Nastaveno && !fInfoObrazku.Cesta.isEmpty())
        zadani.Soubor = fInfoObrazku.Cesta;
    else if (const QFileInfo f(o.Dokument->NazevSouboru); !f.fileName().isEmpty() && f.fileName() != f.filePath())
        zadani.Soubor = f.absolutePath() + QLatin1Char('/');  // a new project's name has no folder yet
    else
        zadani.Soubor = NastaveniProjektu().SlozkaProjektu();
    zadani.Popis = windowTitle();
    zadani.PtatPrepsani = true;
    zadani.Sirka = int(GlBox->width() * dpr), zadani.Vyska = int(GlBox->height() * dpr);
    tDialogyExportuObrazku dialogy{fDialogExportu, fDialogRozmeru};
    ExportujObrazek3D(
        this, zadani, fInfoObrazku,
        [&](QImage& obraz, bool bile) {
            GlBox->makeCurrent();
            const auto uvolni = qScopeGuard([this] { GlBox->doneCurrent(); });
            if (const tParAxonometrieObj* a = o.Axon()) {
                tParAxonometrieObj kopie;
                // The export works on a copy, so the window's own parameters stay as they are.
                kopie.Assign(a);
                const QScreen* s = QGuiApplication::primaryScreen();
                const int sirkaObrazovky = s ? s->size().width() : 1920;
                // Metres of the project per pixel: a monitor 480 mm wide with 1920 pixels at a
                // scale of 1:500 gives 480 × 500 / 1920 / 1000 = 0.125, so 1600 pixels cover 200
                // m.
                const double m = NastaveniKresleni().SirkaMonitoru * a->Meritko() / sirkaObrazovky / 1000;
                // the picture covers what the window shows, at any size the user chose
                Export_GL(*o.Dokument, kopie, obraz, zadani.Sirka * m, bile, false, nullptr);
            } else if (const tParPerspektivaObj* p = o.Persp()) {
                tParPerspektivaObj kopie;
                kopie.Assign(p);
                Export_GL(*o.Dokument, kopie, obraz, 0, bile, true, nullptr);
            }
        },
        dialogy);
    return true;
}

// Alternates the choice of printer with the print dialog until the user prints or leaves; only the
// dialog's way back repeats the loop. False means that the view has neither kind of parameters.
bool TZobrazeni3DForm::Tiskni3D() {
    tPohled3D& o = Pohled3D();
    tPar3D0Obj* par = o.Axon() ? static_cast<tPar3D0Obj*>(o.Axon()) : static_cast<tPar3D0Obj*>(o.Persp());
    if (!par) return false;
    // Made outside the loop, so going back keeps the printer settings chosen before.
    QPrinter tiskarna(QPrinter::HighResolution);
    for (;;) {
        if (fDialogTiskarny) {
            if (!fDialogTiskarny(tiskarna)) return true;
        } else {
            QPrintDialog d(&tiskarna, this);
            if (d.exec() != QDialog::Accepted) return true;
        }
        tInfoOStrance stranka;
        PripravInfoOStranceProTiskarnu(stranka, PopisTiskarny(tiskarna));
        // the view's size on the screen from the monitor's physical width
        const QScreen* s = QGuiApplication::primaryScreen();
        // Millimetres per pixel, 480 / 1920 = 0.25: a view 1000 pixels wide counts as 250 mm
        // before the conversion by kMm4.
        const double mmNaBod = NastaveniKresleni().SirkaMonitoru / double(s ? s->size().width() : 1920);
        const qreal dpr = GlBox->devicePixelRatioF();
        TTiskAxonForm d(this);
        d.Nastav(o.Dokument, par, int64_t(std::llround(GlBox->width() * dpr * mmNaBod * kMm4)),
                 int64_t(std::llround(GlBox->height() * dpr * mmNaBod * kMm4)), 0, 0,
                 int64_t(std::llround((o.Axon() ? o.Axon()->Meritko() : 100) * 10000)), o.JePerspektiva(), stranka,
                 QString::fromUtf8("%1 na %2").arg(tiskarna.printerName(), tiskarna.outputFileName()));
        d.fTisk = [&](const tTiskPohledu& t) {
            tQtTiskovaUloha uloha(tiskarna);
            Vytiskni_GL(*o.Dokument, uloha, stranka, *par, t, [&d](int hotovo, int vse) {
                d.ePrubeh->setRange(0, vse);
                d.ePrubeh->setValue(hotovo);
            });
        };
        d.exec();
        if (!d.vyb_Zpet) return true;
    }
}

void TZobrazeni3DForm::NaplnInformaceOpenGl(TOpenGLInfoForm& aOkno) {
    QOpenGLContext* kontext = GlBox ? GlBox->context() : nullptr;
    if (!kontext) return;  // never shown: no context yet
    GlBox->makeCurrent();
    tOpenGlInfo info;
    info.UsedPfd.ProOkno = true;
    info.UsedPfd.DvojityBuffer = true;  // the widget draws off screen and shows the finished picture
    DescribeGlPixelFormat(*kontext, info.UsedPfd);
    GetOpenGlInfo(info);
    GlBox->doneCurrent();
    aOkno.Nastav(info);
}

// The dialog works on the view's own parameters. Cancelling also returns true, as the command was
// handled, but skips the rebuilding of the canvas, which must precede the redraw.
bool TZobrazeni3DForm::NastavZobrazeni3D() {
    tPohled3D& o = Pohled3D();
    if (tParAxonometrieObj* a = o.Axon()) {
        TPohledAxonometrieForm d(this);
        d.Nastav2(*a);
        if (d.exec() != QDialog::Accepted) return true;
        // the window's scale follows the confirmed one
        o.Okno.Meritko = a->Meritko();
    } else if (tParPerspektivaObj* p = o.Persp()) {
        TPohledPerspektivaForm d(this);
        d.Nastav2(*p, o.Dokument);
        if (d.exec() != QDialog::Accepted) return true;
    } else {
        return false;
    }
    o.VytvorPlatno3D();
    Invalidate();
    UkazStav();
    return true;
}

// Only starts the job and draws nothing itself, so event handlers may call it freely; before the
// widget exists it does nothing.
void TZobrazeni3DForm::Invalidate() {
    if (GlBox) Uloha().Spust();
}

void TZobrazeni3DForm::NastavKurzor(tKurzor k) {
    if (!GlBox) return;
    if (k == tKurzor::Vychozi)
        GlBox->unsetCursor();
    else
        GlBox->setCursor(KurzorProgramu(int(k)));
}
