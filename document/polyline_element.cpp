/*
 * Stores, reads, edits and measures the lines of an element built from polylines. Vertices are
 * kept relative to X, Y and turned by Uhel, so plan points given to the editing and hit-distance
 * methods are first converted to local ones. Area, length, hit distance and hatching all run
 * through WalkPolyline with a different callback and collector. Closed outlines are kept at an
 * area of 0 or more by OpravSmer, which runs on initialisation, after a change and after a
 * mirroring. fSmerOpraven lets one Inicializace skip that work after OpravSmerPoPrecteni has done
 * it, so code that changes vertex order or contents has to clear the mark. The old format needs
 * two passes in order: the first creates the lines, the second fills them.
 */
#include "document/polyline_element.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cmath>
#include <limits>
#include <cstring>
#include <utility>

#include "canvas/drawing_target.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "platform/user_interaction.h"

namespace {

// Bytes of one stored vertex and of a stored line header.
constexpr int64_t kVrcholBajtu = 17;
// A vertex is two 8-byte doubles and the zp byte, 17 bytes without padding. A line header is the
// vertex count, the kind and two shifts, 24 bytes. Put and Get both depend on these sizes.
constexpr int64_t kHlavickaCaryBajtu = 4 + 4 + 8 + 8;
/// Vertices go to and from the stream in blocks through a buffer on the
/// stack: one call a block and no allocation per element.
constexpr int32_t kBlokVrcholu = 256;

[[noreturn]] void ChybnyZaznam(const char* co) {
    throw tStreamError(QStringLiteral("Poškozený záznam prvku: %1.").arg(QString::fromUtf8(co)));
}

// Copied by memcpy because the doubles are not aligned: vertices lie 17 bytes apart, so the second
// one starts at byte 17.
double CtiDouble(const char* p) {
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

tLomenice::tLomenice(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

tLomenice::~tLomenice() = default;

// Undoes the placing of the element: the position is subtracted first, then the angle is turned
// back. The other order would rotate about the plan origin. OptimalizujStred holds the forward
// direction.
tBod tLomenice::NaLokalni(double x, double y) const {
    double lx = x - X, ly = y - Y;
    RotatePoint(lx, ly, -Uhel);
    return {lx, ly};
}

// ---- record ----

void tLomenice::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteInt16(int16_t(fCary.size()));
    char buf[kBlokVrcholu * kVrcholBajtu];
    for (const tLomenaCara& c : fCary) {
        const int32_t n = c.PocetVrcholu();
        s.WriteInt32(n);
        s.WriteInt32(c.tCary);
        s.WriteDouble(c.Shift1);
        s.WriteDouble(c.Shift2);
        // A line of 600 vertices goes out as blocks of 256, 256 and 88. An empty line writes its
        // header and no block.
        for (int32_t od = 0; od < n; od += kBlokVrcholu) {
            const int32_t k = std::min(kBlokVrcholu, n - od);
            char* p = buf;
            for (const tVrchol* v = c.Vrcholy.data() + od, *konec = v + k; v != konec; ++v) {
                std::memcpy(p, &v->xx, 8);
                std::memcpy(p + 8, &v->yy, 8);
                p[16] = char(v->zp);
                p += kVrcholBajtu;
            }
            s.Write(buf, int64_t(k) * kVrcholBajtu);
        }
    }
}

void tLomenice::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    // A source that is not a polyline gives only the plan element's fields; the lines here then
    // stay as they are.
    if (const auto* l = dynamic_cast<const tLomenice*>(source)) {
        fCary = l->fCary;
        fSmerOpraven = false;
    }
}

void tLomenice::Get(tStream& s) {
    fSmerOpraven = false;
    tPrvekPudorysu::Get(s);
    // The lines are read into the ones the element has, in their memory (a
    // new element's default outline is replaced without an allocation); a
    // record that fails leaves no lines, as if they were removed first.
    auto bezCar = qScopeGuard([this] { OdstranCary(); });
    const int16_t pocet = s.ReadInt16();
    if (pocet < 0) ChybnyZaznam("záporný počet čar");
    // Checked before the resize, so a damaged count cannot ask for a huge allocation: 100 lines
    // need at least 2400 bytes left, even if all of them are empty.
    if (int64_t(pocet) * kHlavickaCaryBajtu > s.BytesLeft()) ChybnyZaznam("počet čar přesahuje záznam");
    // (made anew, to the count exactly, where the memory there is does not fit)
    if (size_t(pocet) > fCary.capacity() || fCary.capacity() > 2 * size_t(pocet) + 2) tCaryLomenice().swap(fCary);
    // Lines that stay keep their vertex arrays, whose memory the loop below reuses; their old
    // contents are overwritten there.
    fCary.resize(static_cast<size_t>(pocet));
    char buf[kBlokVrcholu * kVrcholBajtu];
    for (tLomenaCara& c : fCary) {
        int32_t n = 0;
        CtiPevnaPole(s, kHlavickaCaryBajtu, [&](auto& r) {
            n = r.ReadInt32();
            c.tCary = r.ReadInt32();
            c.Shift1 = FiniteOr(r.ReadDouble(), 0, kNejvetsiSouradnice);
            c.Shift2 = FiniteOr(r.ReadDouble(), 0, kNejvetsiSouradnice);
        });
        if (n < 0) ChybnyZaznam("počet vrcholů přesahuje záznam");
        // the vertices straight from the bytes where the stream shows them
        // whole in memory (which bounds their count), else in blocks
        const char* vPameti = s.BajtyVPameti(int64_t(n) * kVrcholBajtu);
        // Without this test a damaged count would reach the resize below before the block reads
        // could fail.
        if (!vPameti && int64_t(n) * kVrcholBajtu > s.BytesLeft()) ChybnyZaznam("počet vrcholů přesahuje záznam");
        // resize never gives capacity back, so the array is swapped for a fresh one when it is too
        // small or far too big. For 4 vertices a capacity of 4 to 16 is reused; 3 or 17 is
        // replaced.
        if (size_t(n) > c.Vrcholy.capacity() || c.Vrcholy.capacity() > 2 * size_t(n) + 8)
            tVrcholyCary().swap(c.Vrcholy);
        c.Vrcholy.resize(size_t(n));
        // Decodes packed vertices for both paths, so the in-memory bytes and the block buffer are
        // interpreted the same way.
        const auto vrcholy = [](tVrchol* v, const tVrchol* konec, const char* p) {
            for (; v != konec; ++v) {
                v->xx = CheckedCoordinate(CtiDouble(p));
                v->yy = CheckedCoordinate(CtiDouble(p + 8));
                v->zp = uint8_t(p[16]);
                p += kVrcholBajtu;
            }
        };
        if (vPameti) {
            vrcholy(c.Vrcholy.data(), c.Vrcholy.data() + n, vPameti);
            continue;
        }
        for (int32_t od = 0; od < n; od += kBlokVrcholu) {
            const int32_t k = std::min(kBlokVrcholu, n - od);
            s.Read(buf, int64_t(k) * kVrcholBajtu);
            vrcholy(c.Vrcholy.data() + od, c.Vrcholy.data() + od + k, buf);
        }
    }
    // Reached only after the last line was read. An exception anywhere above leaves the guard
    // armed, and it empties the element.
    bezCar.dismiss();
}

void tLomenice::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    s.RequireBytes(2 + 2 + 2 + 2 + 1 + 4);
    // The old record holds whole degrees with the opposite sense of rotation: 90 becomes -pi/2.
    Uhel = -double(s.ReadInt16()) * M_PI / 180.0;
    ii.sx = s.ReadInt16();
    ii.sy = s.ReadInt16();
    // Must be taken before OdstranCary: the lines the element was created with tell the kind for
    // the imported ones, and StaryFormat serves when there are none.
    const int32_t typ = fCary.empty() ? tTypCaryLomenice::StaryFormat : fCary.front().tCary;
    OdstranCary();
    const int16_t pocet = s.ReadInt16();
    if (pocet < 0) ChybnyZaznam("záporný počet čar");
    // The lines get only their count and kind here. They stay without vertices until
    // ImportZeStareVerze_Get2, which takes the number of its blocks from this size.
    fCary.resize(size_t(pocet));
    for (tLomenaCara& c : fCary) c.tCary = typ;
    ii.typ = s.ReadByte();
    s.Skip(4);
}

