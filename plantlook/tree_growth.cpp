/*
 * Grows one tree by letting branch nodes advance towards a cloud of random attractors, then tidies
 * the resulting node tree. PripravCelyModel drives it: PripravNaGenerovani turns the outline into
 * a grid of crown cells, scatters attractors by cell weight and plants the base nodes.
 * GenerovaniStart binds attractors to those nodes, and GenerovaniKrok then repeats grow, search,
 * wake and prune until nothing is left to do. The steps share NoveUzly, UzlySAtraktory and two
 * linked lists threaded through the elements of Atraktory, so that vector must not be resized or
 * reordered once the lists are built. The order of random draws and of list entries shapes the
 * tree, so reordering steps changes the result for a given seed.
 */
#include "plantlook/tree_growth.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "plantlook/tree_model_definition.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Unlike std::clamp this accepts lo > hi: Mez(0.5, 1.2, 1) gives 1.2, because the lower bound is
// tested first. A NaN v passes through unchanged.
float Mez(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// ---- attractor and construction node ----

void tBlizkeAtraktory::push_back(tModelStromuAtraktor* a) {
    // The stored index is what lets erase find the entry without searching.
    a->SlotUUzlu = static_cast<int32_t>(fSloty.size());
    fSloty.push_back(a);
    ++fPocet;
}

void tBlizkeAtraktory::erase(tModelStromuAtraktor* a) {
    const int32_t i = a->SlotUUzlu;
    // An attractor with slot -1, or one whose slot here holds something else, is ignored, so the
    // count cannot drop twice for the same entry.
    if (i < 0 || size_t(i) >= fSloty.size() || fSloty[size_t(i)] != a) return;
    fSloty[size_t(i)] = nullptr;
    a->SlotUUzlu = -1;
    --fPocet;
    if (fPocet == 0) {
        fSloty.clear();
    } else if (size_t(fPocet) * 2 < fSloty.size() && fSloty.size() > 16) {
        // Closing up moves entries only towards the front and keeps their order, which
        // DejVektorKAtraktorum relies on when it picks an entry by number. With 20 slots it
        // happens when the count falls to 9 (18 < 20), not at 10.
        size_t k = 0;
        for (tModelStromuAtraktor* b : fSloty)
            if (b) {
                b->SlotUUzlu = static_cast<int32_t>(k);
                fSloty[k++] = b;
            }
        fSloty.resize(k);
    }
}

void tModelStromuAtraktor::NastavNejblizsiUzel(tModelStromuUzelVystavba* aUzel, float aVzdalenost) {
    if (NejblizsiUzel != aUzel) {
        // Leaving the old node must come first: both lists use the one SlotUUzlu, and a push
        // beforehand would overwrite the slot that erase needs, leaving a stale pointer in the old
        // list.
        if (NejblizsiUzel) NejblizsiUzel->fBlizkeAtraktory.erase(this);
        if (aUzel) aUzel->fBlizkeAtraktory.push_back(this);
    }
    NejblizsiUzel = aUzel;
    NejblizsiUzelVzdalenost = aVzdalenost;
}

// Counts levels from the tip: a node without children gets 1, any other gets 1 more than its
// highest child. A chain of three nodes is numbered 3, 2, 1 from the base.
void tModelStromuUzelVystavba::NastavPoradiOdKonce() {
    PoradiOdKonce = static_cast<uint16_t>(fPotomci ? 1 + fPotomci->NastavPoradiOdKonce() : 1);
}

int tModelStromuUzly::NastavPoradiOdKonce() {
    int nejvetsi = 0;
    for (tModelStromuUzel* u : fUzly) {
        auto* v = static_cast<tModelStromuUzelVystavba*>(u);
        v->NastavPoradiOdKonce();
        nejvetsi = std::max<int>(nejvetsi, v->PoradiOdKonce);
    }
    return nejvetsi;
}

// Needs PoradiOdKonce from NastavPoradiOdKonce. A child covers 1 / (PoradiOdKonce + 1) of what its
// parent lacks to 100, which spaces a chain evenly: with 0 at the base of three nodes, the next
// gets 0 + 100 / 3 = 33.3 and the tip 33.3 + 66.7 / 2 = 66.7.
void tModelStromuUzelVystavba::DopocitejVelikost() {
    if (!fPotomci) return;
    for (tModelStromuUzel* u : fPotomci->fUzly) {
        auto* c = static_cast<tModelStromuUzelVystavba*>(u);
        c->Velikost = Velikost + (100 - Velikost) / (float(c->PoradiOdKonce) + 1);
        c->DopocitejVelikost();
    }
}

void tModelStromuUzly::DopocitejVelikost(float aNastavitVelikost) {
    for (tModelStromuUzel* u : fUzly) {
        auto* v = static_cast<tModelStromuUzelVystavba*>(u);
        v->Velikost = aNastavitVelikost;
        v->DopocitejVelikost();
    }
}

// Sums unit vectors to the attractors and normalises the sum, so distance does not affect the pull
// itself. With no attractors the result is the zero vector and no random number is drawn.
void tModelStromuUzelVystavba::DejVektorKAtraktorum(float T, tModelStromuNahoda& n, float& x, float& y,
                                                    float& z) const {
    x = y = z = 0;
    const int c = fBlizkeAtraktory.size();
    // One attractor picked at random weighs 1.2 instead of 1. Two attractors on opposite sides
    // would otherwise cancel out; now 0.2 remains towards the favourite and is normalised to a
    // full-length direction.
    const int oblibeny = c >= 2 ? static_cast<int>(n.I(static_cast<uint32_t>(c))) : -1;
    fBlizkeAtraktory.ProKazdy([&](int i, const tModelStromuAtraktor* a) {
        float dx = a->PoziceX - PoziceX, dy = a->PoziceY - PoziceY, dz = a->PoziceZ - PoziceZ;
        const float d2 = dx * dx + dy * dy + dz * dz;
        const float l = std::sqrt(d2);
        const float vaha = i == oblibeny ? 1.2f : 1.0f;
        if (l > 0) {
            dx = dx / l * vaha;
            dy = dy / l * vaha;
            dz = dz / l * vaha;
        } else {
            dx = dy = dz = 0;
        }
        x += dx;
        y += dy;
        // The vertical bias grows with the squared distance and levels off at 0.8 T from d2 = 0.16
        // on; at d2 = 0.1 it is 0.5 T. A positive T bends growth upwards, and nearby attractors
        // are hardly affected.
        z += dz + std::min(5 * d2, 0.8f) * T;
    });
    if (c > 0) {
        const float l = std::sqrt(x * x + y * y + z * z);
        // A sum that cancels exactly stays zero instead of turning into NaN.
        if (l > 0) {
            x /= l;
            y /= l;
            z /= l;
        }
    }
}

// ---- preparation ----

tModelStromuPripravaJedince::tModelStromuPripravaJedince() = default;
tModelStromuPripravaJedince::~tModelStromuPripravaJedince() = default;

// In an empty list the head's back pointer is null and the new entry's predecessor becomes the
// head itself, so a linked entry always has a predecessor.
void tModelStromuPripravaJedince::ZaradNaKonec(tModelStromuAtraktor& hlava, tModelStromuAtraktor& a) {
    // the head's PredchoziAtraktor is the list's last entry
    tModelStromuAtraktor* posledni = hlava.PredchoziAtraktor ? hlava.PredchoziAtraktor : &hlava;
    a.PredchoziAtraktor = posledni;
    a.NasledujiciAtraktor = nullptr;
    posledni->NasledujiciAtraktor = &a;
    hlava.PredchoziAtraktor = &a;
}

// Removing the last entry moves the head's back pointer to the entry before it, or to null when
// the list becomes empty. The entry's own links are cleared, so a loop over the list must read the
// successor before calling this.
void tModelStromuPripravaJedince::Vyjmi(tModelStromuAtraktor& hlava, tModelStromuAtraktor& a) {
    tModelStromuAtraktor* p = a.PredchoziAtraktor;  // the head at least
    p->NasledujiciAtraktor = a.NasledujiciAtraktor;
    if (a.NasledujiciAtraktor) a.NasledujiciAtraktor->PredchoziAtraktor = p;
    else hlava.PredchoziAtraktor = p == &hlava ? nullptr : p;
    a.PredchoziAtraktor = a.NasledujiciAtraktor = nullptr;
}

// Builds a chain of n quadratic Bezier curves through the outline and samples it at P + 1 heights,
// from the bottom up. An outline without points gives all zeros.
std::vector<std::array<float, 2>> tModelStromuPripravaJedince::SpocitejObrysKoruny(const tTvar& T, float S, float H,
                                                                                   int P) {
    std::vector<std::array<float, 2>> vzorky(P + 1, {0.0f, 0.0f});
    const int n = std::min<int>(T.Pocet, 5);
    if (n == 0) return vzorky;
    float xmax = T.x[0];
    for (int i = 1; i < n; ++i) xmax = std::max<float>(xmax, T.x[i]);
    const float y0 = T.y[0];
    // Outline y runs downwards in percent, and the first point's y is stretched to the top: with
    // y0 = 20, y = 20 gives H, y = 60 gives H / 2 and y = 100 gives 0.
    auto h = [&](float y) { return H - (y - y0) * (100 / (100 - y0)) * 0.01f * H; };
    std::vector<std::array<float, 2>> c(2 * n + 1);
    c[0] = {0, h(T.y[n - 1])};
    c[2 * n] = {0, H};
    // Outline points take the odd places in reverse order, so that c runs from bottom to top. The
    // x values are scaled so that the widest point gets radius S.
    for (int i = 0; i < n; ++i) c[2 * n - 2 * i - 1] = {T.x[i] * (100 / xmax) * 0.01f * S, h(T.y[i])};
    // The even places between them are midpoints, where neighbouring curves meet with a common
    // tangent and the outline has no corner.
    for (int k = 2; k <= 2 * n - 2; k += 2)
        c[k] = {(c[k - 1][0] + c[k + 1][0]) / 2, (c[k - 1][1] + c[k + 1][1]) / 2};
    vzorky[0] = c[0];
    vzorky[P] = c[2 * n];
    const float podil = float(n) / float(P);
    for (int j = 1; j < P; ++j) {
        // The whole part of u selects the curve and the fraction is the position on it. With n = 5
        // and P = 25, j = 7 gives u = 1.4: curve 1 over c[2], c[3], c[4] at t = 0.4, with weights
        // 0.36, 0.48 and 0.16.
        const float u = float(j) * podil;
        const int s = static_cast<int>(u);
        const float t = u - float(s);
        const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), d = t * t;
        vzorky[j] = {c[2 * s][0] * a + c[2 * s + 1][0] * b + c[2 * s + 2][0] * d,
                     c[2 * s][1] * a + c[2 * s + 1][1] * b + c[2 * s + 2][1] * d};
    }
    return vzorky;
}

