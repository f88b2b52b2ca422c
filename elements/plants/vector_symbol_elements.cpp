/*
 * Implements the circle, polyline and curve of a vector symbol and the list that owns them.
 * Geometry stays in symbol units and passes through a matrix only for drawing. Editing works with
 * point numbers counted from 1: InitData starts an element, Kliknul picks or adds a point, Tahne
 * moves it, and DokoncilTazeni may drop a chain point that ended next to its neighbour. Distances
 * and their limits are compared as squares. For snapping, each element offers a point and the list
 * takes the nearest. Put and Get have to agree on the field order, also because Assign copies
 * through them.
 */
#include "elements/plants/vector_symbol_elements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/curve_flattening.h"
#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "elements/plants/kinded_records.h"
#include "elements/plants/plan_symbol.h"

namespace {

// Version codes of the element record's layout.
constexpr uint16_t kPosledniBezSrafovani = 6178;  // up to here: no hatching fields, 4 extra bytes per entry
// Versions 6179 to 6252 have the hatching fields but no line colour: a record of version 6200 sets
// Srafovat and SrafovaniBarva and leaves CaraBarva as it was.
constexpr uint16_t kPrvniSBarvouCary = 6253;

double Sqr(double x) { return x * x; }
double VzdalenostSqr(double x1, double y1, double x2, double y2) { return Sqr(x1 - x2) + Sqr(y1 - y2); }

/// The nearest point of the segment a-b to p, end points included.
tVectorD2 NejblizsiBodUsecky(const tVectorD2& a, const tVectorD2& b, double px, double py) {
    tVectorD2 q;
    double d2;
    NearestPointOnSegment(px, py, a.X, a.Y, b.X, b.Y, q.X, q.Y, d2);
    return q;
}

bool MaSrafovani(const tSrafovaniVPudoryseObj* Srafovani) {
    return Srafovani && Srafovani->Typ != tSrafovaniVPudoryseObj::kZadne;
}

/// Fills the polygon with the hatching (a symbol gives no colours of its own).
void VyplnSrafou(tPlatno& Kde, tSrafovaniVPudoryseObj& Srafovani, const tVectorD2* Body, int32_t Pocet) {
    VyplnSrafovanim(Srafovani, Kde, Body, Pocet, nullptr, false);
}

// The clear brush keeps Ellipse from filling its interior, which would cover hatching drawn before
// the outline.
void PeroProObrys(tUniCanvas& c) {
    c.Brush.SetStyle(tUniBrush::bsClear);
    c.XXPen.SetStyle(tRPen::psSolid);
}

void UsekNaCanvas(tPlatno* Kde, void*, int, double x1, double y1, double x2, double y2) {
    Kde->UniCanvas->Line(x1, y1, x2, y2);
}

void UsekDoBufferu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* buffer = static_cast<tDynAxyF*>(Ctx);
    buffer->LineTo(x1, y1);
    buffer->LineTo(x2, y2);
}

// Joins the pieces into one chain: a start equal to the last stored point is left out, so the
// pieces A-B and B-C give three points, not four.
void UsekDoVektoru(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* body = static_cast<std::vector<tVectorD2>*>(Ctx);
    if (body->empty() || body->back() != tVectorD2{x1, y1}) body->push_back({x1, y1});
    body->push_back({x2, y2});
}