void tLomenice::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get2(s, ii);
    constexpr int64_t kBlokCary = 15;
    s.RequireBytes(2 + int64_t(fCary.size()) * kBlokCary);
    s.Skip(2);
    // The headers of all lines precede the vertices of all lines in the record, so the counts have
    // to be kept until the second loop.
    std::vector<int32_t> pocty(fCary.size());
    for (size_t k = 0; k < fCary.size(); ++k) {
        s.ReadByte();
        const int16_t n = s.ReadInt16();
        if (n < 0) ChybnyZaznam("záporný počet vrcholů");
        pocty[k] = n;
        fCary[k].Shift1 = ii.Souradnice(s.ReadInt16());
        fCary[k].Shift2 = ii.Souradnice(s.ReadInt16());
        s.Skip(8);
    }
    for (size_t k = 0; k < fCary.size(); ++k) {
        // An old vertex is two 16-bit coordinates and a flag byte. A line of 10 vertices takes 52
        // bytes with the two skipped in front.
        s.RequireBytes(2 + int64_t(pocty[k]) * 5);
        s.Skip(2);
        fCary[k].Vrcholy.resize(size_t(pocty[k]));
        for (tVrchol& v : fCary[k].Vrcholy) {
            // The two declarators are evaluated in order, so x is read before y. Passing both
            // reads as arguments of one call would not guarantee that.
            const int16_t x = s.ReadInt16(), y = s.ReadInt16();
            const uint8_t f = s.ReadByte();
            v.xx = ii.Souradnice(x);
            v.yy = -ii.Souradnice(y);  // the old y axis points down
            v.zp = f & 1;
        }
    }
}

