#include "terrain/triangulation_fast_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "terrain/terrain_model.h"
#include "terrain/triangulation_candidate_ahead.h"
#include "terrain/triangulation_candidate_search.h"
#include "terrain/triangulation_element_maker.h"
#include "terrain/triangulation_face_region.h"
#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"
#include "terrain/triangulation_step_bounds.h"

namespace triangulation_detail {

int32_t PridejHranu(tSitBehu& sit, tMrizkaPropojeni& mrizka, int32_t P, int32_t C, bool aProverena) {
    const int32_t n = sit.NovaHrana(P, C);
    mrizka.PridanaUsecka(n, aProverena);
    for (auto [X, Y] : {std::pair{P, C}, std::pair{C, P}})
        if (const int32_t c = sit.Uzavira(X, Y);
            c >= 0 && !mrizka.NejakyBodVTrojuhelniku(X, Y, c) && !sit.TrojExistuje(P, C, c))
            sit.NovyTroj(X, Y, c);
    return n;
}

namespace {

/// The most rings of the nearest points that an edge's length asks for.
constexpr int kKruhuNaDelku = 4;
/// From this ring on the lazy search asks the faces with a gap left open.
constexpr int kKruhuPredVyseci = 3;
/// The second thread makes the list of the next step up to so many rings:
/// one of more takes longer than the end of the step before it leaves.
constexpr int kKruhuPredem = 2;

/// The growth itself, on the network: step after step at the shortest open
/// edge until none is left or the user stops the run.
tVysledekPropojeni RostSit(tSitBehu& sit, tMrizkaPropojeni& mrizka, tOmezeniKroku& omezeni, const tZacatekBehu& z,
                           tPrubehPropojeni& aPrubeh, tBlizkePredem* predem) {
    // (each edge joins the heap once with its number: fewer than edges there are)
    using tOtevrenaSite = tOtevrena<int32_t, int32_t>;
    static_assert(sizeof(tOtevrenaSite) == 16);
    tVelkyVektor<tOtevrenaSite> halda;
    halda.reserve(sit.E.size() + 3 * z.Kandidati.size());
    int32_t poradi = 0;
    auto vloz = [&](const tOtevrenaSite& o) {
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

    double zMin, zMax;
    sit.RozsahVysek(zMin, zMax);
    std::vector<tPolozkaHaldy> haldaKandidatu;
    std::vector<double> rozdilyKruhu;
    std::vector<tKlic> blizke, vybrane;
    std::vector<int32_t> mista;
    tOblastKroku oblast(mrizka, sit, z.a);
    double kruhPrijatych = 1;
    std::array<int32_t, 2> nove{};
    // How many rings of the nearest points an edge of this squared length
    // takes, with aPrijatych rings asked for by the last steps.
    auto kruhu = [&](double d2, double aPrijatych) {
        return std::max(std::min(int(std::ceil(std::sqrt(d2) / mrizka.Krok)), kKruhuNaDelku), int(aPrijatych + 0.5));
    };
    // the places of the second thread's lists: two by turns for the heap's
    // first edge, one for the edge most likely next once the step is done
    int mistoDalsi = 0;
    constexpr int kMistoNovych = 2;
    static_assert(tBlizkePredem::kMist == 3);
    while (!halda.empty()) {
        // Each edge is in the heap once: it leaves it for its step and goes
        // back with the same key when it stays open.
        std::pop_heap(halda.begin(), halda.end(), std::greater<>());
        const tOtevrenaSite nejkratsi = halda.back();
        halda.pop_back();
        // the edge that most likely comes next: its data are fetched meanwhile
        const int32_t dalsi = halda.empty() ? -1 : halda.front().u;
        if (dalsi >= 0) __builtin_prefetch(&sit.E[size_t(dalsi)]);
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

        const double ab = DelkaAB(A->X, A->Y, B->X, B->Y);
        int32_t kAC = -1, kBC = -1;  // the entries of A-C and B-C in A's and B's lists
        // the places of A and B in the grid (an auxiliary point has none)
        const int32_t mistoA = iA < sit.PocetPlatnych ? mrizka.PoziceBodu[size_t(iA)] : -1;
        const int32_t mistoB = iB < sit.PocetPlatnych ? mrizka.PoziceBodu[size_t(iB)] : -1;
        // The tests after those of the place alone (it is not A or B, each
        // inner angle between a pi and (1 - a) pi).
        auto projdeDal = [&](int32_t iC, double cx, double cy) {
            if (omezeni.ZakrytBod(A, cx, cy) || omezeni.ZakrytBod(B, cx, cy)) return false;
            kAC = sit.Vstup(iA, iC);
            kBC = sit.Vstup(iB, iC);
            if (kAC >= 0 && kBC >= 0) return false;
            // Every test is a plain condition, so their order does not change
            // the result: a crossing refuses most of the points that get this far.
            // An edge that blocks the way screens the points behind it for the rest of the step.
            // (an edge that exists already was mostly tested as it was made)
            for (const tBodSite* V : {A, B})
                if (const int32_t k = V == A ? kAC : kBC,
                    e = mrizka.ProtinajiciUsecka(V->X, V->Y, cx, cy,
                                                 k >= 0 ? sit.U[size_t(V == A ? iA : iB)].hrany[size_t(k)].e : -1);
                    e >= 0) {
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
        // The point at the place k of the grid, when it passes; -1 otherwise.
        // Most places fail before the point's number is read, which is
        // then seldom waited for.
        auto projdeMisto = [&](int32_t k) {
            const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(k)];
            if (k == mistoA || k == mistoB || !VnitrniUhly(A->X, A->Y, B->X, B->Y, ab, p[0], p[1], z.cosMinPi))
                return -1;
            const int32_t i = mrizka.BodyVBunkach[size_t(k)];
            return projdeDal(i, p[0], p[1]) ? i : -1;
        };

        int32_t iC = -1;
        tPoradiKandidatu poradiK(mrizka, A, B, z.Vrstevnice, zm, 2 * R + L + mrizka.Krok, zMin, zMax, omezeni,
                                 haldaKandidatu, rozdilyKruhu);
        // Most steps end among the nearest points, taken at once with the
        // triangles on the edge screening what lies behind them; the lazy
        // search goes on past them only when none passes. How many rings
        // follows the edge's length and how far the last steps had to go;
        // a long edge takes no more than a few rings for its length: the
        // rings of all its points would be keyed and sorted whole, while
        // the lazy search, whose cells the wedges screen, opens few of them.
        omezeni.PouzijKlinyHrany(sit.E[size_t(u)].tr);
        const int q = kruhu(nejkratsi.d2, kruhPrijatych);
        int qPredem = 0;
        double mezPredem = 0;
        int cteneMisto = -1;
        const std::vector<tKlic>* prvni = predem ? predem->Vezmi(u, q, qPredem, mezPredem, cteneMisto) : nullptr;
        if (prvni)
            poradiK.PrevzateBlizke(qPredem, mezPredem);
        else {
            poradiK.Blizke(q, blizke);
            prvni = &blizke;
        }
        // The heap's first edge is the next step's unless a new edge is
        // shorter: its list is made during this step, for the ring count of
        // a step that ends among the nearest points, in a place not read now.
        int32_t dalsiZadana = -1;
        int dalsiQ = 0;
        if (predem && dalsi >= 0) {
            if (cteneMisto == mistoDalsi) mistoDalsi ^= 1;
            dalsiQ = kruhu(halda.front().d2, std::max(kruhPrijatych - 0.05, 1.0));
            if (!predem->Zadano(dalsi, dalsiQ)) {
                predem->Zadej(mistoDalsi, dalsi, sit.E[size_t(dalsi)].b1, sit.E[size_t(dalsi)].b2, dalsiQ);
                mistoDalsi ^= 1;
            }
            dalsiZadana = dalsi;
        }
        for (const tKlic& b : *prvni)
            if ((iC = projdeMisto(b.pozice)) >= 0) break;
        const bool dlouhy = iC < 0;
        // The first of the places (sorted by key and position) that passes,
        // of those with keys from aOd on: the points below were tried.
        auto prvniZMist = [&](double aOd) {
            vybrane.clear();
            for (int32_t k : mista) {
                const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(k)];
                // (a key that is not a number belongs to a point that passes no test)
                if (const double klic = KlicKandidata(p[0], p[1], p[2], A, B, z.Vrstevnice, zm); klic >= aOd)
                    vybrane.push_back({klic, k});
            }
            std::sort(vybrane.begin(), vybrane.end(), [&](const tKlic& x, const tKlic& y) {
                return x.k != y.k ? x.k < y.k
                                  : mrizka.PoradiVBunkach[size_t(x.pozice)] < mrizka.PoradiVBunkach[size_t(y.pozice)];
            });
            vybrane.erase(std::unique(vybrane.begin(), vybrane.end(),
                                      [](const tKlic& x, const tKlic& y) { return x.pozice == y.pozice; }),
                          vybrane.end());
            for (const tKlic& b : vybrane)
                if (const int32_t i = projdeMisto(b.pozice); i >= 0) return i;
            return -1;
        };
        // the faces around an end may leave only a few points to try
        if (iC < 0 && oblast.Kandidati(iA, iB, u, omezeni.Stredy(), omezeni.R2(), mista))
            iC = prvniZMist(poradiK.MezBlizkych());
        else if (iC < 0) {
            poradiK.Zacni();
            // A search that goes far asks the faces once more, now letting an
            // end have one gap that is not bounded: what the lazy search gave
            // so far came in the order of the keys and did not pass. (In
            // contour mode the keys of the gap's far points rank too many of
            // them first: the lazy search is cheaper there.)
            bool vysec = z.Vrstevnice;
            for (int32_t k = poradiK.Dalsi(); k >= 0; k = poradiK.Dalsi()) {
                if ((iC = projdeMisto(k)) >= 0) break;
                const std::array<double, 3>& p = mrizka.XYZVBunkach[size_t(k)];
                if (!vysec && poradiK.Kruh() >= kKruhuPredVyseci) {
                    vysec = true;
                    if (oblast.Kandidati(iA, iB, u, omezeni.Stredy(), omezeni.R2(), mista, true)) {
                        iC = prvniZMist(KlicKandidata(p[0], p[1], p[2], A, B, z.Vrstevnice, zm));
                        break;
                    }
                }
            }
        }

        if (iC >= 0) {
            // steps that went past the nearest rings ask for more of them
            kruhPrijatych = dlouhy ? std::min(kruhPrijatych + 0.5, 8.0) : std::max(kruhPrijatych - 0.05, 1.0);
            if (predem) {
                // The next step is at the shortest of the heap's first edge
                // and the new ones (which come after it on equal lengths),
                // unless it closes meanwhile: a list asked for now has little
                // time, so only for few rings.
                int32_t e = dalsi, p = -1, c = -1;
                double d2 = dalsi >= 0 ? halda.front().d2 : 1e300;
                if (dalsi >= 0) {
                    p = sit.E[size_t(dalsi)].b1;
                    c = sit.E[size_t(dalsi)].b2;
                }
                const tBodSite& C = sit.B[size_t(iC)];
                int32_t nova = int32_t(sit.E.size());  // the new edges' places, in the order made
                for (auto [P, k] : {std::pair{iA, kAC}, std::pair{iB, kBC}}) {
                    if (k >= 0) continue;
                    const tBodSite& V = sit.B[size_t(P)];
                    const double dx = C.X - V.X, dy = C.Y - V.Y;
                    if (const double d = dx * dx + dy * dy; d < d2) {
                        d2 = d;
                        e = nova;
                        p = P;
                        c = iC;
                    }
                    ++nova;
                }
                if (const int qn = kruhu(d2, kruhPrijatych);
                    p >= 0 && (e != dalsiZadana || qn != dalsiQ) && qn <= kKruhuPredem)
                    predem->Zadej(kMistoNovych, e, p, c, qn);
            }
            size_t novych = 0;
            for (auto [P, k] : {std::pair{iA, kAC}, std::pair{iB, kBC}}) {
                if (k >= 0) continue;
                nove[novych++] = PridejHranu(sit, mrizka, P, iC, true);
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
        } else {
            sit.E[size_t(u)].sousedi |= 8;
            if (predem && dalsi >= 0)
                if (const int qn = kruhu(halda.front().d2, kruhPrijatych); qn != dalsiQ && qn <= kKruhuPredem)
                    predem->Zadej(kMistoNovych, dalsi, sit.E[size_t(dalsi)].b1, sit.E[size_t(dalsi)].b2, qn);
        }
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}

/// From this many valid points on a run makes its objects on a second thread.
constexpr int32_t kVyrobaOd = 200;

}  // namespace

tVysledekPropojeni PropojSiti(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh) {
    const bool velky = int32_t(z.Kandidati.size()) >= kVyrobaOd;
    tSitBehu sit(aTeren, z.Kandidati, velky);
    tMrizkaPropojeni mrizka(sit);
    if (z.Vrstevnice) mrizka.PripravRozsahyVysek();
    tOmezeniKroku omezeni(mrizka, sit);
    // The lists made ahead, on the maker's thread while it waits (they
    // outlive it).
    std::unique_ptr<tBlizkePredem> predem;
    if (velky && tBlizkePredem::Pouzit()) {
        tBlizkePredem::tNastaveni n;
        n.vrstevnice = z.Vrstevnice;
        sit.RozsahVysek(n.zMin, n.zMax);
        n.sinMin = z.sinMin;
        n.cosMinPi = z.cosMinPi;
        predem = std::make_unique<tBlizkePredem>(mrizka, sit, n);
    }
    // A run of some size makes its objects on a second thread meanwhile,
    // which first makes present the pages the growth writes most (the maker
    // ends before they are freed).
    std::unique_ptr<tVyrobaPrvku> vyroba;
    if (velky) {
        auto rezerva = [](const auto& v) {
            return tVyrobaPrvku::tUsekPameti{v.data(), v.capacity() * sizeof(*v.data())};
        };
        std::vector<tVyrobaPrvku::tUsekPameti> pamet{rezerva(sit.E), rezerva(sit.T), rezerva(mrizka.KonceUsecek)};
        if (sit.fBlok.Mapovany()) pamet.push_back({sit.fBlok.Od(), sit.fBlok.Bajtu()});
        vyroba = std::make_unique<tVyrobaPrvku>(sit.Prvky, aTeren.Prvky, aVolby.Vyhladit,
                                                5 * size_t(sit.PocetPlatnych) + 4096, std::move(pamet), predem.get());
        sit.Vyroba = vyroba.get();
        if (predem && vyroba->Bezi()) predem->Zapni();
    }
    // What was built stays, also when the run is stopped or fails.
    tVysledekPropojeni v;
    try {
        v = RostSit(sit, mrizka, omezeni, z, aPrubeh, predem && predem->Bezi() ? predem.get() : nullptr);
    } catch (...) {
        if (vyroba) vyroba->BezMezitim();
        sit.Predej(aVolby, aPrubeh);
        throw;
    }
    if (vyroba) vyroba->BezMezitim();
    sit.Predej(aVolby, aPrubeh);
    return v;
}

}  // namespace triangulation_detail
