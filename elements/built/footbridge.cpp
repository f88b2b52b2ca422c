/*
 * Lays a footbridge of cross boards along a polyline, with side boards, rails and posts, and draws
 * it in the plan and in 3D. Postav is the shared step: it divides the line into segments of one
 * board pitch, computes the mitred corners of each and the data of the height curve. Zobraz uses
 * the corners alone, while Zobraz_GL also asks tPlanMustku::Uroven for the height at each point.
 * The plan is built anew for each drawing, so no geometry is kept between calls apart from what
 * the terrain cache Tr holds.
 */
#include "elements/built/footbridge.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/bounding_boxes.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/walkway_pieces.h"
#include "elements/built/walkway_railing.h"

namespace {

/// The most boards one footbridge lays out.
constexpr double kNejvicePrken = 5000;

// The factor k is a distance only when (dx, dy) has unit length, so callers normalize the
// direction first.
tBod Posun(const tBod& b, double dx, double dy, double k) { return {b.xx + dx * k, b.yy + dy * k}; }

}  // namespace

// The height depends only on where P falls along the straight chord from Q0 to Qm, not on the way
// along the line. Points beside the chord at the same s are level, and points beyond its ends take
// z0 or z1. A closed line has C = 0 and lies at z0 throughout.
double tPlanMustku::Uroven(const tBod& P) const {
    double uroven = z0;
    if (C > 0) {
        const double ux = (Qm.xx - Q0.xx) / C, uy = (Qm.yy - Q0.yy) / C;
        const double s = (P.xx - (Q0.xx + Qm.xx) / 2) * ux + (P.yy - (Q0.yy + Qm.yy) / 2) * uy;
        const double c = std::fabs(s);
        if (c <= K) {
            // Height of a circular arc above its chord; R and h share a sign, so a negative h
            // sags. With K = 2 and h = 0.5, R is 4.25: the middle gives 4.25 - 3.75 = 0.5 and the
            // ends sqrt(18.0625 - 4) - 3.75 = 0. The max keeps rounding at the ends from putting a
            // negative number under the root.
            const double oblouk = R == 0 ? 0 : std::copysign(std::sqrt(std::max(0.0, R * R - c * c)), R) - (R - h);
            // The straight slope between the end heights is added to the arc: s = -K gives z0, s =
            // K gives z1.
            uroven = oblouk + z0 + (z1 - z0) * (K + s) / C;
        } else {
            uroven = s < 0 ? z0 : z1;
        }
    }
    return NeniPodNulu ? std::max(uroven, 0.0) : uroven;
}

tMustek::tMustek(tProjektZaklad* pr)
    : tLomenice(pr),
      Material(std::make_unique<tMaterial>()),
      MaterialZabradli(std::make_unique<tMaterial>()),
      MaterialSloupkuZabradli(std::make_unique<tMaterial>()),
      MaterialPostranic(std::make_unique<tMaterial>()) {
    Material->SetBarva(179, 0, 0);
    MaterialZabradli->SetBarva(136, 0, 0);
    MaterialSloupkuZabradli->SetBarva(136, 0, 0);
    MaterialPostranic->SetBarva(136, 0, 0);
    // Called from a constructor, this runs the version of tMustek even for a derived object.
    VratitVychoziTvar();
}

tMustek::~tMustek() = default;

void tMustek::VratitVychoziTvar() { NovaCara3m(*this, 0xF003); }

// The order of the writes is the file format; Get follows it field by field, and a new field needs
// a version test there.
void tMustek::Put(tStream& s) const {
    tLomenice::Put(s);
    Material->Put(s);
    for (const double v : {SirkaMustku, TloustkaPrkna, VyskaOblouku, SirkaPrkna, SirkaMezery, VyskaZabradli,
                           RoztecZabradli, PrumerSloupkuZabradli})
        s.WriteDouble(v);
    s.WriteByte(ZabradliVlevo);
    s.WriteByte(ZabradliVpravo);
    MaterialZabradli->Put(s);
    MaterialSloupkuZabradli->Put(s);
    s.WriteDouble(VyskaPostranic);
    s.WriteDouble(SirkaPostranic);
    MaterialPostranic->Put(s);
    s.WriteDouble(NadZemiZacatek);
    s.WriteDouble(NadZemiKonec);
}

