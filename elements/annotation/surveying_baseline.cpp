#include "elements/annotation/surveying_baseline.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/text_layouts_gradients.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project_base.h"
#include "elements/annotation/annotation_services.h"

namespace {

constexpr double kTolerance = 1e-12;

// The tolerance grows with the numbers: 1e-12 up to a size of 1, but 1e-6 for values around a
// million, where a fixed 1e-12 would be finer than a double can resolve.
bool Stejne(double a, double b) { return std::fabs(a - b) <= kTolerance * std::max({1.0, std::fabs(a), std::fabs(b)}); }

/// The direction mark at the start: an arrow along the line.
const char16_t kSipka[] = u"\u2191";

}  // namespace

QString tBodMerickePrimkyObj::FormatujCisloProEditaci(double aCislo) {
    // Shows two decimals when they hold the whole value and six otherwise: 12.5 takes the short
    // form, 12.345 the long one.
    return FormatujHodnoty(Stejne(aCislo, std::round(aCislo * 100) / 100) ? "%.2n" : "%.6n", {aCislo});
}

// Both coordinates and the note have to match. Among equal points the first index is returned, and
// -1 means none was found.
int tBodyMerickePrimky::NajdiBod(double px, double py, const QString& aPoznamka) const {
    for (int i = 0; i < Count(); ++i)
        if (Stejne(fBody[size_t(i)]->X, px) && Stejne(fBody[size_t(i)]->Y, py) &&
            fBody[size_t(i)]->Poznamka == aPoznamka)
            return i;
    return -1;
}

void tBodyMerickePrimky::Serad() {
    // The stable sort keeps points with the same Y in their previous order, so repeated sorting
    // does not shuffle them.
    std::stable_sort(fBody.begin(), fBody.end(), [](const auto& a, const auto& b) { return a->Y < b->Y; });
}

tMerickaPrimka::tMerickaPrimka(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

void tMerickaPrimka::Assign(const tObjektQv* source) {
    const auto* m = dynamic_cast<const tMerickaPrimka*>(source);
    if (!m) return;
    tPrvekPudorysu::Assign(source);
    Nazev = m->Nazev;
    Pismo = m->Pismo;
    VelikostPisma = m->VelikostPisma;
    Polarni = m->Polarni;
    CaraHlavni = m->CaraHlavni;
    CaraVedlejsi = m->CaraVedlejsi;
    PocetDesetinnychMist = m->PocetDesetinnychMist;
    // the end and the points too: a copy (duplicate, paste, the undo of a
    // failed confirmation) is the same baseline, not a default line
    KonecX = m->KonecX;
    KonecY = m->KonecY;
    // Copies each point into a new object, so the two baselines share none. The list is built
    // aside and moved in at the end, which also keeps assignment to itself correct.
    tBodyMerickePrimky body;
    for (int i = 0; i < m->fBody.Count(); ++i) body.Add(std::make_unique<tBodMerickePrimkyObj>(*m->fBody[i]));
    fBody = std::move(body);
}

void tMerickaPrimka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(KonecX);
    s.WriteDouble(KonecY);
    WriteStringToStream(s, Nazev);
    s.WriteBool(Polarni);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
    s.WriteByte(CaraHlavni);
    s.WriteByte(CaraVedlejsi);
    s.WriteInt16(PocetDesetinnychMist);
    UlozBodyMerickePrimky(s);
}

void tMerickaPrimka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // an end off every plan is damage; a font size not a number or beyond
    // any baseline's takes the default
    KonecX = CheckedCoordinate(s.ReadDouble());
    KonecY = CheckedCoordinate(s.ReadDouble());
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    Polarni = s.ReadBool();
    Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    VelikostPisma = ReadSizeOr(s, tMerickaPrimka(nullptr).VelikostPisma);
    CaraHlavni = s.ReadByte();
    CaraVedlejsi = s.ReadByte();
    // Files up to and including 6012 do not hold the number of decimals; reading it there would
    // shift everything after it.
    if (LoadedFileVersion() > 6012) PocetDesetinnychMist = s.ReadInt16();
    NactiBodyMerickePrimky(s);
}

