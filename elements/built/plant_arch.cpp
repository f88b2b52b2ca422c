/*
 * Holds a garden arch's dimensions and materials, stores them in a stream and draws the arch in
 * plan and in 3D. Spocitej turns width, leg height and rise into an arc, which the plan uses to
 * place the crossbars and the 3D drawing uses for the tubes as well. DejRohy supplies the turned
 * footprint corners, and both drawings and the envelope rely on their order. In 3D, a helper
 * sweeps the tubes group by group, and a group has to be opened before its tubes are drawn.
 */
#include "elements/built/plant_arch.h"

#include <GL/gl.h>

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/generalized_cylinders.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/built/built_services.h"

namespace {

tBod operator+(const tBod& a, const tBod& b) { return {a.xx + b.xx, a.yy + b.yy}; }
tBod operator-(const tBod& a, const tBod& b) { return {a.xx - b.xx, a.yy - b.yy}; }
tBod operator*(const tBod& a, double k) { return {a.xx * k, a.yy * k}; }
tBod Stred(const tBod& a, const tBod& b) { return (a + b) * 0.5; }

/// Cross-section segments of a tube of the diameter.
int32_t SegmentyTrubky(double aPrumer, int32_t aMin) { return RoundedWithin(aPrumer * 64, aMin, 150); }

/// The most inner arches and crossbars drawn in 3D: past these counts a
/// frame would take seconds.
constexpr int32_t kNejviceOblouku3D = 200;
constexpr int32_t kNejvicePricek3D = 5000;

/// How many of n tubes of the diameter over a run are drawn in 3D: no more
/// than lie a tenth of their diameter apart (closer ones make one wall).
int32_t TrubekVeTriD(int64_t n, double aBeh, double aPrumer, int32_t aNejvice) {
    // The diameter divides here, so both callers test that it is above zero first. A run of 0.4
    // with tubes of 0.008 gives room for 500, which the inner arches' limit cuts to 200.
    const int32_t vejde = RoundedWithin(10 * std::fabs(aBeh) / aPrumer, 2, aNejvice);
    return int32_t(std::clamp<int64_t>(n, 0, vejde));
}

}  // namespace

tGeometrieOblouku tGeometrieOblouku::Spocitej(double aSirka, double aVyskaStran, double aVyska, double aTestRise) {
    tGeometrieOblouku g;
    const double pul = std::max(aSirka, 0.0) / 2;
    g.h = std::clamp(aVyska, -pul, pul);
    // The test uses its own argument rather than h, so a caller decides whether the raw or the
    // limited rise makes the top straight.
    g.Rovny = std::fabs(aTestRise) <= 0.001;
    g.Delka = aSirka;
    if (g.Rovny) return g;
    const double ah = std::fabs(g.h);
    g.Prohnuty = g.h < 0;
    g.r = ArcRadiusFromChordAndHeight(aSirka, ah);
    g.Alfa = ArcAngleFromChordHeightRadius(aSirka, ah, g.r);
    // An angle that can't be computed becomes a half circle, the largest arc the limit on h
    // allows.
    if (!std::isfinite(g.Alfa)) g.Alfa = std::numbers::pi;
    if (!std::isfinite(g.r)) {  // a zero width under a rise that is not zero
        g.Rovny = true;
        g.r = 0;
        return g;
    }
    g.Delka = g.r * g.Alfa;
    g.Theta0 = -g.Alfa / 2;
    // The middle of the arc lies at the leg height plus h. The centre is one radius below it for a
    // rising arc and one radius above it for a sag, where h is negative.
    g.Stred = g.Prohnuty ? aVyskaStran + g.h + g.r : aVyskaStran + g.h - g.r;
    return g;
}

// Theta is measured from the vertical through the centre, so 0 is the middle of the arc and -Alfa
// / 2 and Alfa / 2 are the leg tops. For the default sizes theta 0 gives 2.4 and either end gives
// 1.8.
double tGeometrieOblouku::VyskaV(double theta) const {
    return Prohnuty ? Stred - std::cos(theta) * r : Stred + std::cos(theta) * r;
}

