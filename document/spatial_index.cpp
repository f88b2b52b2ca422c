#include "document/spatial_index.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include <QThread>

#include "document/element_root.h"

namespace {

/// How far ahead the first pass asks for the elements' memory.
constexpr size_t kPredem = 8;

/// Asks for the first bytes of the element: its kind, its box and owner
/// (beyond the first line), and the first fields of its kind.
void Predem(const tObjektQv* p) {
    const char* b = reinterpret_cast<const char*>(p);
    __builtin_prefetch(b);
    __builtin_prefetch(b + 64);
    __builtin_prefetch(b + 128);
}

}  // namespace

tProstorovyIndex::~tProstorovyIndex() = default;

bool& tProstorovyIndex::Povolen() {
    static bool povolen = true;
    return povolen;
}

int& tProstorovyIndex::Vlaken() {
    static int vlaken = 0;
    return vlaken;
}

bool tProstorovyIndex::Ramec(tObjektQv* p, tBoundingBox& aRamec, bool& aHruby) {
    // An element not measured yet is filed under its rough box where its
    // kind has one: only what a query finds near then measures what it draws.
    aHruby = p->BBox2DState == tBoundingBoxState::bbsNull && p->HrubyBBox2D(aRamec);
    if (!aHruby) {
        if (p->BBox2DState == tBoundingBoxState::bbsNull) p->PripravBBox2D();
        if (p->BBox2DState != tBoundingBoxState::bbsReady) return false;
        aRamec = p->BBox2D;
    }
    return DoplnRamec(p, aRamec);
}

bool tProstorovyIndex::DoplnRamec(tObjektQv* p, tBoundingBox& aRamec) {
    // The box, and the position and the vertices (what snapping and the hit
    // tests measure to, which the drawing need not cover: a curve's control
    // points, an insertion point). The vertices as DejAbsBodCary gives
    // them, the element's place and turn asked once.
    const double x = p->GetX(), y = p->GetY(), u = p->GetU();
    aRamec.AddPoint(float(x), float(y));
    const double c = u == 0 ? 1 : std::cos(u), s = u == 0 ? 0 : std::sin(u);
    for (int16_t k = 0, car = p->DejPocetCar(); k < car; ++k)
        for (int32_t i = 0, n = p->DejPocetBodu(k); i < n; ++i) {
            const tVrchol v = p->DejBodCary(k, i).v;
            double bx = v.xx, by = v.yy;
            if (u != 0) {
                const double nx = bx * c - by * s, ny = by * c + bx * s;
                bx = nx;
                by = ny;
            }
            aRamec.AddPoint(float(bx + x), float(by + y));
        }
    return std::isfinite(aRamec.x1) && std::isfinite(aRamec.y1) && std::isfinite(aRamec.x2) &&
           std::isfinite(aRamec.y2);
}

bool tProstorovyIndex::RamecProPotkani(tObjektQv* p, tBoundingBox& aRamec) {
    if (p->BBox2DState == tBoundingBoxState::bbsNull) p->PripravBBox2D();
    if (p->BBox2DState != tBoundingBoxState::bbsReady) return false;
    aRamec = p->BBox2D;
    return DoplnRamec(p, aRamec);
}

bool tProstorovyIndex::MuzePotkat(tObjektQv* p, const tBoundingBox& aOblast) {
    tBoundingBox b;
    if (!RamecProPotkani(p, b)) return true;
    return b.x1 <= aOblast.x2 && b.x2 >= aOblast.x1 && b.y1 <= aOblast.y2 && b.y2 >= aOblast.y1;
}

void tProstorovyIndex::ZmenilBox(tObjektQv* aPrvek) {
    if (!aPrvek) return;
    // An admitted element is filed again in its narrowed grid too (making
    // that grid again for each of them, when a command moves all of them,
    // grew with the square of their number).
    for (tVyberPrvku& v : fVybery)
        if (v.Platny && v.Mrizka->fPlatny && v.Vyber(*aPrvek)) {
            // (one not among them yet is filed when they take it)
            const auto it = v.Kde.find(aPrvek);
            if (it != v.Kde.end()) v.Mrizka->ZmenilBoxNa(aPrvek, it->second);
        }
    ZmenilBoxNa(aPrvek, aPrvek->PoradiVIndexu);
}

