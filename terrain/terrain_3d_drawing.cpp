// A terrain in the 3D views: the lit surface of its triangles coloured by
// height through a one-dimensional texture (or in the ground colour),
// smoothed across smoothing edges, with grid, contour and edge lines on it,
// walls along its outer boundary down to its lowest height, a section face
// where the view's section line cuts it, the cut and fill in place of the
// surface when shown, and the areas of the plan laid over its triangles.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "core/bounded_integers.h"
#include "core/pixel_conversions.h"
#include "document/project.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_drawing.h"
#include "terrain/terrain_model.h"

namespace {

/// The walls and section faces: colour 6 of the program's palette.
constexpr TColor kBarvaSteny = 175 | (175 << 8) | (20 << 16);
/// The surfaces lie 2 cm under the lines drawn on them.
constexpr double kPodPovrchem = 0.02;

// Holds the polygon settings for one scope: the constructor saves and changes them, the destructor
// puts them back. Copying is off because a second destructor would pop the attribute stack once
// too often.
class tPolygonAtributy {
public:
    tPolygonAtributy() {
        glPushAttrib(GL_POLYGON_BIT);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // the surface a little deeper in the depth buffer, so that the
        // lines and the areas laid on it win over it at every distance
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the fill back by once its depth slope plus four of the smallest depth steps, so
        // steep faces move more than those seen head-on.
        glPolygonOffset(1, 4);
    }
    ~tPolygonAtributy() { glPopAttrib(); }
    tPolygonAtributy(const tPolygonAtributy&) = delete;
    tPolygonAtributy& operator=(const tPolygonAtributy&) = delete;
};

// Switches the one-dimensional texture off at the end of the scope, however it is left. Switching
// it on is left to the code inside, which may also choose not to.
class tTextura1DVypnout {
public:
    tTextura1DVypnout() = default;
    ~tTextura1DVypnout() { glDisable(GL_TEXTURE_1D); }
    tTextura1DVypnout(const tTextura1DVypnout&) = delete;
    tTextura1DVypnout& operator=(const tTextura1DVypnout&) = delete;
};

/// The user's input stopped the drawing.
struct tPreruseno {};

/// The interruption check after the item with index i of a loop of n.
void ZkontrolujPreruseni(tPreruseniKresleni* aPreruseni, int32_t i, int32_t aMaska) {
    // With a mask of 15 the check runs for i = 0, 16, 32 and so on, which keeps its cost away from
    // the other items. Without an interruption handle the drawing runs to its end.
    if ((i & aMaska) != 0 || !aPreruseni) return;
    bool prerusil = false;
    // The exception leaves the drawing loop at once and is caught in tTeren::Zobraz_GL; it is
    // thrown between items, after their glEnd.
    if (UserInterruptPending(aPreruseni, prerusil)) throw tPreruseno{};
}

/// The view's colour transform for the terrain and the texture's parameters.
void NastavTexturu(tPlatno& Kde) {
    PrepareGlColourMode(Kde, GlBarvyTeren, false);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    // The default filter expects smaller levels of the texture, and only level 0 is loaded, so
    // without this line the texture would not be applied.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The texture colour multiplies the lit colour, which is why textured surfaces are drawn in
    // white.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Adds b times w to a; the sums are made in double and rounded to float once.
tVektorF Soucet(const tVektorF& a, const tVektorF& b, double w) {
    return {float(a[0] + w * b[0]), float(a[1] + w * b[1]), float(a[2] + w * b[2])};
}

}  // namespace

// The normal at corner i for smooth shading: the normals of the triangles around V, each weighted
// by its flat angle there, summed and scaled to length 1. The weight keeps the result from
// depending on how finely one side is divided. Only triangles reached across smoothing edges
// count, so a sharp edge keeps its crease.
tVektorF NormalaVrcholu(tTrojuhelnikTerenu& tr, int i) {
    const int32_t V = tr.Body[size_t(i)];
    const int32_t dalsi = tr.Body[size_t((i + 1) % 3)], predchozi = tr.Body[size_t((i + 2) % 3)];
    tVektorF suma{0, 0, 0};
    bool pridano = false;
    auto pridej = [&](tTrojuhelnikTerenu& t) {
        suma = Soucet(suma, t.Normala(), t.DejRovinnyUhelUBodu(V));
        pridano = true;
    };
    // Walks around V from the edge e of the triangle t; true when back at e.
    auto obejdi = [&](tUseckaTerenu* e, tTrojuhelnikTerenu* t) {
        tUseckaTerenu* const start = e;
        // Stops at an edge that is not smoothed or has no second triangle. The step limit ends the
        // walk if the links never lead back to the starting edge.
        for (int krok = 0; e && e->Vyhladit && krok < 10000; ++krok) {
            tTrojuhelnikTerenu* druhy = e->DejDruhySousedniTrojuhelnik(t);
            if (!druhy) return false;
            pridej(*druhy);
            // Having crossed e, the walk goes on over the other edge of the new triangle that
            // meets in V, so it turns around V in one direction.
            e = druhy->UseckyTrojuhelnika().DejDruhouUseckuZBodu(V, e->DejDruhyBod(V));
            t = druhy;
            if (e == start) return true;
        }
        return false;
    };
    // A full circle comes back into tr as its last step and has then added it already. If the walk
    // was stopped, tr is added here and the other side is walked from its second edge at V, so no
    // triangle between the two stops is left out.
    if (!obejdi(tr.UseckyTrojuhelnika().DejUseckuProBody(V, dalsi), &tr)) {
        pridej(tr);
        obejdi(tr.UseckyTrojuhelnika().DejUseckuProBody(V, predchozi), &tr);
    }
    // Normals that cancel out leave no direction to scale, and the triangle's own normal is used
    // instead.
    const double d = std::sqrt(double(suma[0]) * suma[0] + double(suma[1]) * suma[1] + double(suma[2]) * suma[2]);
    if (!pridano || d <= 0) return tr.Normala();
    return {float(suma[0] / d), float(suma[1] / d), float(suma[2] / d)};
}

namespace {

/// The plane of the triangle at a plan point.
double VyskaRoviny(const tTrojuhelnikTerenu& tr, double x, double y) {
    // Solves aa*x + bb*y + cc*z + dd = 0 for z; the plane 0, 0, 1, -5 gives 5 everywhere. With cc
    // near zero the triangle stands upright and has no single height, so the first corner's is
    // taken. The plane must be prepared before the call.
    const tRovinaD& r = tr.Rovina;
    return std::fabs(r.cc) > 1e-10 ? (-r.aa * x - r.bb * y - r.dd) / r.cc : tr.BodyCache[0].zz;
}

// Draws the upright face where the section line cuts this triangle. The first clip plane holds two
// plan points; the line through them is taken as endless, and its crossings with the triangle's
// sides give the two ends of the face.
void KresliRez(tPlatno& Kde, tTrojuhelnikTerenu& tr, double minZ) {
    const auto& c = Kde.D3_ClipPlanes[0];
    const double ax = c[0], ay = c[1], dx = c[2] - c[0], dy = c[3] - c[1];
    if (dx == 0 && dy == 0) return;
    double px[3], py[3];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const tBodTerenu *p = tr.Bodyp[size_t(i)], *q = tr.Bodyp[size_t((i + 1) % 3)];
        const double sx = q->X - p->X, sy = q->Y - p->Y;
        // The cross product of side and section line, zero when they are parallel. For the line
        // from (0, 0) to (0, 10) and the side from (-1, 5) to (3, 5) it is 40 and u = 10 / 40 =
        // 0.25, which puts the crossing at x = 0. A u outside 0 to 1 misses the side.
        const double jm = sx * dy - sy * dx;
        if (jm == 0) continue;
        const double u = ((ax - p->X) * dy - (ay - p->Y) * dx) / jm;
        if (u < 0 || u > 1) continue;
        if (n < 3) {
            px[n] = p->X + u * sx;
            py[n] = p->Y + u * sy;
        }
        ++n;
    }
    if (n != 2) return;
    const float spodek = float(minZ - 0.001);
    // Plan x, y and height z become x, z and -y in GL, here and in the other drawing routines.
    const TVector3f v[4] = {{float(px[0]), spodek, float(-py[0])},
                            {float(px[0]), float(VyskaRoviny(tr, px[0], py[0])), float(-py[0])},
                            {float(px[1]), float(VyskaRoviny(tr, px[1], py[1])), float(-py[1])},
                            {float(px[1]), spodek, float(-py[1])}};
    glPushAttrib(GL_ENABLE_BIT);
    // The face lies exactly in the clip plane, where rounding could cut parts of it away. The
    // attribute stack switches the plane on again afterwards.
    glDisable(GL_CLIP_PLANE0);
    SetGlColour(Kde, kBarvaSteny);
    DrawFace3f(Kde, 4, v, true);
    glPopAttrib();
}

}  // namespace