// All slices of a band edge start with the same radius, so the crown is round until
// PripravNepravidelnostiKoruny changes it.
void tModelStromuPripravaJedince::PripravPasyADilkyKoruny() {
    const auto v = SpocitejObrysKoruny(TvarKoruny, Sirka, Vyska, PocetPasu);
    for (int j = 0; j <= PocetPasu; ++j) {
        KorunaY[j] = v[j][1];
        KorunaX[j].fill(v[j][0]);
    }
}

// Roughens the crown by midpoint displacement: G holds relative radius deviations, limited to
// -N..N, and the radii are multiplied by 1 + G at the end. Without irregularity it returns before
// drawing any random number.
void tModelStromuPripravaJedince::PripravNepravidelnostiKoruny() {
    const float N = Definice->KorunaNepravidelnost();
    if (!(N > 0)) return;
    constexpr int P = PocetPasu, D = PocetDilku;
    std::array<std::array<float, D>, P + 1> G;
    for (auto& r : G) r.fill(-1);
    auto sum2 = [&](float base, float amp) {
        const float noise = float(-amp + Nahoda.R() * 2 * amp);
        return Mez(base + noise, -N, N);
    };
    G[0][0] = Mez(float(-N + Nahoda.R() * 2 * N), -N, N);
    G[P][0] = Mez(float(-N + Nahoda.R() * 2 * N), -N, N);
    if (D / 2 != 0) {
        G[0][D / 2] = Mez(float(-N + Nahoda.R() * 2 * N), -N, N);
        G[P][D / 2] = Mez(float(-N + Nahoda.R() * 2 * N), -N, N);
    }
    const float vyhlazeni = Definice->KorunaNepravidelnostVyhlazeni();
    std::function<void(int, int, int, int, float)> del = [&](int p1, int p2, int d1, int d2, float A) {
        // Slice indices are taken modulo D, so the last column is column 0 again and the surface
        // closes around the trunk. The first call, with bands 0..25 and slices 0..20, has pm = 12,
        // dm = 10 and both e and d1m equal to 0.
        const int pm = (p1 + p2) / 2, dm = (d1 + d2) / 2, e = d2 % D, m = dm % D, d1m = d1 % D;
        const bool pasy = pm != p1 && pm != p2;
        const bool dilky = dm != d1 && dm != e;
        if (pasy) {
            G[pm][d1m] = sum2((G[p1][d1m] + G[p2][d1m]) / 2, A);
            G[pm][e] = sum2((G[p1][e] + G[p2][e]) / 2, A);
        }
        if (dilky) {
            G[p1][m] = sum2((G[p1][d1m] + G[p1][e]) / 2, A);
            G[p2][m] = sum2((G[p2][d1m] + G[p2][e]) / 2, A);
        }
        // The centre averages the four edge midpoints, so it has to follow the two blocks that set
        // them.
        if (pasy && dilky) G[pm][m] = sum2((G[p1][m] + G[p2][m] + G[pm][d1m] + G[pm][e]) / 4, A);
        // The noise shrinks with depth: with a smoothing of 0.5, an amplitude of 0.8 is followed
        // by 0.4 and 0.2.
        const float A2 = A * (1 - vyhlazeni);
        // Neighbouring quarters write the midpoints of their common edge twice and the later value
        // stays, so the order of these four calls is part of the result.
        if (pm - p1 > 1 || dm - d1 > 1) del(p1, pm, d1, dm, A2);
        if (p2 - pm > 1 || dm - d1 > 1) del(pm, p2, d1, dm, A2);
        if (pm - p1 > 1 || d2 - dm > 1) del(p1, pm, dm, d2, A2);
        if (p2 - pm > 1 || d2 - dm > 1) del(pm, p2, dm, d2, A2);
    };
    del(0, P, 0, D, 1 - N);
    // The radii are changed in place, so PripravPasyADilkyKoruny must have refilled them
    // beforehand or deviations would pile up.
    for (int i = 0; i <= P; ++i)
        for (int j = 0; j < D; ++j) KorunaX[i][j] = KorunaX[i][j] * (1 + G[i][j]);
}

