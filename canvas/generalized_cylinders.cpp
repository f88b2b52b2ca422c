/*
 * Sweeps a flat profile along a path of points and draws the tube as quad strips, one for each
 * segment. PridejBod keeps a window of the last three points and works out a cross-section at the
 * middle one, so a segment is drawn one point late: A, B, C, D draw just B to C. The measuring
 * subclass follows the same walk but grows bounding boxes instead of drawing. The profile must be
 * set before the points, as an empty one draws nothing.
 */
#include "canvas/generalized_cylinders.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <numbers>

#include "canvas/gl_geometry_recorder.h"
#include "canvas/gl_transform_snapshot.h"

namespace {

TVector3f operator*(float k, const TVector3f& v) { return {k * v.X, k * v.Y, k * v.Z}; }
TVector3f operator+(const TVector3f& a, const TVector3f& b) { return Vector3fAdd(a, b); }
TVector3f operator-(const TVector3f& a, const TVector3f& b) { return Vector3fSubtract(a, b); }

void Rozsir(TVector3f& mn, TVector3f& mx, const TVector3f& v) {
    mn = {std::min(mn.X, v.X), std::min(mn.Y, v.Y), std::min(mn.Z, v.Z)};
    mx = {std::max(mx.X, v.X), std::max(mx.Y, v.Y), std::max(mx.Z, v.Z)};
}

}  // namespace

tGeneralizedCylinders3D::tGeneralizedCylinders3D(bool aZjednodusenyPocatek) {
    NoveKresleni(aZjednodusenyPocatek);
    SetTexturaSirka(3);
    SmerovyVektorPredni = {1, 0, 0};
}

void tGeneralizedCylinders3D::NoveKresleni(bool aZjednodusenyPocatek) {
    fZjednodusenyPocatek = aZjednodusenyPocatek;
    TexturaVyska2 = 0;
    ZadanoBodu = 0;
    fPocetUseku = 0;
}

void tGeneralizedCylinders3D::PouzijTvar(const tDynAxyFlt& aNovyTvar) {
    fTvar.Vymaz();
    fTvar.PridejBody(aNovyTvar.PocetBodu(), aNovyTvar.Body());
}

void tGeneralizedCylinders3D::SetTexturaSirka(float v) {
    fTexturaSirka = v;
    fTexturaPodelneKoeficient = float(fTexturaSirka * 2 / std::numbers::pi * TexturaTMeritko);
}

void tGeneralizedCylinders3D::PripravVykresleni() {
    // Generated S and T coordinates would replace the ones VykresliUsek passes with its vertices.
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
}

