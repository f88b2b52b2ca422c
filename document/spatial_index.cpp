#include "document/spatial_index.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <QThread>

#include "document/element_root.h"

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
    // points, an insertion point).
    aRamec.AddPoint(float(p->GetX()), float(p->GetY()));
    for (int16_t c = 0; c < p->DejPocetCar(); ++c)
        for (int32_t i = 0, n = p->DejPocetBodu(c); i < n; ++i) {
            const tBod b = p->DejAbsBodCary(c, i);
            aRamec.AddPoint(float(b.xx), float(b.yy));
        }
    return std::isfinite(aRamec.x1) && std::isfinite(aRamec.y1) && std::isfinite(aRamec.x2) &&
           std::isfinite(aRamec.y2);
}

void tProstorovyIndex::ZmenilBox(tObjektQv* aPrvek) {
    if (!fPlatny || !aPrvek) return;
    fZmenene.emplace_back(aPrvek, aPrvek->PoradiVIndexu);
}

void tProstorovyIndex::tUroven::Rozsah(double x0, double y0, const tBoundingBox& b, int32_t& c1, int32_t& r1,
                                       int32_t& c2, int32_t& r2) const {
    auto sloupec = [&](double x) { return int32_t(std::clamp(std::floor((x - x0) / Krok), 0.0, double(Sloupcu - 1))); };
    auto radek = [&](double y) { return int32_t(std::clamp(std::floor((y - y0) / Krok), 0.0, double(Radku - 1))); };
    c1 = sloupec(b.x1);
    c2 = sloupec(b.x2);
    r1 = radek(b.y1);
    r2 = radek(b.y2);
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
    p->PoradiVIndexu = aPozice;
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
    tUroven& u = fUrovne[Uroven(b)];
    int32_t c1, r1, c2, r2;
    u.Rozsah(fX0, fY0, b, c1, r1, c2, r2);
    for (int32_t r = r1; r <= r2; ++r)
        for (int32_t c = c1; c <= c2; ++c) u.Bunky[size_t(r) * size_t(u.Sloupcu) + size_t(c)].push_back(aPozice);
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

void tProstorovyIndex::HrubeRamceNaVlaknech(const std::vector<tObjektQv*>& aPolozky, std::vector<uint8_t>& aHotovo) {
    const size_t n = aPolozky.size();
    int vlaken = Vlaken();
    // the processors the program may run on (Qt counts those of its affinity)
    if (vlaken == 0) vlaken = n >= kVlaknaOd ? std::clamp(QThread::idealThreadCount(), 1, 4) : 1;
    if (vlaken <= 1 || n == 0) return;
    aHotovo.assign(n, 0);
    // Batches taken in turn: the kinds that take long are spread over the list.
    constexpr size_t kDavka = 512;
    std::atomic<size_t> dalsi{0};
    const auto prace = [&] {
        for (size_t od; (od = dalsi.fetch_add(kDavka, std::memory_order_relaxed)) < n;)
            for (size_t i = od, konec = std::min(n, od + kDavka); i < konec; ++i) {
                tObjektQv* p = aPolozky[i];
                // read only: the main thread changes no element meanwhile
                if (!p || !Vlastni(p) || p->BBox2DState != tBoundingBoxState::bbsNull) continue;
                try {
                    tBoundingBox b;
                    if (p->HrubyBBox2D(b)) {
                        fRamce[i] = b;
                        aHotovo[i] = 1;
                    }
                } catch (...) {
                    // the main thread finds it again, and meets the failure as before
                }
            }
    };
    std::vector<std::thread> pracovnici;
    try {
        for (int k = 1; k < vlaken; ++k) pracovnici.emplace_back(prace);
    } catch (const std::system_error&) {
        // no more threads to be had: the ones there are do it
    }
    prace();
    for (std::thread& t : pracovnici) t.join();
}

void tProstorovyIndex::Postav(const std::vector<tObjektQv*>& aPolozky) {
    fPocet = int32_t(aPolozky.size());
    fZmenene.clear();
    fVzdy.clear();
    fNavic = 0;
    fVseMa = false;

    fZnacky.assign(aPolozky.size(), 0);
    fRamce.assign(aPolozky.size(), tBoundingBox());
    fHrube.assign(aPolozky.size(), 0);
    fDotaz = 0;
    // The rectangles (kept for filing) and their extent; a cell holds a few
    // elements on average.
    // per position: no element, one answered always, one filed under its rectangle
    enum : uint8_t { kNic, kVzdy, kSRamcem };
    std::vector<uint8_t> maRamec(aPolozky.size(), kNic);
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    int32_t sRamcem = 0;
    std::vector<uint8_t> hrubyPredem;
    HrubeRamceNaVlaknech(aPolozky, hrubyPredem);
    for (size_t i = 0; i < aPolozky.size(); ++i) {
        tObjektQv* p = aPolozky[i];
        if (!p) continue;
        // the only pass that touches the elements: what the filing needs is kept
        maRamec[i] = kVzdy;
        if (!Vlastni(p)) continue;
        p->PoradiVIndexu = int32_t(i);
        tBoundingBox& b = fRamce[i];
        bool hruby = !hrubyPredem.empty() && hrubyPredem[i] != 0;
        if (hruby ? !DoplnRamec(p, b) : !Ramec(p, b, hruby)) continue;
        maRamec[i] = kSRamcem;
        fHrube[i] = hruby;
        x1 = std::min(x1, double(b.x1));
        y1 = std::min(y1, double(b.y1));
        x2 = std::max(x2, double(b.x2));
        y2 = std::max(y2, double(b.y2));
        ++sRamcem;
    }
    fUrovne.clear();
    if (sRamcem > 0) {
        // Room around the extent for what is added or moved later.
        const double sirka = std::max(x2 - x1, 1.0), vyska = std::max(y2 - y1, 1.0);
        const double okraj = std::max(sirka, vyska) / 8;
        fX0 = x1 - okraj;
        fY0 = y1 - okraj;
        fSirka = sirka + 2 * okraj;
        fVyska = vyska + 2 * okraj;
        // The finest cells hold a few elements on average; each grid above
        // has cells four times the side, up to one cell for everything.
        double krok = std::max({std::sqrt(fSirka * fVyska / std::max(sRamcem / 4, 1)), std::max(fSirka, fVyska) / 2048,
                                1e-3});
        for (;;) {
            tUroven u;
            u.Krok = krok;
            u.Sloupcu = std::max(1, int32_t(std::ceil(fSirka / krok)));
            u.Radku = std::max(1, int32_t(std::ceil(fVyska / krok)));
            u.Bunky.resize(size_t(u.Sloupcu) * size_t(u.Radku));
            const bool posledni = u.Sloupcu == 1 && u.Radku == 1;
            fUrovne.push_back(std::move(u));
            if (posledni) break;
            krok *= 4;
        }
    }
    // Each cell made as large as what it takes at once.
    {
        std::vector<std::vector<int32_t>> pocty(fUrovne.size());
        for (size_t k = 0; k < fUrovne.size(); ++k) pocty[k].assign(fUrovne[k].Bunky.size(), 0);
        for (size_t i = 0; i < aPolozky.size(); ++i) {
            const tBoundingBox& b = fRamce[i];
            if (maRamec[i] != kSRamcem || !VMrizce(b)) continue;
            const size_t k = Uroven(b);
            const tUroven& u = fUrovne[k];
            int32_t c1, r1, c2, r2;
            u.Rozsah(fX0, fY0, b, c1, r1, c2, r2);
            for (int32_t r = r1; r <= r2; ++r)
                for (int32_t c = c1; c <= c2; ++c) ++pocty[k][size_t(r) * size_t(u.Sloupcu) + size_t(c)];
        }
        for (size_t k = 0; k < fUrovne.size(); ++k)
            for (size_t c = 0; c < pocty[k].size(); ++c)
                if (pocty[k][c] > 0) fUrovne[k].Bunky[c].reserve(size_t(pocty[k][c]));
    }
    for (int32_t i = 0; i < fPocet; ++i) {
        if (maRamec[size_t(i)] == kNic) continue;
        const tBoundingBox b = fRamce[size_t(i)];
        Zarad(i, maRamec[size_t(i)] == kSRamcem, b, fHrube[size_t(i)] != 0);
    }
    fVzdyPoStavbe = int64_t(fVzdy.size());
    fPocetPriStavbe = fPocet;
    fPlatny = true;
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

const std::vector<int32_t>& tProstorovyIndex::Najdi(const std::vector<tObjektQv*>& aPolozky,
                                                   const tBoundingBox& aOblast) {
    fVysledek.clear();
    const int32_t n = int32_t(aPolozky.size());
    if (!Povolen()) {
        fVysledek.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) fVysledek[size_t(i)] = i;
        return fVysledek;
    }
    if (fPlatny && n < fPocet) fPlatny = false;
    // Filed again many times over, or grown far beyond the grid: make it again.
    // The count to compare with is the one the grid was made for: the grid's
    // cells are sized for it, and a list grown one element at a time (a
    // plan made in bulk) must get finer cells as it grows, or every query
    // answers more and more of it.
    if (fPlatny &&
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
    if (fZnacky.size() < size_t(n)) fZnacky.resize(size_t(n), 0);
    if (++fDotaz == 0) {
        std::fill(fZnacky.begin(), fZnacky.end(), 0);
        fDotaz = 1;
    }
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

    // A rectangle over everything filed in the cells: every element (what
    // no element's box meets may be answered too), in order, without
    // walking the cells.
    if (fVseMa && aOblast.x1 <= fVse.x1 && aOblast.y1 <= fVse.y1 && aOblast.x2 >= fVse.x2 && aOblast.y2 >= fVse.y2) {
        fVysledek.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i)
            if (aPolozky[size_t(i)]) fVysledek.push_back(i);
        return fVysledek;
    }
    auto vezmi = [this](int32_t i) {
        if (fZnacky[size_t(i)] == fDotaz) return;
        fZnacky[size_t(i)] = fDotaz;
        fVysledek.push_back(i);
    };
    for (int32_t i : fVzdy) vezmi(i);
    if (!fUrovne.empty() && aOblast.x2 >= fX0 && aOblast.y2 >= fY0 && aOblast.x1 <= fX0 + fSirka &&
        aOblast.y1 <= fY0 + fVyska) {
        for (const tUroven& u : fUrovne) {
            int32_t c1, r1, c2, r2;
            u.Rozsah(fX0, fY0, aOblast, c1, r1, c2, r2);
            for (int32_t r = r1; r <= r2; ++r)
                for (int32_t c = c1; c <= c2; ++c)
                    for (int32_t i : u.Bunky[size_t(r) * size_t(u.Sloupcu) + size_t(c)]) {
                        // A cell is larger than what is filed in it: only
                        // what meets the rectangle by the rectangle it was
                        // last filed under (a moved element's old entry
                        // answers by its new one), or by its own box once a
                        // drawing has measured it (which the rough one holds:
                        // what the rough one misses is not looked at).
                        const tBoundingBox& b = fRamce[size_t(i)];
                        const auto potkava = [&] {
                            return b.x1 <= aOblast.x2 && b.x2 >= aOblast.x1 && b.y1 <= aOblast.y2 &&
                                   b.y2 >= aOblast.y1;
                        };
                        if (!potkava()) continue;
                        if (fHrube[size_t(i)]) {
                            Zpresni(i, aPolozky[size_t(i)]);
                            if (!fHrube[size_t(i)] && !potkava()) continue;
                        }
                        vezmi(i);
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
    return fVysledek;
}
