/*
 * Overlays two triangulated surfaces in plan and turns each overlap into wedges whose volumes are
 * summed as cut or fill. Priprav decides whether the stored result is current and otherwise runs
 * Spocitej, which puts the compared terrain's triangles in a quadtree, asks it for candidates for
 * each base triangle and clips the pairs. Each piece gets both heights at its corners, is split
 * along the line of no change and goes to fKliny, from which the totals are added up. fChyba stays
 * set until that path has succeeded, and TextyInformaci reads it to choose its texts.
 */
#include "terrain/terrain_cut_fill.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/bounding_boxes.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/project.h"
#include "terrain/terrain_model.h"

// ---- wedges ----

void tTerenVykopyKlin::NastavBody(int32_t aPocetBodu, const tBodKlinu* aBodyp, const tVyskyKlinu* aVyskyp) {
    // A negative count gives an empty wedge. The source arrays must not be this wedge's own
    // vectors, because assign overwrites the storage it would be reading from.
    PocetBodu = std::max(aPocetBodu, 0);
    Body.assign(aBodyp, aBodyp + PocetBodu);
    Vysky.assign(aVyskyp, aVyskyp + PocetBodu);
}

void tTerenVykopyKlin::SmazBody() {
    PocetBodu = 0;
    Body.clear();
    Vysky.clear();
}

bool tTerenVykopyKlin::ProtnutNulovouCarou() const {
    bool nad = false, pod = false;
    for (const tVyskyKlinu& v : Vysky) {
        const double d = v.nova - v.vychozi;
        nad = nad || d > 1e-8;
        pod = pod || d < -1e-8;
    }
    return nad && pod;
}

