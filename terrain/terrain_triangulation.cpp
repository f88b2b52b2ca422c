#include "terrain/terrain_triangulation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <memory_resource>
#include <queue>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/bounded_integers.h"
#include "core/plane_geometry.h"
#include "terrain/terrain_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlizkeBody = 1e-4;

/// The length of a vector, where the tests keep margins far above rounding
/// (cheaper than std::hypot, which guards against overflow).
inline double Delka(double x, double y) { return std::sqrt(x * x + y * y); }

/// Whether the angle of the two vectors (du and dw their lengths) lies
/// between a pi and (1 - a) pi, aCosMez the cosine of a pi: as the
/// fractional part of the angle over pi is tested, with the cosine compared
/// instead of its arc cosine (a vector of no length gives angle 0, which fails).
bool VnitrniUhelVRozsahu(double ux, double uy, double du, double wx, double wy, double dw, double aCosMez) {
    const double delky = du * dw;
    if (!(delky > 0) || !std::isfinite(delky)) return false;
    const double c = (ux * wx + uy * wy) / delky;
    return std::fabs(c) <= aCosMez;
}

/// Whether the three inner angles of the triangle A, B, C (at C, at A and
/// at B) lie between a pi and (1 - a) pi. The lengths of the sides are the
/// same numbers whichever way round a side is taken.
bool VnitrniUhly(double ax, double ay, double bx, double by, double cx, double cy, double aCosMez) {
    const double ab = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double ac = std::sqrt((ax - cx) * (ax - cx) + (ay - cy) * (ay - cy));
    const double bc = std::sqrt((bx - cx) * (bx - cx) + (by - cy) * (by - cy));
    return VnitrniUhelVRozsahu(ax - cx, ay - cy, ac, bx - cx, by - cy, bc, aCosMez) &&
           VnitrniUhelVRozsahu(bx - ax, by - ay, ab, cx - ax, cy - ay, ac, aCosMez) &&
           VnitrniUhelVRozsahu(ax - bx, ay - by, ab, cx - bx, cy - by, bc, aCosMez);
}

/// Whether the angle of the two vectors (as AngleBetweenVectors takes it,
/// 0 for a vector of no length) is below the one of cosine aCosMez, du and
/// dw their lengths: tBodTerenu::DejUhelNejblizsiUsecky below the bound,
/// with the cosine compared instead of taking its arc cosine.
bool KosinusPodMezi(double ux, double uy, double du, double wx, double wy, double dw, double aCosMez) {
    const double delky = du * dw;
    if (!(delky > 0) || !std::isfinite(delky)) return true;
    const double c = (ux * wx + uy * wy) / delky;
    return !(c <= aCosMez);
}

/// The sort key of a candidate for the edge A-B.
template <class tBod>
double KlicKandidata(double px, double py, double pz, const tBod* A, const tBod* B, bool vrstevnice, double zm) {
    const double da = (px - A->X) * (px - A->X) + (py - A->Y) * (py - A->Y);
    const double db = (px - B->X) * (px - B->X) + (py - B->Y) * (py - B->Y);
    double k = std::max(da, db);
    if (vrstevnice) {
        const double g = 10 * std::fabs(pz - zm);
        if (g > 0.1) k /= g;
    }
    return k;
}

/// An open edge: the open list is a heap by (squared length, order of
/// joining), which picks what the list's scan picks.
template <class tHrana>
struct tOtevrena {
    double d2;
    int64_t poradi;
    tHrana u;
    bool operator>(const tOtevrena& o) const { return d2 != o.d2 ? d2 > o.d2 : poradi > o.poradi; }
};

