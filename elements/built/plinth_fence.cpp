/*
 * Turns a polyline and a set of sizes into post footprints and plinth pieces, and carries those
 * settings through saving, loading, copying and import. ZobrazUseky goes vertex by vertex: it
 * shapes a post, sets its base level, hands it to the post routine and then lets PoleMeziSloupky
 * fill the run leading up to it. Neighbouring pieces are joined through the post record between
 * them: its front face ends one piece and its back face starts the next. Put and Get must agree
 * field by field, because values are told apart only by their order.
 */
#include "elements/built/plinth_fence.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/import_info.h"
#include "document/project_base.h"

namespace {

struct tV {
    double x, y;
};
tV operator+(tV a, tV b) { return {a.x + b.x, a.y + b.y}; }
tV operator-(tV a, tV b) { return {a.x - b.x, a.y - b.y}; }
tV operator*(tV a, double k) { return {a.x * k, a.y * k}; }
double Delka(tV a) { return std::hypot(a.x, a.y); }
// The zero vector comes back as zero instead of being divided by zero, so callers can detect a leg
// without length by testing Delka of the result.
tV Jednotkovy(tV a) {
    const double d = Delka(a);
    return d > 0 ? tV{a.x / d, a.y / d} : tV{0, 0};
}
// A quarter turn with y pointing up: the direction (1, 0) gives (0, 1) here and (0, -1) from
// Vpravo.
tV Vlevo(tV a) { return {-a.y, a.x}; }
tV Vpravo(tV a) { return {a.y, -a.x}; }
tV Z(const tBod& b) { return {b.xx, b.yy}; }
tBod B(tV v) { return {v.x, v.y}; }

/// The crossing of the lines a1-a2 and b1-b2 (whole lines); false when parallel.
bool Prusecik(tV a1, tV a2, tV b1, tV b2, tV& r) {
    double x, y;
    if (!IntersectSegments(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, x, y, nullptr, nullptr, true)) return false;
    r = {x, y};
    // A crossing that is infinite or undefined counts as none. By then r has already been
    // overwritten, so it may be used only after a true result.
    return std::isfinite(x) && std::isfinite(y);
}

void Celo(tPodezdenaCelo& c, tV a, tV smer) {
    c.x1 = a.x;
    c.y1 = a.y;
    c.x2 = a.x + smer.x;
    c.y2 = a.y + smer.y;
}
tV Bod1(const tPodezdenaCelo& c) { return {c.x1, c.y1}; }
tV Bod2(const tPodezdenaCelo& c) { return {c.x2, c.y2}; }

/// A rectangle post from a along u to a + s u, reaching ve to the left and vn to the right.
void Obdelnik(tPodezdeny_Sloupek& p, tV a, tV u, double s, double ve, double vn) {
    // With a = (0, 0), u = (1, 0), s = 0.2 and both reaches 0.1 the corners are (0, 0.1), (0.2,
    // 0.1), (0.2, -0.1) and (0, -0.1): left before, left after, right after, right before. The
    // corner posts in ZobrazUseky keep the same order.
    const tV n = Vlevo(u), b = a + u * s;
    p.q[0] = B(a + n * ve);
    p.q[1] = B(b + n * ve);
    p.q[2] = B(b - n * vn);
    p.q[3] = B(a - n * vn);
    Celo(p.predni, a, n);
    Celo(p.zadni, b, n);
    p.ex = true;
}

/// A record without a post at the point: its footprint shrinks to it and both faces run along smer.
void BezSloupku(tPodezdeny_Sloupek& p, tV v, tV smer) {
    for (tBod& q : p.q) q = B(v);
    Celo(p.predni, v, smer);
    Celo(p.zadni, v, smer);
    // Type 4 keeps the record out of the post drawing and makes Zidka pass the plinth corners on
    // to the next piece.
    p.typ = 4;
    // Without a direction there is no face line to cross, so the record becomes invalid and
    // PoleMeziSloupky leaves out the pieces on both sides of it.
    p.ex = Delka(smer) > 0;
}

// Guards the walk of one run against a width that never uses it up.
constexpr int kMaxSloupkuNaUsek = 100000;

}  // namespace

