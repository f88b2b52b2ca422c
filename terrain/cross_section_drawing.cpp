// The profile diagram of a cross-section: title, the terrain line over a
// fill in the terrain's colours by height, the rows of part lengths, slopes,
// stations, the reference plane and terrain heights below it, ordinates and
// height marks. Sheet millimetres, y up.
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "document/background_colours.h"
#include "elements/annotation/annotation_services.h"
#include "terrain/cross_section.h"
#include "terrain/terrain_model.h"

namespace {

// The top byte of 0xAARRGGBB is the alpha; zero there means the parameter has no colour of its own
// and the caller's pen colour is used instead.
bool MaAlfu(TAlphaColor c) { return (c >> 24) != 0; }

// Measuring and drawing share this text form, so the widths reserved in the layout match the
// labels drawn later.
QString Lab(double v) { return FormatujHodnoty("%.2n", {v}); }

/// The station labels of one row, thinned so that they do not overlap; the
/// hidden ends are shared by both rows and the ordinates.
struct tRidiciRada {
    // Both start far to the left, so that the first label of a row counts neither as a repeat nor
    // as an overlap.
    double pl = -1000;
    double xl = -1000;
};

}  // namespace

// Works in two passes. The first measures the texts and reserves space: caption column, end marks,
// title and rows. From that come the mappings X and Y. The second draws background, fill, title,
// the rows from the base upwards, ordinates, end marks and last the terrain line. Heights stay in
// terrain values; the offset A is added just where a label text is made.
void tTerenPrurezCely::Zobraz(tPlatno& Kde, double x1, double y1, double x2, double y2,
                              const tTerenPrurezParametryZobrazeni& P, TAlphaColor BarvaPozadi,
                              const QString& NazevPrurezu, double& PouzitaSirka, double& PouzitaVyska) {
    // Without a terrain the whole box counts as used; y grows upwards, so the height is y1 - y2.
    if (!fTeren) {
        PouzitaSirka = x2 - x1;
        PouzitaVyska = y1 - y2;
        return;
    }
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    fTeren->ZjistiMeze();
    const QString nadpis = NadpisSOznacenim(P.Nadpis, NazevPrurezu);

    // The lower limit keeps row heights and gaps above zero. A font size of 2.5 gives rows r = 3.0
    // high and height marks a = 3.09 high.
    const double s = std::max(0.1, P.VelikostPisma);
    const double r = 1.2 * s;
    const double a = 1.236 * s;
    const double m = P.VnitrniOkraj;
    const double A = P.PouzitNadmorskouVysku ? fTeren->DejNulovyBod() : 0.0;
    const double L = fSegmenty.CelkovaDelka();
    double hmin = 0, hmax = 0;
    fCasti.DejNejmensiANejvetsiVysku(hmin, hmax);

    cv->Brush.SetStyle(tUniBrush::bsClear);
    // The caller's pen colour is the fallback for colours without alpha, and its opacity is the
    // base by which the fill's opacity is multiplied.
    const TColor C0 = cv->XXPen.GetColor();
    const float O0 = cv->Opacity();
    const TColor Ct = MaAlfu(P.BarvaPismaBgra) ? ColourAgainstBackgroundBgra(P.BarvaPismaBgra, Kde.Pozadi) : C0;
    const TColor ostatni = MaAlfu(P.OstatniCaryBarvaBgra) ? BgraToColor(P.OstatniCaryBarvaBgra) : C0;
    cv->XXPen.SetColor(ostatni);
    Kde.UseWide(2);

    // Returns nullptr for a size that is not positive, so users of a layout test it first. The
    // text never wraps, and the box size matters for alignment and clipping.
    auto rozvrzeni = [&](const QString& text, double x, double y, double w, double h, double velikost, double uhel,
                         int zarX, int zarY, bool orez) -> std::unique_ptr<tUniCanvasTextLayout> {
        if (velikost <= 0) return nullptr;
        tUniTextLayoutParams p = TextLayoutAt(x, y, velikost, uhel, zarX, zarY, P.Pismo, text, P.Tucne, P.Kurziva);
        p.BoxWidth = w;
        p.BoxHeight = h;
        p.Clip = orez;
        p.Zalamovani = zlNezalamovat;
        p.LineSpacing = 1.0;
        return cv->CreateTextLayout(p);
    };
    // Measures the text unturned. For labels turned by a right angle this width becomes the height
    // of their row.
    auto ext = [&](const QString& t) {
        auto l = rozvrzeni(t, 0, 0, 0, 0, s, 0, 0, 0, false);
        return l ? l->Metrics().Width : 0.0;
    };
    auto kresli = [&](tUniCanvasTextLayout* l) {
        if (l) cv->DrawTextLayout(*l, Ct, 1.0);
    };

    // captions of the rows shown
    auto popisek = [&](bool zobrazit, const QString& text, int zarY) -> std::unique_ptr<tUniCanvasTextLayout> {
        // Laid out at the origin because the place is not known yet: the widths decide the caption
        // column first, and MoveTo puts each caption in its row later.
        return zobrazit ? rozvrzeni(text, 0, 0, 0, r, s, 0, 0, zarY, false) : nullptr;
    };
    auto pKota = popisek(P.ZobrazitKotyTerenu, P.PopisKotaTerenu, 0);
    auto pRovina = popisek(P.ZobrazitSrovnavaciRovinu, P.PopisSrovnavaciRovina, 2);
    auto pStaniceni = popisek(P.ZobrazitStaniceni, P.PopisStaniceni, 0);
    auto pDelka = popisek(P.ZobrazitDelkyUseku, P.PopisDelkaUseku, 2);
    auto pSklon = popisek(P.ZobrazitSklonVProcentech, P.PopisSklonVProcentech, 2);

    // X divides by L, so a section without length ends here and the output sizes keep the caller's
    // values.
    if (L <= 0) return;

    const double dH = hmax - hmin;
    const double hmid = (hmax + hmin) / 2;
    const bool maCasti = !fCasti.Prazdne();

    // B sums the heights of the rows below the terrain, S is the distance from the base to the
    // reference line. With r = 3, lengths, slopes and the reference plane shown and no stations, B
    // = 9 and S = 7.5, the middle of the reference row.
    double B = 0;
    if (P.ZobrazitDelkyUseku) B += r;
    if (P.ZobrazitSklonVProcentech) B += r;
    double hS = 0;
    if (P.ZobrazitStaniceni) {
        // Stations stand upright, so the row is as high as the text of the total length, the
        // largest station, plus one font size of clearance.
        hS = ext(Lab(L)) + s;
        B += hS;
    }
    double S = B;
    if (P.ZobrazitSrovnavaciRovinu) {
        B += r;
        S += r / 2;
    }
    double T = 0;
    if (!nadpis.isEmpty() && P.NadpisVelikostPisma > 0) T = 1.2 * P.NadpisVelikostPisma + 1.0;
    double W = 0;
    for (auto* l : {pKota.get(), pRovina.get(), pStaniceni.get(), pDelka.get(), pSklon.get()})
        if (l) W = std::max(W, l->Metrics().Width);
    double hK = 0;
    if (P.ZobrazitKotyTerenu) {
        // Both extremes are measured because the lower one can have the longer text, as -12.50
        // against 9.00.
        hK = std::max(ext(Lab(hmax + A)), ext(Lab(hmin + A))) + s / 2;
        B += hK;
    }
    double Lr = 0, Rr = 0;
    if (P.ZobrazitVyskuNaKoncich) {
        // An end mark needs its stem offset of 2 s plus the width of its text; vyskovaZnacka uses
        // the same 2 s, so change both together.
        double e = maCasti ? ext(Lab(fCasti.First().VyskaOd() + A)) : ext(Lab(A));
        if (P.ZobrazitSrovnavaciRovinu) e = std::max(e, ext(Lab(hmin + A)));
        Lr = 2 * s + e;
        if (maCasti) Rr = 2 * s + ext(Lab(fCasti.Last().VyskaDo() + A));
        // A mark at the highest point reaches a above it and carries text about s high, which must
        // fit below the upper edge even without a title.
        T = std::max(T, a + s);
    }
    x1 += m;
    y1 -= m;
    x2 -= m;
    y2 += m;
    const double fx = x1, fy = y1;
    // The gap is added after S was taken, so it lies between the top row and the lowest terrain
    // point and does not move the reference line.
    if (B > 0) B += s / 2;
    // Upright labels centred on the first and last station reach half a font size beyond the ends.
    if (P.ZobrazitStaniceni) {
        Lr = std::max(Lr, s / 2);
        Rr = std::max(Rr, s / 2);
    }
    if (W > 0 && Lr > 0) Lr += s / 2;

    const double xa = x1 + W + Lr;
    // Metres become sheet millimetres: 50 m at 1:500 gives 50 * 1000 / 500 = 100. A fixed scale
    // ignores x2, so the drawing may be narrower or wider than the box.
    const double xb = (P.PevneMeritkoDelka && P.MeritkoDelka > 0) ? xa + L * 1000 / P.MeritkoDelka : x2 - Rr;
    const double yt = y1 - T;
    double yb, base;
    // With a fixed height scale the top stays put and the base moves with the terrain's height
    // range; otherwise the base sits on the box's lower edge and the terrain takes the height
    // left.
    if (P.PevneMeritkoVyska && P.MeritkoVyska > 0) {
        yb = yt - dH * 1000 / P.MeritkoVyska;
        base = yb - B;
    } else {
        base = y2;
        yb = y2 + B;
    }
    auto X = [&](double p) { return xa + p * (xb - xa) / L; };
    // Linear around the middle height. For heights 100 to 110 between yb = 30 and yt = 50, height
    // 110 gives 40 + 5 * 20 / 10 = 50. Level terrain would divide by zero, so it goes to the
    // middle of the band.
    auto Y = [&](double h) { return dH == 0 ? (yt + yb) / 2 : (yt + yb) / 2 + (h - hmid) * (yt - yb) / dH; };
    // The inverse of Y, needed to label the reference line with the height at its sheet level. In
    // the same example the level 20 gives 105 - 20 * 10 / 20 = 95.
    auto VyskaVUrovni = [&](double y) { return yt == yb ? hmid : hmid + (y - (yt + yb) / 2) * dH / (yt - yb); };

    PouzitaSirka = (xb - xa) + W + Lr + Rr + 2 * m;
    PouzitaVyska = (yt - yb) + T + B + 2 * m;
    const double yR = base + S;

    // the line stations of each part's ends; parts of an unknown segment are skipped
    struct tKonce {
        // Stations here run from the start of the whole line: the part's own station plus the
        // start of its segment.
        double od, po, vOd, vDo;
        int32_t seg;
    };
    std::vector<tKonce> casti;
    for (int32_t i = 0; i < fCasti.Count(); ++i) {
        const tTerenPrurezCast& c = fCasti[i];
        const tTerenPrurezSegment* seg = fSegmenty.Najdi(c.SegmentId());
        if (!seg) continue;
        casti.push_back({c.PoziceOd() + seg->PoziceZacatku(), c.PoziceDo() + seg->PoziceZacatku(), c.VyskaOd(),
                         c.VyskaDo(), c.SegmentId()});
    }

    if (MaAlfu(BarvaPozadi)) {
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Brush.SetColor(ColourAgainstBackgroundBgra(BarvaPozadi, Kde.Pozadi));
        // The margin taken off x1 and y1 is added back, so the background covers the whole used
        // size.
        cv->FillRectangle(fx - m, fy + m, fx - m + PouzitaSirka, fy + m - PouzitaVyska);
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }

    if (P.ZobrazitBarevnyPrechod && P.PrechodKryti > 0) {
        fTeren->PripravPaletuTerenu(fTeren->BarvyListy, nullptr, fTeren->TexturaTerenu, &fTeren->GradientVysek,
                                    &fTeren->GradientVykopu);
        Kde.PripravKresleniGradientu(fTeren->GradientVysek);
        // Puts brush, pen style and opacity back when the block is left, so the title and rows
        // below are not drawn with the fill's settings.
        const auto konec = qScopeGuard([&] {
            cv->ApplyLinearGradientBrush(nullptr);
            cv->Brush.SetStyle(tUniBrush::bsClear);
            cv->XXPen.SetStyle(tRPen::psSolid);
            cv->SetOpacity(O0);
        });
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->XXPen.SetStyle(tRPen::psClear);
        // The percentage multiplies the opacity on entry: 40 % under a caller's 0.5 gives 0.2.
        cv->SetOpacity(float(std::clamp(P.PrechodKryti / 100, 0.0, 1.0) * O0));
        if (Kde.GradientBrush) {
            // The gradient spans the terrain's MinZ to MaxZ, not the section's own range, so a
            // height has the same colour in each section of the terrain.
            Kde.GradientBrush->ChangeDirection(0, Y(fTeren->MinZ), 0, Y(fTeren->MaxZ));
            cv->ApplyLinearGradientBrush(Kde.GradientBrush.get());
        }
        for (const tKonce& k : casti) {
            if (!Kde.GradientBrush && !fTeren->GradientVysek.empty()) {
                // a target without gradients fills each part in the colour of its mean height
                const double z = (k.vOd + k.vDo) / 2;
                // Position of the height in the terrain's range: 230 between 200 and 300 gives
                // 0.3. A terrain of a single height takes 0 instead of dividing by zero.
                const double t = fTeren->MaxZ > fTeren->MinZ ? (z - fTeren->MinZ) / (fTeren->MaxZ - fTeren->MinZ) : 0;
                cv->Brush.SetColor(fTeren->GradientVysek.DejBarvu(float(std::clamp(t, 0.0, 1.0))));
            }
            const tVectorD2 body[4] = {{X(k.od), yR}, {X(k.od), Y(k.vOd)}, {X(k.po), Y(k.vDo)}, {X(k.po), yR}};
            cv->Polygon(body, 4);
        }
    }

    if (!nadpis.isEmpty() && P.NadpisVelikostPisma > 0) {
        // The alignment is a plain byte, so a value above 2 is brought down to 2.
        auto l = rozvrzeni(nadpis, fx, fy, PouzitaSirka - 2 * m, P.NadpisVelikostPisma, P.NadpisVelikostPisma, 0,
                           std::clamp(int(P.NadpisZarovnani), 0, 2), 0, true);
        kresli(l.get());
    }

    // The reference plane does not count here: shown alone it gets its caption and mark, but no
    // line, ticks or ordinates.
    const bool nejakaRada =
        P.ZobrazitKotyTerenu || P.ZobrazitStaniceni || P.ZobrazitSklonVProcentech || P.ZobrazitDelkyUseku;
    // The lower edge of the next row; each row shown moves it up, and the ordinates start where it
    // ends.
    double cur = base;
    if (P.ZobrazitDelkyUseku || P.ZobrazitSklonVProcentech) {
        cv->Line(X(0), cur, X(L), cur);
        for (auto [zobrazit, l] :
             {std::pair{P.ZobrazitDelkyUseku, pDelka.get()}, std::pair{P.ZobrazitSklonVProcentech, pSklon.get()}}) {
            if (!zobrazit) continue;
            if (l) {
                l->MoveTo(fx, cur + r);
                kresli(l);
            }
            cur += r;
            cv->Line(X(0), cur, X(L), cur);
        }
        for (int32_t i = 0; i < fCasti.Count(); ++i) {
            const tTerenPrurezCast& c = fCasti[i];
            const tTerenPrurezSegment* seg = fSegmenty.Najdi(c.SegmentId());
            if (!seg) continue;
            const double xs = X(c.PoziceOd() + seg->PoziceZacatku()), xe = X(c.PoziceDo() + seg->PoziceZacatku());
            const double w = xe - xs;
            // Skips parts narrower than a fifth of the font size, which also keeps the division by
            // w below away from zero.
            if (5 * w < s) continue;
            double horni = base + r;
            for (auto [zobrazit, hodnota] : {std::pair{P.ZobrazitDelkyUseku, c.Delka()},
                                             std::pair{P.ZobrazitSklonVProcentech, c.SklonProcent()}}) {
                if (!zobrazit) continue;
                auto l = rozvrzeni(Lab(hodnota), xs, horni, w, r, s, 0, 1, 2, true);
                // A value up to 2 % wider than its cell is still drawn; a wider one is left out
                // rather than shown cut.
                if (l && l->Metrics().Width / w <= 1.02) kresli(l.get());
                horni += r;
            }
        }
        for (const tKonce& k : casti) {
            cv->Line(X(k.od), base, X(k.od), cur);
            cv->Line(X(k.po), base, X(k.po), cur);
        }
    }

    // the part ends in order with their keys, stations and heights
    struct tKonec {
        // Unique for each end: part 0 has 1 and 2, part 1 has 3 and 4. The hidden ends are
        // remembered by this key.
        int32_t klic;
        double p, h;
        int32_t seg;
        bool konec;
    };
    std::vector<tKonec> konce;
    for (size_t i = 0; i < casti.size(); ++i) {
        konce.push_back({int32_t(2 * i + 1), casti[i].od, casti[i].vOd, casti[i].seg, false});
        konce.push_back({int32_t(2 * i + 2), casti[i].po, casti[i].vDo, casti[i].seg, true});
    }
    // Filled by the station row, then read and extended by the height row, and finally read by the
    // ordinates. This order keeps an end without a station label from getting a height label or an
    // ordinate.
    std::set<int32_t> skryte;
    auto radaPopisku = [&](double dole, double horni, const std::function<QString(const tKonec&)>& text) {
        tRidiciRada rada;
        const double stred = (dole + horni) / 2;
        for (const tKonec& k : konce) {
            if (skryte.count(k.klic)) continue;
            // The end of one part and the start of the next share a station; the second is passed
            // over but not marked hidden.
            if (std::fabs(k.p - rada.pl) <= 0.001) continue;
            const double x = X(k.p);
            // Closer than 0.8 s to the last label drawn, 2 mm for s = 2.5, the texts would run
            // into each other.
            if (x - rada.xl < 0.8 * s) {
                skryte.insert(k.klic);
                continue;
            }
            auto l = rozvrzeni(text(k), x, stred, 0, 0, s, std::numbers::pi / 2, 1, 2, false);
            kresli(l.get());
            rada.pl = k.p;
            rada.xl = x;
        }
    };
    auto popisekRady = [&](tUniCanvasTextLayout* l, double dole, double horni) {
        if (!l) return;
        l->MoveTo(fx, (dole + horni + l->Metrics().Height) / 2);
        kresli(l);
    };

    // height mark: a stem 2 s outside the point, an open arrowhead down at the level, the text on its shelf
    auto vyskovaZnacka = [&](double x, double y, bool vlevo, bool plna, const QString& text, double xKonec) {
        const double d = vlevo ? 1 : -1;
        const double xm = x - 2 * s * d;
        // The full mark crosses the stem on both sides and ignores xKonec; the other runs its
        // level line from outside the stem to xKonec, the terrain end it belongs to.
        if (plna)
            cv->Line(xm - a, y, xm + a, y);
        else
            cv->Line(xm - d * a, y, xKonec, y);
        cv->Line(xm, y + a, xm, y);
        cv->Line(xm, y, xm + a / 4, y + a / 4);
        cv->Line(xm, y, xm - a / 4, y + a / 4);
        if (text.isEmpty()) return;
        auto l = rozvrzeni(text, 0, 0, 0, r, s, 0, 0, 0, false);
        if (!l) return;
        const tUniCanvasTextMetrics mt = l->Metrics();
        cv->Line(xm - d * mt.Width, y + a, xm, y + a);
        l->MoveTo(vlevo ? xm - mt.Width : xm, y + a + mt.Height);
        kresli(l.get());
    };

    if (P.ZobrazitStaniceni && hS > 0) {
        popisekRady(pStaniceni.get(), cur, cur + hS);
        radaPopisku(cur, cur + hS, [](const tKonec& k) { return Lab(k.p); });
        cur += hS;
    }
    if (P.ZobrazitSrovnavaciRovinu) {
        const double horni = cur + r;
        popisekRady(pRovina.get(), cur, horni);
        if (nejakaRada) {
            cv->Line(X(0), yR, X(L), yR);
            double predchozi = -1e300;
            for (size_t i = 0; i < konce.size(); ++i) {
                const tKonec& k = konce[i];
                if (std::fabs(k.p - predchozi) > 0.001) cv->Line(X(k.p), yR, X(k.p), horni);
                predchozi = k.p;
                // A small circle marks where the section passes to another segment, that is a bend
                // of the section line; the last end has no successor and gets none.
                if (k.konec && i + 1 < konce.size() && konce[i + 1].seg != k.seg)
                    cv->Ellipse(X(k.p) - s / 4, yR + s / 4, X(k.p) + s / 4, yR - s / 4);
            }
        }
        if (P.ZobrazitVyskuNaKoncich) vyskovaZnacka(X(0), yR, true, true, Lab(VyskaVUrovni(yR) + A), 0);
        cur = horni;
    }
    if (P.ZobrazitKotyTerenu) {
        popisekRady(pKota.get(), cur, cur + hK);
        radaPopisku(cur, cur + hK, [A](const tKonec& k) { return Lab(k.h + A); });
        cur += hK;
    }
    if (nejakaRada) {
        double posledni = -1e300;
        for (const tKonec& k : konce) {
            if (skryte.count(k.klic) || std::fabs(k.p - posledni) <= 0.001) continue;
            cv->Line(X(k.p), cur, X(k.p), Y(k.h));
            posledni = k.p;
        }
    }
    if (P.ZobrazitVyskuNaKoncich && !casti.empty()) {
        // The mark stands at the end of the line, while its level line runs on to the first part,
        // which may start later if the terrain does not reach the line's start.
        vyskovaZnacka(X(0), Y(casti.front().vOd), true, false, Lab(casti.front().vOd + A), X(casti.front().od));
        vyskovaZnacka(X(L), Y(casti.back().vDo), false, false, Lab(casti.back().vDo + A), X(casti.back().po));
    }

    // The terrain line comes last so that it lies over the fill, the ordinates and the marks.
    cv->XXPen.SetColor(MaAlfu(P.HlavniCaraBarvaBgra) ? ColourAgainstBackgroundBgra(P.HlavniCaraBarvaBgra, Kde.Pozadi)
                                                     : C0);
    Kde.UseWide(8);
    for (const tKonce& k : casti) cv->Line(X(k.od), Y(k.vOd), X(k.po), Y(k.vDo));
    Kde.UseWide(0);
}