// ---- line access ----

int32_t tLomenice::DejPocetBodu(int16_t cara) const {
    // Tested against the element's own lines, because a derived kind may report more in
    // DejPocetCar than fCary holds.
    if (cara < 0 || cara >= PocetVlastnichCar()) return -1;
    return fCary[size_t(cara)].PocetVrcholu();
}

// An index outside the lines reads as a zero vertex and writes nothing, so a
// stale index from a view never reaches outside the arrays.
tBodCary tLomenice::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    if (cara >= 0 && cara < PocetVlastnichCar() && poradi >= 0 && poradi < fCary[size_t(cara)].PocetVrcholu())
        b.v = fCary[size_t(cara)].Vrcholy[size_t(poradi)];
    b.kat = 0;
    return b;
}

// NewV is stored as it comes, so it must already be in local coordinates. The outline is not
// turned here; that waits for Changed.
void tLomenice::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    tLomenaCara* l = this->Cara(Cara);
    if (l && Poradi >= 0 && Poradi < l->PocetVrcholu()) l->Vrcholy[size_t(Poradi)] = NewV;
}

// 0 for a missing line has no kind bit set, so a caller's bit tests all fail on it.
int32_t tLomenice::DejTypCary(int16_t Cara) const {
    return Cara >= 0 && Cara < PocetVlastnichCar() ? fCary[size_t(Cara)].tCary : 0;
}

// The pointer is writable, hence the way through Cara, which clears fSmerOpraven. It stops being
// valid once vertices are inserted or removed or the lines are rearranged.
tVrchol* tLomenice::DejUkazatelNaVrcholy(int16_t Cara) {
    tLomenaCara* c = this->Cara(Cara);
    return c ? c->Vrcholy.data() : nullptr;
}

// The vertices are copied before the line is appended, so nVrcholy may point into a line of this
// same element. The shifts start at 0, and a closed outline is not oriented until the next
// OpravSmer.
void tLomenice::VytvorCaru(int32_t nPocetVrcholu, const tVrchol* nVrcholy, int32_t TypCary) {
    if (nPocetVrcholu < 1) return;
    fSmerOpraven = false;
    tLomenaCara c;
    c.tCary = TypCary;
    c.Vrcholy.assign(nVrcholy, nVrcholy + nPocetVrcholu);
    fCary.push_back(std::move(c));
}

