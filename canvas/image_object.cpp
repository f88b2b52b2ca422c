#include "canvas/image_object.h"

#include <FreeImage.h>

#include <QFile>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/plane_geometry.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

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
    if (FreeImage_GetImageType(dib) != FIT_BITMAP) {
        standard.reset(FreeImage_ConvertToStandardType(dib, TRUE));
        if (!standard) return nullptr;
        dib = standard.get();
    }
    if (FreeImage_GetBPP(dib) == 32) return tFiBitmap(FreeImage_Clone(dib));
    tFiBitmap composed;
    if (FreeImage_IsTransparent(dib) || FreeImage_HasBackgroundColor(dib)) {
        RGBQUAD white{255, 255, 255, 255};
        composed.reset(FreeImage_Composite(dib, TRUE, &white, nullptr));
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

/// Halves to even, as the program's rounding does.
uint8_t RoundByte(double v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

}  // namespace

QImage FreeBitmapToImage(FIBITMAP* dib) {
    if (!dib || !FreeImage_HasPixels(dib)) return {};
    tFiBitmap b = Standard32(dib);
    if (!b) return {};
    return Copy32(b.get());
}

tObrazek::tObrazek(const QString& aSoubor, bool aPremultiply, double, double, bool aInvertovat, uint8_t aMinJas,
                   uint8_t aMaxJas, bool aPrebarvit, TColor aNovaBarva)
    : fSoubor(aSoubor) {
    Nacti(
        [&aSoubor]() -> FIBITMAP* {
            const QByteArray jmeno = QFile::encodeName(aSoubor);
            FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(jmeno.constData(), 0);
            if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(jmeno.constData());
            if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return nullptr;
            return FreeImage_Load(fif, jmeno.constData(), 0);
        },
        {aPremultiply, aInvertovat, aPrebarvit, aMinJas, aMaxJas, aNovaBarva});
}

tObrazek::tObrazek(tStream& aStream, bool aPremultiply, double, double, bool aInvertovat, uint8_t aMinJas,
                   uint8_t aMaxJas, bool aPrebarvit, TColor aNovaBarva) {
    Nacti(
        [&aStream]() -> FIBITMAP* {
            std::vector<BYTE> data(size_t(std::max<int64_t>(0, aStream.Size() - aStream.Position())));
            data.resize(size_t(aStream.ReadSome(data.data(), int64_t(data.size()))));
            FIMEMORY* mem = FreeImage_OpenMemory(data.data(), DWORD(data.size()));
            if (!mem) return nullptr;
            const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(mem, 0);
            FIBITMAP* dib = fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)
                                ? nullptr
                                : FreeImage_LoadFromMemory(fif, mem, 0);
            FreeImage_CloseMemory(mem);
            return dib;
        },
        {aPremultiply, aInvertovat, aPrebarvit, aMinJas, aMaxJas, aNovaBarva});
}

void tObrazek::Selhalo(const QString& duvod) {
    fBitmap32 = QImage();
    fChyba = true;
    fChybaText = QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (%2).").arg(fSoubor, duvod);
}

void tObrazek::Clear() {
    fBitmap32 = QImage();
    fChyba = false;
}

void tObrazek::Nacti(const std::function<FIBITMAP*()>& aNacist, const tVolby& v) {
    try {
        tFiBitmap dib(aNacist());
        if (!dib) throw tAbort();  // not an image FreeImage reads
        PrevezmiZFreeImage(dib.get(), v);
    } catch (const tQuvError& e) {
        Selhalo(e.Message());
    } catch (const std::exception& e) {
        Selhalo(QString::fromUtf8(e.what()));
    }
}

