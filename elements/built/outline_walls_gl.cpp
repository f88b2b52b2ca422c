/*
 * Turns the first line of an outline element into a ring of plan points and draws a body over it.
 * OutlineRing walks the line through the callback UsekDoKruhu; DrawOutlineWalls_GL copies that
 * ring and uses it for the bottom, the walls, the posts and the top, in that order. The parts
 * share the pushed matrix, the culling state and the texturing that Priprav may switch on, and a
 * scope guard resets these on any later return. Top kinds 2 and 3 need a second ring, offset from
 * the first and matched with it point by point.
 */
#include "elements/built/outline_walls_gl.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/roof_faces.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "document/polyline_element.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"

namespace {

// Both ends carry the index of the segment they belong to; the wall loop uses it later to find the
// stored vertex, and so the side on which openings may lie.
void UsekDoKruhu(tPlatno*, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    auto* r = static_cast<tDynAxyz*>(Ctx);
    r->LineTo(x1, y1, 0, Poradi, true);
    r->LineTo(x2, y2, 0, Poradi, true);
}

// Plan y runs against OpenGL z, so a plan point (2, 3) at height 1 becomes (2, 1, -3).
TVector3f Gl(const tBod3D& b, double h) { return {float(b.x), float(h), float(-b.y)}; }

// With no material the GL colour and texture state stays as the previous part left it.
void Priprav(tPlatno& Kde, const tMaterial* m) {
    if (m) m->mglPriprav(Kde);
}
/// After Priprav: the material left texturing on (a texture, or a colour's hatch).
bool JeTextura(const tMaterial* m) { return m && GlTexturingOn; }

/// A quad of four OpenGL points, through the tessellator when it has holes.
void Ctyruhelnik(tPlatno& Kde, const TVector3f (&q)[4], bool oboustranna) {
    // The callee's flag has the opposite sense, so the two-sided flag goes in negated.
    DrawFace3fArray(Kde, std::span<const TVector3f>(q, 4), !oboustranna);
}

}  // namespace

// Leaves aRing empty when the element has no line. The closing point is dropped only on an exact
// match of x and y, because the wall loop joins the last point to the first by itself and would
// otherwise get a side of zero length.
void OutlineRing(const tLomenice& Prvek, double aUhel, tDynAxyz& aRing) {
    aRing.Vymaz();
    if (Prvek.Cary().empty()) return;
    const tLomenaCara& l = Prvek.Cary().front();
    WalkPolyline(nullptr, &aRing, 0, 0, 0, aUhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 UsekDoKruhu, 0.0009);
    if (aRing.PocetBodu() >= 2) {
        const tBod3D* b = aRing.Body();
        const tBod3D& a = b[0];
        const tBod3D& z = b[aRing.PocetBodu() - 1];
        if (a.x == z.x && a.y == z.y) {
            // Body() points into aRing, so the points are copied out before Vymaz clears it.
            std::vector<tBod3D> kopie(b, b + aRing.PocetBodu() - 1);
            aRing.Vymaz();
            aRing.PridejBody(int32_t(kopie.size()), kopie.data());
        }
    }
}

