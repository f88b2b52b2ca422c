/*
 * Composes plant labels, draws them and gives the editor their movable points. The style is
 * settled first, then the text, then the place: at the end of a leader line, or beside or across
 * the trunk. Label offsets are kept unturned and follow the element's angle when drawn, while the
 * text angle KotaUhel is absolute.
 */
#include "elements/plants/plant_labels.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "document/background_colours.h"
#include "document/plant_numbering_settings.h"
#include "document/plant_numbers.h"
#include "document/project_base.h"
#include "plantdb/plant_services.h"
#include "elements/plants/symbol_library.h"
#include "plantdb/plant_data.h"

bool CislujeRostliny(const tProjektZaklad* projekt) {
    const tCislovaniRostlin* c = projekt ? projekt->CislovaniProjektu() : nullptr;
    return c && c->JeCislovaniAktivni();
}

QString PlantLabelText(const tProjektZaklad* projekt, const tRostlinaObj& r, const tCislovaniRostlinUpresneni0& style,
                       const QString& suffix) {
    const tCislovaniRostlin* c = projekt ? projekt->CislovaniProjektu() : nullptr;
    const tCislaRostlin* cisla = projekt ? projekt->CislaProjektu() : nullptr;
    const int druh = c ? c->DruhCislovani : 0;
    QString cislo;
    if (c && cisla && (druh == 1 || druh == 3 || druh == 4)) {
        const int32_t n = cisla->DejCisloRostliny(r.Rost);
        // A negative number shows as "?", even when abbreviations are on.
        if (n < 0)
            cislo = QStringLiteral("?");
        else if (c->PouzivatZkratky)
            cislo = cisla->DejZkratkuRostliny(r.Rost);
        else
            cislo = QString::number(n);
    }
    cislo += suffix;
    const QString& inv = r.DejInventarizaci().InvKod;
    // The plant's own pattern wins only when switched on and not empty.
    QString s = r.DejKotaUpresneni().fZapnuto ? r.DejKotaUpresneni().fOznaceni : QString();
    if (s.isEmpty()) s = style.fOznaceni;
    int vlozit = -1;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != u'*') continue;
        if (i + 1 < s.size() && s[i + 1] == u'*') {
            s.remove(i, 1);  // "**" stands for one "*"; scanning goes on after it
            continue;
        }
        // The first lone "*" marks the place of the number. "A**B*" becomes "A*B*" with the place
        // at 3, so 12 gives "A*B12"; the rest of the pattern stays as written.
        vlozit = i;
        break;
    }
    // A pattern without a lone "*" is the whole label, with neither number nor suffix.
    if (vlozit < 0) return s;
    s.remove(vlozit, 1);
    auto sZavorkou = [](const QString& a, const QString& b) {
        if (b.isEmpty()) return a;
        if (a.isEmpty()) return QStringLiteral("(") + b + QStringLiteral(")");
        return a + QStringLiteral(" (") + b + QStringLiteral(")");
    };
    QString obsah;
    // With number 12, suffix "a" and code "K7", kind 3 gives "12a (K7)" and kind 4 "K7 (12a)". An
    // unknown kind just drops the star.
    switch (druh) {
        case 1: obsah = cislo; break;
        case 2: obsah = inv; break;
        case 3: obsah = sZavorkou(cislo, inv); break;
        case 4: obsah = sZavorkou(inv, cislo); break;
        default: break;
    }
    s.insert(vlozit, obsah);
    return s;
}

namespace {

tUniTextLayoutParams Parametry(const tCislovaniRostlinUpresneni0& st, double x, double y, double uhel, int zarovnani,
                               const QString& text) {
    tUniTextLayoutParams p;
    p.x = x;
    p.y = y;
    p.FontSize = st.fVelikostPisma;
    p.Angle = uhel;
    p.HorizontalAlignment = zarovnani;
    p.VerticalAlignment = 1;  // the text stands on the point
    p.FontFamily = st.fPismo;
    p.Bold = st.fTucne;
    p.Italic = st.fKurziva;
    p.Underline = st.fPodtrzene;
    p.StrikeOut = st.fSkrtnute;
    p.Text = text;
    return p;
}

}  // namespace

