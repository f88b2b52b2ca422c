/*
 * Places a piece of the plan on a print sheet: a frame found in the project by its number, shown
 * at a given or a fitted scale. SpocitejRozmeryAMeritko works out size and scale afresh at each
 * use, and DejBodyVRozvrzeni makes the outline from them for hit testing, the envelope and
 * drawing, so these agree. X and Y are the upper left corner, the sheet's y grows upwards and the
 * area turns about that corner. Plan sizes are in metres and sheet sizes in millimetres, hence the
 * factor 1000 in the scale formulas. Zobraz draws the outline and leaves the plan itself to
 * KresliObsah, which maps it through a drawing target of its own.
 */
#include "layout/layout_print_area.h"

#include <QRect>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "layout/page_metrics.h"
#include "core/stream_primitives.h"
#include "document/background_colours.h"
#include "document/element_list.h"
#include "document/project.h"
#include "elements/annotation/annotation_services.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"

tOblastTiskuVTisku::tOblastTiskuVTisku(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

// Writes every value without conditions, in the order in which Get reads them. A value added here
// needs the same place in Get, behind a test of the file version, and a line in Assign.
void tOblastTiskuVTisku::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteByte(uint8_t(TypMeritka));
    s.WriteDouble(Meritko);
    s.WriteDouble(SirkaMm);
    s.WriteDouble(VyskaMm);
    s.WriteInt32(CisloRamce);
    s.WriteUInt32(BarvaRameckuBgra);
    s.WriteBool(TisknoutRastr);
    s.WriteBool(TisknoutWms);
    s.WriteBool(TisknoutDxf);
    s.WriteByte(Obsah);
    s.WriteBool(ViditelneVrstvyPouzit);
    ViditelneVrstvy.Put(s);
    s.WriteBool(TisknoutCislovaniRostlin);
    s.WriteUInt32(PozadiBarvaBgra);
    s.WriteBool(TisknoutSrafovaniVlastni);
    s.WriteInt32(TisknoutSrafovani);
}

// A value the file's version lacks is not read and keeps what the object already holds. Version
// 5230, for example, brings the scale type, sizes and layers, but not TisknoutDxf, the plant
// numbering, the background or the hatching. The limits are exclusive: version 5220 itself has no
// scale type.
void tOblastTiskuVTisku::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    if (v > 5220) {
        const uint8_t t = s.ReadByte();
        // The range is tested before the cast, so an unknown byte such as 7 becomes a given scale
        // and not an enum value without a name.
        TypMeritka = t <= 2 ? tTypMeritka(t) : tTypMeritka::tmZadane;
    }
    // a scale or size not a number or beyond any sheet's takes the default
    const tOblastTiskuVTisku vychozi(nullptr);
    Meritko = ReadSizeOr(s, vychozi.Meritko, 1e9);
    if (v > 5220) {
        SirkaMm = ReadSizeOr(s, vychozi.SirkaMm, kNejvetsiListMm);
        VyskaMm = ReadSizeOr(s, vychozi.VyskaMm, kNejvetsiListMm);
    }
    CisloRamce = s.ReadInt32();
    BarvaRameckuBgra = ReadLoadedFileColour(s, 5078);
    if (v > 305) TisknoutRastr = s.ReadBool();
    if (v > 4609) TisknoutWms = s.ReadBool();
    if (v > 6150) TisknoutDxf = s.ReadBool();
    if (v > 3501) Obsah = s.ReadByte();
    if (v > 5220) {
        ViditelneVrstvyPouzit = s.ReadBool();
        ViditelneVrstvy.Get(s);
    }
    if (v > 5236) TisknoutCislovaniRostlin = s.ReadBool();
    if (v > 6014) PozadiBarvaBgra = s.ReadUInt32();
    if (v > 6250) {
        TisknoutSrafovaniVlastni = s.ReadBool();
        TisknoutSrafovani = s.ReadInt32();
    }
}

bool tOblastTiskuVTisku::JeVlozeniPovoleno(tTypOkna aTypOkna) const { return aTypOkna == tTypOkna::toRozvrzeniTisku; }

