// The searches of element lists that the plan view uses: what lies under the
// mouse, and what a drag rectangle covers. Distances are the squared plan
// distances the elements' hit tests return; limits are in the same measure.
// An element whose lower bound of the distance already reaches the limit is
// passed over without its hit test: it could not be taken.
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/hit_test_canvas.h"
#include "document/element_list.h"

tBoundingBox OkoliPrichyceni(double ax, double ay, double aVzdalenostSqr) {
    const double d = aVzdalenostSqr > 0 && std::isfinite(aVzdalenostSqr) ? aVzdalenostSqr : 0;
    const double r = 1.01 * std::sqrt(std::min(d, 1e18)) + 0.01;
    tBoundingBox b;
    b.x1 = float(ax - r);
    b.y1 = float(ay - r);
    b.x2 = float(ax + r);
    b.y2 = float(ay + r);
    return b;
}

bool tPrvky::NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                            const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                            tProjektZaklad* aProjekt, int& index, double& distance,
                            tObjektQv* NajitDalsiVPoradiPoPrvku) {
    Uzavrene();
    // "The next after an element" only orders the search when an element is
    // given; otherwise an element right under the point at index 0 counts too.
    const bool dalsiPo = NajitDalsiVPoradiPoPrvku != nullptr;
    double d0 = 0;
    int i0 = 0;
    if (dalsiPo) {
        d0 = NajitDalsiVPoradiPoPrvku->HowFar(ax, ay);
        i0 = NajdiPoradiPrvku(NajitDalsiVPoradiPoPrvku->IdPrvku());
    }
    double best = 10 * limit;
    bool nasel = false;
    // Only the elements near the point can be within the limit.
    const std::vector<int32_t> blizke = NajdiVOblasti(OkoliPrichyceni(ax, ay, limit));
    for (int32_t i : blizke) {
        if (i < OdPrvku) continue;
        tObjektQv* p = fPolozky[size_t(i)];
        if (!p) continue;
        if (MusiBytViditelny && !p->JeViditelny(aProjekt, ViditelnostVrstev)) continue;
        if (MusiBytNezamceny && p->JeZamceny(aProjekt)) continue;
        if (p->HowFarNejmene(ax, ay) >= limit) continue;  // could not be taken anyway
        const double d = p->HowFar(ax, ay);
        if (d < best && d < limit && (!dalsiPo || d > d0 || (d == d0 && i > i0))) {
            best = d;
            index = i;
            nasel = true;
        }
    }
    distance = best;
    return nasel;
}

void tPrvky::NajdiPrvkyVOblasti(double x1, double y1, double x2, double y2, bool MusiBytViditelny,
                                const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                                tProjektZaklad* aProjekt, bool VybratCastecneObsazene, tPrvky* Nalezene) {
    Uzavrene();
    if (!Nalezene) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Nalezene->Clear();
    tObalka oblast;
    oblast.NastavPrazdnouObalku(x1, y1);
    oblast.ZvetsiOBod(x2, y2);

    std::unique_ptr<tPlatno> platno;
    std::unique_ptr<tTestCanvas> test;
    if (VybratCastecneObsazene) {
        platno = std::make_unique<tPlatno>();
        test = std::make_unique<tTestCanvas>(x1, y1, x2, y2, platno.get());
        platno->Projekt = aProjekt;
        platno->UniCanvas = test.get();
        platno->Meritko = 1;
        platno->fKX = platno->fKY = platno->fKoef = 1000;
        platno->dpiX = platno->dpiY = 300;
        platno->BezierNLQ0 = 0.04;
        platno->BezierNLQ1 = 0.0025;
        // Only what is drawn in the rectangle can hit it: the rectangle is the
        // view, so that the elements skip what lies beyond it as they skip
        // what lies off the screen (a long path does not lay out every stone).
        platno->LimX1 = x1;
        platno->LimY1 = y1;
        platno->LimX2 = x2;
        platno->LimY2 = y2;
        platno->Pozadi = 0xFFFFFF;
        platno->RastrKrat = 1;
    }

    tBoundingBox rect;
    rect.x1 = float(x1);
    rect.y1 = float(y1);
    rect.x2 = float(x2);
    rect.y2 = float(y2);
    rect.Enlarge(0.01f);
    const std::vector<int32_t> blizke = NajdiVOblasti(rect);
    for (int32_t i : blizke) {
        tObjektQv* p = fPolozky[size_t(i)];
        if (!p) continue;
        if (MusiBytViditelny && !p->JeViditelny(aProjekt, ViditelnostVrstev)) continue;
        if (MusiBytNezamceny && p->JeZamceny(aProjekt)) continue;
        p->PripravObalku();
        const tObalka& o = p->Obalka;
        bool nalezen;
        if (!VybratCastecneObsazene) {
            nalezen = o.x1 >= x1 && o.x2 <= x2 && o.y1 >= y1 && o.y2 <= y2;
        } else {
            nalezen = false;
            if (o.ObalkySeProtinaji(oblast)) {
                test->Reset();
                p->Zobraz(*platno, p->GetX(), p->GetY(), 0);
                nalezen = test->JeUvnitr();
            }
        }
        if (nalezen) Nalezene->Add(p, false);
    }
}