// A cell's weight is its height times the sum of its four corner radii, so it grows linearly with
// the radius and not with its square. A band 0.04 high with radius 0.5 all round gives 0.04 * 2 =
// 0.08 per cell. It needs the final radii.
void tModelStromuPripravaJedince::PripravObjemyAZakladniPravdepodobnostiDilku() {
    constexpr int D = PocetDilku;
    PravdepodobnostDilkuCelkem = 0;
    for (int i = 0; i < PocetPasu; ++i)
        for (int j = 0; j < D; ++j) {
            const int j1 = (j + 1) % D;
            PravdepodobnostDilku[i][j] = (KorunaY[i + 1] - KorunaY[i]) *
                                         (KorunaX[i][j] + KorunaX[i][j1] + KorunaX[i + 1][j] + KorunaX[i + 1][j1]);
            PravdepodobnostDilkuCelkem += PravdepodobnostDilku[i][j];
        }
}

// Turns the weights into a rising integer table that ends near PravdepodobnostiSkala, which is
// 1,000,000,000 for 500 cells. With a total weight of 2, a running sum of 0.5 becomes 250,000,000.
// A total of zero fills the table with zeros.
void tModelStromuPripravaJedince::PripravSkalovanePravdepodobnosti() {
    PravdepodobnostiSkala = std::max<uint32_t>(PocetDilkuCelkem * 1000u, 1000000000u);
    double soucet = 0;
    for (int i = 0; i < PocetPasu; ++i)
        for (int j = 0; j < PocetDilku; ++j) soucet += PravdepodobnostDilku[i][j];
    double prubezne = 0;
    for (int k = 0; k < PocetDilkuCelkem; ++k) {
        prubezne += PravdepodobnostDilku[k / PocetDilku][k % PocetDilku];
        const double v = soucet > 0 ? std::nearbyint(double(PravdepodobnostiSkala) / soucet * prubezne) : 0;
        PravdepodobnostiSkalovane[k] = v > 4294967295.0 ? 4294967295u : (v > 0 ? static_cast<uint32_t>(v) : 0u);
    }
}

