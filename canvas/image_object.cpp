/*
 * Loads a picture from a file or a stream into one 32-bit QImage and draws it through QPainter or
 * OpenGL. Both constructors hand Nacti a function that reads the bytes; NactiZBajtu decodes them
 * with FreeImage, or with Qt's image plugins where FreeImage cannot read the format, and
 * PrevezmiZFreeImage checks the size, adjusts the colours and fills the store. Errors on that path
 * end in Nacti, which has Selhalo record them and leave the store null, so a failed picture draws
 * nothing. PrevedNaBGRA has to run before glDraw and changes the store for the other methods too.
 */
#include "canvas/image_object.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "canvas/picture_header.h"
#include "core/atomic_save.h"
#include "core/plane_geometry.h"
#include "core/raster_memory_limit.h"
#include "core/stream.h"
#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

/// The longest side a drawing (SVG) is rendered at when FreeImage does not
/// read the bytes and the image plugins do.
constexpr int kStranaVykresleniKresby = 2048;

/// Bytes that FreeImage does not know, read through the image plugins (SVG
/// drawings among them): a 32-bit FreeImage bitmap, or null.
FIBITMAP* NactiPresPluginy(const QByteArray& aData) {
    QBuffer b;
    b.setData(aData);
    if (!b.open(QIODevice::ReadOnly)) return nullptr;
    QImageReader r(&b);
    if (!r.canRead()) return nullptr;
    QSize s = r.size();
    if (r.format() == "svg" || r.format() == "svgz") {
        if (s.isEmpty()) s = QSize(kStranaVykresleniKresby, kStranaVykresleniKresby);
        // Scales in both directions, since a drawing has no pixels of its own: 100 x 50 is
        // rendered at 2048 x 1024. A drawing without a size gets the full square.
        s.scale(kStranaVykresleniKresby, kStranaVykresleniKresby, Qt::KeepAspectRatio);
        r.setScaledSize(s);
    } else {
        // The size from the header, before the plugin allocates anything.
        QString duvod;
        // A header that gives no size is refused, because the check below would have nothing to
        // judge and the read would allocate unchecked.
        if (!s.isValid()) RaiseError(QString::fromUtf8("rozměr obrázku nelze z jeho hlavičky zjistit"));
        if (!OverRozmerObrazku(s.width(), s.height(), duvod)) RaiseError(duvod);
    }
    // The plugins' own limit, in megabytes, follows the same memory.
    QImageReader::setAllocationLimit(int(std::clamp<int64_t>(NejvetsiPametRastru() >> 20, 1, 1 << 30)));
    QImage img = r.read();
    if (img.isNull()) return nullptr;
    img = img.convertToFormat(QImage::Format_ARGB32);
    // The conversion copies the pixels, so img may go at the end of the function; the caller owns
    // the returned bitmap. TRUE says that the rows are top down, as QImage keeps them.
    return FreeImage_ConvertFromRawBits(img.bits(), img.width(), img.height(), int(img.bytesPerLine()), 32,
                                        FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
}

struct tFreeImageDeleter {
    void operator()(FIBITMAP* d) const {
        if (d) FreeImage_Unload(d);
    }
};
using tFiBitmap = std::unique_ptr<FIBITMAP, tFreeImageDeleter>;

/// Copies a 32-bit FreeImage bitmap (rows bottom up) into a top-down QImage.
QImage Copy32(FIBITMAP* dib) {
    const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
    QImage img(w, h, QImage::Format_ARGB32);
    if (img.isNull()) throw std::bad_alloc();
    for (int i = 0; i < h; ++i)
        std::memcpy(img.scanLine(h - 1 - i), FreeImage_GetScanLine(dib, i), size_t(w) * 4);
    return img;
}

/// The bitmap as a standard 32-bit one with its alpha: other image types
/// scaled to 8 bits, and a bitmap that is not 32-bit composited onto its
/// file background (white when it has none), so opaque.
tFiBitmap Standard32(FIBITMAP* dib) {
    tFiBitmap standard;
    // This has to come before the test of the bit depth: a greyscale FIT_FLOAT image also has 32
    // bits per pixel and would pass for a colour one.
    if (FreeImage_GetImageType(dib) != FIT_BITMAP) {
        standard.reset(FreeImage_ConvertToStandardType(dib, TRUE));
        if (!standard) return nullptr;
        dib = standard.get();
    }
    // A copy, so that the result belongs to the caller in every case and the source bitmap stays
    // untouched.
    if (FreeImage_GetBPP(dib) == 32) return tFiBitmap(FreeImage_Clone(dib));
    tFiBitmap composed;
    if (FreeImage_IsTransparent(dib) || FreeImage_HasBackgroundColor(dib)) {
        RGBQUAD white{255, 255, 255, 255};
        composed.reset(FreeImage_Composite(dib, TRUE, &white, nullptr));
        // From here dib points into composed, which therefore has to live until the conversion
        // below. If compositing fails, the uncomposited bitmap is converted instead.
        if (composed) dib = composed.get();
    }
    tFiBitmap result(FreeImage_ConvertTo32Bits(dib));
    if (result) {
        // Composited or converted pixels are opaque.
        const unsigned w = FreeImage_GetWidth(result.get()), h = FreeImage_GetHeight(result.get());
        for (unsigned y = 0; y < h; ++y) {
            BYTE* row = FreeImage_GetScanLine(result.get(), int(y));
            for (unsigned x = 0; x < w; ++x) row[4 * x + FI_RGBA_ALPHA] = 255;
        }
    }
    return result;
}

/// The largest picture file or kept picture that is read at all.
constexpr int64_t kNejvetsiSoubor = int64_t(256) << 20;

/// Decodes picture bytes: through FreeImage when it knows the format (once
/// the declared size has been checked), else through the image plugins. The
/// file name, when there is one, names the format where the bytes do not.
FIBITMAP* NactiZBajtu(const QByteArray& aData, const QByteArray& aJmeno) {
    QByteArray data = aData;  // FreeImage's memory stream takes non-const bytes
    // The memory stream reads straight from data without copying it, so data must outlive mem.
    FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(data.data()), DWORD(data.size()));
    if (!mem) return nullptr;
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(mem, 0);
    // The name is asked only when the content was not recognised. The stream constructor passes an
    // empty name, so its unrecognised bytes go on to the plugins.
    if (fif == FIF_UNKNOWN && !aJmeno.isEmpty()) fif = FreeImage_GetFIFFromFilename(aJmeno.constData());
    FIBITMAP* dib = nullptr;
    QString duvod;
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
        // Checked before FreeImage decodes, so an oversized picture is refused before its pixels
        // are allocated. mem is a plain handle with no destructor, hence it is closed by hand
        // before the error is raised.
        if (!OverHlavickuObrazku(aData, duvod, int(fif))) {
            FreeImage_CloseMemory(mem);
            RaiseError(duvod);
        }
        dib = FreeImage_LoadFromMemory(fif, mem, 0);
    }
    FreeImage_CloseMemory(mem);
    // The plugins get the bytes only if FreeImage does not read the format. When it does and
    // decoding fails, the result stays null and Nacti reports the failure.
    if (!dib && (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))) dib = NactiPresPluginy(aData);
    return dib;
}

