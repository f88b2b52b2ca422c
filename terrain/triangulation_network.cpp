#include "terrain/triangulation_network.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "terrain/terrain_model.h"

namespace triangulation_detail {

namespace {

/// How many elements ahead the passes over scattered elements ask the
/// memory for the one they will read or write (only a hint).
constexpr size_t kNaskok = 12;

/// Sorts keys whose low half is their position (all different): the high
/// half in three passes of eleven bits, each keeping the order of the one
/// before, which leaves the order a full sort gives; few keys are sorted whole.
void SeradKlice(std::vector<uint64_t>& klice) {
    if (klice.size() < 1024) {
        std::sort(klice.begin(), klice.end());
        return;
    }
    constexpr int kBitu = 11;
    constexpr size_t kPrihradek = size_t(1) << kBitu;
    std::vector<uint64_t> druhe(klice.size());
    for (int posun = 32; posun < 64; posun += kBitu) {
        std::array<uint32_t, kPrihradek + 1> od{};
        for (const uint64_t k : klice) ++od[((k >> posun) & (kPrihradek - 1)) + 1];
        if (od[((klice[0] >> posun) & (kPrihradek - 1)) + 1] == klice.size()) continue;  // one digit for all
        for (size_t d = 0; d < kPrihradek; ++d) od[d + 1] += od[d];
        for (const uint64_t k : klice) druhe[od[(k >> posun) & (kPrihradek - 1)]++] = k;
        klice.swap(druhe);
    }
}

/// The candidates' positions in the order of where they stand: by cells of
/// about one point along a curve that keeps neighbouring cells close (the
/// bits of the column and the row interleaved), ties in list order.
std::vector<int32_t> PodleMista(const std::vector<tBodTerenu*>& body) {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const tBodTerenu* b : body)
        if (std::isfinite(b->X) && std::isfinite(b->Y)) {
            x1 = std::min(x1, b->X);
            y1 = std::min(y1, b->Y);
            x2 = std::max(x2, b->X);
            y2 = std::max(y2, b->Y);
        }
    const double w = std::max(x2 - x1, 1e-6), h = std::max(y2 - y1, 1e-6);
    const double krok = std::max({std::sqrt(w * h / double(std::max<size_t>(body.size(), 1))), w / 65535, h / 65535});
    auto rozlozit = [](uint64_t v) {
        v &= 0xFFFF;
        v = (v | (v << 8)) & 0x00FF00FF;
        v = (v | (v << 4)) & 0x0F0F0F0F;
        v = (v | (v << 2)) & 0x33333333;
        return (v | (v << 1)) & 0x55555555;
    };
    std::vector<uint64_t> klice(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        const tBodTerenu* b = body[i];
        uint64_t k = 0;
        if (std::isfinite(b->X) && std::isfinite(b->Y)) {
            const auto ci = uint64_t(std::clamp((b->X - x1) / krok, 0.0, 65535.0));
            const auto cj = uint64_t(std::clamp((b->Y - y1) / krok, 0.0, 65535.0));
            k = rozlozit(ci) | (rozlozit(cj) << 1);
        }
        klice[i] = (k << 32) | uint64_t(i);
    }
    SeradKlice(klice);
    std::vector<int32_t> r(body.size());
    for (size_t i = 0; i < body.size(); ++i) r[i] = int32_t(klice[i] & 0xFFFFFFFFu);
    return r;
}

}  // namespace

tMapovanyBlok::tMapovanyBlok(size_t aBajtu) {
    if (aBajtu == 0) return;
    fOd = MapujVelkeStranky(aBajtu);
    if (fOd) fBajtu = aBajtu;
}

tMapovanyBlok::~tMapovanyBlok() { UvolniVelkeStranky(fOd, fBajtu); }

