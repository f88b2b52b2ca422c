/*
 * Sets up a project that holds one terrain and lets a test grow it: points go in first, then edges
 * name them by id and close triangles as they arrive. The static builders take the terrain to
 * fill, so a test can work on a second one, while the member forms pass the fixture's own T. The
 * result can be judged in two ways. One check walks the elements kind by kind and reports the
 * broken rules of the network, the other turns the list and its links in memory into a string by
 * which two runs can be compared.
 */
#pragma once
// A terrain in a project, built point by point and edge by edge the way the
// terrain window does it, and the checks of a sound network.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/project.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"

class TerenFixture : public ::testing::Test {
public:
    void SetUp() override {
        InstalujPrvkyTerenu();
        // The id comes from the project's list before the terrain joins it. After release() the
        // list has the terrain, and T is a borrowed pointer to it.
        auto t = std::make_unique<tTeren>(&P);
        T = t.get();
        T->SetIdPrvku(P.Teren.DejVolneIdPrvku());
        P.Teren.Add(t.release(), true);
    }

    tBodTerenu* Bod(double x, double y, double z, bool pomocny = false) { return Bod(*T, x, y, z, pomocny); }
    // The point gets its id before it is added, because edges refer to their ends by id. No
    // Changed notice is sent here, so a test that wants the network to react to the point must
    // send one itself.
    static tBodTerenu* Bod(tTeren& t, double x, double y, double z, bool pomocny = false) {
        auto* b = new tBodTerenu(t.Prvky.Projekt());
        b->X = x;
        b->Y = y;
        b->Z = z;
        b->Pomocny = pomocny;
        b->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(b, true);
        return b;
    }
    /// An edge drawn by the user: added, put into both points' lists, triangles closed.
    tUseckaTerenu* Usecka(tBodTerenu* p, tBodTerenu* q, bool vyhladit = false) { return Usecka(*T, p, q, vyhladit); }
    // The order matters: the edge has its id and is in the list before both points note that id,
    // and both points know the edge before DoplnTrojuhelniky looks for triangles to close.
    // MuzeUsecku is not asked, so the caller has to pass a pair that may be joined.
    static tUseckaTerenu* Usecka(tTeren& t, tBodTerenu* p, tBodTerenu* q, bool vyhladit = false) {
        auto* u = new tUseckaTerenu(t.Prvky.Projekt());
        u->b1 = p->IdPrvku();
        u->b2 = q->IdPrvku();
        u->Vyhladit = vyhladit;
        u->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(u, true);
        u->DohledejBody();
        p->PridejUseckuDoSeznamu(u->IdPrvku(), true);
        q->PridejUseckuDoSeznamu(u->IdPrvku(), true);
        u->DoplnTrojuhelniky();
        return u;
    }

    template <class T>
    static std::vector<T*> Prvky(const tTeren& t) {
        std::vector<T*> v;
        for (tObjektQv* p : t.Prvky)
            if (auto* x = dynamic_cast<T*>(p)) v.push_back(x);
        return v;
    }

