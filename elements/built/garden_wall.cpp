/*
 * Keeps, stores and draws a wall that runs along the first polyline of its base class. The plan
 * shows that line offset by half the width to either side, with a short line across each end, over
 * an optional hatch. The 3D view takes another path: Useky3D flattens the line and cuts it into
 * pieces with mitred corners and their own top levels, and Zobraz_GL draws these pieces twice,
 * first as the body and then as the coping. The constructor fills the three owned pointers, and
 * the other methods rely on them without a check.
 */
#include "elements/built/garden_wall.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/opacity_guard.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"

namespace {

/// The inset of a side leaning at the slope (degrees) over the height; 0
/// where the tangent gives none.
double Zuzeni(double vyska, double sklon) {
    // At 45 degrees a height of 1 gives an inset of 1. At 90 the computed tangent is huge but
    // finite, so the inset is practically 0 without a case of its own. Beyond 90 the tangent is
    // negative: 135 gives -1, a side leaning outwards.
    const double t = std::tan(sklon * M_PI / 180);
    if (t == 0 || !std::isfinite(t)) return 0;
    const double z = vyska / t;
    return std::isfinite(z) ? z : 0;
}

/// The line through a, b moved by d to its left.
void Posun(const tBod& a, const tBod& b, double d, tBod& a2, tBod& b2) {
    // A negative d moves the line to the right. From 0,0 to 2,0 with d = 0.1 both points land on y
    // = 0.1. Coincident points have no direction, so they are copied unmoved instead of dividing
    // by zero.
    const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
    const double nx = l > 0 ? -(b.yy - a.yy) / l * d : 0, ny = l > 0 ? (b.xx - a.xx) / l * d : 0;
    a2 = {a.xx + nx, a.yy + ny};
    b2 = {b.xx + nx, b.yy + ny};
}

}  // namespace

tZidka::tZidka(tProjektZaklad* pr)
    : tLomenice(pr), MaterialZidky(std::make_unique<tMaterial>()), MaterialVrsku(std::make_unique<tMaterial>()) {
    Base = 1;
    using tVychozi = tProjektZaklad::tVychoziMaterial;
    const tMaterial* zidky = pr ? pr->VychoziMaterial(tVychozi::ZidkaZidky) : nullptr;
    const tMaterial* vrsku = pr ? pr->VychoziMaterial(tVychozi::ZidkaVrsku) : nullptr;
    // Both project materials are needed: without a project, or with either one missing, the body
    // and the coping take the fallback together.
    if (zidky && vrsku) {
        MaterialZidky->Assign(zidky);
        MaterialVrsku->Assign(vrsku);
    } else {
        MaterialZidky->SetTextInt(15);
        MaterialVrsku->SetTextInt(15);
    }
    VratitVychoziTvar();
    Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
}

tZidka::~tZidka() = default;

void tZidka::VratitVychoziTvar() { NovaCara3m(*this, 0xF003); }

// Get reads in this same order and the fields carry no marks, so a field added here needs a
// matching read there behind a version test.
void tZidka::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(VyskaNaZacatku);
    s.WriteDouble(VyskaNaKonci);
    s.WriteDouble(BaseNaKonci);
    s.WriteDouble(Sirka);
    s.WriteDouble(SklonL);
    s.WriteDouble(SklonP);
    MaterialZidky->Put(s);
    MaterialVrsku->Put(s);
    Srafovani->Put(s);
}

void tZidka::Get(tStream& s) {
    tLomenice::Get(s);
    // a size that is not a number or beyond any wall takes its default
    const tZidka v(nullptr);
    VyskaNaZacatku = ReadSizeOr(s, v.VyskaNaZacatku);
    if (LoadedFileVersion() >= 4851) {
        VyskaNaKonci = ReadSizeOr(s, v.VyskaNaKonci);
        BaseNaKonci = ReadSizeOr(s, v.BaseNaKonci);
    } else {
        // Older files hold a single height, and the end repeats the start to keep the top level.
        // The default of 1 would make a wall of height 2 fall from 2 to 1. Base is used here, so
        // tLomenice::Get has to come first.
        VyskaNaKonci = VyskaNaZacatku;
        BaseNaKonci = Base;
    }
    Sirka = ReadSizeOr(s, v.Sirka);
    // a slope the dialog does not take stands vertical
    SklonL = ReadInRangeOr(s, v.SklonL, kNejmensiSklonZidky, kNejvetsiSklonZidky);
    SklonP = ReadInRangeOr(s, v.SklonP, kNejmensiSklonZidky, kNejvetsiSklonZidky);
    MaterialZidky->Get(s);
    MaterialVrsku->Get(s);
    if (LoadedFileVersion() > 4696)
        Srafovani->Get(s);
    else
        Srafovani->Nuluj();
}

