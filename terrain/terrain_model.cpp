/*
 * Holds a terrain's elements and display settings, moves them to and from the stream, and answers
 * which triangle, height or slope lies under a plan point. After reading, elements of other kinds
 * are dropped, the rest are linked and repaired until a pass changes nothing, and the triangles
 * are then sorted. The sorted list feeds an id index and a grid whose cells store positions in
 * that list, so a removed triangle leaves a hole and a reordered list needs a new grid.
 * Whole-terrain changes touch just the points, then clear the planes and mark the sorting stale;
 * ZajistiSerazeni rebuilds it for sorted queries.
 */
#include "terrain/terrain_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/drawing_settings.h"
#include "document/project.h"
#include "terrain/terrain_bulk_change.h"
#include "terrain/terrain_cut_fill.h"

namespace {

// Red goes into the lowest byte and blue into the third: Rgb(230, 140, 10) gives 0x0A8CE6.
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

// The style flags go out in the order bold, italic, underlined, struck out, all capitals. Get
// reads them back one by one in that order, so the callers must fill the array the same way.
void ZapisPismo(tStream& s, const QString& pismo, double velikost, const bool (&styl)[5]) {
    WriteStringToStream(s, pismo);
    s.WriteDouble(velikost);
    for (bool b : styl) s.WriteBool(b);
}

// The walks over every element of the terrain tell points and edges by their
// type codes (neither kind has a subclass): a type test by name is many times
// dearer and these walks run once for each candidate of a triangulation step.
tBodTerenu* JakoBod(tObjektQv* p) {
    return p && p->WhoAmI(nullptr, nullptr) == kKodBodTerenu ? static_cast<tBodTerenu*>(p) : nullptr;
}
tUseckaTerenu* JakoUsecka(tObjektQv* p) {
    return p && p->WhoAmI(nullptr, nullptr) == kKodUseckaTerenu ? static_cast<tUseckaTerenu*>(p) : nullptr;
}

}  // namespace

// Serves both a new terrain and files older than version 264, whose stored colours Get replaces
// with these. The indexes of the three stops ascend.
tBarvyTerenu VychoziBarvyTerenu() {
    tBarvyTerenu b{};
    b[0] = {0, Rgb(0, 180, 0)};
    b[1] = {152, Rgb(230, 140, 10)};
    b[2] = {254, Rgb(128, 60, 0)};
    return b;
}

// Each group of flags is read when the file's version already had it; a flag that the file lacks
// keeps the value it had before the call. A file of version 300, for example, supplies the first
// seven flags and leaves the excavation and point label flags alone.
void CtiZobrazitTerenu(tStream& s, tTerenZobrazit& z, uint16_t V) {
    if (V > 258) {
        z.ZobrazitPrvkyVykresu = s.ReadBool();
        z.ZobrazitBody = s.ReadBool();
        z.ZobrazitUsecky = s.ReadBool();
        z.ZobrazitPricky = s.ReadBool();
        z.ZobrazitPrechody = s.ReadBool();
    }
    if (V > 266) {
        z.ZobrazitVrstevnice = s.ReadBool();
        z.ZobrazitMrizku = s.ReadBool();
    }
    if (V > 3500) z.ZobrazitVykopy = s.ReadBool();
    if (V > 4620) {
        z.ZobrazitCislaBodu = s.ReadBool();
        z.ZobrazitVyskuBodu = s.ReadBool();
        z.ZobrazitPoznamkuBodu = s.ReadBool();
    }
}

// Writes all eleven flags without conditions, in the order in which CtiZobrazitTerenu reads them
// for the newest files. A new flag belongs at the end here and behind a new version test there.
void ZapisZobrazitTerenu(tStream& s, const tTerenZobrazit& z) {
    for (bool b : {z.ZobrazitPrvkyVykresu, z.ZobrazitBody, z.ZobrazitUsecky, z.ZobrazitPricky, z.ZobrazitPrechody,
                   z.ZobrazitVrstevnice, z.ZobrazitMrizku, z.ZobrazitVykopy, z.ZobrazitCislaBodu, z.ZobrazitVyskuBodu,
                   z.ZobrazitPoznamkuBodu})
        s.WriteBool(b);
}

// ---- the sorted triangles ----

void tTrojuhelnikySerazene::VytvorIndex() {
    // The table of positions is dropped because the list has been refilled; Odeber makes it again
    // at the first removal. Every entry is dereferenced below, so the index must be built while
    // the list has no holes.
    fPozice.clear();
    fPoziceHotove = false;
    fIndexId.clear();
    fIndexId.reserve(Polozky.size());
    for (tTrojuhelnikTerenu* t : Polozky) fIndexId[t->IdPrvku()] = t;
}

tTrojuhelnikTerenu* tTrojuhelnikySerazene::NajdiID(int32_t id) const {
    auto it = fIndexId.find(id);
    return it == fIndexId.end() ? nullptr : it->second;
}

void tTrojuhelnikySerazene::Odeber(tTrojuhelnikTerenu* t) {
    // The id is given up only if it still leads to this very triangle; with a duplicate id the
    // entry may belong to another one.
    auto it = fIndexId.find(t->IdPrvku());
    if (it != fIndexId.end() && it->second == t) fIndexId.erase(it);
    // positions stay; the grid and the scans skip holes. The places are
    // found from a table: a search of the list for each triangle removed
    // made the undo of a large import quadratic.
    if (!fPoziceHotove) {
        // The positions are recorded at the first removal, after the sort, so a list that loses
        // nothing never pays for the table. Sorting the list later without VytvorIndex or Clear
        // would leave wrong places here.
        fPoziceHotove = true;
        for (size_t i = 0; i < Polozky.size(); ++i)
            if (Polozky[i]) fPozice.emplace(Polozky[i], i);
    }
    // the list only loses triangles until it is made again: one not in the table is not in it
    auto m = fPozice.find(t);
    if (m == fPozice.end()) return;
    // The slot is emptied, not erased: the grid's cells and its records by position would
    // otherwise point at the wrong triangles.
    if (m->second < Polozky.size() && Polozky[m->second] == t) Polozky[m->second] = nullptr;
    fPozice.erase(m);
}