void tLomenice::OdstranCaru(int16_t Cara, bool iZaznam) {
    if (Cara < 0 || Cara >= PocetVlastnichCar()) return;
    fSmerOpraven = false;
    // Erasing moves the later lines down by one index. Clearing only the vertices keeps the line's
    // kind, its shifts and the numbering of the others.
    if (iZaznam)
        fCary.erase(fCary.begin() + Cara);
    else
        fCary[size_t(Cara)].Vrcholy.clear();
}

void tLomenice::OdstranCary() {
    fSmerOpraven = false;
    fCary.clear();
    fCary.shrink_to_fit();
}

void tLomenice::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

void tLomenice::Inicializace(tProjektZaklad* pr) {
    tPrvekPudorysu::Inicializace(pr);
    // The mark is read and cleared in one step, so it spares a single initialisation; the next one
    // tests the area again.
    if (!std::exchange(fSmerOpraven, false)) OpravSmer();
}

void tLomenice::OpravSmerPoPrecteni() {
    // For such a kind the mark stays clear, which leaves the turning to Inicializace.
    if (!SmerZeZaznamu()) return;
    // OpravSmer without the owner's part: the element has none yet, or its
    // list does not tell anyone until the read ends
    if (!fCary.empty() && (fCary.front().tCary & tTypCaryLomenice::Uzavrena) && ZapornaPlocha()) OtocObrysy();
    // Set even when nothing had to be turned, since the area test is the work being spared. It
    // comes last because a call of Cara on the way would clear it.
    fSmerOpraven = true;
}

// The outline is tested after the base class has handled the change. Vertices may therefore be in
// reverse order when this returns, and an index held across the call can point to another vertex.
void tLomenice::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    fSmerOpraven = false;
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    OpravSmer();
}

// ---- hit distances, area, length ----

double tLomenice::HowFarCary(double ax, double ay, int16_t& vCara, int32_t& vBod, int16_t,
                             bool JenEditovatelne) {
    // Moving the one point into local coordinates spares placing all the vertices, so the walk
    // below runs with zero offset and angle.
    const tBod P = NaLokalni(ax, ay);
    tHledaniMinVzdalenosti h;
    h.INIT(nullptr, P.xx, P.yy);
    for (int16_t c = 0; c < PocetVlastnichCar(); ++c) {
        const tLomenaCara& l = fCary[size_t(c)];
        if (l.PocetVrcholu() <= 1) continue;
        if (JenEditovatelne && !(l.tCary & tTypCaryLomenice::Editovatelna)) continue;
        // Must be set before each walk: one collector serves all the lines, and this number is how
        // the nearest line can be told afterwards.
        h.AktCara = c;
        WalkPolyline(nullptr, &h, 0, 0, 0, 0, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, false,
                     LineSegmentToNearest, 0);
    }
    vCara = h.Cara;
    vBod = h.Bod;
    // The result is a squared distance: 3 units give 9. PridejBod takes the root again.
    return h.Delka * h.Delka;
}

double tLomenice::HowFar(double ax, double ay) {
    int16_t c;
    int32_t b;
    const double v = HOWFARSUB(ax, ay, c, b, false);
    const double l = HowFarCary(ax, ay, c, b, 0, false);
    return std::min(v, l);
}

double tLomenice::HowFarNejmene(double ax, double ay) {
    // Curve pieces stay inside the hull of their vertices, so inside the box.
    double lx = ax - X, ly = ay - Y;
    RotatePoint(lx, ly, -Uhel);
    bool prvni = true;
    tObalka o;
    auto pridej = [&](double x, double y) {
        if (prvni) o.NastavPrazdnouObalku(x, y);
        else o.ZvetsiOBod(x, y);
        prvni = false;
    };
    for (const tLomenaCara& l : fCary)
        for (const tVrchol& v : l.Vrcholy) pridej(v.xx, v.yy);
    // Lines a kind shows beyond its own (a label's leader) count too.
    for (int16_t c = PocetVlastnichCar(); c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) {
            const tVrchol v = DejBodCary(c, i).v;
            pridej(v.xx, v.yy);
        }
    // An element without vertices answers 0, the lowest possible bound, so it is never ruled out
    // by distance.
    return prvni ? 0 : DolniMezVzdalenostiSqr(o, lx, ly);
}