void tMerickaPrimka::UlozBodyMerickePrimky(tStream& s) const {
    s.WriteInt32(fBody.Count());
    for (int i = 0; i < fBody.Count(); ++i) {
        WriteStringToStream(s, fBody[i]->Poznamka);
        s.WriteDouble(fBody[i]->X);
        s.WriteDouble(fBody[i]->Y);
    }
}

void tMerickaPrimka::NactiBodyMerickePrimky(tStream& s) {
    // a point takes at least an empty string and two doubles
    const int32_t n = s.ReadCount(4 + 16);
    tBodyMerickePrimky nove;
    for (int32_t i = 0; i < n; ++i) {
        auto b = std::make_unique<tBodMerickePrimkyObj>();
        b->Poznamka = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        b->X = CheckedCoordinate(s.ReadDouble());
        b->Y = CheckedCoordinate(s.ReadDouble());
        nove.Add(std::move(b));
    }
    // The old list is replaced only once all points have been read, so an exception on the way
    // leaves it as it was.
    fBody = std::move(nove);
}

double tMerickaPrimka::DejDelkuMerickePrimky() const { return std::sqrt(KonecX * KonecX + KonecY * KonecY); }

// Takes X and Y of a point and overwrites them with plan coordinates. From the start it goes py
// along the line and px along the normal (uy, -ux), which is to the right when y points up. With
// the start at (0, 0) and the end at (10, 0), the pair (3, 4) becomes (4, -3).
void tMerickaPrimka::Lokalni2Absolutni(double& px, double& py) const {
    const double L = DejDelkuMerickePrimky();
    // A line of zero length has no direction, so the values are just shifted; the inverse does the
    // same, and the two still undo each other.
    if (L == 0) {
        px += X;
        py += Y;
        return;
    }
    const double ux = KonecX / L, uy = KonecY / L;
    // Both results are computed before either argument is overwritten, because each needs the old
    // px and py.
    const double x = X + px * uy + py * ux, y = Y - px * ux + py * uy;
    px = x;
    py = y;
}

void tMerickaPrimka::Absolutni2Lokalni(double& px, double& py) const {
    const double L = DejDelkuMerickePrimky();
    if (L == 0) {
        px -= X;
        py -= Y;
        return;
    }
    // ux and uy form a unit vector only up to rounding; dividing by g, their squared length, takes
    // that error out of the inverse.
    const double ux = KonecX / L, uy = KonecY / L, g = ux * ux + uy * uy;
    const double dx = px - X, dy = py - Y;
    const double stanice = (ux * dx + uy * dy) / g, kolmice = (uy * dx - ux * dy) / g;
    px = kolmice;
    py = stanice;
}

// Adds at the end without sorting. A caller that needs the order by Y has to sort afterwards, as
// PridejBod does.
void tMerickaPrimka::PridejOrtoBod(double px, double py, const QString& Poznamka) {
    auto b = std::make_unique<tBodMerickePrimkyObj>();
    b->X = px;
    b->Y = py;
    b->Poznamka = Poznamka;
    fBody.Add(std::move(b));
}

void tMerickaPrimka::PridejOrtoBod(std::unique_ptr<tBodMerickePrimkyObj> Bod) {
    if (Bod) fBody.Add(std::move(Bod));
}

// The list still owns the returned point, so the pointer must not be used after that point is
// removed. An index out of range gives null, which callers use as their range test.
tBodMerickePrimkyObj* tMerickaPrimka::DejBodMerickePrimky(int aPoradi) const {
    return aPoradi >= 0 && aPoradi < fBody.Count() ? fBody[aPoradi] : nullptr;
}

void tMerickaPrimka::OdstranBodMerickePrimky(int aPoradi) {
    if (aPoradi >= 0 && aPoradi < fBody.Count()) fBody.Delete(aPoradi);
}

tBodCary tMerickaPrimka::DejBodCary(int16_t Cara, int32_t Poradi) const {
    tBodCary b;
    if (Cara == 0) {
        b.kat = 1;
        if (Poradi == 1) {
            b.v.xx = KonecX;
            b.v.yy = KonecY;
        }
    } else if (const tBodMerickePrimkyObj* p = DejBodMerickePrimky(Poradi)) {
        double x = p->X, y = p->Y;
        Lokalni2Absolutni(x, y);
        // Vertices are given relative to the insertion point, so it is taken off again after the
        // conversion.
        b.v.xx = x - X;
        b.v.yy = y - Y;
    }
    return b;
}