void tZidka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    VyskaNaZacatku = VyskaNaKonci = ii.Souradnice(ii.sy);
    Sirka = ii.Souradnice(ii.sx);
    // The coping comes before the body here, the reverse of Put.
    MaterialVrsku->SetTextInt(s.ReadByte());
    MaterialZidky->SetTextInt(s.ReadByte());
    const double sklon = s.ReadInt16();
    // One slope serves both sides: 60 is kept, while 0 or 140 lies outside 5 to 135 and becomes
    // vertical.
    SklonL = SklonP = sklon >= kNejmensiSklonZidky && sklon <= kNejvetsiSklonZidky ? sklon : 90;
    // These values are dropped, but they must be read to bring the stream to the level behind
    // them.
    for (int i = 0; i < 3; ++i) s.ReadInt16();
    s.ReadByte();
    s.ReadByte();
    if (ii.OpeningVer >= 130) Base = BaseNaKonci = ii.Souradnice(s.ReadInt16());
}

void tZidka::Assign(const tObjektQv* source) {
    if (!source) return;
    // This runs before the type test, so a source of another class still goes through
    // tLomenice::Assign while the wall's own fields stay as they are.
    tLomenice::Assign(source);
    const auto* z = dynamic_cast<const tZidka*>(source);
    if (!z) return;
    VyskaNaZacatku = z->VyskaNaZacatku;
    VyskaNaKonci = z->VyskaNaKonci;
    BaseNaKonci = z->BaseNaKonci;
    Sirka = z->Sirka;
    SklonL = z->SklonL;
    SklonP = z->SklonP;
    // The contents are copied, not the pointers: each wall keeps its own objects, and a pointer
    // given out by DejSrafovani stays valid.
    MaterialZidky->Assign(z->MaterialZidky.get());
    MaterialVrsku->Assign(z->MaterialVrsku.get());
    Srafovani->Assign(z->Srafovani.get());
}

void tZidka::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialZidky.get(), MaterialVrsku.get()}, *PouziteExtTextury);
}

uint16_t tZidka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 7;
        info->KKat = 46;
        if (VyskaNaZacatku != VyskaNaKonci)
            info->Info1 = FormatCisla(QString::fromUtf8("Výška %.2f - %.2f, šířka %.2f, sklon L=%.2f, P=%.2f"),
                                      {VyskaNaZacatku, VyskaNaKonci, Sirka, SklonL, SklonP});
        else
            info->Info1 = FormatCisla(QString::fromUtf8("Výška %.2f, šířka %.2f, sklon L=%.2f, P=%.2f"),
                                      {VyskaNaZacatku, Sirka, SklonL, SklonP});
        // The cast is there because SpocitejDelku is not const.
        info->Info2 = FormatCisla(QString::fromUtf8("délka %.2f m"), {const_cast<tZidka*>(this)->SpocitejDelku(true)});
    }
    return kKodZidka;
}

void tZidka::VykresliSrafy(tPlatno& Kde, int16_t, int16_t, tSrafovaniVPudoryseObj* sr) {
    if (!sr || sr->Typ == 0 || fCary.empty()) return;
    const tLomenaCara& l = fCary.front();
    std::vector<tVectorD2> pas;
    // Both sides go into the one list, left and then right, so that together they bound the band.
    // Fewer than three points enclose no area and are not hatched.
    WalkPolyline(&Kde, &pas, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, Sirka / 2, false, true,
                 LineSegmentToOutline, 0);
    WalkPolyline(&Kde, &pas, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, -Sirka / 2, true, true,
                 LineSegmentToOutline, 0);
    if (pas.size() >= 3) sr->VysrafujZadanouOblast(Kde, int32_t(pas.size()), pas.data(), this, 0);
}

void tZidka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    const tLomenaCara& l = fCary.front();
    UniBarvaBgra(Kde, 46, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (l.PocetVrcholu() >= 2) {
        if (SmiSrafovat(*Srafovani, Kde, Sel)) {
            const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
            VykresliSrafy(Kde, 0, 0, Srafovani.get());
        }
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, Sirka / 2, false,
                     true, LineSegmentToCanvas, 0);
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, -Sirka / 2, true,
                     true, LineSegmentToCanvas, 0);
        // Draws the line across the wall at a, square to the direction towards b. With a width of
        // 0.2 and a direction along x it runs from 0.1 above a to 0.1 below. Coincident points
        // give no direction and no line.
        auto cel = [&](const tVrchol& a, const tVrchol& b) {
            double x0 = a.xx, y0 = a.yy, x1 = b.xx, y1 = b.yy;
            RotatePoint(x0, y0, Uhel + au);
            RotatePoint(x1, y1, Uhel + au);
            const double d = std::hypot(x1 - x0, y1 - y0);
            if (d == 0) return;
            const double nx = -(y1 - y0) / d * Sirka / 2, ny = (x1 - x0) / d * Sirka / 2;
            cv->Line(ax + x0 + nx, ay + y0 + ny, ax + x0 - nx, ay + y0 - ny);
        };
        cel(l.Vrcholy[0], l.Vrcholy[1]);
        cel(l.Vrcholy.back(), l.Vrcholy[l.Vrcholy.size() - 2]);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

