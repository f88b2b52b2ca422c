// Wall objects in 3D: for every copy a frame standing out of the wall face,
// reveals lining the recess and a fill of margins, muntins and panes at the
// recess's back, each face in its own material.
#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "core/plane_geometry.h"
#include "document/element_root.h"
#include "elements/built/built_services.h"
#include "elements/built/wall_objects.h"

namespace {

/// The faces of one object, each turned so that its front looks along the
/// given outward direction.
class tStenyObjektu {
public:
    explicit tStenyObjektu(tPlatno& Kde) : fKde(Kde) {}

    /// The material of the faces that follow.
    void Material(const tMaterial& m) {
        m.mglPriprav(fKde);
        fTextura = m.JeTextura();
        fSmer = -1;
    }

    /// The quad of four corners in order round it, facing along (nx, ny, nz).
    void Ctyruhelnik(TVector3f a, TVector3f b, TVector3f c, TVector3f d, const TVector3f& n) {
        if (fTextura) Generace(n);
        const TVector3f ab = Vector3fSubtract(b, a), ac = Vector3fSubtract(c, a);
        // counter-clockwise seen from the front: turn to the clockwise order the face routine takes
        if (Vector3fDot(Vector3fCross(ab, ac), n) > 0) std::swap(b, d);
        const TVector3f v[4] = {a, b, c, d};
        DrawFace3f(fKde, 4, v, true);
    }

    /// Front quad x0..x1 x y0..y1 in the plane z.
    void Celo(double x0, double x1, double y0, double y1, double z) {
        if (!(x1 > x0) || !(y1 > y0)) return;
        Ctyruhelnik(B(x0, y0, z), B(x1, y0, z), B(x1, y1, z), B(x0, y1, z), {0, 0, 1});
    }
    /// Side quad at x over y0..y1 from z0 to z1, facing along sx.
    void BokX(double x, double y0, double y1, double z0, double z1, float sx) {
        if (!(y1 > y0) || z0 == z1) return;
        Ctyruhelnik(B(x, y0, z0), B(x, y1, z0), B(x, y1, z1), B(x, y0, z1), {sx, 0, 0});
    }
    /// Horizontal quad at y over x0..x1 from z0 to z1, facing along sy.
    void BokY(double y, double x0, double x1, double z0, double z1, float sy) {
        if (!(x1 > x0) || z0 == z1) return;
        Ctyruhelnik(B(x0, y, z0), B(x1, y, z0), B(x1, y, z1), B(x0, y, z1), {0, sy, 0});
    }

private:
    static TVector3f B(double x, double y, double z) { return {float(x), float(y), float(z)}; }

    /// Texture coordinates along a vertical face's direction, or on the ground for a horizontal one.
    void Generace(const TVector3f& n) {
        const int smer = n.Y != 0 ? 0 : (n.X != 0 ? 1 : 2);
        if (smer == fSmer) return;
        fSmer = smer;
        if (smer == 0)
            TexGenGround(1, 0, 1, 0);
        else if (smer == 1)
            TexGenWall(0, -1, 1, 0);  // along local z, which is minus plan y
        else
            TexGenWall(1, 0, 1, 0);
    }

    tPlatno& fKde;
    bool fTextura = false;
    int fSmer = -1;
};

}  // namespace

