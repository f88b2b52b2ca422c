/*
 * Runs the mouse tools of the plan window: measuring, zooming to a rectangle, panning and
 * rectangle selection. The base handler keeps the drag's start in PrvneX and PrvneY, passes points
 * to the virtual NoveSouradnice, which sets the current point, and asks for a redraw, in which
 * Zobraz draws the tool from those two points. Zoom and selection take effect through Proved once
 * the last button is up, while the pan also applies itself from a timer during the drag. A MouseUp
 * override has to call the base first, because Aktivni and the final point come from there.
 */
#include "planview/interaction_handlers.h"

#include <cmath>

#include "canvas/canvas_settings.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "document/background_colours.h"
#include "document/element_list.h"
#include "document/project.h"
#include "planview/view.h"
#include "planview/view_settings_config.h"

namespace {
constexpr double kPohybTahu = 1e-8;

bool LisiPoloha(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) > kPohybTahu || std::fabs(y1 - y2) > kPohybTahu;
}

/// The screen density factor of the window.
double K(const tPohled& o) { return o.Dpi / 96.0; }

/// A pen width in 96-dpi pixels on the target.
float DpiSirka(const tPlatno& Kde, double n) { return float(n * Kde.dpiX / 96.0); }
}  // namespace

// 0 measures, 1 zooms, 2 pans; any other value, negative ones included, selects by rectangle.
tObsluhaClassFn ObsluhaPodleNastaveni(int aLevePudorys) {
    switch (aLevePudorys) {
        case 0: return &tMereniVzdalenosti::Vytvor;
        case 1: return &tZmenaMeritka::Vytvor;
        case 2: return &tPosunVykresu::Vytvor;
        default: return &tObsluhaObdelnikovyVyber::Vytvor;
    }
}

// ------------------------------------------------------------------- base

tObsluha::tObsluha(tPohled& aRodic) : Rodic(&aRodic), TypOkna(aRodic.TypOkna()) {}

void tObsluha::MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers, double aX, double aY) {
    if (AktButtons == Qt::NoButton) {
        // The current point is set to the start before NoveSouradnice runs, so a handler that
        // compares the two, such as the pan, sees no movement at the press. Further buttons keep
        // the first start point.
        PrvneX = LastX = aX;
        PrvneY = LastY = aY;
    }
    AktButtons |= aButton;
    Aktivni = AktButtons != Qt::NoButton;
    if (Aktivni) Stav = tStavObsluhy::Tahne;
    NoveSouradnice(aX, aY);
    VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coObsluha));
}

void tObsluha::MouseMove(Qt::KeyboardModifiers, double aX, double aY) {
    if (AktButtons == Qt::NoButton || !LisiPoloha(aX, aY, LastX, LastY)) return;
    NoveSouradnice(aX, aY);
    VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coObsluha));
}

void tObsluha::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers, double aX, double aY) {
    AktButtons &= ~Qt::MouseButtons(aButton);
    // The handler stays active until the last held button is up. The state is updated before
    // NoveSouradnice, and that call makes the release point count even if no move event came
    // before it.
    Aktivni = AktButtons != Qt::NoButton;
    if (!Aktivni) Stav = tStavObsluhy::Hotovo;
    NoveSouradnice(aX, aY);
    VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coObsluha));
}

void tObsluha::DejInformace(QString& Info1, QString& Info2) const {
    Info1.clear();
    Info2.clear();
}

void tObsluha::VyvolejPrekresleniRodice(uint8_t aOdCastiObrazu) {
    if (Rodic) Rodic->VyvolejPrekresleni(tCastiObrazu(aOdCastiObrazu));
}

// -------------------------------------------------------------- measuring

void tMereniVzdalenosti::NoveSouradnice(double x, double y) {
    LastX = x;
    LastY = y;
    // From (0, 0) to (3, 4) the length is 5 and the area of the upright rectangle over that
    // diagonal is 12, whatever the direction of the drag.
    Delka = std::hypot(x - PrvneX, y - PrvneY);
    Vymera = std::fabs((LastX - PrvneX) * (LastY - PrvneY));
}

