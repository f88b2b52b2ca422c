/*
 * Draws a plant symbol once into a small picture, keeps its coverage and copies it in the pen's
 * colour when the same symbol comes again. Nakresli builds a key from what affects the shape,
 * looks it up, and either places the stored picture or draws and stores a new one. The entries
 * form a list with the latest used in front and a hash from key to list position; both and the
 * byte count must change together. When the limit is exceeded, Uber drops entries from the back.
 */
#include "elements/plants/symbol_image_cache.h"

#include <QPainter>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "core/random_generator.h"

namespace {
// Symbols smaller than this are drawn as fast as copied; larger ones would
// take too much memory each.
constexpr double kNejmensiPolomerPx = 3;
constexpr double kNejvetsiPolomerPx = 200;
// The centre's place within its pixel is rounded to 1/64: 10.3 gives lround(19.2) = 19.
constexpr int kZlomkuPixelu = 64;

// Appends the raw bytes of the value, so it suits plain numbers and flags, not types holding
// pointers or padding.
template <class T>
void Pripoj(QByteArray& k, const T& v) {
    k.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

tObrazkyZnacek& tObrazkyZnacek::Programu() {
    static tObrazkyZnacek c;
    return c;
}

bool& tObrazkyZnacek::Povolen() {
    static bool povolen = true;
    return povolen;
}

void tObrazkyZnacek::Vyprazdni() {
    fPodleKlice.clear();
    fPolozky.clear();
    fBajtu = 0;
}

void tObrazkyZnacek::NastavMez(int64_t aBajtu) {
    fMez = aBajtu;
    Uber();
}

// The hash entry goes first, as its key is stored in the list node that pop_back destroys.
void tObrazkyZnacek::Uber() {
    while (fBajtu > fMez && !fPolozky.empty()) {
        fBajtu -= int64_t(fPolozky.back().Pokryti.size());
        fPodleKlice.remove(fPolozky.back().Klic);
        fPolozky.pop_back();
    }
}

// False means that nothing was drawn and the caller has to draw the symbol itself. aPopis must
// tell apart whatever aKresli can draw differently, except what is appended to the key below.
bool tObrazkyZnacek::Nakresli(tPlatno& kde, double sx, double sy, double aPolomerPx, const QByteArray& aPopis,
                              const std::function<void(tPlatno&)>& aKresli) {
    // The negated comparison also turns away a NaN radius.
    if (!Povolen() || kde.Tisk || !(aPolomerPx >= kNejmensiPolomerPx) || aPolomerPx > kNejvetsiPolomerPx) return false;
    auto* cv = dynamic_cast<tQuvPainterCanvas*>(kde.UniCanvas);
    if (!cv || cv->Opacity() != 1.0f) return false;
    QPainter* cil = cv->RenderTarget();
    // A copied picture matches direct drawing just on a plain image target with full opacity,
    // normal blending and no transformation.
    if (!cil || !cil->isActive() || !cil->device() || cil->device()->devType() != QInternal::Image ||
        cil->opacity() != 1.0 || cil->compositionMode() != QPainter::CompositionMode_SourceOver ||
        !cil->transform().isIdentity())
        return false;
    const double cx = (sx - kde.PosunX) * kde.fKX + kde.PlusX, cy = (sy - kde.PosunY) * kde.fKY + kde.PlusY;
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > 1e7 || std::fabs(cy) > 1e7) return false;
    const double ix = std::floor(cx), iy = std::floor(cy);
    const auto zlomek = [](double v) { return int16_t(std::lround((v - std::floor(v)) * kZlomkuPixelu)); };
    QByteArray klic = aPopis;
    // Drawing may use random numbers, so the same symbol from another seed is another picture.
    Pripoj(klic, RandomSeed());
    Pripoj(klic, kde.fKX);
    Pripoj(klic, kde.fKY);
    Pripoj(klic, cv->AntiAliasing());
    Pripoj(klic, zlomek(cx));
    Pripoj(klic, zlomek(cy));
    Pripoj(klic, kde.BezierNLQ0);
    Pripoj(klic, kde.BezierNLQ1);

    // the pen as the device draws it: an opaque colour blends the same from a picture of its coverage
    const QColor pero = cv->D2Pen().color();
    if (cv->D2Pen().style() == Qt::NoPen || pero.alpha() != 255) return false;
    // The colour stays out of the key, so one stored picture serves plants of different colours.
    const uint32_t barva = pero.rgb() & 0xFFFFFFu;
    if (auto it = fPodleKlice.find(klic); it != fPodleKlice.end()) {
        ++fZasahu;
        // Splicing moves the node without invalidating the iterator kept in the hash.
        fPolozky.splice(fPolozky.begin(), fPolozky, it.value());
        const tPolozka& p = fPolozky.front();
        Poloz(*cil, p, ix, iy, barva);
        // Leaves the generator where real drawing would have left it, so later symbols look the
        // same on a hit and on a miss.
        SetRandomSeed(p.StavPoKresleni);
        return true;
    }
    ++fMinuti;
    tPolozka p;
    // A radius of 10.2 gives 11 + 2 = 13 and a side of 27 pixels, the centre pixel in the middle.
    p.Pul = int32_t(std::ceil(aPolomerPx)) + 2;
    const int strana = 2 * p.Pul + 1;
    fPracovni.assign(size_t(strana) * size_t(strana), 0);
    {
        // The picture uses fPracovni as its memory, so the buffer must not be resized while this
        // block runs.
        QImage obrazek(reinterpret_cast<uchar*>(fPracovni.data()), strana, strana, strana * 4,
                       QImage::Format_ARGB32_Premultiplied);
        // the same scale, shifted by whole pixels so that the centre falls on the picture's centre pixel
        tPlatno k;
        k.PripravProPainter(&obrazek, obrazek.rect(), true, false);
        k.fKX = kde.fKX;
        k.fKY = kde.fKY;
        k.PosunX = kde.PosunX;
        k.PosunY = kde.PosunY;
        // A centre at 100.3 with Pul = 13 lands at 13.3, keeping its fraction of a pixel.
        k.PlusX = kde.PlusX - ix + p.Pul;
        k.PlusY = kde.PlusY - iy + p.Pul;
        k.TransPrjXy(0, strana, k.LimX1, k.LimY1);
        k.TransPrjXy(strana, 0, k.LimX2, k.LimY2);
        // Depending on the signs of the scales the corners come out in either order; the limits
        // must run from low to high.
        if (k.LimX1 > k.LimX2) std::swap(k.LimX1, k.LimX2);
        if (k.LimY1 > k.LimY2) std::swap(k.LimY1, k.LimY2);
        k.BezierNLQ0 = kde.BezierNLQ0;
        k.BezierNLQ1 = kde.BezierNLQ1;
        tUniCanvas& c = *k.UniCanvas;
        c.BeginDraw();
        c.VyhlazovaniNastavit(cv->AntiAliasing());
        c.XXPen.Assign(cv->XXPen);
        c.XXPen.SetColor(0x000000);
        c.Brush.SetColor(0x000000);
        c.Brush.SetStyle(cv->Brush.GetStyle());
        aKresli(k);
        c.EndDraw();
    }
    p.StavPoKresleni = RandomSeed();
    // the symbol is drawn in one colour: its coverage is all the picture needs to keep
    p.Pokryti.resize(fPracovni.size());
    // Must come before Poloz, which overwrites fPracovni.
    for (size_t i = 0; i < fPracovni.size(); ++i) p.Pokryti[i] = uint8_t(fPracovni[i] >> 24);
    Poloz(*cil, p, ix, iy, barva);
    // A picture larger than the whole limit is shown but not kept; storing it would push out every
    // other entry and then itself.
    if (int64_t(p.Pokryti.size()) > fMez) return true;
    p.Klic = klic;
    fBajtu += int64_t(p.Pokryti.size());
    fPolozky.push_front(std::move(p));
    fPodleKlice.insert(klic, fPolozky.begin());
    Uber();
    return true;
}

// The colour table is rebuilt when the colour changes, so a run of symbols in one colour shares
// it. For example, channel 200 at coverage 128 gives (25600 + 127) / 255 = 100.
void tObrazkyZnacek::Poloz(QPainter& cil, const tPolozka& p, double ix, double iy, uint32_t aBarva) {
    if (aBarva != fBarvaTabulky || !fTabulkaPlatna) {
        // the colour premultiplied by each coverage, as the painter blends an opaque colour
        const uint32_t r = (aBarva >> 16) & 0xFF, g = (aBarva >> 8) & 0xFF, b = aBarva & 0xFF;
        const auto nasob = [](uint32_t c, uint32_t a) { return (c * a + 127) / 255; };
        for (uint32_t a = 0; a < 256; ++a)
            fTabulka[a] = (a << 24) | (nasob(r, a) << 16) | (nasob(g, a) << 8) | nasob(b, a);
        fBarvaTabulky = aBarva;
        fTabulkaPlatna = true;
    }
    const int strana = 2 * p.Pul + 1;
    fPracovni.resize(p.Pokryti.size());
    for (size_t i = 0; i < p.Pokryti.size(); ++i) fPracovni[i] = fTabulka[p.Pokryti[i]];
    const QImage obrazek(reinterpret_cast<const uchar*>(fPracovni.data()), strana, strana, strana * 4,
                         QImage::Format_ARGB32_Premultiplied);
    cil.drawImage(QPointF(ix - p.Pul, iy - p.Pul), obrazek);
}