void tMustek::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a value the dialog would not take (or not a number) takes its default
    const tMustek d(nullptr);
    Material->Get(s);
    SirkaMustku = ReadInRangeOr(s, d.SirkaMustku, kNejuzsiMustek, kNejsirsiMustek);
    TloustkaPrkna = ReadInRangeOr(s, d.TloustkaPrkna, kNejtenciMustek, kNejtlustsiMustek);
    VyskaOblouku = ReadSizeOr(s, d.VyskaOblouku);
    SirkaPrkna = ReadInRangeOr(s, d.SirkaPrkna, kNejuzsiPrkno, kNejsirsiPrkno);
    SirkaMezery = ReadInRangeOr(s, d.SirkaMezery, 0, kNejsirsiMezera);
    VyskaZabradli = ReadInRangeOr(s, d.VyskaZabradli, 0, kNejvetsiRozmerPrvku);
    if (v > 3361) RoztecZabradli = ReadSizeOr(s, d.RoztecZabradli);  // older files: the default spacing
    // The post diameter and, further down, the post material depend on the same version. The two
    // tests must stay equal, or the reads after them fall out of step with the stream. A field
    // that is not read keeps the value it had.
    if (v > 3362) PrumerSloupkuZabradli = ReadSizeOr(s, d.PrumerSloupkuZabradli);
    // at most three rails a side, as the dialog offers
    ZabradliVlevo = PocetPricekZabradli(s.ReadByte(), d.ZabradliVlevo);
    ZabradliVpravo = PocetPricekZabradli(s.ReadByte(), d.ZabradliVpravo);
    MaterialZabradli->Get(s);
    if (v > 3362) MaterialSloupkuZabradli->Get(s);
    VyskaPostranic = ReadSizeOr(s, d.VyskaPostranic);
    SirkaPostranic = ReadSizeOr(s, d.SirkaPostranic);
    MaterialPostranic->Get(s);
    NadZemiZacatek = ReadSizeOr(s, d.NadZemiZacatek);
    NadZemiKonec = ReadSizeOr(s, d.NadZemiKonec);
}

void tMustek::Assign(const tObjektQv* source) {
    // The cast comes first, so a null source or one of another type leaves the whole element
    // unchanged, its line included.
    const auto* m = dynamic_cast<const tMustek*>(source);
    if (!m) return;
    tLomenice::Assign(source);
    Material->Assign(m->Material.get());
    SirkaMustku = m->SirkaMustku;
    TloustkaPrkna = m->TloustkaPrkna;
    VyskaOblouku = m->VyskaOblouku;
    SirkaPrkna = m->SirkaPrkna;
    SirkaMezery = m->SirkaMezery;
    PriradZabradli(*this, *m);
}

void tMustek::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) PridejTexturyZabradli(*this, *PouziteExtTextury);
}

void tMustek::PripravBBox2D() {
    PripravBBoxZCar2D(true);
    // The box so far covers the line itself; the deck reaches half a width to either side, and
    // mitred corners go further out at a bend.
    if (BBox2DState != tBoundingBoxState::bbsUnableToCompute) BBox2D.Enlarge(float(2 * SirkaMustku));
}

uint16_t tMustek::WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 57;
        auto* ja = const_cast<tMustek*>(this);
        info->Info1 = Hodnota("Šířka %f", SirkaMustku) + Hodnota(", délka %f", ja->SpocitejDelku(true)) +
                      Hodnota(", výška oblouku %f", VyskaOblouku);
        info->Info2 = Hodnota("Vyvýšení začátku: %f", NadZemiZacatek) + Hodnota(", vyvýšení konce: %f", NadZemiKonec);
        if (!fCary.empty() && !fCary.front().Vrcholy.empty()) {
            double x = fCary.front().Vrcholy[0].xx, y = fCary.front().Vrcholy[0].yy, v = 0;
            // The first vertex is in element coordinates; it is turned by Uhel and moved by X, Y
            // before the terrain is asked. The note is added only when there is a terrain but no
            // height at that point.
            RotatePoint(x, y, Uhel);
            bool maTeren = false;
            if (!VyskaTerenuProjektu(pr ? pr : DejProjekt(), X + x, Y + y, v, maTeren) && maTeren)
                info->Info2 += QStringLiteral(", ") + QString::fromUtf8(kStartMimoTeren);
        }
    }
    return kKodMustek;
}