/// Runs the pieces of the curve through the callback: a quadratic curve from
/// each midpoint of the control polygon to the next, with the vertices as
/// control points. A curve whose first and last vertex are equal is closed.
void ProjdiKrivku(const std::vector<tVectorD2>& v, tPlatno* Kde, double Tolerance, void* Ctx,
                  tSegmentCallback Callback) {
    const int32_t n = int32_t(v.size());
    if (n < 2) return;
    auto V = [&](int32_t k) { return v[size_t(k - 1)]; };  // 1-based
    auto Stred = [](const tVectorD2& a, const tVectorD2& b) { return tVectorD2{(a.X + b.X) / 2, (a.Y + b.Y) / 2}; };
    const bool uzavrena = V(1) == V(n);
    tVectorD2 S;
    int32_t i;
    // A closed curve starts halfway between its last distinct vertex and the first. With the
    // vertices A, B, C, A it leaves the midpoint of C and A, bends at A, B and C in turn and
    // returns to that midpoint.
    if (uzavrena) {
        S = Stred(V(n - 1), V(1));
        i = 1;
    } else {
        S = V(1);
        i = 2;
    }
    // The body must run once even for two open vertices, where i = 2 already equals n; control and
    // end point are then both V(2), which gives a straight line. Four open vertices give two
    // pieces: V(1) to the midpoint of V(2) and V(3), then on to V(4).
    do {
        const tVectorD2 C = V(i);
        const int32_t j = i + 1 > n ? n : i + 1;
        const tVectorD2 E = (i < n - 1 || uzavrena) ? Stred(C, V(j)) : V(j);
        FlattenVisibleQuadraticBezier(*Kde, Ctx, 0, S.X, S.Y, C.X, C.Y, E.X, E.Y, Tolerance, Callback);
        S = E;
        ++i;
    } while (i < n);
}

}  // namespace

// ---- base ----

void tElementObecny::Put(tStream& s) const {
    s.WriteByte(uint8_t(fTypElementu));
    s.WriteByte(Srafovat);
    s.WriteUInt32(SrafovaniBarva);
    s.WriteUInt32(CaraBarva);
}

// Derived classes call this before reading their own data, mirroring Put. Fields that the version
// lacks are not touched.
void tElementObecny::Get(tStream& s, uint16_t Verze) {
    s.ReadByte();  // the kind again
    if (Verze > kPosledniBezSrafovani) {
        Srafovat = s.ReadByte();
        SrafovaniBarva = s.ReadUInt32();
    }
    if (Verze >= kPrvniSBarvouCary) CaraBarva = s.ReadUInt32();
}

// The radius comes from the canvas and does not pass through the matrix, so the mark does not grow
// with the symbol.
void tElementObecny::ZobrazBod(tPlatno& Kde, double xx, double yy, uint8_t typ) {
    if (typ != 0) return;
    const double r = Kde.ZakladniVelikostSymbolu;
    Kde.UniCanvas->Ellipse(xx - r, yy + r, xx + r, yy - r);
}

void tElementObecny::ZobrazBody(tPlatno& Kde, const tMatrixD3& Matice, const std::vector<tVectorD2>& aBody) {
    for (const tVectorD2& b : aBody) {
        const tVectorD2 p = Matice * b;
        ZobrazBod(Kde, p.X, p.Y, 0);
    }
}

// The far point is the answer of an element that has nothing to snap to.
void tElementObecny::PrichytBod(double& BodX, double& BodY, int32_t) const {
    BodX = kDalekyBod;
    BodY = kDalekyBod;
}

// ---- circle ----

void tElementKruznice::Put(tStream& s) const {
    tElementObecny::Put(s);
    s.WriteDouble(Data.xx);
    s.WriteDouble(Data.yy);
    s.WriteDouble(Data.r);
}

void tElementKruznice::Get(tStream& s, uint16_t Verze) {
    tElementObecny::Get(s, Verze);
    Data.xx = s.ReadDouble();
    Data.yy = s.ReadDouble();
    Data.r = s.ReadDouble();
}

QString tElementKruznice::DejNazevElementu() const { return QStringLiteral("Kružnice"); }

void tElementKruznice::Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool, tSrafovaniVPudoryseObj* Srafovani,
                              int32_t AktBod) {
    tUniCanvas& c = *Kde.UniCanvas;
    const tVectorD2 stred = Matice * tVectorD2{Data.xx, Data.yy};
    // One factor scales the radius, so the matrix has to scale X and Y alike, as the one built by
    // tNormalniZnacka::Zobraz does.
    const double r = Data.r * Matice.GetScaleX();
    if (Srafovat && MaSrafovani(Srafovani)) {
        tDynAxyF& buffer = ScratchDynAxyF();
        buffer.PripravKruznici(stred.X, stred.Y, r, Kde.DejPocetPotrebnychSegmentuKruznice(r));
        VyplnSrafou(Kde, *Srafovani, buffer.DoublePoints(), buffer.PocetBodu());
    }
    PeroProObrys(c);
    c.Ellipse(stred.X - r, stred.Y + r, stred.X + r, stred.Y - r);
    // Only the radius is stored, not the place where it was dragged, so its handle is shown at the
    // point (xx + r, yy). A negative AktBod means drawing without handles.
    if (AktBod >= 0) ZobrazBody(Kde, Matice, {{Data.xx, Data.yy}, {Data.xx + Data.r, Data.yy}});
}