void tMereniVzdalenosti::DejInformace(QString& Info1, QString& Info2) const {
    const tNumberFormat f = UserNumberFormat();
    Info2.clear();
    // A print layout is measured in millimetres and shows no area, so its second line stays empty.
    if (TypOkna == tTypOkna::toRozvrzeniTisku) {
        Info1 = FormatFloatValue(QStringLiteral("d = %.2n mm"), Delka, f);
    } else {
        Info1 = FormatFloatValue(QStringLiteral("d = %.2n m"), Delka, f);
        Info2 = FormatFloatValue(QString::fromUtf8("S = %.2n m²"), Vymera, f);
    }
}

void tMereniVzdalenosti::Zobraz(tPlatno& Kde) {
    tUniCanvas* c = Kde.UniCanvas;
    if (!c) return;
    const double k = K(*Rodic);
    // Arm length of the end crosses: 8 pixels at 96 dpi, divided by the scale to get drawing
    // units, so they keep their size on screen at any zoom. With k = 1.5 and fKX = 20 it is 12 /
    // 20 = 0.6.
    const double hx = 8 * k / Kde.fKX;
    const double hy = 8 * k / Kde.fKY;
    const float opacita = c->Opacity();
    c->SetOpacity(0.7f);
    c->XXPen.SetStyle(tRPen::psSolid);
    c->XXPen.SetWidth(float(k));
    c->Brush.SetStyle(tUniBrush::bsClear);
    c->XXPen.SetColor(ColourAgainstBackground(0x000000, Kde.Pozadi));
    c->Line(PrvneX, PrvneY, LastX, LastY);
    c->XXPen.SetColor(ColourAgainstBackground(0xFFA0A0, Kde.Pozadi));
    c->Rectangle(PrvneX, PrvneY, LastX, LastY);
    c->XXPen.SetColor(ColourAgainstBackground(0x0000FF, Kde.Pozadi));
    for (const auto& [x, y] : {std::pair{PrvneX, PrvneY}, std::pair{LastX, LastY}}) {
        c->Line(x - hx, y, x + hx, y);
        c->Line(x, y + hy, x, y - hy);
    }
    QString i1, i2;
    DejInformace(i1, i2);
    tUniTextLayoutParams p;
    // The label goes beyond the end point on the side the drag runs to, and its alignment flips
    // with it, so the text leads away from the measured line.
    const double s = LastX >= PrvneX ? 1 : -1;
    p.x = LastX + s * 0.3 * hx;
    p.y = LastY + 0.3 * hy;
    p.HorizontalAlignment = LastX >= PrvneX ? 0 : 2;
    p.VerticalAlignment = 1;
    p.FontSize = 16 * k / Kde.fKX;
    // The family name is the one the measuring label always asked for.
    p.FontFamily = QStringLiteral("Aial");
    // Trimming removes the line break left over when there is no area line.
    p.Text = (i1 + QStringLiteral("\r\n") + i2).trimmed();
    p.Zalamovani = zlNezalamovat;
    p.LineSpacing = 1.0;
    if (auto layout = c->CreateTextLayout(p)) {
        layout->Zobraz(Kde.Pozadi, true, 0, false, 0.5f);
        c->SetOpacity(0.7f);
        c->DrawTextLayout(*layout, Kde.VybranyBod, 1.0);
    }
    // Gives back the opacity found at the start, also when no text layout could be made; pen and
    // brush keep the settings made here.
    c->SetOpacity(opacita);
}

// ------------------------------------------------------------------- zoom

void tZmenaMeritka::NoveSouradnice(double x, double y) {
    // Height to width ratio of the paint box, or 1 while the box has no width, which avoids a
    // division by zero.
    const double r = Rodic->SirkaPx > 0 ? double(Rodic->VyskaPx) / Rodic->SirkaPx : 1;
    const double a = std::fabs(x - PrvneX);
    const double d = std::fabs(y - PrvneY) / r;
    // Both distances are compared as widths and the larger one wins, so the rectangle always
    // reaches the mouse point. In a box of 800 by 400, r is 0.5: a drag of 10 across and 8 along y
    // gives d = 16, so the width grows to 16 and the height stays 8.
    if (a >= d) {
        LastX = x;
        LastY = y < PrvneY ? PrvneY - a * r : PrvneY + a * r;
    } else {
        LastX = x < PrvneX ? PrvneX - d : PrvneX + d;
        LastY = y;
    }
}