// Drops the pointers and both tables together; the triangles themselves are not deleted here.
void tTrojuhelnikySerazene::Clear() {
    fPozice.clear();
    fPoziceHotove = false;
    Polozky.clear();
    fIndexId.clear();
}

// ---- the grid over the sorted triangles ----

void tMrizkaTrojuhelniku::Clear() {
    fNx = fNy = 0;
    fZacatky.clear();
    fBunky.clear();
    fRychle.clear();
    fPozicePodleId.clear();
    fSerazene = nullptr;
}

// Builds the cells in two passes, first counting the entries of each cell and then filling one
// shared array. The grid keeps the address of aSerazene, so that vector must outlive it and keep
// its order. Envelopes and planes must be ready, because they are copied here.
void tMrizkaTrojuhelniku::Vytvor(const std::vector<tTrojuhelnikTerenu*>& aSerazene, const tObalka& c) {
    Clear();
    const size_t n = aSerazene.size();
    if (n == 0) return;
    fSerazene = &aSerazene;
    // The lower limit keeps the cell size above zero when all triangles lie on one horizontal or
    // vertical line.
    const double w = std::max(c.x2 - c.x1, 1e-9), h = std::max(c.y2 - c.y1, 1e-9);
    // About one triangle per cell, at most 4096 cells a side.
    fKrok = std::max(std::sqrt(w * h / double(n)), std::max(w, h) / 4096.0);
    // A box of 100 by 50 with 200 triangles gives a step of sqrt(5000 / 200) = 5, hence 21 by 11
    // cells. The extra cell takes points exactly on the far edge, where 100 / 5 = 20 is already an
    // index of its own.
    fNx = std::clamp(int(w / fKrok) + 1, 1, 4097);
    fNy = std::clamp(int(h / fKrok) + 1, 1, 4097);
    fX0 = c.x1;
    fY0 = c.y1;
    // Turns an envelope into an inclusive range of cells. The clamp keeps rounding at the border
    // of the box from producing an index outside the arrays.
    auto rozsah = [&](const tObalka& o, int& i1, int& j1, int& i2, int& j2) {
        i1 = std::clamp(int((o.x1 - fX0) / fKrok), 0, fNx - 1);
        i2 = std::clamp(int((o.x2 - fX0) / fKrok), 0, fNx - 1);
        j1 = std::clamp(int((o.y1 - fY0) / fKrok), 0, fNy - 1);
        j2 = std::clamp(int((o.y2 - fY0) / fKrok), 0, fNy - 1);
    };
    fRychle.assign(n, {});
    // The largest id decides whether the table by id is built. With 1000 triangles it is made up
    // to id 9024 (8 * 1000 + 1024); above that it stays empty and PoziceUTrojuhelniku finds
    // nothing.
    int32_t maxId = 0;
    for (const tTrojuhelnikTerenu* t : aSerazene)
        if (t) maxId = std::max(maxId, t->IdPrvku());
    // A table by id while the ids are not much sparser than the triangles.
    fPozicePodleId.assign(maxId <= 8 * int64_t(n) + 1024 ? size_t(maxId) + 1 : 0, -1);
    for (size_t k = 0; k < n; ++k) {
        const tTrojuhelnikTerenu* t = aSerazene[k];
        if (!t) continue;
        // The record repeats what a query needs, so that a lookup reads neither the triangle nor
        // its points. It does not follow later changes of the points; those need a new grid.
        tRychlyTroj& r = fRychle[k];
        r.ox1 = t->Obalka.x1;
        r.oy1 = t->Obalka.y1;
        r.ox2 = t->Obalka.x2;
        r.oy2 = t->Obalka.y2;
        r.rovina = {t->Rovina.aa, t->Rovina.bb, t->Rovina.cc, t->Rovina.dd};
        r.id = t->IdPrvku();
        if (t->Bodyp[0] && t->Bodyp[1] && t->Bodyp[2]) {
            // Side s runs from corner s to the next one, with the last side closing back to corner
            // 0. Obsahuje takes the non-negative side of all three lines as the inside, so the
            // result depends on the direction in which the corners run.
            for (int s = 0; s < 3; ++s) {
                const tBodTerenu *a = t->Bodyp[size_t(s)], *b = t->Bodyp[size_t((s + 1) % 3)];
                LineThroughTwoPoints(a->X, a->Y, b->X, b->Y, r.primky[size_t(3 * s)], r.primky[size_t(3 * s + 1)],
                                     r.primky[size_t(3 * s + 2)]);
            }
            r.platny = true;
        }
        if (t->IdPrvku() >= 0 && size_t(t->IdPrvku()) < fPozicePodleId.size())
            fPozicePodleId[size_t(t->IdPrvku())] = int32_t(k);
    }
    // One slot more than there are cells, and each count is stored one place to the right, so that
    // the running sum below turns the counts into starts.
    fZacatky.assign(size_t(fNx) * size_t(fNy) + 1, 0);
    for (const tTrojuhelnikTerenu* t : aSerazene) {
        if (!t) continue;
        int i1, j1, i2, j2;
        rozsah(t->Obalka, i1, j1, i2, j2);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) ++fZacatky[size_t(j) * size_t(fNx) + size_t(i) + 1];
    }
    // Counts of 2, 0 and 3 entries stand here as 0, 2, 0, 3 and become 0, 2, 2, 5: the third cell
    // owns entries 2 to 4, and the empty second one starts and ends at 2.
    for (size_t k = 1; k < fZacatky.size(); ++k) fZacatky[k] += fZacatky[k - 1];
    fBunky.resize(size_t(fZacatky.back()));
    // A write position for each cell, copied so that the starts themselves stay intact while the
    // cells are filled.
    std::vector<int32_t> plneni(fZacatky.begin(), fZacatky.end() - 1);
    // Walking the positions downwards fills every cell in descending order.
    constexpr float kNekonecno = std::numeric_limits<float>::infinity();
    // The descending order matters because NajdiPozici returns the first hit: where triangles meet
    // or overlap, that is the highest position, as in the backward scan of
    // VeKteremTrojuhelnikuLezi.
    for (size_t k = n; k-- > 0;) {
        const tTrojuhelnikTerenu* t = aSerazene[k];
        if (!t) continue;
        int i1, j1, i2, j2;
        rozsah(t->Obalka, i1, j1, i2, j2);
        const tObalka& o = t->Obalka;
        // Rounding to float could pull a bound inwards and lose a point on the border. One float
        // step outwards makes this box at least as large as the exact one, which is tested
        // afterwards in double precision.
        const tVBunce v{std::nextafter(float(o.x1), -kNekonecno), std::nextafter(float(o.y1), -kNekonecno),
                        std::nextafter(float(o.x2), kNekonecno), std::nextafter(float(o.y2), kNekonecno), int32_t(k)};
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) fBunky[size_t(plneni[size_t(j) * size_t(fNx) + size_t(i)]++)] = v;
    }
}

