#pragma once
// The tiled renderer: draws a picture with OpenGL on a hidden surface and
// copies it, tile by tile, onto a painter (a bitmap, a printer page). A
// picture larger than one surface is drawn once per tile; the drawing
// procedure is told the tile and multiplies it into its projection, so each
// tile shows its own part and the tiles together equal one large render.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/gl_context.h"
#include "canvas/gl_pixel_format.h"

class QPainter;

/// The tile being drawn: the whole picture and the part of it this tile
/// covers, both in the picture's own pixel coordinates (top-left origin).
struct tGlDlazdice {
    QRect Obraz;
    QRect Cast;

    /// Multiplies the current matrix by the one that maps the whole
    /// picture's clip space onto this tile's: call it on the projection
    /// matrix right after glLoadIdentity, before the picture's own
    /// projection.
    void NasobProjekci() const;
    /// The 4 x 4 matrix of NasobProjekci (column-major, as OpenGL keeps it).
    void MaticeDlazdice(double m[16]) const;
};

/// The caller's drawing: sets up its projection (glLoadIdentity, then
/// Dlazdice.NasobProjekci, then its own projection for the whole picture)
/// and draws the whole picture. The viewport is the tile's, already set.
using tGlProceduraKresleni = std::function<void(void* Data, const tGlDlazdice& Dlazdice)>;
/// Progress of a render: tiles done and tiles in all.
using tGlPrubehKresleni = std::function<void(int32_t Pozice, int32_t Maximum)>;

class tGlCanvas {
public:
    /// Prepares the surface for pictures up to aPozadovanyVyrez's size
    /// (limited to the largest hidden surface, or to aNejvetsiDlazdice when
    /// it is given).
    /// Shows a warning and aborts when no context can be made.
    tGlCanvas(const QRect& aPozadovanyVyrez, int32_t aPozadovaneStencilBits, QSize aNejvetsiDlazdice = {});
    ~tGlCanvas();
    tGlCanvas(const tGlCanvas&) = delete;
    tGlCanvas& operator=(const tGlCanvas&) = delete;

    /// Renders KamNyni tile by tile onto Kam: a pixel at p of KamNyni goes,
    /// KamKoef times larger, to (KamPlusX, KamPlusY) + KamKoef * p. KamRect
    /// is not used. When the settings allow it, the tiles are drawn into an
    /// off-screen buffer of their own, made on the first render and kept;
    /// a buffer that cannot be made leaves the drawing on the surface. No
    /// context is current on return.
    void Vykresli(QPainter& Kam, int32_t KamPlusX, int32_t KamPlusY, int32_t KamKoef, const QRect& KamRect,
                  const QRect& KamNyni, const tGlPrubehKresleni& ProgressBar,
                  const tGlProceduraKresleni& ProceduraKresleni, void* ProceduraKresleniData);

    /// The drawable rectangle of the surface (Left and Top are 0).
    QRect GlRect;
    tGlPixelFormat UsedPfd;
    /// The transfer picture: the size of one tile.
    const QImage& BitmapaProPrenos() const { return fBitmapaProPrenos; }
    /// The off-screen buffer the tiles are drawn into; nullptr for none.
    const TPixelBuffer* PBuffer() const { return fPBuffer.get(); }

private:
    void PripravPanel(const QRect& aPozadovanyVyrez);
    void PripravBitmapuProPrenos();
    /// With the surface's context current: activates the buffer, or makes
    /// it when the settings allow (a failure to make it is silent, any
    /// other error a warning; the render goes on without it).
    void PripravPBuffer();

    QImage fBitmapaProPrenos;
    tGlOffscreenSurface fPovrch;
    std::unique_ptr<TPixelBuffer> fPBuffer;
    QRect KamNyni;
    int32_t PozadovaneStencilBits = 0;
    QSize fNejvetsiDlazdice;
};
