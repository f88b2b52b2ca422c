/*
 * Records drawing calls as entities of a drawing instead of painting them. A call creates its
 * entity, lets Hlavicka give it the layer, colour and opacity set at that moment, maps its points
 * by UpravSouradnice and hands it to the document through Pridej; pen, brush, layer and shifts
 * must therefore be set before the call. Arcs and ellipses meet in PridejElipsu, which may turn
 * them into a line. Text is first laid out by CreateTextLayout, and DrawTextLayout then writes one
 * text entity for each non-empty line.
 */
#include "dxf/dxf_canvas.h"

#include <QTextLine>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/painter_resources.h"
#include "core/plane_geometry.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_texts.h"

namespace {

constexpr double kDvePi = 6.283185307179586;
constexpr double kStupnuNaRadian = 57.29577951308232;

/// An angle in [0, 2π).
double VRozsahuKruhu(double a) {
    // fmod keeps the sign of its argument, so a negative remainder is moved up one turn: -π/2
    // becomes 3π/2.
    a = std::fmod(a, kDvePi);
    return a < 0 ? a + kDvePi : a;
}

}  // namespace

// ---- text layout ----

tUniCanvasTextLayout_DXF::tUniCanvasTextLayout_DXF(tPlatno* aPlatno, const tUniTextLayoutParams& p)
    : tUniCanvasTextLayout(aPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle),
      Text(p.Text), FontName(p.FontFamily.isEmpty() ? QStringLiteral("Arial") : p.FontFamily),
      FontHeight(p.FontSize), Bold(p.Bold), Italic(p.Italic), Underline(p.Underline),
      AlignX(p.HorizontalAlignment), AlignY(p.VerticalAlignment), LineSpacing(p.LineSpacing > 0 ? p.LineSpacing : 1),
      fRozvrzeni(aPlatno, p, nullptr) {}

// ---- canvas ----

tDxfCanvas::tDxfCanvas(tDxf* aDxf, tPlatno* aPlatno) : tUniCanvas(aPlatno), fDxf(aDxf) {}

void tDxfCanvas::ObnovPriznaky() {
    // UpravSouradnice tests these flags instead of the values, so each setter has to refresh them;
    // otherwise a new shift or rotation would be skipped.
    fUpravyVlastni = fPosunX != 0 || fPosunY != 0 || fPosunZ != 0 || fOtoceniRad != 0;
    fUpravy = fUpravyVlastni || fUpravyPlatno;
}

void tDxfCanvas::SetPosunX(double v) {
    fPosunX = v;
    ObnovPriznaky();
}
void tDxfCanvas::SetPosunY(double v) {
    fPosunY = v;
    ObnovPriznaky();
}
void tDxfCanvas::SetPosunZ(double v) {
    fPosunZ = v;
    ObnovPriznaky();
}
void tDxfCanvas::SetOtoceniRad(double v) {
    fOtoceniRad = v;
    // Kept with the angle, so that mapping a point needs no trigonometry; the angle must be
    // changed through this setter.
    fOtoceniSin = std::sin(v);
    fOtoceniCos = std::cos(v);
    ObnovPriznaky();
}
void tDxfCanvas::SetUpravyPlatno(bool v) {
    fUpravyPlatno = v;
    ObnovPriznaky();
}

void tDxfCanvas::UpravSouradnice(double OldX, double OldY, double& NewX, double& NewY) const {
    double x = OldX, y = OldY;
    if (fUpravy) {
        // The target's own transformation comes first, and its result is then rotated about the
        // origin and shifted. Swapping the steps would rotate the shift as well.
        if (fUpravyPlatno && fPlatno) fPlatno->TransMonXyDouble(OldX, OldY, x, y);
        if (fUpravyVlastni) {
            // Both results are made from the old x and y before either is replaced. With a quarter
            // turn and a shift of (10, 0), the point (1, 0) goes to (10, 1).
            const double nx = x * fOtoceniCos - y * fOtoceniSin + fPosunX;
            const double ny = y * fOtoceniCos + x * fOtoceniSin + fPosunY;
            x = nx;
            y = ny;
        }
    }
    NewX = x;
    NewY = y;
}

