/*
 * Stores, reads and draws a north arrow in one of six styles with an optional label. Zobraz gets
 * the direction from SmerSeveru, builds the style in a local frame whose first axis points north,
 * and places the label beyond the tip. All proportions derive from Prumer, so the arrow scales as
 * a whole. Put and Get must agree on the order of the fields, with the file version deciding which
 * of them Get expects.
 */
#include "elements/annotation/north_arrow.h"

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/annotation_services.h"

tSeverka::tSeverka(tProjektZaklad* pr) : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoText())) {}

void tSeverka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Prumer);
    s.WriteInt32(Typ);
    WriteStringToStream(s, Pismo);
    WriteStringToStream(s, OznaceniSeveru);
    s.WriteBool(ZobrazitOznaceniSeveru);
    s.WriteBool(RozvrzeniTiskuPrizpusobitSmer);
}

void tSeverka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a diameter not a number or beyond any arrow's, a style the dialog does
    // not offer (0 to 5), take the default
    const tSeverka vychozi(nullptr);
    // Reads before the version tests because the diameter is expected in every version; the later
    // fields keep their present values when the file is too old to hold them.
    Prumer = ReadSizeOr(s, vychozi.Prumer);
    if (LoadedFileVersion() >= 5232) {
        Typ = ReadCountOr(s, vychozi.Typ, 0, 5);
        Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        OznaceniSeveru = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        ZobrazitOznaceniSeveru = s.ReadBool();
    }
    if (LoadedFileVersion() >= 6147) RozvrzeniTiskuPrizpusobitSmer = s.ReadBool();
}

void tSeverka::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tSeverka*>(source);
    // A source of another class, or null, leaves this arrow untouched, base fields included.
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    Prumer = t->Prumer;
    Typ = t->Typ;
    Pismo = t->Pismo;
    OznaceniSeveru = t->OznaceniSeveru;
    ZobrazitOznaceniSeveru = t->ZobrazitOznaceniSeveru;
    RozvrzeniTiskuPrizpusobitSmer = t->RozvrzeniTiskuPrizpusobitSmer;
}

// The squared distance to the insertion point, with no root taken: a point 3 and 4 away gives 25.
// The size of the arrow plays no part.
double tSeverka::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

uint16_t tSeverka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // The caller may pass null when it wants only the type code.
    if (info) {
        info->Kat = 11;
        info->KKat = 21;
        info->Info1 = FormatujHodnoty("Průměr %f", {Prumer});
    }
    return kKodSeverka;
}

void tSeverka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    // Set before the base call, so the base handler already runs with the sheet's diameter.
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && Rodic()->RozvrzeniTisku()) Prumer = 30;
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tSeverka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // The radius is the whole Prumer, not half of it, because the tip in styles 0 and 1 lies 2 * R
    // = Prumer from the insertion point.
    Obalka.ZvetsiOKruh(X, Y, Prumer);
}

void tSeverka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The arrow's part of the old record is six bytes: two skipped, a 16-bit diameter converted by
    // ii, and two more skipped.
    s.RequireBytes(6);
    s.Skip(2);
    Prumer = ii.Souradnice(s.ReadInt16());
    s.Skip(2);
}

double tSeverka::SmerSeveru(tPlatno& Kde) const {
    const iSluzbyAnotaci& sl = SluzbyAnotaci();
    const double sever = Kde.Projekt ? sl.SeverProjektu(Kde.Projekt) : 0;
    // The project's north is in degrees and is subtracted from 90 to give a mathematical angle in
    // radians: 0 gives 90 degrees, straight up, and 30 gives 60, a clockwise turn. Without a
    // project north is up.
    double phi = (90 - sever) * std::numbers::pi / 180;
    tRozvrzeniTisku* rt = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    if (RozvrzeniTiskuPrizpusobitSmer && rt) phi += sl.UhelOtoceniProSeverkuRad(rt);
    return phi;
}