bool tPrvky::NajdiNejblizsiWho(double ax, double ay, double limit, uint16_t who, int od, tProjektZaklad* ViditelnyKde,
                               int& index, double& distance, tProstorovyIndex::tVyber aVyber) {
    Uzavrene();
    double best = 10 * limit;
    bool nasel = false;
    const tBoundingBox okoli = OkoliPrichyceni(ax, ay, limit);
    const std::vector<int32_t> blizke = aVyber ? NajdiVOblasti(okoli, aVyber) : NajdiVOblasti(okoli);
    for (int32_t i : blizke) {
        if (i < od) continue;
        tObjektQv* p = fPolozky[size_t(i)];
        if (!p || p->WhoAmI(nullptr, nullptr) != who) continue;
        if (ViditelnyKde && !p->JeViditelny(ViditelnyKde, nullptr)) continue;
        if (p->HowFarNejmene(ax, ay) >= limit) continue;
        const double d = p->HowFar(ax, ay);
        if (d < best && d < limit) {
            best = d;
            index = i;
            nasel = true;
        }
    }
    distance = best;
    return nasel;
}

namespace {

/// The element part (vertex or line) nearest by the hit test over the
/// elements from od: taken when below both the best so far and the limit.
template <class tHit>
bool NejblizsiCast(const std::vector<tObjektQv*>& prvky, int od, double limit, tHit hit, int& index,
                   double& best, int16_t& cara, int32_t& bod) {
    bool nasel = false;
    for (int i = std::max(od, 0); i < int(prvky.size()); ++i) {
        tObjektQv* p = prvky[size_t(i)];
        if (!p) continue;
        int16_t c = -1;
        int32_t b = 0;
        const double d = hit(p, c, b);
        if (d < best && d < limit) {
            best = d;
            index = i;
            cara = c;
            bod = b;
            nasel = true;
        }
    }
    return nasel;
}

}  // namespace

bool tPrvky::NAJDINEJBLIZSISUB(double ax, double ay, double limit, int od, int& index, double&,
                               int16_t& cara, int32_t& bod, bool JenEditovatelne) {
    Uzavrene();
    if (od >= Count()) return false;
    double best = 10 * limit;
    return NejblizsiCast(
        fPolozky, od, limit,
        [&](tObjektQv* p, int16_t& c, int32_t& b) { return p->HOWFARSUB(ax, ay, c, b, JenEditovatelne); },
        index, best, cara, bod);
}

bool tPrvky::NAJDINEJBLIZSICARU(double ax, double ay, double limit, int od, int& index, double& distance,
                                int16_t& cara, int32_t& bod, bool JenEditovatelne) {
    Uzavrene();
    // HowFarCary answers squared distances like every other hit test, so the
    // line is caught within the same radius as a vertex.
    double best = limit;
    const bool nasel = NejblizsiCast(
        fPolozky, od, limit,
        [&](tObjektQv* p, int16_t& c, int32_t& b) { return p->HowFarCary(ax, ay, c, b, 0, JenEditovatelne); },
        index, best, cara, bod);
    distance = best;
    return nasel;
}