void tZmenaMeritka::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) {
    tObsluha::MouseUp(aButton, aShift, aX, aY);
    if (!Aktivni) Proved(false);
}

void tZmenaMeritka::Proved(bool aNahled) {
    if (aNahled) return;
    tPohled& o = *Rodic;
    const double a = std::fabs(LastX - PrvneX);
    // Too narrow a rectangle is taken for a click and leaves the view alone; it also keeps a zero
    // width from becoming a zero scale.
    if (o.Platno.TransMon(a) < 10) return;
    const double sx = (LastX + PrvneX) / 2, sy = (LastY + PrvneY) / 2;
    // The axonometry keeps its centre in its own parameters, the other windows in the canvas
    // shift.
    if (tParAxonometrie0Obj* axon = o.Okno.Info.fAxonometrie_ParAxonObj.get();
        axon && o.TypOkna() == tTypOkna::toAxonometrie) {
        axon->StredX = sx;
        axon->StredY = sy;
        axon->RezZapnout = false;
    } else {
        o.Platno.PosunX = sx;
        o.Platno.PosunY = sy;
    }
    // Width of the paint box on the real monitor in metres: 960 of 1920 pixels on a monitor 500 mm
    // wide give 0.25. A rectangle 25 m wide then gives the scale 25 / 0.25 = 100, cut to three
    // decimals.
    const double w =
        double(o.SirkaPx) / NastaveniPohledu().DejSirkuObrazovky() * NastaveniKresleni().SirkaMonitoru / 1000;
    double m = std::trunc(a / w * 1000) / 1000;
    // Layout coordinates are in millimetres, so the quotient is a thousand times too large there.
    if (o.JeRozvrzeni()) m /= 1000;
    o.NastavPosuvnikyPodlePosunuti();
    o.NastavMeritko(m);
    VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coPozadi));
}

void tZmenaMeritka::Zobraz(tPlatno& Kde) {
    tUniCanvas* c = Kde.UniCanvas;
    if (!c || TypOkna == tTypOkna::toAxonometrie) return;
    c->Brush.SetStyle(tUniBrush::bsClear);
    c->XXPen.SetStyle(tRPen::psSolid);
    c->XXPen.SetColor(ColourAgainstBackground(0x000000, Kde.Pozadi));
    c->XXPen.SetWidth(DpiSirka(Kde, 3));
    c->Rectangle(PrvneX, PrvneY, LastX, LastY);
    // The pen is shared with whatever is drawn next, so the width goes back to 1.
    c->XXPen.SetWidth(1);
}

// -------------------------------------------------------------------- pan

void tPosunVykresu::NoveSouradnice(double x, double y) {
    if (!LisiPoloha(x, y, LastX, LastY)) return;
    LastX = x;
    LastY = y;
    // The move is only noted here; the shift is applied when the timer fires, so several moves in
    // between cost one recalculation.
    Rodic->PripravCasovacObsuhy(50);
}

// Moves the view against the drag: from x = 10 to x = 14, PosunX drops by 4. The plan point under
// the mouse then reads 10 again, so the start stays valid for the next step and the current point
// is set back to it. Without that reset the same shift would be added at every timer tick.
void tPosunVykresu::Proved(bool) {
    tPohled& o = *Rodic;
    o.Platno.PosunX += PrvneX - LastX;
    o.Platno.PosunY += PrvneY - LastY;
    LastX = PrvneX;
    LastY = PrvneY;
    o.PrepocitejPlatno(false);
    o.NastavPosuvnikyPodlePosunuti();
    VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coPozadi));
}

void tPosunVykresu::OnTimer() { Proved(false); }

