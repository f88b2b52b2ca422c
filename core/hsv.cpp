/*
 * Converts colours between RGB and HSV, in an integer and a floating-point form, and shifts the
 * hue, saturation and value of bitmaps or single colours. AdjustBitmapHsv drives a tHsvImage:
 * ConvertFromRgb sizes and fills it, ApplyTransform changes it in place, and ConvertToRgb writes
 * it back. The integer hue spreads the full circle over 16 bits, so hue sums wrap by themselves,
 * while saturation and value are clamped to a byte. Blending and alpha premultiplication work on
 * raw bytes, without HSV.
 */
#include "core/hsv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

inline uint8_t Clamp255(int v) { return uint8_t(std::clamp(v, 0, 255)); }
// Clamped while still a double, so the cast gets a value that fits; nearbyint takes halves to the
// even number in the default rounding mode.
inline uint8_t RoundClamp255(double v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// Bytes per pixel of the bitmaps the HSV routines read: 3 or 4, else 0.
int HsvBytesPerPixel(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
            return 3;
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return 4;
        default:
            // Zero makes both image conversions return before they touch anything.
            return 0;
    }
}

inline TColor FromBytes(const uint8_t* p) { return RGBColor(p[0], p[1], p[2]); }
inline void ToBytes(TColor c, uint8_t* p) {
    p[0] = RedOf(c);
    p[1] = GreenOf(c);
    p[2] = BlueOf(c);
}

// A hue in degrees as the 16-bit shift, negative degrees turning backwards.
uint16_t HueShift(int hue) { return uint16_t(int64_t(hue) * 65536 / 360); }
// Scales 100 percent to 255 and cuts towards zero: 50 gives 127, -50 gives -127. The product is
// 64-bit so that a huge percentage is clamped and does not overflow.
int16_t PercentShift(int percent) {
    return int16_t(std::clamp<int64_t>(int64_t(percent) * 255 / 100, INT16_MIN, INT16_MAX));
}

// The colour of hue sector k (0..5) from the value v, the rising value u,
// the falling value w and the floor p.
TColor SectorColour(int k, uint8_t v, uint8_t u, uint8_t w, uint8_t p) {
    switch (k) {
        case 0: return RGBColor(v, u, p);
        case 1: return RGBColor(w, v, p);
        case 2: return RGBColor(p, v, u);
        case 3: return RGBColor(p, w, v);
        case 4: return RGBColor(u, p, v);
        default: return RGBColor(v, p, w);
    }
}

// Adding 255 before dividing by 510 rounds a·c/255 to nearest: a = 128, c = 101 is 50.7 and gives
// 26111 / 510 = 51.
constexpr tPremultiplyTable BuildPremultiplyTable() {
    tPremultiplyTable t{};
    // a·c/255 is never an exact half (255 is odd), so rounding up is exact.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) t[a][c] = uint8_t((2 * a * c + 255) / 510);
    return t;
}

}  // namespace

constexpr tPremultiplyTable PremultiplyTable = BuildPremultiplyTable();

tHsvPixelInt RgbToHsvInt(TColor colour) {
    const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    tHsvPixelInt hsv{0, 0, uint8_t(max)};
    hsv.S = max == 0 ? 0 : uint8_t((max - min) * 255 / max);
    // As max is at most 255, the smallest difference already gives an S of 1 or more. S is
    // therefore 0 just for greys, and d below cannot be 0.
    if (hsv.S == 0) return hsv;
    const int d = max - min;
    int h;
    // One sector is 65536/6 wide; 131072 and 262144 start green and blue two and four sectors on.
    // Pure green gives 21845. For (255, 0, 128) the result is -5482, stored as 60054.
    if (max == r)
        h = ((g - b) * 65536 / d) / 6;
    else if (max == g)
        h = ((b - r) * 65536 / d + 131072) / 6;
    else
        h = ((r - g) * 65536 / d + 262144) / 6;
    hsv.H = uint16_t(h);  // a negative hue wraps round the circle
    return hsv;
}

