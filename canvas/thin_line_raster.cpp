#include "canvas/thin_line_raster.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

/// x * a / 255 for each of the four channels, rounded as the painter rounds.
inline uint32_t Nasob(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

/// The colour laid over a pixel with the coverage (SourceOver).
inline void Poloz(uint32_t& d, uint32_t aBarva, uint32_t aPokryti) {
    if (aPokryti == 0) return;
    if (aPokryti == 255 && (aBarva >> 24) == 255) {
        d = aBarva;
        return;
    }
    const uint32_t s = aPokryti == 255 ? aBarva : Nasob(aBarva, aPokryti);
    d = s + Nasob(d, 255 - (s >> 24));
}

/// One line: the axis it runs along most is "along" (a), the other "across"
/// (b); aPixel gives the pixel at (a, b). The ends are in 1/64 pixel, a1 <= a2.
/// aKonce: how far (1/64 pixel) the caps reach beyond the ends along the
/// axis. The painter then places the line across as it runs half a pixel
/// before a column's centre, or half a pixel after it when the line's first
/// end lies in the first half of its pixel.
template <class tPixel>
void Cara(int64_t a1, int64_t b1, int64_t a2, int64_t b2, int64_t aKonce, int aOd, int aDo, int bOd, int bDo,
          uint32_t aBarva, tPixel aPixel) {
    const double sklon = double(b2 - b1) / double(a2 - a1);
    a1 -= aKonce;
    a2 += aKonce;
    const int64_t prvni = a1 >> 6, posledni = (a2 - 1) >> 6;
    const int od = int(std::max<int64_t>(prvni, aOd)), po = int(std::min<int64_t>(posledni, aDo));
    if (od > po) return;
    const double A1 = double(a1) / 64, B1 = double(b1) / 64;
    const double stred = aKonce == 0 ? 0.5 : (a1 & 63) >= 32 ? 0.5 : -0.5;
    // across, in 1/2^32 pixel, stepped column by column: the line's place at
    // the first column, less half a pixel (the centres of the pixels)
    constexpr double kJednotka = 4294967296.0;
    int64_t t = int64_t(std::floor((B1 + (od + stred - A1) * sklon - 0.5) * kJednotka));
    const int64_t krok = int64_t(std::floor(sklon * kJednotka));
    for (int a = od; a <= po; ++a, t += krok) {
        // the part of the column the line spans, in 1/64 pixel
        const int64_t delka = std::min<int64_t>(a2, int64_t(a + 1) * 64) - std::max<int64_t>(a1, int64_t(a) * 64);
        const uint32_t podel = uint32_t(4 * delka - 1);
        // split between the two pixels whose centres lie either side of the line
        const int bi = int(t >> 32);
        const uint32_t dolni = uint32_t(t >> 24) & 0xff;
        const uint32_t p0 = podel * (255 - dolni) / 255, p1 = podel * dolni / 255;
        if (bi >= bOd && bi <= bDo) Poloz(aPixel(a, bi), aBarva, p0);
        if (bi + 1 >= bOd && bi + 1 <= bDo) Poloz(aPixel(a, bi + 1), aBarva, p1);
    }
}

}  // namespace

bool CilTenkychCar(QPainter& p, const QRect* aOrez, tCilTenkychCar& aCil) {
    if (!p.isActive() || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) return false;
    QPaintDevice* d = p.device();
    if (!d || d->devType() != QInternal::Image) return false;
    auto* obr = static_cast<QImage*>(d);
    if (obr->format() != QImage::Format_ARGB32_Premultiplied && obr->format() != QImage::Format_RGB32) return false;
    if (obr->devicePixelRatio() != 1 || obr->isNull()) return false;
    if (!p.testRenderHint(QPainter::Antialiasing) || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.opacity() != 1 || p.combinedTransform().type() != QTransform::TxNone)
        return false;
    const QPen& pero = p.pen();
    if (pero.style() != Qt::SolidLine || pero.brush().style() != Qt::SolidPattern ||
        !pero.brush().transform().isIdentity() || (pero.widthF() != 1 && pero.widthF() != 0))
        return false;
    if (aOrez == nullptr && p.hasClipping()) return false;
    aCil.Obraz = obr;
    aCil.Orez = aOrez ? (*aOrez & obr->rect()) : obr->rect();
    aCil.Konce = pero.capStyle() != Qt::FlatCap;
    aCil.Barva = pero.color().rgba64().premultiplied().toArgb32();
    return true;
}

