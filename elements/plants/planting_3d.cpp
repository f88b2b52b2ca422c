// The 3D drawing of group and row plantings: every plant of the planting at
// its position on the terrain, through the woody plant drawing in the
// project's mode for groups; a ground cover as a slab of the plant's height,
// climbers as a wall along the row, and the mulch under them.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/point_buffers.h"
#include "canvas/texture_generation.h"
#include "core/random_generator.h"
#include "document/drawing_settings.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "document/project_sun.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"

namespace {

constexpr int kSkvrny = 64;  // side of the speckle texture

/// The colour or the speckle texture of a ground cover or a climber wall:
/// four shades of the month's leaf colour (the bark's colour in a month
/// without leaves), with the month's flowers and fruits among the speckles.
void PripravPovrchRostlin(tPlatno& Kde, const tLomenice& e, const tVykres* v, const tDrevina& d, bool aSvisle) {
    if (Kde.Dratene3D_obrysy) return;
    const tCharakt& ch = d.Cha;
    const int m = std::clamp(v ? int(v->AktMesic) : 6, 1, 12) - 1;
    const bool zima = JeZima(m + 1);
    TAlphaColor o[4];
    int32_t podil = ch.Svetlost;
    OdstinyBarvy(BarvaZPalety(ch.kListy[size_t(m)]), zima, o[0], o[1], o[2], o[3], podil);
    if (ch.kListy[size_t(m)] == 0) {
        const TAlphaColor kura = BarvaZPalety(ch.Kura) ? BarvaZPalety(ch.Kura) : 0xFF3C4A5Au;
        o[0] = o[1] = o[2] = o[3] = kura;
    }
    if (!v || !v->NLQ_D3 || v->TexturyBarvou) {
        SetGlColourBgra(Kde, o[2]);
        return;
    }
    const TAlphaColor kvety = v->ZobrazitKvety ? BarvaZPalety(ch.kKvety[size_t(m)]) : 0;
    const TAlphaColor plody = v->ZobrazitPlody ? BarvaZPalety(ch.kPlody[size_t(m)]) : 0;
    const int pKvety = kvety ? std::clamp(int(ch.aKvety), 5, 60) : 0;
    const int pPlody = plody ? std::clamp(int(ch.aPlody), 3, 30) : 0;
    tRandomSeedScope seed(SeedOfPosition(e.X, e.Y, e.Uhel));
    std::vector<uint32_t> t(size_t(kSkvrny * kSkvrny));
    for (uint32_t& c : t) {
        const int k = RandomInt(100);
        const TAlphaColor b = k < pKvety ? kvety : k < pKvety + pPlody ? plody : o[RandomInt(4)];
        c = SwapRedBlue(b) | 0xFF000000u;
    }
    SetImmediateTexture(Kde, kSkvrny, kSkvrny, reinterpret_cast<const uint8_t*>(t.data()), 1);
    if (aSvisle)
        TexGenWall(1, 0, 1, 0);
    else
        TexGenGround(1, 0, 1, 0);
    EnableTexturing(true);
}

/// The element's first line walked into a point buffer, facing up.
void ObrysDoBufferu(const tLomenice& e, tmglDynAxyz_D& b) {
    b.StdHodnota = 0.02;
    const tLomenaCara& l = e.Cary().front();
    WalkPolyline(nullptr, &b, 0, e.X, e.Y, e.Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToBufferXZ, 0);
    OrientGroundBufferUp(b);
}

/// A polyline in the plan walked at the element's position into plan points.
std::vector<tBod> BodyCary(const tLomenice& e, const tVrcholyCary& aVrcholy, int aDruh) {
    tmglDynAxyz_D b;
    b.StdHodnota = 0.02;
    WalkPolyline(nullptr, &b, 0, e.X, e.Y, e.Uhel, int(aVrcholy.size()), aVrcholy.data(), aDruh, 0, false, true,
                 LineSegmentToBufferXZ, 0);
    std::vector<tBod> o;
    for (int32_t i = 0; i < b.PocetBodu(); ++i) o.push_back(tBod{b.Body()[i].X, -b.Body()[i].Z});
    return o;
}

/// The planting's pass, felled state, record and height at its age (m).
struct tPovrchVysadby {
    const tVykres* Vykres = nullptr;
    const tDrevina* Drevina = nullptr;
    double Vyska = 0;
};
bool PripravVysadbu(tPlatno& Kde, const tObjektQv& e, const tRostlinaObj& r, tPovrchVysadby& o) {
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return false;
    const auto [p, v, d, koruna] = KresleniRostliny(e, r);
    if (!d || JeVykacena(p, r)) return false;
    float vy = 0, si = 0;
    VelikostRostliny(e, *d, r, vy, si);
    o.Vykres = v;
    o.Drevina = d;
    o.Vyska = std::max(0.0, double(vy));
    return true;
}

/// Draws the planting's plant at every position its walker gives.
void KresliRostlinyVysadby(tPlatno& Kde, const tObjektQv& e, const tRostlinaObj& r, tKresleniRostlin aKreslit,
                           double aNadTerenem, int aOmezSirkaCm,
                           const std::function<void(const std::function<void(double, double)>&)>& aPozice) {
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return;
    const auto [p, v, dp, koruna] = KresleniRostliny(e, r);
    if (!dp || JeVykacena(p, r)) return;
    const auto* d = dp;  // a plain name the drawing lambda below can capture
    PrepareGlColourMode(Kde, 0, false);
    const tKresleniRostlin projekt = v ? v->KreslitSkupiny : tKresleniRostlin::kr_Stinovane;
    const tKresleniRostlin rezim = EffectivePlantDrawing(Kde, aKreslit, projekt);
    const tKresleniRostlin nahradni = FallbackPlantDrawing(Kde, projekt);
    glMatrixMode(GL_MODELVIEW);
    aPozice([&](double x, double y) {
        double h = 0;
        if (Kde.AktTeren) {
            const auto& vyska = TerenPlochy3D().ZjistiVysku;
            if (!vyska || !vyska(Kde, x, y, h)) return;  // no plant outside the terrain
            h += 0.01;
        }
        glPushMatrix();
        glTranslated(x, 0, -y);
        DrawWoodyPlantGL(Kde, e, r, x, y, aNadTerenem + h, *d, 0, rezim, nahradni, aOmezSirkaCm);
        glPopMatrix();
    });
}

}  // namespace

