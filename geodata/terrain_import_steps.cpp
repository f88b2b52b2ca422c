/*
 * Finds what an import added to a terrain by comparing the element list with a set of pointers
 * taken beforehand, and then either takes those elements out again or closes the undo step with
 * them. Snimek therefore has to run before the first addition, and one of OdeberNove and
 * DokonciImport after the last. The class tests a candidate edge against the edges filed in the
 * grid cells it passes and against the few kept apart as long. Each edge added to the terrain has
 * to be handed to Pridej, or later tests do not see it.
 */
#include "geodata/terrain_import_steps.h"

#include <algorithm>
#include <cmath>

// Old and new are told apart by address alone, so no element of the snapshot may be freed before
// this runs: a new one at the same address would pass for old.
std::vector<tObjektQv*> NovePrvky(const tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred) {
    std::vector<tObjektQv*> r;
    for (tObjektQv* p : aTeren.Prvky)
        if (!aPred.count(p)) r.push_back(p);
    return r;
}

void OdeberNove(tProjekt& aProjekt, tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred) {
    std::vector<tObjektQv*> nove = NovePrvky(aTeren, aPred);
    // Backwards, so that edges appended after their points are freed before the points they refer
    // to.
    for (auto it = nove.rbegin(); it != nove.rend(); ++it) {
        aTeren.Prvky.Remove(*it);
        // Repeated until nothing is found, so that the selection holds no pointer to the element
        // when it is deleted.
        while (aProjekt.Vyber.Remove(*it) >= 0) {
        }
        delete *it;
    }
    aTeren.ZneplatniSerazeni();
}

std::unordered_set<const tObjektQv*> Snimek(const tTeren& aTeren) {
    std::unordered_set<const tObjektQv*> r;
    for (const tObjektQv* p : aTeren.Prvky) r.insert(p);
    return r;
}

void DokonciImport(tProjekt& aProjekt, tTeren& aTeren, tUndoKrok& aKrok,
                   const std::unordered_set<const tObjektQv*>& aPred) {
    aKrok.Potvrd(NovePrvky(aTeren, aPred));
    aProjekt.SetZmeneno(true);
    aProjekt.EndOp();
    aTeren.ZneplatniSerazeni();
    // The limits come before the redraw, so the windows are painted with the new points counted
    // in.
    aTeren.ZjistiMeze();
    aProjekt.PrekresliVsechny();
}

namespace {
/// The cells an edge may take before it is kept apart.
constexpr int kNejviceBunek = 64;
}  // namespace

// Edges are only collected in the first pass, since Pridej needs the finished grid. Without a
// finite point fStran stays 0 and the grid is not used.
tUseckyImportu::tUseckyImportu(const tTeren& aTeren) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    int64_t bodu = 0;
    std::vector<const tUseckaTerenu*> usecky;
    for (const tObjektQv* o : aTeren.Prvky) {
        if (const auto* b = dynamic_cast<const tBodTerenu*>(o)) {
            if (!std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
            x0 = std::min(x0, b->X), x1 = std::max(x1, b->X);
            y0 = std::min(y0, b->Y), y1 = std::max(y1, b->Y);
            ++bodu;
        } else if (const auto* u = dynamic_cast<const tUseckaTerenu*>(o)) {
            usecky.push_back(u);
        }
    }
    if (bodu == 0) return;
    // About one cell for each point: 20,000 points give a side of 142, and the side stops growing
    // at 1024.
    fStran = int(std::clamp<double>(std::ceil(std::sqrt(double(bodu))), 1, 1024));
    fX0 = x0, fY0 = y0;
    // Cells of a positive size also over a line of points (or one).
    fSirkaBunky = std::max((x1 - x0) / fStran, 1e-9 * std::max(1.0, std::abs(x0)));
    fVyskaBunky = std::max((y1 - y0) / fStran, 1e-9 * std::max(1.0, std::abs(y0)));
    fBunky.resize(size_t(fStran) * size_t(fStran));
    for (const tUseckaTerenu* u : usecky) Pridej(u);
}

template <class F>
bool tUseckyImportu::ProBunky(double x1, double y1, double x2, double y2, F aBunka) const {
    // Column by column, the cells between the heights of the segment at the
    // column's sides, a little wider: a crossing lies in a cell of both.
    const auto sloupec = [&](double x) { return std::clamp((x - fX0) / fSirkaBunky, 0.0, double(fStran - 1)); };
    const auto radek = [&](double y) { return std::clamp((y - fY0) / fVyskaBunky, 0.0, double(fStran - 1)); };
    // Ordered by x, so the columns below run upwards from c0 to c1.
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const double okrajX = 1e-6 * fSirkaBunky, okrajY = 1e-6 * fVyskaBunky;
    const int c0 = int(sloupec(x1 - okrajX)), c1 = int(sloupec(x2 + okrajX));
    for (int c = c0; c <= c1; ++c) {
        // the first and the last column to the segment's ends, whatever the rounding of the sides
        const double a = c == c0 ? x1 : std::max(x1, fX0 + c * fSirkaBunky);
        const double b = c == c1 ? x2 : std::min(x2, fX0 + (c + 1) * fSirkaBunky);
        // A vertical segment has no slope; ya and yb then take its two ends, so its column is
        // covered over the full height.
        const double t = x2 > x1 ? (y2 - y1) / (x2 - x1) : 0;
        const double ya = x2 > x1 ? y1 + (std::clamp(a, x1, x2) - x1) * t : y1;
        const double yb = x2 > x1 ? y1 + (std::clamp(b, x1, x2) - x1) * t : y2;
        const int r0 = int(radek(std::min(ya, yb) - okrajY)), r1 = int(radek(std::max(ya, yb) + okrajY));
        for (int r = r0; r <= r1; ++r)
            if (aBunka(size_t(r) * size_t(fStran) + size_t(c))) return true;
    }
    return false;
}

void tUseckyImportu::Pridej(const tUseckaTerenu* aUsecka) {
    const tBodTerenu *p = aUsecka->Bod1, *q = aUsecka->Bod2;
    // An edge without its points crosses nothing.
    if (fStran == 0 || !p || !q) return;
    if (!std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(q->X) || !std::isfinite(q->Y)) return;
    std::vector<size_t> bunky;
    const bool dlouha = ProBunky(p->X, p->Y, q->X, q->Y, [&](size_t i) {
        bunky.push_back(i);
        // True at the 65th cell stops the walk; the collected cells are dropped and the edge goes
        // to fDlouhe.
        return bunky.size() > size_t(kNejviceBunek);
    });
    if (dlouha) {
        fDlouhe.push_back(aUsecka);
        return;
    }
    for (size_t i : bunky) fBunky[i].push_back(aUsecka);
}

bool tUseckyImportu::MuzeUsecku(const tBodTerenu* p, const tBodTerenu* q) const {
    if (!p || !q || p == q || p->Pomocny || q->Pomocny) return false;
    if (p->DEJIDUSECKY(q->IdPrvku()) >= 0) return false;
    const auto protina = [&](const tUseckaTerenu* u) { return u->ProtinaSeS(p->X, p->Y, q->X, q->Y); };
    if (std::any_of(fDlouhe.begin(), fDlouhe.end(), protina)) return false;
    // Nothing is left to compare with when there is no grid or an end has no finite place.
    if (fStran == 0 || !std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(q->X) || !std::isfinite(q->Y))
        return true;
    return !ProBunky(p->X, p->Y, q->X, q->Y,
                     [&](size_t i) { return std::any_of(fBunky[i].begin(), fBunky[i].end(), protina); });
}