void tProstorovyIndex::ZmenilBoxNa(const tObjektQv* aPrvek, int32_t aPozice) {
    if (!fPlatny) return;
    fPosledni.Plati = false;
    fZmenene.emplace_back(aPrvek, aPozice);
}

void tProstorovyIndex::tUroven::Rozsah(double x0, double y0, const tBoundingBox& b, int32_t& c1, int32_t& r1,
                                       int32_t& c2, int32_t& r2) const {
    // Rising with the coordinate (the same for the filing and the queries),
    // so a rectangle and a query that meet have a cell in common.
    const auto bunka = [](double d, int32_t n) {
        if (!(d > 0)) return int32_t(0);  // and what is not a number
        return d >= double(n - 1) ? n - 1 : int32_t(d);
    };
    c1 = bunka((double(b.x1) - x0) * NaKrok, Sloupcu);
    c2 = bunka((double(b.x2) - x0) * NaKrok, Sloupcu);
    r1 = bunka((double(b.y1) - y0) * NaKrok, Radku);
    r2 = bunka((double(b.y2) - y0) * NaKrok, Radku);
}

bool tProstorovyIndex::Vlastni(const tObjektQv* p) const {
    // One that another list owns (or none): this list does not hear of its
    // changes, so it is answered always.
    return static_cast<const void*>(p->Rodic()) == fSeznam;
}

void tProstorovyIndex::Zarad(int32_t aPozice, tObjektQv* p) {
    if (!p) return;
    if (!Vlastni(p)) {
        fVzdy.push_back(aPozice);
        return;
    }
    if (fPoradiVPrvcich) p->PoradiVIndexu = aPozice;
    tBoundingBox b;
    bool hruby = false;
    const bool ma = Ramec(p, b, hruby);
    Zarad(aPozice, ma, b, hruby);
}

void tProstorovyIndex::Zarad(int32_t aPozice, bool aMaRamec, const tBoundingBox& b, bool aHruby) {
    if (fRamce.size() <= size_t(aPozice)) {
        fRamce.resize(size_t(aPozice) + 1);
        fHrube.resize(size_t(aPozice) + 1, 0);
    }
    fHrube[size_t(aPozice)] = 0;
    // Outside the grids or without a box: always.
    if (!aMaRamec || !VMrizce(b)) {
        fVzdy.push_back(aPozice);
        return;
    }
    fRamce[size_t(aPozice)] = b;
    fHrube[size_t(aPozice)] = aHruby;
    if (fVseMa) {
        fVse.x1 = std::min(fVse.x1, b.x1);
        fVse.y1 = std::min(fVse.y1, b.y1);
        fVse.x2 = std::max(fVse.x2, b.x2);
        fVse.y2 = std::max(fVse.y2, b.y2);
    } else {
        fVse = b;
        fVseMa = true;
    }
    const tUroven& u = fUrovne[Uroven(b)];
    int32_t c1, r1, c2, r2;
    u.Rozsah(fX0, fY0, b, c1, r1, c2, r2);
    // into the cells' chains of what was filed since the grid was made
    if (fPosledniDalsi.empty()) fPosledniDalsi.assign(fZacatky.size() - 1, -1);
    for (int32_t r = r1; r <= r2; ++r)
        for (int32_t c = c1; c <= c2; ++c) {
            int32_t& posledni = fPosledniDalsi[size_t(u.Prvni + r * u.Sloupcu + c)];
            fDalsi.push_back({aPozice, posledni});
            posledni = int32_t(fDalsi.size() - 1);
        }
}

size_t tProstorovyIndex::Uroven(const tBoundingBox& b) const {
    const double strana = std::max(double(b.x2 - b.x1), double(b.y2 - b.y1));
    size_t k = 0;
    while (k + 1 < fUrovne.size() && fUrovne[k].Krok * 2 < strana) ++k;
    return k;
}

bool tProstorovyIndex::VMrizce(const tBoundingBox& b) const {
    return !fUrovne.empty() && b.x1 >= fX0 && b.y1 >= fY0 && b.x2 <= fX0 + fSirka && b.y2 <= fY0 + fVyska;
}

void tProstorovyIndex::tRozsahPruchodu::Pridej(const tBoundingBox& b, int32_t aKolik) {
    if (Pocet == 0) {
        Ramec = b;
    } else {
        Ramec.x1 = std::min(Ramec.x1, b.x1);
        Ramec.y1 = std::min(Ramec.y1, b.y1);
        Ramec.x2 = std::max(Ramec.x2, b.x2);
        Ramec.y2 = std::max(Ramec.y2, b.y2);
    }
    Pocet += aKolik;
}

