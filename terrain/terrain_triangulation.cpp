#include "terrain/terrain_triangulation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/plane_geometry.h"
#include "terrain/terrain_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlizkeBody = 1e-4;

/// A regular grid over the valid points (fixed) and the edges (growing).
class tMrizkaPropojeni : public tTeren::iPracovniIndexy {
public:
    tMrizkaPropojeni(const std::vector<tBodTerenu*>& aBody, tTeren& aTeren) : fBody(aBody) {
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        for (const tBodTerenu* b : aBody) {
            x1 = std::min(x1, b->X);
            y1 = std::min(y1, b->Y);
            x2 = std::max(x2, b->X);
            y2 = std::max(y2, b->Y);
        }
        for (tObjektQv* p : aTeren.Prvky)
            if (auto* u = dynamic_cast<tUseckaTerenu*>(p); u && u->Bod1 && u->Bod2)
                for (const tBodTerenu* b : {u->Bod1, u->Bod2}) {
                    x1 = std::min(x1, b->X);
                    y1 = std::min(y1, b->Y);
                    x2 = std::max(x2, b->X);
                    y2 = std::max(y2, b->Y);
                }
        const double w = std::max(x2 - x1, 1e-6), h = std::max(y2 - y1, 1e-6);
        // About two points per cell, at most 2048 cells a side.
        Krok = std::max({std::sqrt(2 * w * h / double(std::max<size_t>(aBody.size(), 1))), w / 2048, h / 2048});
        Nx = std::clamp(int(w / Krok) + 1, 1, 2049);
        Ny = std::clamp(int(h / Krok) + 1, 1, 2049);
        X0 = x1;
        Y0 = y1;
        const size_t nb = size_t(Nx) * size_t(Ny);
        Zacatky.assign(nb + 1, 0);
        for (const tBodTerenu* b : aBody) ++Zacatky[Bunka(b->X, b->Y) + 1];
        for (size_t k = 1; k <= nb; ++k) Zacatky[k] += Zacatky[k - 1];
        BodyVBunkach.resize(aBody.size());
        std::vector<int32_t> plneni(Zacatky.begin(), Zacatky.end() - 1);
        ZMin.assign(nb, 1e300);
        ZMax.assign(nb, -1e300);
        for (size_t i = 0; i < aBody.size(); ++i) {
            const size_t c = Bunka(aBody[i]->X, aBody[i]->Y);
            BodyVBunkach[size_t(plneni[c]++)] = int32_t(i);
            ZMin[c] = std::min(ZMin[c], aBody[i]->Z);
            ZMax[c] = std::max(ZMax[c], aBody[i]->Z);
        }
        Usecky.resize(nb);
        for (tObjektQv* p : aTeren.Prvky)
            if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) PridanaUsecka(u);
    }

    int Sloupec(double x) const { return std::clamp(int(std::floor((x - X0) / Krok)), 0, Nx - 1); }
    int Radek(double y) const { return std::clamp(int(std::floor((y - Y0) / Krok)), 0, Ny - 1); }
    size_t Bunka(double x, double y) const { return size_t(Radek(y)) * size_t(Nx) + size_t(Sloupec(x)); }

    void PridanaUsecka(tUseckaTerenu* u) override {
        if (!u->Bod1 || !u->Bod2) return;
        ProjdiBunkyUsecky(u->Bod1->X, u->Bod1->Y, u->Bod2->X, u->Bod2->Y, [&](size_t c) { Usecky[c].push_back(u); });
        Znamky.push_back(0);
        Indexy[u] = int32_t(Znamky.size() - 1);
    }

    bool NejakaUseckaProtina(double x1, double y1, double x2, double y2, const tUseckaTerenu* aKrome) const override {
        ++Razitko;
        bool nasel = false;
        ProjdiBunkyUsecky(x1, y1, x2, y2, [&](size_t c) {
            if (nasel) return;
            for (tUseckaTerenu* u : Usecky[c]) {
                int32_t& z = Znamky[size_t(Indexy.find(u)->second)];
                if (z == Razitko) continue;
                z = Razitko;
                if (u != aKrome && u->ProtinaSeS(x1, y1, x2, y2)) {
                    nasel = true;
                    return;
                }
            }
        });
        return nasel;
    }

    bool NejakyBodVTrojuhelniku(const tBodTerenu* p, const tBodTerenu* q, const tBodTerenu* r) const override {
        const int i1 = Sloupec(std::min({p->X, q->X, r->X})), i2 = Sloupec(std::max({p->X, q->X, r->X}));
        const int j1 = Radek(std::min({p->Y, q->Y, r->Y})), j2 = Radek(std::max({p->Y, q->Y, r->Y}));
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j) * size_t(Nx) + size_t(i);
                for (int32_t k = Zacatky[c]; k < Zacatky[c + 1]; ++k) {
                    const tBodTerenu* b = fBody[size_t(BodyVBunkach[size_t(k)])];
                    if (b == p || b == q || b == r || b->JeOdstranovan) continue;
                    if (PointInTriangle(b->X, b->Y, p->X, p->Y, q->X, q->Y, r->X, r->Y)) return true;
                }
            }
        return false;
    }

    /// Every cell the segment may pass through, row by row, with a margin of one cell.
    template <class F>
    void ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, F&& f) const {
        const int j1 = Radek(std::min(y1, y2)), j2 = Radek(std::max(y1, y2));
        for (int j = std::max(j1 - 1, 0); j <= std::min(j2 + 1, Ny - 1); ++j) {
            const double ya = Y0 + j * Krok, yb = ya + Krok;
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
            const int i1 = std::max(Sloupec(xa) - 1, 0), i2 = std::min(Sloupec(xb) + 1, Nx - 1);
            for (int i = i1; i <= i2; ++i) f(size_t(j) * size_t(Nx) + size_t(i));
        }
    }

    const std::vector<tBodTerenu*>& fBody;
    double X0 = 0, Y0 = 0, Krok = 1;
    int Nx = 1, Ny = 1;
    std::vector<int32_t> Zacatky, BodyVBunkach;
    std::vector<double> ZMin, ZMax;
    std::vector<std::vector<tUseckaTerenu*>> Usecky;
    std::unordered_map<const tUseckaTerenu*, int32_t> Indexy;
    mutable std::vector<int32_t> Znamky;
    mutable int32_t Razitko = 0;
};

