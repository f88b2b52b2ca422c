// How points, edges and triangles keep the network consistent when they are
// drawn, moved, changed, inserted and deleted: closing triangles at an edge
// and the reactions to change notices.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>
#include <utility>

#include "core/plane_geometry.h"
#include "document/element_list.h"
#include "document/project.h"
#include "terrain/terrain_bulk_change.h"
#include "terrain/terrain_elements.h"
#include "terrain/terrain_model.h"

namespace {

/// The point that closes the face left of p -> q, -1 when none.
int32_t TerUzavren(const tTeren& t, int32_t p, int32_t q) {
    tBodTerenu* P = t.Bod(p);
    tBodTerenu* Q = t.Bod(q);
    if (!P || !Q) return -1;
    const int32_t e1 = Q->DEJIDUSECKY(p);
    const int32_t e2 = Q->DEJIDUSECKYVLEVO(Q->DEJINDEXUSECKY(e1));
    if (e2 < 0 || e1 < 0) return -1;
    auto* u2 = dynamic_cast<tUseckaTerenu*>(t.Prvky.NajdiPrvek(e2));
    if (!u2) return -1;
    const int32_t c = u2->DejDruhyBod(q);
    tBodTerenu* C = t.Bod(c);
    if (!C) return -1;
    const int32_t e3 = C->DEJIDUSECKYVLEVO(C->DEJINDEXUSECKY(e2));
    if (e3 < 0) return -1;
    // The third side must be an edge of the terrain: a point that comes back
    // with an undo holds its stored edge list until it is told it came, and
    // the faces closed meanwhile meet ids of edges that did not come back.
    const tUseckaTerenu* u3 = JakoUseckuTerenu(t.Prvky.NajdiPrvek(e3));
    if (!u3 || !u3->JsemToJa(c, p)) return -1;
    const int32_t i3 = P->DEJINDEXUSECKY(e3);
    if (i3 < 0 || P->DEJIDUSECKYVLEVO(i3) != e1) return -1;
    if (SignedDistancePointToLine(C->X, C->Y, P->X, P->Y, Q->X, Q->Y) > 0) return c;
    return -1;
}

bool TrojuhelnikExistuje(const tTeren& t, int32_t p, int32_t q, int32_t r) {
    tBodTerenu* P = t.Bod(p);
    if (!P) return false;
    return std::any_of(P->Trojuhelniky.begin(), P->Trojuhelniky.end(),
                       [&](const tTrojuhelnikTerenu* tr) { return tr->JsemToJa3(p, q, r); });
}

void NovyTroj(tTeren& t, int32_t p, int32_t q, int32_t r) {
    t.NovyTrojuhelnik([&](tTrojuhelnikTerenu& tr) { tr.MakeNew(p, q, r); });
}

/// Takes an element out of the terrain and the selection and frees it.
void OdstranPrvek(tTeren& t, tObjektQv* p) {
    t.Prvky.Remove(p);
    if (auto* pr = dynamic_cast<tProjekt*>(t.Prvky.Projekt()))
        while (pr->Vyber.Remove(p) >= 0) {
        }
    delete p;
}

void UzavriVsechny(tTeren& t) {
    std::vector<tUseckaTerenu*> usecky;
    for (tObjektQv* p : t.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) usecky.push_back(u);
    for (tUseckaTerenu* u : usecky) u->DoplnTrojuhelniky();
}

/// Closes the faces that a point at (x, y) being deleted may have kept
/// open: every other face that can be closed was closed when the network
/// last changed, and a face whose place the point leaves, or that the
/// removal of its edges makes, holds that place. A side of such a face lies
/// on the ray from the place to the right, so only the faces of the edges
/// that the ray meets are asked, and their sides close in the order of the
/// list, as closing every edge would close them.
void UzavriKolem(tTeren& t, double x, double y) {
    const auto zna = [](const tUseckaTerenu* u) {
        return u->Bod1 && u->Bod2 && u->Bod1->IdPrvku() == u->b1 && u->Bod2->IdPrvku() == u->b2;
    };
    // Edges are told by their type code: a cast for each element of a large
    // terrain, for each deleted point, cost more than the rest together.
    // While many points go, only the edges at the ray's height are asked.
    tHromadnaZmenaTerenu* h = t.HromadnaZmena();
    std::vector<tUseckaTerenu*> usecky;
    if (h)
        usecky = h->UseckyNaPaprsku(t.Prvky, x, y);
    else
        for (tObjektQv* o : t.Prvky)
            if (tUseckaTerenu* u = JakoUseckuTerenu(o)) usecky.push_back(u);
    std::unordered_set<int32_t> strany;
    for (tUseckaTerenu* u : usecky) {
        if (!zna(u)) {
            strany.insert(u->IdPrvku());
            continue;
        }
        const tBodTerenu *a = u->Bod1, *b = u->Bod2;
        if (!(std::min(a->Y, b->Y) <= y && std::max(a->Y, b->Y) >= y && std::max(a->X, b->X) >= x)) continue;
        // The third point of either face is joined to both ends by edges the
        // change knows (as it knows the edges on the ray), so it lies within
        // the longest one's reach of the farther end: the faces of an edge
        // that far to the right hold no place at x in their boxes.
        if (const double dale = std::max(a->X, b->X);
            h && std::min(a->X, b->X) > x &&
            dale - x > h->NejdelsiUseckaX(t.Prvky) * (1 + 1e-9) + 1e-9 * (std::abs(x) + std::abs(dale)))
            continue;
        for (const auto& [p, q] : {std::pair{u->b1, u->b2}, std::pair{u->b2, u->b1}}) {
            const int32_t c = TerUzavren(t, p, q);
            const tBodTerenu* C = c >= 0 ? t.Bod(c) : nullptr;
            if (!C || x < std::min({a->X, b->X, C->X}) || x > std::max({a->X, b->X, C->X}) ||
                y < std::min({a->Y, b->Y, C->Y}) || y > std::max({a->Y, b->Y, C->Y}) || TrojuhelnikExistuje(t, p, q, c))
                continue;
            strany.insert(u->IdPrvku());
            for (const tBodTerenu* k : {a, b})
                if (const int32_t e = k->DEJIDUSECKY(c); e >= 0) strany.insert(e);
        }
    }
    if (strany.empty()) return;
    if (h) {
        // the edges in the order of the list, which the change only shortens
        std::vector<std::pair<int32_t, int32_t>> poradi;
        for (int32_t id : strany) poradi.emplace_back(h->PoradiUsecky(t.Prvky, id), id);
        if (std::none_of(poradi.begin(), poradi.end(), [](const auto& p) { return p.first < 0; })) {
            std::sort(poradi.begin(), poradi.end());
            for (const auto& [i, id] : poradi)
                if (tUseckaTerenu* u = JakoUseckuTerenu(t.Prvky.NajdiPrvek(id))) u->DoplnTrojuhelniky();
            return;
        }
    }
    for (tObjektQv* o : t.Prvky)
        if (tUseckaTerenu* u = JakoUseckuTerenu(o); u && strany.count(u->IdPrvku())) u->DoplnTrojuhelniky();
}

/// Resets the triangle's plane and fixes its orientation; true when the
/// next walk would change it again (a point it cannot find, whose look-up
/// registers it anew, or an orientation that turning does not settle).
bool ProjdiTrojuhelnik(tTrojuhelnikTerenu* tr) {
    tr->VynulujRovniciRoviny();
    tr->OpravOrientaci();
    const auto& v = tr->Bodyp;
    return !v[0] || !v[1] || !v[2] ||
           SignedDistancePointToLine(v[0]->X, v[0]->Y, v[1]->X, v[1]->Y, v[2]->X, v[2]->Y) < 0;
}

/// The notice of a new point X while many are told: the network was closed
/// after the last one's, and X's edge list was just emptied, which closes
/// no face. So the walk of every triangle changes only those made since or
/// left unsettled, the triangles to remove are X's own and those at its
/// place, and closing every edge closes only faces whose triangle went.
void PoVlozeniBoduVHromadne(tTeren& t, tBodTerenu& X, tHromadnaZmenaTerenu& h) {
    std::vector<std::pair<tTrojuhelnikTerenu*, int32_t>> dale;
    for (const auto& [tr, id] : std::exchange(h.KProjiti, {}))
        if (t.Prvky.NajdiPrvek(id) == tr && ProjdiTrojuhelnik(tr)) dale.emplace_back(tr, id);
    h.KProjiti = std::move(dale);
    // A triangle with X as a vertex that can be removed has found X, and so
    // is among X's own; the others at X's place are asked whether they hold it.
    std::vector<tTrojuhelnikTerenu*> kandidati = X.Trojuhelniky;
    for (tTrojuhelnikTerenu* tr : h.TrojuhelnikyUMista(t.Prvky, X.X, X.Y))
        if (!tr->ObsahujeVrchol(X.IdPrvku())) kandidati.push_back(tr);
    std::vector<tTrojuhelnikTerenu*> odstranit;
    std::unordered_set<const tTrojuhelnikTerenu*> odstranene;
    std::vector<int32_t> vrcholy;
    for (tTrojuhelnikTerenu* tr : kandidati) {
        const bool vrchol = tr->ObsahujeVrchol(X.IdPrvku());
        if (((vrchol && !tr->JePrazdny()) || (!X.Pomocny && !vrchol && tr->BodJeUvnitr(X.X, X.Y))) &&
            odstranene.insert(tr).second) {
            odstranit.push_back(tr);
            vrcholy.insert(vrcholy.end(), tr->Body.begin(), tr->Body.end());
        }
    }
    for (tTrojuhelnikTerenu* tr : odstranit) OdstranPrvek(t, tr);
    if (!vrcholy.empty())
        for (tUseckaTerenu* u : h.UseckyMeziBody(t.Prvky, vrcholy)) u->DoplnTrojuhelniky();
}

void Prekreslit(tTeren& t) {
    if (auto* pr = t.Prvky.Projekt()) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
}

}  // namespace

