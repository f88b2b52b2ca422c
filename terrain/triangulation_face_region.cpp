/*
 * Collects the grid places of points that could still form a triangle on an edge, by examining the
 * faces around one of its ends, V. Kandidati tries one end and then the other: Obejdi sorts V's
 * edges by direction and lets Mezera turn each gap into a checked polygon, Posbirej scans the grid
 * over these polygons, and PosbirejVysec scans a single gap left open. The steps pass their
 * results through scratch members that are rewritten for each end, so one object cannot serve two
 * calls at once. Many comparisons are negated so that a NaN falls on the cautious side.
 */
#include "terrain/triangulation_face_region.h"

#include <algorithm>
#include <cmath>

#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

bool tOblastKroku::Kandidati(int32_t iA, int32_t iB, int32_t aHrana, const std::array<double, 4>& aStredy, double aR2,
                             std::vector<int32_t>& aMista, bool aVysec) {
    aMista.clear();
    // every point that passes lies within the circles, which pass through V
    const double R = std::sqrt(aR2);
    // V lies on both circles, so no point in them is farther from it than a diameter: aR2 = 25
    // gives a reach of just over 10.
    fDosah = 2 * R * (1 + 1e-9);
    for (int32_t iV : {iA, iB}) {
        const tObchuzka o = Obejdi(iV, aHrana, aVysec);
        // a face beside the edge too large from one end is so from the other
        if (o == tObchuzka::VelkaStena) return false;
        if (o != tObchuzka::Ohranicena) continue;
        Posbirej(iV, aStredy, R, aMista);
        // With an open gap the places from Posbirej are only part of the answer. If the scan of
        // that gap is refused, they are dropped and the other end starts from an empty list.
        if (!fVysec.ma || PosbirejVysec(iV, aStredy, aR2, aMista)) return true;
        aMista.clear();
    }
    return false;
}

bool tOblastKroku::PosbirejVysec(int32_t iV, const std::array<double, 4>& aStredy, double aR2,
                                 std::vector<int32_t>& aMista) const {
    const tBodSite& V = fSit.B[size_t(iV)];
    // Both sides widened by half the smallest angle: a point nearer a side's
    // direction than the smallest angle is refused along that edge.
    const double okraj = 0.5 * fA;
    const double od = fVysec.od - okraj, sirka = fVysec.sirka + 2 * okraj;
    // At a full turn the tests by direction no longer exclude anything and are left out, as for a
    // V with a single edge, whose gap is 2 pi wide.
    const bool cely = !(sirka < 2 * kPi);
    const double R = std::sqrt(aR2) * (1 + 1e-9);
    double x1 = std::min(aStredy[0], aStredy[2]) - R, x2 = std::max(aStredy[0], aStredy[2]) + R;
    double y1 = std::min(aStredy[1], aStredy[3]) - R, y2 = std::max(aStredy[1], aStredy[3]) + R;
    if (!cely) {
        // the box of the gap's directions within the reach from V
        double sx1 = V.X, sx2 = V.X, sy1 = V.Y, sy2 = V.Y;
        auto pridej = [&](double u) {
            const double x = V.X + fDosah * std::cos(u), y = V.Y + fDosah * std::sin(u);
            sx1 = std::min(sx1, x);
            sx2 = std::max(sx2, x);
            sy1 = std::min(sy1, y);
            sy2 = std::max(sy2, y);
        };
        pridej(od);
        pridej(od + sirka);
        // An arc reaches its extreme x or y at its ends or at a multiple of pi/2 inside it. For
        // directions 0.5 to 2 the ends reach only 0.91 of fDosah upwards; q = 1 adds the full
        // reach.
        for (int q = -4; q <= 8; ++q)
            if (q * kPi / 2 > od && q * kPi / 2 < od + sirka) pridej(q * kPi / 2);
        const double e = 1e-6 * fDosah + 1e3 * kEps * fM.Meritko;
        x1 = std::max(x1, sx1 - e);
        x2 = std::min(x2, sx2 + e);
        y1 = std::max(y1, sy1 - e);
        y2 = std::min(y2, sy2 + e);
    }
    // A finite but empty box holds no points, which is a complete answer. A NaN also fails the
    // comparison, but then gives false.
    if (!(x1 <= x2 && y1 <= y2)) return std::isfinite(x1 + x2 + y1 + y2);
    // Within a gap of at most pi a point lies to the left of its first side
    // and to the right of its second; in a wider gap it lies not strictly
    // the other way round (the rest of the directions is then below pi).
    const double u1x = std::cos(od), u1y = std::sin(od), u2x = std::cos(od + sirka), u2y = std::sin(od + sirka);
    const bool uzka = sirka <= kPi;
    auto vMezere = [&](double vx, double vy) {
        const double l = u1x * vy - u1y * vx, r = vx * u2y - vy * u2x;
        // For a gap from 0 to 270 degrees, the point (1, 1) has l = 1 and r = -1 and is inside;
        // (1, -1) has both at -1 and is outside.
        return uzka ? l >= 0 && r >= 0 : !(l < 0 && r < 0);
    };
    const int i1 = fM.Sloupec(x1), i2 = fM.Sloupec(x2), j1 = fM.Radek(y1), j2 = fM.Radek(y2);
    if ((i2 - i1 + 1) * (j2 - j1 + 1) > kNejviceBunekVysece) return false;
    for (int j = j1; j <= j2; ++j)
        for (int i = i1; i <= i2; ++i) {
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            // The points of cell c stand at the places Zacatky[c] up to Zacatky[c + 1], so k is a
            // place in the grid's order and not a point's number.
            for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                auto d2 = [&](double cx, double cy) { return (p[0] - cx) * (p[0] - cx) + (p[1] - cy) * (p[1] - cy); };
                if (!(d2(aStredy[0], aStredy[1]) <= aR2) && !(d2(aStredy[2], aStredy[3]) <= aR2)) continue;
                if (!cely && !vMezere(p[0] - V.X, p[1] - V.Y)) continue;
                aMista.push_back(k);
            }
        }
    return true;
}