void tOblastTiskuVTisku::Assign(const tObjektQv* source) {
    const auto* o = dynamic_cast<const tOblastTiskuVTisku*>(source);
    // Tested before the base class copies, so a null source or one of another type changes nothing
    // at all.
    if (!o) return;
    tPrvekPudorysu::Assign(source);
    TypMeritka = o->TypMeritka;
    Meritko = o->Meritko;
    SirkaMm = o->SirkaMm;
    VyskaMm = o->VyskaMm;
    CisloRamce = o->CisloRamce;
    BarvaRameckuBgra = o->BarvaRameckuBgra;
    TisknoutRastr = o->TisknoutRastr;
    TisknoutWms = o->TisknoutWms;
    TisknoutDxf = o->TisknoutDxf;
    TisknoutCislovaniRostlin = o->TisknoutCislovaniRostlin;
    TisknoutSrafovaniVlastni = o->TisknoutSrafovaniVlastni;
    TisknoutSrafovani = o->TisknoutSrafovani;
    Obsah = o->Obsah;
    ViditelneVrstvyPouzit = o->ViditelneVrstvyPouzit;
    ViditelneVrstvy.Assign(&o->ViditelneVrstvy);
    PozadiBarvaBgra = o->PozadiBarvaBgra;
}

// Besides the element's own layer the area's list of visible layers names layers too, and it would
// go on naming the replaced one.
void tOblastTiskuVTisku::NahradVrstvu(int PuvodniVrstva, int NovaVrstva) {
    tPrvekPudorysu::NahradVrstvu(PuvodniVrstva, NovaVrstva);
    ViditelneVrstvy.NahradVrstvu(PuvodniVrstva, NovaVrstva);
}

// The corners of the box relative to the upper left one, without the turn: for 100 × 50 mm points
// 1 to 3 are (100, 0), (100, -50) and (0, -50). The box is the stored size, which may be larger
// than the outline drawn at a fitted scale.
tBodCary tOblastTiskuVTisku::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    if (cara != 0) return b;
    switch (poradi) {
        case 1: b.v = {SirkaMm, 0, 0}; break;
        case 2: b.v = {SirkaMm, -VyskaMm, 0}; break;
        case 3: b.v = {0, -VyskaMm, 0}; break;
        default: break;
    }
    b.kat = poradi == 0 ? 2 : 1;
    return b;
}

// The reverse of DejBodCary: point 1 sets the width, point 3 the height, point 2 both, and point 0
// nothing. Point 2 moved to (120, -80) gives 120 × 80 mm. A drag past the opposite edge stops at 1
// mm, which keeps the sizes positive as the scale fitting requires.
void tOblastTiskuVTisku::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
    if (Cara != 0) return;
    if (Poradi == 1 || Poradi == 2) SirkaMm = std::max(1.0, NewW.xx);
    if (Poradi == 2 || Poradi == 3) VyskaMm = std::max(1.0, -NewW.yy);
}

// ---- the linked plan area, sizes and scale ----

IRamecProTisk* tOblastTiskuVTisku::DejRamec() const {
    auto* projekt = dynamic_cast<tProjekt*>(DejProjekt());
    if (!projekt || CisloRamce <= 0) return nullptr;
    return JakoRamecProTisk(projekt->VsechnyPrvky.NajdiPrvek(CisloRamce));
}

// The scale denominator at which a × b metres fit into c × d millimetres; the larger ratio wins so
// that both sides fit. 50 × 30 m in 200 × 100 mm gives 250 and 300, so 300. A size of zero or less
// gives 0, which callers take as no scale.
double tOblastTiskuVTisku::DejMaximalniMeritko(double a, double b, double c, double d, bool r) {
    if (a <= 0 || b <= 0 || c <= 0 || d <= 0) return 0;
    const double m = std::max(a * 1000 / c, b * 1000 / d);
    if (!r) return m;
    // Rounding goes up, so the contents still fit, and the step grows with the value: 243 uses
    // step 10 and becomes 250, 310 uses step 50 and becomes 350. Values above 100 million find no
    // step in the loop and keep this one.
    double krok = 1000000;
    for (double p = 1; p <= 1000000; p *= 10) {
        if (m / p <= 25) {
            krok = p;
            break;
        }
        if (m / p <= 100) {
            krok = 5 * p;
            break;
        }
    }
    const double n = m / krok;
    // a denominator a hair above a whole step (rounding of the division) stays on it
    const double cele = std::nearbyint(n);
    return (std::fabs(n - cele) < 1e-9 ? cele : std::ceil(n)) * krok;
}