void DrawOutlineWalls_GL(tPlatno& Kde, const tLomenice& Prvek, const tParametryZdi& p) {
    if (Prvek.DejPocetBodu(0) < 3) return;
    const tLomenaCara& cara = Prvek.Cary().front();
    tDynAxyz ring;
    OutlineRing(Prvek, p.Uhel, ring);
    const int32_t n = ring.PocetBodu();
    if (n < 2) return;
    std::vector<tBod3D> r(ring.Body(), ring.Body() + n);
    const bool teren = MaTeren(Kde);

    glPushMatrix();
    // Culling is switched off for the bottom and on again after it; the saved enable bits give the
    // caller back its own setting.
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopAttrib();
        glPopMatrix();
    });
    glTranslated(0, p.PosunY, 0);
    uint8_t casti = p.Casti;

    if (casti & kZdDno) {
        glDisable(GL_CULL_FACE);
        Priprav(Kde, p.MaterialDna);
        if (JeTextura(p.MaterialDna)) TexGenGround(1, 0, 1, 0);
        // A bottom that is not shifted is draped on the terrain, which works in project
        // coordinates, so the element's position is added to the points.
        if (teren && p.PosunY == 0) {
            tmglDynAxyz_D obrys;
            for (const tBod3D& b : r) obrys.PridejXYZ(b.x + p.PoziceX, b.y + p.PoziceY, 0);
            glPushMatrix();
            // Cancels the caller's translation to (X, 0, -Y). With the element at (10, 5), a
            // corner at (2, 1) goes in as (12, 6) and is moved back by (-10, 0, 5), so the
            // position is not counted twice.
            glTranslated(-p.PoziceX, 0, p.PoziceY);
            TerenStaveb().PridejPlochuNaTeren_GL(*Kde.AktTeren, Kde, obrys);
            glPopMatrix();
        } else {
            std::vector<tBod3D> dno = r;
            // Terrain gets here only with a shifted body, which stands on RelVyska; without
            // terrain the ground is at 0.
            for (tBod3D& b : dno) b.z = teren ? p.RelVyska : 0;
            TriangulatePolygon3D(Kde, n, dno.data(), RoofFanFace, {}, true);
        }
        EnableTexturing(false);
        glEnable(GL_CULL_FACE);
    }

    if (casti & kZdSteny) {
        Priprav(Kde, p.MaterialSten);
        // The wall base has three cases: RelVyska for a shifted body over terrain, the terrain's
        // own base for one that is not shifted, and 0 without terrain.
        const double zB = teren ? (p.PosunY != 0 ? p.RelVyska : ZakladTerenu3D(Kde)) : 0;
        const bool tex = JeTextura(p.MaterialSten);
        for (int32_t i = 0; i < n; ++i) {
            // Side i runs from the previous point to point i, and the added n keeps the index from
            // going negative: with n = 4, side 0 starts at point 3 and closes the ring.
            const tBod3D& a = r[size_t((i + n - 1) % n)];
            const tBod3D& b = r[size_t(i)];
            const TVector3f q[4] = {Gl(a, zB), Gl(b, zB), Gl(b, p.MaxVyskaStrany), Gl(a, p.MaxVyskaStrany)};
            if (tex) TexGenWall(b.x - a.x, b.y - a.y, 1, 0);
            const int32_t pv = cara.PocetVrcholu();
            // Openings are cut only where both points map to stored vertices without a bulge (zp
            // is 0). The index tests come first, so Vrcholy is not read out of range.
            const bool rovne = a.poradi >= 0 && a.poradi < pv && b.poradi >= 0 && b.poradi < pv &&
                               cara.Vrcholy[size_t(a.poradi)].zp == 0 && cara.Vrcholy[size_t(b.poradi)].zp == 0;
            tMglDynAxyz_D_List diry;
            if (p.ObjektyNaZdi && rovne)
                p.ObjektyNaZdi->PripravOtvory(diry, a.poradi, b.x, b.y, a.x, a.y, p.RelVyska, zB, p.MaxVyskaStrany);
            if (!diry.empty()) {
                tmglDynAxyz_D obrys;
                for (const TVector3f& v : q) obrys.PridejBod_Single(v);
                DrawTessPolygonWithHoles(Kde, obrys, TriangleNormal(q[2], q[1], q[0]), &diry, p.DvoustranneSteny, false,
                                         nullptr, nullptr, nullptr);
            } else {
                Ctyruhelnik(Kde, q, p.DvoustranneSteny);
            }
        }
        EnableTexturing(false);
    }

    if ((casti & kZdSloupky) && p.PrumerSloupku > 0) {
        Priprav(Kde, p.MaterialSloupku);
        const bool tex = JeTextura(p.MaterialSloupku);
        for (const tBod3D& b : r) {
            double h = 0;
            if (teren) {
                tTrCache tr;
                // A post whose point gets no terrain height is left out; the others are still
                // drawn.
                if (!VyskaTerenu(Kde, p.PoziceX + b.x, p.PoziceY + b.y, tr, h)) continue;
                h += 0.01;
            }
            glPushMatrix();
            glTranslated(b.x, h, -b.y);
            // The base height is taken off the length, so the post tops are level on sloping
            // ground: with VyskaPlochy 2.5 and terrain at 0.4, h is 0.41 and the post is 2.09
            // long.
            DrawCylinder(Kde, p.PrumerSloupku / 2, p.PrumerSloupku / 2, p.VyskaPlochy - h, true, tex, 16, 1);
            glPopMatrix();
        }
        EnableTexturing(false);
    }

    if (!(casti & kZdVrsek)) return;
    Priprav(Kde, p.MaterialVrsku);
    const bool texVrsku = JeTextura(p.MaterialVrsku);
    // The texture follows the first side; r[1] exists because a ring below two points returned
    // earlier. The flat top goes back to the x axis.
    if (texVrsku) TexGenGround(r[1].x - r[0].x, r[1].y - r[0].y, 1, 0);
    // The walls and posts took their heights from elsewhere, so the ring's z can now be
    // overwritten with the top level for the roof routines.
    for (tBod3D& b : r) b.z = p.VyskaPlochy;
    bool oblouk = false;
    for (const tVrchol& v : cara.Vrcholy) oblouk = oblouk || v.zp != 0;
    uint8_t typ = p.TypVrsku;
    // roofs only over straight outlines that enclose an area without crossing
    // themselves; another outline gets the flat top, which a self-crossing or
    // flat one leaves out
    if ((typ == 1 || typ == 2) && (oblouk || !JeJednoduchyObrys(n, r.data()))) typ = 0;
    switch (typ) {
        case 0:
            if (texVrsku) TexGenGround(1, 0, 1, 0);
            TriangulatePolygon3D(Kde, n, r.data(), RoofFanFace, {}, p.DvoustrannyVrsek);
            break;
        case 1:
            SkeletonRoofFaces(Kde, n, r.data(), p.VyskaPlochy, p.SklonNeboOkraj, RoofSkeletonFace, p.DvoustrannyVrsek,
                              texVrsku);
            break;
        case 2:
        case 3: {
            // A band with a thickness is drawn even when its bit was not asked for; this changes
            // the local copy of the bits, not the caller's.
            if (p.TloustkaPasu > 0) casti |= kZdPas;
            const double tl = std::max(p.TloustkaPasu, 0.0);
            tDynAxyz posun;
            posun.PridejPosunuteBody(n, r.data(), typ == 2 ? -p.Presah : p.SklonNeboOkraj, true);
            // From here o[i] is paired with r[i]. If the offset lost or added points the pairs
            // would not match, so this top is left out.
            if (posun.PocetBodu() != n) break;
            std::vector<tBod3D> o(posun.Body(), posun.Body() + n);
            const double F = typ == 3 ? p.MaxVyskaStrany : p.VyskaPlochy;
            EnableTexturing(false);
            // An overhang's underside needs a perspective view or active clip planes; a rim needs
            // its bit kZdLem but shows in any view.
            if ((typ == 2 || (casti & kZdLem)) && (Kde.Perspektiva || Kde.D3_ClipPlanesCount > 0 || typ == 3)) {
                Priprav(Kde, p.MaterialLemu);
                if (JeTextura(p.MaterialLemu)) TexGenGround(1, 0, 1, 0);
                for (int32_t i = 0; i < n; ++i) {
                    const size_t a = size_t((i + n - 1) % n), b = size_t(i);
                    const TVector3f q[4] = {Gl(o[b], F), Gl(o[a], F), Gl(r[a], F), Gl(r[b], F)};
                    Ctyruhelnik(Kde, q, p.DvoustranneSteny);
                }
                EnableTexturing(false);
            }
            if (casti & kZdPas) {
                const tMaterial* m = tl > 0 ? p.MaterialLemu : p.MaterialPasu;
                Priprav(Kde, m);
                // For a rim 0.3 wide with MaxVyskaStrany 0.5 and VyskaPlochy 0.4, the flat ring
                // lies at 0.5, the band spans 0.4 to 0.5 along the inner ring and the top face
                // lies at 0.4.
                const double horni = typ == 3 ? p.MaxVyskaStrany : p.VyskaPlochy + tl;
                for (int32_t i = 0; i < n; ++i) {
                    const size_t a = size_t((i + n - 1) % n), b = size_t(i);
                    if (JeTextura(m)) TexGenWall(o[b].x - o[a].x, o[b].y - o[a].y, 1, 0);
                    if (tl > 0) {
                        const TVector3f q[4] = {Gl(o[b], horni), Gl(o[a], horni), Gl(o[a], p.VyskaPlochy),
                                                Gl(o[b], p.VyskaPlochy)};
                        Ctyruhelnik(Kde, q, p.DvoustranneSteny);
                    } else {
                        // The corners run the other way round than in the branch above, so the
                        // band faces the opposite side.
                        const TVector3f q[4] = {Gl(o[b], p.VyskaPlochy), Gl(o[a], p.VyskaPlochy), Gl(o[a], horni),
                                                Gl(o[b], horni)};
                        Ctyruhelnik(Kde, q, p.DvoustranneSteny);
                    }
                }
                EnableTexturing(false);
            }
            // The rim and the band may have set other materials since the top's was prepared.
            Priprav(Kde, p.MaterialVrsku);
            if (typ == 3) {
                if (texVrsku) TexGenGround(1, 0, 1, 0);
                for (tBod3D& b : o) b.z = p.VyskaPlochy;
                TriangulatePolygon3D(Kde, n, o.data(), RoofFanFace, {}, p.DvoustrannyVrsek);
            } else {
                // The roof starts on the upper edge of the band, so its eaves rise with the band's
                // thickness.
                for (tBod3D& b : o) b.z = p.VyskaPlochy + tl;
                SkeletonRoofFaces(Kde, n, o.data(), p.VyskaPlochy + tl, p.SklonNeboOkraj, RoofSkeletonFace,
                                  p.DvoustrannyVrsek, texVrsku);
            }
            break;
        }
        default: break;
    }
}