// Loads 256 palette colours into the current one-dimensional texture in the colour mode of the
// view. GL copies the pixels during the call, so the helper buffer may go at the end.
void NahrajTexturu_GL(const tPlatno& Kde, const std::array<uint32_t, 256>& aTextura) {
    const auto* rgba = reinterpret_cast<const uint8_t*>(aTextura.data());
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) {
        // An image of zero width makes GL draw as if texturing were off, so surfaces keep their
        // plain lit white.
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    const bool seda = Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbSeda;
    // Bias 0 and scale 256 change nothing, so the colours are worked out here only for other
    // values and only when the view asks for the workaround.
    const bool obejit =
        Kde.D3_OpenGlPixelTransferWorkAround && (Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256);
    std::vector<uint8_t> pomocna;
    if (!obejit && !seda) {
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else if (seda) {
        pomocna.resize(256);
        if (obejit)
            RgbaToLuminance(rgba, 256, Kde.D3_OpenGlColorBias, uint16_t(Kde.D3_OpenGlColorScale), pomocna.data());
        else
            PixelsToGrey(rgba, 256, pomocna.data());
        glTexImage1D(GL_TEXTURE_1D, 0, GL_LUMINANCE, 256, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, pomocna.data());
    } else {
        // Three bytes a colour, without alpha. The row of 768 bytes, like the grey one of 256,
        // divides by 4, so GL's default row alignment needs no padding.
        pomocna.resize(256 * 3);
        ScaleOffsetPixels32To24(rgba, 256, Kde.D3_OpenGlColorBias, uint16_t(Kde.D3_OpenGlColorScale), pomocna.data());
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, pomocna.data());
    }
}