/// The first pair of valid points closer than 1e-4 m in both coordinates
/// (each point against every point before it): the later one, or nullptr.
/// Points are bucketed by squares of 1e-4 m in one flat table; a point with
/// a coordinate that is not a number is close to none.
tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body) {
    struct tPrihradka {
        int64_t i = 0, j = 0;
        int32_t prvni = -1;  ///< the last point put in, chained through dalsi
    };
    size_t velikost = 16;
    while (velikost < 2 * body.size()) velikost *= 2;
    std::vector<tPrihradka> tabulka(velikost);
    std::vector<int32_t> dalsi(body.size(), -1);
    auto ctverec = [](double v) {
        const double f = std::floor(v / kBlizkeBody);
        return int64_t(std::clamp(f, -4e18, 4e18));
    };
    auto misto = [&](int64_t i, int64_t j) {
        size_t h = size_t((uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(j) * 0xC2B2AE3D27D4EB4Full));
        h ^= h >> 29;
        for (h &= velikost - 1;; h = (h + 1) & (velikost - 1))
            if (tabulka[h].prvni < 0 || (tabulka[h].i == i && tabulka[h].j == j)) return h;
    };
    for (size_t n = 0; n < body.size(); ++n) {
        const tBodTerenu* b = body[n];
        if (!std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
        const int64_t i = ctverec(b->X), j = ctverec(b->Y);
        for (int64_t di = -1; di <= 1; ++di)
            for (int64_t dj = -1; dj <= 1; ++dj)
                for (int32_t m = tabulka[misto(i + di, j + dj)].prvni; m >= 0; m = dalsi[size_t(m)])
                    if (std::fabs(body[size_t(m)]->X - b->X) < kBlizkeBody &&
                        std::fabs(body[size_t(m)]->Y - b->Y) < kBlizkeBody)
                        return body[n];
        tPrihradka& p = tabulka[misto(i, j)];
        p.i = i;
        p.j = j;
        dalsi[n] = p.prvni;
        p.prvni = int32_t(n);
    }
    return nullptr;
}

/// What every run shares before its first step: the parameters, the valid
/// points in list order and the open edges in list order (every edge
/// recounts its neighbours; one with two triangles is finished).
struct tZacatekBehu {
    bool Vrstevnice = false;
    double a = 0, cosMinPi = 1, cosMin = 1, sinMin = 0;
    std::vector<tBodTerenu*> Kandidati;
    std::vector<tUseckaTerenu*> Otevrene;
};

// ---- the plain run: every point sorted and every edge walked at every step ----

/// The far points of the points' edges for the angle to the nearest edge
/// in the plain run, read again from the elements after a point's list changed.
class tUhlyBodu {
public:
    /// Whether tBodTerenu::DejUhelNejblizsiUsecky would be below the angle
    /// whose cosine is aCosMez (below a right angle).
    bool UseckaPodUhlem(const tBodTerenu* b, double px, double py, int32_t aIgnorovat, double aCosMez) {
        const double ux = px - b->X, uy = py - b->Y;
        const double du = std::sqrt(ux * ux + uy * uy);
        for (const tSoused& s : Sousede(b)) {
            if (s.id == aIgnorovat) continue;
            const double wx = s.x - b->X, wy = s.y - b->Y;
            if (KosinusPodMezi(ux, uy, du, wx, wy, std::sqrt(wx * wx + wy * wy), aCosMez)) return true;
        }
        return false;
    }
    void Zmenil(const tBodTerenu* b) { fSeznamy.erase(b); }

private:
    struct tSoused {
        int32_t id;   ///< the edge
        double x, y;  ///< where its far point stands
    };
    const std::vector<tSoused>& Sousede(const tBodTerenu* b) {
        auto [it, novy] = fSeznamy.try_emplace(b);
        if (novy && b->Rodic())
            for (int32_t id : b->SeznamHran)
                if (auto* u = dynamic_cast<tUseckaTerenu*>(b->Rodic()->NajdiPrvek(id)))
                    if (const tBodTerenu* d = u->DejDruhyBodp(b->IdPrvku())) it->second.push_back({id, d->X, d->Y});
        return it->second;
    }
    std::unordered_map<const tBodTerenu*, std::vector<tSoused>> fSeznamy;
};

struct tKlic {
    double k;
    int32_t pozice;
};

tVysledekPropojeni PropojPlne(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh) {
    const std::vector<tBodTerenu*>& kandidati = z.Kandidati;
    std::priority_queue<tOtevrena<tUseckaTerenu*>, std::vector<tOtevrena<tUseckaTerenu*>>, std::greater<>> halda;
    int64_t poradi = 0;
    auto otevri = [&](tUseckaTerenu* u) { halda.push({u->Delka2(), poradi++, u}); };
    for (tUseckaTerenu* u : z.Otevrene) otevri(u);
    tUhlyBodu uhly;
    std::vector<tKlic> poradiVse;
    std::vector<tUseckaTerenu*> nove;
    while (!halda.empty()) {
        const tOtevrena<tUseckaTerenu*> nejkratsi = halda.top();
        halda.pop();
        tUseckaTerenu* u = nejkratsi.u;
        u->SpocitejSousedy();
        if ((u->Sousedi & 3) == 2) continue;
        ++aPrubeh.PocetKroku;
        tBodTerenu* A = u->Bod1;
        tBodTerenu* B = u->Bod2;
        const double zm = (A->Z + B->Z) / 2;

        int32_t eAC = -1, eBC = -1;
        auto projde = [&](tBodTerenu* C) {
            if (C == A || C == B) return false;
            // each inner angle between a pi and (1 - a) pi
            if (!VnitrniUhly(A->X, A->Y, B->X, B->Y, C->X, C->Y, z.cosMinPi)) return false;
            eAC = A->DEJIDUSECKY(C->IdPrvku());
            eBC = B->DEJIDUSECKY(C->IdPrvku());
            if (eAC >= 0 && eBC >= 0) return false;
            if (aTeren.NejakaUseckaProtina(A->X, A->Y, C->X, C->Y, nullptr) ||
                aTeren.NejakaUseckaProtina(B->X, B->Y, C->X, C->Y, nullptr))
                return false;
            // the angle to the nearest edge is bounded by the number a itself, in radians
            return !uhly.UseckaPodUhlem(A, C->X, C->Y, eAC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(B, C->X, C->Y, eBC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(C, A->X, A->Y, eAC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(C, B->X, B->Y, eBC, z.cosMin);
        };

        poradiVse.clear();
        for (size_t i = 0; i < kandidati.size(); ++i)
            poradiVse.push_back(
                {KlicKandidata(kandidati[i]->X, kandidati[i]->Y, kandidati[i]->Z, A, B, z.Vrstevnice, zm), int32_t(i)});
        std::sort(poradiVse.begin(), poradiVse.end(),
                  [](const tKlic& x, const tKlic& y) { return x.k != y.k ? x.k < y.k : x.pozice < y.pozice; });
        tBodTerenu* C = nullptr;
        for (const tKlic& k : poradiVse)
            if (projde(kandidati[size_t(k.pozice)])) {
                C = kandidati[size_t(k.pozice)];
                break;
            }

        if (C) {
            nove.clear();
            for (auto [P, e] : {std::pair{A, eAC}, std::pair{B, eBC}}) {
                if (e >= 0) continue;
                auto n = std::make_unique<tUseckaTerenu>(aTeren.Prvky.Projekt());
                n->b1 = P->IdPrvku();
                n->b2 = C->IdPrvku();
                n->Vyhladit = aVolby.Vyhladit;
                n->SetRodic(&aTeren.Prvky);
                n->Inicializace(aTeren.Prvky.Projekt());
                n->SetIdPrvku(aTeren.Prvky.DejVolneIdPrvku());
                aTeren.Prvky.Add(n.get(), true);
                tUseckaTerenu* nu = n.release();
                ++aPrubeh.PocetNovychUsecek;
                if (aPrubeh.NovaUsecka) aPrubeh.NovaUsecka(nu);
                P->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                C->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                uhly.Zmenil(P);
                uhly.Zmenil(C);
                nu->DoplnTrojuhelniky();
                nove.push_back(nu);
            }
            for (tUseckaTerenu* n : nove) {
                n->SpocitejSousedy();
                if ((n->Sousedi & 3) == 2)
                    n->Sousedi |= 8;
                else
                    otevri(n);
            }
            u->SpocitejSousedy();
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else
                halda.push(nejkratsi);
        } else
            u->Sousedi |= 8;
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}

// ---- the fast run: the network grown in flat arrays and handed over at the end ----

/// Where a point of the run stands (points do not move during a run).
struct tBodSite {
    double X, Y, Z;
};

/// An entry of a point's edge list, at the same place as in the element's list.
struct tKonecHrany {
    int32_t id;   ///< the edge's element id
    int32_t e;    ///< the edge in the network; -1 when the id finds no edge
    int32_t s;    ///< its far point; -1 when the edge does not end here or that point is not found
    double uhel;  ///< the direction the clockwise sort gives the entry
    /// the way to the far point (where there is one) and its length
    double dx = 0, dy = 0, d = 0;
};

/// An edge slot of a triangle that holds an element outside the network.
constexpr int32_t kCiziHrana = -2;

struct tHranaSite {
    int32_t b1, b2;  ///< its points; -1 when not found
    int32_t id;
    std::array<int32_t, 2> tr{-1, -1};  ///< the adjacent triangles
    uint8_t sousedi = 0;
    bool zmenena = false;            ///< its neighbours were recounted in the run
    tUseckaTerenu* prvek = nullptr;  ///< the element (the run's new edges get one at the hand-over)
    uint32_t trojB1 = UINT32_MAX;    ///< how many triangles its start point had at the last recount
};

struct tTrojSite {
    std::array<int32_t, 3> v;  ///< the vertices in order; -1 when not found
    int32_t id;
    std::array<int32_t, 3> hrany{-1, -1, -1};  ///< the edge slots: an edge, -1 empty, or kCiziHrana
    bool zmenen = false;
    tTrojuhelnikTerenu* prvek = nullptr;
    bool MaVrchol(int32_t b) const { return v[0] == b || v[1] == b || v[2] == b; }
};

struct tUzelSite {
    explicit tUzelSite(std::pmr::memory_resource* r) : hrany(r), troj(r) {}
    std::pmr::vector<tKonecHrany> hrany;  ///< the edge list, clockwise as the sort leaves it
    std::pmr::vector<int32_t> troj;       ///< the triangles the point is a vertex of, in the order they registered
    bool serazeny = true;  ///< the list is in the order the clockwise sort gives it, no direction undefined
    bool zmenen = false;
};

/// Makes the objects of the run's new edges and triangles beside the growth,
/// on a second thread, in the order of creation: the growth writes what each
/// is (ends, id) into blocks that never move, the maker reads up to the
/// count the growth has published. Nothing that exists is changed there (the
/// Esc test lets the window draw meanwhile; the points' ids are only read):
/// the hand-over adds the objects to the terrain's list in order and
/// registers the triangles with their points. Should the maker fail
/// (memory), it stops and the hand-over makes the rest itself.
class tVyrobaPrvku {
public:
    struct tZaznam {
        int32_t id;
        std::array<int32_t, 3> b;  ///< the ends of an edge (b[2] < 0) or the vertices of a triangle
    };

    tVyrobaPrvku(const std::vector<tBodTerenu*>& aBody, tPrvky& aSeznam, bool aVyhladit, size_t aOdhad)
        : fBody(aBody), fSeznam(aSeznam), fVyhladit(aVyhladit) {
        fBloky.resize(aOdhad / kBlok + 1);
        try {
            fVlakno = std::thread([this] { Vyrabej(); });
        } catch (...) {
            fBloky.clear();  // no thread: the hand-over makes everything
        }
    }
    ~tVyrobaPrvku() {
        Ukonci();
        for (size_t k = fPrevzato; k < fHotove.size(); ++k) delete fHotove[k];
    }
    tVyrobaPrvku(const tVyrobaPrvku&) = delete;
    tVyrobaPrvku& operator=(const tVyrobaPrvku&) = delete;

    /// Records the next new element (the growth's thread).
    void Zapis(const tZaznam& z) {
        const size_t n = fZapsano;
        if (fZastaveno) return;
        if (!fVlakno.joinable() || n / kBlok >= fBloky.size()) {
            fZastaveno = true;  // the hand-over makes this one and the rest
            return;
        }
        if (!fBloky[n / kBlok]) {
            try {
                fBloky[n / kBlok] = std::make_unique<tZaznam[]>(kBlok);
            } catch (...) {
                fZastaveno = true;
                return;
            }
        }
        fBloky[n / kBlok][n % kBlok] = z;
        fZapsano = n + 1;
        fStav.store(fZapsano, std::memory_order_release);
        if (fZapsano % 256 == 0) fStav.notify_one();
    }

    /// Waits for the maker; from then on Prevezmi hands out what it made.
    void Ukonci() {
        if (!fVlakno.joinable()) return;
        fStav.store(fZapsano | kKonec, std::memory_order_release);
        fStav.notify_one();
        fVlakno.join();
    }

    /// The object made for the element number k of the run (in the order of
    /// creation), taken over by the caller; nullptr when it was not made.
    tObjektQv* Prevezmi(size_t k) {
        if (k >= fHotove.size()) return nullptr;
        fPrevzato = k + 1;
        return fHotove[k];
    }

    /// The object of the edge or triangle, with its id, owner and points (what
    /// MakeNew gives a triangle but the registration with its points, which
    /// is the hand-over's).
    static std::unique_ptr<tObjektQv> Vyrob(tProjektZaklad* aProjekt, tPrvky& aSeznam,
                                            const std::vector<tBodTerenu*>& aBody, bool aVyhladit, const tZaznam& z) {
        if (z.b[2] < 0) {
            auto u = std::make_unique<tUseckaTerenu>(aProjekt);
            u->b1 = aBody[size_t(z.b[0])]->IdPrvku();
            u->b2 = aBody[size_t(z.b[1])]->IdPrvku();
            u->Vyhladit = aVyhladit;
            u->SetIdPrvku(z.id);
            u->SetRodic(&aSeznam);
            // what Inicializace resolves
            u->Bod1 = aBody[size_t(z.b[0])];
            u->Bod2 = aBody[size_t(z.b[1])];
            return u;
        }
        auto t = std::make_unique<tTrojuhelnikTerenu>(aProjekt);
        t->SetRodic(&aSeznam);
        t->SetIdPrvku(z.id);
        for (size_t i = 0; i < 3; ++i) {
            t->Bodyp[i] = aBody[size_t(z.b[i])];
            t->Body[i] = t->Bodyp[i]->IdPrvku();
        }
        return t;
    }

private:
    static constexpr size_t kBlok = 4096;
    static constexpr size_t kKonec = size_t(1) << (sizeof(size_t) * 8 - 1);

    void Vyrabej() {
        tProjektZaklad* projekt = fSeznam.Projekt();
        size_t hotovo = 0;
        try {
            fHotove.reserve(fBloky.size() * kBlok);
            for (;;) {
                const size_t stav = fStav.load(std::memory_order_acquire);
                const size_t n = stav & ~kKonec;
                for (; hotovo < n; ++hotovo) {
                    auto o = Vyrob(projekt, fSeznam, fBody, fVyhladit, fBloky[hotovo / kBlok][hotovo % kBlok]);
                    fHotove.push_back(o.get());  // (room reserved)
                    o.release();
                }
                if (stav & kKonec) return;
                fStav.wait(stav, std::memory_order_acquire);
            }
        } catch (...) {
            // what is made so far stays; the hand-over makes the rest
        }
    }

    const std::vector<tBodTerenu*>& fBody;
    tPrvky& fSeznam;
    bool fVyhladit;
    std::vector<std::unique_ptr<tZaznam[]>> fBloky;
    size_t fZapsano = 0;              ///< the growth's own count
    bool fZastaveno = false;          ///< nothing more is recorded
    std::atomic<size_t> fStav{0};     ///< the count published, with kKonec at the end
    std::vector<tObjektQv*> fHotove;  ///< the maker's, read after it ended
    size_t fPrevzato = 0;
    std::thread fVlakno;
};

/// The terrain's points, edges and triangles as indices: the run works on
/// these and does exactly what the element operations would do to the
/// elements; the hand-over then makes the new elements with the ids the run
/// reserved, in the order of creation, and writes back every list, count and
/// reference the run changed. The valid points come first in list order (the
/// candidates' positions), then the other points.
class tSitBehu {
public:
    tSitBehu(tTeren& t, const std::vector<tBodTerenu*>& kandidati) : fTeren(t) {
        Prvky = kandidati;
        PocetPlatnych = int32_t(kandidati.size());
        for (tObjektQv* o : t.Prvky)
            if (auto* b = dynamic_cast<tBodTerenu*>(o); b && b->Pomocny) Prvky.push_back(b);
        B.reserve(Prvky.size());
        for (const tBodTerenu* b : Prvky) B.push_back({b->X, b->Y, b->Z});
        Odstranovan.resize(size_t(PocetPlatnych));
        for (int32_t i = 0; i < PocetPlatnych; ++i) Odstranovan[size_t(i)] = kandidati[size_t(i)]->JeOdstranovan;
        IndexujBody();
        U.reserve(Prvky.size());
        for (size_t i = 0; i < Prvky.size(); ++i) U.emplace_back(&fPamet);

        std::vector<tUseckaTerenu*> usecky;
        std::vector<tTrojuhelnikTerenu*> trojuhelniky;
        for (tObjektQv* o : t.Prvky)
            if (auto* u = dynamic_cast<tUseckaTerenu*>(o))
                usecky.push_back(u);
            else if (auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(o))
                trojuhelniky.push_back(tr);
        // a grown network has about three edges and two triangles per point
        E.reserve(usecky.size() + 3 * size_t(PocetPlatnych) + 16);
        T.reserve(trojuhelniky.size() + 2 * size_t(PocetPlatnych) + 16);
        for (tUseckaTerenu* u : usecky)
            E.push_back({Index(u->Bod1), Index(u->Bod2), u->IdPrvku(), {-1, -1}, u->Sousedi, false, u});
        for (tTrojuhelnikTerenu* tr : trojuhelniky) {
            T.push_back({{Index(tr->Bodyp[0]), Index(tr->Bodyp[1]), Index(tr->Bodyp[2])}, tr->IdPrvku()});
            T.back().prvek = tr;
        }
        fUseckyPodleId = PodleId(usecky);
        fTrojPodleId = PodleId(trojuhelniky);
        // (an edge's triangles are written back only when the run recounts them)
        for (size_t i = 0; i < T.size(); ++i) {
            for (int k = 0; k < 3; ++k)
                if (tUseckaTerenu* u = trojuhelniky[i]->UseckyTrojuhelnika().GetItem(k)) {
                    const int32_t e = NajdiUsecku(u->IdPrvku());
                    T[i].hrany[size_t(k)] = e >= 0 && E[size_t(e)].prvek == u ? e : kCiziHrana;
                }
        }
        for (size_t i = 0; i < Prvky.size(); ++i) NaplnUzel(int32_t(i));
        PrvniNovaHrana = int32_t(E.size());
        PrvniNovyTroj = int32_t(T.size());
    }

    /// The point's position in the network, -1 for none.
    int32_t Index(const tBodTerenu* b) const {
        if (!b) return -1;
        if (!fPodleId.empty()) {
            const int64_t k = int64_t(b->IdPrvku()) - fIdMin;
            if (k < 0 || k >= int64_t(fPodleId.size())) return -1;
            const int32_t i = fPodleId[size_t(k)];
            return i >= 0 && Prvky[size_t(i)] == b ? i : -1;
        }
        auto it = fIndexy.find(b);
        return it == fIndexy.end() ? -1 : it->second;
    }

    /// tBodTerenu::DEJIDUSECKY: the first entry of b's list that ends at c, -1 when none.
    int32_t Vstup(int32_t b, int32_t c) const {
        const std::pmr::vector<tKonecHrany>& h = U[size_t(b)].hrany;
        for (size_t k = 0; k < h.size(); ++k)
            if (h[k].s == c) return int32_t(k);
        return -1;
    }

    /// Whether tBodTerenu::DejUhelNejblizsiUsecky of b toward (px, py),
    /// ignoring the edge id aIgnorovat, is below the angle of cosine aCosMez.
    bool UseckaPodUhlem(int32_t b, double px, double py, int32_t aIgnorovat, double aCosMez) const {
        const tBodSite& V = B[size_t(b)];
        const double ux = px - V.X, uy = py - V.Y;
        const double du = std::sqrt(ux * ux + uy * uy);
        for (const tKonecHrany& h : U[size_t(b)].hrany) {
            if (h.s < 0 || h.id == aIgnorovat) continue;
            if (KosinusPodMezi(ux, uy, du, h.dx, h.dy, h.d, aCosMez)) return true;
        }
        return false;
    }

    /// tUseckaTerenu::SpocitejSousedy.
    void SpocitejSousedy(int32_t e) {
        tHranaSite& u = E[size_t(e)];
        u.sousedi = 0;
        u.tr = {-1, -1};
        u.zmenena = true;
        if (u.b1 < 0 || u.b2 < 0) return;  // such edges take no part in a run
        int pocet = 0;
        for (int32_t t : U[size_t(u.b1)].troj) {
            tTrojSite& tr = T[size_t(t)];
            if (!tr.MaVrchol(u.b1) || !tr.MaVrchol(u.b2)) continue;
            u.tr[size_t(pocet++)] = t;
            // tUseckyTrojuhelnika::PridejUsecku: into the first empty slot unless held
            if (std::find(tr.hrany.begin(), tr.hrany.end(), e) == tr.hrany.end())
                if (auto it = std::find(tr.hrany.begin(), tr.hrany.end(), -1); it != tr.hrany.end()) {
                    *it = e;
                    tr.zmenen = true;
                }
            if (pocet == 2) break;
        }
        u.sousedi = uint8_t(pocet);
        u.trojB1 = uint32_t(U[size_t(u.b1)].troj.size());
        if (pocet == 1) {
            const auto& v = T[size_t(u.tr[0])].v;
            if ((u.b1 == v[0] && u.b2 == v[2]) || (u.b1 == v[1] && u.b2 == v[0]) || (u.b1 == v[2] && u.b2 == v[1]))
                u.sousedi += 4;
        }
    }

    /// Whether a recount could find other triangles than the last one: the
    /// triangles with both ends are among those of the start point, which only get more.
    bool MoznaZmena(int32_t e) const {
        const tHranaSite& u = E[size_t(e)];
        return u.b1 < 0 || u.trojB1 != U[size_t(u.b1)].troj.size();
    }

    double Delka2(int32_t e) const {
        const tBodSite &p = B[size_t(E[size_t(e)].b1)], &q = B[size_t(E[size_t(e)].b2)];
        const double dx = q.X - p.X, dy = q.Y - p.Y;
        return dx * dx + dy * dy;
    }

    /// A new edge from P to C with the next free id, put into both points'
    /// lists where the clockwise sort puts it; the triangles are closed by the caller.
    int32_t NovaHrana(int32_t P, int32_t C) {
        const int32_t e = int32_t(E.size());
        E.push_back({P, C, fTeren.Prvky.DejVolneIdPrvku()});
        Poradi.push_back(e);
        if (Vyroba) Vyroba->Zapis({E.back().id, {P, C, -1}});
        PridejDoSeznamu(P, e, C);
        PridejDoSeznamu(C, e, P);
        return e;
    }

    /// A new triangle with the next free id, registered with its points.
    void NovyTroj(int32_t p, int32_t q, int32_t r) {
        const int32_t t = int32_t(T.size());
        T.push_back({{p, q, r}, fTeren.Prvky.DejVolneIdPrvku()});
        Poradi.push_back(~t);
        if (Vyroba) Vyroba->Zapis({T.back().id, {p, q, r}});
        for (int32_t b : {p, q, r})
            if (std::find(U[size_t(b)].troj.begin(), U[size_t(b)].troj.end(), t) == U[size_t(b)].troj.end())
                U[size_t(b)].troj.push_back(t);
    }

    /// The closing walk of tUseckaTerenu::DoplnTrojuhelniky (TER_UZAVREN):
    /// the point that closes the face left of p -> q, -1 when none.
    int32_t Uzavira(int32_t p, int32_t q) const {
        const std::pmr::vector<tKonecHrany>& lq = U[size_t(q)].hrany;
        const int32_t k1 = Vstup(q, p);
        if (k1 < 0 || lq.size() < 2) return -1;
        const tKonecHrany& e2 = lq[(size_t(k1) + 1) % lq.size()];
        const int32_t c = e2.e >= 0 ? e2.s : -1;
        if (c < 0) return -1;
        const int32_t e3 = Nasleduje(c, e2.id);
        if (e3 < 0 || Nasleduje(p, e3) != lq[size_t(k1)].id) return -1;
        const tBodSite &C = B[size_t(c)], &P = B[size_t(p)], &Q = B[size_t(q)];
        return SignedDistancePointToLine(C.X, C.Y, P.X, P.Y, Q.X, Q.Y) > 0 ? c : -1;
    }

    /// The vertex k is not one of the vertices before it: a triangle with a
    /// point twice registers with it once.
    static bool JinyVrchol(const std::array<int32_t, 3>& v, size_t k) {
        return std::find(v.begin(), v.begin() + std::ptrdiff_t(k), v[k]) == v.begin() + std::ptrdiff_t(k);
    }

    /// tTrojuhelnikExistuje: a triangle of p's has the three points.
    bool TrojExistuje(int32_t p, int32_t q, int32_t r) const {
        for (int32_t t : U[size_t(p)].troj)
            if (T[size_t(t)].MaVrchol(p) && T[size_t(t)].MaVrchol(q) && T[size_t(t)].MaVrchol(r)) return true;
        return false;
    }

    /// Makes the run's new elements in the order of creation with the ids
    /// reserved for them and writes back what the run changed: the edge
    /// lists of the points, the neighbour bits and triangles of the edges,
    /// the edge slots of the triangles. Should making an element fail, what
    /// was made stays, consistent with its points, and the error goes on.
    void Predej(const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh) {
        tPrvky& seznam = fTeren.Prvky;
        tProjektZaklad* projekt = seznam.Projekt();
        if (Vyroba) Vyroba->Ukonci();
        // The new triangles of each point, in the order of creation, one run
        // per point (offsets from the counts): the points are then registered
        // with them point by point rather than scattered triangle by triangle.
        std::vector<uint32_t> odTroj(Prvky.size() + 1, 0);
        for (size_t t = size_t(PrvniNovyTroj); t < T.size(); ++t)
            for (size_t k = 0; k < 3; ++k)
                if (JinyVrchol(T[t].v, k)) ++odTroj[size_t(T[t].v[k]) + 1];
        for (size_t i = 0; i < Prvky.size(); ++i) {
            if (const uint32_t n = odTroj[i + 1]) Prvky[i]->Trojuhelniky.reserve(Prvky[i]->Trojuhelniky.size() + n);
            odTroj[i + 1] += odTroj[i];
        }
        std::vector<tTrojuhelnikTerenu*> trojBodu(odTroj.back());
        std::vector<uint32_t> dalsi(odTroj.begin(), odTroj.end() - 1);
        std::exception_ptr chyba;
        try {
            for (size_t poradi = 0; poradi < Poradi.size(); ++poradi) {
                const int32_t k = Poradi[poradi];
                std::unique_ptr<tObjektQv> n(Vyroba ? Vyroba->Prevezmi(poradi) : nullptr);
                if (!n)
                    n = tVyrobaPrvku::Vyrob(
                        projekt, seznam, Prvky, aVolby.Vyhladit,
                        k >= 0 ? tVyrobaPrvku::tZaznam{E[size_t(k)].id, {E[size_t(k)].b1, E[size_t(k)].b2, -1}}
                               : tVyrobaPrvku::tZaznam{T[size_t(~k)].id, T[size_t(~k)].v});
                seznam.Add(n.get(), true);
                if (k >= 0) {
                    tUseckaTerenu* u = static_cast<tUseckaTerenu*>(n.release());
                    E[size_t(k)].prvek = u;
                    ++aPrubeh.PocetNovychUsecek;
                    if (aPrubeh.NovaUsecka) aPrubeh.NovaUsecka(u);
                } else
                    T[size_t(~k)].prvek = static_cast<tTrojuhelnikTerenu*>(n.release());
            }
        } catch (...) {
            chyba = std::current_exception();
        }
        // MakeNew's registration, of the triangles made (a prefix in the
        // order of creation when making one failed); all room was taken before.
        for (size_t t = size_t(PrvniNovyTroj); t < T.size() && T[t].prvek; ++t)
            for (size_t k = 0; k < 3; ++k)
                if (JinyVrchol(T[t].v, k)) trojBodu[dalsi[size_t(T[t].v[k])]++] = T[t].prvek;
        for (size_t i = 0; i < Prvky.size(); ++i)
            if (dalsi[i] > odTroj[i])
                Prvky[i]->Trojuhelniky.insert(Prvky[i]->Trojuhelniky.end(), trojBodu.begin() + odTroj[i],
                                              trojBodu.begin() + dalsi[i]);
        for (tHranaSite& h : E) {
            if (!h.zmenena || !h.prvek) continue;
            h.prvek->Sousedi = h.sousedi;
            for (size_t k = 0; k < 2; ++k)
                h.prvek->SousedniTrojuhelniky[k] = h.tr[k] >= 0 ? T[size_t(h.tr[k])].prvek : nullptr;
        }
        for (size_t t = 0; t < T.size(); ++t)
            if ((T[t].zmenen || t >= size_t(PrvniNovyTroj)) && T[t].prvek)
                for (int k = 0; k < 3; ++k)
                    if (const int32_t e = T[t].hrany[size_t(k)]; e >= 0 && E[size_t(e)].prvek)
                        T[t].prvek->UseckyTrojuhelnika().SetItem(k, E[size_t(e)].prvek);
        for (size_t i = 0; i < Prvky.size(); ++i)
            if (U[i].zmenen) {
                std::vector<int32_t>& s = Prvky[i]->SeznamHran;
                s.clear();
                s.reserve(U[i].hrany.size());
                for (const tKonecHrany& h : U[i].hrany)
                    if (h.e < 0 || E[size_t(h.e)].prvek) s.push_back(h.id);
            }
        if (chyba) std::rethrow_exception(chyba);
    }

    std::vector<tBodTerenu*> Prvky;
    std::vector<tBodSite> B;
    int32_t PocetPlatnych = 0;
    std::vector<uint8_t> Odstranovan;  ///< per valid point: being deleted, not counted as inside a triangle
    /// The lists of the points and the grid's cells live in this arena: they
    /// only grow during a run and are freed together.
    mutable std::pmr::monotonic_buffer_resource fPamet;
    std::vector<tUzelSite> U;
    std::vector<tHranaSite> E;
    std::vector<tTrojSite> T;
    int32_t PrvniNovaHrana = 0, PrvniNovyTroj = 0;
    /// The new edges (their index) and triangles (the complement of theirs) in the order of creation.
    std::vector<int32_t> Poradi;
    /// Makes their objects beside the growth, when given.
    tVyrobaPrvku* Vyroba = nullptr;

private:
    /// The id of the entry after the one of the edge id e in b's list
    /// (DEJIDUSECKYVLEVO of DEJINDEXUSECKY), -1 when none.
    int32_t Nasleduje(int32_t b, int32_t e) const {
        const std::pmr::vector<tKonecHrany>& h = U[size_t(b)].hrany;
        if (h.size() < 2) return -1;
        for (size_t k = 0; k < h.size(); ++k)
            if (h[k].id == e) return h[(k + 1) % h.size()].id;
        return -1;
    }

    /// tBodTerenu::PridejUseckuDoSeznamu with sorting, for the edge e from b to c.
    void PridejDoSeznamu(int32_t b, int32_t e, int32_t c) {
        tUzelSite& u = U[size_t(b)];
        u.zmenen = true;
        const tBodSite &V = B[size_t(b)], &S = B[size_t(c)];
        tKonecHrany n{E[size_t(e)].id, e, c, VectorAngle(S.X - V.X, S.Y - V.Y)};
        Smer(n, V);
        if (u.serazeny && !std::isnan(n.uhel)) {
            // in descending order of angles already: the stable sort puts the
            // new edge after every edge of the same or larger angle
            size_t k = 0;
            while (k < u.hrany.size() && u.hrany[k].uhel >= n.uhel) ++k;
            u.hrany.insert(u.hrany.begin() + std::ptrdiff_t(k), n);
            return;
        }
        u.hrany.push_back(n);
        std::stable_sort(u.hrany.begin(), u.hrany.end(),
                         [](const tKonecHrany& x, const tKonecHrany& y) { return x.uhel > y.uhel; });
        u.serazeny = JeSerazeny(u.hrany);
    }

    void Smer(tKonecHrany& k, const tBodSite& V) const {
        const tBodSite& S = B[size_t(k.s)];
        k.dx = S.X - V.X;
        k.dy = S.Y - V.Y;
        k.d = std::sqrt(k.dx * k.dx + k.dy * k.dy);
    }

    static bool JeSerazeny(const std::pmr::vector<tKonecHrany>& h) {
        for (size_t k = 0; k < h.size(); ++k)
            if (std::isnan(h[k].uhel) || (k > 0 && h[k].uhel > h[k - 1].uhel)) return false;
        return true;
    }

    /// The point's edge list as tBodTerenu::SeradHrany and the lookups see it.
    void NaplnUzel(int32_t i) {
        const tBodTerenu* b = Prvky[size_t(i)];
        tUzelSite& u = U[size_t(i)];
        tPrvky* r = b->Rodic();
        // room for a grown network's edges and triangles at once: the arena does not reuse what a list leaves behind
        u.hrany.reserve(std::max<size_t>(b->SeznamHran.size() + 4, 8));
        for (int32_t id : b->SeznamHran) {
            tKonecHrany k{id, -1, -1, 0};
            if (auto* h = r ? dynamic_cast<tUseckaTerenu*>(r->NajdiPrvek(id)) : nullptr) {
                k.e = NajdiUsecku(id);
                if (k.e < 0 || E[size_t(k.e)].prvek != h) k.e = -1;
                const tBodTerenu* s = h->DejDruhyBodp(b->IdPrvku());
                k.s = Index(s);
                const tBodTerenu* d =
                    s ? s : dynamic_cast<const tBodTerenu*>(r->NajdiPrvek(h->DejDruhyBod(b->IdPrvku())));
                if (d) k.uhel = VectorAngle(d->X - b->X, d->Y - b->Y);
                // an edge the network does not know (an id twice) is looked up as no edge
                if (k.e < 0) k.s = -1;
                if (k.s >= 0) Smer(k, B[size_t(i)]);
            }
            u.hrany.push_back(k);
        }
        u.serazeny = JeSerazeny(u.hrany);
        u.troj.reserve(std::max<size_t>(b->Trojuhelniky.size() + 4, 8));
        for (const tTrojuhelnikTerenu* tr : b->Trojuhelniky)
            if (const int32_t t = NajdiTroj(tr); t >= 0) u.troj.push_back(t);
    }

    void IndexujBody() {
        int32_t idMin = INT32_MAX, idMax = INT32_MIN;
        for (const tBodTerenu* b : Prvky) {
            idMin = std::min(idMin, b->IdPrvku());
            idMax = std::max(idMax, b->IdPrvku());
        }
        // ids of a terrain are mostly dense: a table by id, else a hash table
        if (!Prvky.empty() && int64_t(idMax) - idMin < 8 * int64_t(Prvky.size()) + 1024) {
            fIdMin = idMin;
            fPodleId.assign(size_t(int64_t(idMax) - idMin + 1), -1);
            bool jedinecna = true;
            for (size_t i = 0; i < Prvky.size(); ++i) {
                int32_t& v = fPodleId[size_t(Prvky[i]->IdPrvku() - idMin)];
                jedinecna = jedinecna && v < 0;
                v = int32_t(i);
            }
            if (jedinecna) return;
            fPodleId.clear();
        }
        fIndexy.reserve(Prvky.size());
        for (size_t i = 0; i < Prvky.size(); ++i) fIndexy.emplace(Prvky[i], int32_t(i));
    }

    template <class tPrvek>
    static std::vector<std::pair<int32_t, int32_t>> PodleId(const std::vector<tPrvek*>& v) {
        std::vector<std::pair<int32_t, int32_t>> r(v.size());
        for (size_t i = 0; i < v.size(); ++i) r[i] = {v[i]->IdPrvku(), int32_t(i)};
        std::sort(r.begin(), r.end());
        return r;
    }
    static int32_t Najdi(const std::vector<std::pair<int32_t, int32_t>>& v, int32_t id) {
        auto it = std::lower_bound(v.begin(), v.end(), std::pair{id, INT32_MIN});
        return it != v.end() && it->first == id ? it->second : -1;
    }
    int32_t NajdiUsecku(int32_t id) const { return Najdi(fUseckyPodleId, id); }
    int32_t NajdiTroj(const tTrojuhelnikTerenu* tr) const {
        if (!tr) return -1;
        const int32_t t = Najdi(fTrojPodleId, tr->IdPrvku());
        return t >= 0 && T[size_t(t)].prvek == tr ? t : -1;
    }

    tTeren& fTeren;
    int32_t fIdMin = 0;
    std::vector<int32_t> fPodleId;
    std::unordered_map<const tBodTerenu*, int32_t> fIndexy;
    std::vector<std::pair<int32_t, int32_t>> fUseckyPodleId, fTrojPodleId;
};

/// A regular grid over the valid points (fixed) and the edges (growing) of
/// the network.
class tMrizkaPropojeni {
public:
    explicit tMrizkaPropojeni(const tSitBehu& aSit) : fSit(aSit) {
        const int32_t n = aSit.PocetPlatnych;
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        auto zahrn = [&](const tBodSite& b) {
            x1 = std::min(x1, b.X);
            y1 = std::min(y1, b.Y);
            x2 = std::max(x2, b.X);
            y2 = std::max(y2, b.Y);
        };
        for (int32_t i = 0; i < n; ++i) zahrn(aSit.B[size_t(i)]);
        for (const tHranaSite& h : aSit.E)
            if (h.b1 >= 0 && h.b2 >= 0) {
                zahrn(aSit.B[size_t(h.b1)]);
                zahrn(aSit.B[size_t(h.b2)]);
            }
        // The crossing test's rounding grows with the square of the largest
        // coordinate: below this (times the lengths' ratio) a side of a line is certain.
        const double s = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), 1.0});
        MezStrany = 1e-10 * s * s;
        Meritko = s;
        const double w = std::max(x2 - x1, 1e-6), h = std::max(y2 - y1, 1e-6);
        // About two points per cell, at most 2048 cells a side.
        Krok = std::max({std::sqrt(2 * w * h / double(std::max(n, 1))), w / 2048, h / 2048});
        Nx = TruncatedWithin(w / Krok, 0, 2048) + 1;
        Ny = TruncatedWithin(h / Krok, 0, 2048) + 1;
        X0 = x1;
        Y0 = y1;
        const size_t nb = size_t(Nx) * size_t(Ny);
        Zacatky.assign(nb + 1, 0);
        for (int32_t i = 0; i < n; ++i) ++Zacatky[Bunka(aSit.B[size_t(i)].X, aSit.B[size_t(i)].Y) + 1];
        for (size_t k = 1; k <= nb; ++k) Zacatky[k] += Zacatky[k - 1];
        BodyVBunkach.resize(size_t(n));
        XYZVBunkach.resize(size_t(n));
        PoziceBodu.resize(size_t(n));
        std::vector<int32_t> plneni(Zacatky.begin(), Zacatky.end() - 1);
        ZMin.assign(nb, 1e300);
        ZMax.assign(nb, -1e300);
        for (int32_t i = 0; i < n; ++i) {
            const tBodSite& b = aSit.B[size_t(i)];
            const size_t c = Bunka(b.X, b.Y);
            XYZVBunkach[size_t(plneni[c])] = {b.X, b.Y, b.Z};
            PoziceBodu[size_t(i)] = plneni[c];
            BodyVBunkach[size_t(plneni[c]++)] = i;
            ZMin[c] = std::min(ZMin[c], b.Z);
            ZMax[c] = std::max(ZMax[c], b.Z);
        }
        BNx = (Nx + kBlokZ - 1) / kBlokZ;
        BNy = (Ny + kBlokZ - 1) / kBlokZ;
        BlokZMin.assign(size_t(BNx) * size_t(BNy), 1e300);
        BlokZMax.assign(size_t(BNx) * size_t(BNy), -1e300);
        for (int j = 0; j < Ny; ++j)
            for (int i = 0; i < Nx; ++i) {
                const size_t c = size_t(j) * size_t(Nx) + size_t(i),
                             b = size_t(j / kBlokZ) * size_t(BNx) + size_t(i / kBlokZ);
                BlokZMin[b] = std::min(BlokZMin[b], ZMin[c]);
                BlokZMax[b] = std::max(BlokZMax[b], ZMax[c]);
            }
        const size_t usecek = 3 * size_t(n) + aSit.E.size() + 16;
        KonceUsecek.reserve(usecek);
        Znamky.reserve(usecek);
        Usecky.reserve(nb);
        // a grown network files about a dozen edges in a cell
        for (size_t c = 0; c < nb; ++c) Usecky.emplace_back(&aSit.fPamet).reserve(12);
        for (size_t e = 0; e < aSit.E.size(); ++e) PridanaUsecka(int32_t(e));
    }

    int Sloupec(double x) const { return TruncatedWithin((x - X0) / Krok, 0, Nx - 1); }
    int Radek(double y) const { return TruncatedWithin((y - Y0) / Krok, 0, Ny - 1); }
    size_t Bunka(double x, double y) const { return size_t(Radek(y)) * size_t(Nx) + size_t(Sloupec(x)); }

    /// Files the edge e of the network (edges come in the network's order;
    /// one without both points is filed in no cell).
    void PridanaUsecka(int32_t e) {
        const tHranaSite& h = fSit.E[size_t(e)];
        Znamky.push_back(0);
        if (h.b1 < 0 || h.b2 < 0) {
            KonceUsecek.push_back({0, 0, 0, 0, 0});
            return;
        }
        const tBodSite &p = fSit.B[size_t(h.b1)], &q = fSit.B[size_t(h.b2)];
        // the ends do not move during the run: the crossing test reads them here
        const double dx = std::fabs(q.X - p.X), dy = std::fabs(q.Y - p.Y);
        KonceUsecek.push_back({p.X, p.Y, q.X, q.Y, 1 / std::max(dx, dy)});
        ProjdiBunkyUsecky(p.X, p.Y, q.X, q.Y, [&](size_t c) {
            Usecky[c].push_back(e);
            return false;
        });
    }

    /// tUseckaTerenu::ProtinaSeS of the edge e.
    bool Protina(int32_t e, double x1, double y1, double x2, double y2) const {
        if (fSit.E[size_t(e)].b1 < 0 || fSit.E[size_t(e)].b2 < 0) return false;
        const tKonce& k = KonceUsecek[size_t(e)];
        return UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3]);
    }

    /// An edge that the segment crosses, -1 when none does.
    int32_t ProtinajiciUsecka(double x1, double y1, double x2, double y2) const {
        ++Razitko;
        const double ux = x2 - x1, uy = y2 - y1, du = std::fabs(ux) + std::fabs(uy);
        int32_t nalezena = -1;
        ProjdiBunkyUsecky(x1, y1, x2, y2, [&](size_t c) {
            for (int32_t i : Usecky[c]) {
                int32_t& z = Znamky[size_t(i)];
                if (z == Razitko) continue;
                z = Razitko;
                const tKonce& k = KonceUsecek[size_t(i)];
                // Both ends clearly on one side of the segment's line: the
                // lines meet outside the edge, whatever the rounding of the
                // exact test (its error stays far below this margin).
                const double sp = ux * (k[1] - y1) - uy * (k[0] - x1), sq = ux * (k[3] - y1) - uy * (k[2] - x1);
                if ((sp > 0) == (sq > 0) && std::min(std::fabs(sp), std::fabs(sq)) > MezStrany * (du * k[4] + 2))
                    continue;
                // An edge with an end at an end of the segment meets its line there. The exact
                // test's rounding moves that meeting point by about 1e-16 s^2 L / |det| (s the
                // largest coordinate, L the longer length, det the other end's side number),
                // far less than a millionth of the segment while the other end is clearly off
                // the line: such an edge is not crossed.
                if ((k[0] == x1 && k[1] == y1) || (k[0] == x2 && k[1] == y2) || (k[2] == x1 && k[3] == y1) ||
                    (k[2] == x2 && k[3] == y2)) {
                    const double de = std::fabs(k[2] - k[0]) + std::fabs(k[3] - k[1]);
                    if (std::max(std::fabs(sp), std::fabs(sq)) > 100 * MezStrany * (std::max(du, de) / du + 1))
                        continue;
                }
                if (UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3])) {
                    nalezena = i;
                    return true;
                }
            }
            return false;
        });
        return nalezena;
    }

    /// Whether a valid point other than the three, not being deleted, lies
    /// inside or on the triangle p, q, r.
    bool NejakyBodVTrojuhelniku(int32_t ip, int32_t iq, int32_t ir) const {
        const tBodSite &p = fSit.B[size_t(ip)], &q = fSit.B[size_t(iq)], &r = fSit.B[size_t(ir)];
        const int i1 = Sloupec(std::min({p.X, q.X, r.X})), i2 = Sloupec(std::max({p.X, q.X, r.X}));
        const int j1 = Radek(std::min({p.Y, q.Y, r.Y})), j2 = Radek(std::max({p.Y, q.Y, r.Y}));
        const tTrojuhelnikBodu troj(p.X, p.Y, q.X, q.Y, r.X, r.Y);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j) * size_t(Nx) + size_t(i);
                for (int32_t k = Zacatky[c]; k < Zacatky[c + 1]; ++k) {
                    const std::array<double, 3>& xyz = XYZVBunkach[size_t(k)];
                    if (!troj.Obsahuje(xyz[0], xyz[1])) continue;
                    const int32_t b = BodyVBunkach[size_t(k)];
                    if (b == ip || b == iq || b == ir || fSit.Odstranovan[size_t(b)]) continue;
                    return true;
                }
            }
        return false;
    }

    /// Every cell the segment passes through (with a hair of slack, so that
    /// two crossing segments always share a cell), from its first end toward
    /// its second; stops when f answers true and then answers true itself.
    template <class F>
    bool ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, F&& f) const {
        return ProjdiBunkyUsecky(x1, y1, x2, y2, Krok * 1e-6, f);
    }

    /// The same with the slack e: every cell within e of the segment along both axes.
    template <class F>
    bool ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, double e, F&& f) const {
        const bool nahoru = y2 >= y1, doprava = x2 >= x1;
        const int jz = Radek(nahoru ? y1 - e : y1 + e), jk = Radek(nahoru ? y2 + e : y2 - e);
        for (int j = jz;; j += nahoru ? 1 : -1) {
            const double ya = Y0 + j * Krok - e, yb = Y0 + (j + 1) * Krok + e;
            double xa, xb;
            if (y1 == y2) {
                xa = std::min(x1, x2);
                xb = std::max(x1, x2);
            } else {
                const double ta = std::clamp((ya - y1) / (y2 - y1), 0.0, 1.0),
                             tb = std::clamp((yb - y1) / (y2 - y1), 0.0, 1.0);
                xa = x1 + (x2 - x1) * ta;
                xb = x1 + (x2 - x1) * tb;
                if (xa > xb) std::swap(xa, xb);
            }
            const int i1 = Sloupec(xa - e), i2 = Sloupec(xb + e);
            const size_t radek = size_t(j) * size_t(Nx);
            if (doprava) {
                for (int i = i1; i <= i2; ++i)
                    if (f(radek + size_t(i))) return true;
            } else {
                for (int i = i2; i >= i1; --i)
                    if (f(radek + size_t(i))) return true;
            }
            if (j == jk) return false;
        }
    }

    const tSitBehu& fSit;
    double X0 = 0, Y0 = 0, Krok = 1;
    int Nx = 1, Ny = 1;
    std::vector<int32_t> Zacatky, BodyVBunkach;
    std::vector<int32_t> PoziceBodu;  ///< per valid point, its place in BodyVBunkach
    /// x, y, z of the points in the order of BodyVBunkach, close together
    /// for the keys of a cell
    std::vector<std::array<double, 3>> XYZVBunkach;
    std::vector<double> ZMin, ZMax;  ///< per cell
    /// The height range of blocks of kBlokZ x kBlokZ cells.
    static constexpr int kBlokZ = 8;
    int BNx = 1, BNy = 1;
    std::vector<double> BlokZMin, BlokZMax;
    std::vector<std::pmr::vector<int32_t>> Usecky;  ///< per cell, edges of the network
    /// x1, y1, x2, y2 of each edge of the network, and 1 / its larger extent along an axis
    using tKonce = std::array<double, 5>;
    std::vector<tKonce> KonceUsecek;
    double MezStrany = 0;
    double Meritko = 1;  ///< the largest coordinate's magnitude, at least 1
    mutable std::vector<int32_t> Znamky;
    mutable int32_t Razitko = 0;
};

