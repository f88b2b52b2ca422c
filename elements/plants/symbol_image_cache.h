#pragma once
// Pictures of plan symbols drawn once and put on the screen again: a redraw
// of thousands of carefully drawn trees at one scale copies each tree's
// picture instead of drawing its branches again.
//
// A picture is known by everything that shapes it: the symbol's fields, the
// random state its drawing starts from (the plant's seed), its size, angle
// and colour, the scale, the anti-aliasing and the position of the symbol's
// centre within its pixel (to 1/64 pixel). A symbol, colour or size that
// changes simply asks for another picture, and so does another scale: two
// plan windows at their own scales, drawn in turn, both copy their pictures.
// The least recently used pictures go when the memory bound is met.
// Used on the main thread only.
#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

class tPlatno;
class QPainter;

class tObrazkyZnacek {
public:
    /// The memory the pictures may take: 64 MB in a 64-bit build, 16 MB in a
    /// 32-bit one (a tree 60 pixels across keeps about 4.8 kB).
    static constexpr int64_t kVychoziMez = sizeof(void*) >= 8 ? int64_t(64) << 20 : int64_t(16) << 20;

    /// The program's cache (the fractal symbols share it).
    static tObrazkyZnacek& Programu();
    /// Off: every symbol is drawn directly (the tests compare both ways).
    static bool& Povolen();

    /// Draws the symbol on kde centred at (sx, sy) from its picture, made
    /// first by aKresli (which draws the symbol at (sx, sy) on the tPlatno
    /// it is given, taking the random generator from its current state) when
    /// the cache has none. aPopis holds what shapes the symbol besides the
    /// target (its fields, size, angle, detail); aPolomerPx bounds its extent
    /// from the centre in pixels. Returns false, drawing nothing, when the
    /// target cannot take pictures (not an on-screen raster, opacity or
    /// transform in effect, a symbol too large or too small): the caller
    /// draws directly. Leaves the random generator where the drawing leaves it.
    bool Nakresli(tPlatno& kde, double sx, double sy, double aPolomerPx, const QByteArray& aPopis,
                  const std::function<void(tPlatno&)>& aKresli);

    void Vyprazdni();
    void NastavMez(int64_t aBajtu);
    int64_t Bajtu() const { return fBajtu; }
    int32_t Pocet() const { return int32_t(fPolozky.size()); }
    int64_t Zasahu() const { return fZasahu; }
    int64_t Minuti() const { return fMinuti; }

private:
    struct tPolozka {
        QByteArray Klic;
        std::vector<uint8_t> Pokryti;  ///< per pixel, row by row: how much of it the symbol covers
        int32_t Pul = 0;             ///< the picture's centre pixel from its top-left corner
        uint32_t StavPoKresleni = 0;  ///< the random state the drawing left
    };
    void Uber();
    /// Puts the picture in the colour (0xRRGGBB) on the target, its centre pixel at (ix, iy).
    void Poloz(QPainter& cil, const tPolozka& p, double ix, double iy, uint32_t aBarva);

    std::list<tPolozka> fPolozky;  ///< most recently used first
    QHash<QByteArray, std::list<tPolozka>::iterator> fPodleKlice;
    int64_t fBajtu = 0;
    int64_t fMez = kVychoziMez;
    int64_t fZasahu = 0, fMinuti = 0;
    std::vector<uint32_t> fPracovni;  ///< the picture being drawn or put on, premultiplied ARGB
    uint32_t fTabulka[256] = {};      ///< the premultiplied colour per coverage
    uint32_t fBarvaTabulky = 0;  ///< 0xRRGGBB
    bool fTabulkaPlatna = false;
};