/// The fractional part of an angle over pi, as the inner angle test takes it.
double ZlomekUhlu(double uhel) {
    const double v = uhel / kPi + 10;
    return v - std::floor(v);
}

struct tKlic {
    double k;
    int32_t pozice;
};

/// The sort key of a candidate for the edge A-B.
double KlicKandidata(const tBodTerenu* P, const tBodTerenu* A, const tBodTerenu* B, bool vrstevnice, double zm) {
    const double da = (P->X - A->X) * (P->X - A->X) + (P->Y - A->Y) * (P->Y - A->Y);
    const double db = (P->X - B->X) * (P->X - B->X) + (P->Y - B->Y) * (P->Y - B->Y);
    double k = std::max(da, db);
    if (vrstevnice) {
        const double g = 10 * std::fabs(P->Z - zm);
        if (g > 0.1) k /= g;
    }
    return k;
}

/// The candidates of one step in the order of their keys (ties by their
/// position among the valid points), found lazily through the grid: cells
/// are opened ring by ring around the edge's middle and give up their points
/// only when no unopened cell can hold a smaller key.
class tPoradiKandidatu {
public:
    tPoradiKandidatu(const tMrizkaPropojeni& m, const std::vector<tBodTerenu*>& body, const tBodTerenu* A,
                     const tBodTerenu* B, bool vrstevnice, double zm, double polomer, double zMin, double zMax)
        : fM(m), fBody(body), fA(A), fB(B), fVrstevnice(vrstevnice), fZm(zm) {
        fMx = (A->X + B->X) / 2;
        fMy = (A->Y + B->Y) / 2;
        fCi = m.Sloupec(fMx);
        fCj = m.Radek(fMy);
        fMaxKruh = std::max({fCi, m.Nx - 1 - fCi, fCj, m.Ny - 1 - fCj});
        // No point farther than the radius from the middle can pass the angle tests.
        fMaxKruh = std::min<double>(fMaxKruh, std::ceil(polomer / m.Krok) + 1);
        if (vrstevnice) {
            const double gmax = 10 * std::max(std::fabs(zMax - zm), std::fabs(zMin - zm));
            fDelitelKruhu = std::max(1.0, gmax);
        }
        PridejKruh(0);
    }

    /// The next candidate, -1 when none is left.
    int32_t Dalsi() {
        while (!fHalda.empty()) {
            const tPolozka p = fHalda.top();
            fHalda.pop();
            if (p.druh == 1) return p.index;
            if (p.druh == 0)
                OtevriBunku(size_t(p.index));
            else
                PridejKruh(p.index);
        }
        return -1;
    }

private:
    struct tPolozka {
        double k;
        int druh;  ///< 0 cell, 2 ring, 1 point: cells and rings before points of the same key
        int32_t index;
        int32_t poradi;
        bool operator>(const tPolozka& o) const {
            if (k != o.k) return k > o.k;
            const int a = druh == 1 ? 1 : 0, b = o.druh == 1 ? 1 : 0;
            if (a != b) return a > b;
            return poradi > o.poradi;
        }
    };