void tTeren::NovyTrojuhelnik(const std::function<void(tTrojuhelnikTerenu&)>& aVrcholy) {
    auto tr = std::make_unique<tTrojuhelnikTerenu>(Prvky.Projekt());
    tr->SetRodic(&Prvky);
    aVrcholy(*tr);
    tr->SetIdPrvku(Prvky.DejVolneIdPrvku());
    Prvky.Add(tr.get(), true);
    if (tHromadnaZmenaTerenu* h = HromadnaZmena()) h->Vytvoren(tr.get());
    tr.release();
    ZneplatniSerazeni();
}

bool tUseckaTerenu::DoplnTrojuhelniky() {
    tTeren* t = DejTeren();
    if (!t) return false;
    bool vytvoril = false;
    // A side that has its triangle is its face already: no edge can lie
    // inside a triangle, as no valid point does. The look at the point's own
    // triangles spares the face walk's id look-ups, since the closing of
    // every edge after each deleted point (and in an undo) mostly meets
    // edges with a triangle on both sides.
    bool maVlevo = false, maVpravo = false;
    if (Bod1 && Bod2 && Bod1->IdPrvku() == b1 && Bod2->IdPrvku() == b2)
        for (const tTrojuhelnikTerenu* tr : Bod1->Trojuhelniky) {
            if (!tr->JsemToJa2(b1, b2)) continue;
            for (const tBodTerenu* c : tr->Bodyp) {
                if (!c || c == Bod1 || c == Bod2) continue;
                const double d = SignedDistancePointToLine(c->X, c->Y, Bod1->X, Bod1->Y, Bod2->X, Bod2->Y);
                maVlevo = maVlevo || d > 0;
                maVpravo = maVpravo || d < 0;
            }
        }
    // Whether the triangle is there already is asked first: it is a look at
    // the point's own triangles, the emptiness a walk of every point.
    int32_t c = maVlevo ? -1 : TerUzavren(*t, b1, b2);
    if (c >= 0 && !TrojuhelnikExistuje(*t, b1, b2, c) && t->TrojuhelnikJePrazdny(t->Bod(b1), t->Bod(b2), t->Bod(c))) {
        NovyTroj(*t, b1, b2, c);
        vytvoril = true;
    }
    c = maVpravo ? -1 : TerUzavren(*t, b2, b1);
    if (c >= 0 && !TrojuhelnikExistuje(*t, b1, b2, c) && t->TrojuhelnikJePrazdny(t->Bod(b2), t->Bod(b1), t->Bod(c))) {
        NovyTroj(*t, b2, b1, c);
        vytvoril = true;
    }
    return vytvoril;
}