void DrawPlantLabel(tPlatno& Kde, const tProjektZaklad* projekt, bool selected, const tRostlinaObj& r, int16_t kindCode,
                    double centreX, double centreY, double x, double y, double angle, double crownDiameter,
                    const QString& suffix, bool acrossTrunk) {
    if (!Kde.UniCanvas) return;
    tCislovaniRostlinUpresneni0 st;
    if (const tCislovaniRostlin* c = projekt ? projekt->CislovaniProjektu() : nullptr) {
        // An enabled category style comes before the one for new or existing plants; the plant's
        // own settings are laid over either.
        const tCislovaniRostlinUpresneni0* kat = c->CislovaniUpresneni.DejCislovaniProKategorii(kindCode);
        if (kat && kat->fZapnuto)
            st.Assign(kat);
        else
            st.Assign((r.Par & tRostlinaObj::kNovaVysadba) ? &c->CislovaniNove : &c->CislovaniStavajici);
    }
    st.UpravPodleCislovaniUPrvku(&r.DejKotaUpresneni());
    // Text too small to read is skipped before any layout is made: a scaled size of 1.4 rounds to
    // 1 and is dropped, 1.6 is drawn.
    if (std::nearbyint(std::abs(st.fVelikostPisma * Kde.fKY)) < 2) return;
    const tZnacka* zn = r.Znacka >= 1 ? UzivatelskeZnacky().NajdiZnacku(r.Znacka) : nullptr;
    // Built-in symbols, and user symbols not found in the library, allow the label inside.
    const bool dovnitr = !zn || zn->KotovatDovnitr;
    const QString text = PlantLabelText(projekt, r, st, suffix);
    const TColor barva = selected ? Kde.Vybrane : ColourAgainstBackgroundBgra(st.fBarvaPismaBgra, Kde.Pozadi);
    tUniCanvas& c = *Kde.UniCanvas;
    const double su = std::sin(r.KotaUhel), cu = std::cos(r.KotaUhel);
    std::unique_ptr<tUniCanvasTextLayout> l;
    if (r.Par & tRostlinaObj::kVynesenaKota) {
        double sx = x + r.Kota->x1, sy = y + r.Kota->y1, tx = x + r.Kota->x2, ty = y + r.Kota->y2;
        // Both ends turn about the element's centre, so the leader follows the element.
        RotatePointAround(centreX, centreY, sx, sy, angle);
        RotatePointAround(centreX, centreY, tx, ty, angle);
        int zar = 0;  // text starts at the point
        double m = 1;
        switch (r.Kota->Zarovnani) {
            case 1: zar = 2; m = 0; break;
            case 2: zar = 1; m = 0.5; break;
            case 3: zar = 0; m = 1; break;
            default:
                // A leader running against the text direction makes the text end at its tip, so
                // the text continues away from the plant.
                if ((tx - sx) * cu + (ty - sy) * su < 0) {
                    zar = 2;
                    m = 0;
                }
                break;
        }
        l = c.CreateTextLayout(Parametry(st, tx, ty, r.KotaUhel, zar, text));
        // Leaving here is possible because the pen has not been changed yet.
        if (!l) return;
        const TAlphaColor puvodni = c.XXPen.GetColorBgra();
        c.XXPen.SetColor(selected ? Kde.Vybrane : ColourAgainstBackgroundBgra(st.fBarvaCaryBgra, Kde.Pozadi));
        const uint8_t par = r.Kota->par;
        if ((par & 3) != 3) Kde.UseWide(2);
        if (!(par & tKota::kBezVynasecoCary) && !text.isEmpty()) c.Line(sx, sy, tx, ty);
        if (!(par & tKota::kBezPodtrzeni) && !text.isEmpty()) {
            const double W = l->Metrics().Width;
            // The underline matches the alignment: for W = 10 it runs from 10 to 0 along the text
            // for m = 1, from 5 to -5 for 0.5 and from 0 to -10 for 0.
            c.Line(tx + cu * W * m, ty + su * W * m, tx + cu * W * (m - 1), ty + su * W * (m - 1));
        }
        c.XXPen.SetColorBgra(puvodni);
    } else {
        l = c.CreateTextLayout(Parametry(st, x, y, r.KotaUhel, 1, text));
        if (!l) return;
        const double W = l->Metrics().Width, fs = st.fVelikostPisma, D = crownDiameter;
        double o;
        if (acrossTrunk || r.KotaPresKmen) {
            // Across the trunk the text fits when its diagonal is below the crown diameter. Size 3
            // and width 4 give 5, so D = 6 puts it inside, lowered by 1.5 to straddle the trunk; D
            // = 5 moves it out to 3.
            const double diag = std::sqrt(fs * fs + W * W);
            o = (dovnitr && D > diag) || r.KotaVzdyDovnitr ? -fs / 2 : 0.6 * D;
        } else {
            // Distance from the trunk to the text's far corners. With D = 10, fs = 1 and W = 4 it
            // is 2.5, under 3.5, so the text stands 0.5 from the trunk; W = 8 gives about 4.3 and
            // sends it to 6, past the crown edge at 5.
            const double reach = D > 0 ? std::sqrt((D / 20 + fs) * (D / 20 + fs) + (W / 2) * (W / 2)) : 0;
            o = (dovnitr && 0.35 * D > reach) || r.KotaVzdyDovnitr ? D / 20 : 0.6 * D;
        }
        double px = x, py = y;
        RotatePointAround(centreX, centreY, px, py, angle);
        // The shift is perpendicular to the text, not to the element. The layout had to exist
        // first because its width decides the shift.
        l->MoveTo(px - o * su, py + o * cu);
    }
    c.DrawTextLayout(*l, barva, 1);
}