tPodezdenyPlot::tPodezdenyPlot(tProjektZaklad* pr)
    : tLomenice(pr),
      MaterialZdi(std::make_unique<tMaterial>()),
      VrsekZdi(std::make_unique<tMaterial>()),
      MaterialSloupku(std::make_unique<tMaterial>()),
      VrsekSloupku(std::make_unique<tMaterial>()),
      SrafovaniPodezdivka(std::make_unique<tSrafovaniVPudoryseObj>()),
      SrafovaniSloupek(std::make_unique<tSrafovaniVPudoryseObj>()) {
    using tVychozi = tProjektZaklad::tVychoziMaterial;
    const tMaterial* zdi = pr ? pr->VychoziMaterial(tVychozi::PodezdenyZdi) : nullptr;
    const tMaterial* vrsekZdi = pr ? pr->VychoziMaterial(tVychozi::PodezdenyVrsekZdi) : nullptr;
    const tMaterial* sloupku = pr ? pr->VychoziMaterial(tVychozi::PodezdenySloupku) : nullptr;
    const tMaterial* vrsekSloupku = pr ? pr->VychoziMaterial(tVychozi::PodezdenyVrsekSloupku) : nullptr;
    // Project materials are taken only as a full set of four; if one is missing, or there is no
    // project, all four get the fixed colours.
    if (zdi && vrsekZdi && sloupku && vrsekSloupku) {
        MaterialZdi->Assign(zdi);
        VrsekZdi->Assign(vrsekZdi);
        MaterialSloupku->Assign(sloupku);
        VrsekSloupku->Assign(vrsekSloupku);
    } else {
        MaterialZdi->SetBarva(7, 0, 0);
        VrsekZdi->SetBarva(7, 0, 0);
        MaterialSloupku->SetBarva(8, 0, 0);
        VrsekSloupku->SetBarva(8, 0, 0);
    }
    VratitVychoziTvar();
}

tPodezdenyPlot::~tPodezdenyPlot() = default;

void tPodezdenyPlot::VratitVychoziTvar() { NovaCara3m(*this, 0xF001); }

void tPodezdenyPlot::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteByte(TypPole);
    s.WriteByte(BarvaPole);
    MaterialZdi->Put(s);
    VrsekZdi->Put(s);
    MaterialSloupku->Put(s);
    VrsekSloupku->Put(s);
    // The order of this list is part of the file layout and must match the list of pairs in Get.
    for (double d :
         {VyskaPole, SirkaPole, VyskaPodezdivky, SirkaPodezdivky, VyskaSloupku, SirkaSloupku, SlVnitrni, SlVnejsi})
        s.WriteDouble(d);
    s.WriteBool(Rovnomerne);
    s.WriteBool(Sikmo);
    s.WriteDouble(VyskaOblouku);
    s.WriteBool(SloupkyAzKZemi);
    SrafovaniPodezdivka->Put(s);
    SrafovaniSloupek->Put(s);
}

