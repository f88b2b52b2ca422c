#include "elements/annotation/slope_hatching.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/opacity_guard.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"

// A virtual call in a constructor runs this class's own version, so a class derived from this one
// would still start with the shape set here.
tSrafovaniSvahu::tSrafovaniSvahu(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tSrafovaniSvahu::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol horni[2] = {{-2, 1, 0}, {2, 1, 0}};
    const tVrchol dolni[2] = {{-2, -1, 0}, {2, -1, 0}};
    VytvorCaru(2, horni, 0xF003);
    VytvorCaru(2, dolni, 0xF003);
    VymazCache();
}

void tSrafovaniSvahu::Assign(const tObjektQv* source) {
    // The base copy runs before the type test, so a source of another kind is still passed to
    // tLomenice::Assign while the hatch settings stay as they are.
    tLomenice::Assign(source);
    const auto* s = dynamic_cast<const tSrafovaniSvahu*>(source);
    if (!s) return;
    DlouheSrafyProcent = s->DlouheSrafyProcent;
    DlouheSrafyMaxDelka = s->DlouheSrafyMaxDelka;
    KratkeSrafyProcent = s->KratkeSrafyProcent;
    KratkeSrafyMaxDelka = s->KratkeSrafyMaxDelka;
    RozestupDlouhychSraf = s->RozestupDlouhychSraf;
    ZobrazitHorniKrivku = s->ZobrazitHorniKrivku;
    ZobrazitDolniKrivku = s->ZobrazitDolniKrivku;
}

void tSrafovaniSvahu::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    VymazCache();
}

void tSrafovaniSvahu::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(DlouheSrafyProcent);
    s.WriteDouble(DlouheSrafyMaxDelka);
    s.WriteDouble(KratkeSrafyProcent);
    s.WriteDouble(KratkeSrafyMaxDelka);
    s.WriteDouble(RozestupDlouhychSraf);
    s.WriteBool(ZobrazitHorniKrivku);
    s.WriteBool(ZobrazitDolniKrivku);
}

void tSrafovaniSvahu::Get(tStream& s) {
    tLomenice::Get(s);
    // A value that is not a number or is beyond any plan takes the default.
    const tSrafovaniSvahu vychozi(nullptr);
    // The fresh element vychozi supplies the defaults, which keeps them in one place, the member
    // initialisers. A percentage above 100 but within the limit is stored as read and is clamped
    // only when the hatches are computed.
    DlouheSrafyProcent = FiniteOr(s.ReadDouble(), vychozi.DlouheSrafyProcent, kNejvetsiProcentoSraf);
    DlouheSrafyMaxDelka = FiniteOr(s.ReadDouble(), vychozi.DlouheSrafyMaxDelka, kNejvetsiSouradnice);
    KratkeSrafyProcent = FiniteOr(s.ReadDouble(), vychozi.KratkeSrafyProcent, kNejvetsiProcentoSraf);
    KratkeSrafyMaxDelka = FiniteOr(s.ReadDouble(), vychozi.KratkeSrafyMaxDelka, kNejvetsiSouradnice);
    RozestupDlouhychSraf = FiniteOr(s.ReadDouble(), vychozi.RozestupDlouhychSraf, kNejvetsiSouradnice);
    ZobrazitHorniKrivku = s.ReadBool();
    ZobrazitDolniKrivku = s.ReadBool();
    VymazCache();
}