/// Halves to even, as the program's rounding does.
uint8_t RoundByte(double v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

}  // namespace

QString SupportedImagesFilter() {
    // vsechny gathers the patterns of all formats for the first entry, formaty the finished entry
    // of each format; the first entry can be put in front only when both loops are done.
    QStringList vsechny, formaty;
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i) {
        const auto fif = FREE_IMAGE_FORMAT(i);
        if (!FreeImage_FIFSupportsReading(fif)) continue;
        QStringList masky;
        // Turns FreeImage's comma-separated list into patterns: "jpg,jpeg" gives *.jpg and *.jpeg.
        for (const QString& p : QString::fromLatin1(FreeImage_GetFIFExtensionList(fif)).split(',', Qt::SkipEmptyParts))
            masky << QStringLiteral("*.") + p.trimmed().toLower();
        if (masky.isEmpty()) continue;
        vsechny << masky;
        formaty << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(FreeImage_GetFIFDescription(fif)), masky.join(' '));
    }
    // Drawings come through the image plugins.
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        if (f == "svg" || f == "svgz") {
            vsechny << QStringLiteral("*.") + QString::fromLatin1(f);
            // One entry serves both extensions, so svgz adds only its pattern to the first entry.
            if (f == "svg") formaty << QString::fromUtf8("Vektorová kresba SVG (*.svg *.svgz)");
        }
    // An extension listed by more than one format would otherwise stand in the first entry
    // repeatedly.
    vsechny.removeDuplicates();
    formaty.prepend(QString::fromUtf8("Všechny podporované formáty (%1)").arg(vsechny.join(' ')));
    return formaty.join(QStringLiteral(";;"));
}