void tPodezdenyPlot::Get(tStream& s) {
    tLomenice::Get(s);
    TypPole = s.ReadByte();
    BarvaPole = s.ReadByte();
    MaterialZdi->Get(s);
    VrsekZdi->Get(s);
    MaterialSloupku->Get(s);
    VrsekSloupku->Get(s);
    // a size that is not a number or beyond any fence takes its default
    const tPodezdenyPlot v(nullptr);
    for (auto [d, b] : {std::pair{&VyskaPole, v.VyskaPole},
                        {&SirkaPole, v.SirkaPole},
                        {&VyskaPodezdivky, v.VyskaPodezdivky},
                        {&SirkaPodezdivky, v.SirkaPodezdivky},
                        {&VyskaSloupku, v.VyskaSloupku},
                        {&SirkaSloupku, v.SirkaSloupku},
                        {&SlVnitrni, v.SlVnitrni},
                        {&SlVnejsi, v.SlVnejsi}})
        *d = ReadSizeOr(s, b);
    Rovnomerne = s.ReadBool();
    Sikmo = s.ReadBool();
    VyskaOblouku = ReadSizeOr(s, v.VyskaOblouku);
    // Files before this version lack the flag and load as true, although a newly made fence starts
    // with false.
    SloupkyAzKZemi = LoadedFileVersion() >= 4111 ? s.ReadBool() : true;
    if (LoadedFileVersion() >= 6103) {
        SrafovaniPodezdivka->Get(s);
        SrafovaniSloupek->Get(s);
    } else {
        SrafovaniPodezdivka->Nuluj();
        SrafovaniSloupek->Nuluj();
    }
}

void tPodezdenyPlot::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    const uint8_t vypln = s.ReadByte();
    // Codes 0 and 1 both become type 0 and higher ones move down by one, so 3 becomes 2. Testing
    // for 0 first keeps the subtraction from wrapping round to 255.
    TypPole = vypln == 0 ? 0 : uint8_t(vypln - 1);
    // The old layout has both bodies before both tops, unlike Put, with a single byte for each.
    for (tMaterial* m : {MaterialZdi.get(), MaterialSloupku.get(), VrsekZdi.get(), VrsekSloupku.get()})
        m->SetTextInt(s.ReadByte());
    // The panel height and the plinth width come from the import record and not from the stream,
    // so reading them here would shift every value that follows.
    VyskaPole = ii.Souradnice(ii.sy);
    SirkaPole = ii.Souradnice(s.ReadInt16());
    VyskaPodezdivky = ii.Souradnice(s.ReadInt16());
    SirkaPodezdivky = ii.Souradnice(ii.sx);
    for (double* d : {&VyskaSloupku, &SirkaSloupku, &SlVnitrni, &SlVnejsi}) *d = ii.Souradnice(s.ReadInt16());
    // This byte is read and dropped to keep the stream position right for the next fields.
    s.ReadByte();
    BarvaPole = s.ReadByte();
    Rovnomerne = s.ReadBool();
    Sikmo = s.ReadBool();
    VyskaOblouku = ii.Souradnice(s.ReadInt16());
}

void tPodezdenyPlot::Assign(const tObjektQv* source) {
    if (!source) return;
    tLomenice::Assign(source);
    // The base part is taken from any source, the fields below only from another plinth fence.
    const auto* p = dynamic_cast<const tPodezdenyPlot*>(source);
    if (!p) return;
    TypPole = p->TypPole;
    BarvaPole = p->BarvaPole;
    // Each fence owns its material objects, so they are assigned through the pointers and the
    // pointers themselves stay put.
    MaterialZdi->Assign(p->MaterialZdi.get());
    VrsekZdi->Assign(p->VrsekZdi.get());
    MaterialSloupku->Assign(p->MaterialSloupku.get());
    VrsekSloupku->Assign(p->VrsekSloupku.get());
    VyskaPole = p->VyskaPole;
    SirkaPole = p->SirkaPole;
    VyskaPodezdivky = p->VyskaPodezdivky;
    SirkaPodezdivky = p->SirkaPodezdivky;
    VyskaSloupku = p->VyskaSloupku;
    SirkaSloupku = p->SirkaSloupku;
    SlVnitrni = p->SlVnitrni;
    SlVnejsi = p->SlVnejsi;
    Rovnomerne = p->Rovnomerne;
    Sikmo = p->Sikmo;
    VyskaOblouku = p->VyskaOblouku;
    SloupkyAzKZemi = p->SloupkyAzKZemi;
    SrafovaniPodezdivka->Assign(p->SrafovaniPodezdivka.get());
    SrafovaniSloupek->Assign(p->SrafovaniSloupek.get());
}