void tDxfCanvas::Hlavicka(tDxfEntity& e, TColor aBarva) const {
    // An index outside the layer table (an element of a layer the project
    // no longer has) puts the entity on layer "0" rather than failing the export.
    const int n = fDxf->Layers.Count();
    if (fAktVrstva >= 0 && fAktVrstva < n) {
        e.Layer = fDxf->Layers.GetItem(fAktVrstva);
    } else {
        // A drawing without a layer "0" leaves the entity with no layer.
        const int nula = fDxf->Layers.GetLayerNr(QStringLiteral("0"));
        e.Layer = nula >= 0 ? fDxf->Layers.GetItem(nula) : nullptr;
    }
    // 256 is the colour index for "by layer"; otherwise the nearest palette index is stored, with
    // the exact colour beside it in ColorRgb.
    e.Color = fBarvaDleHladiny ? 256 : int16_t(NearestAciColor(aBarva));
    e.ColorRgb = aBarva & 0xFFFFFF;
    e.SetOpacitySingle(fOpacity);
}

// The document's list takes over the ownership, so an entity has to be complete before it comes
// here.
void tDxfCanvas::Pridej(std::unique_ptr<tDxfEntity> e) { fDxf->Entities.Add(std::move(e)); }

void tDxfCanvas::Line(double x1, double y1, double x2, double y2) { Line3D(x1, y1, 0, x2, y2, 0); }

void tDxfCanvas::Line3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    auto e = std::make_unique<tDxfLine>(&fDxf->Entities, fDxf);
    Hlavicka(*e, XXPen.GetColor());
    UpravSouradnice(x1, y1, e->St.x, e->St.y);
    UpravSouradnice(x2, y2, e->En.x, e->En.y);
    // The mapping covers x and y; the heights go in as given.
    e->St.z = z1;
    e->En.z = z2;
    Pridej(std::move(e));
}

void tDxfCanvas::Point(double x1, double y1) { Point3D(x1, y1, 0); }

void tDxfCanvas::Point3D(double x1, double y1, double z1) {
    auto e = std::make_unique<tDxfPoint>(&fDxf->Entities, fDxf);
    Hlavicka(*e, XXPen.GetColor());
    UpravSouradnice(x1, y1, e->Center.x, e->Center.y);
    e->Center.z = z1;
    Pridej(std::move(e));
}