// With a given scale the paper size follows from it: 50 × 30 m at 1:500 is 100 × 60 mm. Otherwise
// the stored box sets the scale and the size then shrinks to the frame's proportions: the same
// frame in a 200 × 100 mm box gets 1:300 and about 166.7 × 100 mm. Without a frame the box stays
// as it is and the scale is 0.
tOblastTiskuVTisku::tRozmery tOblastTiskuVTisku::SpocitejRozmeryAMeritko() const {
    tRozmery r;
    r.R = DejRamec();
    if (r.R) {
        r.W = r.R->DejSirkuRamce();
        r.H = r.R->DejVyskuRamce();
    }
    if (TypMeritka == tTypMeritka::tmZadane) {
        r.m = Meritko;
        // A 10 mm square stands in while the area is in no list or its scale is 0, which also
        // avoids dividing by zero.
        r.w = r.h = 10;
        if (Rodic() && r.m != 0) {
            r.w = r.W * 1000 / r.m;
            r.h = r.H * 1000 / r.m;
        }
        return r;
    }
    r.w = SirkaMm;
    r.h = VyskaMm;
    r.m = 0;
    if (r.R) {
        r.m = DejMaximalniMeritko(r.W, r.H, SirkaMm, VyskaMm, TypMeritka == tTypMeritka::tmAutomatickyZaokrouhlene);
        if (r.m > 0) {
            r.w = r.W * 1000 / r.m;
            r.h = r.H * 1000 / r.m;
        }
    }
    return r;
}

void tOblastTiskuVTisku::DejRozmeryVRozvrzeniMm(double& aSirkaMm, double& aVyskaMm) const {
    const tRozmery r = SpocitejRozmeryAMeritko();
    aSirkaMm = r.w;
    aVyskaMm = r.h;
}

void tOblastTiskuVTisku::DejMeritkoVRozvrzeni(double& aMeritko) const { aMeritko = SpocitejRozmeryAMeritko().m; }

// Puts the leftmost x and the topmost y of the outline at (X0, Y0) and stretches each axis by its
// own ratio, so W and H must be the outline's full extent. With W 50, w 100 and a left edge at 10,
// x 35 lands 50 mm right of X0. Fewer than two points or a zero extent return the points
// unchanged, still in plan coordinates.
tArrayOfDoublePoint PrevedBodyDoRozvrzeni(tArrayOfDoublePoint aBody, double W, double H, double w, double h, double X0,
                                          double Y0) {
    if (aBody.size() < 2 || W == 0 || H == 0) return aBody;
    double minX = aBody[0].X, maxY = aBody[0].Y;
    for (const tVectorD2& b : aBody) {
        minX = std::min(minX, b.X);
        maxY = std::max(maxY, b.Y);
    }
    for (tVectorD2& b : aBody) {
        b.X = X0 + (b.X - minX) / W * w;
        b.Y = Y0 - (maxY - b.Y) / H * h;
    }
    return aBody;
}

tArrayOfDoublePoint tOblastTiskuVTisku::DejBodyVRozvrzeni(const tRozmery& r, double X0, double Y0, bool aOtocit) const {
    tArrayOfDoublePoint P;
    if (r.R)
        P = PrevedBodyDoRozvrzeni(r.R->DejBodyHranice(), r.W, r.H, r.w, r.h, X0, Y0);
    else
        P = {{X0, Y0}, {X0 + r.w, Y0}, {X0 + r.w, Y0 - r.h}, {X0, Y0 - r.h}};
    // Turned only after the mapping, about the corner in sheet coordinates; turned earlier, the
    // leftmost and topmost points would be different ones.
    if (aOtocit && Uhel != 0) RotatePointsAround(X0, Y0, Uhel, P);
    return P;
}