// The caller keeps ownership of dib. A bitmap loaded as a header without pixels gives a null
// image, as a null pointer does; a failed allocation in Copy32 throws std::bad_alloc instead.
QImage FreeBitmapToImage(FIBITMAP* dib) {
    if (!dib || !FreeImage_HasPixels(dib)) return {};
    tFiBitmap b = Standard32(dib);
    if (!b) return {};
    return Copy32(b.get());
}

tObrazek::tObrazek(const QString& aSoubor, bool aPremultiply, double, double, bool aInvertovat, uint8_t aMinJas,
                   uint8_t aMaxJas, bool aPrebarvit, TColor aNovaBarva)
    : fSoubor(aSoubor) {
    // fSoubor is already set here, so the message that Selhalo builds can name the file. The two
    // unnamed double parameters have no effect on loading.
    Nacti(
        [&aSoubor]() -> FIBITMAP* {
            QFile f(aSoubor);
            if (!f.open(QIODevice::ReadOnly)) RaiseError(PricinaChybySouboru(f));
            // Tested before readAll, so that a huge file is never taken into memory.
            if (f.size() > kNejvetsiSoubor) RaiseError(QString::fromUtf8("soubor je větší než 256 MB"));
            return NactiZBajtu(f.readAll(), QFile::encodeName(aSoubor));
        },
        {aPremultiply, aInvertovat, aPrebarvit, aMinJas, aMaxJas, aNovaBarva});
}

tObrazek::tObrazek(tStream& aStream, bool aPremultiply, double, double, bool aInvertovat, uint8_t aMinJas,
                   uint8_t aMaxJas, bool aPrebarvit, TColor aNovaBarva) {
    Nacti(
        [&aStream]() -> FIBITMAP* {
            // A position past the end counts as nothing left instead of giving a negative size.
            const int64_t zbyva = std::max<int64_t>(0, aStream.Size() - aStream.Position());
            if (zbyva > kNejvetsiSoubor) RaiseError(QString::fromUtf8("obrázek je větší než 256 MB"));
            QByteArray data(qsizetype(zbyva), Qt::Uninitialized);
            // The buffer starts uninitialised, so it is cut to the number of bytes really read; a
            // short read must not pass stray bytes to the decoder.
            data.resize(qsizetype(aStream.ReadSome(data.data(), zbyva)));
            return NactiZBajtu(data, {});
        },
        {aPremultiply, aInvertovat, aPrebarvit, aMinJas, aMaxJas, aNovaBarva});
}

// Emptying the store makes JePlatny false, which is what stops the drawing methods. A picture
// loaded from a stream has no name, so the first brackets of the message stay empty.
void tObrazek::Selhalo(const QString& duvod) {
    fBitmap32 = QImage();
    fChyba = true;
    fChybaText = QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (%2).").arg(fSoubor, duvod);
}

// Only the store and the failure flag are reset. ChybaText and the original size keep their last
// values, so ask Chyba and JePlatny about the state.
void tObrazek::Clear() {
    fBitmap32 = QImage();
    fChyba = false;
}