// ---- the geometry builder ----

tPlanMustku tMustek::Postav(tPlatno* Kde, bool a3D, double x, double y, double aUhel) {
    // With a3D false the terrain is not asked and the corners alone matter. Corners come out in
    // the coordinates of x, y and aUhel, so a caller needs no further transform.
    tPlanMustku plan;
    // The lower limits keep p + g above zero, as it is a divisor below.
    double p = std::max(SirkaPrkna, 0.02), g = std::max(SirkaMezery, 0.0);
    // At most kNejvicePrken boards: on a longer bridge board and gap grow in
    // their ratio (boards so narrow against the bridge are not told apart,
    // and each is a body in 3D).
    if (!fCary.empty()) {
        const tVrcholyCary& v = fCary.front().Vrcholy;
        double delka = 0;
        for (size_t i = 1; i < v.size(); ++i) delka += std::hypot(v[i].xx - v[i - 1].xx, v[i].yy - v[i - 1].yy);
        // Length 1000 with board 0.1 and gap 0.01 gives k = 0.2 / 0.11 = 1.82, so the pitch grows
        // to 0.2 and 5000 boards fill the length. The length is summed over straight lines between
        // vertices.
        const double k = delka / kNejvicePrken / (p + g);
        if (k > 1) p *= k, g *= k;
    }
    plan.Roztec = p + g;
    std::vector<tBod> Q;
    DeliciBody(Kde, *this, x, y, aUhel, plan.Roztec, 0, Q, plan.Kusu);
    plan.Prkno = p, plan.Mezera = g;
    if (plan.Kusu > 0) {
        const double n = plan.Kusu;
        // Makes n boards and n - 1 gaps fill n pitches with the ratio g / p kept, since no gap
        // follows the last board. For n = 10, pitch 0.11 and ratio 0.1 the board is 1.1 / 10.9 =
        // 0.1009 and the gap 0.0101.
        plan.Prkno = n * plan.Roztec / (n + (g / p) * (n - 1));
        plan.Mezera = plan.Prkno * g / p;
    }
    if (Q.size() < 2 || plan.Kusu <= 0) return plan;
    plan.Q0 = Q.front(), plan.Qm = Q.back();
    plan.C = std::hypot(plan.Qm.xx - plan.Q0.xx, plan.Qm.yy - plan.Q0.yy);
    plan.K = plan.C / 2;
    if (VyskaOblouku != 0) {
        // A rise of half the chord is already a semicircle; with more, one place on the chord
        // would no longer have a single height. R comes from K² + (R - h)² = R², and R = 0 marks a
        // flat deck.
        plan.h = std::clamp(VyskaOblouku, -plan.K, plan.K);
        plan.R = plan.h != 0 ? (plan.K * plan.K + plan.h * plan.h) / (2 * plan.h) : 0;
    }
    if (a3D && Kde && MaTeren(*Kde)) {
        double v = 0;
        if (!VyskaTerenu(*Kde, plan.Qm.xx, plan.Qm.yy, Tr, v)) {
            // With no terrain height at the end point the plan is returned without boards, and
            // Zobraz_GL then draws nothing. The start is treated more mildly, below.
            plan.Zastaveno = true;
            return plan;
        }
        plan.z1 = v;
        // a start point off the terrain takes the plan level
        if (VyskaTerenu(*Kde, plan.Q0.xx, plan.Q0.yy, Tr, v))
            plan.z0 = v;
        else
            plan.StartMimoTeren = true;
    }
    // The raises are added after the terrain heights, because those assign z0 and z1 and would
    // overwrite them.
    plan.z0 += NadZemiZacatek;
    plan.z1 += NadZemiKonec;
    plan.NeniPodNulu = a3D && !(Kde && MaTeren(*Kde));

    // Share of the way from an outer corner to the axis at which the side board ends. With width 1
    // and side board 0.1, f is 0.2, so the corner at 0.5 moves in to 0.4, which is also half of w
    // = 0.8.
    const double f = SirkaMustku != 0 ? 2 * SirkaPostranic / SirkaMustku : 0;
    const double w = SirkaMustku - 2 * SirkaPostranic;
    const size_t m = Q.size() - 1;
    double mx = 0, my = 0;  // the miter direction carried to the next segment
    for (size_t k = 0; k < m; ++k) {
        const tBod A = Q[k], B = Q[k + 1];
        double dx = B.xx - A.xx, dy = B.yy - A.yy;
        const double delka = std::hypot(dx, dy);
        Normalizuj(dx, dy);
        double ex = dx, ey = dy;
        RotateVector90(ex, ey);
        // The bridge starts square to its first segment; the last segment ends square as well,
        // because bx, by keep the normal when no segment follows.
        if (k == 0) mx = ex, my = ey;
        double bx = ex, by = ey;
        if (k + 1 < m) {
            double nx = Q[k + 2].xx - B.xx, ny = Q[k + 2].yy - B.yy;
            Normalizuj(nx, ny);
            // At a bend both boards are cut along the line halving the angle between the way on
            // and the way back. Its sign does not matter, as it only serves as a line to
            // intersect.
            BisectorDirection(nx, ny, -dx, -dy, bx, by);
        }
        tPrknoMustku pr;
        const auto rohy = [&](const tBod& a, const tBod& b, double pul, tBod& al, tBod& ap, tBod& bl, tBod& bp) {
            // Each corner is where the edge, shifted sideways by pul, meets the cut line through
            // the segment's end. On a straight run that is a plain right-angled corner; at a bend
            // it moves along the edge.
            al = PrusecikPrimek(Posun(a, ex, ey, pul), dx, dy, a, mx, my);
            ap = PrusecikPrimek(Posun(a, ex, ey, -pul), dx, dy, a, mx, my);
            bl = PrusecikPrimek(Posun(b, ex, ey, pul), dx, dy, b, bx, by);
            bp = PrusecikPrimek(Posun(b, ex, ey, -pul), dx, dy, b, bx, by);
        };
        rohy(A, B, SirkaMustku / 2, pr.VnejsiAL, pr.VnejsiAP, pr.VnejsiBL, pr.VnejsiBP);
        // A segment is short when less than a fifth of a board remains after the gap. With board
        // 0.1 and gap 0.01 that means a length below 0.03.
        pr.Kratke = 0.2 * plan.Prkno > delka - plan.Mezera;
        if (!pr.Kratke) {
            // Half a gap is taken off at both ends, so neighbouring boards stand one whole gap
            // apart.
            rohy(Posun(A, dx, dy, plan.Mezera / 2), Posun(B, dx, dy, -plan.Mezera / 2), w / 2, pr.VnitrniAL,
                 pr.VnitrniAP, pr.VnitrniBL, pr.VnitrniBP);
        } else {
            // Square corners at the segment's own ends, without gap or miter. The outer corners
            // above stay mitred, so side boards and rails run on unbroken past a short segment.
            pr.VnitrniAL = Posun(A, ex, ey, w / 2), pr.VnitrniAP = Posun(A, ex, ey, -w / 2);
            pr.VnitrniBL = Posun(B, ex, ey, w / 2), pr.VnitrniBP = Posun(B, ex, ey, -w / 2);
        }
        pr.PostranAL = InterpolatePoint(pr.VnejsiAL, A, f), pr.PostranAP = InterpolatePoint(pr.VnejsiAP, A, f);
        pr.PostranBL = InterpolatePoint(pr.VnejsiBL, B, f), pr.PostranBP = InterpolatePoint(pr.VnejsiBP, B, f);
        pr.Prvni = k == 0;
        pr.Posledni = k + 1 == m;
        plan.Prkna.push_back(pr);
        // The next segment starts on the cut line where this one ended, so their outer corners
        // coincide without a wedge or overlap.
        mx = bx, my = by;
    }
    return plan;
}