class tOmezeniKroku {
public:
    tOmezeniKroku(const tMrizkaPropojeni& m, const tSitBehu& s) : fM(m), fSit(s) {}

    /// Starts a step at the edge A-B; R the radius of the circles.
    void Zacni(const tBodSite* A, const tBodSite* B, double R) {
        fA = A;
        fB = B;
        fKlinyHotove = false;
        fOkoliHotove = false;
        fKliny.clear();
        fTrojHrany = {-1, -1};
        fBinyHotove = false;
        fNaucenych = 0;
        const double dx = B->X - A->X, dy = B->Y - A->Y, L = Delka(dx, dy);
        const double h = std::sqrt(std::max(R * R - L * L / 4, 0.0));
        const double nx = L > 0 ? -dy / L : 0, ny = L > 0 ? dx / L : 0;
        const double mx = (A->X + B->X) / 2, my = (A->Y + B->Y) / 2;
        fStredy = {mx + nx * h, my + ny * h, mx - nx * h, my - ny * h};
        fR2 = R * (1 + 1e-6) * R * (1 + 1e-6);
    }

    /// The circles' centres and their squared radius with the margin.
    const std::array<double, 4>& Stredy() const { return fStredy; }
    double R2() const { return fR2; }

    /// Whether no point of the cell can be the third point.
    bool VynechBunku(double x1, double y1, double x2, double y2) {
        if (MimoKruhy(x1, y1, x2, y2)) return true;
        return VKlinu(x1, y1, x2, y2);
    }