void tProstorovyIndex::PrvniPruchod(const std::vector<tObjektQv*>& aPolozky, size_t aOd, size_t aDo, bool aHlavni,
                                     tStav* aStav, tRozsahPruchodu& aRozsah) {
    for (size_t i = aOd; i < aDo; ++i) {
        // the elements ahead asked from memory meanwhile: most take less
        // than the wait for their first bytes
        if (i + kPredem < aDo) Predem(aPolozky[i + kPredem]);
        tObjektQv* p = aPolozky[i];
        tStav& stav = aStav[i];
        stav = p ? kVzdy : kNic;
        if (!p || !Vlastni(p)) continue;
        tBoundingBox& b = fRamce[i];
        bool hruby = false;
        if (aHlavni) {
            if (fPoradiVPrvcich) p->PoradiVIndexu = int32_t(i);
            if (!Ramec(p, b, hruby)) continue;
        } else {
            // read only: no element changes meanwhile (the position kept in
            // the element is the index's own)
            stav = kNaHlavnim;
            if (p->BBox2DState != tBoundingBoxState::bbsNull) continue;
            try {
                // the box itself where the kind computes it from what the
                // element holds (the main thread would prepare that one),
                // else the rough one
                if (!p->BBox2DBezPripravy(b)) {
                    if (!p->HrubyBBox2D(b)) continue;
                    hruby = true;
                }
                if (fPoradiVPrvcich) p->PoradiVIndexu = int32_t(i);
                stav = kVzdy;
                if (!DoplnRamec(p, b)) continue;
            } catch (...) {
                // the main thread finds it again, and meets the failure as before
                stav = kNaHlavnim;
                continue;
            }
        }
        stav = kSRamcem;
        fHrube[i] = hruby;
        aRozsah.Pridej(b);
    }
}

int tProstorovyIndex::PocetVlaken(size_t n) {
    const int vlaken = Vlaken();
    if (vlaken != 0) return vlaken;
    // the processors the program may run on (Qt counts those of its affinity)
    return n >= kVlaknaOd ? std::clamp(QThread::idealThreadCount(), 1, 4) : 1;
}

void tProstorovyIndex::NaVlaknech(int aVlaken, const std::function<void(int)>& aPrace) {
    std::vector<std::thread> pracovnici;
    int spusteno = 1;
    try {
        for (; spusteno < aVlaken; ++spusteno) pracovnici.emplace_back(aPrace, spusteno);
    } catch (const std::system_error&) {
        // no more threads to be had: the calling one does the rest
    }
    aPrace(0);
    for (int k = spusteno; k < aVlaken; ++k) aPrace(k);
    for (std::thread& t : pracovnici) t.join();
}

void tProstorovyIndex::PrvniPruchod(const std::vector<tObjektQv*>& aPolozky, tStav* aStav, tRozsahPruchodu& aRozsah) {
    const size_t n = aPolozky.size();
    const int vlaken = PocetVlaken(n);
    if (vlaken <= 1 || n == 0) {
        PrvniPruchod(aPolozky, 0, n, true, aStav, aRozsah);
        return;
    }
    // Batches taken in turn: the kinds that take long are spread over the
    // list. Each thread gathers its own extent, on a line of its own.
    constexpr size_t kDavka = 512;
    std::atomic<size_t> dalsi{0};
    struct alignas(64) tCast {
        tRozsahPruchodu Rozsah;
    };
    std::vector<tCast> casti(static_cast<size_t>(vlaken));
    // (with fewer threads to be had, the ones there are take every batch)
    NaVlaknech(vlaken, [&](int k) {
        for (size_t od; (od = dalsi.fetch_add(kDavka, std::memory_order_relaxed)) < n;)
            PrvniPruchod(aPolozky, od, std::min(n, od + kDavka), false, aStav, casti[size_t(k)].Rozsah);
    });
    for (const tCast& c : casti)
        if (c.Rozsah.Pocet > 0) aRozsah.Pridej(c.Rozsah.Ramec, c.Rozsah.Pocet);
    // What only the main thread may do, in list order.
    std::vector<size_t> zbyva;
    for (size_t i = 0; i < n; ++i)
        if (aStav[i] == kNaHlavnim) zbyva.push_back(i);
    for (size_t k = 0; k < zbyva.size(); ++k) {
        if (k + kPredem < zbyva.size()) Predem(aPolozky[zbyva[k + kPredem]]);
        PrvniPruchod(aPolozky, zbyva[k], zbyva[k] + 1, true, aStav, aRozsah);
    }
}