void KresliMrizkuTrojuhelniku_GL(tPlatno& Kde, tTrojuhelnikTerenu& tr) {
    const tTeren* t = Kde.AktTeren;
    // A step under 0.01, zero included, draws no grid; the contours have the same limit.
    if (!t || t->KrokMrizky < 0.01) return;
    SetGlColour(Kde, BgraToColor(t->BarvaMrizkaBgra));
    glBegin(GL_LINES);
    // The lines come in plan coordinates. Each lies in the plane of the triangle, so lifting its
    // two ends is enough. The callback runs between glBegin and glEnd and may only give vertices.
    ProjdiMrizkuTrojuhelniku(VrcholyTrojuhelniku(tr), t->KrokMrizky, [&tr](double x1, double y1, double x2, double y2) {
        glVertex3d(x1, VyskaRoviny(tr, x1, y1), -y1);
        glVertex3d(x2, VyskaRoviny(tr, x2, y2), -y2);
    });
    glEnd();
}

void KresliVrstevniceTrojuhelniku_GL(tPlatno& Kde, tTrojuhelnikTerenu& tr) {
    const tTeren* t = Kde.AktTeren;
    if (!t || t->KrokVrstevnic < 0.01) return;
    const double s = t->KrokVrstevnic;
    const int32_t n = t->ZvyrazneniVrstevnicPo;
    SetGlColourBgra(Kde, t->BarvaVrstevniceBgra);
    ProjdiVrstevniceTrojuhelniku(VrcholyTrojuhelniku(tr), s, [&](double m, double x1, double y1, double x2, double y2) {
        // The contour's number is its height over the step: with step 0.5 and n = 5, height 2.5 is
        // number 5 and highlighted, 3.0 is number 6 and not. Rounding is needed because a quotient
        // such as 0.3 / 0.1 comes out just under 3. The test n >= 2 also keeps a zero from the
        // remainder.
        const bool zvyraznit = n >= 2 && RoundedWithin64(m / s, -kNejvetsiPresneCele, kNejvetsiPresneCele) % n == 0;
        if (zvyraznit) SetGlColourBgra(Kde, t->BarvaVrstevniceZvyraznenaBgra);
        glBegin(GL_LINES);
        glVertex3d(x1, m, -y1);
        glVertex3d(x2, m, -y2);
        glEnd();
        if (zvyraznit) SetGlColourBgra(Kde, t->BarvaVrstevniceBgra);
    });
}

