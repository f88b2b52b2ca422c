#pragma once
// The random colour mixture of flower-bed swatches: a palette of 256 entries
// built in runs of the bed's colours, a repeatable generator picking from it,
// and swatch pictures filled from the picks.
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "core/colour_conversions.h"

class QImage;
class QPainter;

/// 256 BGRA colours; an entry with alpha 0 leaves its pixel unchanged.
extern std::array<TAlphaColor, 256> MixturePalette;
/// Random picks from the palette; only grows.
extern std::vector<TAlphaColor> MixtureBuffer;

/// X = X * 134775813 + 1 (mod 2^32), the upper 16 bits; starts from 0 in every run.
uint16_t NextMixtureRandom();
/// The generator back at its start (tests).
void ResetMixtureRandom();
/// (n + 1) rounded down to even entries, two per random number.
void FillMixtureBuffer(int32_t n);
/// A 24-bit picture (RGB888) filled row by row from the buffer; other formats are left alone.
void FillBitmapFromMixture(QImage& aBitmap);
/// Runs of c1, c2, c3, c4 with jittered borders; p shifts the first two runs.
void BuildFourColourMixture(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int32_t p);
/// Runs of the colours in proportion to their byte weights (missing colours white).
void BuildMixturePalette(const std::vector<TAlphaColor>& colours, const std::vector<uint8_t>& weights);
/// The four palette colours of the codes and their shares (0..100, the largest 100).
void MixtureColourShares(uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, int32_t p,
                         std::array<TAlphaColor, 4>& aBarvy, std::array<uint8_t, 4>& aPodily);
/// A swatch of the mixture with its top-left corner at the painter's origin.
void DrawMixtureRect(QPainter* aCanvas, const QRect& aRect);