tSitBehu::tSitBehu(tTeren& t, const std::vector<tBodTerenu*>& kandidati, bool aPametPredem)
    : fBlok(aPametPredem ? kandidati.size() * PametArenyNaBod() : 0), fPamet(fBlok.Od(), fBlok.Bajtu()), fTeren(t) {
    PocetPlatnych = int32_t(kandidati.size());
    PoradiBodu = PodleMista(kandidati);
    Prvky.reserve(kandidati.size());
    for (int32_t k : PoradiBodu) Prvky.push_back(kandidati[size_t(k)]);
    // the other points, the edges and the triangles in list order, in one pass
    std::vector<tUseckaTerenu*> usecky;
    std::vector<tTrojuhelnikTerenu*> trojuhelniky;
    for (tObjektQv* o : t.Prvky) {
        if (!o) continue;
        const uint16_t kod = o->WhoAmI(nullptr, nullptr);
        if (auto* u = kod == kKodUseckaTerenu ? dynamic_cast<tUseckaTerenu*>(o) : nullptr)
            usecky.push_back(u);
        else if (auto* tr = kod == kKodTrojuhelnikTerenu ? dynamic_cast<tTrojuhelnikTerenu*>(o) : nullptr)
            trojuhelniky.push_back(tr);
        else if (auto* b = kod == kKodBodTerenu ? dynamic_cast<tBodTerenu*>(o) : nullptr; b && b->Pomocny)
            Prvky.push_back(b);
    }
    // What the run reads of each point, in one pass in the list's order:
    // the elements mostly lie in memory in the order they were made, which
    // mostly is the list's, while the places put neighbours together.
    B.resize(Prvky.size());
    Odstranovan.resize(size_t(PocetPlatnych));
    std::vector<int32_t> id(Prvky.size());
    auto precti = [&](size_t i) {
        const tBodTerenu* b = Prvky[i];
        B[i] = {b->X, b->Y, b->Z};
        if (i < size_t(PocetPlatnych)) Odstranovan[i] = b->JeOdstranovan;
        id[i] = b->IdPrvku();
    };
    {
        std::vector<int32_t> mista(PoradiBodu.size());
        for (int32_t i = 0; i < PocetPlatnych; ++i) mista[size_t(PoradiBodu[size_t(i)])] = i;
        for (const int32_t i : mista) precti(size_t(i));
    }
    for (size_t i = size_t(PocetPlatnych); i < Prvky.size(); ++i) precti(i);
    IndexujBody(id);
    U.reserve(Prvky.size());
    for (size_t i = 0; i < Prvky.size(); ++i) U.emplace_back(&fPamet);
    // a grown network has about three edges and two triangles per point
    E.reserve(usecky.size() + 3 * size_t(PocetPlatnych) + 16);
    T.reserve(trojuhelniky.size() + 2 * size_t(PocetPlatnych) + 16);
    Poradi.reserve(E.capacity() - E.size() + T.capacity() - T.size());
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
    // (in the order of places, which the arena's lists then keep; the points
    // are asked for ahead)
    for (size_t i = 0; i < Prvky.size(); ++i) {
        if (i + kNaskok < Prvky.size()) {
            __builtin_prefetch(&Prvky[i + kNaskok]->SeznamHran);
            __builtin_prefetch(&Prvky[i + kNaskok]->Trojuhelniky);
        }
        NaplnUzel(int32_t(i));
    }
    PrvniNovaHrana = int32_t(E.size());
    PrvniNovyTroj = int32_t(T.size());
}

namespace {

/// Runs f on a second thread, or here when no thread can be had; Pockej
/// waits for it. The caller keeps f's errors itself.
class tSoubezne {
public:
    template <class F>
    explicit tSoubezne(F&& f) {
        try {
            fVlakno = std::thread(f);
        } catch (...) {
            f();
        }
    }
    ~tSoubezne() { Pockej(); }
    tSoubezne(const tSoubezne&) = delete;
    tSoubezne& operator=(const tSoubezne&) = delete;
    void Pockej() {
        if (fVlakno.joinable()) fVlakno.join();
    }

private:
    std::thread fVlakno;
};

/// The parts of a new element that adding it to the list reads and writes:
/// the pointer to its class's functions at its start, the owner and the id
/// at the end of the common base.
void PripravPrvek(const tObjektQv* p) {
    __builtin_prefetch(p, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(p) + sizeof(tObjektQv) - 1, 1);
}

}  // namespace

