#include "terrain/terrain_bulk_change.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/plane_geometry.h"
#include "document/element_list.h"
#include "terrain/terrain_elements.h"

namespace {

/// The cells a triangle may take before it is asked at every place.
constexpr int kNejviceBunek = 64;

}  // namespace

double PresahTrojuhelniku(const tBodTerenu* a, const tBodTerenu* b, const tBodTerenu* c) {
    double m = 0;
    for (const tBodTerenu* v : {a, b, c}) {
        if (!std::isfinite(v->X) || !std::isfinite(v->Y)) return HUGE_VAL;
        m = std::max({m, std::abs(v->X), std::abs(v->Y)});
    }
    if (SignedDistancePointToLine(c->X, c->Y, a->X, a->Y, b->X, b->Y) == 0) return HUGE_VAL;
    const double dvojnasobnaPlocha = std::abs((b->X - a->X) * (c->Y - a->Y) - (b->Y - a->Y) * (c->X - a->X));
    const double ab = std::hypot(b->X - a->X, b->Y - a->Y), bc = std::hypot(c->X - b->X, c->Y - b->Y),
                 ca = std::hypot(a->X - c->X, a->Y - c->Y);
    const double prumer = std::max({ab, bc, ca}), nejkratsi = std::min({ab, bc, ca});
    if (!(dvojnasobnaPlocha > 0) || !(nejkratsi > 0)) return HUGE_VAL;
    // A side's signed distance loses a few units of the last place of the
    // products of coordinates over the side's length; taken some hundred
    // times over, the lines move by delta, and the grown triangle reaches
    // delta times its diameter over its inradius beyond its box.
    const double mez = 1 + m + prumer;
    const double delta = 1e-13 * (mez + mez * mez / nejkratsi);
    return delta * prumer * (ab + bc + ca) / dvojnasobnaPlocha;
}

void tHromadnaZmenaTerenu::PripravMrizku(const tPrvky& t) {
    if (fMrizka) return;
    fMrizka = true;
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    std::vector<const tBodTerenu*> body;
    for (tObjektQv* o : t)
        if (const tBodTerenu* b = JakoBodTerenu(o)) {
            if (!std::isfinite(b->X) || !std::isfinite(b->Y)) {
                fBodyMimo.push_back(b);
                continue;
            }
            body.push_back(b);
            x0 = std::min(x0, b->X), x1 = std::max(x1, b->X);
            y0 = std::min(y0, b->Y), y1 = std::max(y1, b->Y);
        }
    if (body.empty()) return;
    fStran = int(std::clamp<double>(std::ceil(std::sqrt(double(body.size()) / 2)), 1, 1024));
    fX0 = x0, fY0 = y0;
    fSirka = std::max((x1 - x0) / fStran, 1e-9 * std::max(1.0, std::abs(x0)));
    fVyska = std::max((y1 - y0) / fStran, 1e-9 * std::max(1.0, std::abs(y0)));
    fBody.resize(size_t(fStran) * size_t(fStran));
    for (const tBodTerenu* b : body) {
        int c0, r0, c1, r1;
        Bunky(b->X, b->Y, b->X, b->Y, c0, r0, c1, r1);
        fBody[size_t(r0) * size_t(fStran) + size_t(c0)].push_back(b);
    }
}

void tHromadnaZmenaTerenu::Bunky(double x0, double y0, double x1, double y1, int& c0, int& r0, int& c1, int& r1) const {
    // a cell more on each side: a place on a cell's border is found from
    // both, and one a triangle's test admits a little beyond its box too
    const auto bunka = [&](double v, double z, double w, int d) {
        return int(std::clamp(std::floor((v - z) / w) + d, 0.0, double(fStran - 1)));
    };
    c0 = bunka(x0, fX0, fSirka, -1), c1 = bunka(x1, fX0, fSirka, 1);
    r0 = bunka(y0, fY0, fVyska, -1), r1 = bunka(y1, fY0, fVyska, 1);
}