// Returns the position in the sorted list of the triangle that holds the point, or -1 when there
// is none. Only one cell is searched, since a triangle is entered in every cell that its envelope
// touches.
int32_t tMrizkaTrojuhelniku::NajdiPozici(double x, double y) const {
    if (fBunky.empty() || !fSerazene) return -1;
    const double fi = (x - fX0) / fKrok, fj = (y - fY0) / fKrok;
    // The comparisons are written negated so that a coordinate that is not a number fails both of
    // them and gives -1.
    if (!(fi >= 0 && fj >= 0)) {
        // A point just below the box's edge can still lie on a triangle's border.
        if (!(fi > -1e-9 && fj > -1e-9)) return -1;
    }
    const int i = std::clamp(int(fi), 0, fNx - 1), j = std::clamp(int(fj), 0, fNy - 1);
    if (fi > fNx + 1 || fj > fNy + 1) return -1;
    const size_t b = size_t(j) * size_t(fNx) + size_t(i);
    for (int32_t k = fZacatky[b]; k < fZacatky[b + 1]; ++k) {
        const tVBunce& v = fBunky[size_t(k)];
        // the cell's own copy of the envelope first, so that most entries cost no visit
        if (!(x >= v.x1 && x <= v.x2 && y >= v.y1 && y <= v.y2)) continue;
        const size_t pozice = size_t(v.pozice);
        const tRychlyTroj& r = fRychle[pozice];
        if (!(x >= r.ox1 && x <= r.ox2 && y >= r.oy1 && y <= r.oy2) || !r.Obsahuje(x, y)) continue;
        // A triangle removed since the grid was built is a hole in the list; the search then goes
        // on to the next entry of the cell.
        if ((*fSerazene)[pozice]) return int32_t(pozice);
    }
    return -1;
}

tTrojuhelnikTerenu* tMrizkaTrojuhelniku::Najdi(double x, double y) const {
    const int32_t p = NajdiPozici(x, y);
    return p < 0 ? nullptr : Trojuhelnik(p);
}

// Solves aa*x + bb*y + cc*z + dd = 0 for z. The plane (-1, 0, 2, -4) at x = 6 gives (6 + 4) / 2 =
// 5. A vertical plane has no single height and returns false, as does one whose cc is not a
// number. The position is not checked, so the caller must pass a valid one.
bool tMrizkaTrojuhelniku::Vyska(int32_t aPozice, double x, double y, double& z) const {
    const std::array<double, 4>& r = fRychle[size_t(aPozice)].rovina;
    if (!(std::fabs(r[2]) > 1e-10)) return false;
    z = (-r[0] * x - r[1] * y - r[3]) / r[2];
    return std::isfinite(z);
}

// A point on a side counts as inside, so a point on a shared side belongs to both neighbours.
bool tMrizkaTrojuhelniku::tRychlyTroj::Obsahuje(double x, double y) const {
    if (!platny) return false;
    // The sign of the signed distance is the sign of the line equation's value.
    for (int s = 0; s < 3; ++s) {
        const double aa = primky[size_t(3 * s)], bb = primky[size_t(3 * s + 1)], cc = primky[size_t(3 * s + 2)];
        // Two corners at the same place give a line with aa = bb = 0, which has no sides and is
        // passed over. The negated comparison rejects values that are not numbers.
        if (!(aa == 0 && bb == 0) && !(aa * x + bb * y + cc >= 0)) return false;
    }
    return true;
}

// Tests just the triangle with the given id, without looking at any cell. The answer is -1 when
// the id is not in the table, the point lies outside that triangle, or the triangle has been
// removed; the caller then searches the grid.
int32_t tMrizkaTrojuhelniku::PoziceUTrojuhelniku(int32_t aId, double x, double y) const {
    if (!fSerazene || aId < 0 || size_t(aId) >= fPozicePodleId.size()) return -1;
    const int32_t pozice = fPozicePodleId[size_t(aId)];
    if (pozice < 0 || !fRychle[size_t(pozice)].Obsahuje(x, y)) return -1;
    return (*fSerazene)[size_t(pozice)] && fRychle[size_t(pozice)].id == aId ? pozice : -1;
}

tTrojuhelnikTerenu* tMrizkaTrojuhelniku::NajdiUTrojuhelniku(int32_t aId, double x, double y) const {
    const int32_t p = PoziceUTrojuhelniku(aId, x, y);
    return p < 0 ? nullptr : Trojuhelnik(p);
}

// ---- the terrain ----