void tProstorovyIndex::Postav(const std::vector<tObjektQv*>& aPolozky) {
    const size_t n = aPolozky.size();
    fPocet = int32_t(n);
    fZmenene.clear();
    fVzdy.clear();
    fNavic = 0;
    fVseMa = false;
    fPosledniDalsi.clear();
    fDalsi.clear();
    fRamce.assign(n, tBoundingBox());
    fHrube.assign(n, 0);
    fDotaz = 0;

    // The rectangles (kept for filing) and their extent.
    std::vector<tStav> stav(n);
    tRozsahPruchodu rozsah;
    PrvniPruchod(aPolozky, stav.data(), rozsah);

    // The grids over the extent, with room around it for what is added or
    // moved later; their cells numbered one grid after another.
    ++fStavby;
    fUrovne.clear();
    size_t bunek = 0;
    if (fVzor && rozsah.Pocet > 0) {
        // A narrowed grid takes the whole list's area and cells, so that
        // what lies outside them is answered always by both.
        fX0 = fVzor->fX0;
        fY0 = fVzor->fY0;
        fSirka = fVzor->fSirka;
        fVyska = fVzor->fVyska;
        fUrovne = fVzor->fUrovne;
        if (!fUrovne.empty()) bunek = size_t(fUrovne.back().Prvni) + 1;
        fVse = rozsah.Ramec;
        fVseMa = true;
    } else if (rozsah.Pocet > 0) {
        const double sirka = std::max(double(rozsah.Ramec.x2) - rozsah.Ramec.x1, 1.0),
                     vyska = std::max(double(rozsah.Ramec.y2) - rozsah.Ramec.y1, 1.0);
        const double okraj = std::max(sirka, vyska) / 8;
        fX0 = rozsah.Ramec.x1 - okraj;
        fY0 = rozsah.Ramec.y1 - okraj;
        fSirka = sirka + 2 * okraj;
        fVyska = vyska + 2 * okraj;
        // The finest cells hold a few elements on average; each grid above
        // has cells four times the side, up to one cell for everything.
        double krok = std::max({std::sqrt(fSirka * fVyska / std::max(rozsah.Pocet / 4, 1)),
                                std::max(fSirka, fVyska) / 2048, 1e-3});
        for (;;) {
            tUroven u;
            u.Krok = krok;
            u.NaKrok = 1 / krok;
            u.Sloupcu = std::max(1, int32_t(std::ceil(fSirka / krok)));
            u.Radku = std::max(1, int32_t(std::ceil(fVyska / krok)));
            u.Prvni = int32_t(bunek);
            bunek += size_t(u.Sloupcu) * size_t(u.Radku);
            const bool posledni = u.Sloupcu == 1 && u.Radku == 1;
            fUrovne.push_back(u);
            if (posledni) break;
            krok *= 4;
        }
        fVse = rozsah.Ramec;
        fVseMa = true;
    }

    // The cells in two passes: how many each takes, then the positions in
    // their places. The cell of a rectangle in one cell is kept between the
    // passes in the query marks (made zero again after). A large list is
    // cut in parts, one per thread: each counts its part's entries per cell,
    // and then puts them in the cell's places after those of the parts
    // before it, so the cells are the ones a single pass makes.
    fZnacky.resize(n);
    uint32_t* bunka = fZnacky.data();
    fZacatky.assign(bunek + 1, 0);
    int32_t* pocty = fZacatky.data();
    const int casti = bunek > 0 ? int(std::min<size_t>(size_t(std::max(PocetVlaken(n), 1)), n)) : 1;
    int64_t celkem = 0;
    if (casti <= 1) {
        SpoctiBunky(0, n, stav.data(), bunka, pocty, fVzdy);
        // each cell's count becomes where it ends ...
        for (size_t k = 0; k < bunek; ++k) pocty[k] = int32_t(celkem += pocty[k]);
        pocty[bunek] = int32_t(celkem);
        fPozice.resize(size_t(celkem));
        // ... and, filled from the last position back, where it starts
        RozmistiPozice(0, n, bunka, pocty);
    } else {
        const auto od = [&](int k) { return n * size_t(k) / size_t(casti); };
        std::vector<std::vector<int32_t>> pocet(static_cast<size_t>(casti));
        std::vector<std::vector<int32_t>> vzdy(static_cast<size_t>(casti));
        NaVlaknech(casti, [&](int k) {
            pocet[size_t(k)].assign(bunek, 0);
            SpoctiBunky(od(k), od(k + 1), stav.data(), bunka, pocet[size_t(k)].data(), vzdy[size_t(k)]);
        });
        for (const std::vector<int32_t>& v : vzdy) fVzdy.insert(fVzdy.end(), v.begin(), v.end());
        // each part's count becomes where its entries of the cell end: below
        // those of the parts after it
        for (size_t k = 0; k < bunek; ++k) {
            for (const std::vector<int32_t>& p : pocet) celkem += p[k];
            int32_t konec = int32_t(celkem);
            for (size_t c = pocet.size(); c-- > 0;) {
                const int32_t m = pocet[c][k];
                pocet[c][k] = konec;
                konec -= m;
            }
            pocty[k] = konec;
        }
        pocty[bunek] = int32_t(celkem);
        fPozice.resize(size_t(celkem));
        NaVlaknech(casti, [&](int k) { RozmistiPozice(od(k), od(k + 1), bunka, pocet[size_t(k)].data()); });
    }
    std::fill(fZnacky.begin(), fZnacky.end(), 0u);
    fVzdyPoStavbe = int64_t(fVzdy.size());
    fPocetPriStavbe = fPocet;
    fPlatny = true;
}