tBodCary PlantLabelPoint(const tRostlinaObj& r, int32_t index, double elementAngle) {
    tBodCary b;
    b.kat = 1;
    switch (index) {
        case 0: b.v = {r.Kota->x1, r.Kota->y1, 0}; break;
        case 1: b.v = {r.Kota->x2, r.Kota->y2, 0}; break;
        case 2: {
            // The handle lies in the element's unturned frame, so the element's angle is taken
            // off: text at 90 degrees on an element turned by 30 puts it at 60, 3 units from the
            // text point.
            const double a = r.KotaUhel - elementAngle;
            b.v = {r.Kota->x2 + 3 * std::cos(a), r.Kota->y2 + 3 * std::sin(a), 0};
            break;
        }
        default: b.v = {0, 0, 0}; break;
    }
    return b;
}

void SetPlantLabelPoint(tRostlinaObj& r, int32_t index, Qt::KeyboardModifiers shiftState, const tVrchol& v) {
    const bool shift = shiftState & Qt::ShiftModifier;
    tKota& k = r.Kota.ProZapis();
    switch (index) {
        case 0:
            k.x1 = v.xx;
            k.y1 = v.yy;
            if (shift) AlignPointToDirection(0, 0, k.x1, k.y1, k.x2, k.y2);
            break;
        case 1:
            k.x2 = v.xx;
            k.y2 = v.yy;
            if (shift) AlignPointToDirection(0, 0, k.x2, k.y2, k.x1, k.y1);
            break;
        case 2: {
            double a = std::atan2(v.yy - k.y2, v.xx - k.x2);
            // Shift snaps the angle to steps of 15 degrees: 52 becomes 45 and 53 becomes 60.
            if (shift) a = std::nearbyint(a * 180 / std::numbers::pi / 15) * 15 * std::numbers::pi / 180;
            r.KotaUhel = a;
            break;
        }
        default: break;
    }
}

// The third point is the turning handle, index 2, counted only when label turning is enabled.
int32_t PlantLabelPointCount() { return SluzbyRostlin().PudorysOtaceniKot() ? 3 : 2; }