// Takes the first cell whose cumulative value reaches n, so a cell is hit in proportion to its
// weight. A weightless cell repeats the value before it and is passed over, except cell 0 at n =
// 0. An n beyond the final entry falls to the last cell. Index 47 means band 2, slice 7.
void tModelStromuPripravaJedince::NajdiPasADilekPodleNahody(uint32_t n, int& pas, int& dilek) const {
    const auto it = std::lower_bound(PravdepodobnostiSkalovane.begin(), PravdepodobnostiSkalovane.end(), n);
    const int k = it == PravdepodobnostiSkalovane.end() ? PocetDilkuCelkem - 1
                                                         : static_cast<int>(it - PravdepodobnostiSkalovane.begin());
    pas = k / PocetDilku;
    dilek = k % PocetDilku;
}

void tModelStromuPripravaJedince::PripravAtraktory() {
    const tModelStromuDefinice& d = *Definice;
    Atraktory.clear();
    const float dosahMin = d.DosahMin(), dosahMax = d.DosahMax();
    const float krok12 = 1.2f * d.Prirustek();
    // The kill radius is at least 1.2 growth steps. The sphere is then wider than one step is
    // long, so a branch heading straight at an attractor cannot jump over it.
    const float odMin = Mez(d.OdumreniMin(), krok12, 1), odMax = Mez(d.OdumreniMax(), krok12, 1);
    // The two waking limits may come in either order and both are included: 10 and 30 give 21
    // possible values, 10 to 30.
    const int32_t lo = std::min(d.AtraktoryProbuzeniMin(), d.AtraktoryProbuzeniMax());
    const uint32_t rozpeti =
        static_cast<uint32_t>(std::abs(d.AtraktoryProbuzeniMin() - d.AtraktoryProbuzeniMax()) + 1);
    const float v = d.VodorovneRozmisteni(), s = d.SvisleRozmisteni();
    // Exponent for the random distance from the axis: 0.5 spreads points evenly over a disc, v = 1
    // gives 1 and crowds them towards the trunk, v = -1 gives 0.25 and pushes them to the outside.
    const double eH = v == 0 ? 0.5 : (v > 0 ? (double(v) + 1) * 0.5 : 0.5 / (1 - double(v)));
    // Exponent for the random cell number, where higher numbers lie higher in the crown: s = 1
    // gives 0.5 and favours the top, s = -1 gives 2 and favours the bottom.
    const double eV = s == 0 ? 1.0 : (s > 0 ? 1 / (double(s) + 1) : 1 - double(s));
    PripravSkalovanePravdepodobnosti();
    const int pocet = d.AtraktoryPocet();
    Atraktory.resize(pocet);
    for (tModelStromuAtraktor& a : Atraktory) {
        const float dosah = float(dosahMin + Nahoda.R() * (dosahMax - dosahMin));
        // Both radii are stored squared because they are compared with squared distances, which
        // saves a square root per node tested.
        a.Vliv = dosah * dosah;
        const float od = float(odMin + Nahoda.R() * (odMax - odMin));
        a.Odumreni = od * od;
        if (d.AtraktoryProbuzeniPodil() > Nahoda.R())
            a.Probuzeni = std::clamp<int32_t>(lo + static_cast<int32_t>(Nahoda.I(rozpeti)), 0, 500);
        else
            a.Probuzeni = 0;
        uint32_t n;
        if (s != 0) n = static_cast<uint32_t>(std::trunc(std::pow(Nahoda.R(), eV) * PravdepodobnostiSkala));
        else n = Nahoda.I(PravdepodobnostiSkala);
        int b = 0, p = 0;
        NajdiPasADilekPodleNahody(n, b, p);
        const int q = (p + 1) % PocetDilku;
        const float f1 = (KorunaX[b][p] + KorunaX[b][q]) / 2;
        const float f2 = (KorunaX[b + 1][p] + KorunaX[b + 1][q]) / 2;
        const float E = float(Nahoda.R());
        float t = E;
        if (f2 != f1) {
            // Solves for the height at which the fraction E of the cell's slice area, whose width
            // runs linearly from f1 to f2, lies below. For f1 = 1, f2 = 0 and E = 0.75 the root is
            // 1 and t = (1 - 2) / -2 = 0.5: the lower half of a triangle holds three quarters of
            // it. Equal widths need no correction.
            const float podOdmocninou = 4 * f1 * f1 + 4 * (f2 - f1) * E * (f1 + f2);
            if (podOdmocninou >= 0) t = (std::sqrt(podOdmocninou) - 2 * f1) / (2 * (f2 - f1));
        }
        a.PoziceZ = KorunaY[b] + (KorunaY[b + 1] - KorunaY[b]) * t;
        const float r1 = KorunaX[b][p] + (KorunaX[b + 1][p] - KorunaX[b][p]) * t;
        const float r2 = KorunaX[b][q] + (KorunaX[b + 1][q] - KorunaX[b][q]) * t;
        // The same g sets the angle within the slice and blends the radii of its two edges, so the
        // point stays inside the straight-sided outline. Slice 5 with g = 0.5 lies at 5.5 / 20 of
        // a turn, 99 degrees.
        const float g = float(Nahoda.R());
        const float vzdalenost = (r1 + (r2 - r1) * g) * float(std::pow(Nahoda.R(), eH));
        const float uhel = (float(p) + g) / float(PocetDilku) * 2 * kPi;
        a.PoziceX = vzdalenost * std::cos(uhel);
        a.PoziceY = vzdalenost * std::sin(uhel);
        // Without a crown the positions become NaN. Comparisons with NaN are false, so these
        // attractors neither bind to a node nor die, and the tree stays at its base nodes.
        if (!fKorunaExistuje) a.PoziceX = a.PoziceY = a.PoziceZ = std::numeric_limits<float>::quiet_NaN();
    }
    // quicksort by waking step, pivot in the middle
    std::function<void(int, int)> serad = [&](int l, int h) {
        int i = l, j = h;
        // Attractors with equal keys may change order, but the same way on each platform, which
        // std::sort does not promise. That order carries over into the lists and so into the tree.
        const int32_t pivot = Atraktory[(l + h) / 2].Probuzeni;
        while (i <= j) {
            while (Atraktory[i].Probuzeni < pivot) ++i;
            while (Atraktory[j].Probuzeni > pivot) --j;
            if (i <= j) {
                std::swap(Atraktory[i], Atraktory[j]);
                ++i;
                --j;
            }
        }
        if (l < j) serad(l, j);
        if (i < h) serad(i, h);
    };
    // Sorting swaps whole attractors, so it must be finished before the lists below store their
    // addresses. The waiting list then rises by Probuzeni, which ProbudCekajiciAtraktory depends
    // on.
    if (pocet > 1) serad(0, pocet - 1);
    for (tModelStromuAtraktor& a : Atraktory) {
        if (a.Probuzeni > 0) {
            ZaradNaKonec(AtraktoryCekajici, a);
            ++PocetCekajicich;
        } else {
            ZaradNaKonec(AtraktoryAktivni, a);
            ++PocetAktivnich;
        }
    }
}