void tPosunVykresu::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) {
    tObsluha::MouseUp(aButton, aShift, aX, aY);
    // Applies what the timer has not yet taken over; if nothing is left, the two points are equal
    // and the view is not recalculated.
    if (LisiPoloha(LastX, LastY, PrvneX, PrvneY)) {
        Proved(false);
        VyvolejPrekresleniRodice(uint8_t(tCastiObrazu::coObsluha));
    }
}

void tPosunVykresu::Zobraz(tPlatno& Kde) {
    tUniCanvas* c = Kde.UniCanvas;
    if (!c) return;
    c->XXPen.SetStyle(tRPen::psSolid);
    c->XXPen.SetColor(Kde.Vybrane);
    c->XXPen.SetWidth(DpiSirka(Kde, 3));
    const double L = Kde.TransMmNaPrj(10);
    const double dx = LastX - PrvneX, dy = LastY - PrvneY;
    // Squared lengths are compared, which saves a root. A drag of up to 10 mm is a plain line; a
    // longer one gets a dot of 2 mm radius at its start and an arrowhead at its end.
    if (dx * dx + dy * dy <= L * L) {
        c->Line(PrvneX, PrvneY, LastX, LastY);
    } else {
        const double r = Kde.TransMmNaPrj(2);
        c->Brush.SetStyle(tUniBrush::bsSolid);
        c->Brush.SetColor(Kde.Vybrane);
        c->Ellipse(PrvneX - r, PrvneY + r, PrvneX + r, PrvneY - r);
        DrawArrowHead(Kde, PrvneX, PrvneY, LastX, LastY, 40, L, true);
    }
    c->XXPen.SetWidth(1);
}

// ------------------------------------------------------ rectangle selection

void tObsluhaObdelnikovyVyber::NoveSouradnice(double x, double y) {
    LastX = x;
    LastY = y;
}

void tObsluhaObdelnikovyVyber::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX,
                                       double aY) {
    tObsluha::MouseUp(aButton, aShift, aX, aY);
    if (!Aktivni) Proved(false);
}

void tObsluhaObdelnikovyVyber::Proved(bool aNahled) {
    if (aNahled) return;
    tPohled& o = *Rodic;
    const double dx = LastX - PrvneX, dy = LastY - PrvneY;
    // LimitTazeni is compared with a squared distance, so it must hold a squared length. A shorter
    // drag counts as a click and selects nothing.
    if (dx * dx + dy * dy <= o.LimitTazeni || !o.Prvky) return;
    tVyber nalezene;
    // The direction of the drag matters: going left passes true as the flag before the result
    // list, and Zobraz paints such a rectangle in a different colour.
    o.Prvky->NajdiPrvkyVOblasti(PrvneX, PrvneY, LastX, LastY, true, nullptr, true, o.Projekt->Zaklad(),
                                LastX <= PrvneX, &nalezene);
    // One pass with one redraw and one refresh of the main window: selecting
    // a large area element by element would search the selection each time.
    if (tProjekt* d = o.Projekt->Dokument()) return d->SelectHromadne({nalezene.begin(), nalezene.end()}, &o);
    // Reached only when the project yields no document; the elements are then selected one at a
    // time.
    for (tObjektQv* p : nalezene) o.Projekt->Select(p, &o, true);
}

void tObsluhaObdelnikovyVyber::Zobraz(tPlatno& Kde) {
    tUniCanvas* c = Kde.UniCanvas;
    if (!c) return;
    const TColor barva = LastX >= PrvneX ? 0xFF0000 : 0x00FF00;
    const float opacita = c->Opacity();
    // The low opacity applies to the fill alone; it is restored before the outline, which would
    // otherwise be just as faint.
    c->SetOpacity(0.15f);
    c->Brush.SetStyle(tUniBrush::bsSolid);
    c->Brush.SetColor(barva);
    c->FillRectangle(PrvneX, PrvneY, LastX, LastY);
    c->SetOpacity(opacita);
    c->Brush.SetStyle(tUniBrush::bsClear);
    c->XXPen.SetStyle(tRPen::psSolid);
    c->XXPen.SetColor(barva);
    c->XXPen.SetWidth(DpiSirka(Kde, 3));
    c->Rectangle(PrvneX, PrvneY, LastX, LastY);
    c->XXPen.SetWidth(1);
}