void tTeren::PoVlozeniBodu(const std::vector<tBodTerenu*>& aBody) {
    if (aBody.empty()) return;
    std::unordered_set<int32_t> nove;
    // The points that remove a triangle they lie in, by x for the triangles' look-up.
    std::vector<const tBodTerenu*> podleX;
    for (tBodTerenu* b : aBody) {
        b->tObjektQv::Changed(tTypZmeny::chVlozil, 0, 0);
        b->SeznamHran.clear();
        nove.insert(b->IdPrvku());
        if (!b->Pomocny && std::isfinite(b->X) && std::isfinite(b->Y)) podleX.push_back(b);
    }
    std::sort(podleX.begin(), podleX.end(), [](const tBodTerenu* a, const tBodTerenu* b) { return a->X < b->X; });
    constexpr double kNekonecno = std::numeric_limits<double>::infinity();
    std::vector<tTrojuhelnikTerenu*> odstranit;
    for (tObjektQv* p : Prvky) {
        auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(p);
        if (!tr) continue;
        tr->VynulujRovniciRoviny();
        tr->OpravOrientaci();
        const bool vrchol = std::any_of(tr->Body.begin(), tr->Body.end(), [&](int32_t id) { return nove.count(id); });
        if (vrchol && !tr->JePrazdny()) {
            odstranit.push_back(tr);
            continue;
        }
        const auto& v = tr->Bodyp;
        if (!v[0] || !v[1] || !v[2]) continue;
        // The box grown by what the test admits beyond it: a triangle without
        // area holds the whole line through it, and its points are all asked.
        const double presah = PresahTrojuhelniku(v[0], v[1], v[2]);
        double x0 = std::min({v[0]->X, v[1]->X, v[2]->X}) - presah, x1 = std::max({v[0]->X, v[1]->X, v[2]->X}) + presah;
        double y0 = std::min({v[0]->Y, v[1]->Y, v[2]->Y}) - presah, y1 = std::max({v[0]->Y, v[1]->Y, v[2]->Y}) + presah;
        if (!std::isfinite(presah)) x0 = y0 = -kNekonecno, x1 = y1 = kNekonecno;
        auto it =
            std::lower_bound(podleX.begin(), podleX.end(), x0, [](const tBodTerenu* b, double x) { return b->X < x; });
        for (; it != podleX.end() && (*it)->X <= x1; ++it) {
            const tBodTerenu* b = *it;
            if (b->Y < y0 || b->Y > y1 || tr->ObsahujeVrchol(b->IdPrvku()) || !tr->BodJeUvnitr(b->X, b->Y)) continue;
            odstranit.push_back(tr);
            break;
        }
    }
    for (tTrojuhelnikTerenu* tr : odstranit) OdstranPrvek(*this, tr);
    UzavriVsechny(*this);
    ZneplatniSerazeni();
    Prekreslit(*this);
}