tOblastKroku::tObchuzka tOblastKroku::Obejdi(int32_t iV, int32_t aHrana, bool aVysec) {
    const tBodSite& V = fSit.B[size_t(iV)];
    fVysec = {};
    fSmery.clear();
    fRohy.clear();
    fMnohouhelniky.clear();
    for (const tKonecHrany& h : fSit.U[size_t(iV)].hrany) {
        if (h.s < 0) continue;  // the angle test does not see it either
        const double u = std::atan2(h.dy, h.dx);
        if (!std::isfinite(u)) return tObchuzka::Neohranicena;
        fSmery.push_back({u, &h});
    }
    const size_t n = fSmery.size();
    if (n == 0) return tObchuzka::Neohranicena;
    std::sort(fSmery.begin(), fSmery.end(), [](const tSmer& x, const tSmer& y) { return x.uhel < y.uhel; });
    size_t j = 0;
    while (j < n && fSmery[j].h->e != aHrana) ++j;
    // When aHrana is not among the usable edges of V, the walk simply starts at the lowest
    // direction.
    if (j == n) j = 0;
    // With n = 5 and j = 2 the gaps come in the order 2, 1, 3, 4, 0: first the one that starts at
    // aHrana, then the one that ends at it.
    for (size_t k = 0; k < n; ++k) {
        // j, the one before j, then the others in order
        const size_t i = k == 0 ? j : k == 1 ? (j + n - 1) % n : (j + k - 1) % n;
        const tSmer& d1 = fSmery[i];
        const tSmer& d2 = fSmery[(i + 1) % n];
        // The last gap wraps past pi: directions -3 and 3 leave -3 - 3 + 2 pi, about 0.28, between
        // the last and the first.
        const double mezera = n == 1 ? 2 * kPi : i + 1 < n ? d2.uhel - d1.uhel : d2.uhel - d1.uhel + 2 * kPi;
        if (!(mezera >= 0)) return tObchuzka::Neohranicena;
        // no direction in it is the smallest angle away from both sides
        if (mezera < 1.9 * fA) continue;
        bool dlouha = false;
        if (!Mezera(iV, V, d1, d2, mezera, dlouha)) {
            // Only one open gap can be kept. A second one makes this end unusable, and the kind of
            // failure is then taken from that second gap.
            if (aVysec && !fVysec.ma) {
                fVysec = {true, d1.uhel, mezera};
                continue;
            }
            return dlouha && k < 2 ? tObchuzka::VelkaStena : tObchuzka::Neohranicena;
        }
    }
    return tObchuzka::Ohranicena;
}