// Walks the polygon edge by edge, sends each vertex to the positive or the remaining part and adds
// a crossing point to both where the sign flips. Without a crossing the wedge stays whole and
// aNovyKlin is left empty.
void tTerenVykopyKlin::OddelJednuCast(std::unique_ptr<tTerenVykopyKlin>& aNovyKlin) {
    aNovyKlin.reset();
    if (!ProtnutNulovouCarou() || PocetBodu < 3) return;
    std::vector<tBodKlinu> kladneB, ostatniB;
    std::vector<tVyskyKlinu> kladneV, ostatniV;
    auto zmena = [&](int i) { return Vysky[size_t(i)].nova - Vysky[size_t(i)].vychozi; };
    for (int i = 0; i < PocetBodu; ++i) {
        const int j = (i + PocetBodu - 1) % PocetBodu;
        const double dc = zmena(i), dp = zmena(j);
        const bool kc = dc > 0, kp = dp > 0;
        tBodKlinu pb;
        tVyskyKlinu pv;
        if (kc != kp) {
            // The change is linear along the edge, so u is the share of the way from vertex j to
            // vertex i where it reaches 0. With dp = -1 and dc = 3, u = 1 / 4 = 0.25. Both heights
            // use the same u, so they meet there up to rounding.
            const double u = -dp / (dc - dp);
            const tBodKlinu &a = Body[size_t(j)], &b = Body[size_t(i)];
            const tVyskyKlinu &va = Vysky[size_t(j)], &vb = Vysky[size_t(i)];
            pb = {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
            pv = {va.vychozi + (vb.vychozi - va.vychozi) * u, va.nova + (vb.nova - va.nova) * u};
        }
        // The crossing point goes to both parts, before the current vertex.
        if (kc != kp) {
            kladneB.push_back(pb);
            kladneV.push_back(pv);
            ostatniB.push_back(pb);
            ostatniV.push_back(pv);
        }
        (kc ? kladneB : ostatniB).push_back(Body[size_t(i)]);
        (kc ? kladneV : ostatniV).push_back(Vysky[size_t(i)]);
    }
    NastavBody(int32_t(kladneB.size()), kladneB.data(), kladneV.data());
    // A vertex lying exactly on the zero line produces a crossing point equal to itself (u is 0 or
    // 1), so the parts can hold duplicates.
    VypustShodne();
    if (ostatniB.size() >= 3) {
        aNovyKlin = std::make_unique<tTerenVykopyKlin>();
        aNovyKlin->TrojVychozi = TrojVychozi;
        aNovyKlin->TrojNovy = TrojNovy;
        aNovyKlin->NastavBody(int32_t(ostatniB.size()), ostatniB.data(), ostatniV.data());
        aNovyKlin->VypustShodne();
    }
}

void tTerenVykopyKlin::VypustShodne() {
    if (PocetBodu < 2) return;
    std::vector<tBodKlinu> b;
    std::vector<tVyskyKlinu> v;
    // Starting from the last vertex closes the ring, so a first vertex equal to the last is
    // dropped too. If all vertices coincide, none is kept and Degenerovany reports the wedge.
    tBodKlinu predchozi = Body.back();
    for (int i = 0; i < PocetBodu; ++i) {
        const tBodKlinu& p = Body[size_t(i)];
        if (std::fabs(p.x - predchozi.x) <= 1e-6 && std::fabs(p.y - predchozi.y) <= 1e-6) continue;
        b.push_back(p);
        v.push_back(Vysky[size_t(i)]);
        predchozi = p;
    }
    if (int32_t(b.size()) != PocetBodu) NastavBody(int32_t(b.size()), b.data(), v.data());
}

void tTerenVykopyKlin::DejObjemy(double& Vychozi, double& Novy, double& Zmena) const {
    Vychozi = Novy = 0;
    if (PocetBodu < 3) return;
    // The fan around vertex 0 relies on the polygon being convex. Height is linear over each
    // triangle, so its volume is the area times the mean corner height: area 6 with heights 1, 2
    // and 3 gives 12.
    for (int i = 2; i < PocetBodu; ++i) {
        const tBodKlinu &p0 = Body[0], &p1 = Body[size_t(i - 1)], &p2 = Body[size_t(i)];
        const double A = TriangleArea(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
        Vychozi += A * (Vysky[0].vychozi + Vysky[size_t(i - 1)].vychozi + Vysky[size_t(i)].vychozi) / 3;
        Novy += A * (Vysky[0].nova + Vysky[size_t(i - 1)].nova + Vysky[size_t(i)].nova) / 3;
    }
    Zmena = Novy - Vychozi;
}

// ---- the quadtree ----

void tTerenQuadTree::Init(double aMinX, double aMinY, double aMaxX, double aMaxY, int aHloubka) {
    fMinX = std::min(aMinX, aMaxX);
    fMaxX = std::max(aMinX, aMaxX);
    fMinY = std::min(aMinY, aMaxY);
    fMaxY = std::max(aMinY, aMaxY);
    fHloubka = aHloubka;
}

bool tTerenQuadTree::ObalkaMimo(const tTrojuhelnikTerenu* t) const {
    const tObalka& o = t->Obalka;
    // Strict comparisons let a triangle that merely touches the border pass, so one lying on a
    // shared cell edge passes for both neighbours.
    return o.x2 < fMinX || o.x1 > fMaxX || o.y2 < fMinY || o.y1 > fMaxY;
}

// A node with children keeps no triangles itself and offers each one to its four quarters, which
// reject what does not reach them. A triangle may thus sit in several leaves, and the collecting
// side has to remove the repeats.
void tTerenQuadTree::PridejTrojuhelnik(tTrojuhelnikTerenu* Troj) {
    if (!Troj || ObalkaMimo(Troj) || !Troj->ZasahujeDoObdelnika(fMinX, fMinY, fMaxX, fMaxY)) return;
    if (LevyHorni) {
        for (auto* q : {LevyHorni.get(), LevyDolni.get(), PravyHorni.get(), PravyDolni.get()})
            q->PridejTrojuhelnik(Troj);
        return;
    }
    if (std::find(fTrojuhelniky.begin(), fTrojuhelniky.end(), Troj) != fTrojuhelniky.end()) return;
    if (int32_t(fTrojuhelniky.size()) < fMaxPocet || fHloubka >= kMaxHloubka) {
        fTrojuhelniky.push_back(Troj);
        return;
    }
    const double sx = (fMinX + fMaxX) / 2, sy = (fMinY + fMaxY) / 2;
    auto ctvrt = [&](double x1, double y1, double x2, double y2) {
        auto q = std::make_unique<tTerenQuadTree>();
        q->fMaxPocet = fMaxPocet;
        q->Init(x1, y1, x2, y2, fHloubka + 1);
        return q;
    };
    LevyHorni = ctvrt(fMinX, sy, sx, fMaxY);
    LevyDolni = ctvrt(fMinX, fMinY, sx, sy);
    PravyHorni = ctvrt(sx, sy, fMaxX, fMaxY);
    PravyDolni = ctvrt(sx, fMinY, fMaxX, sy);
    std::vector<tTrojuhelnikTerenu*> puvodni;
    // The swap empties this node before its triangles are handed down. Collecting reads either the
    // children or the list, so entries left here would no longer be found.
    puvodni.swap(fTrojuhelniky);
    for (tTrojuhelnikTerenu* t : puvodni)
        for (auto* q : {LevyHorni.get(), LevyDolni.get(), PravyHorni.get(), PravyDolni.get()}) q->PridejTrojuhelnik(t);
    for (auto* q : {LevyHorni.get(), LevyDolni.get(), PravyHorni.get(), PravyDolni.get()}) q->PridejTrojuhelnik(Troj);
}

void tTerenQuadTree::DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu* Troj,
                                               std::vector<tTrojuhelnikTerenu*>& Seznam) const {
    std::unordered_set<const tTrojuhelnikTerenu*> videne;
    // The list may arrive with entries already in it. If it is long, the set must start with them,
    // since from 32 entries on the list itself is no longer searched.
    if (Seznam.size() >= kHledatVSeznamu) videne.insert(Seznam.begin(), Seznam.end());
    SberKolidujicich(Troj, Seznam, videne);
}

void tTerenQuadTree::SberKolidujicich(const tTrojuhelnikTerenu* Troj, std::vector<tTrojuhelnikTerenu*>& Seznam,
                                      std::unordered_set<const tTrojuhelnikTerenu*>& aVidene) const {
    // Past the envelope, the cell must hold a piece of the triangle itself: a
    // long thin triangle's envelope spans thousands of cells it never meets.
    if (!Troj || ObalkaMimo(Troj) || !Troj->ZasahujeDoObdelnika(fMinX, fMinY, fMaxX, fMaxY)) return;
    if (LevyHorni) {
        for (auto* q : {LevyHorni.get(), LevyDolni.get(), PravyHorni.get(), PravyDolni.get()})
            q->SberKolidujicich(Troj, Seznam, aVidene);
        return;
    }
    // A short list is searched; a long one (many triangles round one point,
    // kept by the cells at the depth limit) is checked in the set: searching
    // it for every triangle of every cell grew with the square of its length.
    for (tTrojuhelnikTerenu* t : fTrojuhelniky) {
        if (Seznam.size() < kHledatVSeznamu) {
            if (std::find(Seznam.begin(), Seznam.end(), t) != Seznam.end()) continue;
            Seznam.push_back(t);
            // On reaching 32 entries the set takes over and needs the complete list; from here on
            // both hold the same triangles.
            if (Seznam.size() == kHledatVSeznamu) aVidene.insert(Seznam.begin(), Seznam.end());
        } else if (aVidene.insert(t).second) {
            Seznam.push_back(t);
        }
    }
}

int tTerenQuadTree::Hloubka() const {
    if (!LevyHorni) return fHloubka;
    return std::max({LevyHorni->Hloubka(), LevyDolni->Hloubka(), PravyHorni->Hloubka(), PravyDolni->Hloubka()});
}

// ---- the comparison ----

void tTerenVykopy::Priprav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (!aProjekt) return;
    if (aProjekt->CisloPosledniOperace != Op || aProjekt->Vykres.VychoziTerenIndex != VychoziTeren) fPripraveno = false;
    if (fPripraveno) return;
    Spocitej();
    // The stamps are written after Spocitej returns. If it throws, a changed operation number
    // still differs and the next call computes again.
    Op = aProjekt->CisloPosledniOperace;
    VychoziTeren = aProjekt->Vykres.VychoziTerenIndex;
}