    /// Whether the box misses both circles.
    bool MimoKruhy(double x1, double y1, double x2, double y2) const {
        auto d2 = [&](double cx, double cy) {
            const double ex = std::max({x1 - cx, 0.0, cx - x2}), ey = std::max({y1 - cy, 0.0, cy - y2});
            return ex * ex + ey * ey;
        };
        return d2(fStredy[0], fStredy[1]) > fR2 && d2(fStredy[2], fStredy[3]) > fR2;
    }

    /// Whether the box lies in one of the wedges (once they are in use).
    bool VKlinu(double x1, double y1, double x2, double y2) {
        if (!fKlinyHotove) return false;
        // A wedge that holds the box holds its centre's direction: only the
        // wedges of that direction's bin are tried.
        if (!fBinyHotove) {
            fBinyHotove = true;
            for (auto& b : fBiny) b.clear();
            for (size_t i = 0; i < fKliny.size(); ++i) ZaradKlin(i);
        }
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (int v = 0; v < 2; ++v) {
            const tBodSite* V = v == 0 ? fA : fB;
            const double pu = PseudoUhel(cx - V->X, cy - V->Y);
            if (!(pu >= 0 && pu < 4)) return false;
            for (int32_t i : fBiny[size_t(v * kBinu + std::min(int(pu * (kBinu / 4)), kBinu - 1))]) {
                if (BunkaVKlinu(fKliny[size_t(i)], x1, y1, x2, y2)) return true;
            }
        }
        return false;
    }