// Appends the corners of one face to fRohy and records a polygon only after all the checks have
// passed. A refused walk leaves its corners behind, but no polygon refers to them. aDlouha is set
// only when the walk runs out of steps.
bool tOblastKroku::Mezera(int32_t iV, const tBodSite& V, const tSmer& d1, const tSmer& d2, double mezera,
                          bool& aDlouha) {
    // the face to the left of V -> d1, walked back to V
    const size_t od = fRohy.size();
    fRohy.push_back({V.X, V.Y, 0});
    int32_t x = iV, e = d1.h->e, y = d1.h->s;
    for (int krok = 0;; ++krok) {
        const tHranaSite& he = fSit.E[size_t(e)];
        // The edge table must agree with the point's list that this edge joins x and y; otherwise
        // the walk could not be relied on as an outline.
        if (!((he.b1 == x && he.b2 == y) || (he.b1 == y && he.b2 == x))) return false;
        const tBodSite& Y = fSit.B[size_t(y)];
        fRohy.push_back({Y.X, Y.Y, 0});
        if (y == iV) {
            // Coming back along an edge other than d2's means that the outline is not that of this
            // gap.
            if (e != d2.h->e) return false;
            break;
        }
        // The return to V is tested first, so an outline of 13 edges (krok 0 to 12) still closes.
        if (krok >= kNejvicHran) {
            aDlouha = true;
            return false;
        }
        const auto& h = fSit.U[size_t(y)].hrany;
        size_t k = 0;
        while (k < h.size() && h[k].e != e) ++k;
        if (k == h.size()) return false;
        // Takes the entry after e in y's list, wrapping at its end, so the walk depends on that
        // list being kept in order around the point.
        const tKonecHrany& n = h[k + 1 < h.size() ? k + 1 : 0];
        if (n.e < 0 || n.s < 0) return false;
        x = y;
        e = n.e;
        y = n.s;
    }
    // Both fRohy[od] and fRohy[po] are V. A triangle has po = od + 3, and the loop below then
    // visits just the one edge opposite V.
    const size_t po = fRohy.size() - 1, m = po - od;  // m edges
    if (m < 3) return false;
    const double s = fM.Meritko;
    const double zaokrouhleni = 1e3 * kEps * s;
    // the edges that do not meet V: far from V, not nearly along a
    // segment from V, long enough for the test's parameters
    double chybaMax = 0, dMin = 1e300;
    for (size_t i = od + 1; i + 1 < po; ++i) {
        tRoh& P = fRohy[i];
        const tRoh& Q = fRohy[i + 1];
        const double qx = Q.x - P.x, qy = Q.y - P.y, vx = V.X - P.x, vy = V.Y - P.y;
        const double delka = Delka(qx, qy);
        if (!(delka > 1e-4)) return false;
        // The distance to the whole line is checked besides that to the segment: V may be far from
        // the edge and yet almost on its extension, where a segment from V meets it at a very flat
        // angle.
        const double dPrimka = std::fabs(qx * vy - qy * vx) / delka;
        const double t = std::clamp((qx * vx + qy * vy) / (delka * delka), 0.0, 1.0);
        const double dUsecka = Delka(vx - t * qx, vy - t * qy);
        if (!(dPrimka > 0) || !(dUsecka > 0)) return false;
        // how far the crossing test's point of intersection may be off
        const double chyba = 32 * kEps * (s * s * (1 / delka + 1 / dUsecka) + s) * fDosah / dPrimka;
        if (!(dUsecka >= 1e-5 * fDosah + 4 * chyba)) return false;
        if (!(delka * dPrimka >= 1e-4 + 16 * kEps * s * (fDosah + delka))) return false;
        P.rho = 2e-6 * delka + 4 * chyba + zaokrouhleni;
        chybaMax = std::max(chybaMax, chyba);
        dMin = std::min(dMin, dUsecka);
    }
    // every corner far from V beside the slack at it (its cone is thin)
    for (size_t i = od + 1; i < po; ++i)
        if (!(Delka(fRohy[i].x - V.X, fRohy[i].y - V.Y) > 4 * std::max({fRohy[i - 1].rho, fRohy[i].rho, zaokrouhleni})))
            return false;
    const tMnohouhelnik mn{od, po, 4e-6 * fDosah + 4 * chybaMax + zaokrouhleni};
    // a point just off V inside the gap must lie inside the polygon
    const tRoh &P1 = fRohy[od + 1], &Pk = fRohy[po - 1];
    // Half the smallest distance keeps the probe point from reaching past an edge or corner. It
    // also catches a walk around the outside of the network: that comes back to V too, but its
    // polygon does not contain the gap.
    const double r = 0.5 * std::min({dMin, Delka(P1.x - V.X, P1.y - V.Y), Delka(Pk.x - V.X, Pk.y - V.Y)});
    const double u = d1.uhel + mezera / 2;
    if (!(r * std::sin(std::min(mezera / 2, kPi / 2)) > 1e4 * zaokrouhleni)) return false;
    if (!Uvnitr(mn, V.X + r * std::cos(u), V.Y + r * std::sin(u))) return false;
    fMnohouhelniky.push_back(mn);
    return true;
}

