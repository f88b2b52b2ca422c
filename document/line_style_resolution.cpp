// Resolving an element's line style into the pen and brush of the canvas
// before the element draws: the layer's and the category's values, a forced
// style, lightening, the target's colour conversion and the background swap.
#include <vector>

#include "canvas/colour_mix.h"
#include "canvas/drawing_target.h"
#include "canvas/line_types.h"
#include "canvas/uni_canvas.h"
#include "core/pixel_conversions.h"
#include "document/element_root.h"
#include "document/project_base.h"

// Works on a local copy of the element's style and replaces its codes step by step, so the element
// itself keeps "from the layer" or "from the category". Without a canvas nothing happens.
void tObjektQv::UniBarvaBgra(tPlatno& Kde, int16_t Kat, const tCaraBgra* aVynutitCaru, int aZesvetleniProcent) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    cv->fAktVrstva = Vrstva;
    // A selected element ignores its own style, the forced one and all colour conversion: it gets
    // the selection colour and a solid pen.
    if (Sel) {
        cv->XXPen.SetColor(Kde.Vybrane);
        cv->XXPen.SetWidth(1);
        cv->XXPen.SetStyle(tRPen::psSolid);
        cv->Brush.SetColor(cv->XXPen.GetColor());
        Kde.UseWide(0);
        return;
    }

    tCaraBgra c;
    DejCaru(c);
    tProjektZaklad* pr = Kde.Projekt;

    // The layer comes before the category because a layer's value may itself point to the
    // category, which the next block then resolves. Without a layer style the fallback is black,
    // hairline and solid.
    if (cv->fAktVrstva >= 0 &&
        (c.BarvaBgra == kBarvaVrstvy || c.Tloustka == kTloustkaVrstvy || c.TypCary == kTypCaryVrstvy)) {
        const tCaraBgra* v = pr ? pr->CaraVrstvy(cv->fAktVrstva) : nullptr;
        if (c.BarvaBgra == kBarvaVrstvy) c.BarvaBgra = v ? v->BarvaBgra : kBarvaCerna;
        if (c.Tloustka == kTloustkaVrstvy) c.Tloustka = v ? v->Tloustka : kTloustkaVlasova;
        if (c.TypCary == kTypCaryVrstvy) c.TypCary = v ? v->TypCary : kTypCaryPlna;
    }
    if (Kat >= 0) {
        // Numbers above 100 or a missing project give the same plain fallback; a negative Kat
        // skips this step.
        const tCaraBgra* k = (Kat <= 100 && pr) ? pr->CaraKategorie(Kat) : nullptr;
        if (c.BarvaBgra == kBarvaKategorie) c.BarvaBgra = k ? k->BarvaBgra : kBarvaCerna;
        if (c.Tloustka == kTloustkaKategorie) c.Tloustka = k ? k->Tloustka : kTloustkaVlasova;
        if (c.TypCary == kTypCaryKategorie) c.TypCary = k ? k->TypCary : kTypCaryPlna;
    }
    if (aVynutitCaru) {
        // Only real values override: colours and types above their codes, widths below 252, so a
        // forced hairline (0) does count. The scale stays the element's.
        if (aVynutitCaru->BarvaBgra > kBarvaNevim) c.BarvaBgra = aVynutitCaru->BarvaBgra;
        if (aVynutitCaru->TypCary > kTypCaryNevim) c.TypCary = aVynutitCaru->TypCary;
        if (aVynutitCaru->Tloustka < kTloustkaNevim) c.Tloustka = aVynutitCaru->Tloustka;
    }

    constexpr TColor kBila = 0xFFFFFF;
    TColor barva = BgraToColor(c.BarvaBgra);
    if (aZesvetleniProcent != 0) barva = MixColours(barva, kBila, aZesvetleniProcent);
    if (Kde.PrevodBarev)
        barva = TColor(MapLuminanceToGradient(uint32_t(barva), uint32_t(Kde.PrevodBarvaTmava),
                                              uint32_t(Kde.PrevodBarvaSvetla)));
    // Comes after lightening and conversion so that it tests the final colour. On a black
    // background a black line turns white and a white one black.
    if (barva == kBila)
        barva = Kde.Pozadi;
    else if (barva == Kde.Pozadi)
        barva = kBila;
    cv->XXPen.SetColor(barva);

    // Solid is set first, so an unknown type code or too short a pattern simply stays solid.
    cv->XXPen.SetStyle(tRPen::psSolid);
    if (c.TypCary != kTypCaryPlna)
        if (const tDruhyCar_Zaklad* typ = DruhyCarSeznam().NajdiPodleCiselnehoKodu(c.TypCary)) {
            const double x = double(c.TypCaryMeritko) * Kde.fKX;
            // Dashes are used only if the scaled pattern length reaches 2. A length of 10 at scale
            // 1 with fKX 0.1 gives 1 and stays solid; with fKX 0.5 it gives 5, and each dash is
            // halved.
            if (double(typ->DelkaCarek()) * x >= 2) {
                std::vector<float> carky = typ->Carky();
                for (float& d : carky) d = float(d * x);
                cv->XXPen.SetUserDashes(std::move(carky));
                cv->XXPen.SetStyle(tRPen::psUserStyle);
            }
        }
    cv->Brush.SetColor(barva);
    Kde.UseWide(c.Tloustka);
}