tArrayOfDoublePoint tOblastTiskuVTisku::DejObrysVRozvrzeni(double X0, double Y0, bool aOtocit) const {
    return DejBodyVRozvrzeni(SpocitejRozmeryAMeritko(), X0, Y0, aOtocit);
}

double tOblastTiskuVTisku::HowFar(double ax, double ay) {
    const double d = DistancePointToPolyline(DejObrysVRozvrzeni(X, Y, true), ax, ay, true);
    // The result is a squared distance: a click 3 mm from the outline gives 9. It is measured to
    // the outline, so the middle of a large area is far away.
    return d * d;
}

void tOblastTiskuVTisku::PripravObalku() {
    const tRozmery r = SpocitejRozmeryAMeritko();
    if (!r.R) {
        Obalka.NastavObdelnikovouOtocenou_LevyHorni(X, Y, Uhel, r.w, r.h);
        return;
    }
    const tArrayOfDoublePoint P = DejBodyVRozvrzeni(r, X, Y, true);
    if (P.empty()) {
        Obalka.NastavPrazdnouObalku(X, Y);
        return;
    }
    // Starts from the first point of the outline, so that no unrelated point such as the origin
    // widens the envelope.
    Obalka.NastavPrazdnouObalku(P[0].X, P[0].Y);
    for (const tVectorD2& b : P) Obalka.ZvetsiOBod(b.X, b.Y);
}

uint16_t tOblastTiskuVTisku::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // With a null info only the type code is returned and no sizes are worked out.
    if (info) {
        info->Kat = 11;
        info->KKat = 48;
        const tRozmery r = SpocitejRozmeryAMeritko();
        // the name is asked afresh: a plan area deleted meanwhile is simply not found
        const QString nazev = r.R ? r.R->DejNazevRamce() : QString();
        info->Info1 = QString::fromUtf8("Oblast tisku (%1)").arg(nazev);
        const QString rozmery =
            r.R ? FormatujHodnoty(" (%n x %n m -> %.1n x %.1n mm)", {r.W, r.H, r.w, r.h}) : QString();
        auto anoNe = [](bool b) { return b ? QString::fromUtf8("Ano") : QString::fromUtf8("Ne"); };
        info->Info2 = QString::fromUtf8("Měřítko 1:%1%2. Rastr: %3, rámeček: %4, WMS: %5.")
                          .arg(FormatujHodnoty("%n", {r.m}), rozmery, anoNe(TisknoutRastr),
                               anoNe(BarvaRameckuBgra != 0), anoNe(TisknoutWms));
    }
    return kKodOblastTiskuVTisku;
}

// ---- drawing ----

namespace {

void KresliUzavreny(tUniCanvas& cv, tArrayOfDoublePoint P) {
    if (P.empty()) return;
    P.push_back(P.front());
    cv.PolyLine(P.data(), int32_t(P.size()));
}

void VyplnPozadi(tPlatno& Kde, const tArrayOfDoublePoint& P, uint32_t aBarva) {
    tUniCanvas& cv = *Kde.UniCanvas;
    cv.Brush.SetColor(ColourAgainstBackgroundBgra(aBarva, Kde.Pozadi));
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    // No pen during the fill, so the background gets no edge of its own. Pen and brush are then
    // set back, because the outlines drawn next expect a solid pen and no fill.
    cv.XXPen.SetStyle(tRPen::psClear);
    cv.Polygon(P.data(), int32_t(P.size()));
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.Brush.SetColor(0xFFFFFF);
    cv.Brush.SetStyle(tUniBrush::bsClear);
}

}  // namespace