void tProstorovyIndex::SpoctiBunky(size_t aOd, size_t aDo, const tStav* aStav, uint32_t* aBunka, int32_t* aPocty,
                                   std::vector<int32_t>& aVzdy) {
    for (size_t i = aOd; i < aDo; ++i) {
        aBunka[i] = kMimo;
        if (aStav[i] == kNic) continue;
        const tBoundingBox& b = fRamce[i];
        if (aStav[i] != kSRamcem || !VMrizce(b)) {
            // answered always: filed under nothing
            fRamce[i] = tBoundingBox();
            fHrube[i] = 0;
            aVzdy.push_back(int32_t(i));
            continue;
        }
        const tUroven& u = fUrovne[Uroven(b)];
        int32_t c1, r1, c2, r2;
        u.Rozsah(fX0, fY0, b, c1, r1, c2, r2);
        if (c1 == c2 && r1 == r2) {
            aBunka[i] = uint32_t(u.Prvni + r1 * u.Sloupcu + c1);
            ++aPocty[aBunka[i]];
            continue;
        }
        aBunka[i] = kVice;
        for (int32_t r = r1; r <= r2; ++r)
            for (int32_t c = c1; c <= c2; ++c) ++aPocty[u.Prvni + r * u.Sloupcu + c];
    }
}

void tProstorovyIndex::RozmistiPozice(size_t aOd, size_t aDo, const uint32_t* aBunka, int32_t* aKonce) {
    for (size_t i = aDo; i-- > aOd;) {
        if (aBunka[i] == kMimo) continue;
        if (aBunka[i] != kVice) {
            fPozice[size_t(--aKonce[aBunka[i]])] = int32_t(i);
            continue;
        }
        const tBoundingBox& b = fRamce[i];
        const tUroven& u = fUrovne[Uroven(b)];
        int32_t c1, r1, c2, r2;
        u.Rozsah(fX0, fY0, b, c1, r1, c2, r2);
        for (int32_t r = r1; r <= r2; ++r)
            for (int32_t c = c1; c <= c2; ++c) fPozice[size_t(--aKonce[u.Prvni + r * u.Sloupcu + c])] = int32_t(i);
    }
}

void tProstorovyIndex::Zpresni(int32_t aPozice, tObjektQv* p) {
    // Still the element filed here (the list's order is as the grid knows it).
    if (p->BBox2DState == tBoundingBoxState::bbsNull) return;
    fHrube[size_t(aPozice)] = 0;
    tBoundingBox b;
    bool hruby = false;
    if (Ramec(p, b, hruby))
        fRamce[size_t(aPozice)] = b;
    else
        fVzdy.push_back(aPozice);  // what cannot be measured is drawn always
}