void tOblastKroku::Posbirej(int32_t iV, const std::array<double, 4>& aStredy, double R,
                            std::vector<int32_t>& aMista) const {
    const tBodSite& V = fSit.B[size_t(iV)];
    // Neighbours are added without a look at the circles, and a polygon scan may add them again,
    // so aMista can hold a place more than once.
    for (const tKonecHrany& h : fSit.U[size_t(iV)].hrany)
        if (h.s >= 0 && h.s < fSit.PocetPlatnych) aMista.push_back(fM.PoziceBodu[size_t(h.s)]);
    const double zaokrouhleni = 1e3 * kEps * fM.Meritko;
    for (const tMnohouhelnik& mn : fMnohouhelniky) {
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        for (size_t i = mn.od; i < mn.po; ++i) {
            x1 = std::min(x1, fRohy[i].x);
            y1 = std::min(y1, fRohy[i].y);
            x2 = std::max(x2, fRohy[i].x);
            y2 = std::max(y2, fRohy[i].y);
        }
        x1 -= mn.okraj;
        y1 -= mn.okraj;
        x2 += mn.okraj;
        y2 += mn.okraj;
        // Asked once per polygon and just before its scan, because it fills fStrany, which
        // UvnitrKonvexniho reads for every point below.
        const bool konvexni = Konvexni(mn);
        const int i1 = fM.Sloupec(x1), i2 = fM.Sloupec(x2), j1 = fM.Radek(y1), j2 = fM.Radek(y2);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
                for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                    const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                    if (!(p[0] >= x1 && p[0] <= x2 && p[1] >= y1 && p[1] <= y2)) continue;
                    if (konvexni ? UvnitrKonvexniho(mn, p[0], p[1])
                                 : Uvnitr(mn, p[0], p[1]) || BlizkoObvodu(mn, p[0], p[1]))
                        aMista.push_back(k);
                }
            }
        // the cones past the corners (not those along an edge of V, where the angle test refuses)
        for (size_t i = mn.od + 1; i < mn.po; ++i) {
            // Corner i ends edge i - 1 and starts edge i, so the larger slack counts. The edges at
            // V keep rho = 0, hence the rounding as a lower bound.
            const double rho = std::max({fRohy[i - 1].rho, fRohy[i].rho, zaokrouhleni});
            const tRoh& W = fRohy[i];
            const double wx = W.x - V.X, wy = W.y - V.Y, dW = Delka(wx, wy);
            const double ux = wx / dW, uy = wy / dW;
            // (the walk keeps every corner beyond 4 rho from V)
            const double alfa = rho / std::sqrt(dW * dW - rho * rho);
            const double volno = 0.9 * fA - 2 * alfa;
            bool podelHrany = false;
            if (volno > 0) {
                // A larger cosine means a smaller angle. The cone is skipped only when its whole
                // width, taken off in volno, stays within the smallest angle of an edge of V.
                const double cosVolno = std::cos(volno);
                for (const tSmer& d : fSmery)
                    if ((d.h->dx * ux + d.h->dy * uy) / d.h->d > cosVolno) {
                        podelHrany = true;
                        break;
                    }
            }
            if (podelHrany) continue;
            // how far the cone reaches into the circles
            double T = 0;
            for (int k = 0; k < 2; ++k) {
                const double cx = aStredy[size_t(2 * k)] - V.X, cy = aStredy[size_t(2 * k + 1)] - V.Y;
                const double dc = Delka(cx, cy);
                const double g = cx * ux + cy * uy + dc * alfa * 1.01;
                // A ray from V leaves the circle at g + sqrt(g * g + R * R - dc * dc). With R = dc
                // = 5 and the centre 60 degrees off the ray, g = 2.5 and the ray leaves at 5,
                // before the slack.
                T = std::max(T, g + std::sqrt(std::max(g * g + R * R - dc * dc, 0.0)));
            }
            T = T * (1 + 1e-9) + 1e-9 * R;
            const double od = dW - rho;
            // The circles end before the corner's surroundings begin, so no point behind the
            // corner can qualify.
            if (!(T > od)) continue;
            const double e = T * alfa * 1.01 + rho + zaokrouhleni;
            const double mez = rho * (1 + 1e-6) + zaokrouhleni;
            fM.ProjdiBunkyUsecky(V.X + od * ux, V.Y + od * uy, V.X + T * ux, V.Y + T * uy, e, [&](size_t c) {
                for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                    const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                    // The cells only narrow the search; what decides is whether the segment from V
                    // to the point passes the corner within its slack.
                    if (VzdalenostOdUsecky(W.x, W.y, V.X, V.Y, p[0], p[1]) <= mez) aMista.push_back(k);
                }
                return false;
            });
        }
    }
}