namespace {

/// The area of lines [aOd, aPo) walked into one sum; curves flattened with
/// the tolerance (infinite: their bare chords).
double PlochaCar(const tCaryLomenice& aCary, size_t aOd, size_t aPo, double aTolerance) {
    // One collector takes all the lines, so signed areas add up: an outline of 100 and a hole of 4
    // walked the other way give 96.
    tVypocetPlochy p;
    for (size_t c = aOd; c < aPo; ++c) {
        const tLomenaCara& l = aCary[c];
        WalkPolyline(nullptr, &p, 0, 0, 0, 0, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, false,
                     LineSegmentToArea, aTolerance);
    }
    return p.DEJPLOCHU();
}

}  // namespace

double tLomenice::SpocitejPlochu() { return PlochaCar(fCary, 0, fCary.size(), 0); }

double tLomenice::SpocitejDelku(bool) {
    tVypocetDelky d;
    // Only a single line without the closed bit counts as open. With two or more lines the flag
    // stays off, whatever their kinds are.
    d.Neuzavirat = fCary.size() == 1 && !(fCary.front().tCary & tTypCaryLomenice::Uzavrena);
    for (const tLomenaCara& l : fCary)
        WalkPolyline(nullptr, &d, 0, 0, 0, 0, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, false,
                     LineSegmentToLength, 0);
    return d.DEJDELKU();
}

// Takes the signed area of the straight chords and adds the least and the most that the curves can
// contribute. If the whole range lies on one side of zero the sign is known; otherwise the curves
// are flattened and summed.
bool tLomenice::ZapornaPlochaCar(size_t aOd, size_t aPo) const {
    aPo = std::min(aPo, fCary.size());
    // the bounds and the chords on one walk: the opening of a large plan
    // asks this of each of its areas
    tMezePlochyKrivek meze;
    tVypocetPlochy tetivy;
    for (size_t c = aOd; c < aPo; ++c)
        PridejTetivyAMezePlochy(fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, tetivy, meze);
    const double chordy = tetivy.DEJPLOCHU();
    // far above what rounding moves a sum of points of that size by
    const double zaokrouhleni = 1e-8 * meze.Meritko * meze.Meritko;
    // With chords of 100 and bounds of -5 and 20 the area lies between 95 and 120, so the answer
    // is false at once. With chords of -3 and bounds of 0 and 10 the range spans zero and the
    // exact walk decides. For a Meritko of 1000 the margin is 0.01.
    if (chordy + meze.Dolni > zaokrouhleni) return false;
    if (chordy + meze.Horni < -zaokrouhleni) return true;
    return PlochaCar(fCary, aOd, aPo, 0) < 0;
}

void tLomenice::OpravSmer() {
    // The first line's closed bit speaks for the whole element; later lines are not asked.
    if (fCary.empty() || !(fCary.front().tCary & tTypCaryLomenice::Uzavrena)) return;
    if (!ZapornaPlocha()) return;
    tProjektZaklad* pr = DejProjekt();
    // Armed only once a turn is certain, and run on leaving the method, so the redraw is requested
    // after the selected vertex has been renumbered.
    const auto prekresli = qScopeGuard([pr] {
        if (pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyVybrane);
    });
    OtocObrysy();
    if (pr && pr->BodPrvek == this) {
        const int32_t n = DejPocetBodu(pr->BodCara);
        // Keeps the same vertex selected after the reversal: in a line of 5, index 1 becomes 3.
        // The test above excludes the -1 that DejPocetBodu gives for a missing line.
        if (n > 0) pr->BodBod = n - pr->BodBod - 1;
    }
}

void tLomenice::OtocObrysy() {
    for (tLomenaCara& l : fCary)
        if ((l.tCary & tTypCaryLomenice::Obrys) == tTypCaryLomenice::Obrys)
            std::reverse(l.Vrcholy.begin(), l.Vrcholy.end());
    PoObraceniObrysu();
}

// ---- vertex editing ----

