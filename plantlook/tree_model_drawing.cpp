/*
 * Walks the node tree recursively and turns it into geometry in two separate passes, one for
 * branches and one for leaves. Both share the tModelStromuVykreslovani passed in, which holds the
 * size limits and MinulyUzel, the parent of the node being visited, set before each descent. A
 * segment that crosses the limit is cut by interpolating between parent and child, and the walk
 * stops there. Tubes go to v.Cylindry and leaves through zaznam_gl, while nodes, crown mesh and
 * attractors are sent straight to GL.
 */
#include "plantlook/tree_model_drawing.h"

#include <GL/gl.h>

#include <cmath>

#include "canvas/generalized_cylinders.h"
#include "canvas/gl_geometry_recorder.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "core/vectors_matrices.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_nodes.h"

namespace {

TVector3f GlBod(const tModelStromuUzel& u) { return {u.PoziceX, u.PoziceZ, u.PoziceY}; }

// The first child carries on the open tube, so a chain of first children becomes one tube. Each
// further child opens its own at N, with the child's diameter rather than N's.
void VykresliVetve(const tModelStromuUzel& N, tModelStromuVykreslovani& v) {
    tGeneralizedCylinders3D& c = *v.Cylindry;
    if (N.Velikost <= v.MaxVelikost) {
        c.PridejBod(GlBod(N), N.Prumer);
        if (N.PocetPotomku() > 0) {
            const auto& deti = N.Potomci()->fUzly;
            v.MinulyUzel = &N;
            VykresliVetve(*deti[0], v);
            for (size_t i = 1; i < deti.size(); ++i) {
                // The recursion may leave MinulyUzel at a deeper node; without this reset the next
                // sibling would be cut against a wrong parent.
                v.MinulyUzel = &N;
                c.NoveKresleni(true);
                c.PridejBod(GlBod(N), deti[i]->Prumer);
                VykresliVetve(*deti[i], v);
            }
            return;
        }
    } else if (const tModelStromuUzel* P = v.MinulyUzel) {
        // Only nodes within the limit are descended from, so the divisor is positive. With P at
        // 40, N at 60 and a limit of 45, t is 0.25: the tube ends a quarter of the way along, at
        // 0.75 of P's diameter.
        const float t = (v.MaxVelikost - P->Velikost) / (N.Velikost - P->Velikost);
        c.PridejBod(Vector3fLerp(GlBod(*P), GlBod(N), t), P->Prumer * (1 - t));
    }
    c.PridejPokracovani();
}

float Nahoda() { return static_cast<float>(RandomReal()); }

// o is the distance from A to the first leaf, rc and rs the cosine and sine of the last leaf's
// angle round the branch. All three are updated for the next segment, so spacing and spiral run on
// across nodes.
void ListyNaUsecce(const TVector3f& A, const TVector3f& B, tModelStromuVykreslovani& v, float& o, float& rc,
                   float& rs) {
    constexpr float g = 2.3998277f;
    const TVector3f up{0, 1, 0};
    const TVector3f d = Vector3fSubtract(B, A);
    const float L = Vector3fLength(d);
    if (!(L > 0)) return;
    const float w = std::min(std::fabs(d.Y / L), 1.0f);
    const TVector3f u = Vector3fNormalized(d);
    const TVector3f e1 = Vector3fNormalized(PerpendicularVector3f(d));
    const TVector3f e2 = Vector3fNormalized(Vector3fCross(d, e1));
    const float rozestup = v.RozestupOlisteni;
    // A spacing of zero or less would keep the loop below from ending.
    if (rozestup <= 1e-6f) return;
    const float cg = std::cos(g), sg = std::sin(g);
    const float f = v.OsaListuZplosteniVodorovnych;
    float t = o;
    zaznam_gl::Begin(GL_QUADS);
    for (; t <= L; t += rozestup) {
        const TVector3f Q = Vector3fAdd(A, TVector3f{d.X * (t / L), d.Y * (t / L), d.Z * (t / L)});
        TVector3f q{Q.X, 0, Q.Z};
        if (Vector3fLength(q) > 0) q = Vector3fNormalized(q);
        // Turns the angle by g, about 137.5 degrees, with the addition formulas; both results need
        // the old pair, hence the temporaries.
        const float nc = rc * cg - rs * sg, ns = rs * cg + rc * sg;
        rc = nc;
        rs = ns;
        TVector3f a{rc * e1.X + rs * e2.X, rc * e1.Y + rs * e2.Y, rc * e1.Z + rs * e2.Z};
        // With f = 0.8 a horizontal branch (w = 0) keeps 0.2 of the vertical part, a vertical one
        // (w = 1) all of it.
        a.Y = a.Y * (1 - f + f * w);
        a.Y = a.Y + v.OsaListuSvisleZaklad + v.OsaListuSvisleRozptyl * Nahoda();
        const float kv = v.OsaListuSmerVetveZaklad + v.OsaListuSmerVetveRozptyl * Nahoda();
        a = Vector3fAdd(a, TVector3f{u.X * kv, u.Y * kv, u.Z * kv});
        if (Vector3fLength(a) > 0) a = Vector3fNormalized(a);
        Vector3fScale(a, v.VelikostOlisteni);
        const TVector3f m = Vector3fNormalized(Vector3fCross(d, a));
        const TVector3f k = Vector3fNormalized(Vector3fCross(d, m));
        TVector3f n;
        // Nahoda is called for each component even when a scatter is 0, so a leaf takes eleven
        // numbers whatever the settings.
        for (int i = 0; i < 3; ++i)
            n[i] = k[i] * v.NormalaListuSmerVetveZaklad + v.NormalaListuSmerVetveRozptyl * Nahoda() +
                   up[i] * v.NormalaListuSvisleZaklad + v.NormalaListuSvisleRozptyl * Nahoda() +
                   q[i] * v.NormalaListuOdKmeneZaklad + v.NormalaListuOdKmeneRozptyl * Nahoda();
        if (Vector3fLength(n) > 0) n = Vector3fNormalized(n);
        TVector3f h = Vector3fCross(a, n);
        if (Vector3fLength(h) > 0) h = Vector3fNormalized(h);
        // Half the leaf's length to either side makes the quad as wide as it is long.
        Vector3fScale(h, Vector3fLength(a) / 2);
        const TVector3f T = Vector3fAdd(Q, a);
        zaznam_gl::Normal(n.X, n.Y, n.Z);
        zaznam_gl::TexCoord(1, 1);
        zaznam_gl::Vertex(T.X + h.X, T.Y + h.Y, T.Z + h.Z);
        zaznam_gl::TexCoord(0, 1);
        zaznam_gl::Vertex(T.X - h.X, T.Y - h.Y, T.Z - h.Z);
        zaznam_gl::TexCoord(0, 0);
        zaznam_gl::Vertex(Q.X - h.X, Q.Y - h.Y, Q.Z - h.Z);
        zaznam_gl::TexCoord(1, 0);
        zaznam_gl::Vertex(Q.X + h.X, Q.Y + h.Y, Q.Z + h.Z);
        ++v.PocetListu;
    }
    zaznam_gl::End();
    // where the next segment's first leaf goes
    o = t - L;
}

// o, rc and rs are copies, so every child continues from where N's segment ended, unaffected by
// its siblings.
void OlisteniUzlu(const tModelStromuUzel& N, tModelStromuVykreslovani& v, float o, float rc, float rs) {
    const tModelStromuUzel* P = v.MinulyUzel;
    if (P && N.Velikost >= v.MinVelikostProOlisteni) {
        TVector3f A = GlBod(*P), B = GlBod(N);
        const float dv = N.Velikost - P->Velikost;
        // With P at 20, N at 60 and limits 30 and 50, leaves cover the segment from 0.25 to 0.75
        // of its length.
        if (v.MinVelikostProOlisteni > P->Velikost && dv != 0)
            A = Vector3fLerp(GlBod(*P), GlBod(N), (v.MinVelikostProOlisteni - P->Velikost) / dv);
        if (N.Velikost > v.MaxVelikost && dv != 0)
            B = Vector3fLerp(GlBod(*P), GlBod(N), (v.MaxVelikost - P->Velikost) / dv);
        ListyNaUsecce(A, B, v, o, rc, rs);
    }
    if (N.Velikost <= v.MaxVelikost && N.PocetPotomku() > 0)
        for (const tModelStromuUzel* c : N.Potomci()->fUzly) {
            v.MinulyUzel = &N;
            OlisteniUzlu(*c, v, o, rc, rs);
        }
}

// Emits bare vertices, so the caller must have glBegin open; no size limit applies.
void UzlyFast(const tModelStromuUzel& u) {
    glVertex3f(u.PoziceX, u.PoziceZ, u.PoziceY);
    if (u.Potomci())
        for (const tModelStromuUzel* c : u.Potomci()->fUzly) UzlyFast(*c);
}

}  // namespace

