/*
 * Renders a picture in pieces no larger than the hidden surface and pastes each onto the painter.
 * PripravPanel fixes the surface and pixel format; each Vykresli then activates the surface, sizes
 * the transfer image, picks the buffer or the surface to draw on, and walks the tiles row by row.
 * GlRect, shared by these steps, limits the tile size, and the tile matrix makes the caller's
 * whole-picture projection land on the current piece.
 */
#include "canvas/gl_tiled_renderer.h"

#include <GL/gl.h>
#include <QPainter>
#include <QScopeGuard>
#include <QOpenGLContext>

#include "canvas/canvas_settings.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

// Scales clip space by picture over tile and brings the tile's centre to 0. For a picture 1000
// wide and a tile from 400 to 800, m[0] = 2.5 and m[12] = -0.5: pixel 400, at -0.2 in the whole
// picture, comes to -1, and pixel 800, at 0.6, comes to 1. The shift sits in the fourth column, so
// it is multiplied by w and holds for perspective too.
void tGlDlazdice::MaticeDlazdice(double m[16]) const {
    const double W = std::max(1, Obraz.width()), H = std::max(1, Obraz.height());
    const double tw = std::max(1, Cast.width()), th = std::max(1, Cast.height());
    const double l = Cast.left() - Obraz.left(), r = l + Cast.width();
    const double t = Cast.top() - Obraz.top(), b = t + Cast.height();
    std::fill(m, m + 16, 0.0);
    m[0] = W / tw;
    m[5] = H / th;
    m[10] = 1;
    m[15] = 1;
    m[12] = (W - (l + r)) / tw;
    // The sign is opposite to m[12] because pixel rows count down while clip y counts up.
    m[13] = ((t + b) - H) / th;
}

void tGlDlazdice::NasobProjekci() const {
    double m[16];
    MaticeDlazdice(m);
    // OpenGL multiplies from the right, so the projection the caller adds afterwards acts on the
    // points first and this matrix last.
    glMultMatrixd(m);
}

tGlCanvas::tGlCanvas(const QRect& aPozadovanyVyrez, int32_t aPozadovaneStencilBits, QSize aNejvetsiDlazdice)
    : PozadovaneStencilBits(aPozadovaneStencilBits), fNejvetsiDlazdice(aNejvetsiDlazdice) {
    PripravPanel(aPozadovanyVyrez);
}

tGlCanvas::~tGlCanvas() {
    fPBuffer.reset();
    fBitmapaProPrenos = QImage();
    fPovrch.Release();
    GlReleaseCurrent();
}