int tHromadnaZmenaTerenu::NejakyBodUvnitr(const tPrvky& t, const tBodTerenu* p, const tBodTerenu* q,
                                          const tBodTerenu* r) {
    PripravMrizku(t);
    if (!(PresahTrojuhelniku(p, q, r) <= std::min(fSirka, fVyska))) return -1;
    const auto uvnitr = [&](const tBodTerenu* b) {
        return b != p && b != q && b != r && !b->Pomocny && !b->JeOdstranovan &&
               PointInTriangle(b->X, b->Y, p->X, p->Y, q->X, q->Y, r->X, r->Y);
    };
    if (std::any_of(fBodyMimo.begin(), fBodyMimo.end(), uvnitr)) return 1;
    if (fStran == 0) return 0;
    int c0, r0, c1, r1;
    Bunky(std::min({p->X, q->X, r->X}), std::min({p->Y, q->Y, r->Y}), std::max({p->X, q->X, r->X}),
          std::max({p->Y, q->Y, r->Y}), c0, r0, c1, r1);
    for (int rr = r0; rr <= r1; ++rr)
        for (int c = c0; c <= c1; ++c) {
            const auto& v = fBody[size_t(rr) * size_t(fStran) + size_t(c)];
            if (std::any_of(v.begin(), v.end(), uvnitr)) return 1;
        }
    return 0;
}

bool tHromadnaZmenaTerenu::PridejDoMrizky(tTrojuhelnikTerenu* tr, int32_t id) {
    const auto& v = tr->Bodyp;
    if (!v[0] || !v[1] || !v[2]) return false;
    const double presah = PresahTrojuhelniku(v[0], v[1], v[2]);
    if (fStran == 0 || !(presah <= std::min(fSirka, fVyska))) {
        fTrojMimo.emplace_back(tr, id);
        return true;
    }
    const double x0 = std::min({v[0]->X, v[1]->X, v[2]->X}), y0 = std::min({v[0]->Y, v[1]->Y, v[2]->Y});
    const double x1 = std::max({v[0]->X, v[1]->X, v[2]->X}), y1 = std::max({v[0]->Y, v[1]->Y, v[2]->Y});
    // grown by twice what the test admits beyond it, far above the rounding
    // of the growing
    const tTrojVMrizce e{tr, id, x0 - 2 * presah, y0 - 2 * presah, x1 + 2 * presah, y1 + 2 * presah};
    int c0, r0, c1, r1;
    Bunky(x0, y0, x1, y1, c0, r0, c1, r1);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kNejviceBunek) {
        fTrojMimo.emplace_back(tr, id);
        return true;
    }
    for (int rr = r0; rr <= r1; ++rr)
        for (int c = c0; c <= c1; ++c) fTroj[size_t(rr) * size_t(fStran) + size_t(c)].push_back(e);
    return true;
}

std::vector<tTrojuhelnikTerenu*> tHromadnaZmenaTerenu::TrojuhelnikyUMista(const tPrvky& t, double x, double y) {
    PripravMrizku(t);
    if (!fTrojuhelniky) {
        fTrojuhelniky = true;
        fTroj.resize(fBody.size());
        for (tObjektQv* o : t)
            if (tTrojuhelnikTerenu* tr = JakoTrojuhelnikTerenu(o)) PridejDoMrizky(tr, tr->IdPrvku());
    }
    // (a freed triangle's memory and id may come back in a new one, which
    // is then listed twice)
    std::vector<tTrojuhelnikTerenu*> r;
    const auto pridej = [&](tTrojuhelnikTerenu* tr, int32_t id) {
        if (t.NajdiPrvek(id) == tr && std::find(r.begin(), r.end(), tr) == r.end()) r.push_back(tr);
    };
    for (const auto& [tr, id] : fTrojMimo) pridej(tr, id);
    if (fStran > 0 && std::isfinite(x) && std::isfinite(y)) {
        // only the triangles whose grown box holds the place can hold it:
        // the others are not looked up
        int c0, r0, c1, r1;
        Bunky(x, y, x, y, c0, r0, c1, r1);
        for (int rr = r0; rr <= r1; ++rr)
            for (int c = c0; c <= c1; ++c)
                for (const tTrojVMrizce& e : fTroj[size_t(rr) * size_t(fStran) + size_t(c)])
                    if (e.x0 <= x && x <= e.x1 && e.y0 <= y && y <= e.y1) pridej(e.tr, e.id);
    }
    return r;
}

