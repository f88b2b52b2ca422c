// The plan and 3D drawing of the fence on a plinth: the post and panel
// routines handed to its walk.
#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/opacity_guard.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/polyline_walker.h"
#include "elements/built/fences.h"
#include "elements/built/plinth_fence.h"

namespace {

// Outlines or hatches one quadrilateral. The first corner is repeated at the end because the
// polyline would otherwise lack its fourth side; the hatching gets the same array with a count of
// 4.
void KresliCtyruhelnik(tPlatno& Kde, const tBod (&q)[4], bool Srafovat, const tSrafovaniVPudoryseObj& sr,
                       tObjektQv* vlastnik) {
    const tVectorD2 b[5] = {
        {q[0].xx, q[0].yy}, {q[1].xx, q[1].yy}, {q[2].xx, q[2].yy}, {q[3].xx, q[3].yy}, {q[0].xx, q[0].yy}};
    double minX = b[0].X, maxX = b[0].X, minY = b[0].Y, maxY = b[0].Y;
    for (const tVectorD2& p : b) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    // The bounding box is tested first, so pieces outside the drawing limits cost no drawing call.
    if (Kde.ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY)) return;
    if (Srafovat)
        sr.VysrafujZadanouOblast(Kde, 4, b, vlastnik, 0);
    else
        Kde.UniCanvas->PolyLine(b, 5);
}

// The four sides without the top, so that the top face can be drawn separately with its own
// material.
constexpr int32_t kStrany = kHranolStrana12 | kHranolStrana23 | kHranolStrana34 | kHranolStrana41;

}  // namespace

void tPodezdenyPlot::SloupekVPudorysu(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& s) {
    if (!s.ex || s.typ == 4) return;
    KresliCtyruhelnik(*Kde, s.q, Srafovat, *SrafovaniSloupek, this);
}

void tPodezdenyPlot::PoleVPudorysu(tPlatno* Kde, bool Srafovat, tPodezdeny_zidka& z) {
    // A plinth without width or height has no area to outline. Its axis stands in for it in the
    // outline walk, and the hatching walk draws nothing.
    if (SirkaPodezdivky == 0 || VyskaPodezdivky == 0) {
        if (!Srafovat && !Kde->ObdelnikJeMimoLimity(z.ox1, z.oy1, z.ox2, z.oy2))
            Kde->UniCanvas->Line(z.ox1, z.oy1, z.ox2, z.oy2);
        return;
    }
    KresliCtyruhelnik(*Kde, z.r, Srafovat, *SrafovaniPodezdivka, this);
}

void tPodezdenyPlot::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 45, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    auto sloupek = [this](tPlatno* k, bool sr, tPodezdeny_Sloupek& s) { SloupekVPudorysu(k, sr, s); };
    auto pole = [this](tPlatno* k, bool sr, tPodezdeny_Sloupek&, tPodezdeny_Sloupek&, tPodezdeny_zidka& z) {
        PoleVPudorysu(k, sr, z);
    };
    const bool srPodez = SmiSrafovat(*SrafovaniPodezdivka, Kde, Sel);
    const bool srSloup = SmiSrafovat(*SrafovaniSloupek, Kde, Sel);
    // Hatching comes before the outlines, so the lines end up on top. Posts and plinth have
    // separate hatchings and either may be switched off, hence a walk for each with the other
    // routine left empty.
    if (srPodez || srSloup) {
        const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        if (srPodez) ZobrazUseky(&Kde, true, nullptr, pole, false);
        if (srSloup) ZobrazUseky(&Kde, true, sloupek, nullptr, false);
    }
    {
        const tObnovaKryti kryti(*cv, 0.3f, Sel);
        ZobrazUseky(&Kde, false, sloupek, pole, false);
    }
    if (Sel) {
        const tLomenaCara& l = fCary.front();
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToCanvas, 0);
        tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    }
}

void tPodezdenyPlot::Sloupek3D(tPlatno* Kde, tPodezdeny_Sloupek& s) {
    if (!s.ex || s.typ == 4) return;
    // Runs on every way out, so texturing set up for this post does not carry over to whatever is
    // drawn next.
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    const double zem = ZakladTerenu3D(*Kde);
    const tBod* q = s.q;
    auto strany = [&](const tMaterial& m, double od, double po) {
        m.mglPriprav(*Kde);
        DrawPrism(*Kde, q[0].xx, q[0].yy, q[1].xx, q[1].yy, q[2].xx, q[2].yy, q[3].xx, q[3].yy, true, od, po, po, 0, -1,
                  -1, -1, kStrany, true, 0, false);
        EnableTexturing(false);
    };
    // A post that does not reach the ground starts at the top of the plinth, and the part below is
    // drawn in the wall material. With a base of 0, a plinth of 0.3 and a post of 1.4, the post
    // material covers 0.3 to 1.4. A plinth as high as the post would leave nothing above it, so
    // the post then goes all the way down.
    if (!SloupkyAzKZemi && VyskaPodezdivky > 0 && VyskaPodezdivky < VyskaSloupku) {
        strany(*MaterialSloupku, s.vys + VyskaPodezdivky, s.vys + VyskaSloupku);
        strany(*MaterialZdi, zem, s.vys + VyskaPodezdivky);
    } else {
        strany(*MaterialSloupku, zem, s.vys + VyskaSloupku);
    }
    VrsekSloupku->mglPriprav(*Kde);
    // Bottom and top are the same height, because only the top face of this prism is drawn.
    const double v = s.vys + VyskaSloupku;
    DrawPrism(*Kde, q[0].xx, q[0].yy, q[1].xx, q[1].yy, q[2].xx, q[2].yy, q[3].xx, q[3].yy, true, v, v, v, 0, -1, -1,
              -1, kHranolVrch, true, 0, false);
}