void tSitBehu::Predej(const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh) {
    tPrvky& seznam = fTeren.Prvky;
    tProjektZaklad* projekt = seznam.Projekt();
    if (Vyroba) Vyroba->Ukonci();
    // The points' side of the hand-over touches only the points (their
    // triangles and edge lists), the rest only the list and the new elements:
    // in a large run the points' side goes on a second thread meanwhile, in
    // the same order as here, so that the result is the same.
    const bool soubezne = Vyroba != nullptr;
    // The new triangles of each point, in the order of creation, one run
    // per point (offsets from the counts): the points are then registered
    // with them point by point rather than scattered triangle by triangle.
    std::vector<uint32_t> odTroj, dalsi;
    std::vector<tTrojuhelnikTerenu*> trojBodu;
    bool pripraveno = false;
    auto priprav = [&] {
        try {
            odTroj.assign(Prvky.size() + 1, 0);
            for (size_t t = size_t(PrvniNovyTroj); t < T.size(); ++t)
                for (size_t k = 0; k < 3; ++k)
                    if (JinyVrchol(T[t].v, k)) ++odTroj[size_t(T[t].v[k]) + 1];
            for (size_t i = 0; i < Prvky.size(); ++i) {
                if (i + kNaskok < Prvky.size() && odTroj[i + kNaskok + 1])
                    __builtin_prefetch(&Prvky[i + kNaskok]->Trojuhelniky, 1);
                if (const uint32_t n = odTroj[i + 1])
                    Prvky[i]->Trojuhelniky.reserve(Prvky[i]->Trojuhelniky.size() + n);
                odTroj[i + 1] += odTroj[i];
            }
            trojBodu.resize(odTroj.back());
            dalsi.assign(odTroj.begin(), odTroj.end() - 1);
            pripraveno = true;
        } catch (...) {
            // (the triangles are then registered one by one)
        }
    };
    std::exception_ptr chyba;
    {
        std::optional<tSoubezne> body;
        if (soubezne)
            body.emplace(priprav);
        else
            priprav();
        try {
            for (size_t poradi = 0; poradi < Poradi.size(); ++poradi) {
                if (const tObjektQv* d = Vyroba ? Vyroba->Hotovy(poradi + kNaskok) : nullptr) PripravPrvek(d);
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
    }
    // the points' edge lists, of the edges made (all but those after a failure)
    std::exception_ptr chybaSeznamu;
    auto seznamy = [&] {
        try {
            for (size_t i = 0; i < Prvky.size(); ++i)
                if (U[i].zmenen) {
                    if (i + kNaskok < Prvky.size()) __builtin_prefetch(&Prvky[i + kNaskok]->SeznamHran, 1);
                    std::vector<int32_t>& s = Prvky[i]->SeznamHran;
                    s.clear();
                    s.reserve(U[i].hrany.size());
                    for (const tKonecHrany& h : U[i].hrany)
                        if (h.e < 0 || E[size_t(h.e)].prvek) s.push_back(h.id);
                }
        } catch (...) {
            chybaSeznamu = std::current_exception();
        }
    };
    std::optional<tSoubezne> body;
    if (soubezne) body.emplace(seznamy);
    // MakeNew's registration, of the triangles made (a prefix in the
    // order of creation when making one failed); all room was taken before.
    if (pripraveno) {
        for (size_t t = size_t(PrvniNovyTroj); t < T.size() && T[t].prvek; ++t)
            for (size_t k = 0; k < 3; ++k)
                if (JinyVrchol(T[t].v, k)) trojBodu[dalsi[size_t(T[t].v[k])]++] = T[t].prvek;
        for (size_t i = 0; i < Prvky.size(); ++i) {
            if (i + kNaskok < Prvky.size() && dalsi[i + kNaskok] > odTroj[i + kNaskok])
                __builtin_prefetch(&Prvky[i + kNaskok]->Trojuhelniky, 1);
            if (dalsi[i] > odTroj[i])
                Prvky[i]->Trojuhelniky.insert(Prvky[i]->Trojuhelniky.end(), trojBodu.begin() + odTroj[i],
                                              trojBodu.begin() + dalsi[i]);
        }
    } else
        for (size_t t = size_t(PrvniNovyTroj); t < T.size() && T[t].prvek; ++t)
            for (size_t k = 0; k < 3; ++k)
                if (JinyVrchol(T[t].v, k)) Prvky[size_t(T[t].v[k])]->Trojuhelniky.push_back(T[t].prvek);
    for (size_t e = 0; e < E.size(); ++e) {
        if (e + kNaskok < E.size() && E[e + kNaskok].zmenena && E[e + kNaskok].prvek)
            __builtin_prefetch(&E[e + kNaskok].prvek->Sousedi, 1);
        tHranaSite& h = E[e];
        if (!h.zmenena || !h.prvek) continue;
        h.prvek->Sousedi = h.sousedi;
        for (size_t k = 0; k < 2; ++k)
            h.prvek->SousedniTrojuhelniky[k] = h.tr[k] >= 0 ? T[size_t(h.tr[k])].prvek : nullptr;
    }
    for (size_t t = 0; t < T.size(); ++t) {
        if (t + kNaskok < T.size() && T[t + kNaskok].prvek)
            __builtin_prefetch(&T[t + kNaskok].prvek->UseckyTrojuhelnika(), 1);
        if ((T[t].zmenen || t >= size_t(PrvniNovyTroj)) && T[t].prvek)
            for (int k = 0; k < 3; ++k)
                if (const int32_t e = T[t].hrany[size_t(k)]; e >= 0 && E[size_t(e)].prvek)
                    T[t].prvek->UseckyTrojuhelnika().SetItem(k, E[size_t(e)].prvek);
    }
    if (body)
        body->Pockej();
    else
        seznamy();
    if (chybaSeznamu) std::rethrow_exception(chybaSeznamu);
    if (chyba) std::rethrow_exception(chyba);
}

void tSitBehu::PridejDoSeznamu(int32_t b, const tKonecHrany& n) {
    tUzelSite& u = U[size_t(b)];
    u.zmenen = true;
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

void tSitBehu::NaplnUzel(int32_t i) {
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
            const tBodTerenu* d = s ? s : dynamic_cast<const tBodTerenu*>(r->NajdiPrvek(h->DejDruhyBod(b->IdPrvku())));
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
        if (const int32_t t = NajdiTroj(tr); t >= 0) u.troj.push_back({t, T[size_t(t)].v});
}

void tSitBehu::IndexujBody(const std::vector<int32_t>& aId) {
    int32_t idMin = INT32_MAX, idMax = INT32_MIN;
    for (const int32_t i : aId) {
        idMin = std::min(idMin, i);
        idMax = std::max(idMax, i);
    }
    // ids of a terrain are mostly dense: a table by id, else a hash table
    if (!Prvky.empty() && int64_t(idMax) - idMin < 8 * int64_t(Prvky.size()) + 1024) {
        fIdMin = idMin;
        fPodleId.assign(size_t(int64_t(idMax) - idMin + 1), -1);
        bool jedinecna = true;
        for (size_t i = 0; i < Prvky.size(); ++i) {
            int32_t& v = fPodleId[size_t(aId[i] - idMin)];
            jedinecna = jedinecna && v < 0;
            v = int32_t(i);
        }
        if (jedinecna) return;
        fPodleId.clear();
    }
    fIndexy.reserve(Prvky.size());
    for (size_t i = 0; i < Prvky.size(); ++i) fIndexy.emplace(Prvky[i], int32_t(i));
}

}  // namespace triangulation_detail