void tLomenice::PridejBod2(double nx, double ny, int16_t ca, int32_t bo, bool PredNej) {
    tLomenaCara* l = Cara(ca);
    if (!l) return;
    const tBod P = NaLokalni(nx, ny);
    const int32_t n = l->PocetVrcholu();
    tVrchol v{P.xx, P.yy, 0};
    // The new vertex takes over the zp of the one it is placed next to, and has 0 when bo is no
    // valid index.
    if (bo >= 0 && bo < n) v.zp = l->Vrcholy[size_t(bo)].zp;
    int32_t kam = (PredNej || n == 0) ? bo : bo + 1;
    // In a line of 4, inserting after vertex 3 gives position 4, an append. An index out of range
    // ends up at the nearer end instead of outside the array.
    kam = std::clamp(kam, 0, n);
    l->Vrcholy.insert(l->Vrcholy.begin() + kam, v);
}

// Finds the nearest editable line and then picks one of three places: before the first vertex,
// after the last, or within the line. The first two apply only to open lines whose kind allows
// extending, when the point lies beyond an end.
void tLomenice::PridejBod(double nx, double ny, int16_t& nCara, int32_t& nBod) {
    const tBod P = NaLokalni(nx, ny);
    int16_t L = -1;
    int32_t c = 0;
    const double a = std::sqrt(HowFarCary(nx, ny, L, c, 0, true));
    enum class tRezim { Vlozit, Pred, Za } rezim = tRezim::Vlozit;
    // Beyond an end, the nearest point of the line is the end vertex itself, so dStart or dEnd
    // should equal a. The small allowance keeps rounding from hiding that match.
    const double t = a + 1e-6;
    for (int16_t k = 0; k < PocetVlastnichCar(); ++k) {
        const tLomenaCara& l = fCary[size_t(k)];
        const int32_t n = l.PocetVrcholu();
        if ((l.tCary & tTypCaryLomenice::Uzavrena) || !(l.tCary & tTypCaryLomenice::Editovatelna1) || n <= 1)
            continue;
        const tVrchol& v0 = l.Vrcholy[0];
        const tVrchol& v1 = l.Vrcholy[1];
        const tVrchol& vn = l.Vrcholy[size_t(n - 1)];
        const tVrchol& vp = l.Vrcholy[size_t(n - 2)];
        // 1e20 stands for a point not beyond this end, a distance that the comparison with t
        // cannot accept.
        const double dStart = IsBeyondSegmentEnd(v1.xx, v1.yy, v0.xx, v0.yy, P.xx, P.yy)
                                  ? std::hypot(P.xx - v0.xx, P.yy - v0.yy)
                                  : 1e20;
        const double dEnd = IsBeyondSegmentEnd(vp.xx, vp.yy, vn.xx, vn.yy, P.xx, P.yy)
                                ? std::hypot(P.xx - vn.xx, P.yy - vn.yy)
                                : 1e20;
        bool zvolen = false;
        if (t >= dStart) {
            L = k;
            rezim = tRezim::Pred;
            zvolen = true;
        }
        // When the point is beyond both ends the nearer one wins, and equal distances keep the
        // start.
        if (t >= dEnd && (!zvolen || dStart > dEnd)) {
            L = k;
            rezim = tRezim::Za;
        }
    }
    if (L < 0) {
        nCara = -1;
        nBod = -1;
        return;
    }
    const tLomenaCara& l = fCary[size_t(L)];
    const int32_t n = l.PocetVrcholu();
    if (rezim == tRezim::Pred) {
        PridejBod2(nx, ny, L, 0, true);
        nCara = L;
        nBod = 0;
        return;
    }
    if (rezim == tRezim::Za) {
        PridejBod2(nx, ny, L, n - 1, false);
        nCara = L;
        // n was taken before the insertion, so it is the index of the new last vertex: 4 in a line
        // that had 4.
        nBod = n;
        return;
    }
    const bool uzavrena = l.tCary & tTypCaryLomenice::Uzavrena;
    // Gives the following vertex, or -1 past the end of an open line. In a closed line of 4,
    // vertex 3 is followed by 0. A -1 passes through, so the calls can be chained.
    auto dalsi = [&](int32_t i) -> int32_t {
        if (i < 0) return -1;
        if (i + 1 < n) return i + 1;
        return uzavrena ? 0 : -1;
    };
    // The candidates are the segment from c to e and the one after it, from e to h. The new vertex
    // goes into the nearer one.
    const int32_t e = dalsi(c), h = dalsi(e);
    auto vzd = [&](int32_t i, int32_t j) {
        // A missing segment counts as very far and loses to a real one. If both are missing, po
        // stays at c.
        if (i < 0 || j < 0) return 1e20;
        const tVrchol &A = l.Vrcholy[size_t(i)], &B = l.Vrcholy[size_t(j)];
        return std::fabs(DistancePointToSegment(A.xx, A.yy, B.xx, B.yy, P.xx, P.yy, 3));
    };
    const double r = vzd(c, e), s = vzd(e, h);
    int32_t po = c;
    // Equal distances mean that the shared corner E is the nearest point, so the bisector there
    // decides. With C (0,0), E (10,0), H (10,10) and the point (12,-1), both distances are the
    // root of 5. The point lies on H's side of the bisector, so the vertex goes in after E.
    if (e >= 0 && h >= 0 && std::fabs(r - s) < 1e-8) {
        const tVrchol &C = l.Vrcholy[size_t(c)], &E = l.Vrcholy[size_t(e)], &H = l.Vrcholy[size_t(h)];
        double bx, by;
        BisectorDirection(C.xx - E.xx, C.yy - E.yy, H.xx - E.xx, H.yy - E.yy, bx, by);
        const bool p = PointSideOfLine(E.xx, E.yy, E.xx + bx, E.yy + by, P.xx, P.yy) > 0;
        const bool q = PointSideOfLine(E.xx, E.yy, E.xx + bx, E.yy + by, H.xx, H.yy) > 0;
        po = p == q ? e : c;
    } else if (r > s && e >= 0) {
        po = e;
    }
    PridejBod2(nx, ny, L, po, false);
    nCara = L;
    nBod = po + 1;
}