void tMerickaPrimka::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara == 0) {
        if (Poradi == 0) {
            // Moving the start shifts the insertion point and takes the same amount off the end
            // offset, so the far end stays put. With the start at 0 and the end at 10, a move by 2
            // gives X = 2 and KonecX = 8. The points keep their measured values and therefore move
            // with the line.
            X += NewV.xx;
            Y += NewV.yy;
            KonecX -= NewV.xx;
            KonecY -= NewV.yy;
        } else if (Poradi == 1) {
            KonecX = NewV.xx;
            KonecY = NewV.yy;
        }
    } else if (tBodMerickePrimkyObj* p = DejBodMerickePrimky(Poradi)) {
        double x = X + NewV.xx, y = Y + NewV.yy;
        Absolutni2Lokalni(x, y);
        p->X = x;
        p->Y = y;
    }
}

// ZmenBodCary changes a point without sorting; the order is restored here. The values are copied
// first, because after the sort the old index may belong to another point, and the project is then
// given the new index.
bool tMerickaPrimka::ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) {
    const tBodMerickePrimkyObj* p = Cara == 1 ? DejBodMerickePrimky(Bod) : nullptr;
    if (!p) return false;
    const double x = p->X, y = p->Y;
    const QString poznamka = p->Poznamka;
    SeradBodyMerickePrimky();
    const int i = NajdiOrtoBod(x, y, poznamka);
    if (i >= 0 && Kde && Kde->Projekt) Kde->Projekt->BodBod = i;
    return false;
}

// The position comes in as plan coordinates and is stored in those of the line. If an equal point
// without a note exists already, the index returned is that of the first of them.
void tMerickaPrimka::PridejBod(double nx, double ny, int16_t& nCara, int32_t& nBod) {
    Absolutni2Lokalni(nx, ny);
    PridejOrtoBod(nx, ny, QString());
    SeradBodyMerickePrimky();
    const int i = NajdiOrtoBod(nx, ny, QString());
    nCara = i >= 0 ? 1 : -1;
    nBod = i;
}

void tMerickaPrimka::OdstranBod(int16_t Cara, int32_t Bod, int16_t& nCara, int32_t& nBod) {
    if (Cara != 1) return;
    OdstranBodMerickePrimky(Bod);
    // After the removal the same index means the following point, which becomes the current one.
    // If the last point was removed there is none, so nCara becomes -1 and nBod is left alone.
    if (Bod >= 0 && Bod < fBody.Count()) {
        nCara = Cara;
        nBod = Bod;
    } else {
        nCara = -1;
    }
}

double tMerickaPrimka::HowFar(double ax, double ay) {
    const double d0 = DistancePointToSegment(0, 0, KonecX, KonecY, ax - X, ay - Y, 3);
    double d = d0 * d0;
    double lx = ax, ly = ay;
    // The perpendiculars are tested in line coordinates, where each runs from (0, Y) to (X, Y).
    // The conversion only turns and shifts, so these distances compare directly with the one to
    // the baseline.
    Absolutni2Lokalni(lx, ly);
    for (int i = 0; i < fBody.Count(); ++i) {
        const double s = DistancePointToSegment(0, fBody[i]->Y, fBody[i]->X, fBody[i]->Y, lx, ly, 3);
        d = std::min(d, s * s);
    }
    return d;
}

uint16_t tMerickaPrimka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 59;
        info->Info1 = QString::fromUtf8("Měřická přímka \"%1\"").arg(Nazev);
        info->Info2 = FormatujHodnoty("Délka: %.2n m; ", {DejDelkuMerickePrimky()}) +
                      QString::fromUtf8("počet bodů: %1").arg(fBody.Count());
    }
    return kKodMerickaPrimka;
}