void tGlCanvas::PripravPanel(const QRect& aPozadovanyVyrez) {
    KamNyni = aPozadovanyVyrez;
    fBitmapaProPrenos = QImage();
    fPBuffer.reset();
    fPovrch.Release();
    // Pictures for print and export may ask for the software renderer.
    const bool software = NastaveniKresleni().OpenGL_Bitmap;
    QSize limit = fNejvetsiDlazdice;
    if (!limit.isValid() || limit.isEmpty()) limit = NejvetsiSkrytyPovrch(software);
    GlRect = QRect(0, 0, std::min(limit.width(), KamNyni.width()), std::min(limit.height(), KamNyni.height()));
    QSurfaceFormat f = SetupGlPixelFormat(!software, !software, software, UsedPfd);
    f.setStencilBufferSize(std::max(f.stencilBufferSize(), PozadovaneStencilBits));
    if (!fPovrch.Create(GlRect.size(), f, nullptr))
        ShowWarningAndAbort(QString::fromUtf8("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
    // UsedPfd is filled from the context actually obtained; PripravPBuffer takes its colour and
    // depth bits from it.
    DescribeGlPixelFormat(*fPovrch.Context(), UsedPfd);
    fPovrch.Deactivate();
}

void tGlCanvas::PripravBitmapuProPrenos() {
    const QSize max = GlMaxSurfaceSize();
    // QRect::right() is left + width - 1, hence the - 1. This method can only shrink GlRect.
    GlRect.setRight(std::min(GlRect.right(), max.width() - 1));
    GlRect.setBottom(std::min(GlRect.bottom(), max.height() - 1));
    GlRect = GlRect.intersected(QRect(QPoint(0, 0), fPovrch.Size()));
    if (GlRect.isEmpty())
        ShowWarningAndAbort(QString::fromUtf8("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
    if (fBitmapaProPrenos.size() == GlRect.size()) return;
    fBitmapaProPrenos = QImage(GlRect.size(), QImage::Format_RGBA8888);
    if (fBitmapaProPrenos.isNull()) throw std::bad_alloc();
}

void tGlCanvas::PripravPBuffer() {
    if (fPBuffer) {
        fPBuffer->Activate();
        return;
    }
    // Returning here leaves the surface, activated by Vykresli, as the place to draw. fPBuffer
    // stays empty after a failure too, so the next render tries again.
    if (!NastaveniKresleni().OpenGL_SmiPBuffer || !LoadPbufferExtension()) return;
    try {
        fPBuffer = std::make_unique<TPixelBuffer>();
        fPBuffer->Init(GlRect.width(), GlRect.height(), UsedPfd.BarevneBity, UsedPfd.HloubkoveBity,
                       PozadovaneStencilBits, false);
        if (!fPBuffer->IsValid()) throw tAbort();
        fPBuffer->Activate();
        // A buffer that is valid but not current would let the drawing go elsewhere, so it is
        // dropped like a failed one.
        if (QOpenGLContext::currentContext() != fPBuffer->Context()) throw tAbort();
    } catch (const tAbort&) {
        fPBuffer.reset();
    } catch (const std::exception& e) {
        fPBuffer.reset();
        ShowWarning(QString::fromUtf8("Při použití funkce PBuffer pro tisk/export došlo k chybě (%1). Program se "
                                      "pokusí pokračovat v operaci bez této funkce.")
                        .arg(ExceptionMessage(e)));
    }
    // without the buffer the surface draws
    if (!fPBuffer) fPovrch.MakeCurrent();
}

void tGlCanvas::Vykresli(QPainter& Kam, int32_t KamPlusX, int32_t KamPlusY, int32_t KamKoef, const QRect& KamRect,
                         const QRect& KamNyni_, const tGlPrubehKresleni& ProgressBar,
                         const tGlProceduraKresleni& ProceduraKresleni, void* ProceduraKresleniData) {
    Q_UNUSED(KamRect);
    // Set before the first activation, so an exception from any later step, the drawing procedure
    // included, still releases the context.
    const auto konec = qScopeGuard([&] {
        if (fPBuffer) fPBuffer->Deactivate();
        fPovrch.Deactivate();
        GlReleaseCurrent();
    });
    if (!fPovrch.Activate())
        ShowWarningAndAbort(QString::fromUtf8("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
    PripravBitmapuProPrenos();
    PripravPBuffer();
    const int32_t tw = fBitmapaProPrenos.width(), th = fBitmapaProPrenos.height();
    // Rounds up: 1000 pixels with tiles of 400 give 999 / 400 + 1 = 3 columns, 400, 400 and 200
    // wide.
    const int32_t sloupcu = (KamNyni_.width() - 1) / tw + 1, radku = (KamNyni_.height() - 1) / th + 1;
    int32_t hotovo = 0;
    if (ProgressBar) ProgressBar(0, sloupcu * radku);

    Kam.save();
    Kam.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const auto obnovPainter = qScopeGuard([&] { Kam.restore(); });
    const int32_t L = KamNyni_.left(), T = KamNyni_.top();
    const int32_t R = L + KamNyni_.width(), B = T + KamNyni_.height();
    tGlDlazdice d;
    d.Obraz = QRect(0, 0, KamNyni_.width(), KamNyni_.height());
    for (int32_t y = T; y < B;) {
        const int32_t dolni = std::min(y + th, B);
        for (int32_t x = L; x < R;) {
            const int32_t prava = std::min(x + tw, R);
            d.Cast = QRect(x - L, y - T, prava - x, dolni - y);
            // the tile's picture goes to the top-left corner of the read-back
            glViewport(0, th - d.Cast.height(), d.Cast.width(), d.Cast.height());
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            d.NasobProjekci();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            if (ProceduraKresleni) ProceduraKresleni(ProceduraKresleniData, d);
            glFlush();
            glFinish();
            GlReadColourInto(fBitmapaProPrenos);
            // Neighbouring tiles meet exactly: with KamKoef 2 and KamPlusX 10, the tile from 400
            // to 800 starts at 810 and is 800 wide, and the next starts at 1610.
            const QRect cil(KamPlusX + KamKoef * x, KamPlusY + KamKoef * y, KamKoef * (prava - x),
                            KamKoef * (dolni - y));
            Kam.drawImage(cil, fBitmapaProPrenos, QRect(0, 0, d.Cast.width(), d.Cast.height()));
            x = prava;
            if (ProgressBar) ProgressBar(++hotovo, sloupcu * radku);
        }
        y = dolni;
    }
}
