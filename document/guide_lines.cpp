/*
 * Keeps a list of guide lines, horizontal, vertical, oblique or circular, and pulls a point to
 * them. A straight kind describes itself by up to four line equations with flags saying which
 * exist, a circle by one circle equation, and the list intersects these in pairs. Prichyt drives
 * the search, trying crossings before single lines, while candidates compete through Zkus, which
 * keeps the best point and its squared distance in the caller's variables. Put and Get must handle
 * fields in the same order, and the list's Assign copies by passing the lines through both.
 */
#include "document/guide_lines.h"

#include <cmath>

#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {
constexpr double kStupen = M_PI / 180;
constexpr double kNulovaVzdalenost = 1e-5;

double Sqr(double x) { return x * x; }

/// Takes (x, y) when it lies strictly nearer to the point than the limit.
void Zkus(double bx, double by, double x, double y, double& px, double& py, double& minSqr) {
    // Distances stay squared throughout, which spares a root. On a tie the earlier candidate
    // stays, so the order of calls can decide the result.
    const double d = Sqr(x - bx) + Sqr(y - by);
    if (d < minSqr) {
        minSqr = d;
        px = x;
        py = y;
    }
}

/// The fraction of the angle / 180 is not near 0: the line is not horizontal.
bool NeniVodorovna(double uhel, double tolerance) {
    const double q = uhel / 180;
    return std::fabs(q - std::trunc(q)) > tolerance;
}
}  // namespace

// --- one line ----------------------------------------------------------------

void tVodiciCara::Put(tStream& s) const {
    s.WriteBool(Zobrazovat);
    s.WriteDouble(StredX);
    s.WriteDouble(StredY);
}

void tVodiciCara::Get(tStream& s) {
    Zobrazovat = s.ReadBool();
    StredX = s.ReadDouble();
    StredY = s.ReadDouble();
}

void tVodiciCara::Assign(const tVodiciCara* aZdroj) {
    if (!aZdroj) return;
    Zobrazovat = aZdroj->Zobrazovat;
    StredX = aZdroj->StredX;
    StredY = aZdroj->StredY;
}

void tVodiciCara::NastavStred(double aStredX, double aStredY) {
    StredX = aStredX;
    StredY = aStredY;
}

void tVodiciCara::NastavDruhyBod(double, double) {}

void tVodiciCaraPrimka::ZkusPrichytit(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                                      double& aMinVzdalenostSqr) const {
    std::array<tPrimkaD, kMaxPrimek> r;
    std::array<bool, kMaxPrimek> e{};
    DejRovnicePrimek(r, e);
    for (int i = 0; i < kMaxPrimek; ++i) {
        // An equation whose flag is false may be unset and must not be read.
        if (!e[size_t(i)]) continue;
        double fx, fy;
        PerpendicularFootOnLineEquation(aBodX, aBodY, r[size_t(i)], fx, fy);
        Zkus(aBodX, aBodY, fx, fy, aPrichytitX, aPrichytitY, aMinVzdalenostSqr);
    }
}

void tVodiciCaraVodorovnaPrimka::Put(tStream& s) const {
    tVodiciCara::Put(s);
    s.WriteDouble(Vzdalenost);
    s.WriteBool(ObeStrany);
}

void tVodiciCaraVodorovnaPrimka::Get(tStream& s) {
    tVodiciCara::Get(s);
    Vzdalenost = s.ReadDouble();
    ObeStrany = s.ReadBool();
}

void tVodiciCaraVodorovnaPrimka::Assign(const tVodiciCara* aZdroj) {
    tVodiciCara::Assign(aZdroj);
    // The kind is compared because the cast is meant for a line of the same kind; from another
    // kind only the shared fields are taken.
    if (aZdroj && aZdroj->DejDruh() == DejDruh()) {
        const auto* z = static_cast<const tVodiciCaraVodorovnaPrimka*>(aZdroj);
        Vzdalenost = z->Vzdalenost;
        ObeStrany = z->ObeStrany;
    }
}

void tVodiciCaraVodorovnaPrimka::DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                                                  std::array<bool, kMaxPrimek>& aExistuje) const {
    // The three numbers a, b, c stand for ax + by + c = 0. With StredY 10 and Vzdalenost 2 the
    // first line is y = 12, and ObeStrany adds y = 8. At distance 0 the two would coincide, so the
    // second is dropped. Entries 2 and 3 stay unset.
    aExistuje = {true, ObeStrany && Vzdalenost != 0, false, false};
    aRovnice[0] = {0, 1, -(StredY + Vzdalenost)};
    aRovnice[1] = {0, 1, -(StredY - Vzdalenost)};
}