TColor HsvIntToRgb(tHsvPixelInt hsv) {
    const int V = hsv.V, S = hsv.S;
    if (S == 0) return RGBColor(hsv.V, hsv.V, hsv.V);
    static constexpr int kSectorStart[6] = {0, 10922, 21845, 32768, 43690, 54613};
    // The cut-off sector starts leave a boundary hue in the sector before: green's 21845 gives k =
    // 1. There w works out just below zero and becomes 0, so (0, 255, 0) comes back.
    const int k = std::min(int(hsv.H) * 6 / 65536, 5);
    // Position within the sector times S, running from 0 to about S * 65536.
    const int t = 6 * S * (int(hsv.H) - kSectorStart[k]);
    const uint8_t p = Clamp255(V * (255 - S) / 255);
    const uint8_t u = Clamp255(V * (((255 - S) * 65536 + t) / 255) / 65536);
    const uint8_t w = Clamp255(V * ((255 * 65536 - t) / 255) / 65536);
    const uint8_t v = hsv.V;
    return SectorColour(k, v, u, w, p);
}

tHsvPixelFloat RgbToHsvPixelFloat(TColor colour) {
    const double r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double s = max == 0 ? 0 : (max - min) / max;
    double h = 0;
    if (s != 0) {
        const double d = max - min;
        if (max == r) {
            h = ((g - b) / d) / 6;
            // Hues between magenta and red come out negative and move to the top of the circle:
            // (255, 0, 128) gives -0.084, stored as 0.916.
            if (h < 0) h += 1;
        } else if (max == g) {
            h = ((b - r) / d + 2) / 6;
        } else {
            h = ((r - g) / d + 4) / 6;
        }
    }
    return {float(h), float(s), float(max / 255)};
}

TColor HsvPixelFloatToRgb(tHsvPixelFloat hsv) {
    // A hue of exactly 1 is the same red as 0; other hues outside the range also become 0 and are
    // not wrapped.
    const double H = hsv.H >= 0 && hsv.H < 1 ? hsv.H : 0.0;  // also NaN
    const double S = std::clamp(double(hsv.S), 0.0, 1.0);
    const double V = std::clamp(double(hsv.V), 0.0, 1.0);
    if (S == 0) {
        const uint8_t grey = RoundClamp255(V * 255);
        return RGBColor(grey, grey, grey);
    }
    const int k = std::min(int(6 * H), 5);
    // Hue 0.25 gives k = 1 and f = 0.5; at full saturation and value w is 127.5, rounded to 128,
    // and the colour is (128, 255, 0).
    const double f = 6 * H - k;
    const double vv = 255 * V;
    const uint8_t v = RoundClamp255(vv);
    const uint8_t p = RoundClamp255(vv * (1 - S));
    const uint8_t u = RoundClamp255((1 - S + S * f) * vv);
    const uint8_t w = RoundClamp255((1 - S * f) * vv);
    return SectorColour(k, v, u, w, p);
}

void tHsvImage::Alocate(int aWidth, int aHeight) {
    if (aWidth <= 0 || aHeight <= 0) {
        Clear();
        return;
    }
    const size_t count = size_t(aWidth) * size_t(aHeight);
    if (fData && aWidth == fWidth && aHeight == fHeight) {
        std::memset(static_cast<void*>(fData.get()), 0, count * sizeof(tHsvPixelInt));
        return;
    }
    // The old block is freed first, so the two are never held at once.
    fData.reset();
    fData.reset(new tHsvPixelInt[count]);
    fWidth = aWidth;
    fHeight = aHeight;
}

void tHsvImage::Clear() {
    fData.reset();
    fWidth = 0;
    fHeight = 0;
}

// Rows are stored bottom-up: in an image 10 wide and 4 high, row 0 starts at element 30. Gives
// null for a row outside the image or when nothing is allocated.
tHsvPixelInt* tHsvImage::GetScanLine(int y) {
    if (!fData || y < 0 || y >= fHeight) return nullptr;
    return fData.get() + size_t(fHeight - 1 - y) * size_t(fWidth);
}

const tHsvPixelInt* tHsvImage::GetScanLine(int y) const { return const_cast<tHsvImage*>(this)->GetScanLine(y); }

void tHsvImage::ConvertFromRgb(const QImage& Source) {
    const int bpp = HsvBytesPerPixel(Source.format());
    // An unsupported format leaves the earlier contents in place.
    if (bpp == 0) return;
    Alocate(Source.width(), Source.height());
    for (int y = 0; y < fHeight; ++y) {
        const uint8_t* src = Source.constScanLine(y);
        tHsvPixelInt* dst = GetScanLine(y);
        for (int x = 0; x < fWidth; ++x, src += bpp) dst[x] = RgbToHsvInt(FromBytes(src));
    }
}