void tModelStromuPripravaJedince::PridejZakladniUzly() {
    const tModelStromuDefinice& d = *Definice;
    const int n = d.KmenyPocet();
    auto pridej = [&](float x, float y, float z) {
        auto* u = new tModelStromuUzelVystavba(x, y, z);
        GenerovaniCil->PridejUzelKeKoreni(u);
        NoveUzly.push_back(u);
    };
    // A single stem stands at the origin and uses no random numbers.
    if (n <= 1) {
        pridej(0, 0, 0);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        // Stems share the circle in equal sectors, with a shift of up to half a sector. For n = 4,
        // i = 1 and a draw of 0.5 the angle is 1.25 / 4 of a turn, 112.5 degrees; the distance
        // then lies between 0.2 and 2.2 growth steps.
        const float uhel = float((i + Nahoda.R() / 2) / n * 2 * std::numbers::pi);
        const float vzdalenost = float((Nahoda.R() + 0.1) * d.Prirustek() * std::sqrt(double(n)));
        const float hloubka = float(Nahoda.R() * d.Prirustek() * d.KmenyVariabilita());
        pridej(vzdalenost * std::cos(uhel), vzdalenost * std::sin(uhel), -hloubka);
    }
}

void tModelStromuPripravaJedince::PripravNaGenerovani() {
    GenerovaniCil->Clear();
    NoveUzly.clear();
    UzlySAtraktory.clear();
    PocetAktivnich = PocetCekajicich = 0;
    // Fresh heads drop the links into the previous run's attractors, which PripravAtraktory is
    // about to destroy.
    AtraktoryAktivni = tModelStromuAtraktor();
    AtraktoryCekajici = tModelStromuAtraktor();
    const int n = std::min<int>(TvarKoruny.Pocet, 5);
    float xmax = 0;
    for (int i = 0; i < n; ++i) xmax = std::max<float>(xmax, TvarKoruny.x[i]);
    fKorunaExistuje = n > 0 && TvarKoruny.y[0] < 100 && xmax > 0;
    PripravPasyADilkyKoruny();
    PripravNepravidelnostiKoruny();
    PripravObjemyAZakladniPravdepodobnostiDilku();
    // Written as a negated comparison so that a NaN total also counts as no crown.
    if (!(PravdepodobnostDilkuCelkem > 0)) fKorunaExistuje = false;
    PripravAtraktory();
    PridejZakladniUzly();
}

// ---- nearest nodes ----

void tModelStromuPripravaJedince::PripravMrizkuNovychUzlu() {
    fMrizkaPlatna = false;
    // A growth error rules the grid out because the plain loop draws one random number per node
    // tested, and skipping nodes would shift the whole sequence.
    const size_t n = NoveUzly.size();
    // small trees grow faster with the plain loop
    if (!PouzitMrizku || n < 16 || Atraktory.size() < 5000 || Definice->NahodnaChybaRustu() > 0) return;
    float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
    for (const auto* u : NoveUzly) {
        const float p[3] = {u->PoziceX, u->PoziceY, u->PoziceZ};
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(p[k])) return;
            mn[k] = std::min(mn[k], p[k]);
            mx[k] = std::max(mx[k], p[k]);
        }
    }
    const float rozsah = std::max({mx[0] - mn[0], mx[1] - mn[1], mx[2] - mn[2], 1e-6f});
    // About twice the cube root of the node count per axis: 1000 nodes give 20 cells along the
    // longest side. A cell is never smaller than a growth step.
    const int naOse = std::clamp(static_cast<int>(std::cbrt(double(n)) * 2), 1, 64);
    fMrizkaBunka = std::max(rozsah / float(naOse), Definice->Prirustek());
    for (int k = 0; k < 3; ++k) {
        fMrizkaMin[k] = mn[k];
        fMrizkaN[k] = std::clamp(static_cast<int>((mx[k] - mn[k]) / fMrizkaBunka) + 1, 1, 65);
    }
    const size_t bunek = size_t(fMrizkaN[0]) * fMrizkaN[1] * fMrizkaN[2];
    // Counting sort of the nodes into cells: cell c owns the entries of fMrizkaIndexy from
    // fMrizkaZacatky[c] up to, but not including, fMrizkaZacatky[c + 1]. Cells holding 2, 0 and 3
    // nodes give the starts 0, 2, 2, 5.
    fMrizkaZacatky.assign(bunek + 1, 0);
    std::vector<int32_t> bunkaUzlu(n);
    auto bunka = [&](int k, float v) { return std::clamp(static_cast<int>((v - fMrizkaMin[k]) / fMrizkaBunka), 0, fMrizkaN[k] - 1); };
    for (size_t i = 0; i < n; ++i) {
        const auto* u = NoveUzly[i];
        const int c = (bunka(2, u->PoziceZ) * fMrizkaN[1] + bunka(1, u->PoziceY)) * fMrizkaN[0] + bunka(0, u->PoziceX);
        bunkaUzlu[i] = c;
        ++fMrizkaZacatky[c + 1];
    }
    for (size_t c = 0; c < bunek; ++c) fMrizkaZacatky[c + 1] += fMrizkaZacatky[c];
    fMrizkaIndexy.assign(n, 0);
    // A working copy of the starts that advances as cells fill; the originals must survive for the
    // search.
    std::vector<int32_t> plneni(fMrizkaZacatky.begin(), fMrizkaZacatky.end() - 1);
    for (size_t i = 0; i < n; ++i) fMrizkaIndexy[plneni[bunkaUzlu[i]]++] = static_cast<int32_t>(i);
    fMrizkaPlatna = true;
}