void tDxfCanvas::Triangle3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                            double y3, double z3) {
    auto e = std::make_unique<tDxf3DFace>(&fDxf->Entities, fDxf);
    // A face is a filled shape and takes the brush colour, where lines and points take the pen's.
    Hlavicka(*e, Brush.GetColor());
    const double b[3][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    for (int i = 0; i < 4; ++i) {
        // A face has four corners, so the third point is used again for the fourth, which makes it
        // a triangle.
        const double* p = b[std::min(i, 2)];
        UpravSouradnice(p[0], p[1], e->Corners[size_t(i)].x, e->Corners[size_t(i)].y);
        e->Corners[size_t(i)].z = p[2];
    }
    Pridej(std::move(e));
}

// The centre and the axis come already mapped, the axis as a vector from the centre. aOd and aDo
// are ellipse parameters in radians counted from that axis, and aPomer is the length of the other
// axis relative to it.
void tDxfCanvas::PridejElipsu(const tDxfVector& aStred, tDxfVector aOsa, double aPomer, double aOd, double aDo,
                              TColor aBarva) {
    if (!std::isfinite(aPomer) || !std::isfinite(aOd) || !std::isfinite(aDo)) return;
    aPomer = std::fabs(aPomer);
    // The tolerance lets a full turn spoilt by rounding still count as whole; folded into one
    // turn, its two ends would otherwise meet and leave an arc of no length.
    const bool cela = std::fabs(aDo - aOd) >= kDvePi - 1e-12;
    // A drawing file wants the major axis to be the longer one, so the ratio
    // never exceeds 1: when the other axis is longer, it (the first turned a
    // quarter anticlockwise, scaled by the ratio) becomes the major one and
    // the parameters move back by a quarter turn, which leaves every point of
    // the curve where it was.
    if (aPomer > 1) {
        // For example the axis (2, 0) with ratio 3 becomes (0, 6) with ratio 1/3, and parameter 0
        // becomes -π/2, which still gives the point (2, 0) from the centre.
        aOsa = {-aOsa.y * aPomer, aOsa.x * aPomer, 0};
        aPomer = 1 / aPomer;
        aOd -= kDvePi / 4;
        aDo -= kDvePi / 4;
    }
    const double delka = std::hypot(aOsa.x, aOsa.y);
    // Written as a negation so that a length that is not a number leaves here too.
    if (!(delka > 0)) return;  // no extent: nothing to draw
    if (aPomer < 1e-6) {
        // flat: the curve runs along its major axis between the extremes of the cosine over the arc
        const double konec = cela ? aOd + kDvePi : aOd + VRozsahuKruhu(aDo - aOd);
        // The ends give the first guess of the extent, and an extreme passed on the way widens it.
        // From π/4 to 3π/2 the cosines are 0.707 and 0, but the arc passes π, so the line runs
        // from -1 to 0.707 of the axis.
        double od = std::min(std::cos(aOd), std::cos(konec)), po = std::max(std::cos(aOd), std::cos(konec));
        const auto obsahuje = [&](double uhel) {  // an angle uhel + 2kπ lies on the arc
            // Takes the first occurrence of the angle at or after the start and tests whether it
            // comes before the end.
            return std::ceil((aOd - uhel) / kDvePi) * kDvePi + uhel <= konec;
        };
        if (obsahuje(0)) po = 1;
        if (obsahuje(kDvePi / 2)) od = -1;
        auto l = std::make_unique<tDxfLine>(&fDxf->Entities, fDxf);
        Hlavicka(*l, aBarva);
        l->St = {aStred.x + aOsa.x * od, aStred.y + aOsa.y * od, 0};
        l->En = {aStred.x + aOsa.x * po, aStred.y + aOsa.y * po, 0};
        Pridej(std::move(l));
        return;
    }
    auto e = std::make_unique<tDxfEllipse>(&fDxf->Entities, fDxf);
    Hlavicka(*e, aBarva);
    e->Center = aStred;
    e->MajorAxis = aOsa;
    e->Ratio = aPomer;
    // parameters in [0, 2π), a whole ellipse from 0 to 2π
    e->StartAngle = cela ? 0 : VRozsahuKruhu(aOd);
    // An arc that crosses zero gets an end smaller than its start: 3π/2 to 5π/2 is stored as 3π/2
    // and π/2.
    e->EndAngle = cela ? kDvePi : VRozsahuKruhu(aDo);
    Pridej(std::move(e));
}

void tDxfCanvas::Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                     double EndAngle) {
    tDxfVector stred;
    UpravSouradnice(CenterX, CenterY, stred.x, stred.y);
    double ax = 0, ay = 0;
    // Handled apart because the ratio below divides by RadiusX.
    if (RadiusX == 0) {
        // no x radius: the axis along y is the only one the arc has
        UpravSouradnice(CenterX, CenterY + RadiusY, ax, ay);
        // The parameters move back a quarter turn because they now count from the y axis: sin(t)
        // equals cos(t - π/2). The ratio 0 makes the result a line.
        PridejElipsu(stred, {ax - stred.x, ay - stred.y, 0}, 0, StartAngle - kDvePi / 4, EndAngle - kDvePi / 4,
                     XXPen.GetColor());
        return;
    }
    // The end of the radius is mapped as a point and the mapped centre subtracted, so the shift
    // cancels out and the rotation stays in the axis.
    UpravSouradnice(CenterX + RadiusX, CenterY, ax, ay);
    PridejElipsu(stred, {ax - stred.x, ay - stred.y, 0}, RadiusY / RadiusX, StartAngle, EndAngle, XXPen.GetColor());
}

void tDxfCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    double ax, ay, bx, by;
    UpravSouradnice(x1, y1, ax, ay);
    UpravSouradnice(x2, y2, bx, by);
    const double cx = (ax + bx) / 2, cy = (ay + by) / 2;
    // A box whose sides differ by less than 0.01 gives a plain circle.
    if (std::fabs(w - h) < 0.01) {
        auto e = std::make_unique<tDxfCircle>(&fDxf->Entities, fDxf);
        Hlavicka(*e, XXPen.GetColor());
        e->Center = {cx, cy, 0};
        // The diagonal of a square is its side times √2, so half the side is the radius: a 10 by
        // 10 box has a diagonal of 14.14 and a radius of 5. Measuring between mapped corners makes
        // it independent of rotation.
        e->Radius = std::hypot(bx - ax, by - ay) / std::sqrt(2.0) / 2;
        Pridej(std::move(e));
        return;
    }
    double mx, my;
    // Without a width h / w cannot be formed; the axis runs to the middle of the y2 edge instead,
    // and the full turn with ratio 0 gives a line over the whole height.
    if (w == 0) {
        UpravSouradnice((x1 + x2) / 2, y2, mx, my);
        PridejElipsu({cx, cy, 0}, {mx - cx, my - cy, 0}, 0, 0, kDvePi, XXPen.GetColor());
        return;
    }
    UpravSouradnice(x2, (y1 + y2) / 2, mx, my);
    // A box taller than wide gives a ratio over 1, which PridejElipsu settles by exchanging the
    // axes.
    PridejElipsu({cx, cy, 0}, {mx - cx, my - cy, 0}, h / w, 0, kDvePi, XXPen.GetColor());
}