// The circle starts with zero radius and point 2 active, so the drag that follows pulls out the
// radius.
void tElementKruznice::InitData(double xx, double yy, int32_t& bod) {
    Data = {xx, yy, 0};
    bod = 2;
}

// Point 1 is the centre and point 2 stands for the whole circumference. With radius 1, a position
// 0.4 from the centre compares 0.16 with 0.36 and gives 1; at 0.6 the values swap and it gives 2.
// A tie goes to the circumference.
double tElementKruznice::DejVzdalenostSqr(double xx, double yy, bool, int32_t& Bod) const {
    const double d2 = VzdalenostSqr(xx, yy, Data.xx, Data.yy);
    const double e = Sqr(std::sqrt(d2) - Data.r);
    Bod = d2 < e ? 1 : 2;
    return std::min(d2, e);
}

// The limit is a squared distance too; bod 0 reports that the click missed the circle.
void tElementKruznice::Kliknul(double xx, double yy, double lim, int32_t& bod) {
    int32_t nejblizsi = 0;
    const double d = DejVzdalenostSqr(xx, yy, false, nejblizsi);
    bod = lim < d ? 0 : nejblizsi;
}

// Moving the centre keeps the radius; dragging point 2 sets the radius to the distance from the
// centre.
void tElementKruznice::Tahne(double xx, double yy, int32_t& bod) {
    if (bod == 1) {
        Data.xx = xx;
        Data.yy = yy;
    } else if (bod == 2) {
        Data.r = std::sqrt(VzdalenostSqr(xx, yy, Data.xx, Data.yy));
    }
}

bool tElementKruznice::JeDegenerovany() const { return std::abs(Data.r) <= 1e-5; }

// Offers the centre or the nearest point of the circumference, whichever is closer. With the
// centre left out, nejD is still infinite, so the circumference wins.
void tElementKruznice::PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const {
    const double px = BodX, py = BodY;
    double nejX = kDalekyBod, nejY = kDalekyBod, nejD = std::numeric_limits<double>::infinity();
    if (aVynechatBod != 1) {
        nejX = Data.xx;
        nejY = Data.yy;
        nejD = VzdalenostSqr(px, py, nejX, nejY);
    }
    if (aVynechatBod != 2) {
        double kx, ky;
        NearestPointOnCircle(px, py, Data.xx, Data.yy, Data.r, kx, ky);
        if (VzdalenostSqr(px, py, kx, ky) < nejD) {
            nejX = kx;
            nejY = ky;
        }
    }
    BodX = nejX;
    BodY = nejY;
}

// ---- point chains ----

void tElementCara0::Put(tStream& s) const {
    tElementObecny::Put(s);
    s.WriteInt32(PocetBodu());
    for (const tVectorD2& b : Body) {
        s.WriteDouble(b.X);
        s.WriteDouble(b.Y);
    }
}

void tElementCara0::Get(tStream& s, uint16_t Verze) {
    tElementObecny::Get(s, Verze);
    // 16 bytes is the size of one point: two doubles.
    const int32_t n = s.ReadCount(16);
    Body.resize(size_t(n));
    for (tVectorD2& b : Body) {
        b.X = s.ReadDouble();
        b.Y = s.ReadDouble();
    }
}

// Both points start at the same place; the active second one is then dragged away from the first.
void tElementCara0::InitData(double xx, double yy, int32_t& bod) {
    Body.assign(2, tVectorD2{xx, yy});
    bod = 2;
}

