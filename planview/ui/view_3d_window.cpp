#include "planview/ui/view_3d_window.h"

#include <GL/gl.h>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QScopeGuard>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>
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
#include "view3d/large_rendering.h"
#include "view3d/ui/image_size_dialog.h"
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
    QString soubor;
    QString filtr = QString::fromUtf8("Formát JPG (*.jpg)");
    if (fDialogExportu) {
        if (!fDialogExportu(soubor)) return true;
    } else {
        const QString slozka = QFileInfo(o.Dokument->NazevSouboru).absolutePath();
        soubor = QFileDialog::getSaveFileName(
            this, QString::fromUtf8("Export obrázku"), slozka,
            QString::fromUtf8(
                "Formát JPG (*.jpg);;Rastrový obrázek Windows (*.bmp);;Portable Network Graphics (*.png)"),
            &filtr);
        if (soubor.isEmpty()) return true;
    }
    QString pripona = QFileInfo(soubor).suffix().toLower();
    if (pripona != QLatin1String("jpg") && pripona != QLatin1String("bmp") && pripona != QLatin1String("png")) {
        pripona = filtr.contains(QLatin1String("bmp"))   ? QStringLiteral("bmp")
                  : filtr.contains(QLatin1String("png")) ? QStringLiteral("png")
                                                         : QStringLiteral("jpg");
        soubor += QLatin1Char('.') + pripona;
    }
    const qreal dpr = GlBox->devicePixelRatioF();
    int sirka = int(GlBox->width() * dpr), vyska = int(GlBox->height() * dpr);
    if (fInfoObrazku.Nastaveno) sirka = fInfoObrazku.SizeX, vyska = fInfoObrazku.SizeY;
    {
        TRozmerObrazkuForm rozmer(this);
        rozmer.Nastav(sirka, vyska, soubor, windowTitle(), true, false, fInfoObrazku);
        if (fDialogRozmeru ? !fDialogRozmeru(rozmer) : rozmer.exec() != QDialog::Accepted) return true;
        rozmer.Precti(fInfoObrazku, soubor);
    }
    fInfoObrazku.Cesta = QFileInfo(soubor).absolutePath() + QLatin1Char('/');
    if (fInfoObrazku.SizeX <= 0 || fInfoObrazku.SizeY <= 0) {
        ShowWarning(QString::fromUtf8("Obrázek musí mít šířku i výšku alespoň 1 pixel."));
        return true;
    }
    QImage obraz(fInfoObrazku.SizeX, fInfoObrazku.SizeY, QImage::Format_RGB32);
    if (obraz.isNull()) {
        ShowWarning(QString::fromUtf8("Na obrázek %1 × %2 bodů není dost paměti.")
                        .arg(fInfoObrazku.SizeX)
                        .arg(fInfoObrazku.SizeY));
        return true;
    }
    obraz.fill(Qt::white);
    const bool bile = fInfoObrazku.BezPozadi;
    const tCursorHandle kurzor = UserInteraction().BeginWaitCursor();
    const auto konec = qScopeGuard([kurzor] { UserInteraction().RestoreCursor(kurzor); });
    GlBox->makeCurrent();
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
    GlBox->doneCurrent();
    pripona = QFileInfo(soubor).suffix().toLower();
    const QImage zapsat = fInfoObrazku.Cernobily && pripona == QLatin1String("jpg")
                              ? obraz.convertToFormat(QImage::Format_Grayscale8)
                              : obraz.convertToFormat(QImage::Format_RGB888);
    bool ok = false;
    if (pripona == QLatin1String("jpg")) {
        QImageWriter w(soubor, "JPG");
        w.setQuality(fInfoObrazku.JpgQ);
        ok = w.write(zapsat);
    } else if (pripona == QLatin1String("png")) {
        QImageWriter w(soubor, "PNG");
        w.setCompression(9);
        w.setText(QStringLiteral("Creator"), QStringLiteral("Florvane 6.28"));
        ok = w.write(zapsat);
    } else {
        ok = zapsat.save(soubor, "BMP");
    }
    if (!ok) throw tQuvError(QString::fromUtf8("Obrázek se nepodařilo uložit do souboru %1.").arg(soubor));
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