void tDxfCanvas::PolyLine(const tVectorD2* Body, int32_t PocetBodu) {
    if (!Body || PocetBodu <= 0) return;
    auto e = std::make_unique<tDxfPolyLine>(&fDxf->Entities, fDxf);
    Hlavicka(*e, XXPen.GetColor());
    // The polyline is stored as open, so a closed figure has to repeat its first point at the end,
    // as Polygon does.
    e->Flags = 0;
    for (int32_t i = 0; i < PocetBodu; ++i) {
        auto v = std::make_unique<tDxfVertex>(e.get(), fDxf);
        // The vertices carry copies of the polyline's attributes, so its header must be filled in
        // before this loop.
        v->Layer = e->Layer;
        v->Color = e->Color;
        v->ColorRgb = e->ColorRgb;
        v->Opacity = e->Opacity;
        UpravSouradnice(Body[i].X, Body[i].Y, v->Point.x, v->Point.y);
        e->Vertices.Add(std::move(v));
    }
    Pridej(std::move(e));
}

void tDxfCanvas::Polygon(const tVectorD2* Body, int32_t PocetBodu) {
    if (!Body || PocetBodu < 2) return;
    // The ends are compared exactly; points that differ by a rounding error count as open and get
    // a closing point.
    const bool otevreny = Body[0].X != Body[PocetBodu - 1].X || Body[0].Y != Body[PocetBodu - 1].Y;
    // Without a fill just the outline is drawn, in the pen colour: an open triangle goes on as
    // four points. With one, a solid hatch in the brush colour is made, without an outline.
    if (Brush.GetStyle() == tUniBrush::bsClear) {
        std::vector<tVectorD2> kopie(Body, Body + PocetBodu);
        if (otevreny) kopie.push_back(Body[0]);
        PolyLine(kopie.data(), int32_t(kopie.size()));
        return;
    }
    auto e = std::make_unique<tDxfHatch>(&fDxf->Entities, fDxf);
    Hlavicka(*e, Brush.GetColor());
    e->SolidFill = true;
    auto b = std::make_unique<tDxfHatchBoundary_Polyline>();
    b->IsClosed = true;
    for (int32_t i = 0; i < PocetBodu; ++i) {
        tDxfHatchBoundary_Polyline::tVrchol v;
        UpravSouradnice(Body[i].X, Body[i].Y, v.x, v.y);
        b->Vertices.push_back(v);
    }
    // The vertex copied is already mapped; mapping it again would move it twice. At least two
    // points are there by the test at the start.
    if (otevreny) b->Vertices.push_back(b->Vertices.front());
    e->Boundaries.push_back(std::move(b));
    Pridej(std::move(e));
}

std::unique_ptr<tUniCanvasTextLayout> tDxfCanvas::CreateTextLayout(const tUniTextLayoutParams& p) {
    // A size that is not positive or a missing target gives nullptr, which the caller must test
    // for.
    if (p.FontSize <= 0 || !fPlatno) return nullptr;
    return std::make_unique<tUniCanvasTextLayout_DXF>(fPlatno, p);
}