tTeren::tTeren(tProjektZaklad* pr)
    : tObjektQv(pr),
      Nazev(QStringLiteral("Modelace terénu")),
      BarvyListy(VychoziBarvyTerenu()),
      Prvky(pr, this, nullptr),
      PrvkyBarvaNejtmavsiBgra(PaletaBgra[8]),
      PrvkyBarvaNejsvetlejsiBgra(PaletaBgra[7]),
      BarvaVrstevniceBgra(PaletaBgra[0]),
      BarvaVrstevniceZvyraznenaBgra(PaletaBgra[0]),
      BarvaMrizkaBgra(PaletaBgra[237]),
      BarvaUsecky3DBgra(PaletaBgra[10]),
      BarvaDulUsecky3DBgra(PaletaBgra[0]),
      BarvaOdkopBgra(PaletaBgra[9]),
      BarvaNasypBgra(PaletaBgra[12]),
      BarvaTerenBezeZmenyBgra(PaletaBgra[15]),
      VyskyPismo(QStringLiteral("Arial")),
      PoznamkyPismo(QStringLiteral("Arial")) {
    Zobrazit2D.ZobrazitPrvkyVykresu = Zobrazit2D.ZobrazitBody = Zobrazit2D.ZobrazitUsecky =
        Zobrazit2D.ZobrazitPrechody = true;
    Zobrazit3D.ZobrazitPrvkyVykresu = Zobrazit3D.ZobrazitMrizku = true;
    // Made in the body, when the terrain's own members are already constructed, because it is
    // handed the terrain itself.
    Vykopy = std::make_unique<tTerenVykopy>(this);
}

tTeren::~tTeren() {
    // The parts that refer to the terrain or its triangles go first, while those triangles still
    // exist.
    Vykopy.reset();
    fMrizka.Clear();
    TrojuhelnikySerazene.Clear();
    // Out of the list all at once, so that none of them looks at the others.
    std::vector<tObjektQv*> prvky(Prvky.begin(), Prvky.end());
    // The pointers were copied beforehand because the list is emptied before anything is deleted.
    // Each element is then cut from its parent before the first delete, so no destructor can reach
    // a neighbour that is already gone.
    Prvky.Clear();
    for (tObjektQv* p : prvky) p->SetRodic(nullptr);
    for (tObjektQv* p : prvky) delete p;
}

// info may be null when just the type code is wanted, as in the walks that tell elements apart.
uint16_t tTeren::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 48;
        info->Info1.clear();
    }
    return kKodTeren;
}

// The order of the writes is the file format: Get must read the same fields in the same order, and
// a new field needs a version test there. StaryNulovyBod is not written, as it is read only from
// files up to version 6141.
void tTeren::Put(tStream& s) const {
    tObjektQv::Put(s);
    WriteStringToStream(s, Nazev);
    for (double d : {ChceMinZ, ChceMaxZ, MinZ, MaxZ, LastZ, KrokVrstevnic, KrokMrizky}) s.WriteDouble(d);
    for (const tBarvaTerenu& b : BarvyListy) {
        s.WriteByte(b.ind);
        s.WriteUInt32(b.Barva);
    }
    s.WriteBool(PrvkyPrevadetBarvy);
    s.WriteUInt32(PrvkyBarvaNejtmavsiBgra);
    s.WriteUInt32(PrvkyBarvaNejsvetlejsiBgra);
    ZapisZobrazitTerenu(s, Zobrazit2D);
    ZapisZobrazitTerenu(s, Zobrazit3D);
    for (TAlphaColor c : {BarvaVrstevniceBgra, BarvaVrstevniceZvyraznenaBgra, BarvaMrizkaBgra, BarvaUsecky3DBgra,
                          BarvaDulUsecky3DBgra, BarvaOdkopBgra, BarvaNasypBgra, BarvaTerenBezeZmenyBgra})
        s.WriteUInt32(c);
    s.WriteDouble(KrokCarVykopu);
    const bool vysky[5] = {VyskyTucne, VyskyKurziva, VyskyPodtrzene, VyskySkrtnute, VyskyVsechnaVelka};
    ZapisPismo(s, VyskyPismo, VyskyVelikost, vysky);
    const bool poznamky[5] = {PoznamkyTucne, PoznamkyKurziva, PoznamkyPodtrzene, PoznamkySkrtnute,
                              PoznamkyVsechnaVelka};
    ZapisPismo(s, PoznamkyPismo, PoznamkyVelikost, poznamky);
    s.WriteByte(TloustkaVrstevnicZakladni);
    s.WriteByte(TloustkaVrstevnicZvyraznena);
    s.WriteInt32(ZvyrazneniVrstevnicPo);
    Prvky.Put(s, true);
}