    /// A direction's place on [0, 4), rising with its angle as atan2 does
    /// from the x axis counter-clockwise, without trigonometry; NaN for (0, 0).
    static double PseudoUhel(double x, double y) {
        if (y >= 0) return x >= 0 ? y / (x + y) : 1 - x / (y - x);
        return x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
    }

    /// Files wedge i in the bins of its end that its angle spans.
    void ZaradKlin(size_t i) {
        const tKlin& k = fKliny[i];
        const int v = k.V == fA ? 0 : 1;
        const double p1 = PseudoUhel(k.ux, k.uy), p2 = PseudoUhel(k.wx, k.wy);
        if (!(p1 >= 0 && p1 < 4 && p2 >= 0 && p2 < 4)) return;  // no cell is in it (BunkaVKlinu keeps a margin)
        const int b1 = std::min(int(p1 * (kBinu / 4)), kBinu - 1), b2 = std::min(int(p2 * (kBinu / 4)), kBinu - 1);
        // counter-clockwise from the first side to the second
        for (int b = b1;; b = (b + 1) % kBinu) {
            fBiny[size_t(v * kBinu + b)].push_back(int32_t(i));
            if (b == b2) break;
        }
    }

    /// The span across the band lo .. hi (of y for a row, else of x) where
    /// circle k (0 or 1) may meet a cell of the band, with the margin of
    /// VynechBunku and more; false when it meets none.
    bool UsekKruhu(int k, bool aRadek, double lo, double hi, double& od, double& po) const {
        const double cx = fStredy[size_t(2 * k)], cy = fStredy[size_t(2 * k + 1)];
        const double s = aRadek ? cy : cx, t = aRadek ? cx : cy;
        const double d = std::max({lo - s, 0.0, s - hi});
        const double zbytek = fR2 - d * d;
        if (!(zbytek >= -1e-9 * fR2)) return false;
        const double w = std::sqrt(std::max(zbytek, 0.0)) * (1 + 1e-9) + 1e-9 * (hi - lo);
        od = t - w;
        po = t + w;
        return true;
    }

    /// Whether the segment from the end V to the point crosses the far edge
    /// of a triangle at V (the test of the full walk, against that edge).
    bool ZakrytBod(const tBodSite* V, double cx, double cy) const {
        for (const tKlin& k : fKliny) {
            if (k.V != V) continue;
            const double vx = cx - V->X, vy = cy - V->Y;
            if (k.ux * vy - k.uy * vx < 0 || vx * k.wy - vy * k.wx < 0) continue;
            if (fM.Protina(k.hrana, V->X, V->Y, cx, cy)) return true;
        }
        return false;
    }

    /// The edge at position e of the grid's list crosses the way from the end
    /// V to a candidate: the points behind it, seen from V, are refused too.
    void PridejZakryti(const tBodSite* V, int32_t e) {
        if (fNaucenych >= kNaucenych) return;
        ++fNaucenych;
        const auto& k = fM.KonceUsecek[size_t(e)];
        PridejKlin(V, k[0], k[1], k[2], k[3], e);
    }

    /// From now on the triangles at the ends rule out cells (once the search
    /// goes beyond the nearest cells, where most steps end).
    void PouzijKliny() {
        if (!fKlinyHotove) VytvorKliny();
    }

    /// The triangles on the edge itself screen single points at once (the
    /// points on the covered side mostly lie behind them).
    void PouzijKlinyHrany(const std::array<int32_t, 2>& aTroj) {
        fTrojHrany = aTroj;
        for (int32_t t : aTroj)
            if (t >= 0)
                for (const tBodSite* V : {fA, fB}) KlinTrojuhelniku(V, t);
    }

private:
    struct tKlin {
        const tBodSite* V;
        double ux, uy, wx, wy;  ///< V to P and V to Q, counter-clockwise
        double lu, lw;          ///< their lengths
        double px, py, qx, qy, lpq, dV;
        int32_t hrana;  ///< the edge P-Q
        double nx, ny;  ///< the unit normal of P-Q away from V
    };

    void VytvorKliny() {
        fKlinyHotove = true;
        for (const tBodSite* V : {fA, fB})
            for (int32_t t : fSit.U[size_t(V - fSit.B.data())].troj)
                if (t != fTrojHrany[0] && t != fTrojHrany[1]) KlinTrojuhelniku(V, t);
    }

    /// The wedge of the end V beyond the far side of its triangle t.
    void KlinTrojuhelniku(const tBodSite* V, int32_t t) {
        const int32_t iV = int32_t(V - fSit.B.data());
        int32_t P = -1, Q = -1;
        for (int32_t b : fSit.T[size_t(t)].v)
            if (b >= 0 && b != iV) (P >= 0 ? Q : P) = b;
        if (P < 0 || Q < 0) return;
        const int32_t k = fSit.Vstup(P, Q);
        if (k < 0) return;
        const int32_t h = fSit.U[size_t(P)].hrany[size_t(k)].e;
        if (h < 0) return;
        const tBodSite &p = fSit.B[size_t(P)], &q = fSit.B[size_t(Q)];
        PridejKlin(V, p.X, p.Y, q.X, q.Y, h);
    }

    /// The wedge of the end V beyond the edge h from P to Q (either way round).
    void PridejKlin(const tBodSite* V, double px, double py, double qx, double qy, int32_t h) {
        tKlin k{V, px - V->X, py - V->Y, qx - V->X, qy - V->Y, 0, 0, 0, 0, 0, 0, 0, 0, h, 0, 0};
        if (k.ux * k.wy - k.uy * k.wx < 0) {
            std::swap(px, qx);
            std::swap(py, qy);
            std::swap(k.ux, k.wx);
            std::swap(k.uy, k.wy);
        }
        k.lu = Delka(k.ux, k.uy);
        k.lw = Delka(k.wx, k.wy);
        k.px = px;
        k.py = py;
        k.qx = qx;
        k.qy = qy;
        k.lpq = Delka(qx - px, qy - py);
        // Only triangles of some width give a crossing far from both ends of P-Q.
        const double sinV = (k.ux * k.wy - k.uy * k.wx) / (k.lu * k.lw);
        if (!(sinV > 1e-2) || !(k.lpq > 0) || k.lpq > 1e3 * std::min(k.lu, k.lw)) return;
        k.dV = ((qx - px) * (V->Y - py) - (qy - py) * (V->X - px)) / k.lpq;
        if (!(k.dV > 0)) return;
        k.nx = (qy - py) / k.lpq;
        k.ny = -(qx - px) / k.lpq;
        fKliny.push_back(k);
        if (fBinyHotove) ZaradKlin(fKliny.size() - 1);
    }

public:
    /// For a long search: every edge near an end (in the cells around it)
    /// that does not meet that end screens a wedge behind it as well.
    void PouzijKlinyOkoli() {
        if (fOkoliHotove) return;
        PouzijKliny();
        fOkoliHotove = true;
        for (const tBodSite* V : {fA, fB}) {
            fBlizke.clear();
            const int ci = fM.Sloupec(V->X), cj = fM.Radek(V->Y);
            for (int j = std::max(cj - 1, 0); j <= std::min(cj + 1, fM.Ny - 1); ++j)
                for (int i = std::max(ci - 1, 0); i <= std::min(ci + 1, fM.Nx - 1); ++i)
                    for (int32_t e : fM.Usecky[size_t(j) * size_t(fM.Nx) + size_t(i)]) fBlizke.push_back(e);
            std::sort(fBlizke.begin(), fBlizke.end());
            fBlizke.erase(std::unique(fBlizke.begin(), fBlizke.end()), fBlizke.end());
            for (int32_t e : fBlizke) {
                const int32_t iV = int32_t(V - fSit.B.data());
                if (fSit.E[size_t(e)].b1 == iV || fSit.E[size_t(e)].b2 == iV) continue;
                const auto& k = fM.KonceUsecek[size_t(e)];
                PridejKlin(V, k[0], k[1], k[2], k[3], e);
            }
        }
    }

private:
    static constexpr double kRezerva = 1e-3;

    /// Whether the whole cell lies beyond P-Q by a thousandth of V's distance
    /// from it (but not absurdly far) and its corners inside the angle at V
    /// by 1e-3 rad at least. The distance beyond P-Q is linear, so its least
    /// and largest values over the cell are at the corners its normal picks.
    static bool BunkaVKlinu(const tKlin& k, double x1, double y1, double x2, double y2) {
        const double dMin = k.nx * ((k.nx >= 0 ? x1 : x2) - k.px) + k.ny * ((k.ny >= 0 ? y1 : y2) - k.py);
        if (!(dMin >= kRezerva * k.dV)) return false;
        const double dMax = k.nx * ((k.nx >= 0 ? x2 : x1) - k.px) + k.ny * ((k.ny >= 0 ? y2 : y1) - k.py);
        if (!(dMax <= 1e4 * k.dV)) return false;
        const double rohy[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (const auto& r : rohy)
            if (!VUhluSRezervou(k, r[0], r[1])) return false;
        return true;
    }

    static bool VUhluSRezervou(const tKlin& k, double x, double y) {
        const double vx = x - k.V->X, vy = y - k.V->Y;
        const double lv = Delka(vx, vy);
        if (k.ux * vy - k.uy * vx < kRezerva * k.lu * lv) return false;
        return !(vx * k.wy - vy * k.wx < kRezerva * k.lw * lv);
    }

    const tMrizkaPropojeni& fM;
    const tSitBehu& fSit;
    const tBodSite *fA = nullptr, *fB = nullptr;
    std::array<double, 4> fStredy{};
    double fR2 = 0;
    bool fKlinyHotove = false;
    bool fOkoliHotove = false;
    std::vector<int32_t> fBlizke;
    std::vector<tKlin> fKliny;
    std::array<int32_t, 2> fTrojHrany{-1, -1};  ///< the triangles on the edge, whose wedges are made already
    /// The wedges by the direction from their end, in bins of the pseudo-angle
    /// (first those of A, then those of B); made when cells are first screened.
    static constexpr int kBinu = 64;
    std::array<std::vector<int32_t>, 2 * kBinu> fBiny;
    bool fBinyHotove = false;
    /// Wedges behind edges that refused a candidate, at most so many in a step.
    static constexpr int kNaucenych = 48;
    int fNaucenych = 0;
};

/// The points that can still be the third point when the nearest gave none,
/// bounded by the faces around one end V of the edge. A new edge from V
/// leaves it in a gap between two of V's edges, at least the smallest angle
/// away from both (the angle test), into the face there. When the walk
/// around that face (at each point the next edge clockwise, as the closing
/// of triangles walks) comes back to V along the other edge of the gap within
/// a few edges, a segment from V to a point outside the walk's polygon must
/// leave the polygon somewhere: inside one of its edges, which the crossing
/// test then reports (the walk is checked to keep that test's tolerances and
/// rounding away from V and from such a crossing), or close to one of its
/// corners. So a point that can pass with a new edge at V lies in such a
/// polygon, within a margin of it, or in the thin cone from V past one of its
/// corners; with an edge that exists it is V's neighbour. The places are
/// given only when every gap of V is bounded so.
class tOblastKroku {
public:
    tOblastKroku(const tMrizkaPropojeni& m, const tSitBehu& s, double a) : fM(m), fSit(s), fA(a) {}

    /// Puts into aMista the places (in the grid's order) of the points that
    /// can pass, bounded at the end A or else at B; aStredy and aR2 are the
    /// circles of the step (every point that passes lies in them). False
    /// when neither end bounds them.
    bool Kandidati(int32_t iA, int32_t iB, int32_t aHrana, const std::array<double, 4>& aStredy, double aR2,
                   std::vector<int32_t>& aMista) {
        aMista.clear();
        // every point that passes lies within the circles, which pass through V
        const double R = std::sqrt(aR2);
        fDosah = 2 * R * (1 + 1e-9);
        for (int32_t iV : {iA, iB}) {
            const tObchuzka o = Obejdi(iV, aHrana);
            if (o == tObchuzka::Ohranicena) {
                Posbirej(iV, aStredy, R, aMista);
                return true;
            }
            // a face beside the edge too large from one end is so from the other
            if (o == tObchuzka::VelkaStena) return false;
        }
        return false;
    }

private:
    struct tSmer {
        double uhel;
        const tKonecHrany* h;
    };
    /// A walk's polygon: its corners at od .. po of fRohy (the last is V again).
    struct tMnohouhelnik {
        size_t od, po;
        double okraj;  ///< how near its outline a point counts as on it
    };
    struct tRoh {
        double x, y;
        /// for the edge from here to the next corner: how near its ends the
        /// crossing test may let a segment through
        double rho;
    };

    static constexpr int kNejvicHran = 12;
    static constexpr double kEps = 2.220446049250313e-16;

    enum class tObchuzka : uint8_t {
        Ohranicena,  ///< every gap of V is bounded as needed
        Neohranicena,
        VelkaStena,  ///< the walk of a face beside the step's edge did not come back soon enough
    };