void tObrazek::Nacti(const std::function<FIBITMAP*()>& aNacist, const tVolby& v) {
    try {
        // Owned from the first moment, so the bitmap is freed also when PrevezmiZFreeImage throws.
        tFiBitmap dib(aNacist());
        if (!dib) throw tAbort();  // not an image FreeImage reads
        PrevezmiZFreeImage(dib.get(), v);
    } catch (const tQuvError& e) {
        Selhalo(e.Message());
    } catch (const std::exception& e) {
        Selhalo(ExceptionMessage(e));
    }
}

// Works on straight colours in a fixed order: invert, limit the brightness, recolour, and
// premultiply last. The bitmap stays with the caller, but its background colour may be changed
// here.
void tObrazek::PrevezmiZFreeImage(FIBITMAP* dib, const tVolby& v) {
    fWidthOriginal = fHeightOriginal = 0;
    fOriginalResolutionPxNaCmX = fOriginalResolutionPxNaCmY = 0;
    if (!dib) return;
    fBitmap32 = QImage();
    if (!FreeImage_HasPixels(dib) || FreeImage_GetWidth(dib) == 0 || FreeImage_GetHeight(dib) == 0) throw tAbort();

    fWidthOriginal = int32_t(FreeImage_GetWidth(dib));
    fHeightOriginal = int32_t(FreeImage_GetHeight(dib));
    // Rounds to a tenth of a dot per inch and returns pixels per centimetre, which hides the
    // rounding of whole dots per metre: 2835 gives 28.35 * 25.4 = 720.09, so 720 (72.0 dpi), and
    // 720 / 25.4 = 28.346.
    const auto rozliseni = [](unsigned dotsPerMetre) { return std::nearbyint(dotsPerMetre / 100.0 * 25.4) / 25.4; };
    fOriginalResolutionPxNaCmX = rozliseni(FreeImage_GetDotsPerMeterX(dib));
    fOriginalResolutionPxNaCmY = rozliseni(FreeImage_GetDotsPerMeterY(dib));

    // (what the header promised is checked before decoding; this holds
    // should the decoder have read it otherwise)
    QString duvod;
    if (!OverRozmerObrazku(fWidthOriginal, fHeightOriginal, duvod)) RaiseError(duvod);

    // Asked of the source bitmap, because Standard32 composites bitmaps that are not 32-bit and
    // their transparency is gone afterwards. The flag stays true for them although their pixels
    // come out opaque.
    fPruhlednost = FreeImage_IsTransparent(dib);
    if (fPruhlednost) {
        RGBQUAD white{255, 255, 255, 255};
        // Standard32 prefers the background stored in the bitmap, so white is written there to
        // replace the file's own colour under transparent pixels.
        FreeImage_SetBackgroundColor(dib, &white);
    }
    tFiBitmap b = Standard32(dib);
    if (!b) throw tAbort();
    QImage img = Copy32(b.get());

    const int64_t n = int64_t(img.width()) * img.height();
    // Rows of 32-bit pixels have no padding, so the whole picture can be walked as one run of 4 *
    // n bytes.
    auto* px = reinterpret_cast<uint8_t*>(img.bits());  // blue, green, red, alpha
    // Standard32 clones a 32-bit bitmap with its fourth byte as it is; here that byte is made
    // opaque when FreeImage does not count the picture as transparent.
    if (!fPruhlednost)
        for (int64_t i = 0; i < n; ++i) px[4 * i + 3] = 255;
    // XOR with 255 is 255 minus the value: 200 becomes 55. Alpha is left out.
    if (v.Invertovat)
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) px[4 * i + c] ^= 255;
    if (v.MinJas != 0 || v.MaxJas != 255) {
        // The limits may come in either order. With 50 and 200, lo is 50 and d is 150: 0 becomes
        // 50, 128 becomes 50 + 19200 / 255 = 125, and 255 becomes 200.
        const int lo = std::min(v.MinJas, v.MaxJas), d = std::abs(int(v.MaxJas) - int(v.MinJas));
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) px[4 * i + c] = uint8_t(lo + d * px[4 * i + c] / 255);
    }
    if (v.Prebarvit) {
        // TColor holds red in its lowest byte, the pixels hold blue first; hence the crossed
        // indices below.
        const int R = int(v.NovaBarva & 0xFF), G = int((v.NovaBarva >> 8) & 0xFF), B = int((v.NovaBarva >> 16) & 0xFF);
        for (int64_t i = 0; i < n; ++i) {
            uint8_t* p = px + 4 * i;
            // The weights add up to 100, so white keeps grey 255 and takes exactly the new colour,
            // while black stays black. Pure red gives 7650 / 100 = 76.
            const int g = (30 * p[2] + 59 * p[1] + 11 * p[0]) / 100;
            p[2] = uint8_t(g * R / 255);
            p[1] = uint8_t(g * G / 255);
            p[0] = uint8_t(g * B / 255);
        }
    }
    if (v.Premultiply && fPruhlednost) {
        // Built once for all pictures and indexed by alpha, then colour: alpha 128 turns 100 into
        // 50 (12800 / 255 = 50.2). Row 255 changes nothing and row 0 gives 0.
        static const auto tabulka = [] {
            std::vector<std::array<uint8_t, 256>> t(256);
            for (int a = 0; a < 256; ++a)
                for (int c = 0; c < 256; ++c) t[size_t(a)][size_t(c)] = RoundByte(c * a / 255.0);
            return t;
        }();
        for (int64_t i = 0; i < n; ++i) {
            uint8_t* p = px + 4 * i;
            const auto& radek = tabulka[p[3]];
            for (int c = 0; c < 3; ++c) p[c] = radek[p[c]];
        }
        // Only the label changes, since the bytes are already multiplied; convertToFormat would
        // multiply them a second time.
        img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Stored as the last step, so an error in any step above leaves the store null and not half
    // adjusted.
    fBitmap32 = std::move(img);
}