void tOblastTiskuVTisku::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || !Kde.AktRT) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    // Leaves the brush clear on every way out, including the early returns below.
    const auto konec = qScopeGuard([&cv] {
        cv.Brush.SetColor(0xFFFFFF);
        cv.Brush.SetStyle(tUniBrush::bsClear);
    });
    cv.Brush.SetColor(0xFFFFFF);
    cv.Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 48, nullptr, 0);
    const tRozmery r = SpocitejRozmeryAMeritko();
    const tArrayOfDoublePoint P = DejBodyVRozvrzeni(r, ax, ay, true);
    // The top byte of the colour decides: zero there means no background, whatever the other three
    // hold.
    const bool maPozadi = (PozadiBarvaBgra >> 24) != 0;

    if (!Kde.Tisk) {
        if (maPozadi) VyplnPozadi(Kde, P, PozadiBarvaBgra);
        // A selected area with a fitted scale also shows the box it is fitted into, at half
        // opacity. With a given scale the stored box plays no part and is not drawn.
        if (Sel && TypMeritka != tTypMeritka::tmZadane) {
            tArrayOfDoublePoint box = {{ax, ay}, {ax + SirkaMm, ay}, {ax + SirkaMm, ay - VyskaMm}, {ax, ay - VyskaMm}};
            if (Uhel != 0) RotatePointsAround(ax, ay, Uhel, box);
            const float o = cv.OpacityMultiply(0.5f);
            KresliUzavreny(cv, box);
            cv.SetOpacity(o);
        }
        // Colour 0 means no printed frame. On screen such an area still gets a faint outline, so
        // that it can be found.
        if (BarvaRameckuBgra == 0 && !Sel) {
            const float o = cv.OpacityMultiply(0.05f);
            KresliUzavreny(cv, P);
            cv.SetOpacity(o);
        } else {
            KresliUzavreny(cv, P);
        }
        if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    }

    // Wholly beyond one edge of the sheet: nothing of the plan to show.
    const tRozvrzeniTisku* list = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    // The sheet's middle is the origin, so a sheet 210 mm wide reaches from -105 to 105. Without a
    // sheet the limits are too large to exclude or clip anything.
    const double sx = list ? list->SirkaMm() / 2 : 1e9, sy = list ? list->VyskaMm() / 2 : 1e9;
    // All points must lie beyond the same edge. With sx 105, corners from 110 to 200 are skipped,
    // while one at 100 keeps the area.
    const bool vlevo = std::all_of(P.begin(), P.end(), [&](const tVectorD2& b) { return b.X < -sx; });
    const bool vpravo = std::all_of(P.begin(), P.end(), [&](const tVectorD2& b) { return b.X > sx; });
    const bool dole = std::all_of(P.begin(), P.end(), [&](const tVectorD2& b) { return b.Y < -sy; });
    const bool nahore = std::all_of(P.begin(), P.end(), [&](const tVectorD2& b) { return b.Y > sy; });
    if (P.empty() || vlevo || vpravo || dole || nahore) return;
    // KresliObsah relies on this line: it uses r.R unchecked and divides by r.m. The sheet's
    // switch for showing the plan counts on screen only; printing ignores it.
    if (!r.R || r.m <= 0 || !(Kde.Tisk || !list || list->ZobrazitPrvkyVykresu)) return;

    const tArrayOfDoublePoint list_obdelnik = {{-sx, sy}, {sx, sy}, {sx, -sy}, {-sx, -sy}};
    cv.ClipSet(list_obdelnik);
    const auto orez = qScopeGuard([&cv] { cv.ClipReset(); });
    // In print the background is filled inside the sheet's clip and under the contents; on screen
    // it has been filled above.
    if (Kde.Tisk && maPozadi) VyplnPozadi(Kde, P, PozadiBarvaBgra);
    KresliObsah(Kde, r, ax, ay, P);
}