void tTeren::Get(tStream& s) {
    const uint16_t V = LoadedFileVersion();
    const bool ansi = IsAnsiStringVersion(V);
    tObjektQv::Get(s);
    Nazev = ReadStringFromStream(s, ansi);
    // a height off every plan, a step or font size not a number or beyond
    // any terrain's, take the default
    const tTeren vychozi(nullptr);
    // The defaults come from a freshly made terrain, so they follow the constructor and need no
    // second list of values here.
    ChceMinZ = ReadSizeOr(s, vychozi.ChceMinZ, kNejvetsiSouradnice);
    ChceMaxZ = ReadSizeOr(s, vychozi.ChceMaxZ, kNejvetsiSouradnice);
    // An altitude that older files kept in each terrain. It is only stored here; Oprav passes it
    // on to the drawing settings.
    if (V <= 6141) StaryNulovyBod = ReadSizeOr(s, vychozi.StaryNulovyBod, kNejvetsiSouradnice);
    if (V > 262) {
        MinZ = ReadSizeOr(s, vychozi.MinZ, kNejvetsiSouradnice);
        MaxZ = ReadSizeOr(s, vychozi.MaxZ, kNejvetsiSouradnice);
        LastZ = ReadSizeOr(s, vychozi.LastZ, kNejvetsiSouradnice);
    }
    KrokVrstevnic = ReadSizeOr(s, vychozi.KrokVrstevnic);
    KrokMrizky = ReadSizeOr(s, vychozi.KrokMrizky);
    for (tBarvaTerenu& b : BarvyListy) {
        b.ind = s.ReadByte();
        b.Barva = s.ReadUInt32();
    }
    auto barva = [&] { return ReadLoadedFileColour(s, 5091); };
    if (V > 258) {
        PrvkyPrevadetBarvy = s.ReadBool();
        PrvkyBarvaNejtmavsiBgra = barva();
        PrvkyBarvaNejsvetlejsiBgra = barva();
    }
    CtiZobrazitTerenu(s, Zobrazit2D, V);
    if (V > 327) CtiZobrazitTerenu(s, Zobrazit3D, V);
    if (V > 267) {
        // Before version 5091 the file has no highlighted contour colour, so that member keeps its
        // earlier value and the other four are read in a row.
        if (V < 5091) {
            BarvaVrstevniceBgra = barva();
            BarvaMrizkaBgra = barva();
            BarvaUsecky3DBgra = barva();
            BarvaDulUsecky3DBgra = barva();
        } else {
            BarvaVrstevniceBgra = s.ReadUInt32();
            // Versions 5091 to 6011 have no highlighted colour either, but here it takes the
            // ordinary contour colour. It must be handled at this place because newer files store
            // it between the contour and grid colours.
            BarvaVrstevniceZvyraznenaBgra = V > 6011 ? s.ReadUInt32() : BarvaVrstevniceBgra;
            BarvaMrizkaBgra = s.ReadUInt32();
            BarvaUsecky3DBgra = s.ReadUInt32();
            BarvaDulUsecky3DBgra = s.ReadUInt32();
        }
    }
    if (V > 3502) {
        BarvaOdkopBgra = barva();
        BarvaNasypBgra = barva();
        BarvaTerenBezeZmenyBgra = barva();
        KrokCarVykopu = ReadSizeOr(s, vychozi.KrokCarVykopu);
    }
    if (V > 4621) {
        VyskyPismo = ReadStringFromStream(s, ansi);
        VyskyVelikost = ReadSizeOr(s, vychozi.VyskyVelikost);
        for (bool* b : {&VyskyTucne, &VyskyKurziva, &VyskyPodtrzene, &VyskySkrtnute, &VyskyVsechnaVelka})
            *b = s.ReadBool();
        PoznamkyPismo = ReadStringFromStream(s, ansi);
        PoznamkyVelikost = ReadSizeOr(s, vychozi.PoznamkyVelikost);
        for (bool* b : {&PoznamkyTucne, &PoznamkyKurziva, &PoznamkyPodtrzene, &PoznamkySkrtnute, &PoznamkyVsechnaVelka})
            *b = s.ReadBool();
    }
    if (V > 6011) {
        TloustkaVrstevnicZakladni = s.ReadByte();
        TloustkaVrstevnicZvyraznena = s.ReadByte();
        ZvyrazneniVrstevnicPo = s.ReadInt32();
    }
    Prvky.Get(s);
    // Only points, edges and triangles belong in a terrain (the others leave
    // the list together: one by one, each removal shifted the list and its
    // id index).
    std::vector<tObjektQv*> cizi;
    // The foreign elements are gathered first, because taking them out during the walk would shift
    // the list under the loop.
    for (tObjektQv* p : Prvky) {
        const uint16_t kod = p->WhoAmI(nullptr, nullptr);
        // The test relies on the edge's code lying between those of the point and the triangle. An
        // element of another kind with a code inside that range would stay in the list.
        if (kod < kKodBodTerenu || kod > kKodTrojuhelnikTerenu) cizi.push_back(p);
    }
    Prvky.OdeberAUvolni(cizi);
    // The colours in files older than 264 are replaced only now; they still had to be read above
    // to keep the stream in step.
    if (V < 264) BarvyListy = VychoziBarvyTerenu();
    // The bounds are taken again from the points just read, so the stored MinZ and MaxZ do not
    // have the last word. The sorting is only marked stale, and Oprav or ZajistiSerazeni makes it
    // later.
    ZjistiMeze();
    ZneplatniSerazeni();
}

void tTeren::Oprav(bool& Opravil, bool& Odstranit) {
    // A file that still kept the altitude of height zero in its terrains
    // hands the first terrain's value to the drawing settings.
    if (StaryNulovyBod != -1 && !fNulovyBodPredan) {
        // The flag is set whether or not this is the first terrain, so a later call cannot
        // overwrite an altitude changed in the meantime. The value -1 means that there is nothing
        // to hand over.
        fNulovyBodPredan = true;
        if (auto* p = dynamic_cast<tProjekt*>(Prvky.Projekt()); p && p->Teren.Count() > 0 && p->Teren[0] == this)
            p->Vykres.NadmorskaVyskaNuly = StaryNulovyBod;
    }
    // The edges first: each point's sort of its edges then reaches their far
    // ends through them, without looking each one up again.
    for (tObjektQv* p : Prvky)
        if (JakoUseckuTerenu(p)) p->Inicializace(Prvky.Projekt());
    for (tObjektQv* p : Prvky)
        if (!JakoUseckuTerenu(p)) p->Inicializace(Prvky.Projekt());
    // Passes until nothing changes. The elements that ask to be removed (an
    // edge or a triangle without its points) leave the list together after
    // the pass that found them: the next pass then drops them from the
    // points' lists. (Starting the pass again after each removal, with the
    // list shifted each time, grew with the square of the elements.)
    bool pruchod = true;
    // A removal also asks for another pass, since the neighbours of the removed elements may have
    // something to repair in turn. The loop ends with a pass that neither repairs nor removes.
    while (pruchod) {
        pruchod = false;
        std::vector<tObjektQv*> odstranit;
        for (int i = 0; i < Prvky.Count(); ++i) {
            // Both flags start afresh for each element; shared ones would mark every element after
            // the first hit for removal.
            bool opravil = false, odstranitTen = false;
            Prvky[i]->Oprav(opravil, odstranitTen);
            if (opravil) pruchod = true;
            if (odstranitTen) odstranit.push_back(Prvky[i]);
        }
        if (!odstranit.empty()) {
            Prvky.OdeberAUvolni(odstranit);
            pruchod = true;
        }
        if (pruchod) Opravil = true;
    }
    // Neighbours are counted and triangles sorted only once the list has settled, so that neither
    // keeps a pointer to an element removed by the passes above.
    SpocitejSousedy();
    SeradTrojuhelniky();
}