void tProstorovyIndex::Obnov(const std::vector<tObjektQv*>& aPolozky) {
    const int32_t n = int32_t(aPolozky.size());
    if (fPlatny && n < fPocet) fPlatny = false;
    // Filed again many times over, or grown far beyond the grid: make it again.
    // The count to compare with is the one the grid was made for: the grid's
    // cells are sized for it, and a list grown one element at a time (a
    // plan made in bulk) must get finer cells as it grows, or every query
    // answers more and more of it. (A narrowed grid is made again with the
    // whole list's, which files all it files.)
    if (fPlatny && !fVzor &&
        (fNavic > 4096 + fPocetPriStavbe || int64_t(fVzdy.size()) > fVzdyPoStavbe + 1024 + int64_t(n) / 16))
        fPlatny = false;
    // A changed element that is not where it was filed (a list that does not
    // own it moved it): make it again.
    if (fPlatny)
        for (const auto& [p, i] : fZmenene)
            if (i >= 0 && i < fPocet && (i >= n || aPolozky[size_t(i)] != p)) {
                fPlatny = false;
                break;
            }
    if (!fPlatny) Postav(aPolozky);
    // The changed ones under their new box (those added since are filed
    // below), then the ones added at the end; the answer is sorted at the
    // end, so the cells need not stay in order.
    for (const auto& [p, i] : fZmenene)
        if (i >= 0 && i < fPocet) {
            Zarad(i, aPolozky[size_t(i)]);
            ++fNavic;
        }
    fZmenene.clear();
    for (; fPocet < n; ++fPocet) {
        Zarad(fPocet, aPolozky[size_t(fPocet)]);
        ++fNavic;
    }
    // The narrowed grids file what this one files, when it files it, under
    // the same rectangles: each answers what this one answers of its kinds.
    for (tVyberPrvku& v : fVybery) ObnovVyber(v, aPolozky);
}

void tProstorovyIndex::ObnovVyber(tVyberPrvku& v, const std::vector<tObjektQv*>& aPolozky) {
    const size_t n = aPolozky.size();
    // The list's order changed (or it is shorter), or this grid was made
    // again: its admitted elements found again.
    if (!v.Platny || n < v.Projito || v.Stavba != fStavby) {
        v.Prvky.clear();
        v.Pozice.clear();
        v.Kde.clear();
        v.Projito = 0;
        v.Mrizka->Zneplatni();
        v.Platny = true;
        v.Stavba = fStavby;
    }
    // those added at the end
    for (; v.Projito < n; ++v.Projito)
        if (tObjektQv* p = aPolozky[v.Projito]; p && v.Vyber(*p)) {
            v.Kde.emplace(p, int32_t(v.Prvky.size()));
            v.Prvky.push_back(p);
            v.Pozice.push_back(int32_t(v.Projito));
        }
    v.Mrizka->fVzor = this;
    v.Mrizka->Obnov(v.Prvky);
}