void tPodezdenyPlot::Pole3D(tPlatno* Kde, tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, tPodezdeny_zidka& z) {
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    double h1 = 0, h2 = 0;
    // A sloping piece takes its own terrain height at each end, sampled at the left corners and
    // lifted by 0.01 like the posts. Without terrain both heights stay zero.
    if (Sikmo) {
        if (MaTeren(*Kde)) {
            if (!VyskaTerenu(*Kde, z.r[0].xx, z.r[0].yy, Tr, h1) || !VyskaTerenu(*Kde, z.r[1].xx, z.r[1].yy, Tr, h2))
                return;  // the piece lies off the terrain
            h1 += 0.01;
            h2 += 0.01;
        }
    } else {
        // A level piece sits midway between its posts: bases of 0.5 and 0.7 put it at 0.6.
        h1 = h2 = (S.vys + A.vys) / 2;
    }
    const tBod* r = z.r;
    if (SirkaPodezdivky > 0 && VyskaPodezdivky > 0) {
        const double zem = ZakladTerenu3D(*Kde);
        VrsekZdi->mglPriprav(*Kde);
        DrawPrism(*Kde, r[0].xx, r[0].yy, r[1].xx, r[1].yy, r[2].xx, r[2].yy, r[3].xx, r[3].yy, true, zem,
                  h1 + VyskaPodezdivky, h2 + VyskaPodezdivky, 0, -1, -1, -1, kHranolVrch, true, 0, false);
        EnableTexturing(false);
        MaterialZdi->mglPriprav(*Kde);
        DrawPrism(*Kde, r[0].xx, r[0].yy, r[1].xx, r[1].yy, r[2].xx, r[2].yy, r[3].xx, r[3].yy, true, zem,
                  h1 + VyskaPodezdivky, h2 + VyskaPodezdivky, 0, -1, -1, -1, kStrany, true, 0, false);
        EnableTexturing(false);
    }
    if (VyskaPole <= 0) return;
    // The panel floats 0.02 above the plinth; a negative plinth height counts as zero.
    const double p = std::max(VyskaPodezdivky, 0.0) + 0.02;
    const double b1 = h1 + p, b2 = h2 + p, t1 = b1 + VyskaPole, t2 = b2 + VyskaPole;
    // Plan coordinates become 3D ones with the height on y and the plan's y negated on z.
    auto bod = [](double x, double y, double h) { return TVector3f{float(x), float(h), float(-y)}; };
    // from the end at A back to the end at S
    std::vector<TVector3f> v{bod(z.ox2, z.oy2, b2), bod(z.ox2, z.oy2, t2)};
    if (VyskaOblouku != 0) {
        const double l = std::hypot(z.ox2 - z.ox1, z.oy2 - z.oy1), h = VyskaOblouku;
        // Steps of about 0.1 along the panel, at most 30. A panel too short for two steps gets no
        // points in between, and the loop then never divides by k.
        const int k = int(std::min(std::round(l / 0.1), 30.0));
        // The radius of the circle through both top ends with its crown h away from the chord. For
        // l = 2.4 and h = 0.3 it is (0.09 + 1.44) / 0.6 = 2.55.
        const double R = std::fabs((h * h + l * l / 4) / (2 * h));
        for (int i = k - 1; i >= 1; --i) {
            const double f = double(i) / k, w = l / 2 - l * f;
            // In that example the offset is 0.3 in the middle, where w is 0, and at the ends,
            // where w is 1.2, it is 0.3 - (2.55 - 2.25) = 0. A negative h turns the arch into a
            // sag. The clamp keeps rounding from putting a negative number under the root.
            const double vzepeti = (h > 0 ? 1 : -1) * (std::fabs(h) - (R - std::sqrt(std::max(R * R - w * w, 0.0))));
            v.push_back(bod(z.ox1 + (z.ox2 - z.ox1) * f, z.oy1 + (z.oy2 - z.oy1) * f, t1 + (t2 - t1) * f + vzepeti));
        }
    }
    v.push_back(bod(z.ox1, z.oy1, t1));
    v.push_back(bod(z.ox1, z.oy1, b1));
    if (NastavVyplnPole(*Kde, TypPole, 1)) TexGenWall(z.ox2 - z.ox1, z.oy2 - z.oy1, 12, 0);
    // Colour, culling and lighting are saved here and restored at the end. Culling is off because
    // the panel is a single face that must show from both sides.
    glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT);
    glDisable(GL_CULL_FACE);
    if (!Kde->Dratene3D_obrysy) SetGlColour(*Kde, Paleta[BarvaPole]);
    // An upward arch keeps the contour convex, while a sag makes it concave; the sag shares the
    // other branch with the straight top.
    if (VyskaOblouku > 0) {
        DrawFace3f(*Kde, int32_t(v.size()), v.data(), false);
    } else {
        const TVector3f n = TriangleNormal(v[0], v[1], v[2]);
        DrawFaceOutline(*Kde, int32_t(v.size()), v.data(), n);
    }
    glPopAttrib();
}

void tPodezdenyPlot::Zobraz_GL(tPlatno& Kde) {
    // The bodies are drawn only in their own pass; other passes return before any OpenGL state is
    // touched.
    if (!JePruchodTeles(Kde)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    ZobrazUseky(
        &Kde, false, [this](tPlatno* k, bool, tPodezdeny_Sloupek& s) { Sloupek3D(k, s); },
        [this](tPlatno* k, bool, tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, tPodezdeny_zidka& z) {
            Pole3D(k, S, A, z);
        },
        false, kNejviceSloupku3D);
}