void tVodiciCaraSvislaPrimka::DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                                               std::array<bool, kMaxPrimek>& aExistuje) const {
    // The same in x: StredX 5 and Vzdalenost 1 give x = 6 and, with ObeStrany, x = 4.
    aExistuje = {true, ObeStrany && Vzdalenost != 0, false, false};
    aRovnice[0] = {1, 0, -(StredX + Vzdalenost)};
    aRovnice[1] = {1, 0, -(StredX - Vzdalenost)};
}

void tVodiciCaraSikmaPrimka::Put(tStream& s) const {
    tVodiciCara::Put(s);
    s.WriteDouble(Uhel);
    s.WriteDouble(Vzdalenost);
    s.WriteBool(ObeStrany);
}

void tVodiciCaraSikmaPrimka::Get(tStream& s) {
    tVodiciCara::Get(s);
    Uhel = s.ReadDouble();
    // Files below 4805 hold no distance here, so the member keeps its value; reading it anyway
    // would shift every later field.
    if (LoadedFileVersion() >= 4805) Vzdalenost = s.ReadDouble();
    ObeStrany = s.ReadBool();
}

void tVodiciCaraSikmaPrimka::Assign(const tVodiciCara* aZdroj) {
    tVodiciCara::Assign(aZdroj);
    if (aZdroj && aZdroj->DejDruh() == DejDruh()) {
        const auto* z = static_cast<const tVodiciCaraSikmaPrimka*>(aZdroj);
        Uhel = z->Uhel;
        Vzdalenost = z->Vzdalenost;
        ObeStrany = z->ObeStrany;
    }
}

void tVodiciCaraSikmaPrimka::NastavDruhyBod(double aDruhyBodX, double aDruhyBodY) {
    const double dx = aDruhyBodX - StredX, dy = aDruhyBodY - StredY;
    // A second point on top of the first gives no direction, so the old angle stays.
    if (std::fabs(dx) <= kNulovaVzdalenost && std::fabs(dy) <= kNulovaVzdalenost) return;
    Uhel = VectorAngle(dx, dy) / kStupen;
}

// Offsets the line by Vzdalenost to either side along its normal and mirrors both about the
// horizontal through StredY. Unlike in the horizontal kind, ObeStrany switches the mirror images,
// while the opposite parallel appears whenever the distance is not near 0. With the centre at 0,
// Uhel 30 and Vzdalenost 2 the points are about (-1, 1.73), (-1, -1.73), (1, -1.73) and (1, 1.73),
// running at 30, -30, 30 and -30 degrees, given in radians.
void tVodiciCaraSikmaPrimka::DejBodySmery(std::array<tBod, kMaxPrimek>& aBody, std::array<double, kMaxPrimek>& aSmery,
                                         std::array<bool, kMaxPrimek>& aExistuje, double aTolerance) const {
    const double t = Uhel * kStupen, d = Vzdalenost;
    const double nx = -std::sin(t), ny = std::cos(t);  // n; m is (nx, -ny)
    // At 0 or 180 degrees the mirror images fall on the two parallels themselves and would only
    // repeat them.
    const bool zrcadlo = ObeStrany && NeniVodorovna(Uhel, aTolerance);
    const bool druha = std::fabs(d) > kNulovaVzdalenost;
    aBody[0] = {StredX + d * nx, StredY + d * ny};
    aBody[1] = {StredX + d * nx, StredY - d * ny};
    aBody[2] = {StredX - d * nx, StredY - d * ny};
    aBody[3] = {StredX - d * nx, StredY + d * ny};
    aSmery = {t, -t, t, -t};
    aExistuje = {true, zrcadlo, druha, zrcadlo && druha};
}

void tVodiciCaraSikmaPrimka::DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                                             std::array<bool, kMaxPrimek>& aExistuje) const {
    std::array<tBod, kMaxPrimek> b;
    std::array<double, kMaxPrimek> smer;
    DejBodySmery(b, smer, aExistuje, kNulovaVzdalenost);
    for (size_t i = 0; i < kMaxPrimek; ++i) LineThroughPointAtAngle(b[i].xx, b[i].yy, smer[i], aRovnice[i]);
}

void tVodiciCaraKruznice::Put(tStream& s) const {
    tVodiciCara::Put(s);
    s.WriteDouble(Polomer);
}

void tVodiciCaraKruznice::Get(tStream& s) {
    tVodiciCara::Get(s);
    Polomer = s.ReadDouble();
}

void tVodiciCaraKruznice::Assign(const tVodiciCara* aZdroj) {
    tVodiciCara::Assign(aZdroj);
    if (aZdroj && aZdroj->DejDruh() == DejDruh()) Polomer = static_cast<const tVodiciCaraKruznice*>(aZdroj)->Polomer;
}