void tMerickaPrimka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    // The count may come straight from a file; the clamp keeps the format at one digit and rules
    // out a negative precision.
    const int n = std::clamp<int>(PocetDesetinnychMist, 0, 9);
    const QByteArray format = "%." + QByteArray::number(n) + "f";
    const auto cislo = [&format](double v) { return FormatujHodnoty(format.constData(), {v}); };
    UniBarvaBgra(Kde, 59, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const TColor barva = cv->XXPen.GetColor();
    cv->Line(ax, ay, ax + KonecX, ay + KonecY);
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{ax + KonecX, ay + KonecY}})
        cv->Ellipse(x - 0.2, y - 0.2, x + 0.2, y + 0.2);
    const double phi = VectorAngle(KonecX, KonecY), uhelTextu = phi - M_PI / 2;
    // The text position is given as if the line pointed straight up and is then turned about (cx,
    // cy), so the offsets hold for a baseline of any direction.
    const auto text = [&](double x, double y, double cx, double cy, int alignX, int alignY, const QString& t,
                          const QString& font, bool podtrzene) {
        RotatePointAround(cx, cy, x, y, uhelTextu);
        tUniTextLayoutParams p = TextLayoutAt(x, y, VelikostPisma, uhelTextu, alignX, alignY, font, t);
        p.Underline = podtrzene;
        p.Zalamovani = zlNezalamovat;
        if (std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p)) cv->DrawTextLayout(*l, barva, 1);
    };
    text(ax + 0.2, ay + 0.1, ax, ay, 0, 2, QString::fromUtf16(kSipka), Pismo, false);
    text(ax + KonecX + 0.4, ay + KonecY + 0.9, ax + KonecX, ay + KonecY, 0, 0, cislo(DejDelkuMerickePrimky()), Pismo,
         true);
    for (int i = 0; i < fBody.Count(); ++i) {
        const tBodMerickePrimkyObj& b = *fBody[i];
        double axp = b.X, ayp = b.Y, fx = 0, fy = b.Y;
        Lokalni2Absolutni(axp, ayp);
        Lokalni2Absolutni(fx, fy);
        // The conversion uses the element's own X and Y; this shift carries the point and its foot
        // on the line to the position being drawn.
        axp += ax - X, ayp += ay - Y, fx += ax - X, fy += ay - Y;
        QString stanice = cislo(b.Y);
        const QString kolmice = cislo(std::fabs(b.X));
        // Laid out at the origin first, because its width decides whether it fits on the
        // perpendicular; MoveTo puts it in place later.
        tUniTextLayoutParams p = TextLayoutAt(0, 0, VelikostPisma, uhelTextu, 1, 2, Pismo, kolmice);
        p.Zalamovani = zlNezalamovat;
        std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p);
        double w = 0;
        if (l) {
            const tUniCanvasTextMetrics m = l->Metrics();
            if (m.Ready) w = m.Width;
        }
        // The number needs its width plus a gap of 0.2 on each side. With an offset of 5 and a
        // width of 1, the perpendicular is broken around its middle into two strokes of 1.8 each.
        if (std::fabs(b.X) > w + 0.4) {
            double mx = (axp + fx) / 2, my = (ayp + fy) / 2;
            double tx = mx, ty = my;
            MovePointAlongVector(KonecX, KonecY, tx, ty, -0.5 * VelikostPisma);
            if (l) {
                l->MoveTo(tx, ty);
                cv->DrawTextLayout(*l, barva, 1);
            }
            double k1x = mx, k1y = my, k2x = mx, k2y = my;
            MovePointAlongVector(fx - mx, fy - my, k1x, k1y, w / 2 + 0.2);
            MovePointAlongVector(axp - mx, ayp - my, k2x, k2y, w / 2 + 0.2);
            cv->Line(fx, fy, k1x, k1y);
            cv->Line(axp, ayp, k2x, k2y);
        } else {
            cv->Line(fx, fy, axp, ayp);
            // On a perpendicular too short for its number, the stroke stays whole and the offset
            // goes before the station, as in "0.30 @ 15.00".
            stanice = kolmice + QStringLiteral(" @ ") + stanice;
        }
        // The station is written across the baseline from the point, so that it does not run over
        // the perpendicular.
        if (b.X < 0)
            text(fx + 0.2, fy - VelikostPisma / 2, fx, fy, 0, 2, stanice, Pismo, false);
        else
            text(fx - 0.2, fy - VelikostPisma / 2, fx, fy, 2, 2, stanice, Pismo, false);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