// A refusal sets nCara to -1 and leaves nBod untouched, so callers must test nCara before using
// nBod.
void tLomenice::OdstranBod(int16_t Cara, int32_t Bod, int16_t& nCara, int32_t& nBod) {
    tLomenaCara* l = this->Cara(Cara);
    if (!l || Bod < 0 || Bod >= l->PocetVrcholu()) {
        nCara = -1;
        return;
    }
    // A line keeps at least two vertices; removing one of the last two only beeps.
    if (l->PocetVrcholu() < 3) {
        ErrorBeep();
        nCara = -1;
        return;
    }
    l->Vrcholy.erase(l->Vrcholy.begin() + Bod);
    nCara = Cara;
    // The selection moves to the previous vertex; after the removal of vertex 0 it is the new
    // first one.
    nBod = Bod > 0 ? Bod - 1 : 0;
}

bool tLomenice::ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) {
    tLomenaCara* l = this->Cara(Cara);
    if (!l || !(l->tCary & tTypCaryLomenice::Slucovaci)) return false;
    bool odstranil = false;
    const int32_t n = l->PocetVrcholu();
    if (Kde && Bod >= 0 && Bod < n) {
        const bool uzavrena = l->tCary & tTypCaryLomenice::Uzavrena;
        // In a closed line the neighbours wrap around: vertex 0 of 5 has 4 before it and 1 after
        // it. At the ends of an open line the missing neighbour is -1.
        const int32_t pred = Bod > 0 ? Bod - 1 : (uzavrena ? n - 1 : -1);
        const int32_t za = Bod + 1 < n ? Bod + 1 : (uzavrena ? 0 : -1);
        for (const int32_t soused : {pred, za}) {
            // A closed line of one vertex would otherwise find itself as its neighbour at distance
            // 0.
            if (soused < 0 || soused == Bod) continue;
            const tVrchol &A = l->Vrcholy[size_t(Bod)], &B = l->Vrcholy[size_t(soused)];
            // The limit applies to the length converted by TransMon, not to plan units.
            if (Kde->TransMon(std::hypot(A.xx - B.xx, A.yy - B.yy)) < 8) {
                int16_t nc;
                int32_t nb;
                OdstranBod(Cara, Bod, nc, nb);
                odstranil = nc >= 0;
                // At most one vertex goes per call. After the removal, Bod and the neighbour's
                // index no longer name the same vertices.
                break;
            }
        }
    }
    // Runs after the merge so that the mean counts the remaining vertices. It also runs without a
    // canvas, when no merge is tried.
    OptimalizujStred();
    return odstranil;
}