void tTeren::PoNacteni() {
    bool opravil = false, odstranit = false;
    Oprav(opravil, odstranit);
}

void tTeren::SpocitejSousedy() {
    // All the triangles' caches are cleared before the first edge recounts, so the two loops must
    // not be merged.
    for (tObjektQv* p : Prvky)
        if (auto* t = JakoTrojuhelnikTerenu(p)) t->VymazCache();
    for (tObjektQv* p : Prvky)
        if (auto* u = JakoUseckuTerenu(p)) u->SpocitejSousedy();
}

// ---- heights and slopes ----

void tTeren::SeradTrojuhelniky() {
    // Everything derived from the triangles is made anew together: the common envelope, the sorted
    // list, the id index and the grid. A fresh list also gets rid of the holes left by removals.
    CelkovaObalkaTrojuhelniku = {};
    TrojuhelnikySerazene.Clear();
    bool prvni = true;
    for (tObjektQv* p : Prvky) {
        auto* t = JakoTrojuhelnikTerenu(p);
        if (!t) continue;
        TrojuhelnikySerazene.Polozky.push_back(t);
        // The envelope is needed right below and as the sort key, and the plane is copied by the
        // grid, so both are prepared before either step.
        t->PripravObalku();
        t->PripravRovniciRoviny();
        tObalka& c = CelkovaObalkaTrojuhelniku;
        // The first triangle sets the box. Starting from the zeroed box instead would stretch a
        // terrain lying at x from 1000 to 1200 back to the origin.
        if (prvni)
            c = t->Obalka;
        else {
            c.x1 = std::min(c.x1, t->Obalka.x1);
            c.y1 = std::min(c.y1, t->Obalka.y1);
            c.x2 = std::max(c.x2, t->Obalka.x2);
            c.y2 = std::max(c.y2, t->Obalka.y2);
        }
        prvni = false;
    }
    // The index may come before the sort because it leads from ids to triangles and not to
    // positions.
    TrojuhelnikySerazene.VytvorIndex();
    auto& v = TrojuhelnikySerazene.Polozky;
    if (v.size() >= 2)
        std::sort(v.begin(), v.end(), [](const tTrojuhelnikTerenu* a, const tTrojuhelnikTerenu* b) {
            // Ordered by the lower y of the envelope, then by the lower x. The binary search in
            // VeKteremTrojuhelnikuLezi compares by the same pair, so the two must change together.
            return a->Obalka.y1 < b->Obalka.y1 || (a->Obalka.y1 == b->Obalka.y1 && a->Obalka.x1 < b->Obalka.x1);
        });
    // The grid comes last because it records positions, which are final only after the sort.
    fMrizka.Vytvor(v, CelkovaObalkaTrojuhelniku);
    fSerazeniPlatne = true;
}

// To be called before queries that pass aSerazene as true; it costs nothing while the sorting is
// still valid.
void tTeren::ZajistiSerazeni() {
    if (!fSerazeniPlatne) SeradTrojuhelniky();
}

// Follows a change of many points at once. Nothing is recomputed here, so several changes in a row
// pay for one new sort.
void tTeren::VynulujRoviny() {
    for (tObjektQv* p : Prvky)
        if (auto* t = JakoTrojuhelnikTerenu(p)) {
            t->VynulujRovniciRoviny();
            t->VymazCache();
        }
    ZneplatniSerazeni();
}

tTrojuhelnikTerenu* tTeren::VeKteremTrojuhelnikuLezi(double x, double y, bool aSerazene) {
    // The unsorted walk returns the first match in the order of the element list. On a shared side
    // that may be a different triangle from the one the sorted search returns.
    if (!aSerazene) {
        for (tObjektQv* p : Prvky)
            if (auto* t = JakoTrojuhelnikTerenu(p); t && t->BodJeUvnitr(x, y)) return t;
        return nullptr;
    }
    // The grid answers what the downward scan of the sorted list answers: the
    // triangle with the highest sorted position whose envelope and area hold
    // the point.
    if (fSerazeniPlatne && !fMrizka.Prazdna()) return fMrizka.Najdi(x, y);
    const auto& v = TrojuhelnikySerazene.Polozky;
    if (v.empty()) return nullptr;
    // Finds the end of the candidates: a triangle that starts above y, or at the same y but to the
    // right of x, cannot hold the point. For the point (5, 10), an envelope starting at (6, 10) is
    // past the end, while one starting at (5, 10) is still tried.
    auto it = std::upper_bound(v.begin(), v.end(), std::pair(y, x), [](const auto& k, const tTrojuhelnikTerenu* t) {
        // A hole counts as lying before the point, so the search goes on to its right and the scan
        // below passes over it.
        if (!t) return false;
        return k.first < t->Obalka.y1 || (k.first == t->Obalka.y1 && k.second < t->Obalka.x1);
    });
    for (auto i = it - v.begin(); i-- > 0;) {
        tTrojuhelnikTerenu* t = v[size_t(i)];
        if (!t) continue;
        const tObalka& o = t->Obalka;
        if (x >= o.x1 && x <= o.x2 && y >= o.y1 && y <= o.y2 && t->BodJeUvnitr(x, y)) return t;
    }
    return nullptr;
}

// The result says whether the grid could answer at all, not whether a triangle was found: true
// with aPozice = -1 is a definite miss. On false the caller has to take the slower way.
bool tTeren::PoziceVMrizce(double x, double y, int32_t* LastTroj, int32_t& aPozice) const {
    if (!fSerazeniPlatne || fMrizka.Prazdna()) return false;
    // A hint of zero or less means none, which includes the -1 left by an earlier miss.
    if (!LastTroj || *LastTroj <= 0) {
        aPozice = fMrizka.NajdiPozici(x, y);
        if (LastTroj) *LastTroj = aPozice < 0 ? -1 : fMrizka.IdNa(aPozice);
        return true;
    }
    // The hinted triangle from the table of the sorted list, without looking it up in the element list.
    if (!fMrizka.MaTabulkuId()) return false;
    aPozice = fMrizka.PoziceUTrojuhelniku(*LastTroj, x, y);
    // The hinted triangle is tried first, since neighbouring queries tend to fall into the same
    // one; the cell is searched only when it does not hold the point. The hint is then updated for
    // the next call.
    if (aPozice < 0) aPozice = fMrizka.NajdiPozici(x, y);
    *LastTroj = aPozice < 0 ? -1 : fMrizka.IdNa(aPozice);
    return true;
}

