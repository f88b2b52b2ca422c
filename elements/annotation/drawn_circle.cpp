/*
 * Keeps a circle as a centre and a radius, and derives its handle, envelope, measures and drawings
 * from them. Dragging a handle changes these values directly, with no state held between steps. In
 * the plan the hatching goes down first and the outline over it, while the 3D view shows the
 * outline alone.
 */
#include "elements/annotation/drawn_circle.h"

#include <algorithm>
#include <array>
#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/element_hatching.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_tools_3d.h"

tKresleniKruznice::tKresleniKruznice(tProjektZaklad* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

void tKresleniKruznice::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    const auto* k = dynamic_cast<const tKresleniKruznice*>(source);
    if (!k) return;
    Srafovani.Assign(&k->Srafovani);
    Polomer = k->Polomer;
    ZobrazitVe3D = k->ZobrazitVe3D;
    Barva3DBgra = k->Barva3DBgra;
}

// Get reads the values in this order. Its version test covers only the hatching, which has to stay
// behind the values found in files of every version.
void tKresleniKruznice::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Polomer);
    s.WriteBool(ZobrazitVe3D);
    s.WriteUInt32(Barva3DBgra);
    Srafovani.Put(s);
}

void tKresleniKruznice::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Polomer = ReadSizeOr(s, tKresleniKruznice(nullptr).Polomer);  // not a number or beyond any circle's: the default
    ZobrazitVe3D = s.ReadBool();
    Barva3DBgra = ReadBarva3D(s);
    if (LoadedFileVersion() > 6080) Srafovani.Get(s);  // older files: no hatching
}

tBodCary tKresleniKruznice::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    if (poradi == 1) b.v.xx = Polomer;
    return b;
}

void tKresleniKruznice::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    if (Poradi == 0) {
        // The new centre comes in the element frame, so it is a displacement that must be turned
        // by the element's rotation before it is added.
        double dx = NewV.xx, dy = NewV.yy;
        RotatePoint(dx, dy, Uhel);
        X += dx;
        Y += dy;
    } else if (Poradi == 1) {
        // Only the distance counts, not the direction: dragging to (3, 4) gives radius 5, and the
        // handle then shows at (5, 0).
        Polomer = std::hypot(NewV.xx, NewV.yy);
    }
}

double tKresleniKruznice::HowFar(double ax, double ay) {
    // Squared distance to the outline, not to the disc: with radius 2, the centre itself is 4
    // away.
    const double d = std::hypot(ax - X, ay - Y) - Polomer;
    return d * d;
}

void tKresleniKruznice::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOKruh(X, Y, Polomer);
}

// The absolute value keeps the length positive for a negative radius too; in the area, squaring
// does the same.
double tKresleniKruznice::SpocitejDelku(bool) { return std::fabs(Polomer) * 2 * std::numbers::pi; }

double tKresleniKruznice::SpocitejPlochu() { return Polomer * Polomer * std::numbers::pi; }

uint16_t tKresleniKruznice::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 16;
        info->KKat = 77;
        info->Info1 = FormatujHodnoty("Poloměr: %.2n m, průměr: %.2n m", {Polomer, 2 * Polomer});
        // Area and perimeter are worked out again here because SpocitejPlochu and SpocitejDelku
        // are not const. The formulas must be kept equal.
        const double plocha = Polomer * Polomer * std::numbers::pi;
        const double obvod = std::fabs(Polomer) * 2 * std::numbers::pi;
        info->Info2 = FormatujHodnoty("plocha %.2f m²", {plocha}) + QStringLiteral(", ") +
                      FormatujHodnoty("obvod %.2f m", {obvod});
    }
    return kKodKresleniKruznice;
}

void tKresleniKruznice::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    const double r = Polomer;
    // Written as a negation so that a radius that is not a number is refused along with zero and
    // negative ones.
    if (!cv || !(r > 0)) return;
    // Skips a circle whose bounding square lies more than 1 outside the canvas limits, and its
    // selection drawing with it.
    if (Kde.LimX1 - 1 > ax + r || ax - r > Kde.LimX2 + 1 || Kde.LimY1 - 1 > ay + r || ay - r > Kde.LimY2 + 1) return;
    UniBarvaBgra(Kde, 77, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (SmiSrafovat(Srafovani, Kde, Sel)) {
        // The hatching needs a polygon, so the circle is approximated with a segment count the
        // canvas picks for this radius.
        const int32_t n = Kde.DejPocetPotrebnychSegmentuKruznice(r);
        tDynAxyF& kruh = ScratchDynAxyF();
        kruh.PripravKruznici(ax, ay, r, n);
        VyplnSrafovanim(Srafovani, Kde, kruh.DoublePoints(), kruh.PocetBodu(), this, Sel);
    }
    cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKresleniKruznice::Zobraz_GL(tPlatno& Kde) {
    KresliCaruNastroje3D(Kde, ZobrazitVe3D, Barva3DBgra, X, Base, Y, 0, [this] {
        std::array<double, 128 * 3> v;
        // The first point is not repeated at the end, since GL_LINE_LOOP closes the circle. The
        // element's rotation is left out because it would not change the shape.
        for (int i = 0; i < 128; ++i) {
            const double t = i * 2 * M_PI / 128;
            v[size_t(i) * 3] = Polomer * std::sin(t), v[size_t(i) * 3 + 1] = 0,
                          v[size_t(i) * 3 + 2] = -Polomer * std::cos(t);
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_DOUBLE, 0, v.data());
        glDrawArrays(GL_LINE_LOOP, 0, 128);
        glDisableClientState(GL_VERTEX_ARRAY);
    });
}