void tPodezdenyPlot::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury(
            {MaterialZdi.get(), VrsekZdi.get(), MaterialSloupku.get(), VrsekSloupku.get()}, *PouziteExtTextury);
}

uint16_t tPodezdenyPlot::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 7;
        info->KKat = 45;
        info->Info1 = FormatCisla(QString::fromUtf8("Výška %.2f, šířka pole %.2f"), {VyskaPole, SirkaPole});
    }
    return kKodPodezdenyPlot;
}

// ---- the walk ----

void tPodezdenyPlot::PostaveniSloupku(tPlatno* Kde, tPodezdeny_Sloupek& s, bool Presne) {
    s.stx = (s.q[0].xx + s.q[2].xx) / 2;
    s.sty = (s.q[0].yy + s.q[2].yy) / 2;
    // The level stays zero without a canvas, without terrain, or when no height is found at the
    // centre of the footprint.
    s.vys = 0;
    double h;
    if (Kde && MaTeren(*Kde) && VyskaTerenu(*Kde, s.stx, s.sty, Tr, h)) s.vys = h + (Presne ? 0 : 0.01);
}

// Lays the two plinth edges half a width to either side of the axis and cuts them with the back
// face of S and the front face of A. If one cut fails the result is false and nothing is stored in
// A for the next piece.
bool tPodezdenyPlot::Zidka(const tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, const tBod& aP1, const tBod& aP2,
                           tPodezdeny_zidka& z) const {
    const tV P1 = Z(aP1), P2 = Z(aP2), n = Vlevo(Jednotkovy(P2 - P1)) * (SirkaPodezdivky / 2);
    const tV l1 = P1 + n, l2 = P2 + n, p1 = P1 - n, p2 = P2 - n;
    z.lx1 = l1.x, z.ly1 = l1.y, z.lx2 = l2.x, z.ly2 = l2.y;
    z.px1 = p1.x, z.py1 = p1.y, z.px2 = p2.x, z.py2 = p2.y;
    tV r1, r2, r3, r4;
    // After a vertex without a post, the corners where the previous piece ended are reused, so
    // both pieces share one edge.
    if (S.typ == 4 && S.podez.ex) {
        r1 = {S.podez.x1, S.podez.y1};
        r4 = {S.podez.x2, S.podez.y2};
    } else if (!Prusecik(Bod1(S.zadni), Bod2(S.zadni), l1, l2, r1) ||
               !Prusecik(Bod1(S.zadni), Bod2(S.zadni), p1, p2, r4)) {
        return false;
    }
    if (!Prusecik(Bod1(A.predni), Bod2(A.predni), l1, l2, r2) || !Prusecik(Bod1(A.predni), Bod2(A.predni), p1, p2, r3))
        return false;
    // Kept for the next piece, which finds them once this record has become its S; r2 lies on the
    // left edge and r3 on the right.
    if (A.typ == 4) {
        A.podez.x1 = r2.x, A.podez.y1 = r2.y, A.podez.x2 = r3.x, A.podez.y2 = r3.y;
        A.podez.ex = true;
    }
    z.r[0] = B(r1), z.r[1] = B(r2), z.r[2] = B(r3), z.r[3] = B(r4);
    z.ox1 = (r1.x + r4.x) / 2, z.oy1 = (r1.y + r4.y) / 2;
    z.ox2 = (r2.x + r3.x) / 2, z.oy2 = (r2.y + r3.y) / 2;
    return true;
}

