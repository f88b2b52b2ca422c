#include "elements/annotation/slope_hatching.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"

namespace {

/// Appends a segment's points to a point list, skipping repeats of the last point.
void SegmentDoSeznamu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto& body = *static_cast<std::vector<tVectorD2>*>(Ctx);
    for (const tVectorD2 p : {tVectorD2{x1, y1}, tVectorD2{x2, y2}})
        if (body.empty() || !(body.back() == p)) body.push_back(p);
}

}  // namespace

std::vector<tVectorD2> RozdelLomenou(const std::vector<tVectorD2>& aBody, double aRozestup, int32_t aPocet,
                                     bool aSudy) {
    std::vector<tVectorD2> vysledek;
    if (aBody.empty()) return vysledek;
    double delka = 0;
    for (size_t i = 1; i < aBody.size(); ++i)
        delka += std::hypot(aBody[i].X - aBody[i - 1].X, aBody[i].Y - aBody[i - 1].Y);
    int64_t kusu;
    if (aPocet > 0) {
        kusu = aPocet;
        if (aSudy && kusu % 2) ++kusu;
    } else {
        if (!(aRozestup > 1e-6)) return vysledek;
        if (aSudy)
            kusu = std::max<int64_t>(2, 2 * int64_t(std::nearbyint(delka / (2 * aRozestup))));
        else
            kusu = std::max<int64_t>(1, int64_t(std::nearbyint(delka / aRozestup)));
    }
    // A hostile spacing against a huge length must not make millions of points.
    kusu = std::min<int64_t>(kusu, 100000);
    auto pridej = [&](const tVectorD2& p) {
        if (vysledek.empty() || !(vysledek.back() == p)) vysledek.push_back(p);
    };
    pridej(aBody.front());
    const double krok = delka / double(kusu);
    size_t usek = 1;
    double zacatekUseku = 0;  // way along the line at the start of the current segment
    for (int64_t k = 1; k < kusu; ++k) {
        const double cil = krok * double(k);
        while (usek < aBody.size()) {
            const double d = std::hypot(aBody[usek].X - aBody[usek - 1].X, aBody[usek].Y - aBody[usek - 1].Y);
            // rounding may leave the last division a hair beyond the summed length
            if ((zacatekUseku + d >= cil || usek + 1 == aBody.size()) && d > 0) {
                const double t = (cil - zacatekUseku) / d;
                pridej({aBody[usek - 1].X + (aBody[usek].X - aBody[usek - 1].X) * t,
                        aBody[usek - 1].Y + (aBody[usek].Y - aBody[usek - 1].Y) * t});
                break;
            }
            zacatekUseku += d;
            ++usek;
        }
    }
    pridej(aBody.back());
    return vysledek;
}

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
    DlouheSrafyProcent = s.ReadDouble();
    DlouheSrafyMaxDelka = s.ReadDouble();
    KratkeSrafyProcent = s.ReadDouble();
    KratkeSrafyMaxDelka = s.ReadDouble();
    RozestupDlouhychSraf = s.ReadDouble();
    ZobrazitHorniKrivku = s.ReadBool();
    ZobrazitDolniKrivku = s.ReadBool();
    VymazCache();
}

void tSrafovaniSvahu::PripravCache(double ax, double ay, double au) {
    VymazCache();
    const double a = std::clamp(DlouheSrafyProcent / 100, 0.0, 1.0);
    const double b = std::clamp(KratkeSrafyProcent / 100, 0.0, 1.0);
    std::vector<tVectorD2> okraj[2];
    for (int16_t c = 0; c < 2 && c < DejPocetCar(); ++c) {
        const tLomenaCara& l = fCary[size_t(c)];
        WalkPolyline(nullptr, &okraj[c], 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0,
                     false, false, SegmentDoSeznamu, 1e-6);
    }
    const std::vector<tVectorD2> horni = RozdelLomenou(okraj[0], RozestupDlouhychSraf / 2, 0, true);
    int32_t pocet = int32_t(horni.size()) - 1;
    const std::vector<tVectorD2> dolni =
        pocet > 0 ? RozdelLomenou(okraj[1], 0, pocet, true) : std::vector<tVectorD2>{};
    const size_t n = std::min(horni.size(), dolni.size());
    CacheSrafy.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const tVectorD2 U = horni[i], L = dolni[i];
        const bool dlouha = i % 2 == 0;
        const double f = dlouha ? a : b;
        const double maximum = dlouha ? DlouheSrafyMaxDelka : KratkeSrafyMaxDelka;
        double ex = U.X + (L.X - U.X) * f, ey = U.Y + (L.Y - U.Y) * f;
        const double d = std::hypot(ex - U.X, ey - U.Y);
        if (maximum > 0 && d > maximum) {
            ex = U.X + (ex - U.X) * maximum / d;
            ey = U.Y + (ey - U.Y) * maximum / d;
        }
        CacheSrafy.push_back({U.X, U.Y, ex, ey});
    }
    CacheSrafyPripravena = true;
}

double tSrafovaniSvahu::HowFar(double ax, double ay) {
    double vysledek = tLomenice::HowFar(ax, ay);
    if (!CacheSrafyPripravena) PripravCache(X, Y, 0);
    for (const tSrafaSvahu& s : CacheSrafy) {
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

void tSrafovaniSvahu::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