void tHsvImage::ConvertToRgb(QImage& Dest) const {
    const int bpp = HsvBytesPerPixel(Dest.format());
    if (bpp == 0) return;
    // Resizing keeps what overlaps, so byte 3 of those pixels survives.
    if (Dest.width() != fWidth || Dest.height() != fHeight) Dest = Dest.copy(0, 0, fWidth, fHeight);
    for (int y = 0; y < fHeight; ++y) {
        uint8_t* dst = Dest.scanLine(y);
        const tHsvPixelInt* src = GetScanLine(y);
        for (int x = 0; x < fWidth; ++x, dst += bpp) ToBytes(HsvIntToRgb(src[x]), dst);
    }
}

void tHsvImage::ApplyTransform(uint16_t HShift, int16_t SShift, int16_t VShift) {
    if (!fData) return;
    tHsvPixelInt* const begin = fData.get();
    tHsvPixelInt* const end = begin + size_t(fWidth) * size_t(fHeight);
    // The sum wraps modulo 65536, which is how a backward turn works: -90 degrees arrives as 49152
    // and has the effect of -16384.
    if (HShift != 0)
        for (tHsvPixelInt* p = begin; p != end; ++p) p->H = uint16_t(p->H + HShift);
    if (SShift != 0) {
        // Saturation is scaled, not added to, so greys stay grey. A shift of 127 takes 100 to 100
        // * 382 / 255 = 149, and -255 removes the colour.
        const int factor = SShift + 255;
        for (tHsvPixelInt* p = begin; p != end; ++p)
            if (p->S > 0) p->S = Clamp255(p->S * factor / 255);
    }
    if (VShift != 0)
        for (tHsvPixelInt* p = begin; p != end; ++p) p->V = Clamp255(p->V + VShift);
}

void AdjustBitmapHsv(QImage& bitmap, int hue, int saturation, int value) {
    // Without a shift the pixels must skip the integer round trip, which truncates: (3, 2, 1)
    // would come back as (3, 1, 1).
    if (hue == 0 && saturation == 0 && value == 0) return;
    tHsvImage image;
    image.ConvertFromRgb(bitmap);
    image.ApplyTransform(HueShift(hue), PercentShift(saturation), PercentShift(value));
    image.ConvertToRgb(bitmap);
}

TColor AdjustColorHsv(TColor colour, int hue, int saturation, int value) {
    if (hue == 0 && saturation == 0 && value == 0) return colour;
    tHsvPixelInt hsv = RgbToHsvInt(colour);
    const uint16_t hShift = HueShift(hue);
    const int16_t sShift = PercentShift(saturation), vShift = PercentShift(value);
    if (hShift != 0) hsv.H = uint16_t(hsv.H + hShift);
    // Added here, unlike in ApplyTransform, so a grey gains colour too: grey 128 at 100 percent
    // becomes (128, 0, 0), its hue being 0.
    if (sShift != 0) hsv.S = Clamp255(hsv.S + sShift);
    if (vShift != 0) hsv.V = Clamp255(hsv.V + vShift);
    return HsvIntToRgb(hsv);
}

// Mixes the four bytes separately, alpha like the rest: t = 0 gives a, t = 1 gives b, and 100 with
// 200 at 0.25 gives 125.
uint32_t InterpolateArgb(uint32_t a, uint32_t b, float t) {
    const float s = 1.0f - t;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        double mixed = double((a >> shift) & 0xFF) * s + double((b >> shift) & 0xFF) * double(t);
        // Outside 0..1 a byte may leave 0..255: it keeps its low 8 bits.
        mixed = std::isfinite(mixed) ? std::clamp(mixed, -1e15, 1e15) : 0.0;
        // Going through int64_t keeps negative values defined. With t = 2, bytes 100 and 200 mix
        // to 300, which is stored as 44.
        result |= (uint32_t(int64_t(std::nearbyint(mixed))) & 0xFFu) << shift;
    }
    return result;
}

// Works in place on count pixels of four bytes with alpha last; the order of the colours does not
// matter. Alpha 255 changes nothing and alpha 0 clears the colours. A second pass would multiply
// by alpha again.
void PremultiplyAlpha(uint8_t* pixels, int64_t count) {
    for (int64_t i = 0; i < count; ++i, pixels += 4) {
        const auto& row = PremultiplyTable[pixels[3]];
        pixels[0] = row[pixels[0]];
        pixels[1] = row[pixels[1]];
        pixels[2] = row[pixels[2]];
    }
}