void tHromadnaZmenaTerenu::Vytvoren(tTrojuhelnikTerenu* tr) {
    KProjiti.emplace_back(tr, tr->IdPrvku());
    if (fTrojuhelniky && !PridejDoMrizky(tr, tr->IdPrvku())) fTrojMimo.emplace_back(tr, tr->IdPrvku());
}

int tHromadnaZmenaTerenu::Radek(double y) const {
    // monotonic in y, so an edge's rows from its lower to its upper end hold
    // the row of every height between
    return int(std::clamp(std::floor((y - fRadkyY0) / fVyskaRadku), 0.0, double(fRadky.size() - 1)));
}

void tHromadnaZmenaTerenu::PripravHrany(const tPrvky& t) {
    if (fHrany) return;
    fHrany = true;
    std::vector<tHrana> hrany;
    double y0 = HUGE_VAL, y1 = -HUGE_VAL;
    int32_t poradi = 0;
    for (tObjektQv* o : t)
        if (tUseckaTerenu* u = JakoUseckuTerenu(o)) {
            tHrana h{u, u->IdPrvku(), poradi++};
            fHranyBodu[u->b1].push_back(h);
            if (u->b2 != u->b1) fHranyBodu[u->b2].push_back(h);
            fPoradiHran.emplace(h.id, h.poradi);
            const tBodTerenu *a = u->Bod1, *b = u->Bod2;
            if (!a || !b || !std::isfinite(a->X) || !std::isfinite(b->X))
                fNejdelsiX = HUGE_VAL;
            else
                fNejdelsiX = std::max(fNejdelsiX, std::abs(a->X - b->X));
            if (!a || !b || !std::isfinite(a->Y) || !std::isfinite(b->Y)) {
                fHranyMimo.push_back(h);
                continue;
            }
            h.y1 = std::min(a->Y, b->Y), h.y2 = std::max(a->Y, b->Y), h.x2 = std::max(a->X, b->X);
            y0 = std::min(y0, h.y1), y1 = std::max(y1, h.y2);
            hrany.push_back(h);
        }
    if (hrany.empty()) return;
    // The least x the third point of either face of an edge can have: it is
    // joined to both ends by edges the change knows, none reaching along x
    // farther than the longest one at its end.
    if (std::isfinite(fNejdelsiX)) {
        std::unordered_map<int32_t, double> dosahBodu;
        for (const auto& [id, v] : fHranyBodu) {
            double d = 0;
            for (const tHrana& e : v) d = std::max(d, std::abs(e.u->Bod1->X - e.u->Bod2->X));
            dosahBodu.emplace(id, d);
        }
        for (tHrana& h : hrany) {
            const double xa = h.u->Bod1->X, xb = h.u->Bod2->X;
            h.x0 = std::max(xa - dosahBodu[h.u->b1] * (1 + 1e-9), xb - dosahBodu[h.u->b2] * (1 + 1e-9)) -
                   1e-9 * (1 + std::abs(xa) + std::abs(xb));
        }
    }
    const size_t radku = size_t(std::clamp<double>(4 * std::ceil(std::sqrt(double(hrany.size()))), 1, 65536));
    fRadky.resize(radku);
    fRadkyY0 = y0;
    fVyskaRadku = std::max((y1 - y0) / double(radku), 1e-9 * std::max(1.0, std::abs(y0)));
    for (const tHrana& h : hrany) {
        // an edge whose points are not those of its ids is asked wherever
        // its box meets the ray, whatever its reach
        if (h.u->Bod1->IdPrvku() != h.u->b1 || h.u->Bod2->IdPrvku() != h.u->b2) {
            fHranyCiziBody.push_back(h);
            continue;
        }
        const int r0 = Radek(h.y1), r1 = Radek(h.y2);
        if (r1 - r0 + 1 > 4 * kNejviceBunek) {
            fHranyMimo.push_back(h);
            continue;
        }
        for (int r = r0; r <= r1; ++r) fRadky[size_t(r)].push_back(h);
    }
    // by their right ends, so that a ray asks only those within reach (all
    // of them finite then)
    if (std::isfinite(fNejdelsiX))
        for (auto& radek : fRadky)
            std::sort(radek.begin(), radek.end(), [](const tHrana& a, const tHrana& b) { return a.x2 < b.x2; });
}