void tPodezdenyPlot::PoleMeziSloupky(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& aB, tPodezdeny_Sloupek& A,
                                     const tBod& aP1, const tBod& aP2, bool Posledni,
                                     const tPodezdenyPlot_Sloupek& Sloupek, const tPodezdenyPlot_Pole& Pole,
                                     bool Presne, double aSirkaPole) {
    // The comparison is negated so that a sum that is not a number also returns. A positive sum
    // keeps the division by field plus post width below away from zero.
    if (!aB.ex || !A.ex || !(SirkaPole + SirkaSloupku > 0)) return;
    const tV P1 = Z(aP1), P2 = Z(aP2);
    tV S0, E0;
    // S0 is where the axis leaves the post before and E0 where it meets the post after; the clear
    // length between them is what gets shared out.
    if (!Prusecik(Bod1(aB.zadni), Bod2(aB.zadni), P1, P2, S0) || !Prusecik(Bod1(A.predni), Bod2(A.predni), P1, P2, E0))
        return;
    A.predni.xx = E0.x, A.predni.yy = E0.y;
    const double s = SirkaSloupku;
    const bool kreslitPole = Pole && ((SirkaPodezdivky > 0 && VyskaPodezdivky > 0) || VyskaPole > 0);
    auto pole = [&](const tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& N) {
        tPodezdeny_zidka z;
        if (Zidka(S, N, aP1, aP2, z) && kreslitPole) Pole(Kde, Srafovat, const_cast<tPodezdeny_Sloupek&>(S), N, z);
    };
    double f = Delka(E0 - S0);
    const tV u = Jednotkovy(E0 - S0);
    double c = 0;
    if (Rovnomerne) {
        // c becomes the number of posts to insert, k or k + 1, whichever brings the panels nearer
        // to the wanted width. For f = 10, a width of 2.5 and posts of 0.2, k is trunc(7.5 / 2.7)
        // = 2. Three posts give panels of (10 - 0.6) / 4 = 2.35 and two give 3.2, so c stays 3.
        const double k = std::trunc((f - aSirkaPole) / (aSirkaPole + s));
        c = k + 1;
        if (std::fabs((f - c * s) / (k + 2) - aSirkaPole) > std::fabs((f - k * s) / c - aSirkaPole)) c = k;
    }
    tPodezdeny_Sloupek pred = aB;
    tPodezdeny_Sloupek novy;
    if (!Rovnomerne || c >= 1) {
        double D = 0, t = 0;
        for (int i = 0; i < kMaxSloupkuNaUsek; ++i) {
            // Another post needs more than a field, a post and 0.15 of clear length, so the
            // closing panel may be slightly wider than the wanted width.
            if (!(f > aSirkaPole + s + 0.15)) break;
            double w;
            bool posledni = false;
            if (Rovnomerne) {
                // f shrinks with each panel and post while c counts down, so the width is
                // recomputed but stays the same, 2.35 in the example above.
                w = (f - c * s) / (c + 1);
                posledni = c <= 1;
                c -= 1;
            } else {
                // Less than two full fields are halved to avoid a short last panel: with f = 4, a
                // width of 2.5 and posts of 0.2 this gives two panels of 1.9 instead of 2.5 and
                // 1.3.
                w = f < 2 * aSirkaPole + s ? (f - s) / 2 : aSirkaPole;
            }
            // D is the distance from S0 to the near face of the new post; t is zero at first and
            // then the thickness of the post just passed.
            D += w + t;
            novy = tPodezdeny_Sloupek{};
            const tV a = S0 + u * D;
            if (s > 0)
                Obdelnik(novy, a, u, s, SlVnejsi, SlVnitrni);
            else
                BezSloupku(novy, a, Vlevo(u));
            // The level has to be set before the record is handed out, because the 3D routines
            // read vys.
            PostaveniSloupku(Kde, novy, Presne);
            if (Sloupek) Sloupek(Kde, Srafovat, novy);
            pole(pred, novy);
            tV x = a;
            if (novy.typ != 4) {
                if (!Prusecik(Bod1(novy.predni), Bod2(novy.predni), P1, P2, x)) return;
                novy.predni.xx = x.x, novy.predni.yy = x.y;
            }
            pred = novy;
            t = s;
            f = Delka(E0 - x) - s;
            // A width that is not positive or a length that is not finite ends the walk, as
            // further steps would make no progress.
            if (posledni || !(w > 0 && std::isfinite(f))) break;
        }
    }
    // Set before the closing piece so that the panel routine already sees it.
    if (Posledni) A.podez.u2 = true;
    // A is the caller's own record, so corners that Zidka stores in it reach the next run.
    pole(pred, A);
}