void tGeneralizedCylinders3D::PridejBod(const TVector3f& P, float velikost) {
    // A repeated point is dropped, as a step of zero length has no direction.
    if (!fZjednodusenyPocatek && ZadanoBodu > 0 && P == Bod3) return;
    if (ZadanoBodu >= 0 && ZadanoBodu <= 2) {
        PametBod[size_t(ZadanoBodu)] = P;
        PametVelikost[size_t(ZadanoBodu)] = velikost;
    }
    ++ZadanoBodu;
    if (fZjednodusenyPocatek) {
        if (ZadanoBodu == 2) {
            // The tube begins exactly at the first point, leaving it towards the second.
            fZjednodusenyPocatek = false;
            ZadanoBodu = 0;
            // Copied first, because the calls below count from 0 again and overwrite PametBod.
            const TVector3f P0 = PametBod[0], P1 = P;
            const float S0 = PametVelikost[0];
            PridejBod(P0 + (P0 - P1), S0);
            PridejBod(P0, S0);
            PridejBod(P1, velikost);
        }
        return;
    }
    Bod1 = Bod2;
    Bod2 = Bod3;
    Bod3 = P;
    VelikostTvaru1 = VelikostTvaru2;
    VelikostTvaru2 = VelikostTvaru3;
    VelikostTvaru3 = velikost;
    // The old front section becomes the new back one, so adjoining segments meet without a gap.
    TexturaVyska1 = TexturaVyska2;
    ZadniPruvodic1 = PredniPruvodic1;
    ZadniPruvodic2 = PredniPruvodic2;
    SmerovyVektorZadni = SmerovyVektorPredni;
    if (ZadanoBodu < 2) return;

    Smer12 = Smer23;
    DelkaUseku12 = DelkaUseku23;
    const TVector3f d = Bod3 - Bod2;
    DelkaUseku23 = Vector3fLength(d);
    Smer23 = Vector3fNormalized(d);
    if (ZadanoBodu < 3) return;

    if (fTexturaMapovat) {
        // Thicker tubes advance the texture more slowly: sizes 1 and 1, length 3.14 and a factor
        // of 1.91 add 3. Sizes near zero use the plain length to avoid the division.
        const float s = VelikostTvaru1 + VelikostTvaru2;
        TexturaVyska2 = s > 1e-5f ? TexturaVyska1 + DelkaUseku12 / s * fTexturaPodelneKoeficient
                                  : TexturaVyska1 + DelkaUseku12;
    }

    // The front cross-section at Bod2 lies in the plane that bisects the bend.
    const float b = Vector3fDot(Smer12, Smer23);
    // b is the cosine of the bend and c the tangent of half its angle. A right angle gives b 0 and
    // c 1, which leans the second axis 45 degrees and stretches it to 1.41, so the tube keeps its
    // width through the bend.
    const float c = b >= 1 ? 0.f : (b <= -1 ? 1e10f : std::sqrt((1 - b) / (1 + b)));
    PredniPruvodic1 = Vector3fCross(Smer12, Smer23);
    bool rovne = false;
    // A straight run or an exact turn back has no usable cross product, so a perpendicular is
    // picked and the section stays square to the path, with c unused.
    if (Vector3fLength(PredniPruvodic1) < 1e-7f) {
        PredniPruvodic1 = PerpendicularVector3f(Smer12);
        rovne = true;
    }
    Vector3fNormalize(PredniPruvodic1);
    TVector3f osa2 = Vector3fNormalized(Vector3fCross(Smer12, PredniPruvodic1));
    PredniPruvodic2 = rovne ? osa2 : osa2 + c * Smer12;
    if (ZadanoBodu < 4) return;

    // Carry the profile's rotation over so that the tube does not twist.
    const TVector3f n = Vector3fCross(PredniPruvodic1, osa2);
    const float g = Vector3fDot(n, Smer12);
    if (g != 0) {
        // R is where the profile's x axis lies on the back section at size 1. Slid along Smer12
        // into the plane across the path at Bod2 and read on the new axes, it gives the cosine and
        // sine by which Posun turns the profile.
        const TVector3f R = Bod1 + SmerovyVektorZadni.X * ZadniPruvodic1 + SmerovyVektorZadni.Y * ZadniPruvodic2;
        const TVector3f dd = R - Bod2;
        const TVector3f v = dd - (Vector3fDot(n, dd) / g) * Smer12;
        const float a = Vector3fDot(v, PredniPruvodic1), bb = Vector3fDot(v, osa2);
        SmerovyVektorPredni = Vector3fNormalized(TVector3f{a, bb, 0});
    }
    VykresliUsek();
    ++fPocetUseku;
}

void tGeneralizedCylinders3D::PridejBodRelativne(const TVector3f& zmena, float velikost) {
    // Ignored before the second point, because a simplified start holds the first one in PametBod
    // only and has not set Bod3.
    if (ZadanoBodu > 1) PridejBod(Bod3 + zmena, velikost);
}

void tGeneralizedCylinders3D::PridejPokracovani() {
    // Repeating the last step gets the segment that ends at the last given point drawn.
    if (ZadanoBodu >= 2) PridejBod(Bod3 + (Bod3 - Bod2), VelikostTvaru3);
}

void tGeneralizedCylinders3D::Uzavri() {
    if (ZadanoBodu < 3) return;
    const auto body = PametBod;
    const auto velikosti = PametVelikost;
    // Feeding the first three points again draws the segments still owed: after A, B, C, D they
    // add C to D, D to A and A to B.
    for (size_t i = 0; i < 3; ++i) PridejBod(body[i], velikosti[i]);
}