    /// Walks every gap of V, first the two beside the edge aHrana (one is
    /// the open side, the likeliest to be unbounded).
    tObchuzka Obejdi(int32_t iV, int32_t aHrana) {
        const tBodSite& V = fSit.B[size_t(iV)];
        fSmery.clear();
        fRohy.clear();
        fMnohouhelniky.clear();
        for (const tKonecHrany& h : fSit.U[size_t(iV)].hrany) {
            if (h.s < 0) continue;  // the angle test does not see it either
            const double u = std::atan2(h.dy, h.dx);
            if (!std::isfinite(u)) return tObchuzka::Neohranicena;
            fSmery.push_back({u, &h});
        }
        const size_t n = fSmery.size();
        if (n == 0) return tObchuzka::Neohranicena;
        std::sort(fSmery.begin(), fSmery.end(), [](const tSmer& x, const tSmer& y) { return x.uhel < y.uhel; });
        size_t j = 0;
        while (j < n && fSmery[j].h->e != aHrana) ++j;
        if (j == n) j = 0;
        for (size_t k = 0; k < n; ++k) {
            // j, the one before j, then the others in order
            const size_t i = k == 0 ? j : k == 1 ? (j + n - 1) % n : (j + k - 1) % n;
            const tSmer& d1 = fSmery[i];
            const tSmer& d2 = fSmery[(i + 1) % n];
            const double mezera = n == 1 ? 2 * kPi : i + 1 < n ? d2.uhel - d1.uhel : d2.uhel - d1.uhel + 2 * kPi;
            if (!(mezera >= 0)) return tObchuzka::Neohranicena;
            // no direction in it is the smallest angle away from both sides
            if (mezera < 1.9 * fA) continue;
            bool dlouha = false;
            if (!Mezera(iV, V, d1, d2, mezera, dlouha))
                return dlouha && k < 2 ? tObchuzka::VelkaStena : tObchuzka::Neohranicena;
        }
        return tObchuzka::Ohranicena;
    }

    /// The gap of V counter-clockwise from d1 to d2: its walk, checked.
    bool Mezera(int32_t iV, const tBodSite& V, const tSmer& d1, const tSmer& d2, double mezera, bool& aDlouha) {
        // the face to the left of V -> d1, walked back to V
        const size_t od = fRohy.size();
        fRohy.push_back({V.X, V.Y, 0});
        int32_t x = iV, e = d1.h->e, y = d1.h->s;
        for (int krok = 0;; ++krok) {
            const tHranaSite& he = fSit.E[size_t(e)];
            if (!((he.b1 == x && he.b2 == y) || (he.b1 == y && he.b2 == x))) return false;
            const tBodSite& Y = fSit.B[size_t(y)];
            fRohy.push_back({Y.X, Y.Y, 0});
            if (y == iV) {
                if (e != d2.h->e) return false;
                break;
            }
            if (krok >= kNejvicHran) {
                aDlouha = true;
                return false;
            }
            const auto& h = fSit.U[size_t(y)].hrany;
            size_t k = 0;
            while (k < h.size() && h[k].e != e) ++k;
            if (k == h.size()) return false;
            const tKonecHrany& n = h[k + 1 < h.size() ? k + 1 : 0];
            if (n.e < 0 || n.s < 0) return false;
            x = y;
            e = n.e;
            y = n.s;
        }
        const size_t po = fRohy.size() - 1, m = po - od;  // m edges
        if (m < 3) return false;
        const double s = fM.Meritko;
        const double zaokrouhleni = 1e3 * kEps * s;
        // the edges that do not meet V: far from V, not nearly along a
        // segment from V, long enough for the test's parameters
        double chybaMax = 0, dMin = 1e300;
        for (size_t i = od + 1; i + 1 < po; ++i) {
            tRoh& P = fRohy[i];
            const tRoh& Q = fRohy[i + 1];
            const double qx = Q.x - P.x, qy = Q.y - P.y, vx = V.X - P.x, vy = V.Y - P.y;
            const double delka = Delka(qx, qy);
            if (!(delka > 1e-4)) return false;
            const double dPrimka = std::fabs(qx * vy - qy * vx) / delka;
            const double t = std::clamp((qx * vx + qy * vy) / (delka * delka), 0.0, 1.0);
            const double dUsecka = Delka(vx - t * qx, vy - t * qy);
            if (!(dPrimka > 0) || !(dUsecka > 0)) return false;
            // how far the crossing test's point of intersection may be off
            const double chyba = 32 * kEps * (s * s * (1 / delka + 1 / dUsecka) + s) * fDosah / dPrimka;
            if (!(dUsecka >= 1e-5 * fDosah + 4 * chyba)) return false;
            if (!(delka * dPrimka >= 1e-4 + 16 * kEps * s * (fDosah + delka))) return false;
            P.rho = 2e-6 * delka + 4 * chyba + zaokrouhleni;
            chybaMax = std::max(chybaMax, chyba);
            dMin = std::min(dMin, dUsecka);
        }
        // every corner far from V beside the slack at it (its cone is thin)
        for (size_t i = od + 1; i < po; ++i)
            if (!(Delka(fRohy[i].x - V.X, fRohy[i].y - V.Y) >
                  4 * std::max({fRohy[i - 1].rho, fRohy[i].rho, zaokrouhleni})))
                return false;
        const tMnohouhelnik mn{od, po, 4e-6 * fDosah + 4 * chybaMax + zaokrouhleni};
        // a point just off V inside the gap must lie inside the polygon
        const tRoh &P1 = fRohy[od + 1], &Pk = fRohy[po - 1];
        const double r = 0.5 * std::min({dMin, Delka(P1.x - V.X, P1.y - V.Y), Delka(Pk.x - V.X, Pk.y - V.Y)});
        const double u = d1.uhel + mezera / 2;
        if (!(r * std::sin(std::min(mezera / 2, kPi / 2)) > 1e4 * zaokrouhleni)) return false;
        if (!Uvnitr(mn, V.X + r * std::cos(u), V.Y + r * std::sin(u))) return false;
        fMnohouhelniky.push_back(mn);
        return true;
    }

    /// The points of the polygons of V, near their outlines and in the cones past their corners, and V's neighbours.
    void Posbirej(int32_t iV, const std::array<double, 4>& aStredy, double R, std::vector<int32_t>& aMista) const {
        const tBodSite& V = fSit.B[size_t(iV)];
        for (const tKonecHrany& h : fSit.U[size_t(iV)].hrany)
            if (h.s >= 0 && h.s < fSit.PocetPlatnych) aMista.push_back(fM.PoziceBodu[size_t(h.s)]);
        const double zaokrouhleni = 1e3 * kEps * fM.Meritko;
        for (const tMnohouhelnik& mn : fMnohouhelniky) {
            double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
            for (size_t i = mn.od; i < mn.po; ++i) {
                x1 = std::min(x1, fRohy[i].x);
                y1 = std::min(y1, fRohy[i].y);
                x2 = std::max(x2, fRohy[i].x);
                y2 = std::max(y2, fRohy[i].y);
            }
            x1 -= mn.okraj;
            y1 -= mn.okraj;
            x2 += mn.okraj;
            y2 += mn.okraj;
            const bool konvexni = Konvexni(mn);
            const int i1 = fM.Sloupec(x1), i2 = fM.Sloupec(x2), j1 = fM.Radek(y1), j2 = fM.Radek(y2);
            for (int j = j1; j <= j2; ++j)
                for (int i = i1; i <= i2; ++i) {
                    const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
                    for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                        const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                        if (!(p[0] >= x1 && p[0] <= x2 && p[1] >= y1 && p[1] <= y2)) continue;
                        if (konvexni ? UvnitrKonvexniho(mn, p[0], p[1])
                                     : Uvnitr(mn, p[0], p[1]) || BlizkoObvodu(mn, p[0], p[1]))
                            aMista.push_back(k);
                    }
                }
            // the cones past the corners (not those along an edge of V, where the angle test refuses)
            for (size_t i = mn.od + 1; i < mn.po; ++i) {
                const double rho = std::max({fRohy[i - 1].rho, fRohy[i].rho, zaokrouhleni});
                const tRoh& W = fRohy[i];
                const double wx = W.x - V.X, wy = W.y - V.Y, dW = Delka(wx, wy);
                const double ux = wx / dW, uy = wy / dW;
                // (the walk keeps every corner beyond 4 rho from V)
                const double alfa = rho / std::sqrt(dW * dW - rho * rho);
                const double volno = 0.9 * fA - 2 * alfa;
                bool podelHrany = false;
                if (volno > 0) {
                    const double cosVolno = std::cos(volno);
                    for (const tSmer& d : fSmery)
                        if ((d.h->dx * ux + d.h->dy * uy) / d.h->d > cosVolno) {
                            podelHrany = true;
                            break;
                        }
                }
                if (podelHrany) continue;
                // how far the cone reaches into the circles
                double T = 0;
                for (int k = 0; k < 2; ++k) {
                    const double cx = aStredy[size_t(2 * k)] - V.X, cy = aStredy[size_t(2 * k + 1)] - V.Y;
                    const double dc = Delka(cx, cy);
                    const double g = cx * ux + cy * uy + dc * alfa * 1.01;
                    T = std::max(T, g + std::sqrt(std::max(g * g + R * R - dc * dc, 0.0)));
                }
                T = T * (1 + 1e-9) + 1e-9 * R;
                const double od = dW - rho;
                if (!(T > od)) continue;
                const double e = T * alfa * 1.01 + rho + zaokrouhleni;
                const double mez = rho * (1 + 1e-6) + zaokrouhleni;
                fM.ProjdiBunkyUsecky(V.X + od * ux, V.Y + od * uy, V.X + T * ux, V.Y + T * uy, e, [&](size_t c) {
                    for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                        const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                        if (VzdalenostOdUsecky(W.x, W.y, V.X, V.Y, p[0], p[1]) <= mez) aMista.push_back(k);
                    }
                    return false;
                });
            }
        }
    }

    static double VzdalenostOdUsecky(double px, double py, double ax, double ay, double bx, double by) {
        const double ux = bx - ax, uy = by - ay, vx = px - ax, vy = py - ay;
        const double d2 = ux * ux + uy * uy;
        const double t = d2 > 0 ? std::clamp((ux * vx + uy * vy) / d2, 0.0, 1.0) : 0.0;
        return Delka(vx - t * ux, vy - t * uy);
    }

    /// Whether the polygon is convex (every corner on the left of every side
    /// or on its line); fStrany then holds the sides' lines.
    bool Konvexni(const tMnohouhelnik& mn) const {
        fStrany.clear();
        for (size_t i = mn.od; i < mn.po; ++i) {
            const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
            const double d = Delka(Q.x - P.x, Q.y - P.y);
            if (!(d > 0)) return false;
            const double nx = -(Q.y - P.y) / d, ny = (Q.x - P.x) / d;
            fStrany.push_back({nx, ny, nx * P.x + ny * P.y});
        }
        for (size_t i = 0; i < fStrany.size(); ++i)
            for (size_t k = mn.od; k < mn.po; ++k) {
                if (k == mn.od + i || k == mn.od + i + 1) continue;
                const std::array<double, 3>& l = fStrany[i];
                if (!(l[0] * fRohy[k].x + l[1] * fRohy[k].y - l[2] >= 0)) return false;
            }
        return true;
    }

    /// For a convex polygon: whether the point lies within twice the margin
    /// of the left side of every side's line (which holds every point inside
    /// or within the margin of it).
    bool UvnitrKonvexniho(const tMnohouhelnik& mn, double px, double py) const {
        for (const std::array<double, 3>& l : fStrany)
            if (!(l[0] * px + l[1] * py - l[2] >= -2 * mn.okraj)) return false;
        return true;
    }

    /// Whether the point lies inside the polygon (odd crossings).
    bool Uvnitr(const tMnohouhelnik& mn, double px, double py) const {
        bool uvnitr = false;
        for (size_t i = mn.od; i < mn.po; ++i) {
            const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
            if ((P.y > py) != (Q.y > py) && px < (Q.x - P.x) * (py - P.y) / (Q.y - P.y) + P.x) uvnitr = !uvnitr;
        }
        return uvnitr;
    }

    bool BlizkoObvodu(const tMnohouhelnik& mn, double px, double py) const {
        for (size_t i = mn.od; i < mn.po; ++i) {
            const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
            // far from the edge's box: far from the edge
            if (px < std::min(P.x, Q.x) - mn.okraj || px > std::max(P.x, Q.x) + mn.okraj ||
                py < std::min(P.y, Q.y) - mn.okraj || py > std::max(P.y, Q.y) + mn.okraj)
                continue;
            if (!(VzdalenostOdUsecky(px, py, P.x, P.y, Q.x, Q.y) > mn.okraj)) return true;
        }
        return false;
    }

    const tMrizkaPropojeni& fM;
    const tSitBehu& fSit;
    double fA;
    double fDosah = 0;
    std::vector<tSmer> fSmery;
    std::vector<tRoh> fRohy;
    std::vector<tMnohouhelnik> fMnohouhelniky;
    mutable std::vector<std::array<double, 3>> fStrany;  ///< the unit normal to the left and its offset, per side
};

/// An entry of the candidates' heap.
struct tPolozkaHaldy {
    tPolozkaHaldy(double aK, int aDruh, int32_t aIndex, int32_t aPoradi)
        : k(aK), poradi((aDruh == 1 ? int64_t(1) << 32 : 0) | uint32_t(aPoradi)), druh(aDruh), index(aIndex) {}
    double k;
    /// Among equal keys cells and rings first, then points by their position:
    /// the two orders in one number.
    int64_t poradi;
    int32_t druh;  ///< 0 cell, 2 ring, 1 point
    int32_t index;
    bool operator>(const tPolozkaHaldy& o) const { return k != o.k ? k > o.k : poradi > o.poradi; }
};