std::vector<tUseckaTerenu*> tHromadnaZmenaTerenu::UseckyNaPaprsku(const tPrvky& t, double x, double y) {
    PripravHrany(t);
    std::vector<tUseckaTerenu*> r;
    for (const tHrana& h : fHranyMimo)
        if (t.NajdiPrvek(h.id) == h.u) r.push_back(h.u);
    // no edge with both points at finite heights holds a height that is not
    if (fRadky.empty() || !std::isfinite(y)) return r;
    const auto naPaprsku = [&](const tHrana& h) {
        return h.y1 <= y && h.y2 >= y && !(h.x2 < x) && t.NajdiPrvek(h.id) == h.u;
    };
    for (const tHrana& h : fHranyCiziBody)
        if (naPaprsku(h)) r.push_back(h.u);
    const auto& radek = fRadky[size_t(Radek(y))];
    if (!std::isfinite(x) || !std::isfinite(fNejdelsiX)) {
        for (const tHrana& h : radek)
            if (naPaprsku(h)) r.push_back(h.u);
        return r;
    }
    // An edge that ends right of x by more than the longest edge's reach
    // starts right of x too, so its faces lie beyond the place, as they do
    // when their third points cannot reach x; the margins are far above the
    // rounding of either difference.
    const double dosah = fNejdelsiX * (1 + 1e-6) + 1e-6 * (1 + 2 * std::abs(x) + fNejdelsiX);
    for (auto it = std::partition_point(radek.begin(), radek.end(), [&](const tHrana& h) { return h.x2 < x; });
         it != radek.end() && it->x2 - x <= dosah; ++it)
        if (!(it->x0 > x) && naPaprsku(*it)) r.push_back(it->u);
    return r;
}

double tHromadnaZmenaTerenu::NejdelsiUseckaX(const tPrvky& t) {
    PripravHrany(t);
    return fNejdelsiX;
}

int32_t tHromadnaZmenaTerenu::PoradiUsecky(const tPrvky& t, int32_t aId) {
    PripravHrany(t);
    auto it = fPoradiHran.find(aId);
    return it == fPoradiHran.end() ? -1 : it->second;
}

std::vector<tUseckaTerenu*> tHromadnaZmenaTerenu::UseckyMeziBody(const tPrvky& t, const std::vector<int32_t>& aBody) {
    PripravHrany(t);
    const std::unordered_set<int32_t> body(aBody.begin(), aBody.end());
    std::vector<tHrana> nalezene;
    std::unordered_set<const tUseckaTerenu*> videne;
    for (int32_t b : body) {
        auto it = fHranyBodu.find(b);
        if (it == fHranyBodu.end()) continue;
        for (const tHrana& h : it->second)
            if (t.NajdiPrvek(h.id) == h.u && body.count(h.u->b1) && body.count(h.u->b2) && videne.insert(h.u).second)
                nalezene.push_back(h);
    }
    std::sort(nalezene.begin(), nalezene.end(), [](const tHrana& a, const tHrana& b) { return a.poradi < b.poradi; });
    std::vector<tUseckaTerenu*> r;
    for (const tHrana& h : nalezene) r.push_back(h.u);
    return r;
}