namespace {

/// Turns what is drawn on the canvas by the area's angle about a device
/// point, for the lifetime of the object. Every output canvas (window,
/// picture, printer page, PDF page) is a painter canvas; clips set while the
/// turn is on turn with it.
class OtocObsah {
public:
    // With no angle, another kind of canvas or an inactive painter, fMalir stays null and the
    // destructor does nothing.
    OtocObsah(tUniCanvas& cv, double aUhel, double px, double py) {
        auto* pc = dynamic_cast<tQuvPainterCanvas*>(&cv);
        if (aUhel == 0 || !pc) return;
        fCanvas = pc;
        fMalir = pc->RenderTarget();
        if (!fMalir || !fMalir->isActive()) {
            fMalir = nullptr;
            return;
        }
        fPuvodni = fMalir->worldTransform();
        fMalir->translate(px, py);
        // QPainter takes degrees and turns clockwise for positive values, while Uhel is in radians
        // the other way, hence the minus: pi/2 becomes -90. The two shifts around it keep the
        // point (px, py) in place.
        fMalir->rotate(-aUhel * 180 / std::numbers::pi);
        fMalir->translate(-px, -py);
    }
    ~OtocObsah() {
        if (!fMalir) return;
        fCanvas->VyprazdniCary();  // what was drawn turned goes out turned
        if (fMalir->isActive()) fMalir->setWorldTransform(fPuvodni);
    }
    // A copy would put the painter's transform back a second time.
    OtocObsah(const OtocObsah&) = delete;
    OtocObsah& operator=(const OtocObsah&) = delete;

private:
    tQuvPainterCanvas* fCanvas = nullptr;
    QPainter* fMalir = nullptr;
    QTransform fPuvodni;
};

}  // namespace