void tObjektNaZdi::Zobraz_GL(tPlatno& Kde, const tMaterial& ZakladniMaterial, double RelVyska, double DelkaStrany,
                             double MinVyskaStrany, double MaxVyskaStrany) const {
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem(), L = DelkaStrany;
    const double t = RamTloustka, h = VnitrekHloubka;
    tStenyObjektu f(Kde);
    // copies beyond the side are skipped; a count from a file is no reason to walk past the dialog's largest
    const int32_t nx = std::clamp(PocetX, 0, kNejviceKopii), ny = std::clamp(PocetY, 0, kNejviceKopii);
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) {
            const double x0 = LevyDolniX + i * KrokX, y0 = LevyDolniY + j * KrokY + RelVyska;
            if (x0 < -0.005 || x0 + W > L + 0.005 || y0 < MinVyskaStrany - 0.005 || y0 + H > MaxVyskaStrany + 0.005)
                continue;
            const double x1 = x0 + W, y1 = y0 + H;
            const double xa = x0 + RamSirkaVlevo, xb = xa + Sirka, ya = y0 + RamSirkaDole, yb = ya + Vyska;
            // the frame bars
            if (RamSirkaVlevo > 0) {
                f.Material(*RamMaterialVlevo);
                f.Celo(x0, xa, ya, yb, t);
                if (t > 0) {
                    f.BokX(x0, ya, yb, 0, t, -1);
                    if (RamSirkaNahore <= 0) f.BokY(yb, x0, xa, 0, t, 1);
                    if (RamSirkaDole <= 0) f.BokY(ya, x0, xa, 0, t, -1);
                }
            }
            if (RamSirkaVpravo > 0) {
                f.Material(*RamMaterialVpravo);
                f.Celo(xb, x1, ya, yb, t);
                if (t > 0) {
                    f.BokX(x1, ya, yb, 0, t, 1);
                    if (RamSirkaNahore <= 0) f.BokY(yb, xb, x1, 0, t, 1);
                    if (RamSirkaDole <= 0) f.BokY(ya, xb, x1, 0, t, -1);
                }
            }
            if (RamSirkaNahore > 0) {
                f.Material(*RamMaterialNahore);
                f.Celo(x0, x1, yb, y1, t);
                if (t > 0) {
                    f.BokX(x0, yb, y1, 0, t, -1);
                    f.BokX(x1, yb, y1, 0, t, 1);
                    f.BokY(y1, x0, x1, 0, t, 1);
                }
            }
            if (RamSirkaDole > 0) {
                f.Material(*RamMaterialDole);
                f.Celo(x0, x1, y0, ya, t);
                if (t > 0) {
                    f.BokX(x0, y0, ya, 0, t, -1);
                    f.BokX(x1, y0, ya, 0, t, 1);
                    f.BokY(y0, x0, x1, 0, t, -1);
                }
            }
            // the reveals, from the frame's front (the wall face where a side has no bar) back to the fill
            if (t + h > 0) {
                const auto predek = [t](double sirkaRamu) { return sirkaRamu > 0 ? t : 0.0; };
                f.Material(VnitrekDleStavbyVlevo ? ZakladniMaterial : *VnitrekMaterialVlevo);
                f.BokX(xa, ya, yb, predek(RamSirkaVlevo), -h, 1);
                f.Material(VnitrekDleStavbyVpravo ? ZakladniMaterial : *VnitrekMaterialVpravo);
                f.BokX(xb, ya, yb, predek(RamSirkaVpravo), -h, -1);
                f.Material(VnitrekDleStavbyNahore ? ZakladniMaterial : *VnitrekMaterialNahore);
                f.BokY(yb, xa, xb, predek(RamSirkaNahore), -h, -1);
                f.Material(VnitrekDleStavbyDole ? ZakladniMaterial : *VnitrekMaterialDole);
                f.BokY(ya, xa, xb, predek(RamSirkaDole), -h, 1);
            }
            // the fill: margins, muntins and panes at the back of the recess
            double mL = PrickyTloustkaVlevo, mR = PrickyTloustkaVpravo, mT = PrickyTloustkaNahore,
                   mB = PrickyTloustkaDole;
            if (mL + mR > Sirka) mL = mR = 0;
            if (mT + mB > Vyska) mT = mB = 0;
            const double fx0 = xa + mL, fx1 = xb - mR, fy0 = ya + mB, fy1 = yb - mT;
            const double u = fx1 - fx0, v = fy1 - fy0;
            f.Material(*PrickyMaterialVnejsi);
            if (mL > 0) f.Celo(xa, fx0, fy0, fy1, -h);
            if (mR > 0) f.Celo(fx1, xb, fy0, fy1, -h);
            if (mT > 0) f.Celo(xa, xb, fy1, yb, -h);
            if (mB > 0) f.Celo(xa, xb, ya, fy0, -h);
            // no more muntins than the dialog gives: a count from a file may be any number
            const int32_t ns = std::clamp(PrickyPocetSvislych, 0, kNejvicePricek),
                          nh = std::clamp(PrickyPocetVodorovnych, 0, kNejvicePricek);
            const double sv = u < ns * PrickyTloustkaSvisle ? 0 : PrickyTloustkaSvisle;
            const double sh = v < nh * PrickyTloustkaVodorovne ? 0 : PrickyTloustkaVodorovne;
            const bool svisle = ns > 0 && sv > 0, vodorovne = nh > 0 && sh > 0;
            const std::vector<double> Es = PaneEnds(u, ns, PrickyTloustkaSvisle, PrickyPoziceSvisle);
            const std::vector<double> Eh = PaneEnds(v, nh, PrickyTloustkaVodorovne, PrickyPoziceVodorovne);
            f.Material(*PrickyMaterialVnitrni);
            if (svisle)
                for (int32_t k = 0; k < ns; ++k) f.Celo(fx0 + Es[size_t(k)], fx0 + Es[size_t(k)] + sv, fy0, fy1, -h);
            if (vodorovne)
                for (int32_t k = 0; k < nh; ++k) f.Celo(fx0, fx1, fy0 + Eh[size_t(k)], fy0 + Eh[size_t(k)] + sh, -h);
            // the panes between them
            std::vector<std::pair<double, double>> sloupce{{0, u}}, radky{{0, v}};
            const auto tabule = [](const std::vector<double>& e, double w) {
                std::vector<std::pair<double, double>> r;
                for (size_t k = 0; k < e.size(); ++k) r.push_back({k == 0 ? 0 : e[k - 1] + w, e[k]});
                return r;
            };
            if (svisle) sloupce = tabule(Es, sv);
            if (vodorovne) radky = tabule(Eh, sh);
            f.Material(*VyplnMaterial);
            for (const auto& [s0, s1] : sloupce)
                for (const auto& [r0, r1] : radky) f.Celo(fx0 + s0, fx0 + s1, fy0 + r0, fy0 + r1, -h);
        }
}

void tObjektyNaZdi::Zobraz_GL(tPlatno& Kde, const tObjektQv& Prvek, const tMaterial& ZakladniMaterial, double RelVyska,
                              double MinVyskaStrany, double MaxVyskaStrany, double NadTerenem, bool IRub) const {
    if (fObjekty.empty() || !JePruchodTeles(Kde)) return;
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopAttrib();
    });
    if (IRub) glDisable(GL_CULL_FACE);
    for (const auto& o : fObjekty) {
        tBod A, B;
        if (!StranaObjektu(Prvek, o->Bod, A, B)) continue;
        glPushMatrix();
        glTranslated(B.xx - Prvek.GetX(), NadTerenem, -(B.yy - Prvek.GetY()));
        glRotated(VectorAngle(A.xx - B.xx, A.yy - B.yy) * 57.29577951308232, 0, 1, 0);
        o->Zobraz_GL(Kde, ZakladniMaterial, RelVyska, std::hypot(A.xx - B.xx, A.yy - B.yy), MinVyskaStrany,
                     MaxVyskaStrany + RelVyska);
        glPopMatrix();
    }
}
