#include "terrain/triangulation_candidate_ahead.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

namespace {

void Pauza() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

/// How long the growth waits for a list the thread works on, and for the
/// thread to take a job (in pauses): not at all, the thread mostly takes
/// longer than working it out again.
constexpr int kCekaniNaSeznam = 0;
constexpr int kCekaniNaPrevzeti = 0;
constexpr int kCekaniZkousky = 1 << 26;

}  // namespace

bool tBlizkePredem::Pouzit() {
    const tRezim r = sRezim.load();
    if (r == tRezim::bezVlakna) return false;
    // The thread waits for its jobs awake: on a single processor it would
    // only take the growth's time (the tests' ways use it anyway).
    cpu_set_t procesory;
    CPU_ZERO(&procesory);
    return r != tRezim::normalni ||
           (sched_getaffinity(0, sizeof(procesory), &procesory) == 0 && CPU_COUNT(&procesory) >= 2);
}

tBlizkePredem::tBlizkePredem(const tMrizkaPropojeni& m, const tSitBehu& s, const tNastaveni& n)
    : fM(m), fSit(s), fN(n), fRezim(sRezim.load()), fOmezeni(m, s) {}

void tBlizkePredem::Zadej(int k, int32_t e, int32_t iA, int32_t iB, int q) {
    if (!Bezi() || iA < 0 || iB < 0) return;
    tMisto& m = fMista[size_t(k)];
    // The last job is withdrawn before the fields change; while the thread
    // works on it, it stands and the new one is not asked for.
    uint64_t x = m.stav.load(std::memory_order_relaxed);
    if ((x & 3) == 2 || !m.stav.compare_exchange_strong(x, (m.cislo + 1) << 2, std::memory_order_acquire)) return;
    m.a = iA;
    m.b = iB;
    m.q = q;
    m.stav.store(((++m.cislo) << 2) | 1, std::memory_order_release);
    m.e = e;
    m.zadaneQ = q;
}

const std::vector<tKlic>* tBlizkePredem::Vezmi(int32_t e, int q, int& aQ, double& aMez, int& aMisto) {
    aMisto = -1;
    if (!Bezi()) return nullptr;
    // (the tests' way waits for the thread, but not for ever should it have stopped)
    const bool cekat = fRezim == tRezim::vzdyCekat;
    const int naPrevzeti = cekat ? kCekaniZkousky : kCekaniNaPrevzeti, naSeznam = cekat ? kCekaniZkousky : kCekaniNaSeznam;
    for (tMisto& m : fMista) {
        if (m.cislo == 0 || m.e != e || m.zadaneQ != q) continue;
        const uint64_t s = m.cislo << 2;
        for (int k = 0;; ++k) {
            const uint64_t x = m.stav.load();
            if (x == (s | 3)) {
                aQ = m.seznamQ;
                aMez = m.seznamMez;
                aMisto = int(&m - fMista.data());
                sPrevzatych.fetch_add(1, std::memory_order_relaxed);
                return &m.seznam;
            }
            if (x == (s | 1) && k >= naPrevzeti) {
                uint64_t o = s | 1;
                if (m.stav.compare_exchange_strong(o, s)) {
                    m.e = -1;
                    break;
                }
                continue;  // taken meanwhile
            }
            if ((x != (s | 1) && x != (s | 2)) || k >= naSeznam) break;
            Pauza();
        }
    }
    return nullptr;
}

bool tBlizkePredem::Udelej() {
    // the places in the order of their numbers: the last one is the most urgent
    for (size_t k = kMist; k-- > 0;) {
        tMisto& m = fMista[k];
        uint64_t x = m.stav.load(std::memory_order_relaxed);
        if ((x & 3) != 1 || !m.stav.compare_exchange_strong(x, (x & ~uint64_t(3)) | 2, std::memory_order_acquire))
            continue;
        if (fRezim == tRezim::pomaly) {
            const auto do_ = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
            while (std::chrono::steady_clock::now() < do_) Pauza();
        }
        Spocitej(m, m.a, m.b, m.q);
        x = (x & ~uint64_t(3)) | 2;
        m.stav.compare_exchange_strong(x, (x & ~uint64_t(3)) | 3, std::memory_order_release);
        return true;
    }
    return false;
}

void tBlizkePredem::Spocitej(tMisto& m, int32_t iA, int32_t iB, int q) {
    // as the step itself: the same numbers from the same points
    const tBodSite* A = &fSit.B[size_t(iA)];
    const tBodSite* B = &fSit.B[size_t(iB)];
    const double dx = B->X - A->X, dy = B->Y - A->Y;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double R = L / (2 * fN.sinMin);
    // The cells of the rings lie in runs along the rows, their points too:
    // the thread's caches seldom hold them, so every run is asked for at once.
    {
        const int ci = fM.Sloupec((A->X + B->X) / 2), cj = fM.Radek((A->Y + B->Y) / 2);
        const int j1 = std::max(cj - q, 0), j2 = std::min(cj + q, fM.Ny - 1);
        const size_t i1 = size_t(std::max(ci - q, 0)), i2 = size_t(std::min(ci + q, fM.Nx - 1)) + 1;
        for (int j = j1; j <= j2; ++j) {
            __builtin_prefetch(&fM.Zacatky[size_t(j) * size_t(fM.Nx) + i1]);
            __builtin_prefetch(&fM.Zacatky[size_t(j) * size_t(fM.Nx) + i2]);
        }
        for (int j = j1; j <= j2; ++j) {
            const int32_t k1 = fM.Zacatky[size_t(j) * size_t(fM.Nx) + i1], k2 = fM.Zacatky[size_t(j) * size_t(fM.Nx) + i2];
            for (int32_t k = k1; k < k2; k += 2) __builtin_prefetch(&fM.XYZVBunkach[size_t(k)]);
            if (k1 < k2) __builtin_prefetch(&fM.XYZVBunkach[size_t(k2 - 1)]);
        }
    }
    fOmezeni.Zacni(A, B, R);
    tPoradiKandidatu p(fM, A, B, fN.vrstevnice, (A->Z + B->Z) / 2, 2 * R + L + fM.Krok, fN.zMin, fN.zMax, fOmezeni,
                       fHalda, fRozdily);
    p.Blizke(q, fVsechny);
    m.seznamQ = p.KruhyBlizkych();
    m.seznamMez = p.MezBlizkych();
    // a point that fails these fails them in the step too, before any test
    // that leaves something behind
    m.seznam.clear();
    const double ab = DelkaAB(A->X, A->Y, B->X, B->Y);
    for (const tKlic& b : fVsechny) {
        const int32_t i = fM.BodyVBunkach[size_t(b.pozice)];
        if (i == iA || i == iB) continue;
        const std::array<double, 3>& c = fM.XYZVBunkach[size_t(b.pozice)];
        if (VnitrniUhly(A->X, A->Y, B->X, B->Y, ab, c[0], c[1], fN.cosMinPi)) m.seznam.push_back(b);
    }
}

}  // namespace triangulation_detail