// ---- drawing ----

void tMustek::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 57, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // A selected bridge shows just its two edges, half a width to either side, plus the base
    // drawing; the boards are not built.
    if (Sel) {
        const tLomenaCara& l = fCary.front();
        for (const double posun : {SirkaMustku / 2, -SirkaMustku / 2})
            WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, posun, false,
                         true, LineSegmentToCanvas, 0);
        tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
        return;
    }
    const tPlanMustku plan = Postav(&Kde, false, ax, ay, Uhel + au);
    for (const tPrknoMustku& p : plan.Prkna) {
        if (!p.Kratke || p.Posledni) {
            KresliUsek(*cv, p.VnitrniAL, p.VnitrniBL);
            KresliUsek(*cv, p.VnitrniAP, p.VnitrniBP);
            // With no gap, the cross lines between neighbouring boards are left out, and only the
            // start of the first and the end of the last remain.
            if (plan.Mezera > 0 || p.Posledni) KresliUsek(*cv, p.VnitrniBL, p.VnitrniBP);
            if (plan.Mezera > 0 || p.Prvni) KresliUsek(*cv, p.VnitrniAL, p.VnitrniAP);
        }
        if (SirkaPostranic > 0)
            for (const bool levy : {true, false}) {
                const tBod& oa = levy ? p.VnejsiAL : p.VnejsiAP;
                const tBod& ob = levy ? p.VnejsiBL : p.VnejsiBP;
                const tBod& ib = levy ? p.PostranBL : p.PostranBP;
                const tBod& ia = levy ? p.PostranAL : p.PostranAP;
                KresliUsek(*cv, oa, ob);
                KresliUsek(*cv, ob, ib);
                KresliUsek(*cv, ib, ia);
                KresliUsek(*cv, ia, oa);
            }
    }
}

