#pragma once
// A sheet's output split into pages: the page set-up that places one page of
// the grid on the sheet (scale, origin, clip, the part it prints, the lines
// of its assembly marks), the walk over the grid in page-number order, and
// what a page shows (frame, A4 folding marks, the sheet's elements, assembly
// marks). A page is drawn by a painter straight onto a vector device (a
// printer page, a PDF page: text stays text) or in square tiles of bounded
// size into pictures that a callback hands on (preview, picture export), so
// the memory a page takes never grows with its resolution.
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "layout/page_metrics.h"

class QPainter;
class tPlatno;
class tProjekt;
class tRozvrzeniTisku;
class tViditelnostVrstev;

/// The state of one page output.
struct tPodkladyKVystupu {
    int32_t AktStrankaX = 0, AktStrankaY = 0;
    int32_t PocetX = 1, PocetY = 1;  ///< the grid
    tMm4 AktPoziceX = 0, AktPoziceY = 0;
    const tViditelnostVrstev* AktualniViditelnostVrstev = nullptr;
    tMm4 StredPresahuX1 = 0, StredPresahuY1 = 0, StredPresahuX2 = 0, StredPresahuY2 = 0;
    tMm4 VytistenoXMm = 0, VytistenoYMm = 0;
    int32_t CelkovaSirkaPx = 0, CelkovaVyskaPx = 0;
    /// Largest tile edge in pixels; 0 or less means 8192.
    int32_t MaxVelikostDilku = 0;
};

/// Places page (c, r) of the grid on the sheet: the target's scale, origin,
/// limits, colours and clips, and the printed part and mark lines of Podklady.
void PripravPlatnoProStranku(const tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr, int32_t c,
                             int32_t r, tPodkladyKVystupu& Podklady, int32_t aPosunXPx = 0, int32_t aPosunYPx = 0);

/// Walks the grid row by row from the top, setting every page up in turn;
/// aStranka gets each page number (1-based) after its set-up and returns
/// false to stop the walk. Returns false when the walk was stopped.
bool ProjdiStranky(const tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr,
                   tPodkladyKVystupu& Podklady, const std::function<bool(int32_t aCislo)>& aStranka);

/// The tiles of a page output, row by row from the top, left to right.
std::vector<QRect> DejDilky(int32_t aSirkaPx, int32_t aVyskaPx, int32_t aMaxVelikostDilku);

/// Bytes one tile of the output takes (32-bit pixels) at most.
int64_t PametDilku(int32_t aSirkaPx, int32_t aVyskaPx, int32_t aMaxVelikostDilku);

/// What a page shows, drawn on the target's canvas as it is set up: frame
/// and A4 marks (unclipped), the elements inside the page clip, then the
/// assembly marks when allowed.
void KresliObsahStranky(tRozvrzeniTisku& rt, tPlatno& Kde, tProjekt* pr, const tPodkladyKVystupu& Podklady,
                        bool PovolitZnackyProSkladani);

/// One tile handed on: its picture and its pixel rectangle in the page output.
using tPredaniDilku = std::function<bool(const QImage& aDilek, const QRect& aKde)>;

/// Draws the page in tiles (the target set up for it) and hands each on;
/// false when a tile could not be made or the callback refused it (the page
/// stops there). The target's origin is restored in every case.
bool ProvedVystupStranky(tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr,
                         tPodkladyKVystupu& Podklady, const tPredaniDilku& aPredani, bool PovolitZnackyProSkladani,
                         bool NastavitBilePozadi);

/// The rendering resolution: PouzitRozliseni limited to 10..10000, 600 for 0 or less.
int32_t RozliseniVystupu(int32_t aPouzitRozliseni);

/// The print dialog's part of the page metrics for a sheet on the printer
/// page already in s: the margins to use (outer ones at least the sheet's
/// minimum margins, all 0 when it prints up to the paper edge) and the page
/// grid that the sheet needs.
void PripravOkrajeAMrizku(const tRozvrzeniTisku& rt, tInfoOStrance& s);
/// Bytes of a whole page at the rendering resolution (4 x w x h), as the
/// print dialog shows it.
int64_t PametProPripravuStranky(const tInfoOStrance& s);