void tLomenice::OptimalizujStred() {
    double sx = 0, sy = 0;
    int64_t n = 0;
    for (const tLomenaCara& l : fCary)
        if (l.tCary & tTypCaryLomenice::Slucovaci)
            for (const tVrchol& v : l.Vrcholy) {
                sx += v.xx;
                sy += v.yy;
                ++n;
            }
    if (n == 0) return;
    const double mx = sx / double(n), my = sy / double(n);
    if (mx == 0 && my == 0) return;
    const double c = std::cos(Uhel), s = std::sin(Uhel);
    // The mean is turned into plan direction and added to the position, then subtracted from the
    // vertices, so these stay in place on the plan. With Uhel 0, X 100 and local x of 0 and 10, X
    // becomes 105 and the vertices -5 and 5, still 100 and 110.
    X += mx * c - my * s;
    Y += mx * s + my * c;
    for (tLomenaCara& l : fCary)
        if (l.tCary & tTypCaryLomenice::Slucovaci)
            for (tVrchol& v : l.Vrcholy) {
                v.xx -= mx;
                v.yy -= my;
            }
}

namespace {

/// Appends both ends of a segment. The outline keeps double precision: plan
/// coordinates of a georeferenced drawing run to hundreds of kilometres.
void LineSegmentToHatchOutline(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    // Ctx is the vector that VykresliSrafy passes. Inner joints appear twice, so three segments
    // give six points.
    auto* b = static_cast<std::vector<tVectorD2>*>(Ctx);
    b->push_back({x1, y1});
    b->push_back({x2, y2});
}

}  // namespace

void tLomenice::VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr) {
    if (!sr || sr->Typ == tSrafovaniVPudoryseObj::kZadne) return;
    // One outline of all the lines: a hole is a later line, joined to the
    // outline by a seam walked there and back, which the fill rules cancel.
    thread_local std::vector<tVectorD2> obrys;
    // The buffer outlives the call to reuse its memory, so the previous element's outline must be
    // dropped first.
    obrys.clear();
    for (int c = std::max<int>(CaraMin, 0); c <= CaraMax && c < int(fCary.size()); ++c) {
        const tLomenaCara& l = fCary[size_t(c)];
        // Unlike the measuring walks, this one gets the position and the angle, because the
        // hatching takes the outline in plan coordinates.
        WalkPolyline(&Kde, &obrys, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, false,
                     LineSegmentToHatchOutline, 0);
    }
    sr->VysrafujZadanouOblast(Kde, int32_t(obrys.size()), obrys.data(), this, 0);
}

// ---- mirroring and resizing ----

void tLomenice::PreklopPrvekVodorovne(double aStredX, double aStredY) {
    tPrvekPudorysu::PreklopPrvekVodorovne(aStredX, aStredY);
    // Mirroring changes the sign of the area: an outline of 50 becomes -50, and OpravSmer reverses
    // it back to 50.
    OpravSmer();
}

void tLomenice::PreklopPrvekSvisle(double aStredX, double aStredY) {
    tPrvekPudorysu::PreklopPrvekSvisle(aStredX, aStredY);
    OpravSmer();
}

void tLomenice::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Changed(tTypZmeny::chZacinaMenit, 0, 0);
    for (tLomenaCara& l : fCary)
        if (l.tCary & tTypCaryLomenice::Editovatelna3)
            for (tVrchol& v : l.Vrcholy)
                if (v.zp == 0) {
                    // Scales about the local origin, which is the element's position. With a
                    // factor of 2 a vertex at (3,-1) moves to (6,-2); vertices with a non-zero zp
                    // keep their values.
                    v.xx *= aKoeficient;
                    v.yy *= aKoeficient;
                }
    // The second of the two notifications around the scaling; through Changed it also tests the
    // orientation of the resized outline.
    Changed(tTypZmeny::chPresunBodu, 0, 0);
}