    void PridejKruh(int r) {
        if (r > fMaxKruh) return;
        auto bunka = [&](int i, int j) {
            if (i < 0 || j < 0 || i >= fM.Nx || j >= fM.Ny) return;
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            if (fM.Zacatky[c] == fM.Zacatky[c + 1]) return;
            const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
            const double bx2 = bx1 + fM.Krok, by2 = by1 + fM.Krok;
            auto d2 = [&](const tBodTerenu* P) {
                const double dx = std::max({bx1 - P->X, 0.0, P->X - bx2});
                const double dy = std::max({by1 - P->Y, 0.0, P->Y - by2});
                return dx * dx + dy * dy;
            };
            double lb = std::max(d2(fA), d2(fB));
            if (fVrstevnice) {
                const double g = 10 * std::max(std::fabs(fM.ZMin[c] - fZm), std::fabs(fM.ZMax[c] - fZm));
                lb /= std::max(1.0, g);
            }
            fHalda.push({lb * (1 - 1e-12), 0, int32_t(c), 0});
        };
        if (r == 0)
            bunka(fCi, fCj);
        else {
            for (int i = fCi - r; i <= fCi + r; ++i) {
                bunka(i, fCj - r);
                bunka(i, fCj + r);
            }
            for (int j = fCj - r + 1; j <= fCj + r - 1; ++j) {
                bunka(fCi - r, j);
                bunka(fCi + r, j);
            }
        }
        // Every point of the next ring is at least r cells from the middle,
        // and a key is never below the squared distance from the middle.
        const double d = r * fM.Krok;
        fHalda.push({d * d / fDelitelKruhu * (1 - 1e-12), 2, r + 1, 0});
    }

    void OtevriBunku(size_t c) {
        for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
            const int32_t i = fM.BodyVBunkach[size_t(k)];
            fHalda.push({KlicKandidata(fBody[size_t(i)], fA, fB, fVrstevnice, fZm), 1, i, i});
        }
    }

    const tMrizkaPropojeni& fM;
    const std::vector<tBodTerenu*>& fBody;
    const tBodTerenu *fA, *fB;
    bool fVrstevnice;
    double fZm, fMx = 0, fMy = 0;
    int fCi = 0, fCj = 0;
    int fMaxKruh = 0;
    double fDelitelKruhu = 1;
    std::priority_queue<tPolozka, std::vector<tPolozka>, std::greater<>> fHalda;
};

/// The first pair of valid points closer than 1e-4 m in both coordinates
/// (each point against every point before it): the later one, or nullptr.
tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body) {
    std::unordered_map<int64_t, std::vector<int32_t>> bunky;
    bunky.reserve(body.size() * 2);
    auto klic = [](int64_t i, int64_t j) { return i * 0x1F3D5B79 + j; };
    for (size_t n = 0; n < body.size(); ++n) {
        const tBodTerenu* b = body[n];
        const int64_t i = int64_t(std::floor(b->X / kBlizkeBody)), j = int64_t(std::floor(b->Y / kBlizkeBody));
        for (int64_t di = -1; di <= 1; ++di)
            for (int64_t dj = -1; dj <= 1; ++dj) {
                auto it = bunky.find(klic(i + di, j + dj));
                if (it == bunky.end()) continue;
                for (int32_t m : it->second)
                    if (std::fabs(body[size_t(m)]->X - b->X) < kBlizkeBody &&
                        std::fabs(body[size_t(m)]->Y - b->Y) < kBlizkeBody)
                        return body[n];
            }
        bunky[klic(i, j)].push_back(int32_t(n));
    }
    return nullptr;
}