void tSeverka::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double P = Prumer;
    // The margin of two diameters each way leaves room for the tip and for a label of moderate
    // length beyond it.
    if (Kde.ObdelnikMinMaxJeMimoLimity(ax - 2 * P, ay - 2 * P, ax + 2 * P, ay + 2 * P)) return;
    const double phi = SmerSeveru(Kde), sn = std::sin(phi), cs = std::cos(phi);
    // Maps local to plan coordinates: u runs towards north and v across it, both from the
    // insertion point.
    auto L = [&](double u, double v) {
        tVectorD2 b;
        LocalToGlobalPoint(ax, ay, u, v, sn, cs, b.X, b.Y);
        return b;
    };
    auto kruh = [&](const tVectorD2& c, double r) { cv->Ellipse(c.X - r, c.Y + r, c.X + r, c.Y - r); };
    // Returns the brush to clear after filling, so that a circle drawn later stays an outline.
    auto vypln = [&](std::initializer_list<tVectorD2> body) {
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Polygon(body.begin(), int32_t(body.size()));
        cv->Brush.SetStyle(tUniBrush::bsClear);
    };
    auto lomena = [&](std::initializer_list<tVectorD2> body) { cv->PolyLine(body.begin(), int32_t(body.size())); };
    UniBarvaBgra(Kde, 21, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const double R = P / 2, h = P / 4;
    constexpr double kCos72 = 0.30901699437494745;
    const double c144 = std::cos(144 * std::numbers::pi / 180), s144 = std::sin(144 * std::numbers::pi / 180);
    // How far the arrow reaches north, from which the label is placed; styles 0 and 1 raise it to
    // 2 * R.
    double vzdalenost = R;
    switch (Typ) {
        case 0:
        case 1: {
            // For a diameter of 4, R is 2: the tip lies at 4, the tail at -3, the cross line runs
            // from -3 to 3 and the circle has radius 2. Style 1 also fills one half of the head.
            const tVectorD2 P0 = L(0, -0.5 * R), P1 = L(2 * R, 0), P2 = L(0, 0.5 * R), P3 = L(0, 0),
                            P4 = L(-1.5 * R, 0), P5 = L(0, -1.5 * R), P6 = L(0, 1.5 * R);
            if (Typ == 1) vypln({P1, P2, P3});
            lomena({P0, P1, P2});
            cv->Line(P3.X, P3.Y, P4.X, P4.Y);
            cv->Line(P5.X, P5.Y, P6.X, P6.Y);
            kruh(P3, R);
            vzdalenost = 2 * R;
            break;
        }
        case 2:
        case 3: {
            // A dart with its tip at R, its tails at about -0.81 R and the notch between them at
            // -0.31 R. Style 2 fills the half on one side of the axis, style 3 both.
            const tVectorD2 Q0 = L(R, 0), Q1 = L(R * c144, R * s144), Q2 = L(-kCos72 * R, 0),
                            Q3 = L(R * c144, -R * s144);
            if (Typ == 2)
                vypln({Q0, Q1, Q2});
            else
                vypln({Q0, Q1, Q2, Q3});
            lomena({Q0, Q1, Q2, Q3, Q0});
            break;
        }
        case 4:
        case 5: {
            // A head with a barb on one side only, and a shaft ending at -0.5 R. The small circle,
            // centred at -0.75 R with radius 0.25 R, just touches that end.
            const tVectorD2 S0 = L(kCos72 * R, 0), S1 = L(kCos72 * R, -0.25 * R), S2 = L(R, 0), S3 = L(-0.5 * R, 0),
                            S4 = L(-0.75 * R, 0);
            if (Typ == 5) vypln({S0, S1, S2});
            lomena({S0, S1, S2, S3});
            kruh(S4, 0.25 * R);
            break;
        }
        default: break;
    }
    // A zero diameter would give a zero font size, so the label is left out.
    if (ZobrazitOznaceniSeveru && !OznaceniSeveru.isEmpty() && h > 0) {
        // For a diameter of 4, h is 1: style 0 puts the anchor 4 + 0.6 = 4.6 from the insertion
        // point, and the text starts half a font size above it in Y.
        const tVectorD2 kotva = L(vzdalenost + 0.6 * h, 0);
        tUniTextLayoutParams p;
        p.x = kotva.X;
        p.y = kotva.Y + h / 2;
        p.FontSize = h;
        p.HorizontalAlignment = 1;
        p.VerticalAlignment = 0;
        p.FontFamily = Pismo;
        p.Text = OznaceniSeveru;
        p.Zalamovani = zlNezalamovat;
        // When no layout is created the arrow simply stays without its label.
        if (std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p))
            cv->DrawTextLayout(*l, cv->XXPen.GetColor(), 1);
    }
}