void tBodTerenu::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tObjektQv::Changed(TypZmeny, dx, dy);
    tTeren* t = DejTeren();
    if (!t) return;
    tHromadnaZmenaTerenu* h = t->HromadnaZmena();
    if (h && TypZmeny == tTypZmeny::chVlozil && h->VseUzavreno) {
        SeznamHran.clear();
        PoVlozeniBoduVHromadne(*t, *this, *h);
        t->ZneplatniSerazeni();
        Prekreslit(*t);
        return;
    }
    if (h) h->VseUzavreno = false;
    switch (TypZmeny) {
        case tTypZmeny::chMazani: {
            JeOdstranovan = true;
            for (size_t i = SeznamHran.size(); i-- > 0;) {
                if (i >= SeznamHran.size()) continue;
                if (tObjektQv* u = t->Prvky.NajdiPrvek(SeznamHran[i])) {
                    u->Changed(tTypZmeny::chMazani, 0, 0);
                    OdstranPrvek(*t, u);
                }
            }
            UzavriKolem(*t, X, Y);
            t->ZneplatniSerazeni();
            Prekreslit(*t);
            return;
        }
        case tTypZmeny::chVlozil: SeznamHran.clear(); [[fallthrough]];
        case tTypZmeny::chPresun:
        case tTypZmeny::chVlastnosti: {
            // While many new points are told, the walk keeps the triangles
            // the next one's walk would change.
            const bool vHromadne = h && TypZmeny == tTypZmeny::chVlozil;
            if (vHromadne) h->KProjiti.clear();
            for (tObjektQv* p : t->Prvky)
                if (auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(p))
                    if (ProjdiTrojuhelnik(tr) && vHromadne) h->KProjiti.emplace_back(tr, tr->IdPrvku());
            // The moved point's own list is kept in clockwise order as well,
            // since closing triangles walks it.
            SeradHrany();
            for (size_t i = 0; i < SeznamHran.size();) {
                auto* u = dynamic_cast<tUseckaTerenu*>(t->Prvky.NajdiPrvek(SeznamHran[i]));
                if (!u) {
                    ++i;
                    continue;
                }
                tBodTerenu* druhy = u->DejDruhyBodp(IdPrvku());
                if (Pomocny || (druhy && druhy->Pomocny) || u->ProtinaSeSJinou()) {
                    u->Changed(tTypZmeny::chMazani, 0, 0);
                    OdstranPrvek(*t, u);
                    continue;
                }
                if (druhy) druhy->SeradHrany();
                u->DoplnTrojuhelniky();
                ++i;
            }
            std::vector<tTrojuhelnikTerenu*> odstranit;
            for (tObjektQv* p : t->Prvky)
                if (auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(p)) {
                    const bool vrchol = tr->ObsahujeVrchol(IdPrvku());
                    if ((vrchol && !tr->JePrazdny()) || (!Pomocny && !vrchol && tr->BodJeUvnitr(X, Y)))
                        odstranit.push_back(tr);
                }
            for (tTrojuhelnikTerenu* tr : odstranit) OdstranPrvek(*t, tr);
            UzavriVsechny(*t);
            if (vHromadne) h->VseUzavreno = true;
            t->ZneplatniSerazeni();
            Prekreslit(*t);
            return;
        }
        default: return;
    }
}