// With JenOdBodu the distance is to the vertices, otherwise to the segments, and Bod is then the
// segment's later point. For (0,0), (1,0), (1,1) and the position (1, 0.5) the second segment is
// at distance 0, so Bod is 3. An empty chain leaves Bod unset.
double tElementCara0::DejVzdalenostSqr(double xx, double yy, bool JenOdBodu, int32_t& Bod) const {
    if (Body.empty()) return kDalekyBod;
    double nej = VzdalenostSqr(xx, yy, Body[0].X, Body[0].Y);
    Bod = 1;
    for (size_t k = 1; k < Body.size(); ++k) {
        double d;
        if (JenOdBodu) {
            d = VzdalenostSqr(xx, yy, Body[k].X, Body[k].Y);
        } else {
            const tVectorD2 p = NejblizsiBodUsecky(Body[k - 1], Body[k], xx, yy);
            d = VzdalenostSqr(xx, yy, p.X, p.Y);
        }
        if (d < nej) {
            nej = d;
            Bod = int32_t(k + 1);
        }
    }
    return nej;
}

// A vertex within the limit is picked for dragging. Otherwise the click lengthens the chain at its
// nearer end, and the new vertex becomes the active one.
void tElementCara0::Kliknul(double xx, double yy, double lim, int32_t& bod) {
    int32_t nejblizsi = 0;
    if (!(lim < DejVzdalenostSqr(xx, yy, true, nejblizsi))) {
        bod = nejblizsi;
        return;
    }
    if (Body.size() >= 2 && VzdalenostSqr(xx, yy, Body.front().X, Body.front().Y) <
                                VzdalenostSqr(xx, yy, Body.back().X, Body.back().Y)) {
        // Inserting in front raises the numbers of all the existing points by one.
        Body.insert(Body.begin(), tVectorD2{xx, yy});
        bod = 1;
    } else {
        Body.push_back({xx, yy});
        bod = PocetBodu();
    }
}

void tElementCara0::Tahne(double xx, double yy, int32_t& bod) {
    if (bod >= 1 && bod <= PocetBodu()) Body[size_t(bod - 1)] = {xx, yy};
}

// Removes the released point when it lies closer to a neighbour than the limit: with Lim 0.01 and
// a neighbour 0.05 away, 0.0025 is below it and the point goes. In a chain of three or more points
// the first and last are not neighbours, so dropping one on the other closes the chain instead of
// deleting the point.
void tElementCara0::DokoncilTazeni(int32_t Bod, double Lim) {
    if (Bod < 1 || Bod > PocetBodu()) return;
    const size_t k = size_t(Bod - 1);
    double d = std::numeric_limits<double>::infinity();
    if (k > 0) d = VzdalenostSqr(Body[k].X, Body[k].Y, Body[k - 1].X, Body[k - 1].Y);
    if (k + 1 < Body.size()) d = std::min(d, VzdalenostSqr(Body[k].X, Body[k].Y, Body[k + 1].X, Body[k + 1].Y));
    if (Lim > d) OdstranBod(Bod);
}

bool tElementCara0::JeDegenerovany() const {
    if (Body.size() < 2) return true;
    return std::all_of(Body.begin(), Body.end(), [&](const tVectorD2& b) {
        return std::abs(b.X - Body[0].X) <= 1e-5 && std::abs(b.Y - Body[0].Y) <= 1e-5;
    });
}

// The squared limit 1e-8 allows a gap of 1e-4 symbol units between the ends. Two points cannot
// enclose an area, hence at least three.
bool tElementCara0::JeUzavreny() const {
    return Body.size() >= 3 && VzdalenostSqr(Body.front().X, Body.front().Y, Body.back().X, Body.back().Y) <= 1e-8;
}

void tElementCara0::OdstranBod(int32_t Poradi) {
    if (Poradi >= 1 && Poradi <= PocetBodu()) Body.erase(Body.begin() + (Poradi - 1));
}

void tElementCara0::PridejBody(int32_t PocetNovych) {
    if (PocetNovych > 0) Body.resize(Body.size() + size_t(PocetNovych));
}