struct tOtevrena {
    double d2;
    int64_t poradi;
    tUseckaTerenu* u;
    bool operator>(const tOtevrena& o) const { return d2 != o.d2 ? d2 > o.d2 : poradi > o.poradi; }
};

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

    const double M = std::clamp(aVolby.MinUhel, 0.1, 60.0);
    const double a = M / 180, b = 1 - a;

    std::vector<tBodTerenu*> kandidati;
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* bod = dynamic_cast<tBodTerenu*>(p); bod && !bod->Pomocny) kandidati.push_back(bod);

    // The open list as a heap by (squared length, order of joining).
    std::priority_queue<tOtevrena, std::vector<tOtevrena>, std::greater<>> halda;
    std::unordered_set<tUseckaTerenu*> otevrene;
    int64_t poradi = 0;
    auto otevri = [&](tUseckaTerenu* u) {
        otevrene.insert(u);
        halda.push({u->Delka2(), poradi++, u});
    };
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) {
            u->DohledejBody();
            u->SpocitejSousedy();
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else
                otevri(u);
        }

    if ((aPrubeh.PrilisBlizky = PrilisBlizkyBod(kandidati))) return tVysledekPropojeni::vpPrilisBlizkeBody;

    std::unique_ptr<tMrizkaPropojeni> mrizka;
    if (aIndexy) mrizka = std::make_unique<tMrizkaPropojeni>(kandidati, aTeren);
    aTeren.PracovniIndexy = mrizka.get();
    struct tUklid {
        tTeren& t;
        ~tUklid() {
            t.PracovniIndexy = nullptr;
            t.ZneplatniSerazeni();
        }
    } uklid{aTeren};

    // Points that see A-B under at least the smallest angle lie within two
    // circles through A and B of radius L / (2 sin(a pi)).
    const double sinMin = std::sin(a * kPi);

    double zMin = 1e300, zMax = -1e300;
    for (const tBodTerenu* k : kandidati) {
        zMin = std::min(zMin, k->Z);
        zMax = std::max(zMax, k->Z);
    }
    std::vector<tKlic> poradiVse;
    while (!halda.empty()) {
        tUseckaTerenu* u = halda.top().u;
        if (!otevrene.count(u)) {
            halda.pop();
            continue;
        }
        u->SpocitejSousedy();
        if ((u->Sousedi & 3) == 2) {
            otevrene.erase(u);
            halda.pop();
            continue;
        }
        ++aPrubeh.PocetKroku;
        tBodTerenu* A = u->Bod1;
        tBodTerenu* B = u->Bod2;
        const double zm = (A->Z + B->Z) / 2;

        int32_t eAC = -1, eBC = -1;
        auto projde = [&](tBodTerenu* C) {
            if (C == A || C == B) return false;
            eAC = A->DEJIDUSECKY(C->IdPrvku());
            eBC = B->DEJIDUSECKY(C->IdPrvku());
            if (eAC >= 0 && eBC >= 0) return false;
            auto vRozsahu = [&](double f) { return f >= a && f <= b; };
            if (!vRozsahu(ZlomekUhlu(AngleBetweenVectors(A->X - C->X, A->Y - C->Y, B->X - C->X, B->Y - C->Y))) ||
                !vRozsahu(ZlomekUhlu(AngleBetweenVectors(B->X - A->X, B->Y - A->Y, C->X - A->X, C->Y - A->Y))) ||
                !vRozsahu(ZlomekUhlu(AngleBetweenVectors(A->X - B->X, A->Y - B->Y, C->X - B->X, C->Y - B->Y))))
                return false;
            int32_t id = 0;
            if (A->DejUhelNejblizsiUsecky(C->X, C->Y, eAC, id) < a) return false;
            if (B->DejUhelNejblizsiUsecky(C->X, C->Y, eBC, id) < a) return false;
            if (C->DejUhelNejblizsiUsecky(A->X, A->Y, eAC, id) < a) return false;
            if (C->DejUhelNejblizsiUsecky(B->X, B->Y, eBC, id) < a) return false;
            if (aTeren.NejakaUseckaProtina(A->X, A->Y, C->X, C->Y, nullptr)) return false;
            if (aTeren.NejakaUseckaProtina(B->X, B->Y, C->X, C->Y, nullptr)) return false;
            return true;
        };

        tBodTerenu* C = nullptr;
        if (mrizka) {
            const double L = std::sqrt(u->Delka2());
            const double R = L / (2 * sinMin);
            tPoradiKandidatu poradiK(*mrizka, kandidati, A, B, aVolby.Vrstevnice, zm, 2 * R + L + mrizka->Krok, zMin,
                                     zMax);
            for (int32_t i = poradiK.Dalsi(); i >= 0; i = poradiK.Dalsi())
                if (projde(kandidati[size_t(i)])) {
                    C = kandidati[size_t(i)];
                    break;
                }
        } else {
            poradiVse.clear();
            for (size_t i = 0; i < kandidati.size(); ++i)
                poradiVse.push_back({KlicKandidata(kandidati[i], A, B, aVolby.Vrstevnice, zm), int32_t(i)});
            std::sort(poradiVse.begin(), poradiVse.end(),
                      [](const tKlic& x, const tKlic& y) { return x.k != y.k ? x.k < y.k : x.pozice < y.pozice; });
            for (const tKlic& k : poradiVse)
                if (projde(kandidati[size_t(k.pozice)])) {
                    C = kandidati[size_t(k.pozice)];
                    break;
                }
        }

        if (C) {
            std::vector<tUseckaTerenu*> nove;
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
                if (mrizka) mrizka->PridanaUsecka(nu);
                P->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                C->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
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
            if ((u->Sousedi & 3) == 2) {
                u->Sousedi |= 8;
                otevrene.erase(u);
            }
        } else {
            u->Sousedi |= 8;
            otevrene.erase(u);
        }
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}