double tOblastKroku::VzdalenostOdUsecky(double px, double py, double ax, double ay, double bx, double by) {
    const double ux = bx - ax, uy = by - ay, vx = px - ax, vy = py - ay;
    const double d2 = ux * ux + uy * uy;
    // When both ends coincide, t = 0 avoids the division by zero and the result is the distance to
    // that one point.
    const double t = d2 > 0 ? std::clamp((ux * vx + uy * vy) / d2, 0.0, 1.0) : 0.0;
    return Delka(vx - t * ux, vy - t * uy);
}

// Expects the corners counter-clockwise. The side from (0, 0) to (4, 0) gets the normal (0, 1) and
// offset 0, so the corner (1, 2) yields 2 and is on the left. A false answer only leads to the
// slower general tests and loses no points.
bool tOblastKroku::Konvexni(const tMnohouhelnik& mn) const {
    fStrany.clear();
    for (size_t i = mn.od; i < mn.po; ++i) {
        const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
        const double d = Delka(Q.x - P.x, Q.y - P.y);
        if (!(d > 0)) return false;
        const double nx = -(Q.y - P.y) / d, ny = (Q.x - P.x) / d;
        fStrany.push_back({nx, ny, nx * P.x + ny * P.y});
    }
    for (size_t i = 0; i < fStrany.size(); ++i)
        for (size_t k = mn.od; k < mn.po; ++k) {
            if (k == mn.od + i || k == mn.od + i + 1) continue;
            const std::array<double, 3>& l = fStrany[i];
            if (!(l[0] * fRohy[k].x + l[1] * fRohy[k].y - l[2] >= 0)) return false;
        }
    return true;
}

bool tOblastKroku::UvnitrKonvexniho(const tMnohouhelnik& mn, double px, double py) const {
    // Uses the lines left by the last call of Konvexni, so that call must have been for the same
    // polygon and have returned true.
    for (const std::array<double, 3>& l : fStrany)
        if (!(l[0] * px + l[1] * py - l[2] >= -2 * mn.okraj)) return false;
    return true;
}

bool tOblastKroku::Uvnitr(const tMnohouhelnik& mn, double px, double py) const {
    bool uvnitr = false;
    for (size_t i = mn.od; i < mn.po; ++i) {
        const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
        // A corner exactly at height py counts as below, so a ray through it is not counted twice.
        // The first condition also rules out Q.y == P.y, which keeps the division defined.
        if ((P.y > py) != (Q.y > py) && px < (Q.x - P.x) * (py - P.y) / (Q.y - P.y) + P.x) uvnitr = !uvnitr;
    }
    return uvnitr;
}

bool tOblastKroku::BlizkoObvodu(const tMnohouhelnik& mn, double px, double py) const {
    for (size_t i = mn.od; i < mn.po; ++i) {
        const tRoh &P = fRohy[i], &Q = fRohy[i + 1];
        // far from the edge's box: far from the edge
        if (px < std::min(P.x, Q.x) - mn.okraj || px > std::max(P.x, Q.x) + mn.okraj ||
            py < std::min(P.y, Q.y) - mn.okraj || py > std::max(P.y, Q.y) + mn.okraj)
            continue;
        // The outline includes the two edges at V. The negation keeps a point whose distance comes
        // out as NaN.
        if (!(VzdalenostOdUsecky(px, py, P.x, P.y, Q.x, Q.y) > mn.okraj)) return true;
    }
    return false;
}

}  // namespace triangulation_detail