void tUseckaTerenu::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tObjektQv::Changed(TypZmeny, dx, dy);
    tTeren* t = DejTeren();
    if (!t) return;
    if (tHromadnaZmenaTerenu* h = t->HromadnaZmena()) h->VseUzavreno = false;
    switch (TypZmeny) {
        case tTypZmeny::chMazani: {
            std::vector<tTrojuhelnikTerenu*> odstranit;
            if (Bod1)
                for (tTrojuhelnikTerenu* tr : Bod1->Trojuhelniky)
                    if (tr->JsemToJa2(b1, b2)) odstranit.push_back(tr);
            for (tTrojuhelnikTerenu* tr : odstranit) OdstranPrvek(*t, tr);
            if (!odstranit.empty()) Prekreslit(*t);
            for (tBodTerenu* b : {t->Bod(b1), t->Bod(b2)})
                if (b)
                    b->SeznamHran.erase(std::remove(b->SeznamHran.begin(), b->SeznamHran.end(), IdPrvku()),
                                        b->SeznamHran.end());
            t->ZneplatniSerazeni();
            return;
        }
        case tTypZmeny::chVlozil:
            DohledejBody();
            for (tBodTerenu* b : {Bod1, Bod2})
                if (b && b->DEJINDEXUSECKY(IdPrvku()) < 0) b->PridejUseckuDoSeznamu(IdPrvku(), true);
            return;
        case tTypZmeny::chPresunBodu: DoplnTrojuhelniky(); return;
        default: return;
    }
}

void tTrojuhelnikTerenu::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tObjektQv::Changed(TypZmeny, dx, dy);
    if (tTeren* t = DejTeren())
        if (tHromadnaZmenaTerenu* h = t->HromadnaZmena()) h->VseUzavreno = false;
    DohledejBody();
    if (tTeren* t = DejTeren()) {
        t->ZneplatniSerazeni();
        Prekreslit(*t);
    }
}