// Draws the surface first and then the lines on it and the section face. The canvas's active
// terrain supplies the settings, or the triangle's own when none is set.
void tTrojuhelnikTerenu::Zobraz_GL(tPlatno& Kde) {
    tTeren* t = Kde.AktTeren ? Kde.AktTeren : DejTeren();
    if (!t || !Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return;
    const tTerenZobrazit& z = t->Zobrazit3D;
    TVector3f v[3];
    for (size_t i = 0; i < 3; ++i) v[i] = {float(Bodyp[i]->X), float(Bodyp[i]->Z - kPodPovrchem), float(-Bodyp[i]->Y)};
    // With cut and fill shown the wedges drawn by tTeren::Zobraz_GL stand in for this surface;
    // grid, contours and edges are still drawn below.
    if (!z.ZobrazitVykopy) {
        // Both guards end with this block, so the lines after it are drawn without texture and
        // without the depth offset.
        tTextura1DVypnout texturyKonec;
        if (z.ZobrazitPrechody) {
            glColor3f(1, 1, 1);
            glEnable(GL_TEXTURE_1D);
        } else
            SetGlColour(Kde, Kde.Pozadi3D);
        tPolygonAtributy atributy;
        const bool hladce = UseckyTrojuhelnika().Vyhladit();
        const tVektorF& n = Normala();
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < 3; ++i) {
            // A triangle without smoothing uses one normal for all corners and is shaded flat; the
            // walk around each corner is made only where it is needed.
            const tVektorF nv = hladce ? NormalaVrcholu(*this, i) : n;
            glNormal3f(nv[0], nv[1], nv[2]);
            glTexCoord1f(t->Vyska2Textura(v[i].Y));
            glVertex3f(v[i].X, v[i].Y, v[i].Z);
        }
        glEnd();
    }
    // The grid and the section face read heights from the plane, so it must be ready before them.
    if (!RovinaPripravena()) PripravRovniciRoviny();
    if (z.ZobrazitMrizku) KresliMrizkuTrojuhelniku_GL(Kde, *this);
    if (z.ZobrazitVrstevnice) KresliVrstevniceTrojuhelniku_GL(Kde, *this);
    if (z.ZobrazitUsecky) {
        SetGlColourBgra(Kde, t->BarvaUsecky3DBgra);
        glBegin(GL_LINE_LOOP);
        // These lines use the lowered corners, so they lie in the surface itself and show because
        // its fill was pushed back in depth.
        for (const TVector3f& p : v) glVertex3f(p.X, p.Y, p.Z);
        glEnd();
    }
    if (Kde.D3_ClipPlanesCount > 0) KresliRez(Kde, *this, t->MinZ);
}

