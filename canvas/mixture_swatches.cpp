/*
 * Colours a swatch in two steps: a builder replaces the global colour table, then a fill copies
 * random picks from the current table into a picture. A builder has to run before DrawMixtureRect,
 * because the table starts with transparent entries and would leave the swatch white. Table, pick
 * buffer and generator state are shared globals without a lock, so calls must not overlap between
 * threads. The picks repeat after ResetMixtureRandom, while the jittered tables use Qt's global
 * generator and differ from build to build.
 */
#include "canvas/mixture_swatches.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/palette.h"

std::array<TAlphaColor, 256> MixturePalette{};
std::vector<TAlphaColor> MixtureBuffer;

namespace {

uint32_t gMixtureRandom = 0;

/// The four-run table with the given entries (colours or codes).
template <class T>
std::array<T, 256> FourRuns(const std::array<T, 4>& c, int32_t p) {
    // For p = 0, h is 80 and t is 232: the borders lie at 80, 160 and 232 before the jitter.
    const int32_t h = 80 - p;
    const int32_t t = 255 - ((255 - 2 * h) / 4);
    std::array<T, 256> out{};
    for (int32_t i = 0; i < 256; ++i) {
        // The jitter of -15..15 is drawn anew for each index, so neighbouring runs intermingle
        // around a border.
        const int32_t v = i + int32_t(QRandomGenerator::global()->bounded(31)) - 15;
        out[size_t(i)] = v < h ? c[0] : (v < 2 * h ? c[1] : (v < t ? c[2] : c[3]));
    }
    return out;
}

}  // namespace

uint16_t NextMixtureRandom() {
    // Unsigned overflow does the mod 2^32. From state 0 the first two results are 0 and 2056.
    gMixtureRandom = gMixtureRandom * 134775813u + 1u;
    return uint16_t(gMixtureRandom >> 16);
}

void ResetMixtureRandom() { gMixtureRandom = 0; }

void FillMixtureBuffer(int32_t n) {
    if (n <= 0) return;
    const int32_t m = (n + 1) & ~1;
    if (MixtureBuffer.size() < size_t(m)) MixtureBuffer.resize(size_t(m));
    for (int32_t k = 0; k < m / 2; ++k) {
        const uint16_t r = NextMixtureRandom();
        MixtureBuffer[size_t(2 * k)] = MixturePalette[r & 255];
        MixtureBuffer[size_t(2 * k + 1)] = MixturePalette[r >> 8];
    }
}

void FillBitmapFromMixture(QImage& aBitmap) {
    if (aBitmap.format() != QImage::Format_RGB888) return;
    const int w = aBitmap.width(), h = aBitmap.height();
    FillMixtureBuffer(w * h);
    size_t i = 0;
    for (int y = 0; y < h; ++y) {
        uchar* row = aBitmap.scanLine(y);
        for (int x = 0; x < w; ++x, ++i) {
            const TAlphaColor c = MixtureBuffer[i];
            // A skipped pixel still uses up its pick, since the loop header advances i.
            if ((c >> 24) == 0) continue;
            row[3 * x] = uchar(c >> 16);  // red
            row[3 * x + 1] = uchar(c >> 8);
            row[3 * x + 2] = uchar(c);
        }
    }
}

void BuildFourColourMixture(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int32_t p) {
    MixturePalette = FourRuns<TAlphaColor>({c1, c2, c3, c4}, p);
}

void BuildMixturePalette(const std::vector<TAlphaColor>& colours, const std::vector<uint8_t>& weights) {
    std::array<TAlphaColor, 256> t{};
    int32_t S = 0;
    for (uint8_t w : weights) S += w;
    if (S == 0) {
        t.fill(colours.empty() ? 0xFFFFFFFFu : colours[0]);
    } else {
        int32_t index = 0;
        for (size_t i = 0; i < weights.size() && S > 0; ++i) {
            const int32_t w = weights[i];
            // The share is taken from the entries still free, so the last non-zero weight gets the
            // whole rest: weights 1, 1, 1 give runs of 85, 86 and 85.
            const int32_t run = int32_t(std::nearbyint(double(w) * (256 - index) / S));
            const TAlphaColor c = i < colours.size() ? colours[i] : 0xFFFFFFFFu;
            for (int32_t k = 0; k < run && index + k < 256; ++k) t[size_t(index + k)] = c;
            index += run;
            S -= w;
        }
    }
    MixturePalette = t;
}

void MixtureColourShares(uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, int32_t p,
                         std::array<TAlphaColor, 4>& aBarvy, std::array<uint8_t, 4>& aPodily) {
    aBarvy = {PaletaBgra[k1], PaletaBgra[k2], PaletaBgra[k3], PaletaBgra[k4]};
    const std::array<uint8_t, 256> t = FourRuns<uint8_t>({0, 1, 2, 3}, p);
    std::array<int32_t, 4> s{};
    // The sine weighs entries in the middle of the table by up to 10 and those at its ends by 0.
    for (int32_t i = 0; i < 256; ++i)
        s[t[size_t(i)]] += int32_t(std::nearbyint(std::sin((i + 1) * std::numbers::pi / 257) * 10));
    const int32_t M = std::max({s[0], s[1], s[2], s[3], 0});
    for (size_t k = 0; k < 4; ++k)
        aPodily[k] = uint8_t(M > 0 ? std::clamp(s[k] * 100 / M, 0, 100) : 0);
}

void DrawMixtureRect(QPainter* aCanvas, const QRect& aRect) {
    if (!aCanvas || aRect.width() <= 0 || aRect.height() <= 0) return;
    QImage img(aRect.size(), QImage::Format_RGB888);
    img.fill(Qt::white);
    FillBitmapFromMixture(img);
    aCanvas->drawImage(QPoint(0, 0), img);
}