void tVodiciCaraKruznice::NastavDruhyBod(double aDruhyBodX, double aDruhyBodY) {
    Polomer = std::hypot(aDruhyBodX - StredX, aDruhyBodY - StredY);
}

void tVodiciCaraKruznice::ZkusPrichytit(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                                        double& aMinVzdalenostSqr) const {
    double qx, qy;
    NearestPointOnCircle(aBodX, aBodY, StredX, StredY, Polomer, qx, qy);
    Zkus(aBodX, aBodY, qx, qy, aPrichytitX, aPrichytitY, aMinVzdalenostSqr);
}

bool tVodiciCaraKruznice::DejRovniciKruznice(tKruzniceD& aRovnice) const {
    CircleEquation(StredX, StredY, Polomer, aRovnice);
    // The equation is filled in either way; false tells the caller to leave a circle without a
    // positive radius out of the crossings.
    return Polomer > 0;
}

// tVodiciCary::Put stores these numbers through DejDruh, so each must keep matching its class.
// Callers have to handle nullptr for any other number.
std::unique_ptr<tVodiciCara> NewGuideLine(int aDruh) {
    switch (aDruh) {
    case 0: return std::make_unique<tVodiciCaraVodorovnaPrimka>();
    case 1: return std::make_unique<tVodiciCaraSvislaPrimka>();
    case 2: return std::make_unique<tVodiciCaraSikmaPrimka>();
    case 3: return std::make_unique<tVodiciCaraKruznice>();
    default: return nullptr;
    }
}

tNastaveniVodicichCar& NastaveniVodicichCar() {
    static tNastaveniVodicichCar n;
    return n;
}

// --- the list ----------------------------------------------------------------

void tVodiciCary::Add(std::unique_ptr<tVodiciCara> aCara) {
    if (aCara) fSeznam.push_back(std::move(aCara));
}

void tVodiciCary::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& c : fSeznam) {
        s.WriteInt32(int32_t(c->DejDruh()));
        c->Put(s);
    }
}

void tVodiciCary::Get(tStream& s) {
    Clear();
    // The smallest record is the circle's: 4 for the kind, 17 for one bool and two doubles, 8 for
    // Polomer, 29 in all. A new kind with less data would need a lower figure.
    const int32_t n = s.ReadCount(4 + 17 + 8);  // kind, common fields, the smallest kind's own
    for (int32_t i = 0; i < n; ++i) {
        // Only the low byte selects the kind, so 0x102 reads as 2.
        auto c = NewGuideLine(s.ReadInt32() & 0xFF);
        if (!c) RaiseError(QString::fromUtf8("Neznámý druh vodící čáry."));
        c->Get(s);
        fSeznam.push_back(std::move(c));
    }
}

void tVodiciCary::Assign(const tVodiciCary* aZdroj) {
    if (!aZdroj || aZdroj == this) return;
    tMemoryStream m;
    aZdroj->Put(m);
    m.SetPosition(0);
    // Put writes Vzdalenost, yet an older file may be loading at this moment. Without this scope
    // the oblique line's Get would then skip that field and read the rest out of step.
    tLoadedFileVersionScope aktualni(kCurrentFileVersion, kCurrentFileSubVersion);  // the copy is of this program's form
    Get(m);
    // Copied separately because Put does not write it.
    Prichytavat = aZdroj->Prichytavat;
}

int tVodiciCary::DejMaxPocetCarOdDruhu(int aDruh) {
    if (aDruh < 0 || aDruh > 3 || !NastaveniVodicichCar().MaxPocetCar) return 0;
    return NastaveniVodicichCar().MaxPocetCar(tDruhVodiciCary(aDruh));
}

// Makes room for one new line: counting from the newest, it keeps max - 1 of the kind and deletes
// the rest. With a limit of 3 and five lines, the two newest stay. A limit of 0 or 1 removes all
// of them, and 0 is also what counts when no MaxPocetCar is set.
void tVodiciCary::UvolniStareCary(int aDruh) {
    const int max = DejMaxPocetCarOdDruhu(aDruh);
    int pocet = 0;
    // Going backwards, a deletion shifts only entries already visited.
    for (int i = Count() - 1; i >= 0; --i) {
        if (int(fSeznam[size_t(i)]->DejDruh()) != aDruh) continue;
        if (++pocet >= max) Delete(i);
    }
}

void tVodiciCary::ZkusPrichytitKCaram(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                                      double& aMinVzdalenostSqr) const {
    for (const auto& c : fSeznam) c->ZkusPrichytit(aBodX, aBodY, aPrichytitX, aPrichytitY, aMinVzdalenostSqr);
}