// The three materials are created here and then kept for the object's life. Put, Get, Assign and
// the drawing dereference them without a null test.
tObloukProRostliny::tObloukProRostliny(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialKrajnichTrubek(std::make_unique<tMaterial>()),
      MaterialVnitrnichTrubek(std::make_unique<tMaterial>()),
      MaterialPricek(std::make_unique<tMaterial>()) {
    for (tMaterial* m : {MaterialKrajnichTrubek.get(), MaterialVnitrnichTrubek.get(), MaterialPricek.get()})
        m->SetBarva(15, 0, 0);
}

// Defined here because the header only declares tMaterial, and unique_ptr needs the complete type
// to delete it.
tObloukProRostliny::~tObloukProRostliny() = default;

// The order and widths of these writes are the stored format. Get reads the same sequence, so a
// change here needs the matching change there.
void tObloukProRostliny::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    for (double d : {Sirka, Hloubka, VyskaStran, VyskaOblouku, PrumerKrajnichTrubek, PrumerVnitrnichTrubek,
                     PrumerVodorovnychPricek})
        s.WriteDouble(d);
    s.WriteInt32(PocetVnitrnichTrubek);
    s.WriteDouble(VyskaSpodniPricky);
    s.WriteDouble(VzdalenostPricek);
    MaterialKrajnichTrubek->Put(s);
    MaterialVnitrnichTrubek->Put(s);
    MaterialPricek->Put(s);
}

void tObloukProRostliny::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // A size that is not a number or lies beyond any arch takes its default,
    // as does a count of inner arches below 0 or beyond a million.
    const tObloukProRostliny v(nullptr);
    // The values are read while the loop runs, so the order of this list is the order in the
    // stream and must follow Put. The defaults come from the field initialisers of a fresh object.
    for (auto [d, vychozi] : {std::pair{&Sirka, v.Sirka},
                              {&Hloubka, v.Hloubka},
                              {&VyskaStran, v.VyskaStran},
                              {&VyskaOblouku, v.VyskaOblouku},
                              {&PrumerKrajnichTrubek, v.PrumerKrajnichTrubek},
                              {&PrumerVnitrnichTrubek, v.PrumerVnitrnichTrubek},
                              {&PrumerVodorovnychPricek, v.PrumerVodorovnychPricek}})
        *d = ReadSizeOr(s, vychozi);
    PocetVnitrnichTrubek = ReadCountOr(s, v.PocetVnitrnichTrubek, 0, 1000000);
    VyskaSpodniPricky = ReadSizeOr(s, v.VyskaSpodniPricky);
    VzdalenostPricek = ReadSizeOr(s, v.VzdalenostPricek);
    MaterialKrajnichTrubek->Get(s);
    MaterialVnitrnichTrubek->Get(s);
    MaterialPricek->Get(s);
}

// A source of another type still passes through the base's Assign, and just the arch's own fields
// are skipped. Materials are assigned into this object's own instances, so the two arches don't
// share them.
void tObloukProRostliny::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tObloukProRostliny*>(source);
    if (!o) return;
    Sirka = o->Sirka, Hloubka = o->Hloubka, VyskaStran = o->VyskaStran, VyskaOblouku = o->VyskaOblouku;
    PrumerKrajnichTrubek = o->PrumerKrajnichTrubek, PrumerVnitrnichTrubek = o->PrumerVnitrnichTrubek;
    PrumerVodorovnychPricek = o->PrumerVodorovnychPricek, PocetVnitrnichTrubek = o->PocetVnitrnichTrubek;
    VyskaSpodniPricky = o->VyskaSpodniPricky, VzdalenostPricek = o->VzdalenostPricek;
    MaterialKrajnichTrubek->Assign(o->MaterialKrajnichTrubek.get());
    MaterialVnitrnichTrubek->Assign(o->MaterialVnitrnichTrubek.get());
    MaterialPricek->Assign(o->MaterialPricek.get());
}

void tObloukProRostliny::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury(
            {MaterialKrajnichTrubek.get(), MaterialVnitrnichTrubek.get(), MaterialPricek.get()}, *PouziteExtTextury);
}

// A null info is allowed, and the caller then gets just the type code. The sizes are written with
// two decimals in the default locale.
uint16_t tObloukProRostliny::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 82;
        const QLocale l;
        info->Info1 = QString::fromUtf8("Výška stran %1 m, výška oblouku %2 m, šířka %3 m, hloubka %4 m")
                          .arg(l.toString(VyskaStran, 'f', 2), l.toString(VyskaOblouku, 'f', 2),
                               l.toString(Sirka, 'f', 2), l.toString(Hloubka, 'f', 2));
    }
    return kKodObloukProRostliny;
}