QRect tObrazek::BoundingRect() const {
    // QRect takes the second point as inside: 640 x 480 ends at (639, 479). Without a picture the
    // result is one pixel at the origin, not an empty rectangle.
    return QRect(QPoint(0, 0), QPoint(std::max(Width() - 1, 0), std::max(Height() - 1, 0)));
}

void tObrazek::DrawToDc(QPainter& Cil, const QRect& DstRect, const QRect& SrcRect) const {
    if (JePlatny()) Cil.drawImage(QRectF(DstRect), fBitmap32, QRectF(SrcRect));
}

void tObrazek::DrawToDc(QPainter& Cil, const QRect& DstRect) const { DrawToDc(Cil, DstRect, fBitmap32.rect()); }

void tObrazek::FillRect(QPainter& Canvas, const QRect& Rect, int32_t LeftTopAtX, int32_t LeftTopAtY) const {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    // Rect is right/bottom exclusive here: pieces end at left + width.
    const int right = Rect.x() + Rect.width(), bottom = Rect.y() + Rect.height();
    for (int y = Rect.y(); y < bottom;) {
        // The remainder keeps the sign of the dividend, so points above the anchor need h added: y
        // = 5, anchor 20 and h = 10 give -15 % 10 = -5, which becomes row 5 of the picture.
        int sy = (y - LeftTopAtY) % h;
        if (sy < 0) sy += h;
        const int bh = std::min(h - sy, bottom - y);
        for (int x = Rect.x(); x < right;) {
            int sx = (x - LeftTopAtX) % w;
            if (sx < 0) sx += w;
            // Ends the piece at the picture's edge or the rectangle's, whichever comes first. With
            // w = 10 and the anchor at 0, x from 3 to 25 is laid as 7, 10 and 5 pixels. bw is at
            // least 1, so the loop advances.
            const int bw = std::min(w - sx, right - x);
            DrawToDc(Canvas, QRect(x, y, bw, bh), QRect(sx, sy, bw, bh));
            x += bw;
        }
        y += bh;
    }
}

void tObrazek::ZapisDoBitmapy(QImage& aCil) const {
    // A premultiplied store is turned back to straight alpha here; without a picture the target
    // becomes a null image.
    aCil = JePlatny() ? fBitmap32.convertToFormat(QImage::Format_ARGB32) : QImage();
}