void tSkupina::Zobraz_GL(tPlatno& Kde) {
    tPovrchVysadby o;
    if (fCary.empty() || !PripravVysadbu(Kde, *this, *r, o)) return;
    if (Pokryv || r->MulcovaniTloustka > 0) {
        PrepareGlColourMode(Kde, 0, false);
        const tNadTerenemGL nad(NadTerenem);
        tmglDynAxyz_D b;
        ObrysDoBufferu(*this, b);
        if (b.PocetBodu() < 3) return;
        if (r->MulcovaniTloustka > 0) {
            PrepareMulchMaterialGL(Kde, &r->DejMulcovaniMaterial());
            tmglDynAxyz_D m = b;
            DrawGroundAreaGL(Kde, m, r->MulcovaniTloustka / 1000.0);
            EnableTexturing(false);
        }
        if (Pokryv) {
            // a ground cover: one slab of the plant's height
            PrepareGlColourMode(Kde, 0, false);
            PripravPovrchRostlin(Kde, *this, o.Vykres, *o.Drevina, false);
            DrawGroundAreaGL(Kde, b, o.Vyska);
            return;
        }
    }
    KresliRostlinyVysadby(Kde, *this, *r, Kreslit, NadTerenem, 0,
                          [&](const auto& f) { Rozmisti(&Kde, X, Y, Uhel, f); });
}

void tRadovaVysadba::Zobraz_GL(tPlatno& Kde) {
    tPovrchVysadby o;
    if (fCary.empty() || !PripravVysadbu(Kde, *this, *r, o)) return;
    const tLomenaCara& l = fCary.front();
    glMatrixMode(GL_MODELVIEW);
    if (Typ == 4) {
        // climbing plants: a wall of the plant's height along the axis
        PrepareGlColourMode(Kde, 0, false);
        const tNadTerenemGL nad(NadTerenem);
        PripravPovrchRostlin(Kde, *this, o.Vykres, *o.Drevina, true);
        const std::vector<tBod> osa = BodyCary(*this, l.Vrcholy, l.tCary);
        DrawGroundWallGL(Kde, int32_t(osa.size()), osa.data(), o.Vyska);
    } else {
        KresliRostlinyVysadby(Kde, *this, *r, Kreslit, NadTerenem, Typ == 3 ? OmezSirka : 0,
                              [&](const auto& f) { PoziceRostlin(&Kde, X, Y, Uhel, true, f); });
    }
    if (r->MulcovaniTloustka < 1) return;
    // the mulch: a disc under every plant of an avenue spaced wide enough, else a strip along the axis
    PrepareMulchMaterialGL(Kde, &r->DejMulcovaniMaterial());
    const double t = r->MulcovaniTloustka / 1000.0, R = r->MulcovaniPolomer;
    const tNadTerenemGL nad(NadTerenem);
    if (Typ == 1 && Spon * 0.01 >= 2 * R) {
        PoziceRostlin(&Kde, X, Y, Uhel, true, [&](double x, double y) { DrawGroundDiscGL(Kde, x, y, t, R); });
        return;
    }
    if (!(R > 0) || l.PocetVrcholu() < 2) return;
    std::vector<tVrchol> a = OffsetPolyline(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, R, false);
    std::vector<tVrchol> c = OffsetPolyline(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, -R, true);
    ExtendPolylineEnds(a.data(), int(a.size()), R, true, true);
    ExtendPolylineEnds(c.data(), int(c.size()), R, true, true);
    const int druh = l.tCary & ~0x100;  // the sides are open lines
    tmglDynAxyz_D b;
    b.StdHodnota = 0.02;
    WalkPolyline(nullptr, &b, 0, X, Y, Uhel, int(a.size()), a.data(), druh, 0, false, true, LineSegmentToBufferXZ, 0);
    WalkPolyline(nullptr, &b, 0, X, Y, Uhel, int(c.size()), c.data(), druh, 0, false, true, LineSegmentToBufferXZ, 0);
    if (b.PocetBodu() < 3) return;
    OrientGroundBufferUp(b);
    DrawGroundAreaGL(Kde, b, t);
}