void tModelStromuJedinec::GlVykresli(tModelStromuVykreslovani& v) const {
    if (!v.Cylindry) return;
    const bool viceKmenu = fKoren->Pocet() > 1;
    for (const tModelStromuUzel* u : fKoren->fUzly) {
        v.Cylindry->NoveKresleni(true);
        v.MinulyUzel = nullptr;
        // Several trunks are joined at the origin; a single one starts at its own first node.
        if (viceKmenu) v.Cylindry->PridejBod(TVector3f{0, 0, 0}, u->Prumer);
        VykresliVetve(*u, v);
    }
}

void tModelStromuJedinec::GlVykresliOlisteni(tModelStromuVykreslovani& v) const {
    v.PocetListu = 0;
    for (const tModelStromuUzel* u : fKoren->fUzly) {
        v.MinulyUzel = nullptr;
        OlisteniUzlu(*u, v, 0, 1, 0);
    }
}

void tModelStromuJedinec::GlVykresliUzlyFast() const {
    for (const tModelStromuUzel* u : fKoren->fUzly) UzlyFast(*u);
}

void tModelStromuPripravaJedince::GlVykresliMrizku(uint8_t BarvaMrizky) const {
    if (BarvaMrizky == 255) return;
    const uint32_t c = Paleta[BarvaMrizky];
    glColor3ub(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    glLineWidth(1);
    for (int i = 0; i < PocetPasu; ++i) {
        glBegin(GL_LINE_LOOP);
        for (int j = 0; j < PocetDilku; ++j) {
            const float u = float(j) * 2 * 3.14159265f / PocetDilku, r = KorunaX[i][j];
            glVertex3f(r * std::cos(u), KorunaY[i], r * std::sin(u));
        }
        glEnd();
    }
    for (int j = 0; j < PocetDilku; ++j) {
        glBegin(GL_LINE_STRIP);
        const float u = float(j) * 2 * 3.14159265f / PocetDilku;
        // Runs to PocetPasu inclusive, one level beyond the last ring drawn above.
        for (int i = 0; i <= PocetPasu; ++i) glVertex3f(KorunaX[i][j] * std::cos(u), KorunaY[i], KorunaX[i][j] * std::sin(u));
        glEnd();
    }
}

void tModelStromuPripravaJedince::GlVykresliAtraktory() const {
    glBegin(GL_POINTS);
    for (const tModelStromuAtraktor& a : Atraktory) {
        if (a.Odumrel) glColor3ub(0, 255, 0);
        else glColor3ub(128, 128, 255);
        glVertex3f(a.PoziceX, a.PoziceZ, a.PoziceY);
    }
    glEnd();
}