// Compares one attractor with the step's new nodes and returns true if one of them kills it. The
// search starts from the nearest node already known, so older nodes need no second look. Mode 1
// also updates the nodes' lists; otherwise only the attractor's own fields change.
bool tModelStromuPripravaJedince::AktualizujNejblizsiUzel(tModelStromuAtraktor& a, int aRezim) {
    const float e = Definice->NahodnaChybaRustu();
    tModelStromuUzelVystavba* nejblizsi = a.NejblizsiUzel;
    float vzdalenost = a.NejblizsiUzelVzdalenost;
    bool umrel = false;
    auto zkus = [&](const tModelStromuUzelVystavba* u, float& d) {
        const float dx = u->PoziceX - a.PoziceX, dy = u->PoziceY - a.PoziceY, dz = u->PoziceZ - a.PoziceZ;
        d = dx * dx + dy * dy + dz * dz;
    };
    bool plne = !fMrizkaPlatna, zadne = false;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    if (!plne) {
        if (!std::isfinite(a.PoziceX) || !std::isfinite(a.PoziceY) || !std::isfinite(a.PoziceZ)) return false;
        // every node that can kill the attractor or come nearer than its
        // nearest node lies within this radius (with a margin for rounding)
        const float T = std::max(a.Odumreni, std::min(vzdalenost, a.Vliv));
        const float r = std::sqrt(T) * 1.001f + 1e-6f;
        auto rozsah = [&](int k, float v, int& lo, int& hi) {
            const float a0 = (v - r - fMrizkaMin[k]) / fMrizkaBunka, a1 = (v + r - fMrizkaMin[k]) / fMrizkaBunka;
            if (a1 < 0 || a0 >= float(fMrizkaN[k])) return false;
            lo = std::max(0, static_cast<int>(std::floor(a0)));
            hi = std::min(fMrizkaN[k] - 1, static_cast<int>(std::floor(a1)));
            return true;
        };
        if (!rozsah(0, a.PoziceX, x0, x1) || !rozsah(1, a.PoziceY, y0, y1) || !rozsah(2, a.PoziceZ, z0, z1)) {
            zadne = true;  // the sphere misses the box of all new nodes
        } else if (double(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > double(NoveUzly.size())) {
            // When the box around the sphere has more cells than there are new nodes, testing the
            // nodes directly is less work.
            plne = true;
        }
    }
    if (zadne) {
    } else if (plne) {
        for (auto* u : NoveUzly) {
            float d;
            zkus(u, d);
            // Scales the squared distance by a random factor: e = 0.2 gives 0.9 up to 1.1.
            if (e > 0) d = d * float(1 - e / 2 + e * Nahoda.R());
            if (a.Odumreni >= d) {
                umrel = true;
                break;
            }
            if (d <= a.Vliv && d < vzdalenost) {
                nejblizsi = u;
                vzdalenost = d;
            }
        }
    } else {
        // the same result as the loop above: death by any node, else the
        // nearest node, the earliest of equal distances
        int nejlepsiIndex = -1;
        for (int z = z0; z <= z1 && !umrel; ++z)
            for (int y = y0; y <= y1 && !umrel; ++y) {
                const int radek = (z * fMrizkaN[1] + y) * fMrizkaN[0];
                for (int c = radek + x0; c <= radek + x1 && !umrel; ++c)
                    for (int32_t k = fMrizkaZacatky[c]; k < fMrizkaZacatky[c + 1]; ++k) {
                        const int i = fMrizkaIndexy[k];
                        float d;
                        zkus(NoveUzly[i], d);
                        if (a.Odumreni >= d) {
                            umrel = true;
                            break;
                        }
                        // Cells are not visited in node order, so equal distances are settled by
                        // index. The test for nejlepsiIndex >= 0 keeps a nearest node from an
                        // earlier step in place on a tie, as the strict comparison in the plain
                        // loop does.
                        if (d <= a.Vliv && (d < vzdalenost || (d == vzdalenost && nejlepsiIndex >= 0 && i < nejlepsiIndex))) {
                            nejblizsi = NoveUzly[i];
                            vzdalenost = d;
                            nejlepsiIndex = i;
                        }
                    }
            }
    }
    if (umrel) {
        a.Odumrel = true;
        return true;
    }
    if (aRezim == 1) {
        if (nejblizsi != a.NejblizsiUzel) a.NastavNejblizsiUzel(nejblizsi, vzdalenost);
        else a.NejblizsiUzelVzdalenost = vzdalenost;
    } else {
        // A sleeping attractor remembers its nearest node but does not enter that node's list, so
        // it exerts no pull until it wakes.
        a.NejblizsiUzel = nejblizsi;
        a.NejblizsiUzelVzdalenost = vzdalenost;
    }
    return false;
}

void tModelStromuPripravaJedince::NajdiAtraktoryKNovymUzlum() {
    if (NoveUzly.empty()) return;
    PripravMrizkuNovychUzlu();
    for (tModelStromuAtraktor* a = AtraktoryAktivni.NasledujiciAtraktor; a;) {
        tModelStromuAtraktor* dalsi = a->NasledujiciAtraktor;
        if (AktualizujNejblizsiUzel(*a, 1)) {
            Vyjmi(AtraktoryAktivni, *a);
            --PocetAktivnich;
            // A dead attractor must leave its node's list, or the node would go on growing towards
            // it. Waiting attractors are in no list, so the second loop has no such call.
            a->NastavNejblizsiUzel(nullptr, 1e20f);
        }
        a = dalsi;
    }
    for (tModelStromuAtraktor* a = AtraktoryCekajici.NasledujiciAtraktor; a;) {
        tModelStromuAtraktor* dalsi = a->NasledujiciAtraktor;
        if (AktualizujNejblizsiUzel(*a, 0)) {
            Vyjmi(AtraktoryCekajici, *a);
            --PocetCekajicich;
        }
        a = dalsi;
    }
    // The grid stores indices into NoveUzly, which the callers clear right after the search.
    fMrizkaPlatna = false;
}

// The flag on the node keeps it from being listed twice, which would make it grow two children in
// a step.
void tModelStromuPripravaJedince::VyberNoveUzlySAtraktory() {
    for (auto* u : NoveUzly)
        if (!u->fBlizkeAtraktory.empty() && !u->VSeznamuSAtraktory) {
            u->VSeznamuSAtraktory = true;
            UzlySAtraktory.push_back(u);
        }
}

// The base nodes pass through the same search as grown ones, so the first step already finds nodes
// with attractors.
void tModelStromuPripravaJedince::GenerovaniStart() {
    Ukoncil = false;
    GenerovaniPoradi = 0;
    NajdiAtraktoryKNovymUzlum();
    VyberNoveUzlySAtraktory();
    NoveUzly.clear();
}

// Gives each listed node that still has attractors one child. The parent stays listed while some
// attractors remain nearest to it, so it can sprout again in a later step, and this is how
// branches fork.
void tModelStromuPripravaJedince::VytvorNoveUzlyPodleAtraktoru() {
    const float krok = Definice->Prirustek(), stred = Definice->PreferenceStredu(), T = Definice->TropismusZ();
    for (size_t i = 0; i < UzlySAtraktory.size(); ++i) {
        tModelStromuUzelVystavba* u = UzlySAtraktory[i];
        if (u->fBlizkeAtraktory.empty()) continue;
        float x, y, z;
        u->DejVektorKAtraktorum(T, Nahoda, x, y, z);
        float k = krok;
        if (stred != 0) {
            const float r = std::sqrt(u->PoziceX * u->PoziceX + u->PoziceY * u->PoziceY);
            // Shortens the step away from the axis, to 0.3 of its length at the least: a
            // preference of 1.5 at radius 0.2 gives a factor of 0.7.
            k = k * Mez(1 - stred * r, 0.3f, 1);
        }
        auto* n = new tModelStromuUzelVystavba(u->PoziceX + x * k, u->PoziceY + y * k, u->PoziceZ + z * k);
        u->PridejUzel(n);
        NoveUzly.push_back(n);
    }
}

void tModelStromuPripravaJedince::ProbudCekajiciAtraktory() {
    while (tModelStromuAtraktor* a = AtraktoryCekajici.NasledujiciAtraktor) {
        // The list is sorted by waking step, so the first attractor that is not due ends the
        // search.
        if (a->Probuzeni > GenerovaniPoradi) break;
        Vyjmi(AtraktoryCekajici, *a);
        --PocetCekajicich;
        // to the front of the active list
        a->PredchoziAtraktor = &AtraktoryAktivni;
        a->NasledujiciAtraktor = AtraktoryAktivni.NasledujiciAtraktor;
        if (a->NasledujiciAtraktor) a->NasledujiciAtraktor->PredchoziAtraktor = a;
        else AtraktoryAktivni.PredchoziAtraktor = a;
        AtraktoryAktivni.NasledujiciAtraktor = a;
        ++PocetAktivnich;
        if (tModelStromuUzelVystavba* u = a->NejblizsiUzel) {
            // Added directly, because NejblizsiUzel already names this node and
            // NastavNejblizsiUzel would take it for registered and skip the list.
            u->fBlizkeAtraktory.push_back(a);
            if (!u->VSeznamuSAtraktory) {
                u->VSeznamuSAtraktory = true;
                UzlySAtraktory.push_back(u);
            }
        }
    }
}

void tModelStromuPripravaJedince::VyradUzlyBezAtraktoru() {
    size_t i = 0;
    while (i < UzlySAtraktory.size()) {
        if (UzlySAtraktory[i]->fBlizkeAtraktory.empty()) {
            UzlySAtraktory[i]->VSeznamuSAtraktory = false;
            // The last entry fills the gap and i stays put, so the moved node is examined next.
            UzlySAtraktory[i] = UzlySAtraktory.back();
            UzlySAtraktory.pop_back();
        } else {
            ++i;
        }
    }
}

void tModelStromuPripravaJedince::GenerovaniKrok() {
    if (Ukoncil) return;
    ++GenerovaniPoradi;
    VytvorNoveUzlyPodleAtraktoru();
    // Has to be read before NoveUzly is cleared. A step without growth is not the end while
    // attractors are still waiting, since one that wakes may start growth again.
    Ukoncil = NoveUzly.empty() && PocetCekajicich == 0;
    NajdiAtraktoryKNovymUzlum();
    VyberNoveUzlySAtraktory();
    NoveUzly.clear();
    // Waking comes after the search, when sleepers have already been measured against this step's
    // nodes. Pruning follows, so that nodes which just gained an attractor stay listed.
    ProbudCekajiciAtraktory();
    VyradUzlyBezAtraktoru();
}

// Share of attractors that are gone: of 2000, with 300 active and 200 waiting, 75 percent.
// Attractors that no branch reaches stay counted, so growth can end below 100.
float tModelStromuPripravaJedince::DejPostupVProcentech() const {
    const int32_t n = Definice ? Definice->AtraktoryPocet() : 0;
    if (n <= 0) return 100;
    return 100.0f * float(n - PocetAktivnich - PocetCekajicich) / float(n);
}

// ---- finishing ----

void tModelStromuPripravaJedince::SpocitejPrumery() {
    GenerovaniCil->Koren().SpocitejCelkovyPrumer(0.0005f, Definice->SpojovaniVetviKoeficient(), 1000);
}

void tModelStromuPripravaJedince::PosunUzlyZpet() {
    const tModelStromuDefinice& d = *Definice;
    const int pruchodu = std::max(d.PosunUzluZpetAPocet(), d.PosunUzluZpetBPocet());
    // The two kinds of pass alternate until each has used up its own count: 3 of A and 1 of B run
    // as A, B, A, A.
    for (int i = 1; i <= pruchodu; ++i) {
        if (d.PosunUzluZpetAKoef() > 0 && i <= d.PosunUzluZpetAPocet())
            GenerovaniCil->PosunUzluZpet(d.PosunUzluZpetAKoef(), false);
        if (d.PosunUzluZpetBKoef() > 0 && i <= d.PosunUzluZpetBPocet())
            GenerovaniCil->PosunUzluZpet(d.PosunUzluZpetBKoef(), true);
    }
}

void tModelStromuPripravaJedince::OptimalizujUzly() {
    const tModelStromuDefinice& d = *Definice;
    const float limit = d.Prirustek() * d.OptimalizaceBlizkych();
    const float L = limit * limit;
    const float C = std::cos(d.OptimalizaceRovnych() * kPi / 180);
    // Either simplification can open the way for the other, so both repeat until a whole round
    // changes nothing. Diameters are recomputed after merging close nodes, before straight
    // sections are looked at.
    for (;;) {
        bool zmena = false;
        if (d.OptimalizaceBlizkych() > 0) {
            while (GenerovaniCil->OptimalizujBlizkePotomky(L)) zmena = true;
            if (zmena) SpocitejPrumery();
        }
        if (d.OptimalizaceRovnych() > 0)
            while (GenerovaniCil->OptimalizujRovneUseky(C)) zmena = true;
        if (!zmena) break;
    }
}

void tModelStromuPripravaJedince::PripravCelyModel(const tModelStromuDefinice& aDefinice,
                                                   tModelStromuJedinec& aVyslednyJedinec, const tTvar& aTvarKoruny,
                                                   float aSirkaMetru, float aVyskaMetru, int32_t aSeminko,
                                                   const tModelStromuPripravaJedince_OnProgress& aOnProgress,
                                                   const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni) {
    const float delitel = std::max(aSirkaMetru, aVyskaMetru);
    aVyslednyJedinec.AktualniDelitelVelikosti = delitel;
    aVyslednyJedinec.AktualniSirkaMetru = aSirkaMetru;
    aVyslednyJedinec.AktualniVyskaMetru = aVyskaMetru;
    aVyslednyJedinec.AktualniTvarKoruny = aTvarKoruny;
    aVyslednyJedinec.Seminko = static_cast<uint32_t>(aSeminko);
    if (delitel != 0) {
        // Sizes are scaled so that the larger one is 1, and Sirka is halved because it serves as a
        // radius: 6 m wide and 12 m high gives Vyska 1 and Sirka 0.25.
        Vyska = aVyskaMetru / delitel;
        Sirka = aSirkaMetru / delitel / 2;
    } else {
        Vyska = 1;
        Sirka = 0.5f;
    }
    // Must precede PripravNaGenerovani, which already draws random numbers for the crown, the
    // attractors and the stems.
    Nahoda.Stav = static_cast<uint32_t>(aSeminko);
    Definice = &aDefinice;
    GenerovaniCil = &aVyslednyJedinec;
    TvarKoruny = aTvarKoruny;
    ByloPreruseno = false;
    PripravNaGenerovani();
    GenerovaniStart();
    // The step limit ends growth that would not stop by itself. An interrupted run also goes on to
    // the finishing below, with the nodes grown so far.
    for (int i = 0; i < 3001; ++i) {
        if (aTestPreruseni && aTestPreruseni(ByloPreruseno)) {
            ByloPreruseno = true;
            break;
        }
        if (Ukoncil) break;
        GenerovaniKrok();
        if (aOnProgress) aOnProgress(DejPostupVProcentech());
    }
    tModelStromuUzly& koren = GenerovaniCil->Koren();
    // The order matters: sizes are derived from the level numbers, and the first node count is
    // taken after the shifting but before nodes are merged.
    koren.NastavPoradiOdKonce();
    koren.DopocitejVelikost(0);
    SpocitejPrumery();
    PosunUzlyZpet();
    PuvodniPocetUzlu = koren.DejCelkovyPocetUzlu();
    OptimalizujUzly();
    OptimalizovanyPocetUzlu = koren.DejCelkovyPocetUzlu();
    // the attractors die with this object: no node may keep pointing at them
    NoveUzly.clear();
    UzlySAtraktory.clear();
}

QStringList tModelStromuPripravaJedince::StatistikaUzlu() const {
    QString podil;
    // Guards the division. The Czech locale writes a decimal comma, so 250 of 1000 nodes appears
    // as 25,0 %.
    if (PuvodniPocetUzlu > 0)
        podil = QStringLiteral(" (%1 %)").arg(QLocale(QLocale::Czech).toString(
                    double(OptimalizovanyPocetUzlu) * 100 / double(PuvodniPocetUzlu), 'f', 1));
    return {QStringLiteral("Původní počet uzlů: %1").arg(PuvodniPocetUzlu),
            QStringLiteral("Počet uzlů po optimalizaci: %1").arg(OptimalizovanyPocetUzlu) + podil};
}