// PredBod is the number of points that stay in front of the new ones: 0 inserts at the start,
// PocetBodu() at the end, and after 2 the new points are numbered from 3. The caller has to fill
// in their coordinates.
void tElementCara0::VlozBody(int32_t PredBod, int32_t PocetNovych) {
    if (PocetNovych <= 0 || PredBod < 0 || PredBod > PocetBodu()) return;
    Body.insert(Body.begin() + PredBod, size_t(PocetNovych), tVectorD2{});
}

std::vector<tVectorD2> tElementCara0::TransformovaneBody(const tMatrixD3& Matice) const {
    std::vector<tVectorD2> t;
    Matice.TransformVectors(Body, t);
    return t;
}

// ---- polyline ----

QString tElementCara::DejNazevElementu() const { return QStringLiteral("Čára"); }

void tElementCara::Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool, tSrafovaniVPudoryseObj* Srafovani,
                          int32_t AktBod) {
    tUniCanvas& c = *Kde.UniCanvas;
    const std::vector<tVectorD2> t = TransformovaneBody(Matice);
    // Hatching needs a closed outline and goes first, so that the line is drawn over it.
    if (Srafovat && JeUzavreny() && MaSrafovani(Srafovani)) VyplnSrafou(Kde, *Srafovani, t.data(), int32_t(t.size()));
    PeroProObrys(c);
    if (!t.empty()) c.PolyLine(t.data(), int32_t(t.size()));
    if (AktBod >= 0) ZobrazBody(Kde, Matice, Body);
}

void tElementCara::PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const {
    if (Body.size() < 2) {
        tElementObecny::PrichytBod(BodX, BodY, aVynechatBod);
        return;
    }
    const double px = BodX, py = BodY;
    double nejX = kDalekyBod, nejY = kDalekyBod;
    double a = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k + 1 < Body.size(); ++k) {
        // Segments that touch the left-out point are skipped, since they move along with it.
        if (int32_t(k + 1) == aVynechatBod || int32_t(k + 2) == aVynechatBod) continue;
        const tVectorD2 p = NejblizsiBodUsecky(Body[k], Body[k + 1], px, py);
        const double d = VzdalenostSqr(px, py, p.X, p.Y);
        if (d < a) {
            a = d;
            nejX = p.X;
            nejY = p.Y;
        }
    }
    // A vertex is preferred to a point inside a segment while it is less than three times as far,
    // 9 being 3 squared. With the segment at distance 1, a vertex at 2.9 wins (8.41 < 9) and one
    // at 3.1 does not (9.61).
    a *= 9;
    for (size_t k = 0; k < Body.size(); ++k) {
        if (int32_t(k + 1) == aVynechatBod) continue;
        const double d = VzdalenostSqr(px, py, Body[k].X, Body[k].Y);
        if (d < a) {
            a = d;
            nejX = Body[k].X;
            nejY = Body[k].Y;
        }
    }
    BodX = nejX;
    BodY = nejY;
}

// ---- curve ----

QString tElementKrivka::DejNazevElementu() const { return QStringLiteral("Křivka"); }

void tElementKrivka::Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool, tSrafovaniVPudoryseObj* Srafovani,
                            int32_t AktBod) {
    if (Body.size() < 2) return;
    tUniCanvas& c = *Kde.UniCanvas;
    const std::vector<tVectorD2> t = TransformovaneBody(Matice);
    const bool srafovat = Srafovat && JeUzavreny() && MaSrafovani(Srafovani);
    PeroProObrys(c);
    // The flattened curve is needed twice here, for the fill and for the outline, so it is
    // collected in a buffer; without hatching the pieces go straight to the canvas.
    if (srafovat) {
        tDynAxyF& buffer = ScratchDynAxyF();
        buffer.Vymaz();
        ProjdiKrivku(t, &Kde, Kde.BezierNLQ1, &buffer, UsekDoBufferu);
        VyplnSrafou(Kde, *Srafovani, buffer.DoublePoints(), buffer.PocetBodu());
        // Set again so that the outline does not depend on the pen and brush the hatching leaves
        // behind.
        PeroProObrys(c);
        c.PolyLine(buffer.DoublePoints(), buffer.PocetBodu());
    } else {
        ProjdiKrivku(t, &Kde, Kde.BezierNLQ1, nullptr, UsekNaCanvas);
    }
    if (AktBod >= 0) ZobrazBody(Kde, Matice, Body);
}