// Chyba stays true until a triangle is found. LastTroj may be null; otherwise it receives the id
// of the triangle found, or -1. On a shared side the hinted triangle wins, so the answer can
// depend on the previous query.
tTrojuhelnikTerenu* tTeren::ZjistiTrojuhelnik(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba) {
    Chyba = true;
    tTrojuhelnikTerenu* t = nullptr;
    if (int32_t pozice = -1; aSerazene && PoziceVMrizce(x, y, LastTroj, pozice)) {
        if (pozice < 0) return nullptr;
        Chyba = false;
        return fMrizka.Trojuhelnik(pozice);
    }
    if (LastTroj && *LastTroj > 0) {
        if (aSerazene)
            t = TrojuhelnikySerazene.NajdiID(*LastTroj);
        else
            t = JakoTrojuhelnikTerenu(Prvky.NajdiPrvek(*LastTroj));
    }
    // The hint is only a guess: the triangle may be gone or may not hold this point, and then the
    // full search follows.
    if (!t || !t->BodJeUvnitr(x, y)) t = VeKteremTrojuhelnikuLezi(x, y, aSerazene);
    if (t) {
        if (LastTroj) *LastTroj = t->IdPrvku();
        Chyba = false;
    } else if (LastTroj)
        *LastTroj = -1;
    return t;
}

// On failure the result is 0 with Chyba set. Zero is also a valid height, so callers must look at
// Chyba. A triangle whose plane is vertical counts as a failure too.
double tTeren::ZjistiVysku(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba) {
    // The grid keeps every triangle's plane beside its corners.
    if (int32_t pozice = -1; aSerazene && PoziceVMrizce(x, y, LastTroj, pozice)) {
        double z = 0;
        Chyba = !(pozice >= 0 && fMrizka.Vyska(pozice, x, y, z));
        return Chyba ? 0 : z;
    }
    tTrojuhelnikTerenu* t = ZjistiTrojuhelnik(x, y, LastTroj, aSerazene, Chyba);
    if (!t) return 0;
    return t->ZjistiVysku(x, y, Chyba);
}

// Returns the steepest slope as rise over run, not as an angle. The corners are sorted by height,
// the point at the middle corner's height is found on the line from lowest to highest, and the
// line through both is a contour. The slope is the height difference divided by the plan distance
// from it.
double tTeren::ZjistiSklon(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba) {
    tTrojuhelnikTerenu* t = ZjistiTrojuhelnik(x, y, LastTroj, aSerazene, Chyba);
    if (!t) return 0;
    tTriBodyTrojuhelnikaD b;
    t->VyplnTriBodyTrojuhelnika(b);
    std::sort(b.begin(), b.end(), [](const tBod3& a, const tBod3& c) { return a.zz < c.zz; });
    const tBod3 &L = b[0], &M = b[1], &H = b[2];
    // A level triangle has no contour direction and would divide by zero below; its slope is 0 and
    // Chyba stays false.
    if (std::fabs(L.zz - H.zz) < 1e-5) return 0;
    // With corners (0, 0, 0), (5, 10, 1) and (20, 0, 4), tt is 0.25 and the point is (5, 0). The
    // contour is x = 5, the highest corner lies 15 away, and the slope is (4 - 1) / 15 = 0.2.
    const double tt = (M.zz - L.zz) / (H.zz - L.zz);
    const double qx = L.xx + tt * (H.xx - L.xx), qy = L.yy + tt * (H.yy - L.yy);
    const double dL = DistancePointToLine(M.xx, M.yy, qx, qy, L.xx, L.yy);
    const double dH = DistancePointToLine(M.xx, M.yy, qx, qy, H.xx, H.yy);
    // The farther of the two outer corners is used. Both give the same slope, but the nearer one
    // may lie almost on the contour, where the division loses precision.
    const bool vysoky = dH >= dL;
    const double d = vysoky ? dH : dL;
    // In plan the corners lie practically on one line, so there is no distance to divide by.
    if (d < 1e-10) return 0;
    return std::fabs((vysoky ? H.zz : L.zz) - M.zz) / d;
}

void tTeren::ZjistiMezePodleBodu(double& aMin, double& aMax) const {
    bool nasel = false;
    for (tObjektQv* p : Prvky)
        if (auto* b = JakoBodTerenu(p)) {
            if (!nasel) {
                aMin = aMax = b->Z;
                nasel = true;
            } else {
                aMin = std::min(aMin, b->Z);
                aMax = std::max(aMax, b->Z);
            }
        }
    // Without points the wanted limits stand in, so the caller gets a defined range for an empty
    // terrain.
    if (!nasel) {
        aMin = ChceMinZ;
        aMax = ChceMaxZ;
    }
}

// The range covers both the points and the wanted limits: points from 212 to 240 with limits of
// 200 and 230 give 200 to 240. The result tells whether either bound moved.
bool tTeren::ZjistiMeze() {
    double mn = 0, mx = 0;
    ZjistiMezePodleBodu(mn, mx);
    const double noveMin = std::min(mn, ChceMinZ), noveMax = std::max(mx, ChceMaxZ);
    const bool zmena = noveMin != MinZ || noveMax != MaxZ;
    MinZ = noveMin;
    MaxZ = noveMax;
    return zmena;
}