void KresliTenkeCary(const tCilTenkychCar& aCil, const QLineF* aCary, int aPocet, std::vector<QLineF>& aMalirovi) {
    QImage& obr = *aCil.Obraz;
    const QRect& o = aCil.Orez;
    if (o.isEmpty() || aPocet <= 0) return;
    // the pixels the painter on the picture writes into (no copy made of a picture shared elsewhere)
    uchar* bity = const_cast<uchar*>(obr.constBits());
    const qsizetype radek = obr.bytesPerLine();
    const uint32_t barva = aCil.Barva;
    const int64_t konce = aCil.Konce ? 32 : 0;
    const auto pixel = [bity, radek](int x, int y) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(bity + radek * y)[x];
    };
    const int x0 = o.left(), x1 = o.right(), y0 = o.top(), y1 = o.bottom();
    const double w = obr.width(), h = obr.height();
    for (int i = 0; i < aPocet; ++i) {
        const QLineF& c = aCary[i];
        const double ax = c.x1(), ay = c.y1(), bx = c.x2(), by = c.y2();
        // wholly beyond the clip with the pixel and a half a line reaches
        if ((ax < x0 - 2 && bx < x0 - 2) || (ax > x1 + 3 && bx > x1 + 3) || (ay < y0 - 2 && by < y0 - 2) ||
            (ay > y1 + 3 && by > y1 + 3))
            continue;
        // The painter cuts a line that leaves the picture at its edge first,
        // which moves the pixels near the edge: such a line is left to it.
        if (!(ax >= 0 && ax <= w && bx >= 0 && bx <= w && ay >= 0 && ay <= h && by >= 0 && by <= h)) {
            aMalirovi.push_back(c);
            continue;
        }
        if (c.p1() == c.p2()) {
            // a line of no length (its ends equal to the painter, which
            // ignores differences below 1e-12): the whole pixel nearest its point
            const int x = int(std::floor(ax + 0.5)), y = int(std::floor(ay + 0.5));
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) Poloz(pixel(x, y), barva, 255);
            continue;
        }
        int64_t qax = int64_t(std::floor(ax * 64)), qay = int64_t(std::floor(ay * 64));
        int64_t qbx = int64_t(std::floor(bx * 64)), qby = int64_t(std::floor(by * 64));
        const int64_t dx = qbx - qax, dy = qby - qay;
        if (dx == 0 && dy == 0) continue;  // shorter than the painter's step: it draws nothing
        if (std::llabs(dx) >= std::llabs(dy)) {
            if (dx < 0) std::swap(qax, qbx), std::swap(qay, qby);
            Cara(qax, qay, qbx, qby, konce, x0, x1, y0, y1, barva,
                 [&pixel](int a, int b) -> uint32_t& { return pixel(a, b); });
        } else {
            if (dy < 0) std::swap(qax, qbx), std::swap(qay, qby);
            Cara(qay, qax, qby, qbx, konce, y0, y1, x0, x1, barva,
                 [&pixel](int a, int b) -> uint32_t& { return pixel(b, a); });
        }
    }
}

void KresliCaryNa(QPainter& p, const QRect* aOrez, const QLineF* aCary, int aPocet, std::vector<QLineF>& aPomocne) {
    tCilTenkychCar cil;
    if (!CilTenkychCar(p, aOrez, cil)) {
        p.drawLines(aCary, aPocet);
        return;
    }
    aPomocne.clear();
    KresliTenkeCary(cil, aCary, aPocet, aPomocne);
    if (!aPomocne.empty()) p.drawLines(aPomocne.data(), int(aPomocne.size()));
}