/// The candidates of one step in the order of their keys (ties by their
/// position among the valid points), found lazily through the grid: cells
/// are opened ring by ring around the edge's middle and give up their points
/// only when no unopened cell can hold a smaller key.
class tPoradiKandidatu {
public:
    tPoradiKandidatu(const tMrizkaPropojeni& m, const tBodSite* A, const tBodSite* B, bool vrstevnice, double zm,
                     double polomer, double zMin, double zMax, tOmezeniKroku& omezeni,
                     std::vector<tPolozkaHaldy>& halda, std::vector<double>& rozdilyKruhu)
        : fM(m),
          fA(A),
          fB(B),
          fVrstevnice(vrstevnice),
          fZm(zm),
          fRozdilyKruhu(rozdilyKruhu),
          fOmezeni(omezeni),
          fHalda(halda) {
        fHalda.clear();
        fRozdilyKruhu.clear();
        fMx = (A->X + B->X) / 2;
        fMy = (A->Y + B->Y) / 2;
        fL2 = (B->X - A->X) * (B->X - A->X) + (B->Y - A->Y) * (B->Y - A->Y);
        fCi = m.Sloupec(fMx);
        fCj = m.Radek(fMy);
        fMaxKruh = std::max({fCi, m.Nx - 1 - fCi, fCj, m.Ny - 1 - fCj});
        // No point farther than the radius from the middle can pass the angle tests.
        fMaxKruh = std::min<double>(fMaxKruh, std::ceil(polomer / m.Krok) + 1);
        if (vrstevnice) {
            // the largest height difference a point of the rings can have, by blocks of cells
            double gmax = 10 * std::max(std::fabs(zMax - zm), std::fabs(zMin - zm));
            const int bi1 = std::max(fCi - fMaxKruh, 0) / m.kBlokZ, bi2 = std::min(fCi + fMaxKruh, m.Nx - 1) / m.kBlokZ;
            const int bj1 = std::max(fCj - fMaxKruh, 0) / m.kBlokZ, bj2 = std::min(fCj + fMaxKruh, m.Ny - 1) / m.kBlokZ;
            if ((bi2 - bi1 + 1) * (bj2 - bj1 + 1) < m.BNx * m.BNy) {
                double v = 0;
                for (int bj = bj1; bj <= bj2; ++bj)
                    for (int bi = bi1; bi <= bi2; ++bi) {
                        const size_t b = size_t(bj) * size_t(m.BNx) + size_t(bi);
                        if (m.BlokZMin[b] > m.BlokZMax[b]) continue;  // no point
                        v = std::max({v, std::fabs(m.BlokZMax[b] - zm), std::fabs(m.BlokZMin[b] - zm)});
                    }
                gmax = std::min(gmax, 10 * v);
            }
            fDelitelKruhu = std::max(1.0, gmax);
        }
    }

    /// Starts the lazy search at the middle's cell.
    /// Starts the lazy search: at the middle's cell, or after the points
    /// Blizke gave, with the rest of its rings' points and the rings beyond.
    void Zacni() {
        if (fBlizkeQ < 0) {
            PridejKruh(0);
            return;
        }
        const double mez = fBlizkeMez;
        BodyBlizkych(fBlizkeQ, [&](double klic, int32_t k) {
            if (!(klic < mez)) Vloz(tPolozkaHaldy(klic, 1, k, fM.BodyVBunkach[size_t(k)]));
        });
        if (mez < 1e300) Vloz(tPolozkaHaldy(mez, 2, fBlizkeQ + 1, 0));
    }

    /// The points of the rings 0 to q (of the cells that meet the circles)
    /// whose keys lie below the least key any point beyond them can have,
    /// by key and position: the order the lazy search gives them first, all
    /// at once without a heap of cells. Zacni takes the other points of
    /// those rings again when the search goes on.
    void Blizke(int q, std::vector<tKlic>& aBlizke) {
        aBlizke.clear();
        q = std::max(0, std::min(q, fMaxKruh));
        double mez = 1e300;
        if (const double d = VzdalenostZa(q); d != 1e300 && q < fMaxKruh) {
            mez = (d * d + fL2 / 4) / fDelitelKruhu;
            if (fVrstevnice) mez = std::max(mez, MezKruhuVrstevnic(q + 1, mez));
            mez *= 1 - 1e-12;
        }
        BodyBlizkych(q, [&](double klic, int32_t k) {
            if (klic < mez) aBlizke.push_back({klic, k});
        });
        fBlizkeQ = q;
        fBlizkeMez = mez;
        std::sort(aBlizke.begin(), aBlizke.end(), [&](const tKlic& x, const tKlic& y) {
            return x.k != y.k ? x.k < y.k : fM.BodyVBunkach[size_t(x.pozice)] < fM.BodyVBunkach[size_t(y.pozice)];
        });
    }

    /// Below this key Blizke gave every point that can pass.
    double MezBlizkych() const { return fBlizkeMez; }

    /// The next candidate's place in the grid's cell order, -1 when none is left.
    int32_t Dalsi() {
        while (!fHalda.empty()) {
            std::pop_heap(fHalda.begin(), fHalda.end(), std::greater<>());
            const tPolozkaHaldy p = fHalda.back();
            fHalda.pop_back();
            if (p.druh == 1) {
                ++fVraceno;
                return p.index;
            }
            if (p.druh == 0) {
                if (fVrstevnice) {
                    const int i = p.index % fM.Nx, j = p.index / fM.Nx;
                    const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
                    if (fOmezeni.VKlinu(bx1, by1, bx1 + fM.Krok, by1 + fM.Krok)) continue;
                }
                OtevriBunku(size_t(p.index));
            } else
                PridejKruh(p.index);
        }
        return -1;
    }

private:
    /// Calls f with the key and the place of every point of the rings 0 to
    /// q, in the cells that meet the circles.
    template <class F>
    void BodyBlizkych(int q, F&& f) const {
        const int i1 = std::max(fCi - q, 0), i2 = std::min(fCi + q, fM.Nx - 1);
        const int j1 = std::max(fCj - q, 0), j2 = std::min(fCj + q, fM.Ny - 1);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
                if (fM.Zacatky[c] == fM.Zacatky[c + 1]) continue;
                const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
                const double bx2 = bx1 + fM.Krok, by2 = by1 + fM.Krok;
                if (fOmezeni.MimoKruhy(bx1, by1, bx2, by2)) continue;
                for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                    const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                    f(KlicKandidata(p[0], p[1], p[2], fA, fB, fVrstevnice, fZm), k);
                }
            }
    }

    void PridejKruh(int r) {
        if (r > fMaxKruh) return;
        if (r >= 2) fOmezeni.PouzijKliny();
        if (fVraceno >= kOkoli) fOmezeni.PouzijKlinyOkoli();
        if (r >= kBlok && fBloky.empty()) {
            // A long search: blocks of cells are ruled out as a whole first.
            fPulBloku = fMaxKruh / kBlok + 1;
            fBloky.assign(size_t(2 * fPulBloku + 1) * size_t(2 * fPulBloku + 1), -1);
        }
        auto bunka = [&](int i, int j) {
            if (i < 0 || j < 0 || i >= fM.Nx || j >= fM.Ny) return;
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            if (fM.Zacatky[c] == fM.Zacatky[c + 1] || BlokVynechan(i, j)) return;
            const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
            const double bx2 = bx1 + fM.Krok, by2 = by1 + fM.Krok;
            // In contour mode most cells of the rings are never opened: the
            // wedges are tried only when one comes to be.
            if (fVrstevnice ? fOmezeni.MimoKruhy(bx1, by1, bx2, by2) : fOmezeni.VynechBunku(bx1, by1, bx2, by2)) return;
            auto d2 = [&](const tBodSite* P) {
                const double dx = std::max({bx1 - P->X, 0.0, P->X - bx2});
                const double dy = std::max({by1 - P->Y, 0.0, P->Y - by2});
                return dx * dx + dy * dy;
            };
            double lb = std::max(d2(fA), d2(fB));
            if (fVrstevnice) {
                const double g = 10 * std::max(std::fabs(fM.ZMin[c] - fZm), std::fabs(fM.ZMax[c] - fZm));
                lb /= std::max(1.0, g);
            }
            Vloz(tPolozkaHaldy(lb * (1 - 1e-12), 0, int32_t(c), 0));
        };
        if (r == 0)
            bunka(fCi, fCj);
        else {
            // Only the cells of the ring that meet one of the two circles.
            UsekyKruhu(true, fCj - r, fCi - r, fCi + r, [&](int i) { bunka(i, fCj - r); });
            UsekyKruhu(true, fCj + r, fCi - r, fCi + r, [&](int i) { bunka(i, fCj + r); });
            UsekyKruhu(false, fCi - r, fCj - r + 1, fCj + r - 1, [&](int j) { bunka(fCi - r, j); });
            UsekyKruhu(false, fCi + r, fCj - r + 1, fCj + r - 1, [&](int j) { bunka(fCi + r, j); });
        }
        // Every point of the next rings lies beyond a side of the block of
        // the rings so far (sides at the grid's border hold none beyond), and
        // a key is never below the squared distance from the middle plus a
        // quarter of the edge's square (the larger of the two distances to
        // the ends is at least their mean).
        const double d = VzdalenostZa(r);
        if (d == 1e300) return;  // no cell beyond
        double mez = (d * d + fL2 / 4) / fDelitelKruhu;
        if (fVrstevnice) mez = std::max(mez, MezKruhuVrstevnic(r + 1, mez));
        Vloz(tPolozkaHaldy(mez * (1 - 1e-12), 2, r + 1, 0));
    }

    /// How far from the middle the cells beyond ring r begin at least (the
    /// nearest side of the block of rings 0 to r with cells beyond it);
    /// 1e300 when there are none.
    double VzdalenostZa(int r) const {
        double d = 1e300;
        if (fCi - r > 0) d = std::min(d, fMx - (fM.X0 + (fCi - r) * fM.Krok));
        if (fCi + r < fM.Nx - 1) d = std::min(d, fM.X0 + (fCi + r + 1) * fM.Krok - fMx);
        if (fCj - r > 0) d = std::min(d, fMy - (fM.Y0 + (fCj - r) * fM.Krok));
        if (fCj + r < fM.Ny - 1) d = std::min(d, fM.Y0 + (fCj + r + 1) * fM.Krok - fMy);
        return d == 1e300 ? d : std::max(d, 0.0);
    }

    /// In contour mode, a lower bound of the keys in the rings from q on
    /// that divides each ring's distance by the largest height difference
    /// of its own cells, not of the whole reach: the key of a point far away
    /// but near the edge's height is large. aMez bounds the same keys by
    /// the whole reach's difference; a further ring whose distance alone,
    /// so divided, reaches the least bound so far cannot lower it.
    double MezKruhuVrstevnic(int q, double aMez) {
        double nejmensi = 1e300;
        for (int r = q; r <= fMaxKruh; ++r) {
            const double d = VzdalenostZa(r - 1);
            if (d == 1e300) break;
            const double zaklad = d * d + fL2 / 4;
            if (r > q && zaklad / fDelitelKruhu >= nejmensi) break;
            nejmensi = std::min(nejmensi, zaklad / std::max(1.0, RozdilKruhu(r)));
            if (nejmensi <= aMez) return aMez;
        }
        return nejmensi;
    }

    /// Ten times the largest height difference from the edge's mean height
    /// of the points in ring r (kept for the step: rings are asked again).
    double RozdilKruhu(int r) {
        if (size_t(r) < fRozdilyKruhu.size() && fRozdilyKruhu[size_t(r)] >= 0) return fRozdilyKruhu[size_t(r)];
        double v = 0;
        auto bunka = [&](int i, int j) {
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            if (fM.ZMin[c] > fM.ZMax[c]) return;  // no point
            v = std::max({v, std::fabs(fM.ZMax[c] - fZm), std::fabs(fM.ZMin[c] - fZm)});
        };
        const int i1 = std::max(fCi - r, 0), i2 = std::min(fCi + r, fM.Nx - 1);
        const int j1 = std::max(fCj - r + 1, 0), j2 = std::min(fCj + r - 1, fM.Ny - 1);
        for (int j : {fCj - r, fCj + r})
            if (j >= 0 && j < fM.Ny)
                for (int i = i1; i <= i2; ++i) bunka(i, j);
        for (int i : {fCi - r, fCi + r})
            if (i >= 0 && i < fM.Nx)
                for (int j = j1; j <= j2; ++j) bunka(i, j);
        if (size_t(r) >= fRozdilyKruhu.size()) fRozdilyKruhu.resize(size_t(r) + 1, -1);
        return fRozdilyKruhu[size_t(r)] = 10 * v;
    }

    /// Calls f for the cells from k1 to k2 of the row (aRadek) or column
    /// number c that meet one of the two circles, each once, in ascending order.
    template <class F>
    void UsekyKruhu(bool aRadek, int c, int k1, int k2, F&& f) const {
        const int n = aRadek ? fM.Ny : fM.Nx;
        if (c < 0 || c >= n || k1 > k2) return;
        const double lo = (aRadek ? fM.Y0 : fM.X0) + c * fM.Krok, hi = lo + fM.Krok;
        const double z0 = aRadek ? fM.X0 : fM.Y0;
        std::array<int, 4> u{1, 0, 1, 0};
        for (int k = 0; k < 2; ++k) {
            double od, po;
            if (!fOmezeni.UsekKruhu(k, aRadek, lo, hi, od, po)) continue;
            u[size_t(2 * k)] = std::max(k1, int(std::floor(std::max((od - z0) / fM.Krok, -1e9))));
            u[size_t(2 * k + 1)] = std::min(k2, int(std::floor(std::min((po - z0) / fM.Krok, 1e9))));
        }
        if (u[0] > u[1]) std::swap_ranges(u.begin(), u.begin() + 2, u.begin() + 2);
        if (u[2] <= u[3] && u[0] <= u[1]) {
            if (u[2] < u[0]) std::swap_ranges(u.begin(), u.begin() + 2, u.begin() + 2);
            if (u[2] <= u[1] + 1) {  // overlapping spans make one
                u[1] = std::max(u[1], u[3]);
                u[2] = 1;
                u[3] = 0;
            }
        }
        for (int i = u[0]; i <= u[1]; ++i) f(i);
        for (int i = u[2]; i <= u[3]; ++i) f(i);
    }

    static constexpr int kBlok = 8;
    /// After this many refused points the edges around the ends screen cells too.
    static constexpr int kOkoli = 16;
    int fVraceno = 0;

    /// Whether the block of kBlok x kBlok cells holding the cell is ruled out
    /// as a whole (once blocks are in use).
    bool BlokVynechan(int i, int j) {
        if (fBloky.empty()) return false;
        const int bi = i / kBlok, bj = j / kBlok;
        const int ri = bi - fCi / kBlok + fPulBloku, rj = bj - fCj / kBlok + fPulBloku;
        const int strana = 2 * fPulBloku + 1;
        if (ri < 0 || rj < 0 || ri >= strana || rj >= strana) return false;
        int8_t& v = fBloky[size_t(rj) * size_t(strana) + size_t(ri)];
        if (v < 0) {
            const double x1 = fM.X0 + bi * kBlok * fM.Krok, y1 = fM.Y0 + bj * kBlok * fM.Krok;
            const double x2 = fM.X0 + std::min((bi + 1) * kBlok, fM.Nx) * fM.Krok;
            const double y2 = fM.Y0 + std::min((bj + 1) * kBlok, fM.Ny) * fM.Krok;
            v = fOmezeni.VynechBunku(x1, y1, x2, y2) ? 1 : 0;
        }
        return v == 1;
    }

    void OtevriBunku(size_t c) {
        for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
            const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
            Vloz(tPolozkaHaldy(KlicKandidata(p[0], p[1], p[2], fA, fB, fVrstevnice, fZm), 1, k,
                               fM.BodyVBunkach[size_t(k)]));
        }
    }

    const tMrizkaPropojeni& fM;
    const tBodSite *fA, *fB;
    bool fVrstevnice;
    double fZm, fMx = 0, fMy = 0, fL2 = 0;
    int fCi = 0, fCj = 0;
    int fMaxKruh = 0;
    double fDelitelKruhu = 1;
    std::vector<double>& fRozdilyKruhu;  ///< per ring, -1 not yet known
    tOmezeniKroku& fOmezeni;
    std::vector<int8_t> fBloky;  ///< per block around the middle: -1 not tested, 0 kept, 1 ruled out
    int fPulBloku = 0;
    std::vector<tPolozkaHaldy>& fHalda;  ///< a heap by std::greater
    /// Blizke's last ring and bound (-1 before Blizke).
    int fBlizkeQ = -1;
    double fBlizkeMez = 1e300;

    void Vloz(const tPolozkaHaldy& p) {
        fHalda.push_back(p);
        std::push_heap(fHalda.begin(), fHalda.end(), std::greater<>());
    }
};