void tMustek::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !JePruchodTeles(Kde)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    // The guard is set right after the push, so the return for an empty or stopped plan restores
    // the matrix too.
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    const tPlanMustku plan = Postav(&Kde, true, X, Y, Uhel);
    if (plan.Zastaveno || plan.Prkna.empty()) return;
    const int32_t m = int32_t(plan.Prkna.size());
    const auto stred = [](const tBod& a, const tBod& b) { return tBod{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; };
    const tMaterial* materialy[4] = {Material.get(), MaterialPostranic.get(), MaterialZabradli.get(),
                                     MaterialSloupkuZabradli.get()};
    // One pass for each material: boards, side boards, rails, posts. Each material is thus set
    // once and not for every board.
    for (int cast = 1; cast <= 4; ++cast) {
        // Rails and posts take their place and thickness from the side boards, so a bridge without
        // side boards has no railing either.
        if (cast > 1 && SirkaPostranic <= 0) break;
        if (!Kde.Dratene3D_obrysy) materialy[cast - 1]->mglPriprav(Kde);
        // posts stand at board edges: more than one a board are not drawn
        const int32_t N = RoztecZabradli > 0 ? RoundedWithin((m - 2) * plan.Roztec / RoztecZabradli, 0, m) + 1 : 0;
        int32_t sloupku = N, odpocet = 2;
        for (int32_t k = 0; k < m; ++k) {
            const tPrknoMustku& p = plan.Prkna[size_t(k)];
            const double uA = plan.Uroven(stred(p.VnejsiAL, p.VnejsiAP));
            const double uB = plan.Uroven(stred(p.VnejsiBL, p.VnejsiBP));
            switch (cast) {
                case 1:
                    if (!p.Kratke) {
                        // A board ends half a gap inside its segment, so on a slope or arc it
                        // needs heights of its own rather than uA and uB.
                        const double a = plan.Uroven(stred(p.VnitrniAL, p.VnitrniAP));
                        const double b = plan.Uroven(stred(p.VnitrniBL, p.VnitrniBP));
                        DrawBox3D(Kde, p.VnitrniAL, p.VnitrniBL, p.VnitrniBP, p.VnitrniAP, 0, a, b, TloustkaPrkna,
                                  TloustkaPrkna, true, true, true, true, true, true, true);
                    }
                    break;
                case 2:
                    DrawBox3D(Kde, p.VnejsiAL, p.VnejsiBL, p.PostranBL, p.PostranAL, 0, uA, uB, VyskaPostranic,
                              VyskaPostranic, true, true, p.Prvni, p.Posledni, true, true, true);
                    // The right side starts from its inner edge, so its corners run round in the
                    // same direction as those of the left side.
                    DrawBox3D(Kde, p.PostranAP, p.PostranBP, p.VnejsiBP, p.VnejsiAP, 0, uA, uB, VyskaPostranic,
                              VyskaPostranic, true, true, p.Prvni, p.Posledni, true, true, true);
                    break;
                case 3:
                    for (const bool levy : {true, false}) {
                        const int r = levy ? ZabradliVlevo : ZabradliVpravo;
                        for (int i = 1; i <= r; ++i) {
                            // Rails divide the height above the side board evenly. With side board
                            // 0.2 high and 0.1 wide, railing 1.0 and two rails, t is 0.575 and
                            // 0.95. With r = 0 the loop does not run, so nothing is divided by
                            // zero.
                            const double t =
                                VyskaPostranic + i * (VyskaZabradli - VyskaPostranic - SirkaPostranic / 2) / r;
                            if (levy)
                                DrawBox3D(Kde, p.VnejsiAL, p.VnejsiBL, p.PostranBL, p.PostranAL, 0, uA + t, uB + t,
                                          SirkaPostranic / 2, SirkaPostranic / 2, true, true, p.Prvni, p.Posledni, true,
                                          true, true);
                            else
                                DrawBox3D(Kde, p.PostranAP, p.PostranBP, p.VnejsiBP, p.VnejsiAP, 0, uA + t, uB + t,
                                          SirkaPostranic / 2, SirkaPostranic / 2, true, true, p.Prvni, p.Posledni, true,
                                          true, true);
                        }
                    }
                    break;
                default: {
                    if (sloupku <= 0) break;
                    // Counts boards down to the next post; the break leaves the switch, and the
                    // loop over boards goes on. Starting from 2, the first post falls on the
                    // second board, so a bridge of one board gets none.
                    if (--odpocet > 0) break;
                    --sloupku;
                    if (sloupku > 0) {
                        // Position of the next post, counted in boards from 1. With m = 22 and N =
                        // 3 the values are 12 and 22, so posts stand at k = 1, 11 and 21. The
                        // lower limit of 1 below keeps two posts off the same board.
                        const double t = N < 2 ? 0 : double(N - sloupku) / (N - 1) * (m - 2) + 2;
                        odpocet = RoundedWithin(t - (k + 1), 1, INT32_MAX);
                    }
                    for (const bool levy : {true, false}) {
                        if ((levy ? ZabradliVlevo : ZabradliVpravo) == 0) continue;
                        // The post stands in the middle of the side board's width, at the starting
                        // edge of board k.
                        const tBod s = stred(levy ? p.VnejsiAL : p.VnejsiAP, levy ? p.PostranAL : p.PostranAP);
                        glPushMatrix();
                        glTranslated(s.xx, plan.Uroven(s) + VyskaPostranic, -s.yy);
                        // The post starts at the top of the side board and ends SirkaPostranic / 4
                        // below VyskaZabradli, which is the same amount above the level t of the
                        // top rail.
                        DrawCylinder(Kde, PrumerSloupkuZabradli / 2, PrumerSloupkuZabradli / 2,
                                     VyskaZabradli - VyskaPostranic - SirkaPostranic / 4, false, true, 8, 1);
                        glPopMatrix();
                    }
                }
            }
        }
    }
}