    /// The network's invariants; returns the number of broken ones (and reports each).
    static int PorusenaPravidla(tTeren& t, const std::vector<std::pair<int32_t, int32_t>>& zlomy = {}) {
        int chyby = 0;
        const auto usecky = Prvky<tUseckaTerenu>(t);
        const auto troj = Prvky<tTrojuhelnikTerenu>(t);
        const auto body = Prvky<tBodTerenu>(t);
        // The smaller id goes first in a pair, so 3-7 and 7-3 count as the same edge. The set also
        // answers the later checks of triangle sides and break lines.
        std::set<std::pair<int32_t, int32_t>> pary;
        for (auto* u : usecky) {
            if (!pary.insert(std::minmax(u->b1, u->b2)).second) {
                ADD_FAILURE() << "duplicate edge " << u->b1 << "-" << u->b2;
                ++chyby;
            }
            if (u->b1 == u->b2 || !u->Bod1 || !u->Bod2) {
                ADD_FAILURE() << "broken edge";
                ++chyby;
            }
        }
        // crossings, through a coarse sweep by x
        std::vector<tUseckaTerenu*> serazene = usecky;
        std::sort(serazene.begin(), serazene.end(),
                  [](auto* a, auto* b) { return std::min(a->Bod1->X, a->Bod2->X) < std::min(b->Bod1->X, b->Bod2->X); });
        for (size_t i = 0; i < serazene.size(); ++i) {
            const double konec = std::max(serazene[i]->Bod1->X, serazene[i]->Bod2->X);
            for (size_t j = i + 1; j < serazene.size(); ++j) {
                // The edges are sorted by their left ends, so once one starts right of konec, the
                // rest do too. An edge over x 0 to 4 is tested against one starting at 4, but not
                // against one starting at 4.5.
                if (std::min(serazene[j]->Bod1->X, serazene[j]->Bod2->X) > konec) break;
                const auto* v = serazene[j];
                if (serazene[i]->ProtinaSeS(v->Bod1->X, v->Bod1->Y, v->Bod2->X, v->Bod2->Y)) {
                    ADD_FAILURE() << "edges cross";
                    ++chyby;
                }
            }
        }
        std::set<std::tuple<int32_t, int32_t, int32_t>> trojice;
        for (auto* tr : troj) {
            // Sorting works on a copy: 5-2-9 and 9-5-2 both become 2-5-9, while tr->Body keeps the
            // order of its corners.
            auto b = tr->Body;
            std::sort(b.begin(), b.end());
            if (!trojice.insert({b[0], b[1], b[2]}).second) {
                ADD_FAILURE() << "duplicate triangle";
                ++chyby;
            }
            const auto& p = tr->Bodyp;
            // Zero counts as broken too, so a triangle with its three corners on one line is
            // reported.
            if (SignedDistancePointToLine(p[0]->X, p[0]->Y, p[1]->X, p[1]->Y, p[2]->X, p[2]->Y) <= 0) {
                ADD_FAILURE() << "triangle not counter-clockwise";
                ++chyby;
            }
            for (int k = 0; k < 3; ++k)
                if (!pary.count(std::minmax(tr->Body[size_t(k)], tr->Body[size_t((k + 1) % 3)]))) {
                    ADD_FAILURE() << "triangle side without an edge";
                    ++chyby;
                }
        }
        // no valid point inside or on a triangle (through a grid of triangles)
        for (auto* tr : troj) tr->PripravObalku();
        for (auto* b : body) {
            // An auxiliary point may lie in a triangle. The triangle's own corners are passed over
            // below, since they lie on it by nature.
            if (b->Pomocny) continue;
            for (auto* tr : troj) {
                const tObalka& o = tr->Obalka;
                if (b->X < o.x1 || b->X > o.x2 || b->Y < o.y1 || b->Y > o.y2 || tr->ObsahujeVrchol(b->IdPrvku()))
                    continue;
                if (tr->BodJeUvnitr(b->X, b->Y)) {
                    ADD_FAILURE() << "point " << b->IdPrvku() << " inside a triangle";
                    ++chyby;
                }
            }
        }
        for (auto [p, q] : zlomy)
            if (!pary.count(std::minmax(p, q))) {
                ADD_FAILURE() << "break line " << p << "-" << q << " lost";
                ++chyby;
            }
        return chyby;
    }

    /// Everything a run leaves in a terrain, in list order: the stored record of
    /// its elements, the references the elements keep in memory (each point's
    /// edge and triangle lists, each edge's triangles, each triangle's edges)
    /// and whether the list's id index finds each element.
    static std::string StavSite(tTeren& t) {
        tMemoryStream s;
        t.Prvky.Put(s, true);
        std::string r(s.Data().constData(), size_t(s.Data().size()));
        // A null reference is written as "-", so an empty slot shows up in the comparison instead
        // of vanishing from it.
        auto id = [](const tObjektQv* o) { return o ? std::to_string(o->IdPrvku()) : std::string("-"); };
        for (tObjektQv* p : t.Prvky) {
            r += '\n';
            r += id(p);
            // A line starts with the id and ":", or "?:" when a lookup by that id does not lead
            // back to this very element. An edge 7 from point 3 to point 4 begins "7: 3 4".
            r += t.Prvky.NajdiPrvek(p->IdPrvku()) == p ? ":" : "?:";
            if (auto* b = dynamic_cast<tBodTerenu*>(p)) {
                for (int32_t e : b->SeznamHran) r += " e" + std::to_string(e);
                for (const tTrojuhelnikTerenu* tr : b->Trojuhelniky) r += " t" + id(tr);
            } else if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) {
                r += " " + id(u->Bod1) + " " + id(u->Bod2) + " s" + std::to_string(u->Sousedi);
                for (const tTrojuhelnikTerenu* tr : u->SousedniTrojuhelniky) r += " t" + id(tr);
            } else if (auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(p)) {
                for (const tBodTerenu* b : tr->Bodyp) r += " b" + id(b);
                for (int i = 0; i < 3; ++i) r += " e" + id(tr->UseckyTrojuhelnika().GetItem(i));
            }
        }
        return r;
    }

    // P holds the terrain, so T is valid as long as P keeps it, and a test must not delete it.
    tProjekt P;
    tTeren* T = nullptr;
};