void tVodiciCary::ZkusPrichytitKPrusecikuCar(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                                             double& aMinVzdalenostSqr) const {
    // Overwrites whatever the caller passed; a value still at 1e20 afterwards means that no
    // crossing was found.
    aMinVzdalenostSqr = 1e20;
    auto zkus = [&](double x, double y) { Zkus(aBodX, aBodY, x, y, aPrichytitX, aPrichytitY, aMinVzdalenostSqr); };
    auto primky = [](const tVodiciCara* c, std::array<tPrimkaD, 4>& r, std::array<bool, 4>& e) {
        // Valid for straight kinds only; the callers below rule out circles by DejDruh first.
        static_cast<const tVodiciCaraPrimka*>(c)->DejRovnicePrimek(r, e);
    };
    auto primkaSKruznici = [&](const tVodiciCara* p, const tKruzniceD& k) {
        std::array<tPrimkaD, 4> r;
        std::array<bool, 4> e{};
        primky(p, r, e);
        for (size_t i = 0; i < 4; ++i) {
            if (!e[i]) continue;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            bool f1 = false, f2 = false;
            IntersectLineCircle(r[i], k, x1, y1, f1, x2, y2, f2);
            if (f1) zkus(x1, y1);
            if (f2) zkus(x2, y2);
        }
    };
    for (int a = 0; a < Count(); ++a) {
        const tVodiciCara* A = fSeznam[size_t(a)].get();
        const bool kruhA = A->DejDruh() == tDruhVodiciCary::vCaraKruznice;
        for (int b = a + 1; b < Count(); ++b) {
            const tVodiciCara* B = fSeznam[size_t(b)].get();
            const bool kruhB = B->DejDruh() == tDruhVodiciCary::vCaraKruznice;
            if (!kruhA && !kruhB) {
                // A's and B's component lines in one row: each with every later one,
                // except two lines that both belong to B come last in the same order
                std::array<tPrimkaD, 8> r;
                std::array<bool, 8> e{};
                std::array<tPrimkaD, 4> ra, rb;
                std::array<bool, 4> ea{}, eb{};
                primky(A, ra, ea);
                primky(B, rb, eb);
                for (size_t i = 0; i < 4; ++i) {
                    r[i] = ra[i], e[i] = ea[i];
                    r[i + 4] = rb[i], e[i + 4] = eb[i];
                }
                // Lines of the same guide are tested against each other too, so an oblique line's
                // crossing with its own mirror image counts as well.
                for (size_t i = 0; i < 8; ++i) {
                    if (!e[i]) continue;
                    for (size_t j = i + 1; j < 8; ++j) {
                        double x, y;
                        if (e[j] && IntersectLines(r[i], r[j], x, y)) zkus(x, y);
                    }
                }
            } else if (kruhA && kruhB) {
                tKruzniceD ka, kb;
                if (!static_cast<const tVodiciCaraKruznice*>(A)->DejRovniciKruznice(ka) ||
                    !static_cast<const tVodiciCaraKruznice*>(B)->DejRovniciKruznice(kb))
                    continue;
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                bool f1 = false, f2 = false;
                IntersectCircles(ka, kb, x1, y1, f1, x2, y2, f2);
                if (f1) zkus(x1, y1);
                if (f2) zkus(x2, y2);
            } else {
                const tVodiciCara* k = kruhA ? A : B;
                tKruzniceD rk;
                if (static_cast<const tVodiciCaraKruznice*>(k)->DejRovniciKruznice(rk)) primkaSKruznici(kruhA ? B : A, rk);
            }
        }
    }
}

void tVodiciCary::Prichyt(double aBodX, double aBodY, double& aVysledekX, double& aVysledekY,
                          double& aMinVzdalenostSqr) const {
    if (!Prichytavat) return;
    // aMinVzdalenostSqr is the squared snapping limit on entry and the squared distance found on
    // return. Working on copies leaves the caller's values untouched when nothing is near enough.
    double px = aVysledekX, py = aVysledekY, d = 1e20;
    ZkusPrichytitKPrusecikuCar(aBodX, aBodY, px, py, d);
    // A crossing within the limit wins even over a nearer point on a line. It has to be tried
    // first, because the nearest point of a line is never farther than a crossing on it. With
    // limit 25, crossing 16 and line point 4, all squared, the crossing is taken.
    if (aMinVzdalenostSqr > d) {
        aVysledekX = px;
        aVysledekY = py;
        aMinVzdalenostSqr = d;
        return;
    }
    // d may still hold the distance of a crossing that was too far. That loses nothing: it is at
    // least the limit, so a line point within the limit still beats it.
    ZkusPrichytitKCaram(aBodX, aBodY, px, py, d);
    if (aMinVzdalenostSqr > d) {
        aVysledekX = px;
        aVysledekY = py;
        aMinVzdalenostSqr = d;
    }
}
