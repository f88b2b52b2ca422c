/*
 * Collects dashes and dots, already turned into plan coordinates, in two fixed buffers and hands
 * each to the canvas when it fills up. Because points are turned as they are added, a new angle
 * affects only later ones. The caller has to finish with VykresliBuffery to get the remainder
 * drawn.
 */
#include "canvas/hatch_drawer.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"

namespace {
// Batches flush before they pass these counts, below the buffer sizes.
constexpr int32_t kNejviceBodu = 398;
constexpr int32_t kNejviceBoduUsecek = 798;
}  // namespace

void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky& aCarkySrc, double aDelkaCarekSrc, double aKoeficient) {
    fCarky.resize(aCarkySrc.size());
    for (size_t i = 0; i < aCarkySrc.size(); ++i) fCarky[i] = aCarkySrc[i] * aKoeficient;
    fDelkaCarek = aDelkaCarekSrc * aKoeficient;
}

// Sums the scaled values, so the factor is already in the length: dash 2 and gap -1 with factor
// 0.5 become 1 and -0.5, length 1.5.
void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky& aCarkySrc, double aKoeficient) {
    NastavCarky(aCarkySrc, 0, aKoeficient);
    fDelkaCarek = 0;
    for (double c : fCarky) fDelkaCarek += std::fabs(c);
}

void tDataSrafovaniObj::PridejBodDoBufferu(double x, double y) {
    if (fUhelJeZadany) Otoc(x, y);
    if (fBufferBoduPocetBodu + 1 > kNejviceBodu) VykresliBody();
    fBufferBodu[size_t(fBufferBoduPocetBodu++)] = {x, y};
}

void tDataSrafovaniObj::PridejUseckuDoBufferu(double x1, double y1, double x2, double y2) {
    if (fUhelJeZadany) {
        Otoc(x1, y1);
        Otoc(x2, y2);
    }
    // Checked before either end goes in, so a dash is never split between batches; adding the
    // 400th draws the first 399.
    if (fBufferUsecekPocetBodu + 2 > kNejviceBoduUsecek) VykresliUsecky();
    fBufferUsecek[size_t(fBufferUsecekPocetBodu++)] = {x1, y1};
    fBufferUsecek[size_t(fBufferUsecekPocetBodu++)] = {x2, y2};
}

void tDataSrafovaniObj::VykresliBuffery() {
    VykresliUsecky();
    VykresliBody();
}

void tDataSrafovaniObj::VykresliUsecky() {
    if (fBufferUsecekPocetBodu >= 2 && fKde && fKde->UniCanvas)
        fKde->UniCanvas->PolyPolyLine(fBufferUsecek.data(), PoctyBoduUsecek.data(),
                                      uint32_t(fBufferUsecekPocetBodu / 2));
    // Reset even without a canvas: the dashes are then dropped and the buffer cannot overflow.
    fBufferUsecekPocetBodu = 0;
}

void tDataSrafovaniObj::VykresliBody() {
    if (fBufferBoduPocetBodu >= 1 && fKde && fKde->UniCanvas)
        fKde->UniCanvas->PolyPoints(fBufferBodu.data(), uint32_t(fBufferBoduPocetBodu));
    fBufferBoduPocetBodu = 0;
}
