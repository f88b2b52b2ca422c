#pragma once
// One picture that the program draws again and again (a picture inserted in
// the plan, embedded project pictures, a user's texture being prepared):
// loaded through FreeImage from a file or a stream into a 32-bit pixel store,
// optionally inverted, limited in brightness, recoloured and premultiplied on
// the way. A failed load does not throw: the object keeps the failure and its
// message and draws nothing.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/colour_conversions.h"
#include "core/vectors_matrices.h"

class tStream;
class QPainter;
struct FIBITMAP;

/// The picture of a loaded FreeImage bitmap as a 32-bit QImage (blue, green,
/// red, straight alpha; rows top down); images that are not 32-bit are first
/// composited onto their file background and come out opaque. A null image
/// for no bitmap or one FreeImage cannot convert.
QImage FreeBitmapToImage(FIBITMAP* dib);

/// The open dialog's filter of pictures: "Všechny podporované formáty"
/// with every extension the image library reads, then one entry per format
/// (entries separated by ";;").
QString SupportedImagesFilter();

class tObrazek {
public:
    /// Loads the file (type from its content, else from its name).
    explicit tObrazek(const QString& aSoubor, bool aPremultiply = false, double aSirkaNeproporcniho = 0,
                      double aVyskaNeproporcniho = 0, bool aInvertovat = false, uint8_t aMinJas = 0,
                      uint8_t aMaxJas = 255, bool aPrebarvit = false, TColor aNovaBarva = 0xFFFFFF);
    /// Loads from the stream's position on (callers set it to 0 first).
    explicit tObrazek(tStream& aStream, bool aPremultiply = false, double aSirkaNeproporcniho = 0,
                      double aVyskaNeproporcniho = 0, bool aInvertovat = false, uint8_t aMinJas = 0,
                      uint8_t aMaxJas = 255, bool aPrebarvit = false, TColor aNovaBarva = 0xFFFFFF);
    virtual ~tObrazek() = default;
    tObrazek(const tObrazek&) = delete;
    tObrazek& operator=(const tObrazek&) = delete;

    /// Frees the pixel store and forgets the failure.
    virtual void Clear();

    /// The pixel store: 32-bit, rows top down; null when no image is held.
    const QImage& Bitmap32() const { return fBitmap32; }
    bool JePlatny() const { return !fBitmap32.isNull() && fBitmap32.width() > 0 && fBitmap32.height() > 0; }
    bool Pruhlednost() const { return fPruhlednost; }
    bool Chyba() const { return fChyba; }
    const QString& ChybaText() const { return fChybaText; }
    const QString& Soubor() const { return fSoubor; }
    int32_t WidthOriginal() const { return fWidthOriginal; }
    int32_t HeightOriginal() const { return fHeightOriginal; }
    double OriginalResolutionPxNaCmX() const { return fOriginalResolutionPxNaCmX; }
    double OriginalResolutionPxNaCmY() const { return fOriginalResolutionPxNaCmY; }
    int32_t Width() const { return JePlatny() ? fBitmap32.width() : 0; }
    int32_t Height() const { return JePlatny() ? fBitmap32.height() : 0; }
    /// (0, 0) to the last pixel.
    QRect BoundingRect() const;

    /// Draws the source part of the picture stretched into the destination.
    void DrawToDc(QPainter& Cil, const QRect& DstRect, const QRect& SrcRect) const;
    void DrawToDc(QPainter& Cil, const QRect& DstRect) const;
    /// Fills the rectangle with copies of the picture laid edge to edge, one
    /// of them with its top-left corner at (LeftTopAtX, LeftTopAtY), each
    /// piece copied 1:1.
    void FillRect(QPainter& Canvas, const QRect& Rect, int32_t LeftTopAtX, int32_t LeftTopAtY) const;
    /// The picture 1:1 as a 32-bit bitmap of its size.
    void ZapisDoBitmapy(QImage& aCil) const;
    /// The picture 1:1 as the bytes of a 24-bit BMP file; empty without a picture.
    QByteArray DejBmp() const;
    /// DejBmp saved as a file (whole or not at all); nothing without a picture.
    void SaveAsBmp(const QString& Soubor) const;
    /// Draws the picture into the current OpenGL context onto the
    /// quadrilateral of these corners (of the picture's top left, top right,
    /// bottom left and bottom right), in tiles of at most 512 x 512 pixels
    /// through one texture that lives only during the call. The bytes go to
    /// OpenGL as RGBA: callers turn the picture with PrevedNaBGRA first.
    void glDraw(const TVector3d& aLevyHorni, const TVector3d& aPravyHorni, const TVector3d& aLevyDolni,
                const TVector3d& aPravyDolni) const;
    /// glDraw with the four corners at z = 0.
    void glDrawSvisle(double aLevyHorniX, double aLevyHorniY, double aPravyHorniX, double aPravyHorniY,
                      double aLevyDolniX, double aLevyDolniY, double aPravyDolniX, double aPravyDolniY) const;
    /// glDraw onto an upright rectangle standing on the origin, centred.
    void glDrawSvisle(double aSirka, double aVyska) const;
    /// Exchanges the red and blue byte of every pixel.
    void PrevedNaBGRA();
    /// Shrinks one of the sizes to the picture's aspect ratio.
    void UpravRozmeryPodleProporci(double& Sirka, double& Vyska) const;
    /// Shrinks the rectangle to the picture's aspect ratio, centred.
    void UpravSouradnicePodleProporci(double& x1, double& y1, double& x2, double& y2) const;

private:
    struct tVolby {
        bool Premultiply, Invertovat, Prebarvit;
        uint8_t MinJas, MaxJas;
        TColor NovaBarva;
    };
    /// Loads through the function and takes the bitmap over; any failure
    /// leaves the object failed with its message.
    void Nacti(const std::function<FIBITMAP*()>& aNacist, const tVolby& v);
    void PrevezmiZFreeImage(FIBITMAP* dib, const tVolby& v);
    void Selhalo(const QString& duvod);

    QImage fBitmap32;
    bool fPruhlednost = false;
    bool fChyba = false;
    QString fChybaText;
    QString fSoubor;
    int32_t fWidthOriginal = 0;
    int32_t fHeightOriginal = 0;
    double fOriginalResolutionPxNaCmX = 0;
    double fOriginalResolutionPxNaCmY = 0;
};