// The stored end points already include the position and the angle, so the list fits one placement
// only. With the default shape cut into four parts, the hatches start at x = -2, -1, 0, 1 and 2;
// those at -1 and 1 are short and end at y = 1 - 0.4 * 2 = 0.2.
void tSrafovaniSvahu::PripravCache(double ax, double ay, double au) {
    VymazCache();
    // Beyond 100 per cent a hatch would cross the lower edge, and below 0 it would point away from
    // it.
    const double a = std::clamp(DlouheSrafyProcent / 100, 0.0, 1.0);
    const double b = std::clamp(KratkeSrafyProcent / 100, 0.0, 1.0);
    tDynAxyF okraj[2], horni, dolni;
    for (int16_t c = 0; c < 2 && c < DejPocetCar(); ++c) {
        const tLomenaCara& l = fCary[size_t(c)];
        WalkPolyline(nullptr, &okraj[c], 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0,
                     false, false, LineSegmentToDynAxyF, 1e-6);
    }
    // A slope holds a hundred thousand hatches at most: a longer one
    // (hundreds of kilometres, or a hostile spacing) has that many spread
    // evenly along it, so that its cache stays a few megabytes and its
    // drawing and hit tests quick.
    constexpr int32_t kNejviceDilu = 100000;
    const double delka = okraj[0].DejDelku();
    // Neighbouring hatches are half a spacing apart, hence the factor 2: an edge of 300000 with
    // spacing 2 would need 300000 parts and is cut into 100000. The first test keeps a zero
    // spacing out of the division.
    if (RozestupDlouhychSraf > 2e-6 && 2 * std::nearbyint(delka / RozestupDlouhychSraf) > kNejviceDilu)
        okraj[0].Rozdel(horni, 0, kNejviceDilu, true);
    else
        okraj[0].Rozdel(horni, RozestupDlouhychSraf / 2, 0, true);
    const int32_t pocet = horni.PocetBodu() - 1;
    CacheDelkaDilu = pocet > 0 ? delka / pocet : 0;
    // The lower edge is cut by count and not by spacing, so its points pair with the upper ones
    // even when the two lengths differ.
    if (pocet > 0) okraj[1].Rozdel(dolni, 0, pocet, true);
    // If either edge is missing or empty, n is 0 and no hatch is made.
    const int32_t n = std::min(horni.PocetBodu(), dolni.PocetBodu());
    CacheSrafy.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod U = horni.Body()[i], L = dolni.Body()[i];
        const bool dlouha = i % 2 == 0;  // the first and the last hatch are long
        const double f = dlouha ? a : b;
        const double maximum = dlouha ? DlouheSrafyMaxDelka : KratkeSrafyMaxDelka;
        double ex = U.xx + (L.xx - U.xx) * f, ey = U.yy + (L.yy - U.yy) * f;
        const double d2 = (ex - U.xx) * (ex - U.xx) + (ey - U.yy) * (ey - U.yy);
        // Shortens the hatch from its lower end and keeps its direction. From (0, 0) towards (0,
        // -10) with a limit of 4 it ends at (0, -4). The root cannot be zero here, because d2
        // exceeds a positive number.
        if (maximum > 0 && d2 > maximum * maximum) {
            const double d = std::sqrt(d2);
            ex = U.xx + (ex - U.xx) * maximum / d;
            ey = U.yy + (ey - U.yy) * maximum / d;
        }
        CacheSrafy.push_back({U.xx, U.yy, ex, ey});
    }
    // Set even for an empty list, so that a slope without hatches is not computed again at each
    // hit test.
    CacheSrafyPripravena = true;
}

double tSrafovaniSvahu::HowFar(double ax, double ay) {
    double vysledek = tLomenice::HowFar(ax, ay);
    if (!CacheSrafyPripravena) PripravCache(X, Y, 0);
    for (const tSrafaSvahu& s : CacheSrafy) {
        // a hatch whose box lies farther than the nearest found cannot be nearer
        const double bx = std::max({std::min(s.x1, s.x2) - ax, ax - std::max(s.x1, s.x2), 0.0});
        const double by = std::max({std::min(s.y1, s.y2) - ay, ay - std::max(s.y1, s.y2), 0.0});
        // Both sides are squared distances, and the box is never farther than the hatch within it,
        // so skipping does not change the result.
        if (bx * bx + by * by >= vysledek) continue;
        const double d = DistancePointToSegment(s.x1, s.y1, s.x2, s.y2, ax, ay, 3);
        vysledek = std::min(vysledek, d * d);
    }
    return vysledek;
}

uint16_t tSrafovaniSvahu::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 83;
        info->Info1 = FormatujHodnoty(
            "Dlouhé šrafy %.1f %% délky, max %.2f m, krátké šrafy %.1f %% délky, max %.2f m",
            {DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka});
    }
    return kKodSrafovaniSvahu;
}