TVector3f tGeneralizedCylinders3D::Posun(bool predni, float x, float y) const {
    const float vel = predni ? VelikostTvaru2 : VelikostTvaru1;
    const TVector3f& sv = predni ? SmerovyVektorPredni : SmerovyVektorZadni;
    const TVector3f& p1 = predni ? PredniPruvodic1 : ZadniPruvodic1;
    const TVector3f& p2 = predni ? PredniPruvodic2 : ZadniPruvodic2;
    const float u = vel * (x * sv.X - y * sv.Y), w = vel * (y * sv.X + x * sv.Y);
    return u * p1 + w * p2;
}

void tGeneralizedCylinders3D::VykresliUsek() {
    const int32_t N = fTvar.PocetBodu();
    if (N == 0) return;
    float s = 0;
    zaznam_gl::Begin(GL_QUAD_STRIP);
    // The step k = N returns to point 0 to close the ring, with s at the full width instead of 0,
    // so the texture does not run backwards over the last side.
    for (int32_t k = 0; k <= N; ++k) {
        const tBodFlt p = fTvar.Body()[k % N];
        for (const bool predni : {true, false}) {
            const TVector3f off = Posun(predni, p.xx, p.yy);
            const TVector3f n = Vector3fNormalized(off);
            if (fTexturaMapovat) zaznam_gl::TexCoord(s, predni ? TexturaVyska2 : TexturaVyska1);
            zaznam_gl::Normal(n.X, n.Y, n.Z);
            const TVector3f v = (predni ? Bod2 : Bod1) + off;
            zaznam_gl::Vertex(v.X, v.Y, v.Z);
        }
        s += fTexturaSirka / float(N);
    }
    zaznam_gl::End();
}

tGeneralizedCylinders3DMereni::tGeneralizedCylinders3DMereni(bool aZjednodusenyPocatek)
    : tGeneralizedCylinders3D(aZjednodusenyPocatek) {
    fTexturaMapovat = false;
}

void tGeneralizedCylinders3DMereni::NoveKresleni(bool aZjednodusenyPocatek) {
    tGeneralizedCylinders3D::NoveKresleni(aZjednodusenyPocatek);
}

void tGeneralizedCylinders3DMereni::VynulujMereni() {
    const tOpenglTransformace t;
    VynulujMereni(t.MereniModelMatrix, t.MereniProjMatrix, t.MereniViewPort);
}

void tGeneralizedCylinders3DMereni::VynulujMereni(const std::array<double, 16>& aModel,
                                                 const std::array<double, 16>& aProj,
                                                 const std::array<int32_t, 4>& aViewPort) {
    // Reversed limits let the first point set both ends; if no segment follows, min stays above
    // max.
    fPuvodniMin = fTransformovaneMin = {1e20f, 1e20f, 1e20f};
    fPuvodniMax = fTransformovaneMax = {-1e20f, -1e20f, -1e20f};
    MereniModelMatrix = aModel;
    MereniProjMatrix = aProj;
    MereniViewPort = aViewPort;
}

void tGeneralizedCylinders3DMereni::VykresliUsek() {
    const int32_t N = fTvar.PocetBodu();
    const GLint vp[4] = {MereniViewPort[0], MereniViewPort[1], MereniViewPort[2], MereniViewPort[3]};
    for (int32_t k = 0; k < N; ++k) {
        const tBodFlt p = fTvar.Body()[k];
        for (const bool predni : {true, false}) {
            const TVector3f v = (predni ? Bod2 : Bod1) + Posun(predni, p.xx, p.yy);
            Rozsir(fPuvodniMin, fPuvodniMax, v);
            GLdouble wx, wy, wz;
            // A failed projection leaves the window box as it was, while the untransformed box has
            // already grown.
            if (gluProject(v.X, v.Y, v.Z, MereniModelMatrix.data(), MereniProjMatrix.data(), vp, &wx, &wy, &wz))
                Rozsir(fTransformovaneMin, fTransformovaneMax, TVector3f{float(wx), float(wy), float(wz)});
        }
    }
}
