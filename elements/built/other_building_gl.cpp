// The other building in 3D: its floor, four walls with the openings of its
// wall objects, a mono-pitch or saddle roof slab continuing over the
// overhangs, or a curved roof shell swept between the curves of its gables.
#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "elements/built/building.h"
#include "elements/built/built_services.h"
#include "elements/built/other_building.h"
#include "elements/built/wall_objects.h"

namespace {

TVector3d operator+(const TVector3d& a, const TVector3d& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector3d operator-(const TVector3d& a, const TVector3d& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVector3d operator*(const TVector3d& a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
// Cross product; the order of the operands decides which way the normals in PasStrechy point.
TVector3d Krat(const TVector3d& a, const TVector3d& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Skalar(const TVector3d& a, const TVector3d& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
// A vector of practically no length gives the upward direction instead of a division by zero, so
// coinciding points still yield a usable normal.
TVector3d Jednotkovy(const TVector3d& a) {
    const double d = std::sqrt(Skalar(a, a));
    return d > 1e-12 ? a * (1 / d) : TVector3d{0, 1, 0};
}
TVector3d Vyse(const TVector3d& a, double h) { return {a.X, a.Y + h, a.Z}; }

/// A quad of the roof slab: texture planes through its points 0, 3 and 1 for a texture.
void Plocha(const tPlatno& Kde, const std::array<TVector3d, 4>& v, bool aTextura, bool aJednostranna) {
    if (aTextura) TexGenPlaneD(v[0], v[3], v[1], 1);
    DrawFace3d(Kde, 4, v.data(), nullptr, aJednostranna);
}

/// The soffit of a slab face T below it and the four edges between them.
void PodbitiDesky(const tPlatno& Kde, const std::array<TVector3d, 4>& v, double T, const tMaterial& m, bool IRub) {
    // The face v is the top of the slab and T is measured straight down, not at right angles to
    // the slope.
    m.mglPriprav(const_cast<tPlatno&>(Kde));
    const bool textura = m.JeTextura();
    // The points are taken in reverse order, so that the soffit faces the opposite way to the top.
    const std::array<TVector3d, 4> spod = {Vyse(v[3], -T), Vyse(v[2], -T), Vyse(v[1], -T), Vyse(v[0], -T)};
    Plocha(Kde, spod, textura, false);
    for (int i = 0; i < 4; ++i) {
        const TVector3d a = v[size_t(i)], b = v[size_t((i + 1) % 4)];
        // The texture follows the horizontal direction of the edge; the minus turns the OpenGL z
        // back into the plan y.
        if (textura) TexGenWall(b.X - a.X, -(b.Z - a.Z), 1, 0);
        const TVector3d hrana[4] = {a, Vyse(a, -T), Vyse(b, -T), b};
        DrawFace3d(Kde, 4, hrana, nullptr, !IRub);
    }
}

/// One strip of the curved roof: pairs (A[i], B[i]) from the eave to the
/// crown, with smooth normals; the front faces away from aVnitrek (or up when
/// aNahoru), reversed for the underside.
void PasStrechy(const std::vector<TVector3d>& A, const std::vector<TVector3d>& B, const std::vector<double>& t,
                double L, bool aSmerA, bool aTextura, bool aRub, const TVector3d& aVnitrek, bool aNahoru) {
    const size_t m = A.size();
    // One pair makes no quad, and the normals below need at least one.
    if (m < 2) return;
    std::vector<TVector3d> q(m - 1);
    // One normal for each quad, from the direction across the strip and the direction along the
    // curve.
    for (size_t i = 0; i + 1 < m; ++i) q[i] = Jednotkovy(Krat(B[i] - A[i], A[i + 1] - A[i]));
    // which way the quads face: away from the inside of the shell
    const TVector3d s = A[m / 2] - aVnitrek;
    // The middle quad decides for the whole strip, so the strip has to curve gently enough for its
    // quads to face the same side.
    bool otocit = aNahoru ? q[(m - 1) / 2].Y < 0 : Skalar(q[(m - 1) / 2], s) < 0;
    if (aRub) otocit = !otocit;
    const double zn = otocit ? -1 : 1;
    glBegin(GL_TRIANGLE_STRIP);
    for (size_t i = 0; i < m; ++i) {
        // Inner points take the average of the two neighbouring quads, which makes the shading
        // smooth; the first and last have a single quad to take it from.
        const TVector3d n = Jednotkovy(i == 0 ? q[0] : i == m - 1 ? q[m - 2] : q[i - 1] + q[i]) * zn;
        glNormal3d(n.X, n.Y, n.Z);
        const auto vrchol = [&](const TVector3d& p, bool naA) {
            // One coordinate runs across the strip from 0 to L and the other is the length along
            // the curve, so the texture keeps its scale on the bend.
            if (aTextura) glTexCoord2d(naA == aSmerA ? L : 0, t[i]);
            glVertex3d(p.X, p.Y, p.Z);
        };
        // Swapping A and B reverses the winding of the triangles. It must go together with the
        // sign of the normal, or culling and lighting would disagree on the front side.
        if (otocit) {
            vrchol(B[i], false);
            vrchol(A[i], true);
        } else {
            vrchol(A[i], true);
            vrchol(B[i], false);
        }
    }
    glEnd();
}

}  // namespace

// Draws the floor in plan coordinates, then the walls and roof in the element's frame, and last
// the wall objects in a frame that is only shifted. The matrix changes are nested to match, so
// each part depends on its place in this order.
void tJinaStavba::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const bool teren = MaTeren(Kde);
    // b is the level from which wall heights are measured and s the level of the foot. They differ
    // just on terrain with NadTerenem at 0, where the walls reach down to the lowest ground, so
    // that no gap opens on a slope. Without terrain both are 0.
    double b = 0, s = 0;
    if (teren) {
        b = s = Base;
        if (NadTerenem == 0) s = TerenStaveb().MinZ(*Kde.AktTeren);
    }
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    glPushMatrix();
    glTranslated(0, NadTerenem, 0);
    // the floor
    {
        glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
        tmglDynAxyz_D podlaha;
        podlaha.StdHodnota = s;
        // These corners already contain the position and the angle, which is why the floor comes
        // before the matrix of the element is set.
        for (const tBod& r : DejRohy(false, true)) podlaha.LineToXZ(r.xx, r.yy);
        if (!Kde.Dratene3D_obrysy) {
            MaterialPodlahy->mglPriprav(Kde);
            TexGenGround(1, 0, 1, 0);
        }
        // The floor may be looked at from below, so both sides are drawn; the attributes pushed
        // above restore culling.
        glDisable(GL_CULL_FACE);
        // An element standing on the ground has its floor laid over the terrain; a raised one, or
        // one without terrain, gets a flat polygon at level s.
        if (teren && NadTerenem == 0)
            TerenStaveb().PridejPlochuNaTeren_GL(*Kde.AktTeren, Kde, podlaha);
        else
            DrawTessPolygon(Kde, podlaha, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
        EnableTexturing(false);
        glPopAttrib();
    }
    // Inner faces are needed as soon as something lets the eye inside: a transparent material or
    // wall object, or a missing roof. They are also drawn when zcStin is requested.
    const bool IRub = MaterialSten->JePruhledny() || Typ == 2 || MaterialStrechy->JePruhledny() ||
                      MaterialPodbiti->JePruhledny() || ObjektyNaZdi->JePruhledny() ||
                      Kde.Co.Contains(tZobrazitCast::zcStin);
    const bool presah = Presah1 > 0 || Presah2 > 0 || PresahPodelny1 > 0 || PresahPodelny2 > 0;
    const double vrch = std::max(Vyska1, Vyska2);
    glPushMatrix();
    // Plan y runs along -z in OpenGL. A positive turn about the vertical axis takes +x to -z, that
    // is plan +y, so Uhel keeps its sign and is just changed to degrees.
    glTranslated(X, 0, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    // the walls with their openings
    if (!MaterialSten->JeJenPruhledny()) {
        MaterialSten->mglPriprav(Kde);
        tmglDynAxyz_D P;
        tMglDynAxyz_D_List diry;
        for (int k = 0; k < 4; ++k) {
            // The foot must be included here, since points 0 and 1 are used below as the ends of
            // the wall.
            DejPopisStranyBody(0, k, P, b, s, true);
            if (MaterialSten->JeTextura()) P.GenSouradniceSvisle(0, 1);
            // The list is reused for the four walls; without clearing, openings of one wall would
            // be cut into the next.
            diry.clear();
            const TVector3d v1 = P.Body()[0], v2 = P.Body()[1];
            // The ends are passed from V2 to V1, with z turned back to plan y. k is the side
            // number of DejBodCary.
            ObjektyNaZdi->PripravOtvory(diry, k, v2.X, -v2.Z, v1.X, -v1.Z, b, s, vrch + b);
            DrawTessPolygonWithHoles(Kde, P, P.DejNormalu(), &diry, IRub, false, nullptr, nullptr, nullptr);
        }
    }
    // the roof
    if (Typ == 3 || Typ == 4) {
        Zobraz_GL_Strecha(Kde, b, s);
    } else if (Typ != 2) {
        MaterialStrechy->mglPriprav(Kde);
        const bool textura = MaterialStrechy->JeTextura();
        tBod c[4];
        // Starts from the wall corners, and the overhangs are added below one by one, because the
        // heights at the eaves have to change with them.
        for (int i = 0; i < 4; ++i) c[i] = {DejBodCary(0, i).v.xx, DejBodCary(0, i).v.yy};
        // The ridge ends: r0 in the middle of the +y gable, r1 in the middle of the -y gable.
        tBod r0 = {(c[0].xx + c[1].xx) / 2, (c[0].yy + c[1].yy) / 2};
        tBod r1 = {(c[2].xx + c[3].xx) / 2, (c[2].yy + c[3].yy) / 2};
        // A saddle climbs its whole rise over half of the width, so its slope is twice that of a
        // mono-pitch of the same size.
        const double f = Typ == 1 ? 2 : 1;
        double dz1 = 0, dz2 = 0;
        if (Presah1 > 0 && Sirka > 0) {
            // The roof plane continues over the overhang. With heights of 0.5 and 0.65, a width of
            // 1.5 and an overhang of 0.2, a mono-pitch eave drops by 0.02 and a saddle eave by
            // 0.04.
            dz1 = (Vyska1 - Vyska2) * Presah1 / Sirka * f;
            c[0].xx -= Presah1, c[3].xx -= Presah1;
        }
        if (Presah2 > 0 && Sirka > 0) {
            // On this side a mono-pitch goes on rising, by 0.02 with the same numbers, while a
            // saddle falls as on the other side.
            dz2 = Typ == 1 ? (Vyska1 - Vyska2) * Presah2 / Sirka * 2 : (Vyska2 - Vyska1) * Presah2 / Sirka;
            c[1].xx += Presah2, c[2].xx += Presah2;
        }
        // The ridge ends move with the corners, so the ridge stays level and reaches the end of
        // the overhang.
        if (PresahPodelny2 > 0) c[0].yy += PresahPodelny2, c[1].yy += PresahPodelny2, r0.yy += PresahPodelny2;
        if (PresahPodelny1 > 0) c[2].yy -= PresahPodelny1, c[3].yy -= PresahPodelny1, r1.yy -= PresahPodelny1;
        // The faces are the top of the slab. Raised by the thickness, their underside, which
        // PodbitiDesky puts T lower, comes to rest on the wall tops.
        const double z = b + TloustkaStrechy;
        const auto B3 = [z](const tBod& p, double h) { return TVector3d{p.xx, h + z, -p.yy}; };
        // An overhang shows the roof from below even when the inside is closed, so it also calls
        // for both sides.
        const bool jednostranna = !IRub && !presah;
        std::vector<std::array<TVector3d, 4>> plochy;
        if (Typ == 0) {
            plochy.push_back(
                {B3(c[0], Vyska1 + dz1), B3(c[1], Vyska2 + dz2), B3(c[2], Vyska2 + dz2), B3(c[3], Vyska1 + dz1)});
        } else {
            plochy.push_back({B3(c[0], Vyska1 + dz1), B3(r0, Vyska2), B3(r1, Vyska2), B3(c[3], Vyska1 + dz1)});
            // Starts from the opposite corner, so that both slopes have the same winding seen from
            // above.
            plochy.push_back({B3(c[2], Vyska1 + dz2), B3(r1, Vyska2), B3(r0, Vyska2), B3(c[1], Vyska1 + dz2)});
        }
        for (const auto& p : plochy) {
            // Set again for each slope, because PodbitiDesky leaves the soffit material active
            // after the previous one.
            MaterialStrechy->mglPriprav(Kde);
            Plocha(Kde, p, textura, jednostranna);
            if (TloustkaStrechy > 0) PodbitiDesky(Kde, p, TloustkaStrechy, *MaterialPodbiti, IRub);
        }
    }
    glPopMatrix();
    // The position is set again but not the angle, as the popped matrix held both.
    glTranslated(X, 0, -Y);
    ObjektyNaZdi->Zobraz_GL(Kde, *this, *MaterialSten, b, s, vrch, 0, IRub);
    glPopMatrix();
}

// Needs the matrix of the element set by Zobraz_GL. The two gable outlines run in opposite
// directions, R from +x to -x and F from -x to +x, so point i of one faces point n - 1 - i of the
// other.
void tJinaStavba::Zobraz_GL_Strecha(tPlatno& Kde, double AktualniBase, double AktualniSpodek) {
    tmglDynAxyz_D Rb, Fb;
    DejPopisStranyBody(0, 0, Rb, AktualniBase, AktualniSpodek, false);
    DejPopisStranyBody(0, 2, Fb, AktualniBase, AktualniSpodek, false);
    const int32_t n = Rb.PocetBodu();
    // Pairing needs equal counts; otherwise no roof is drawn. A full curve has 33 points and the
    // two wall tops, so n is 35.
    if (n != Fb.PocetBodu() || n < 2) return;
    const TVector3d* R = Rb.Body();
    const TVector3d* F = Fb.Body();
    // The first piece leads from the wall top out to the eave. When it is level it belongs to the
    // soffit, or has no length without an overhang, so the strips start one point later. skipB is
    // the same test at the -x end, where F begins.
    const int32_t skipA = n > 2 && std::fabs(R[0].Y - R[1].Y) <= 1e-5 ? 1 : 0;
    const int32_t skipB = n > 2 && std::fabs(R[n - 1].Y - R[n - 2].Y) <= 1e-5 ? 1 : 0;
    // the gable curves moved out over the longitudinal overhangs (the rear gable lies at plan +y, that is -z)
    std::vector<TVector3d> R2(R, R + n), F2(F, F + n);
    for (TVector3d& p : R2) p.Z -= PresahPodelny2;
    for (TVector3d& p : F2) p.Z += PresahPodelny1;
    // The distance between paired points, overhangs included; it becomes the texture coordinate
    // across the strips.
    const double L = std::hypot(R2[0].X - F2[size_t(n - 1)].X, R2[0].Z - F2[size_t(n - 1)].Z);
    const double T = TloustkaStrechy;
    // the strips: along R' from the eave to the crown paired with F', then along F' paired with R'
    struct tPas {
        std::vector<TVector3d> A, B;
        std::vector<double> t;
        bool smerA;
    };
    tPas pasy[2];
    const auto naplnit = [&](tPas& p, const std::vector<TVector3d>& Kde1, const std::vector<TVector3d>& Kde2,
                             int32_t od, int32_t po, bool smerA) {
        p.smerA = smerA;
        double delka = 0;
        for (int32_t i = od; i <= po; ++i) {
            // The piece from point 0 to point 1 is not counted, so a strip that skips point 0
            // starts its texture at the eave with 0.
            if (i >= 2)
                delka +=
                    std::sqrt(Skalar(Kde1[size_t(i)] - Kde1[size_t(i - 1)], Kde1[size_t(i)] - Kde1[size_t(i - 1)]));
            p.A.push_back(Kde1[size_t(i)]);
            p.B.push_back(Kde2[size_t(n - 1 - i)]);
            p.t.push_back(delka);
        }
    };
    // With n = 35 and both skips 1, each strip takes points 1 to 17 of its curve. Point 17 is the
    // crown in both, so the strips meet there without a gap or an overlap.
    naplnit(pasy[0], R2, F2, skipA, n / 2, true);
    naplnit(pasy[1], F2, R2, skipB, n - n / 2 - 1, true);
    // the inside of the shell: below the crown at eave height (a sagging roof faces up)
    const bool prohnuta = Vyska2 < Vyska1;
    // Lies in the middle of the span, one metre below the lower of the two heights, and serves
    // PasStrechy to tell outside from inside.
    const TVector3d vnitrek = {(Presah2 - Presah1) / 2, AktualniBase + std::min(Vyska1, Vyska2) - 1, 0};
    // The texture matrix would otherwise stay turned for whatever is drawn later. The guard stands
    // after the early return, which changes no state.
    const auto uklid = qScopeGuard([] {
        TextureMatrixRotate(0, 0, 0, 1, true);
        EnableTexturing(false);
    });
    const auto nastavTexturu = [&](const tMaterial& m) {
        m.mglPriprav(Kde);
        const bool textura = m.JeTextura();
        if (textura) {
            // PasStrechy sends its own coordinates with each point, so the generated ones must be
            // off. This has to follow mglPriprav, which sets up the material.
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            TextureMatrixRotate(GlTextureRotation, 0, 0, 1, true);
            TextureMatrixScale(1);
        }
        return textura;
    };
    // the top, raised by the thickness
    glPushMatrix();
    // Top and underside use the same strips; the top is merely shifted up by T, and the underside
    // stays at the height of the gable curves.
    glTranslated(0, T, 0);
    const bool texturaStrechy = nastavTexturu(*MaterialStrechy);
    for (const tPas& p : pasy) PasStrechy(p.A, p.B, p.t, L, p.smerA, texturaStrechy, false, vnitrek, prohnuta);
    glPopMatrix();
    // the end faces of the shell and its eaves
    MaterialPodbiti->mglPriprav(Kde);
    const bool texturaPodbiti = MaterialPodbiti->JeTextura();
    // A shell without thickness has its top and underside in the same place, so there is nothing
    // to close between them.
    if (T > 0) {
        for (const std::vector<TVector3d>* k : {&R2, &F2}) {
            const std::vector<TVector3d>& c = *k;
            // One texture plane serves the whole end, taken from its first to its last point, so
            // the pattern runs on across the small quads.
            if (texturaPodbiti) TexGenWall(c[size_t(n - 1)].X - c[0].X, -(c[size_t(n - 1)].Z - c[0].Z), 1, 0);
            for (int32_t i = 0; i + 1 < n; ++i) {
                const TVector3d q[4] = {c[size_t(i)], Vyse(c[size_t(i)], T), Vyse(c[size_t(i + 1)], T),
                                        c[size_t(i + 1)]};
                DrawFace3d(Kde, 4, q, nullptr, false);
            }
        }
        for (const tPas& p : pasy) {
            // The first pair of a strip is its eave, already past the skipped piece.
            const TVector3d a = p.A.front(), bb = p.B.front();
            if (texturaPodbiti) TexGenWall(bb.X - a.X, -(bb.Z - a.Z), 1, 0);
            const TVector3d q[4] = {a, Vyse(a, T), Vyse(bb, T), bb};
            DrawFace3d(Kde, 4, q, nullptr, false);
        }
    }
    // the soffits under the eaves, over the building's length without the longitudinal overhangs
    {
        glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
        glDisable(GL_CULL_FACE);
        if (texturaPodbiti) TexGenGround(0, 1, 1, 0);
        if (n >= 2) {
            // Uses the curves before they were moved. Points 0 and 1 of R are the wall top and the
            // eave at +x, and the last two of F are the same at the other gable. Without a side
            // overhang the quad has no area.
            const TVector3d a[4] = {R[0], R[1], F[n - 2], F[n - 1]};
            const TVector3d c[4] = {F[0], F[1], R[n - 2], R[n - 1]};
            DrawFace3d(Kde, 4, a, nullptr, false);
            DrawFace3d(Kde, 4, c, nullptr, false);
        }
        glPopAttrib();
    }
    // the underside of the shell
    const bool texturaSpodku = nastavTexturu(*MaterialPodbiti);
    // The same strips with the direction reversed, so that the normals and front faces point into
    // the building.
    for (const tPas& p : pasy) PasStrechy(p.A, p.B, p.t, L, p.smerA, texturaSpodku, true, vnitrek, prohnuta);
}
