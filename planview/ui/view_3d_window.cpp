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
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "core/ui/program_icons.h"
#include "document/project.h"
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
#include "view3d/ui/image_size_dialog.h"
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
    if ((k == Qt::Key_Left || k == Qt::Key_Right) && (m & Qt::ControlModifier)) return true;
    return k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home || k == Qt::Key_End;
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

void tGlPaintBox3D::paintGL() {
    if (fForm->ChybaPriKresleni) {
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    QElapsedTimer t;
    t.start();
    const qreal k = devicePixelRatioF();
    const QRect r(0, 0, int(width() * k), int(height() * k));
    bool prerusil = false;
    try {
        GLint hloubka = 24;
        glGetIntegerv(GL_DEPTH_BITS, &hloubka);
        fForm->Pohled3D().Vykresli(r, hloubka, prerusil);
        glFinish();
    } catch (...) {
        fForm->ChybaPriKresleni = true;
        HandleCurrentException();
    }
    fForm->PosledniKresleniS = t.elapsed() / 1000.0;
}

void tGlPaintBox3D::resizeGL(int w, int h) {
    tPohled& o = fForm->Pohled();
    o.SirkaPx = w;
    o.VyskaPx = h;
    Guarded([&] { o.PrepocitejPlatno(false); })();
}

bool tGlPaintBox3D::event(QEvent* e) {
    // the camera keys belong to the window even where the main window has shortcuts on them
    if (e->type() == QEvent::ShortcutOverride && JeKlavesaKamery(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QOpenGLWidget::event(e);
}

void tGlPaintBox3D::PredejMys(QMouseEvent* e, int aCo) {
    tPohled3D& o = fForm->Pohled3D();
    const QPointF p = e->position();
    Guarded([&] {
        if (aCo == 0) {
            if (o.ObsluhaAktivni()) return;
            const Qt::MouseButton b = e->button();
            if (b == Qt::RightButton)
                o.StartHandler(o.JePerspektiva() ? &tOtaceniPerspektiva::Vytvor : &tOtaceniAxonometrie::Vytvor);
            else if (b == Qt::MiddleButton && !o.JePerspektiva())
                o.StartHandler(&tPosunVykresuAxonometrie::Vytvor);
            else
                o.StartHandler(nullptr);
        }
        if (!o.Obsluha || (aCo != 0 && !o.ObsluhaAktivni())) return;
        double x = p.x(), y = p.y();
        if (o.Obsluha->ChceSouradniceProjektu()) o.BodZPixelu(p.x(), p.y(), x, y);
        if (aCo == 0)
            o.Obsluha->MouseDown(e->button(), e->modifiers(), x, y);
        else if (aCo == 1)
            o.Obsluha->MouseMove(e->modifiers(), x, y);
        else
            o.Obsluha->MouseUp(e->button(), e->modifiers(), x, y);
        update();
    })();
}

void tGlPaintBox3D::mousePressEvent(QMouseEvent* e) {
    setFocus();
    PredejMys(e, 0);
}
void tGlPaintBox3D::mouseMoveEvent(QMouseEvent* e) { PredejMys(e, 1); }
void tGlPaintBox3D::mouseReleaseEvent(QMouseEvent* e) { PredejMys(e, 2); }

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
        update();
    } else {
        e->ignore();
    }
}

void tGlPaintBox3D::keyPressEvent(QKeyEvent* e) {
    tPohled3D& o = fForm->Pohled3D();
    bool pouzil = false;
    Guarded([&] {
        pouzil = o.Klavesa3D(e->key(), e->modifiers());
        if (!pouzil) pouzil = o.KeyDown(e->key(), e->modifiers());
    })();
    if (pouzil)
        update();
    else
        QOpenGLWidget::keyPressEvent(e);
}

// ------------------------------------------------------------------ form

TZobrazeni3DForm::TZobrazeni3DForm(iProjektPohledu* aProjekt, tProjekt* aDokument, QWidget* parent)
    : TZobrazeniForm(std::make_unique<tPohled3D>(aProjekt, &aDokument->VsechnyPrvky, aDokument), parent) {
    GlBox = new tGlPaintBox3D(this);
    NahradPaintBox(GlBox);
    disconnect(Centr, nullptr, this, nullptr);
    connect(Centr, &QToolButton::clicked, this, Guarded([this] { Pohled3D().CentrClick3D(); }));
}

TZobrazeni3DForm::~TZobrazeni3DForm() {
    Guarded([this] { Pohled3D().UlozJakoPosledni(); })();
}

tPohled3D& TZobrazeni3DForm::Pohled3D() { return static_cast<tPohled3D&>(Pohled()); }

void TZobrazeni3DForm::NastavVychoziObsluhu() {
    tPohled3D& o = Pohled3D();
    o.NovaObsluha =
        o.JePerspektiva() ? &tOtaceniPerspektiva::Vytvor : ObsluhaAxonometriePodleNastaveni(NastaveniPohledu().Leve3D);
}

QImage TZobrazeni3DForm::Snimek() { return GlBox->grabFramebuffer(); }

bool TZobrazeni3DForm::ExportujObrazek() {
    tPohled3D& o = Pohled3D();
    const qreal dpr = GlBox->devicePixelRatioF();
    tZadaniExportuObrazku zadani;
    zadani.Soubor = QFileInfo(o.Dokument->NazevSouboru).absolutePath();
    zadani.Popis = windowTitle();
    zadani.Sirka = int(GlBox->width() * dpr), zadani.Vyska = int(GlBox->height() * dpr);
    tDialogyExportuObrazku dialogy{fDialogExportu, fDialogRozmeru};
    ExportujObrazek3D(
        this, zadani, fInfoObrazku,
        [&](QImage& obraz, bool bile) {
            GlBox->makeCurrent();
            const auto uvolni = qScopeGuard([this] { GlBox->doneCurrent(); });
            if (const tParAxonometrieObj* a = o.Axon()) {
                tParAxonometrieObj kopie;
                kopie.Assign(a);
                const QScreen* s = QGuiApplication::primaryScreen();
                const int sirkaObrazovky = s ? s->size().width() : 1920;
                const double m = NastaveniKresleni().SirkaMonitoru * a->Meritko() / sirkaObrazovky / 1000;
                Export_GL(*o.Dokument, kopie, obraz, sirkaObrazovky * m, bile, false, nullptr);
            } else if (const tParPerspektivaObj* p = o.Persp()) {
                tParPerspektivaObj kopie;
                kopie.Assign(p);
                Export_GL(*o.Dokument, kopie, obraz, 0, bile, true, nullptr);
            }
        },
        dialogy);
    return true;
}

bool TZobrazeni3DForm::Tiskni3D() {
    tPohled3D& o = Pohled3D();
    tPar3D0Obj* par = o.Axon() ? static_cast<tPar3D0Obj*>(o.Axon()) : static_cast<tPar3D0Obj*>(o.Persp());
    if (!par) return false;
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

void TZobrazeni3DForm::Invalidate() {
    if (GlBox) GlBox->update();
}

void TZobrazeni3DForm::NastavKurzor(tKurzor k) {
    if (!GlBox) return;
    if (k == tKurzor::Vychozi)
        GlBox->unsetCursor();
    else
        GlBox->setCursor(KurzorProgramu(int(k)));
}