// Returns the curve as a chain in canvas coordinates. The cast only satisfies the parameter type
// of ProjdiKrivku; the callback does not use the canvas.
std::vector<tVectorD2> tElementKrivka::Zplostit(const tPlatno& Kde, const tMatrixD3& Matice) const {
    std::vector<tVectorD2> body;
    ProjdiKrivku(TransformovaneBody(Matice), const_cast<tPlatno*>(&Kde), Kde.BezierNLQ1, &body, UsekDoVektoru);
    return body;
}

// Offers just the first and last vertex. The inner ones are control points, which the curve in
// general does not pass through.
void tElementKrivka::PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const {
    const double px = BodX, py = BodY;
    double nejX = kDalekyBod, nejY = kDalekyBod, nejD = std::numeric_limits<double>::infinity();
    auto Zkus = [&](int32_t k) {
        if (k < 1 || k > PocetBodu() || k == aVynechatBod) return;
        const tVectorD2& b = Body[size_t(k - 1)];
        const double d = VzdalenostSqr(px, py, b.X, b.Y);
        if (d < nejD) {
            nejD = d;
            nejX = b.X;
            nejY = b.Y;
        }
    };
    Zkus(1);
    Zkus(PocetBodu());
    BodX = nejX;
    BodY = nejY;
}

// ---- the list ----

std::unique_ptr<tElementObecny> VytvorElement(tTypElementu aTyp) {
    switch (aTyp) {
        case tTypElementu::ElemKruznice: return std::make_unique<tElementKruznice>();
        case tTypElementu::ElemCara: return std::make_unique<tElementCara>();
        case tTypElementu::ElemKrivka: return std::make_unique<tElementKrivka>();
        // An unknown kind gives null, so the caller has to check the result.
        default: return nullptr;
    }
}

void tElementy::Put(tStream& s) const {
    PutDruhoveZaznamy(s, *this, [](const tElementObecny& e) { return e.TypElementu(); });
}

// The old content is dropped even when the stream is empty, which loads as an empty list.
void tElementy::Get(tStream& s, uint16_t Verze) {
    clear();
    if (s.Size() == 0) return;
    const bool stary = Verze <= kPosledniBezSrafovani;
    // Old files have 4 extra bytes ahead of the list as well; they are read only to reach the data
    // behind them.
    if (stary) s.ReadInt32();
    // every entry takes at least its kind byte, and 4 more bytes in old files
    GetDruhoveZaznamy(
        s, *this, Verze, stary ? 5 : 1, [](uint8_t druh) { return VytvorElement(tTypElementu(druh)); },
        [&] {
            if (stary) s.ReadInt32();
        });
}

void tElementy::Assign(const tElementy* aZdroj) {
    // Assigning the list to itself must stop here, because clear() would destroy the source.
    if (aZdroj == this) return;
    clear();
    if (!aZdroj) return;
    // The elements are copied by writing and reading them back, so a field missing from Put or Get
    // would be lost in the copy. The version passed to Get has to match the layout that Put
    // writes.
    tMemoryStream s;
    aZdroj->Put(s);
    s.SetPosition(0);
    Get(s, kVerzeZnacek);
}

bool tElementy::PrichytBod(double& BodX, double& BodY, const tElementObecny* KromeElementu,
                           int32_t KromeBoduElementu) const {
    double nejD = kDalekyBod, nejX = BodX, nejY = BodY;
    bool nasel = false;
    for (const auto& e : *this) {
        if (!e) continue;
        double x = BodX, y = BodY;
        // The left-out point applies to the given element alone; the others get -1, which matches
        // no point number.
        e->PrichytBod(x, y, e.get() == KromeElementu ? KromeBoduElementu : -1);
        const double d = VzdalenostSqr(x, y, BodX, BodY);
        // An offer counts only with a squared distance below kDalekyBod. If none does, the
        // position comes back unchanged with false.
        if (d < nejD) {
            nejD = d;
            nejX = x;
            nejY = y;
            nasel = true;
        }
    }
    BodX = nejX;
    BodY = nejY;
    return nasel;
}