void tObrazek::PrevezmiZFreeImage(FIBITMAP* dib, const tVolby& v) {
    fWidthOriginal = fHeightOriginal = 0;
    fOriginalResolutionPxNaCmX = fOriginalResolutionPxNaCmY = 0;
    if (!dib) return;
    fBitmap32 = QImage();
    if (!FreeImage_HasPixels(dib) || FreeImage_GetWidth(dib) == 0 || FreeImage_GetHeight(dib) == 0) throw tAbort();

    fWidthOriginal = int32_t(FreeImage_GetWidth(dib));
    fHeightOriginal = int32_t(FreeImage_GetHeight(dib));
    const auto rozliseni = [](unsigned dotsPerMetre) { return std::nearbyint(dotsPerMetre / 100.0 * 25.4) / 25.4; };
    fOriginalResolutionPxNaCmX = rozliseni(FreeImage_GetDotsPerMeterX(dib));
    fOriginalResolutionPxNaCmY = rozliseni(FreeImage_GetDotsPerMeterY(dib));

    fPruhlednost = FreeImage_IsTransparent(dib);
    if (fPruhlednost) {
        RGBQUAD white{255, 255, 255, 255};
        FreeImage_SetBackgroundColor(dib, &white);
    }
    tFiBitmap b = Standard32(dib);
    if (!b) throw tAbort();
    QImage img = Copy32(b.get());

    const int64_t n = int64_t(img.width()) * img.height();
    auto* px = reinterpret_cast<uint8_t*>(img.bits());  // blue, green, red, alpha
    if (!fPruhlednost)
        for (int64_t i = 0; i < n; ++i) px[4 * i + 3] = 255;
    if (v.Invertovat)
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) px[4 * i + c] ^= 255;
    if (v.MinJas != 0 || v.MaxJas != 255) {
        const int lo = std::min(v.MinJas, v.MaxJas), d = std::abs(int(v.MaxJas) - int(v.MinJas));
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) px[4 * i + c] = uint8_t(lo + d * px[4 * i + c] / 255);
    }
    if (v.Prebarvit) {
        const int R = int(v.NovaBarva & 0xFF), G = int((v.NovaBarva >> 8) & 0xFF), B = int((v.NovaBarva >> 16) & 0xFF);
        for (int64_t i = 0; i < n; ++i) {
            uint8_t* p = px + 4 * i;
            const int g = (30 * p[2] + 59 * p[1] + 11 * p[0]) / 100;
            p[2] = uint8_t(g * R / 255);
            p[1] = uint8_t(g * G / 255);
            p[0] = uint8_t(g * B / 255);
        }
    }
    if (v.Premultiply && fPruhlednost) {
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
        img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    fBitmap32 = std::move(img);
}

QRect tObrazek::BoundingRect() const {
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
        int sy = (y - LeftTopAtY) % h;
        if (sy < 0) sy += h;
        const int bh = std::min(h - sy, bottom - y);
        for (int x = Rect.x(); x < right;) {
            int sx = (x - LeftTopAtX) % w;
            if (sx < 0) sx += w;
            const int bw = std::min(w - sx, right - x);
            DrawToDc(Canvas, QRect(x, y, bw, bh), QRect(sx, sy, bw, bh));
            x += bw;
        }
        y += bh;
    }
}

void tObrazek::ZapisDoBitmapy(QImage& aCil) const {
    aCil = JePlatny() ? fBitmap32.convertToFormat(QImage::Format_ARGB32) : QImage();
}

void tObrazek::SaveAsBmp(const QString& Soubor) const {
    if (!JePlatny()) return;
    // 1:1 colours: the alpha byte is dropped, not blended.
    QImage barvy = fBitmap32.copy();
    barvy.reinterpretAsFormat(QImage::Format_RGB32);
    barvy.convertToFormat(QImage::Format_BGR888).save(Soubor, "BMP");
}

void tObrazek::UpravRozmeryPodleProporci(double& Sirka, double& Vyska) const {
    if (fChyba || std::fabs(Sirka) <= 1e-12 || std::fabs(Vyska) <= 1e-12 || Width() <= 0 || Height() <= 0) return;
    FitSizeToAspectRatio(Sirka, Vyska, Width(), Height());
}

void tObrazek::UpravSouradnicePodleProporci(double& x1, double& y1, double& x2, double& y2) const {
    if (fChyba || x1 == x2 || y1 == y2 || Width() <= 0 || Height() <= 0) return;
    FitRectToAspectRatio(x1, y1, x2, y2, Width(), Height(), 1, 1);
}