void tTerenVykopy::PridejKlin(std::unique_ptr<tTerenVykopyKlin> k) {
    // Wedges that were not split have not been through this yet, and dropping coincident corners
    // may leave fewer than three.
    k->VypustShodne();
    if (!k->Degenerovany()) fKliny.push_back(std::move(k));
}

void tTerenVykopy::Spocitej() {
    // The error flag is raised first so that each early return below leaves it set. The ready flag
    // is raised as well, so a missing base terrain is not retried until the counter or the base
    // index changes.
    fChyba = true;
    fPripraveno = true;
    fZmenaMin = -0.01;
    fZmenaMax = 0.01;
    fVysledky_Odkop = fVysledky_Nasyp = 0;
    fKliny.clear();
    if (!fProjekt || !fTeren) return;
    const int16_t index = fProjekt->Vykres.VychoziTerenIndex;
    if (index < 0 || index >= fProjekt->Teren.Count()) return;
    auto* B = dynamic_cast<tTeren*>(fProjekt->Teren[index]);
    tTeren* T = fTeren;
    if (!B) return;
    T->SeradTrojuhelniky();
    if (B != T) B->SeradTrojuhelniky();

    try {
        tTerenQuadTree strom;
        const tObalka& o = T->CelkovaObalkaTrojuhelniku;
        strom.Init(o.x1, o.y1, o.x2, o.y2);
        for (tObjektQv* p : T->Prvky)
            if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(p)) strom.PridejTrojuhelnik(t);

        std::vector<tTrojuhelnikTerenu*> kandidati;
        for (tObjektQv* p : B->Prvky) {
            auto* tb = dynamic_cast<tTrojuhelnikTerenu*>(p);
            if (!tb || !tb->Bodyp[0] || !tb->Bodyp[1] || !tb->Bodyp[2]) continue;
            // The search appends to the list, so candidates of the previous base triangle would
            // otherwise be clipped again.
            kandidati.clear();
            strom.DejKolidujiciTrojuhelniky(tb, kandidati);
            tTriangleD2 orez{tVectorD2{tb->Bodyp[0]->X, tb->Bodyp[0]->Y}, tVectorD2{tb->Bodyp[1]->X, tb->Bodyp[1]->Y},
                             tVectorD2{tb->Bodyp[2]->X, tb->Bodyp[2]->Y}};
            // Swapping two corners makes a clockwise clipping triangle counterclockwise. For
            // (0,0), (0,1), (1,0) the cross product is 0*0 - 1*1 = -1, so the last two change
            // places.
            if (CrossProduct2D(orez[1].X - orez[0].X, orez[1].Y - orez[0].Y, orez[2].X - orez[0].X,
                               orez[2].Y - orez[0].Y) < 0)
                std::swap(orez[1], orez[2]);
            const tObalka& ob = tb->Obalka;
            for (tTrojuhelnikTerenu* tn : kandidati) {
                if (!tn->Bodyp[0] || !tn->Bodyp[1] || !tn->Bodyp[2]) continue;
                // a candidate of the same cell whose envelope misses the base triangle's overlaps nothing
                const tObalka& on = tn->Obalka;
                if (on.x2 < ob.x1 || on.x1 > ob.x2 || on.y2 < ob.y1 || on.y1 > ob.y2) continue;
                const tTriangleD2 novy{tVectorD2{tn->Bodyp[0]->X, tn->Bodyp[0]->Y},
                                       tVectorD2{tn->Bodyp[1]->X, tn->Bodyp[1]->Y},
                                       tVectorD2{tn->Bodyp[2]->X, tn->Bodyp[2]->Y}};
                tClipPolygon body;
                int pocet = 0;
                ClipTriangleByTriangle(novy, orez, body, pocet);
                if (pocet < 3) continue;
                std::vector<tTerenVykopyKlin::tBodKlinu> b(static_cast<size_t>(pocet));
                std::vector<tTerenVykopyKlin::tVyskyKlinu> v(static_cast<size_t>(pocet));
                // A triangle of no plan area has no height: its piece would
                // stand at 0 m, drawn there and stretching the range of change.
                bool bezVysky = false;
                // Both surfaces are planes over the piece, so the corner heights describe it
                // completely. One corner without a height in either triangle is enough to drop the
                // piece.
                for (int i = 0; i < pocet && !bezVysky; ++i) {
                    bool chybaVychozi = false, chybaNova = false;
                    b[size_t(i)] = {body[size_t(i)].X, body[size_t(i)].Y};
                    v[size_t(i)].vychozi = tb->ZjistiVysku(body[size_t(i)].X, body[size_t(i)].Y, chybaVychozi);
                    v[size_t(i)].nova = tn->ZjistiVysku(body[size_t(i)].X, body[size_t(i)].Y, chybaNova);
                    bezVysky = chybaVychozi || chybaNova;
                }
                if (bezVysky) continue;
                // Taking the range before the split loses nothing: crossing points have a change
                // of about 0, which lies inside the starting range.
                for (const tTerenVykopyKlin::tVyskyKlinu& vv : v) {
                    const double d = vv.nova - vv.vychozi;
                    if (d < fZmenaMin)
                        fZmenaMin = d;
                    else if (d > fZmenaMax)
                        fZmenaMax = d;
                }
                auto k = std::make_unique<tTerenVykopyKlin>();
                k->TrojVychozi = tb;
                k->TrojNovy = tn;
                k->NastavBody(pocet, b.data(), v.data());
                std::unique_ptr<tTerenVykopyKlin> druhy;
                // The split must come before the moves. Afterwards k holds the part above the base
                // and druhy the rest, if there is one.
                k->OddelJednuCast(druhy);
                PridejKlin(std::move(k));
                if (druhy) PridejKlin(std::move(druhy));
            }
        }
    } catch (...) {
        // A partly built set of wedges is discarded, and fChyba is still set when the exception
        // leaves.
        fKliny.clear();
        throw;
    }

    // After the split a wedge lies on one side of the base to within 1e-8, so cut and fill do not
    // cancel inside it. A change of -2.5 adds 2.5 to the cut total.
    for (const auto& k : fKliny) {
        double vychozi = 0, novy = 0, zmena = 0;
        k->DejObjemy(vychozi, novy, zmena);
        if (std::fabs(zmena) > 1e-12) {
            if (zmena > 0)
                fVysledky_Nasyp += zmena;
            else
                fVysledky_Odkop -= zmena;
        }
    }
    fChyba = false;
}

// Reads the stored result without checking that it is current, so Priprav has to run first.
void tTerenVykopy::TextyInformaci(QString& aText1, QString& aText2) const {
    if (fChyba) {
        // Zero volumes here would read as a result.
        aText1 = QString::fromUtf8("Odkop a násyp:");
        aText2 = QString::fromUtf8("není výchozí terén k porovnání");
        return;
    }
    aText1 = FormatFloatValue(QStringLiteral("Odkop: %.3n m3"), fVysledky_Odkop, UserNumberFormat());
    aText2 = FormatFloatValue(QString::fromUtf8("Násyp: %.3n m3"), fVysledky_Nasyp, UserNumberFormat());
}