void tOblastTiskuVTisku::KresliObsah(tPlatno& Kde, const tRozmery& r, double ax, double ay,
                                     const tArrayOfDoublePoint&) {
    auto* projekt = dynamic_cast<tProjekt*>(DejProjekt());
    if (!projekt) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    // Kept for the frame line at the end, as the plan's drawing sets pen widths of its own.
    const float sirkaPera = cv.XXPen.GetWidth();

    // The contents turn with the area about its corner, on every canvas.
    double px = 0, py = 0;
    Kde.TransMonXyDouble(ax, ay, px, py);
    // Lasts to the end of the method, so the clip, the plan and the frame line all turn. That is
    // why everything below is computed without the angle; adding it there would turn the contents
    // twice.
    OtocObsah otoceni(cv, Uhel, px, py);

    const tRozvrzeniTisku* list = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    // The area's own choice of layers goes before the sheet's; without either the pointer is null.
    const tViditelnostVrstev* vid = ViditelneVrstvyPouzit ? &ViditelneVrstvy
                                    : list                ? list->DejViditelneVrstvy()
                                                          : nullptr;

    tPlatno vlastni;
    vlastni.Assign(&Kde);
    vlastni.MatOkno = nullptr;  // the plan's own parts and elements, not the sheet window's
    // Rounding to 0.0001 mm takes the noise of the divisions out before the corners become whole
    // pixels.
    const double x1 = std::nearbyint(ax * 10000) / 10000, y1 = std::nearbyint(ay * 10000) / 10000;
    const double x2 = std::nearbyint((ax + r.w) * 10000) / 10000, y2 = std::nearbyint((ay - r.h) * 10000) / 10000;
    int32_t p1x, p1y, p2x, p2y;
    Kde.TransMonXy(x1, y1, p1x, p1y);
    Kde.TransMonXy(x2, y2, p2x, p2y);
    const QRect obdelnik =
        QRect(QPoint(std::min(p1x, p2x), std::min(p1y, p2y)), QPoint(std::max(p1x, p2x) + 1, std::max(p1y, p2y) + 1));
    // The device point of the area's corner is paired with the frame's upper left corner in the
    // plan, so the two coincide. The limits then span W to the right and H downwards from there.
    vlastni.PlusX = p1x;
    vlastni.PlusY = p1y;
    vlastni.PosunX = r.R->DejLevyHorniRohRamceX();
    vlastni.PosunY = r.R->DejLevyHorniRohRamceY();
    vlastni.LimX1 = vlastni.PosunX;
    vlastni.LimY1 = vlastni.PosunY - r.H;
    vlastni.LimX2 = vlastni.PosunX + r.W;
    vlastni.LimY2 = vlastni.PosunY;
    vlastni.Meritko = Kde.Meritko;
    // One metre of the plan takes 1000 / r.m millimetres of paper: at 1:500 that is 2 mm, so 4
    // pixels per millimetre become 8 per metre.
    vlastni.fKX = Kde.fKX * 1000 / r.m;
    vlastni.fKY = Kde.fKY * 1000 / r.m;
    vlastni.fKoef = Kde.fKoef * 1000 / r.m;
    // The size of one pixel in plan metres. The curve tolerances are squares of one and of three
    // such pixels: at 8 pixels per metre 0.015625 and 0.140625.
    const double pixel = 1 / std::fabs(vlastni.fKX);
    vlastni.BezierNLQ1 = pixel * pixel;
    vlastni.BezierNLQ0 = 9 * pixel * pixel;
    vlastni.SpocitejTloustkyCar(false, r.m);
    vlastni.RastrKrat = 1;
    // The grid is thinned tenfold until its lines are more than 4 pixels apart: 0.1 m at 8 pixels
    // per metre is 0.8, so every tenth line is drawn, at 8. A size of zero would keep the loop
    // going for ever, hence the test.
    if (projekt->Rastr.Velikost > 0)
        while (projekt->Rastr.Velikost * vlastni.RastrKrat * std::fabs(vlastni.fKX) <= 4) vlastni.RastrKrat *= 10;
    vlastni.PovolitCislovaniRostlin = TisknoutCislovaniRostlin;
    vlastni.PovoleneSrafovani = TisknoutSrafovaniVlastni ? TisknoutSrafovani : projekt->Vykres.ZobrazeneSrafovaniXXX;

    // The outline is in sheet millimetres: clip while the sheet's target maps them.
    const tArrayOfDoublePoint obrys = PrevedBodyDoRozvrzeni(r.R->DejBodyHranice(), r.W, r.H, r.w, r.h, ax, ay);
    {
        cv.ClipSet(obrys);
        const auto orez = qScopeGuard([&cv] { cv.ClipReset(); });
        cv.SetPlatno(&vlastni);
        // Declared after the clip's guard and so run before it: the sheet's target is back on the
        // canvas when the clip is taken off.
        const auto platno = qScopeGuard([&cv, &Kde] { cv.SetPlatno(&Kde); });

        // The sheet's check goes on to the plan's drawing: a window's, so the
        // user's input ends a wait for a map server as it does in a plan view
        // (the pass of the sheet then starts again), and an output's, stopped
        // from its progress window.
        vlastni.Preruseni = Kde.Preruseni;
        const bool smiPrerusit = vlastni.Preruseni != nullptr;
        bool prerusil = false;
        if (Obsah == 1) {
            const int idx = projekt->Vykres.AktTerenIndex;
            // With no current terrain the area keeps just its background and frame line; it does
            // not fall back to the plan.
            if (idx >= 0 && idx < projekt->Teren.Count()) {
                if (tTeren* ter = TerenyKresleni().Teren(projekt->Teren[idx])) {
                    vlastni.KreslitTeren = true;
                    projekt->PrekresliTerenNove(&vlastni, tCastiObrazu::coPozadi, obdelnik, ter, smiPrerusit, prerusil,
                                                vid, Sel || !TisknoutWms, Sel || !TisknoutDxf, r.m, !TisknoutRastr,
                                                false);
                }
            }
        } else {
            // The WMS and DXF switches are passed as reasons to leave the underlay out, so a
            // selected area is drawn without them whatever its settings say.
            projekt->PrekresliNove(&vlastni, tCastiObrazu::coPozadi, obdelnik, smiPrerusit, prerusil, vid,
                                   Sel || !TisknoutWms, Sel || !TisknoutDxf, r.m, !TisknoutRastr, false);
        }
        // Tells the sheet's own pass that its contents are incomplete. It relies on prerusil being
        // set only where smiPrerusit allowed it, as Preruseni is null otherwise.
        if (prerusil) vlastni.Preruseni->PoznamenejVnorenePreruseni();
    }
    // Output only: on screen Zobraz has already drawn the outline.
    if (Kde.Tisk && BarvaRameckuBgra != 0) {
        // The frame line outside the outline's clip (the sheet's still holds): clipped to the outline
        // it kept only its inner half, which a viewer rounds away on the right and bottom edges.
        cv.Brush.SetStyle(tUniBrush::bsClear);
        cv.XXPen.SetColor(ColourAgainstBackgroundBgra(BarvaRameckuBgra, Kde.Pozadi));
        cv.XXPen.SetWidth(sirkaPera);
        KresliUzavreny(cv, obrys);
    }
}