QByteArray tObrazek::DejBmp() const {
    if (!JePlatny()) return {};
    // 1:1 colours: the alpha byte is dropped, not blended.
    QImage barvy = fBitmap32.copy();
    // Relabelling keeps the colour bytes, so a premultiplied store is written with its multiplied
    // colours. It is done on a copy, as fBitmap32 must keep its own format.
    barvy.reinterpretAsFormat(QImage::Format_RGB32);
    QByteArray bajty;
    QBuffer b(&bajty);
    b.open(QIODevice::WriteOnly);
    if (!barvy.convertToFormat(QImage::Format_BGR888).save(&b, "BMP")) return {};
    return bajty;
}

void tObrazek::SaveAsBmp(const QString& Soubor) const {
    const QByteArray bmp = DejBmp();
    // The bytes are empty also when the BMP could not be encoded; then an existing file is not
    // touched.
    if (!bmp.isEmpty()) SaveFileAtomically(Soubor, bmp, tZaloha::Bez);
}

void tObrazek::UpravRozmeryPodleProporci(double& Sirka, double& Vyska) const {
    // Without a picture or with a size of practically 0 there is no ratio to fit, and both sizes
    // stay as given. Negative sizes pass, as the absolute value is tested.
    if (fChyba || std::fabs(Sirka) <= 1e-12 || std::fabs(Vyska) <= 1e-12 || Width() <= 0 || Height() <= 0) return;
    FitSizeToAspectRatio(Sirka, Vyska, Width(), Height());
}

void tObrazek::UpravSouradnicePodleProporci(double& x1, double& y1, double& x2, double& y2) const {
    if (fChyba || x1 == x2 || y1 == y2 || Width() <= 0 || Height() <= 0) return;
    FitRectToAspectRatio(x1, y1, x2, y2, Width(), Height(), 1, 1);
}

// Changes the store in place and keeps no record of it: a second call brings the first order back.
// DrawToDc and DejBmp read blue first, so after one call they show red and blue exchanged.
void tObrazek::PrevedNaBGRA() {
    if (!JePlatny()) return;
    for (int y = 0; y < fBitmap32.height(); ++y) {
        uchar* radek = fBitmap32.scanLine(y);
        for (int x = 0; x < fBitmap32.width(); ++x) std::swap(radek[4 * x], radek[4 * x + 2]);
    }
}

namespace {
// The point at fraction t on the way from a to b: 0 gives a, 1 gives b.
TVector3d Mezi(const TVector3d& a, const TVector3d& b, double t) {
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
}
void Vrchol(const TVector3d& v) { glVertex3d(v.X, v.Y, v.Z); }
}  // namespace

