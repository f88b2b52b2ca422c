#pragma once
// The rules both runs of the triangulation share: the inner-angle test, the
// angle to the nearest edge, the candidates' key, the order of the open edges,
// the test for points too close and what a run starts from.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class tBodTerenu;
class tUseckaTerenu;

namespace triangulation_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlizkeBody = 1e-4;

/// The element as the terrain's kind T of kind code aKod, nullptr when it is
/// another kind (or none). The code is asked first: a cast that fails walks
/// the classes comparing their names, which on lists of a hundred thousand
/// points costs as much as a good part of the run's start.
template <class T, class tPrvek>
T* PrvekDruhu(tPrvek* p, uint16_t aKod) {
    return p && p->WhoAmI(nullptr, nullptr) == aKod ? dynamic_cast<T*>(p) : nullptr;
}

/// The length of a vector, where the tests keep margins far above rounding
/// (cheaper than std::hypot, which guards against overflow).
inline double Delka(double x, double y) { return std::sqrt(x * x + y * y); }

/// Whether the angle of the two vectors (du and dw their lengths) lies
/// between a pi and (1 - a) pi, aCosMez the cosine of a pi: as the
/// fractional part of the angle over pi is tested, with the cosine compared
/// instead of its arc cosine (a vector of no length gives angle 0, which fails).
inline bool VnitrniUhelVRozsahu(double ux, double uy, double du, double wx, double wy, double dw, double aCosMez) {
    const double delky = du * dw;
    if (!(delky > 0) || !std::isfinite(delky)) return false;
    const double c = (ux * wx + uy * wy) / delky;
    return std::fabs(c) <= aCosMez;
}

/// Whether the three inner angles of the triangle A, B, C (at C, at A and
/// at B) lie between a pi and (1 - a) pi, ab the length of A-B. The lengths of the sides are the
/// same numbers whichever way round a side is taken.
inline bool VnitrniUhly(double ax, double ay, double bx, double by, double ab, double cx, double cy,
                        double aCosMez) {
    const double ac = std::sqrt((ax - cx) * (ax - cx) + (ay - cy) * (ay - cy));
    const double bc = std::sqrt((bx - cx) * (bx - cx) + (by - cy) * (by - cy));
    return VnitrniUhelVRozsahu(ax - cx, ay - cy, ac, bx - cx, by - cy, bc, aCosMez) &&
           VnitrniUhelVRozsahu(bx - ax, by - ay, ab, cx - ax, cy - ay, ac, aCosMez) &&
           VnitrniUhelVRozsahu(ax - bx, ay - by, ab, cx - bx, cy - by, bc, aCosMez);
}

/// The same with the length of A-B (DelkaAB) taken once for many points C.
inline double DelkaAB(double ax, double ay, double bx, double by) {
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}
inline bool VnitrniUhly(double ax, double ay, double bx, double by, double cx, double cy, double aCosMez) {
    return VnitrniUhly(ax, ay, bx, by, DelkaAB(ax, ay, bx, by), cx, cy, aCosMez);
}

/// Whether the angle of the two vectors (as AngleBetweenVectors takes it,
/// 0 for a vector of no length) is below the one of cosine aCosMez, du and
/// dw their lengths: tBodTerenu::DejUhelNejblizsiUsecky below the bound,
/// with the cosine compared instead of taking its arc cosine.
inline bool KosinusPodMezi(double ux, double uy, double du, double wx, double wy, double dw, double aCosMez) {
    const double delky = du * dw;
    if (!(delky > 0) || !std::isfinite(delky)) return true;
    const double c = (ux * wx + uy * wy) / delky;
    return !(c <= aCosMez);
}

/// The sort key of a candidate for the edge A-B.
template <class tBod>
double KlicKandidata(double px, double py, double pz, const tBod* A, const tBod* B, bool vrstevnice, double zm) {
    const double da = (px - A->X) * (px - A->X) + (py - A->Y) * (py - A->Y);
    const double db = (px - B->X) * (px - B->X) + (py - B->Y) * (py - B->Y);
    double k = std::max(da, db);
    if (vrstevnice) {
        const double g = 10 * std::fabs(pz - zm);
        if (g > 0.1) k /= g;
    }
    return k;
}

/// An open edge: the open list is a heap by (squared length, order of
/// joining), which picks what the list's scan picks. (With an index for the
/// edge and the order, an entry takes 16 bytes: the heap's lower levels are
/// read from memory at every step.)
template <class tHrana, class tPoradi = int64_t>
struct tOtevrena {
    double d2;
    tPoradi poradi;
    tHrana u;
    bool operator>(const tOtevrena& o) const { return d2 != o.d2 ? d2 > o.d2 : poradi > o.poradi; }
};

/// The first pair of valid points closer than 1e-4 m in both coordinates
/// (each point against every point before it): the later one, or nullptr.
/// Points are bucketed by squares of 1.2e-3 m in one flat table; a point with
/// a coordinate that is not a number is close to none.
tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body);

/// What every run shares before its first step: the parameters, the valid
/// points in list order and the open edges in list order (every edge
/// recounts its neighbours; one with two triangles is finished).
struct tZacatekBehu {
    bool Vrstevnice = false;
    double a = 0, cosMinPi = 1, cosMin = 1, sinMin = 0;
    std::vector<tBodTerenu*> Kandidati;
    std::vector<tUseckaTerenu*> Otevrene;
};

/// A candidate's key and its position.
struct tKlic {
    double k;
    int32_t pozice;
};

}  // namespace triangulation_detail