void tPodezdenyPlot::ZobrazUseky(tPlatno* Kde, bool Srafovat, const tPodezdenyPlot_Sloupek& Sloupek,
                                 const tPodezdenyPlot_Pole& Pole, bool Presne, int32_t aNejviceSloupku) {
    // Only the first line is walked, and it needs two points to have a direction.
    if (fCary.empty() || fCary.front().PocetVrcholu() < 2) return;
    const int n = fCary.front().PocetVrcholu();
    std::vector<tV> P(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) P[size_t(i)] = Z(DejAbsBodCary(0, i));
    const double s = SirkaSloupku, Ve = SlVnejsi, Vn = SlVnitrni, w2 = SirkaPodezdivky / 2;
    double delka = 0;
    for (int i = 1; i < n; ++i) delka += Delka(P[size_t(i)] - P[size_t(i - 1)]);
    // Widening the field bounds the number of posts: on a 1000 m line with a limit of 5000 and
    // posts of 0.1, a field is at least 1000 / 5000 - 0.1 = 0.1 wide.
    const double sirkaPole = std::max(SirkaPole, delka / std::max(aNejviceSloupku, 1) - s);

    tPodezdeny_Sloupek pred;
    {
        const tV u = Jednotkovy(P[1] - P[0]);
        if (s > 0 && Delka(u) > 0)
            Obdelnik(pred, P[0], u, s, Ve, Vn);
        else
            BezSloupku(pred, P[0], Vlevo(u));
    }
    PostaveniSloupku(Kde, pred, Presne);
    if (Sloupek) Sloupek(Kde, Srafovat, pred);

    for (int i = 1; i < n; ++i) {
        const tV Pi = P[size_t(i)], Pp = P[size_t(i - 1)];
        const bool posledni = i == n - 1;
        const tV u1 = Jednotkovy(Pi - Pp);
        tPodezdeny_Sloupek A;
        if (posledni) {
            if (s > 0 && Delka(u1) > 0) {
                // End posts stay within the line: the first begins at the first vertex, and this
                // one is set back by s so that its back face lies on the last.
                Obdelnik(A, Pi - u1 * s, u1, s, Ve, Vn);
            } else {
                BezSloupku(A, Pi, Vlevo(u1));
            }
        } else {
            const tV Pn = P[size_t(i + 1)], u2 = Jednotkovy(Pn - Pi);
            const double L = Delka(Pi - Pp);
            // M completes a rhombus on the two legs, so M - Pi halves the angle between them. From
            // (0, 0) over (2, 0) to (2, 3), u2 is (0, 1), L is 2 and M is (0, 2), which gives a
            // bisector along (-2, 2). On a straight run M falls on Pi.
            tV M = Pp + u2 * L;
            A.ox = M.x, A.oy = M.y;
            const double v =
                NormalizeAngleRad(VectorAngle(Pp.x - Pi.x, Pp.y - Pi.y) - VectorAngle(Pn.x - Pi.x, Pn.y - Pi.y));
            const bool nula = L == 0 || Delka(Pn - Pi) == 0;
            if (s <= 0) {
                // a straight vertex has no bisector point: the face runs square to the line there
                const tV smer = Delka(M - Pi) > 1e-12 ? M - Pi : Vlevo(u1);
                BezSloupku(A, Pi, smer);
                // When the next point repeats this one, M falls on Pp and the face would run along
                // the fence itself, so the record is made invalid.
                if (nula) A.ex = false;
            } else if (std::fabs(v - M_PI) < 0.01) {
                Obdelnik(A, Pi - u1 * (s / 2), u1, s, Ve, Vn);
            } else if (nula) {
                A.ex = false;
            } else if (v <= 1.5807963267948966) {
                A.typ = 2;
                // w lies at 45 degrees to the bisector, which puts a diagonal of the square post
                // on it; the side is Vn + Ve. For a right-angled left turn at (0, 0), arriving
                // along (1, 0) with both reaches 0.1, w is (-1, 0), X1 is (0, 0.1) and X2 is
                // (-0.1, 0.1), so the post spans -0.1 to 0.1 both ways.
                const tV d = M - Pi, w = Jednotkovy(d - Vpravo(d)), wl = Vlevo(w);
                const tV T = Pi + Jednotkovy(Vpravo(d)) * (Ve / std::sqrt(2.0));
                tV X1, X2;
                if (Prusecik(T, T + d, Pi, Pn, X1) && Prusecik(M, Pi, X1, X1 + w, X2)) {
                    A.q[0] = B(X2);
                    A.q[3] = B(X2 + wl * (Vn + Ve));
                    A.q[1] = B(X2 - w * (Vn + Ve));
                    A.q[2] = B(Z(A.q[1]) + Z(A.q[3]) - X2);
                    Celo(A.predni, X2, wl);
                    Celo(A.zadni, X2, w * -1);
                    A.ex = true;
                }
            } else if (v >= 3 * M_PI / 2 - 1e-9) {
                // For right turns the inner corner X1 lies on the right and becomes q[3] instead
                // of q[0]. The small tolerance in the test keeps a right angle with a rounding
                // error in this branch.
                A.typ = 3;
                const tV d = M - Pi, w = Jednotkovy(d - Vpravo(d)), wl = Vlevo(w);
                const tV T = Pi + w * Vn;
                tV X1;
                if (Prusecik(T, T + u1, Pi, M, X1)) {
                    A.q[3] = B(X1);
                    A.q[0] = B(X1 - w * (Vn + Ve));
                    A.q[2] = B(X1 + wl * (Vn + Ve));
                    A.q[1] = B(Z(A.q[2]) + Z(A.q[0]) - X1);
                    Celo(A.predni, X1, w);
                    Celo(A.zadni, X1, Vpravo(w));
                    A.ex = true;
                }
            } else {
                A.typ = 1;
                // After this M lies to the left of the fence for either turn, so d points right
                // and the corners keep their usual order.
                if (v > M_PI) M = Pi * 2 - M;
                const tV d = Jednotkovy(Pi - M);
                // Two lines parallel to the bisector, half a post before and after it, carry the
                // sides of the post.
                const tV W1 = M + Vpravo(d) * (s / 2), W2 = M + Vlevo(d) * (s / 2);
                const tV nl = Vlevo(u1) * w2;
                tV X1, c2;
                if (Prusecik(W1, W1 + d, Pp + nl, Pi + nl, X1)) {
                    // Going w2 along d from the left plinth edge leads back close to the axis, and
                    // going Ve less far gives the left side of the post.
                    const tV c1 = X1 + d * (w2 - Ve), c4 = c1 + d * (Vn + Ve);
                    if (Prusecik(W2, W2 + d, c1, c1 + Vlevo(d), c2)) {
                        const tV c3 = c2 + d * (Vn + Ve);
                        A.q[0] = B(c1), A.q[1] = B(c2), A.q[2] = B(c3), A.q[3] = B(c4);
                        Celo(A.predni, c4, d);
                        Celo(A.zadni, c3, d);
                        A.ex = true;
                    }
                }
            }
        }
        if (A.ex) {
            PostaveniSloupku(Kde, A, Presne);
            if (Sloupek) Sloupek(Kde, Srafovat, A);
        }
        PoleMeziSloupky(Kde, Srafovat, pred, A, B(Pp), B(Pi), posledni, Sloupek, Pole, Presne, sirkaPole);
        // The copy must follow the run, since PoleMeziSloupky writes the axis crossing and the
        // stored corners into A.
        pred = A;
    }
}