// The corners run around the footprint, so 0 and 3 carry the front arch, 1 and 2 the back one, and
// 0 to 1 is the depth. With the default sizes the unturned offsets are (-0.6, -0.2), (-0.6, 0.2),
// (0.6, 0.2) and (0.6, -0.2). Changing the order would twist the drawn arches.
std::array<tBod, 4> tObloukProRostliny::DejRohy(double cx, double cy, double au) const {
    const double u = Uhel + au, sn = std::sin(u), cs = std::cos(u);
    const double su = Sirka / 2, hv = Hloubka / 2;
    const double lok[4][2] = {{-su, -hv}, {-su, hv}, {su, hv}, {su, -hv}};
    std::array<tBod, 4> p;
    for (int i = 0; i < 4; ++i) LocalToGlobalPoint(cx, cy, lok[i][0], lok[i][1], sn, cs, p[i].xx, p[i].yy);
    return p;
}

// The result is the squared distance to the insertion point, not to the outline: a point 3 across
// and 4 up from it gives 25.
double tObloukProRostliny::HowFar(double ax, double ay) {
    const double dx = ax - X, dy = ay - Y;
    return dx * dx + dy * dy;
}

// Heights, diameters and spacings keep their values. A rise that no longer fits the narrower width
// is limited when the arc is computed: at half the default width, 0.6 acts as 0.3.
void tObloukProRostliny::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Hloubka *= aKoeficient;
}