std::vector<tZidka::tUsek> tZidka::Useky3D(bool aTeren) const {
    std::vector<tUsek> u;
    if (fCary.empty() || fCary.front().PocetVrcholu() < 2) return u;
    const tLomenaCara& l = fCary.front();
    // the centre line flattened to about 3 cm, always open
    std::vector<tVectorD2> osa;
    // Position 0,0 keeps the points relative to the element, since Zobraz_GL adds X and Y by its
    // matrix. Uhel is already applied here and must not be turned again there.
    WalkPolyline(nullptr, &osa, 0, 0, 0, Uhel, l.PocetVrcholu(), l.Vrcholy.data(),
                 l.tCary & ~tTypCaryLomenice::Uzavrena, 0, false, true, LineSegmentToOutline, 0.0009);
    const size_t n = osa.size();
    if (n < 2) return u;
    const double s = aTeren ? Base : VyskaNaZacatku, e = aTeren ? BaseNaKonci : VyskaNaKonci;
    double T = 0;
    // The length is needed only to spread a change of level; with equal levels T stays 0 and each
    // piece gets s at both ends.
    if (e != s)
        for (size_t i = 1; i < n; ++i) T += std::hypot(osa[i].X - osa[i - 1].X, osa[i].Y - osa[i - 1].Y);
    auto bod = [&](size_t i) { return tBod{osa[i].X, osa[i].Y}; };
    // the edge point of segment i-1 -> i at its end, met with the next segment's edge
    auto hrana = [&](size_t i, double d, bool konec) {
        tBod a2, b2;
        Posun(bod(i - 1), bod(i), d, a2, b2);
        const size_t v = konec ? i : i - 1;  // the vertex
        // The two ends of the wall are cut square. This test also guards the indices below: past
        // it, i + 1 or i - 2 exists.
        if (v == 0 || v == n - 1) return konec ? b2 : a2;
        tBod c2, d2;
        if (konec)
            Posun(bod(i), bod(i + 1), d, c2, d2);
        else
            Posun(bod(i - 2), bod(i - 1), d, c2, d2);
        double x, y;
        // For points 0,0, 2,0 and 2,2 with d = 0.1 the edges y = 0.1 and x = 1.9 meet at 1.9,0.1.
        // Both neighbouring pieces work out this same corner, so they join without a gap. Where no
        // crossing is found, the piece keeps its own square end.
        if (IntersectSegments(a2.xx, a2.yy, b2.xx, b2.yy, c2.xx, c2.yy, d2.xx, d2.yy, x, y, nullptr, nullptr, true))
            return tBod{x, y};
        return konec ? b2 : a2;
    };
    double c = 0;
    for (size_t i = 1; i < n; ++i) {
        const double len = std::hypot(osa[i].X - osa[i - 1].X, osa[i].Y - osa[i - 1].Y);
        double fa = 0, fb = 0;
        if (e != s && T > 0) {
            // Levels 1 to 2 over segments of 3 and 1 give tops 1 to 1.75 and then 1.75 to 2. The
            // clamp stops rounding in the running sum from passing the end level.
            fa = std::clamp(c / T, 0.0, 1.0);
            fb = std::clamp((c + len) / T, 0.0, 1.0);
        }
        tUsek k;
        k.L1 = hrana(i, Sirka / 2, false);
        k.L2 = hrana(i, Sirka / 2, true);
        k.P2 = hrana(i, -Sirka / 2, true);
        k.P1 = hrana(i, -Sirka / 2, false);
        k.Vrch1 = s + fa * (e - s);
        k.Vrch2 = s + fb * (e - s);
        u.push_back(k);
        c += len;
    }
    return u;
}

void tZidka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    const std::vector<tUsek> useky = Useky3D(MaTeren(Kde));
    if (useky.empty()) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    glTranslated(X, 0, -Y);
    double iL = Zuzeni(VyskaNaZacatku, SklonL), iR = Zuzeni(VyskaNaZacatku, SklonP);
    // The top takes the same fitted insets as the sides, so that it meets them.
    if (iL + iR > Sirka && Sirka > 0) {
        // With height 1, width 0.2 and both slopes 80 the insets are 0.176 each, together more
        // than the width. Scaled, each becomes 0.099, which leaves a strip of 0.002 on top and
        // keeps the sides from crossing.
        const double k = Sirka / (iL + iR) * 0.99;
        iL *= k;
        iR *= k;
    }
    // The outer loop runs over the materials, so each is prepared once for all pieces rather than
    // once per piece.
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        (pruchod == 0 ? MaterialZidky : MaterialVrsku)->mglPriprav(Kde);
        for (size_t i = 0; i < useky.size(); ++i) {
            const tUsek& k = useky[i];
            const bool telo = pruchod == 0;
            // The start and end flags are set just for the first and last piece, since the joints
            // between pieces lie inside the wall.
            DrawWallBlock(Kde, k.L1, k.L2, k.P2, k.P1, 0, VyskaNaZacatku, k.Vrch1, k.Vrch2, iR, iL, Sirka, telo, telo,
                          telo && i == 0, telo && i + 1 == useky.size(), !telo, -1, -1, -1, true);
        }
        // Texturing is switched off after each pass so that the body's texture state does not
        // carry over to the coping.
        EnableTexturing(false);
    }
}