void tObrazek::glDraw(const TVector3d& aLevyHorni, const TVector3d& aPravyHorni, const TVector3d& aLevyDolni,
                      const TVector3d& aPravyDolni) const {
    if (!JePlatny()) return;
    constexpr int kDlazdice = 512;
    const int W = fBitmap32.width(), H = fBitmap32.height();
    GLuint textura = 0;
    glGenTextures(1, &textura);
    glBindTexture(GL_TEXTURE_2D, textura);
    // A picture smaller than a tile in either direction has only partial tiles, and
    // glTexSubImage2D needs a texture that already has its size. In larger ones the first tile is
    // full and allocates it. The upload has to precede GL_UNPACK_ROW_LENGTH: with W = 2000 OpenGL
    // would read rows 2000 pixels apart, far past the end of bila.
    if (W < kDlazdice || H < kDlazdice) {
        // partial tiles are put into a white texture of the full tile size
        const std::vector<uint8_t> bila(size_t(kDlazdice) * kDlazdice * 4, 255);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kDlazdice, kDlazdice, 0, GL_RGBA, GL_UNSIGNED_BYTE, bila.data());
    }
    // the normal of the quadrilateral (bottom right, top right, top left)
    const TVector3d& a = aPravyDolni;
    const TVector3d& b = aPravyHorni;
    const TVector3d& c = aLevyHorni;
    const double ux = a.X - b.X, uy = a.Y - b.Y, uz = a.Z - b.Z;
    const double vx = b.X - c.X, vy = b.Y - c.Y, vz = b.Z - c.Z;
    // Cross product of the right and the top edge. For the upright rectangle of glDrawSvisle it
    // points along +z. Corners that coincide give length 0, and the normal then stays zero instead
    // of being divided by it.
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double delka = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (delka > 0) nx /= delka, ny /= delka, nz /= delka;

    // Covers the enable switches and the texture state. The current colour, the matrix mode and
    // the texture matrix are outside it and stay as set below.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1, 1, 1, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // With the full row length and the two skips below, OpenGL picks each tile directly out of the
    // whole picture, with no copy of the tile.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, W);
    glDisable(GL_CULL_FACE);
    // The default minifying filter needs mipmaps, which this texture does not have. Nearest
    // sampling also keeps texels outside a partial tile from blending into its edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    if (fPruhlednost) {
        glEnable(GL_ALPHA_TEST);
        // Pixels are either drawn or left out, without blending: alpha 128 (0.502) passes and 127
        // (0.498) does not.
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    glNormal3f(float(nx), float(ny), float(nz));
    const uchar* pixely = fBitmap32.constBits();
    for (int x = 0; x < W; x += kDlazdice) {
        const int tw = std::min(W - x, kDlazdice);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
        const TVector3d horniL = Mezi(aLevyHorni, aPravyHorni, double(x) / W);
        // The right edge is computed from the same fraction as the left edge of the next tile, so
        // neighbours meet without a gap. W = 1300 gives columns of 512, 512 and 276 pixels.
        const TVector3d horniP = Mezi(aLevyHorni, aPravyHorni, double(x + tw) / W);
        const TVector3d dolniL = Mezi(aLevyDolni, aPravyDolni, double(x) / W);
        const TVector3d dolniP = Mezi(aLevyDolni, aPravyDolni, double(x + tw) / W);
        for (int y = 0; y < H; y += kDlazdice) {
            const int th = std::min(H - y, kDlazdice);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, y);
            // A partial tile overwrites only the corner of the texture; what an earlier tile left
            // in the rest is not shown, because the texture coordinates end at s and t.
            if (tw < kDlazdice || th < kDlazdice)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tw, th, GL_RGBA, GL_UNSIGNED_BYTE, pixely);
            else
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kDlazdice, kDlazdice, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixely);
            const double v0 = double(y) / H, v1 = double(y + th) / H;
            // The used share of the texture: 276 pixels of 512 give s = 0.539, a full tile gives
            // 1.
            const double s = double(tw) / kDlazdice, t = double(th) / kDlazdice;
            glBegin(GL_TRIANGLE_FAN);
            glTexCoord2d(0, 0);
            Vrchol(Mezi(horniL, dolniL, v0));
            glTexCoord2d(0, t);
            Vrchol(Mezi(horniL, dolniL, v1));
            glTexCoord2d(s, t);
            Vrchol(Mezi(horniP, dolniP, v1));
            glTexCoord2d(s, 0);
            Vrchol(Mezi(horniP, dolniP, v0));
            glEnd();
        }
    }
    // Pixel store settings are not part of the pushed attributes, so they are set back to 0 by
    // hand below. Texturing and the alpha test are off after the call, whatever they were before
    // it.
    glPopAttrib();
    glDeleteTextures(1, &textura);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
}

void tObrazek::glDrawSvisle(double aLevyHorniX, double aLevyHorniY, double aPravyHorniX, double aPravyHorniY,
                            double aLevyDolniX, double aLevyDolniY, double aPravyDolniX, double aPravyDolniY) const {
    glDraw({aLevyHorniX, aLevyHorniY, 0}, {aPravyHorniX, aPravyHorniY, 0}, {aLevyDolniX, aLevyDolniY, 0},
           {aPravyDolniX, aPravyDolniY, 0});
}

void tObrazek::glDrawSvisle(double aSirka, double aVyska) const {
    // Width 4 and height 3 give the corners (-2, 3), (2, 3), (-2, 0) and (2, 0).
    glDraw({-aSirka / 2, aVyska, 0}, {aSirka / 2, aVyska, 0}, {-aSirka / 2, 0, 0}, {aSirka / 2, 0, 0});
}