// The plan's inner lines and crossbars lie between the corners, so the four corners are enough to
// enclose them.
void tObloukProRostliny::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    for (const tBod& b : DejRohy(X, Y, 0)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tObloukProRostliny::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 82, nullptr, 0);
    const auto p = DejRohy(ax, ay, au);
    const auto cara = [cv](const tBod& a, const tBod& b) { cv->Line(a.xx, a.yy, b.xx, b.yy); };
    for (int i = 0; i < 4; ++i) cara(p[size_t(i)], p[size_t((i + 1) % 4)]);
    // lines closer than two pixels make one band: no more of them are drawn
    const int32_t n = Kde.ViditelnychCar(PocetVnitrnichTrubek, Hloubka);
    if (Hloubka > 0 && Sirka > 0 && n > 0 && PrumerVnitrnichTrubek > 0)
        for (int32_t j = 1; j <= n; ++j) {
            // The n lines split the depth into n + 1 equal gaps, so none falls on the outline.
            // Three lines lie at 0.25, 0.5 and 0.75.
            const double m = double(j) / (n + 1);
            cara(p[0] + (p[1] - p[0]) * m, p[3] + (p[2] - p[3]) * m);
        }
    if (Sirka > 0 && VzdalenostPricek >= 0.001 && PrumerVodorovnychPricek > 0) {
        const tGeometrieOblouku g = tGeometrieOblouku::Spocitej(Sirka, VyskaStran, VyskaOblouku, VyskaOblouku);
        const double delka = g.Rovny ? Sirka : g.Delka;
        // Here k counts gaps, so k - 1 lines are drawn and the ends stay with the outline. A
        // default arc of 1.885 at spacing 0.4 gives 5 gaps and 4 lines, before the limit on
        // visible lines.
        const int32_t k = Kde.ViditelnychCar(RoundedWithin(delka / VzdalenostPricek, 0, INT32_MAX - 1), delka);
        for (int32_t j = 1; j < k; ++j) {
            if (g.Rovny) {
                const double o = double(j) / k;
                cara(p[0] + (p[3] - p[0]) * o, p[1] + (p[2] - p[1]) * o);
            } else {
                // Equal steps along the arc are projected onto the width, so the lines crowd
                // towards the sides. With r = 0.6 and 5 gaps the first two lie about 0.485 and
                // 0.185 left of the middle.
                const double A = g.r * std::sin(g.Theta0 + j * g.Alfa / k);
                cara(Stred(p[0], p[3]) + (p[3] - p[0]) * (A / Sirka), Stred(p[1], p[2]) + (p[2] - p[1]) * (A / Sirka));
            }
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

namespace {

/// Sweeps the arch's tubes: one group of tubes in one material at a time.
class tTrubkyOblouku {
public:
    // The arch and its geometry are kept by reference and must outlive this object. Skupina has to
    // run before the first tube, because it sets the cross-section and the diameter that Bod hands
    // on.
    tTrubkyOblouku(const tObloukProRostliny& o, const tGeometrieOblouku& g, int32_t aSegmenty)
        : e(o), g(g), fSegmenty(aSegmenty), fValce(true) {}

    /// The cross-section and the material of the group's tubes.
    void Skupina(tPlatno& Kde, const tMaterial& m, double aPrumer, bool aPricky) {
        int32_t n = SegmentyTrubky(aPrumer, aPricky ? 4 : 5);
        // Clearing the lowest bit makes the count even, so 7 becomes 6. The minimum of 4 is even
        // already and can't drop below itself.
        if (aPricky) n &= ~1;
        tDynAxyFlt kruh;
        // The circle has a diameter of 1, and the real diameter goes with each point in Bod.
        kruh.PripravKruznici(0, 0, 0.5f, n);
        fValce.PouzijTvar(kruh);
        m.mglPriprav(Kde);
        fValce.SetTexturaSirka(float(aPrumer * 2 * std::numbers::pi * GlTextureScale));
        fValce.SetTexturaMapovat(GlTexturingOn);
        tGeneralizedCylinders3D::PripravVykresleni();
        fPrumer = float(aPrumer);
    }

    // Plan coordinates become GL ones here: height goes to y and plan y to negative z.
    void Bod(const tBod& b, double aVyska) { fValce.PridejBod(float(b.xx), float(aVyska), float(-b.yy), fPrumer); }
    void Konec() { fValce.PridejPokracovani(); }
    void Novy() { fValce.NoveKresleni(true); }

    /// One arch: legs at a and b joined by the top.
    void Oblouk(const tBod& a, const tBod& b) {
        Novy();
        Bod(a, 0);
        // With legs of zero height this point would repeat the one just added, so it is left out.
        if (e.VyskaStran > 0) Bod(a, e.VyskaStran);
        // At zero width both legs stand in the same place, so one is enough.
        if (e.Sirka > 0) {
            if (!g.Rovny) {
                // A rising arc continues from the leg, whose top is already its end point, so both
                // ends are skipped. A sagging arc is a run of its own and needs them. With 24
                // segments k goes from 1 to 23 or from 0 to 24.
                const int32_t od = g.Prohnuty ? 0 : 1, po = g.Prohnuty ? fSegmenty : fSegmenty - 1;
                // The leg climbs and the sag falls away from its top, so the leg, the arc and the
                // other leg are swept as three separate runs.
                if (g.Prohnuty) {
                    Konec();
                    Novy();
                }
                for (int32_t k = od; k <= po; ++k) {
                    const double t = g.Theta0 + k * g.Alfa / fSegmenty;
                    Bod(Stred(a, b) + (b - a) * (g.r * std::sin(t) / e.Sirka), g.VyskaV(t));
                }
                if (g.Prohnuty) {
                    Konec();
                    Novy();
                }
            }
            if (e.VyskaStran > 0) Bod(b, e.VyskaStran);
            Bod(b, 0);
        }
        Konec();
    }

    /// One crossbar.
    void Pricka(const tBod& a, const tBod& b, double aVyska) {
        Novy();
        Bod(a, aVyska);
        Bod(b, aVyska);
        Konec();
    }

private:
    const tObloukProRostliny& e;
    const tGeometrieOblouku& g;
    int32_t fSegmenty;
    tGeneralizedCylinders3D fValce;
    float fPrumer = 0;
};

}  // namespace

void tObloukProRostliny::Zobraz_GL(tPlatno& Kde) {
    // A negative width must leave here, because the clamp of the rise below needs its lower bound
    // not to exceed its upper one.
    if (!JePruchodTeles(Kde) || Sirka < 0) return;
    double zem = 0;
    if (MaTeren(Kde)) {
        if (!VyskaTerenu(Kde, X, Y, Tr, zem)) return;  // off the terrain
        Tr.Vyska = zem;
    }
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const auto p = DejRohy(0, 0, 0);
    // The rise tested for straightness is limited to half the width, so an arch no wider than
    // 0.002 gets a straight top whatever rise is set.
    const tGeometrieOblouku g =
        tGeometrieOblouku::Spocitej(Sirka, VyskaStran, VyskaOblouku, std::clamp(VyskaOblouku, -Sirka / 2, Sirka / 2));
    const int32_t segmenty = g.Rovny ? 0 : RoundedWithin(Sirka * 20, 10, 100);
    double beh = VyskaStran - VyskaSpodniPricky;
    // The crossbars' run goes from the lowest bar up one leg, over the top and down the other leg.
    // The default sizes give 2 * 1.6 + 1.885, about 5.085. At zero width there is a single leg.
    if (Sirka > 0) beh = 2 * (VyskaStran - VyskaSpodniPricky) + g.Delka;
    // A run holds one bar more than it has gaps: 5.085 at spacing 0.4 rounds to 13 gaps and 14
    // bars.
    const int32_t N = VzdalenostPricek >= 0.001 && PrumerVodorovnychPricek > 0
                          ? TrubekVeTriD(RoundedWithin(beh / VzdalenostPricek, 0, INT32_MAX - 1) + int64_t(1), beh,
                                         PrumerVodorovnychPricek, kNejvicePricek3D)
                          : 0;
    // The spacing is stretched or shrunk so that the bars fill the run exactly. For 14 bars over
    // 5.085 it becomes about 0.391 instead of 0.4.
    const double s = N >= 2 ? beh / (N - 1) : VzdalenostPricek;

    const bool bezOrezu = PrumerVodorovnychPricek > PrumerKrajnichTrubek || g.Prohnuty || Sirka == 0;
    glPushAttrib(GL_POLYGON_BIT);
    if (bezOrezu) glDisable(GL_CULL_FACE);
    glPushMatrix();
    // The guard is set up after both pushes, so it undoes exactly those, in reverse order. It also
    // brings back the culling state changed above.
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        glPopAttrib();
        EnableTexturing(false);
    });
    glTranslated(X, zem + NadTerenem, -Y);

    tTrubkyOblouku t(*this, g, segmenty);
    if (PrumerKrajnichTrubek > 0) {
        t.Skupina(Kde, *MaterialKrajnichTrubek, PrumerKrajnichTrubek, false);
        t.Oblouk(p[0], p[3]);
        // At zero depth the back arch would coincide with the front one.
        if (Hloubka > 0) t.Oblouk(p[1], p[2]);
        EnableTexturing(false);
    }
    const int32_t n = PrumerVnitrnichTrubek > 0
                          ? TrubekVeTriD(PocetVnitrnichTrubek, Hloubka, PrumerVnitrnichTrubek, kNejviceOblouku3D)
                          : 0;
    if (n > 0 && PrumerVnitrnichTrubek > 0 && Hloubka > 0) {
        t.Skupina(Kde, *MaterialVnitrnichTrubek, PrumerVnitrnichTrubek, false);
        for (int32_t i = 1; i <= n; ++i) {
            const double m = double(i) / (n + 1);
            t.Oblouk(p[0] + (p[1] - p[0]) * m, p[3] + (p[2] - p[3]) * m);
        }
        EnableTexturing(false);
    }
    // With a real width, one bar means that the run is shorter than half the spacing, and none is
    // drawn. An arch of practically no width may carry a single bar.
    if ((N > 1 || (N == 1 && std::fabs(Sirka) <= 0.001)) && PrumerVodorovnychPricek > 0 && Hloubka > 0) {
        t.Skupina(Kde, *MaterialPricek, PrumerVodorovnychPricek, true);
        const bool obe = Sirka > 0;
        // Bars on a wide arch are placed in mirrored pairs, climbing from both feet at once, so
        // the loop covers half of them.
        const int32_t pocet = obe ? N / 2 : N;
        for (int32_t a = 0; a < pocet; ++a) {
            // The position is a distance from the ground along the leg and on over the top. Up to
            // the leg height it is also the bar's height.
            const double poz = VyskaSpodniPricky + s * a;
            if (poz <= VyskaStran) {
                t.Pricka(p[0], p[1], poz);
                if (obe) t.Pricka(p[2], p[3], poz);
                continue;
            }
            const double d = poz - VyskaStran;
            if (!g.Rovny) {
                // The distance past the leg top becomes an angle. With the defaults the sixth bar
                // is at 2.156, so d is 0.356, th about -0.98 and the height about 2.14.
                const double th = d / g.r + g.Theta0, A = g.r * std::sin(th) / Sirka, v = g.VyskaV(th);
                t.Pricka(Stred(p[0], p[3]) + (p[3] - p[0]) * A, Stred(p[1], p[2]) + (p[2] - p[1]) * A, v);
                // Swapping the corners reverses the direction of the offset, which puts the same
                // bar on the opposite half.
                t.Pricka(Stred(p[2], p[1]) + (p[1] - p[2]) * A, Stred(p[3], p[0]) + (p[0] - p[3]) * A, v);
            } else {
                const double A = d / Sirka;
                t.Pricka(p[0] + (p[3] - p[0]) * A, p[1] + (p[2] - p[1]) * A, VyskaStran);
                t.Pricka(p[2] + (p[1] - p[2]) * A, p[3] + (p[0] - p[3]) * A, VyskaStran);
            }
        }
        // An odd count leaves one bar without a partner, and it goes to the middle of the top.
        // Fifteen bars are seven pairs and this one.
        if (obe && N % 2 == 1) t.Pricka(Stred(p[0], p[3]), Stred(p[1], p[2]), VyskaStran + g.h);
        EnableTexturing(false);
    }
}