void tUseckaTerenu::Zobraz_GL(tPlatno& Kde) {
    // The low two bits of Sousedi must be exactly 1, the mark of an outer edge. Thus 1 and 5 give
    // a wall, while 2 and 6 do not.
    if ((Sousedi & 3) != 1 || !Kde.Co.Contains(tZobrazitCast::zc3D) || !Bod1 || !Bod2) return;
    tTeren* t = Kde.AktTeren ? Kde.AktTeren : DejTeren();
    if (!t) return;
    // Bit 4 chooses the direction of the edge, and with it the order of the wall's corners: 5 runs
    // from Bod1 to Bod2, 1 the other way.
    const tBodTerenu* A = (Sousedi & 4) ? Bod1 : Bod2;
    const tBodTerenu* B = (Sousedi & 4) ? Bod2 : Bod1;
    // Both ends at the lowest height would leave a wall only as high as the small drop below MinZ,
    // so none is drawn.
    if (A->Z == t->MinZ && B->Z == t->MinZ) return;
    const float spodek = float(t->MinZ - 0.001);
    const TVector3f v[4] = {{float(A->X), spodek, float(-A->Y)},
                            {float(B->X), spodek, float(-B->Y)},
                            {float(B->X), float(B->Z), float(-B->Y)},
                            {float(A->X), float(A->Z), float(-A->Y)}};
    SetGlColour(Kde, kBarvaSteny);
    DrawFace3f(Kde, 4, v, false);
}

void tTerenVykopyKlin::ZOBRAZ_GL(tPlatno& Kde) const {
    // Both arrays must hold an entry for each of the PocetBodu corners, as they are read by the
    // same index; a wedge of fewer than three has no area.
    if (PocetBodu < 3 || int32_t(Body.size()) < PocetBodu || int32_t(Vysky.size()) < PocetBodu) return;
    const tTeren* t = Kde.AktTeren;
    auto vrchol = [this](int i) {
        return TVector3f{float(Body[size_t(i)].x), float(Vysky[size_t(i)].nova - kPodPovrchem),
                         float(-Body[size_t(i)].y)};
    };
    // One normal from the first three corners serves the whole wedge, so it is shaded flat.
    const TVector3f n = TriangleNormal(vrchol(0), vrchol(1), vrchol(2));
    tTextura1DVypnout texturyKonec;
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_1D);
    tPolygonAtributy atributy;
    glNormal3f(n.X, n.Y, n.Z);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < PocetBodu; ++i) {
        // The change of height picks the colour: a new height of 12 over a starting one of 10
        // gives +2, a cut gives a negative number. Without an active terrain the middle of the
        // texture is used.
        const double d = Vysky[size_t(i)].nova - Vysky[size_t(i)].vychozi;
        glTexCoord1f(t ? t->Vykop2Textura(d) : 0.5f);
        const TVector3f v = vrchol(i);
        glVertex3f(v.X, v.Y, v.Z);
    }
    glEnd();
}

// Uses the interruption handle stored beforehand and drops the result, so the caller does not
// learn here whether the drawing was completed.
void tTeren::Zobraz_GL(tPlatno& Kde) { Zobraz_GL(Kde, HandlePreruseni); }

// Draws the wedges of cut and fill, if shown, and then every element of the terrain. Returns false
// when the user's input stopped it, with a part already drawn.
bool tTeren::Zobraz_GL(tPlatno& Kde, tPreruseniKresleni* aPreruseni) {
    // Its destructor tidies up on every way out. The former active terrain comes back, and the
    // interruption handle is cleared, so it serves one drawing only and must be set again for the
    // next.
    struct tKonec {
        tTeren& t;
        tPlatno& Kde;
        tTeren* puvodni;
        ~tKonec() {
            glDisable(GL_TEXTURE_1D);
            t.HandlePreruseni = nullptr;
            Kde.AktTeren = puvodni;
        }
    } konec{*this, Kde, Kde.AktTeren};
    // The elements drawn below take their settings and colours from this terrain through the
    // canvas.
    Kde.AktTeren = this;
    ZajistiSerazeni();
    try {
        if (Zobrazit3D.ZobrazitVykopy) {
            if (!Vykopy) Vykopy = std::make_unique<tTerenVykopy>(this);
            Vykopy->Priprav(dynamic_cast<tProjekt*>(Kde.Projekt));
            if (!Vykopy->fChyba) {
                // The range and the palette must be up to date before TexturaVykopu is loaded.
                VykopNastavMinMaxZ(Vykopy->fZmenaMin, Vykopy->fZmenaMax);
                PripravPaletuVykopu();
                NastavTexturu(Kde);
                NahrajTexturu_GL(Kde, TexturaVykopu);
                const auto& kliny = Vykopy->Kliny();
                const int32_t maska = InterruptCheckMask(int32_t(kliny.size()));
                for (size_t i = 0; i < kliny.size(); ++i) {
                    kliny[i]->ZOBRAZ_GL(Kde);
                    ZkontrolujPreruseni(aPreruseni, int32_t(i), maska);
                }
                glDisable(GL_TEXTURE_1D);
            }
        }
        // Loaded only after the wedges, because it replaces their texture; the triangles below are
        // coloured by height.
        NastavTexturu(Kde);
        NahrajTexturu_GL(Kde, TexturaTerenu);
        const int32_t n = Prvky.Count();
        const int32_t maska = InterruptCheckMask(n);
        for (int32_t i = 0; i < n; ++i) {
            if (tObjektQv* p = Prvky[i]) p->Zobraz_GL(Kde);
            ZkontrolujPreruseni(aPreruseni, i, maska);
        }
    } catch (const tPreruseno&) {
        return false;
    }
    return true;
}