/// The growth itself, on the network: step after step at the shortest open
/// edge until none is left or the user stops the run.
tVysledekPropojeni RostSit(tSitBehu& sit, tMrizkaPropojeni& mrizka, tOmezeniKroku& omezeni, const tZacatekBehu& z,
                           tPrubehPropojeni& aPrubeh) {
    std::vector<tOtevrena<int32_t>> halda;
    halda.reserve(sit.E.size() + 3 * z.Kandidati.size());
    int64_t poradi = 0;
    auto vloz = [&](const tOtevrena<int32_t>& o) {
        halda.push_back(o);
        std::push_heap(halda.begin(), halda.end(), std::greater<>());
    };
    auto otevri = [&](int32_t e) { vloz({sit.Delka2(e), poradi++, e}); };
    {
        // the open edges come in list order, as the network's edges do
        size_t k = 0;
        for (size_t e = 0; e < sit.E.size() && k < z.Otevrene.size(); ++e)
            if (sit.E[e].prvek == z.Otevrene[k]) {
                otevri(int32_t(e));
                ++k;
            }
    }

    double zMin = 1e300, zMax = -1e300;
    for (int32_t i = 0; i < sit.PocetPlatnych; ++i) {
        zMin = std::min(zMin, sit.B[size_t(i)].Z);
        zMax = std::max(zMax, sit.B[size_t(i)].Z);
    }
    std::vector<tPolozkaHaldy> haldaKandidatu;
    std::vector<double> rozdilyKruhu;
    std::vector<tKlic> blizke, vybrane;
    std::vector<int32_t> mista;
    tOblastKroku oblast(mrizka, sit, z.a);
    double kruhPrijatych = 1;
    std::array<int32_t, 2> nove{};
    while (!halda.empty()) {
        // Each edge is in the heap once: it leaves it for its step and goes
        // back with the same key when it stays open.
        std::pop_heap(halda.begin(), halda.end(), std::greater<>());
        const tOtevrena<int32_t> nejkratsi = halda.back();
        halda.pop_back();
        const int32_t u = nejkratsi.u;
        if (sit.MoznaZmena(u)) sit.SpocitejSousedy(u);
        if ((sit.E[size_t(u)].sousedi & 3) == 2) continue;
        ++aPrubeh.PocetKroku;
        const int32_t iA = sit.E[size_t(u)].b1, iB = sit.E[size_t(u)].b2;
        const tBodSite* A = &sit.B[size_t(iA)];
        const tBodSite* B = &sit.B[size_t(iB)];
        const double zm = (A->Z + B->Z) / 2;
        const double L = std::sqrt(nejkratsi.d2);
        const double R = L / (2 * z.sinMin);
        omezeni.Zacni(A, B, R);

        int32_t kAC = -1, kBC = -1;  // the entries of A-C and B-C in A's and B's lists
        auto projde = [&](int32_t iC, double cx, double cy) {
            if (iC == iA || iC == iB) return false;
            // each inner angle between a pi and (1 - a) pi
            if (!VnitrniUhly(A->X, A->Y, B->X, B->Y, cx, cy, z.cosMinPi)) return false;
            if (omezeni.ZakrytBod(A, cx, cy) || omezeni.ZakrytBod(B, cx, cy)) return false;
            kAC = sit.Vstup(iA, iC);
            kBC = sit.Vstup(iB, iC);
            if (kAC >= 0 && kBC >= 0) return false;
            // Every test is a plain condition, so their order does not change
            // the result: a crossing refuses most of the points that get this far.
            // An edge that blocks the way screens the points behind it for the rest of the step.
            for (const tBodSite* V : {A, B})
                if (const int32_t e = mrizka.ProtinajiciUsecka(V->X, V->Y, cx, cy); e >= 0) {
                    omezeni.PridejZakryti(V, e);
                    return false;
                }
            const int32_t eAC = kAC >= 0 ? sit.U[size_t(iA)].hrany[size_t(kAC)].id : -1;
            const int32_t eBC = kBC >= 0 ? sit.U[size_t(iB)].hrany[size_t(kBC)].id : -1;
            // the angle to the nearest edge is bounded by the number a itself, in radians
            return !sit.UseckaPodUhlem(iA, cx, cy, eAC, z.cosMin) && !sit.UseckaPodUhlem(iB, cx, cy, eBC, z.cosMin) &&
                   !sit.UseckaPodUhlem(iC, A->X, A->Y, eAC, z.cosMin) &&
                   !sit.UseckaPodUhlem(iC, B->X, B->Y, eBC, z.cosMin);
        };

        int32_t iC = -1;
        tPoradiKandidatu poradiK(mrizka, A, B, z.Vrstevnice, zm, 2 * R + L + mrizka.Krok, zMin, zMax, omezeni,
                                 haldaKandidatu, rozdilyKruhu);
        // Most steps end among the nearest points, taken at once with the
        // triangles on the edge screening what lies behind them; the lazy
        // search goes on past them only when none passes. How many rings
        // follows the edge's length and how far the last steps had to go.
        omezeni.PouzijKlinyHrany(sit.E[size_t(u)].tr);
        poradiK.Blizke(std::max(int(std::ceil(L / mrizka.Krok)), int(kruhPrijatych + 0.5)), blizke);
        for (const tKlic& b : blizke) {
            const int32_t i = mrizka.BodyVBunkach[size_t(b.pozice)];
            const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(b.pozice)];
            if (projde(i, p[0], p[1])) {
                iC = i;
                break;
            }
        }
        const bool dlouhy = iC < 0;
        bool omezene = false;
        if (iC < 0) {
            // the faces around an end may leave only a few points to try
            omezene = oblast.Kandidati(iA, iB, u, omezeni.Stredy(), omezeni.R2(), mista);
            if (omezene) {
                const double mez = poradiK.MezBlizkych();
                vybrane.clear();
                for (int32_t k : mista) {
                    const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(k)];
                    // (a key that is not a number belongs to a point that passes no test)
                    if (const double klic = KlicKandidata(p[0], p[1], p[2], A, B, z.Vrstevnice, zm); klic >= mez)
                        vybrane.push_back({klic, k});
                }
                std::sort(vybrane.begin(), vybrane.end(), [&](const tKlic& x, const tKlic& y) {
                    return x.k != y.k ? x.k < y.k
                                      : mrizka.BodyVBunkach[size_t(x.pozice)] < mrizka.BodyVBunkach[size_t(y.pozice)];
                });
                vybrane.erase(std::unique(vybrane.begin(), vybrane.end(),
                                          [](const tKlic& x, const tKlic& y) { return x.pozice == y.pozice; }),
                              vybrane.end());
                for (const tKlic& b : vybrane) {
                    const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(b.pozice)];
                    if (projde(mrizka.BodyVBunkach[size_t(b.pozice)], p[0], p[1])) {
                        iC = mrizka.BodyVBunkach[size_t(b.pozice)];
                        break;
                    }
                }
            }
        }
        if (iC < 0 && !omezene) {
            poradiK.Zacni();
            for (int32_t k = poradiK.Dalsi(); k >= 0; k = poradiK.Dalsi()) {
                const int32_t i = mrizka.BodyVBunkach[size_t(k)];
                const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(k)];
                if (projde(i, p[0], p[1])) {
                    iC = i;
                    break;
                }
            }
        }

        if (iC >= 0) {
            // steps that went past the nearest rings ask for more of them
            kruhPrijatych = dlouhy ? std::min(kruhPrijatych + 0.5, 8.0) : std::max(kruhPrijatych - 0.05, 1.0);
            size_t novych = 0;
            for (auto [P, k] : {std::pair{iA, kAC}, std::pair{iB, kBC}}) {
                if (k >= 0) continue;
                const int32_t n = sit.NovaHrana(P, iC);
                mrizka.PridanaUsecka(n);
                // tUseckaTerenu::DoplnTrojuhelniky of the new edge P -> C
                for (auto [X, Y] : {std::pair{P, iC}, std::pair{iC, P}})
                    if (const int32_t c = sit.Uzavira(X, Y);
                        c >= 0 && !mrizka.NejakyBodVTrojuhelniku(X, Y, c) && !sit.TrojExistuje(P, iC, c))
                        sit.NovyTroj(X, Y, c);
                nove[novych++] = n;
            }
            for (size_t k = 0; k < novych; ++k) {
                sit.SpocitejSousedy(nove[k]);
                if ((sit.E[size_t(nove[k])].sousedi & 3) == 2)
                    sit.E[size_t(nove[k])].sousedi |= 8;
                else
                    otevri(nove[k]);
            }
            if (sit.MoznaZmena(u)) sit.SpocitejSousedy(u);
            if ((sit.E[size_t(u)].sousedi & 3) == 2)
                sit.E[size_t(u)].sousedi |= 8;
            else
                vloz(nejkratsi);
        } else
            sit.E[size_t(u)].sousedi |= 8;
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}

/// From this many valid points on a run makes its objects on a second thread.
constexpr int32_t kVyrobaOd = 200;

tVysledekPropojeni PropojSiti(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh) {
    tSitBehu sit(aTeren, z.Kandidati);
    // a run of some size makes its objects on a second thread meanwhile
    std::unique_ptr<tVyrobaPrvku> vyroba;
    if (sit.PocetPlatnych >= kVyrobaOd) {
        vyroba = std::make_unique<tVyrobaPrvku>(sit.Prvky, aTeren.Prvky, aVolby.Vyhladit,
                                                5 * size_t(sit.PocetPlatnych) + 4096);
        sit.Vyroba = vyroba.get();
    }
    tMrizkaPropojeni mrizka(sit);
    tOmezeniKroku omezeni(mrizka, sit);
    // What was built stays, also when the run is stopped or fails.
    tVysledekPropojeni v;
    try {
        v = RostSit(sit, mrizka, omezeni, z, aPrubeh);
    } catch (...) {
        sit.Predej(aVolby, aPrubeh);
        throw;
    }
    sit.Predej(aVolby, aPrubeh);
    return v;
}

}  // namespace

void PocetUsecekABodu(const tTeren& aTeren, int32_t& aUsecek, int32_t& aBodu) {
    aUsecek = aBodu = 0;
    for (tObjektQv* p : aTeren.Prvky)
        if (dynamic_cast<tUseckaTerenu*>(p))
            ++aUsecek;
        else if (auto* b = dynamic_cast<tBodTerenu*>(p); b && !b->Pomocny)
            ++aBodu;
}

tVysledekPropojeni PropojVsechnyBody(tTeren& aTeren, const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh,
                                     bool aIndexy) {
    int32_t usecek = 0, bodu = 0;
    PocetUsecekABodu(aTeren, usecek, bodu);
    if (usecek == 0) return tVysledekPropojeni::vpZadnaUsecka;
    if (bodu < 3) return tVysledekPropojeni::vpMaloBodu;

    tZacatekBehu z;
    z.Vrstevnice = aVolby.Vrstevnice;
    z.a = std::clamp(aVolby.MinUhel, 0.1, 60.0) / 180;
    // Points that see A-B under at least the smallest angle lie within two
    // circles through A and B of radius L / (2 sin(a pi)).
    z.sinMin = std::sin(z.a * kPi);
    z.cosMinPi = std::cos(z.a * kPi);
    z.cosMin = std::cos(z.a);
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* bod = dynamic_cast<tBodTerenu*>(p); bod && !bod->Pomocny) z.Kandidati.push_back(bod);
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) {
            u->DohledejBody();
            u->SpocitejSousedy();
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else if (u->Bod1 && u->Bod2)  // an edge without both points takes no part
                z.Otevrene.push_back(u);
        }
    if ((aPrubeh.PrilisBlizky = PrilisBlizkyBod(z.Kandidati))) return tVysledekPropojeni::vpPrilisBlizkeBody;

    struct tUklid {
        tTeren& t;
        ~tUklid() { t.ZneplatniSerazeni(); }
    } uklid{aTeren};
    return aIndexy ? PropojSiti(aTeren, aVolby, z, aPrubeh) : PropojPlne(aTeren, aVolby, z, aPrubeh);
}