const std::vector<int32_t>& tProstorovyIndex::Najdi(const std::vector<tObjektQv*>& aPolozky,
                                                    const tBoundingBox& aOblast) {
    const int32_t n = int32_t(aPolozky.size());
    // The same rectangle of the same list again, nothing changed since: the same answer.
    const tPosledniDotaz& d = fPosledni;
    if (d.Plati && Povolen() && fPlatny && fZmenene.empty() && fPocet == n && d.Pocet == aPolozky.size() &&
        d.Data == aPolozky.data() && d.Oblast.x1 == aOblast.x1 && d.Oblast.y1 == aOblast.y1 &&
        d.Oblast.x2 == aOblast.x2 && d.Oblast.y2 == aOblast.y2)
        return fVysledek;
    fPosledni.Plati = false;
    fVysledek.clear();
    if (!Povolen()) {
        fVysledek.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) fVysledek[size_t(i)] = i;
        return fVysledek;
    }
    Obnov(aPolozky);
    if (fZnacky.size() < size_t(n)) fZnacky.resize(size_t(n), 0);
    if (++fDotaz == 0) {
        std::fill(fZnacky.begin(), fZnacky.end(), 0);
        fDotaz = 1;
    }

    // A rectangle over everything filed in the cells: every element (what
    // no element's box meets may be answered too), in order, without
    // walking the cells.
    if (!fVzor && fVseMa && aOblast.x1 <= fVse.x1 && aOblast.y1 <= fVse.y1 && aOblast.x2 >= fVse.x2 &&
        aOblast.y2 >= fVse.y2) {
        fVysledek.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i)
            if (aPolozky[size_t(i)]) fVysledek.push_back(i);
        return fVysledek;
    }
    bool hruba = false;  // an answer with a rough box in it is not kept
    auto vezmi = [this](int32_t i) {
        if (fZnacky[size_t(i)] == fDotaz) return;
        fZnacky[size_t(i)] = fDotaz;
        fVysledek.push_back(i);
    };
    for (int32_t i : fVzdy) vezmi(i);
    if (!fUrovne.empty() && aOblast.x2 >= fX0 && aOblast.y2 >= fY0 && aOblast.x1 <= fX0 + fSirka &&
        aOblast.y1 <= fY0 + fVyska) {
        // A cell is larger than what is filed in it: only what meets the
        // rectangle by the rectangle it was last filed under (a moved
        // element's old entry answers by its new one), or by its own box
        // once a drawing has measured it (which the rough one holds: what
        // the rough one misses is not looked at).
        const auto zkus = [&](int32_t i) __attribute__((always_inline)) {
            const tBoundingBox& b = fRamce[size_t(i)];
            const auto potkava = [&]() __attribute__((always_inline)) {
                return b.x1 <= aOblast.x2 && b.x2 >= aOblast.x1 && b.y1 <= aOblast.y2 && b.y2 >= aOblast.y1;
            };
            if (!potkava()) return;
            if (fHrube[size_t(i)]) {
                Zpresni(i, aPolozky[size_t(i)]);
                if (!fHrube[size_t(i)] && !potkava()) return;
                hruba |= fHrube[size_t(i)] != 0;
            }
            vezmi(i);
        };
        for (const tUroven& u : fUrovne) {
            int32_t c1, r1, c2, r2;
            u.Rozsah(fX0, fY0, aOblast, c1, r1, c2, r2);
            for (int32_t r = r1; r <= r2; ++r) {
                // a row's cells follow each other: one run of positions
                const int32_t prvni = u.Prvni + r * u.Sloupcu + c1, posledni = u.Prvni + r * u.Sloupcu + c2;
                for (int32_t j = fZacatky[size_t(prvni)], k = fZacatky[size_t(posledni) + 1]; j < k; ++j)
                    zkus(fPozice[size_t(j)]);
                if (!fPosledniDalsi.empty())
                    for (int32_t g = prvni; g <= posledni; ++g)
                        for (int32_t e = fPosledniDalsi[size_t(g)]; e >= 0; e = fDalsi[size_t(e)].Predchozi)
                            zkus(fDalsi[size_t(e)].Pozice);
            }
        }
    }
    // A large answer is put in order by one pass over the marks.
    if (fVysledek.size() > size_t(n) / 16) {
        fVysledek.clear();
        for (int32_t i = 0; i < n; ++i)
            if (fZnacky[size_t(i)] == fDotaz) fVysledek.push_back(i);
    } else {
        std::sort(fVysledek.begin(), fVysledek.end());
    }
    if (!hruba) fPosledni = {true, aOblast, aPolozky.data(), aPolozky.size()};
    return fVysledek;
}

const std::vector<int32_t>& tProstorovyIndex::Najdi(const std::vector<tObjektQv*>& aPolozky,
                                                   const tBoundingBox& aOblast, tVyber aVyber) {
    // Off: every position, as the search of the whole list answers.
    if (!Povolen() || !aVyber) return Najdi(aPolozky, aOblast);
    auto it = std::find_if(fVybery.begin(), fVybery.end(), [&](const tVyberPrvku& v) { return v.Vyber == aVyber; });
    if (it == fVybery.end()) {
        fVybery.emplace_back();
        it = fVybery.end() - 1;
        it->Vyber = aVyber;
        it->Mrizka.reset(new tProstorovyIndex(fSeznam, tBezPoradi{}));
    }
    tVyberPrvku& v = *it;
    // (which brings every narrowed grid up to date)
    Obnov(aPolozky);
    v.Vysledek.clear();
    for (const int32_t i : v.Mrizka->Najdi(v.Prvky, aOblast)) v.Vysledek.push_back(v.Pozice[size_t(i)]);
    return v.Vysledek;
}