// Lays a plan area on the terrain by handing it to each triangle it may touch, together with that
// triangle's plane and the openings. Co and the openings are in GL axes, and an outline of fewer
// than three points is ignored.
void tTeren::PridejPlochuNaTeren_GL(tPlatno& Kde, const tmglDynAxyz_D& Co, double PosunY,
                                    const std::vector<const tmglDynAxyz_D*>& Otvory) {
    if (Co.PocetBodu() < 3) return;
    ZajistiSerazeni();
    const QRectF meze = Co.PlanBounds();
    // plan y is the negated third GL coordinate
    const double x1 = meze.left(), x2 = meze.right(), y1 = -meze.bottom(), y2 = -meze.top();
    for (tTrojuhelnikTerenu* tr : TrojuhelnikySerazene.Polozky) {
        if (!tr || !tr->Bodyp[0] || !tr->Bodyp[1] || !tr->Bodyp[2]) continue;
        const tObalka& o = tr->Obalka;
        // A cheap test on bounding boxes spares most of the cutting. Boxes that only touch are
        // kept.
        if (o.x2 < x1 || o.x1 > x2 || o.y2 < y1 || o.y1 > y2) continue;
        if (!tr->RovinaPripravena()) tr->PripravRovniciRoviny();
        const tBod troj[3] = {
            {tr->Bodyp[0]->X, tr->Bodyp[0]->Y}, {tr->Bodyp[1]->X, tr->Bodyp[1]->Y}, {tr->Bodyp[2]->X, tr->Bodyp[2]->Y}};
        const tTessRovina r{tr->Rovina.aa, tr->Rovina.bb, tr->Rovina.cc, tr->Rovina.dd, 0};
        DrawSurfaceOnTerrainTriangle(Kde, Co, TVector3f{0, 1, 0}, troj, r, PosunY, Otvory.data(),
                                     int32_t(Otvory.size()));
    }
}

// Takes the outline as terrain points, turns it into GL axes and passes it on.
void tTeren::PridejPlochuNaTeren_GL_2(tPlatno& Kde, const tBod3* Co, int32_t PocetBodu, double PosunY,
                                      const std::vector<const tmglDynAxyz_D*>& Otvory) {
    tmglDynAxyz_D b;
    b.NegovatY = false;
    b.StdHodnota = 0;
    for (int32_t i = 0; i < PocetBodu; ++i) {
        // Drops a point equal to the one just before it, which would make a side of zero length.
        // Only neighbours are compared: A, A, B, C, A becomes A, B, C, A.
        if (i > 0 && Co[i].xx == Co[i - 1].xx && Co[i].yy == Co[i - 1].yy && Co[i].zz == Co[i - 1].zz) continue;
        b.PridejBod(TVector3d{Co[i].xx, Co[i].zz, -Co[i].yy});
    }
    PridejPlochuNaTeren_GL(Kde, b, PosunY, Otvory);
}