// Kde.UniCanvas must not be null; Zobraz tests it before calling. The cache must be prepared too,
// since an empty one draws nothing.
void tSrafovaniSvahu::KresliSrafy(tPlatno& Kde) const {
    const size_t n = CacheSrafy.size();
    if (n == 0) return;
    // Hatches closer together than a pixel make one band, however many of
    // them are drawn: then only every k-th is, k even so that the drawn ones
    // are the long ones, and the last. A slope of usual size keeps all its
    // hatches, also in an export that draws at a coarse resolution.
    constexpr double kVzdyVsechny = 10000;
    const double pixelu = std::fabs(Kde.TransMonXDouble(CacheDelkaDilu)) * double(n - 1);  // of the upper edge
    const double vykreslit = std::max(pixelu, kVzdyVsechny);
    size_t krok = 1;
    // With 25001 hatches on an edge under 10000 pixels the quotient is just above 2.5, the step
    // becomes 3 and then 4, and 6251 hatches are drawn.
    if (double(n) > vykreslit) {
        krok = size_t(std::ceil(double(n) / vykreslit));
        krok += krok % 2;
    }
    tUniCanvas& cv = *Kde.UniCanvas;
    for (size_t i = 0; i < n; i += krok)
        cv.Line(CacheSrafy[i].x1, CacheSrafy[i].y1, CacheSrafy[i].x2, CacheSrafy[i].y2);
    // When the step does not land on the last hatch, it is drawn separately so that the slope
    // keeps its closing line.
    if ((n - 1) % krok != 0) {
        const tSrafaSvahu& s = CacheSrafy[n - 1];
        cv.Line(s.x1, s.y1, s.x2, s.y2);
    }
}

void tSrafovaniSvahu::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 83, nullptr, 0);
    // a selected slope is being edited: its hatches follow every paint
    if (Sel || !CacheSrafyPripravena) PripravCache(ax, ay, au);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    {
        // The inner braces end the guard's life before the edges are drawn, so the fading of a
        // selected slope applies to its hatches alone.
        const tObnovaKryti obnova(*cv, Sel ? 0.2f : 1.0f);
        KresliSrafy(Kde);
    }
    auto okraj = [&](int16_t c) {
        const tLomenaCara& l = fCary[size_t(c)];
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false,
                     true, LineSegmentToCanvas, 0);
    };
    // The two visibility switches count only while the slope is not selected; a selected one shows
    // both edges.
    if (DejPocetCar() > 0 && (Sel || ZobrazitHorniKrivku)) okraj(0);
    if (DejPocetCar() > 1 && (Sel || ZobrazitDolniKrivku)) {
        if (Sel) cv->XXPen.SetStyle(1);
        okraj(1);
    }
    cv->XXPen.SetStyle(0);
    if (!Sel) return;
    // Joins the first vertices of both edges and then the last ones. Both edges need a vertex, as
    // the index of the last would otherwise be -1.
    if (DejPocetCar() > 1 && DejPocetBodu(0) > 0 && DejPocetBodu(1) > 0) {
        auto vykresleny = [&](int16_t c, int32_t i) {
            const tVrchol v = fCary[size_t(c)].Vrcholy[size_t(i)];
            const tBod b = Otoc(v.xx, v.yy, Uhel + au);
            return tBod{b.xx + ax, b.yy + ay};
        };
        const tObnovaKryti obnova(*cv, 0.2f);
        const tBod a0 = vykresleny(0, 0), b0 = vykresleny(1, 0);
        const tBod a1 = vykresleny(0, DejPocetBodu(0) - 1), b1 = vykresleny(1, DejPocetBodu(1) - 1);
        cv->Line(a0.xx, a0.yy, b0.xx, b0.yy);
        cv->Line(a1.xx, a1.yy, b1.xx, b1.yy);
    }
    // Calls the plan element's drawing directly and passes over tLomenice, since the edges have
    // been drawn above.
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