// Gives 0 when the terrain belongs to no full project.
double tTeren::DejNulovyBod() const {
    auto* p = dynamic_cast<tProjekt*>(Prvky.Projekt());
    return p ? p->Vykres.NadmorskaVyskaNuly : 0;
}

// ---- queries for editing ----

tBodTerenu* tTeren::Bod(int32_t aId) const { return JakoBodTerenu(Prvky.NajdiPrvek(aId)); }

// Compares squared distances, so aVzdalenost2 is a square as well. Of equally near points the
// first in the list wins. Without any point the result is 0, aBod is null and the distance stays
// 1e20.
int32_t tTeren::NajdiBod(double x, double y, tBodTerenu*& aBod, double& aVzdalenost2) const {
    aBod = nullptr;
    aVzdalenost2 = 1e20;
    for (tObjektQv* p : Prvky)
        if (auto* b = JakoBod(p)) {
            const double d = (b->X - x) * (b->X - x) + (b->Y - y) * (b->Y - y);
            if (d < aVzdalenost2) {
                aVzdalenost2 = d;
                aBod = b;
            }
        }
    return aBod ? aBod->IdPrvku() : 0;
}

// Asks every edge, so the cost grows with the terrain. aKrome leaves out one edge, and null leaves
// out none.
bool tTeren::NejakaUseckaProtina(double x1, double y1, double x2, double y2, const tUseckaTerenu* aKrome) const {
    for (tObjektQv* p : Prvky)
        if (auto* u = JakoUsecka(p); u && u != aKrome && u->ProtinaSeS(x1, y1, x2, y2)) return true;
    return false;
}

tHromadnaZmenaTerenu* tTeren::HromadnaZmena() {
    // The helper is tied to the number of the running bulk change. Zero means that none is running
    // and the helper is discarded; a different number replaces it, so data gathered for one change
    // is not used in the next.
    const uint64_t z = Prvky.HromadnaZmena();
    if (z == 0) {
        fHromadnaZmena.reset();
        return nullptr;
    }
    if (!fHromadnaZmena || fHromadnaZmena->Zmena != z) fHromadnaZmena = std::make_unique<tHromadnaZmenaTerenu>(z);
    return fHromadnaZmena.get();
}

bool tTeren::TrojuhelnikJePrazdny(const tBodTerenu* p, const tBodTerenu* q, const tBodTerenu* r) const {
    // A missing corner makes no triangle, and the answer is then that it is empty.
    if (!p || !q || !r) return true;
    // While many elements are told of one change, the points near the triangle are asked.
    if (tHromadnaZmenaTerenu* h = const_cast<tTeren*>(this)->HromadnaZmena())
        if (const int uvnitr = h->NejakyBodUvnitr(Prvky, p, q, r); uvnitr >= 0) return uvnitr == 0;
    // Reached when no bulk change is running or the helper answers with a negative number, which
    // means that it cannot tell.
    for (tObjektQv* o : Prvky) {
        auto* b = JakoBod(o);
        // The corners themselves do not count, nor do auxiliary points or points that are just
        // being removed.
        if (!b || b == p || b == q || b == r || b->Pomocny || b->JeOdstranovan) continue;
        if (PointInTriangle(b->X, b->Y, p->X, p->Y, q->X, q->Y, r->X, r->Y)) return false;
    }
    return true;
}

// An edge is allowed between two different ordinary points that are not yet joined and whose
// connection crosses no other edge. The cheap tests come first, because the crossing test walks
// the whole terrain.
bool tTeren::MuzeUsecku(const tBodTerenu* p, const tBodTerenu* q) const {
    if (!p || !q || p == q || p->Pomocny || q->Pomocny) return false;
    if (p->DEJIDUSECKY(q->IdPrvku()) >= 0) return false;
    return !NejakaUseckaProtina(p->X, p->Y, q->X, q->Y, nullptr);
}

// ---- whole-terrain transforms ----

void tTeren::PosunCelyTeren0(double dx, double dy) {
    // Only the points carry coordinates that need moving, since edges and triangles refer to them.
    // The planes and the sorting derived from the old positions are dropped afterwards.
    for (tObjektQv* p : Prvky)
        if (auto* b = JakoBodTerenu(p)) {
            b->X += dx;
            b->Y += dy;
        }
    VynulujRoviny();
}

void tTeren::OtocCelyTeren0(double aStredX, double aStredY, double aUhel) {
    // Turns the plan position and leaves the heights alone, so the old planes no longer fit and
    // are cleared.
    for (tObjektQv* p : Prvky)
        if (auto* b = JakoBodTerenu(p)) RotatePointAround(aStredX, aStredY, b->X, b->Y, aUhel);
    VynulujRoviny();
}

void tTeren::ZmenaVelikostiCelyTeren0(double aKoeficient) {
    // Refuses zero, negative factors and values that are not numbers; zero would collapse every
    // point into the origin.
    if (!(aKoeficient > 0)) return;
    for (tObjektQv* p : Prvky)
        if (auto* b = JakoBodTerenu(p)) {
            // Scales about the origin of the plan, not about the middle of the terrain, and keeps
            // the heights, so slopes change with the factor.
            b->X *= aKoeficient;
            b->Y *= aKoeficient;
        }
    VynulujRoviny();
}

// An empty list stands for the whole terrain, so a caller with an empty selection must not call
// this expecting nothing to happen. The listed pointers must not be null, and a point listed twice
// is raised twice.
bool tTeren::ZmenVysky(const std::vector<tBodTerenu*>& aBody, double dz) {
    if (dz == 0) return false;
    bool zmena = false;
    if (aBody.empty()) {
        for (tObjektQv* p : Prvky)
            if (auto* b = JakoBodTerenu(p)) {
                b->Z += dz;
                zmena = true;
            }
    } else
        for (tBodTerenu* b : aBody) {
            b->Z += dz;
            zmena = true;
        }
    if (zmena) {
        // The planes follow at once, so no query answers the old heights.
        VynulujRoviny();
        // The points have moved in height, so the bounds MinZ and MaxZ are taken from them again.
        ZjistiMeze();
    }
    return zmena;
}