void tDxfCanvas::DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double) {
    // Layouts of another class lack the font and text kept here, so they are passed over without
    // drawing.
    auto* L = dynamic_cast<tUniCanvasTextLayout_DXF*>(&aTextLayout);
    if (!L || L->Text.isEmpty() || !fPlatno) return;
    const QTextLayout& tl = L->TextLayout();
    const QString text = tl.text();
    const double F = L->FontHeight;
    // A text in a box of some height stands in it as the layout put its
    // lines there (the block's top below the anchor by the metrics); a text
    // without one stands on its anchor (bottom) or hangs from it.
    const tUniCanvasTextMetrics m = L->Metrics();
    const bool vBoxu = L->VyskaPole != 0 && m.Ready && (L->AlignY == 1 || L->AlignY == 2);
    double dy = 0;
    for (int i = 0; i < tl.lineCount(); ++i) {
        const QTextLine line = tl.lineAt(i);
        QString s = text.mid(line.textStart(), line.textLength());
        while (!s.isEmpty() && (s.back() == QChar::LineSeparator || s.back() == QLatin1Char('\n'))) s.chop(1);
        // the line step of the layout, in plan units
        const double h = std::fabs(F * L->LineSpacing);
        // An empty line makes no entity, but the step at the end of the loop still counts it, so
        // blank lines keep their height.
        if (!s.isEmpty()) {
            auto e = std::make_unique<tDxfText>(&fDxf->Entities, fDxf);
            Hlavicka(*e, Barva);
            double x = L->X1;
            e->JustHor = 0;
            if (L->AlignX == 1) {
                // The anchor moves with the alignment: for a box from 100 with width 40 a centred
                // text is anchored at 120, a right-aligned one at 140.
                x = L->X1 + L->SirkaPole / 2;
                e->JustHor = 1;
            } else if (L->AlignX == 2) {
                x = L->X1 + L->SirkaPole;
                e->JustHor = 2;
            }
            // y is the top of the line, as JustVert 3 means top alignment. Outside a box, AlignY 1
            // puts that top one line step above the anchor, so the first line stands on it.
            double y = vBoxu ? L->Y1 + (m.Top - L->MetrikyY1()) : (L->AlignY == 1 ? L->Y1 + h : L->Y1);
            e->JustVert = 3;
            e->Height = F;
            // "%%u" switches underlining on within one text entity, so each line needs its own.
            e->Text = L->Underline ? QStringLiteral("%%u") + s : s;
            // Mapping moves just the points, so the canvas rotation has to be added to the angle
            // of the text here; the entity takes degrees.
            e->Rotation = (fUpravy ? L->UhelRad + fOtoceniRad : L->UhelRad) * kStupnuNaRadian;
            bool tucne = L->Bold, kurziva = L->Italic;
            {
                TRPainterFont font;
                font.SetName(L->FontName);
                font.SetStyle(L->Bold, L->Italic);
                font.SetHeight(float(F));
                const TRPainterFontMetrics& m = font.Metrics(96);
                // The entity's height is that of capitals, not the font size: with a coefficient
                // of 0.7, size 10 gives 7. The top moves down by the matching offset.
                e->Height = F * m.CoefficientForCapHeight;
                y -= m.OffsetForCapHeight * F;
                // The style is looked up by what the font found really has, which may differ from
                // the bold and italic asked for.
                tucne = m.RealWeight >= 500;
                kurziva = m.RealItalic;
            }
            y += dy;
            double px = x, py = y;
            // The point turns about the layout's anchor first and goes through the canvas mapping
            // after that, the same order as for the start point below.
            RotatePointAround(L->X1, L->Y1, px, py, L->UhelRad);
            UpravSouradnice(px, py, e->En.x, e->En.y);
            double ox = 0, oy = 0;
            {
                // A second layout of this one line, at the origin and without wrapping, is made
                // just to measure its width.
                tUniTextLayoutParams p = TextLayoutAt(0, 0, F, L->UhelRad, 0, 0, L->FontName, s, tucne, kurziva);
                p.Zalamovani = zlNezalamovat;
                auto docasny = CreateTextLayout(p);
                const tUniCanvasTextMetrics m = docasny ? docasny->Metrics() : tUniCanvasTextMetrics{};
                if (m.Ready) {
                    ox = L->AlignX == 1 ? -m.Width / 2 : L->AlignX == 2 ? -m.Width : 0;
                    oy = L->AlignY == 1 ? -e->Height : 0;
                }
            }
            double sx = x + ox, sy = y + oy;
            RotatePointAround(L->X1, L->Y1, sx, sy, L->UhelRad);
            UpravSouradnice(sx, sy, e->St.x, e->St.y);
            // When no style is found, the entity keeps the style name it was created with.
            if (tDxfStyle* st = fDxf->Styles.GetStyleByParameters(L->FontName, tucne, kurziva, true))
                e->StyleName = st->Name;
            Pridej(std::move(e));
        }
        // y grows upwards, so the next line lies one step lower.
        dy -= h;
    }
}
