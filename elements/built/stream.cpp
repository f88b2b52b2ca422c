/*
 * Draws a stream on the plan and as a water surface in 3D, and keeps its two ends joined to ponds.
 * Changed passes each finished change to OpravNapojeni, which compares the pond stored in kr for
 * an end with the one found now and has the ponds themselves attach or detach the stream. The plan
 * drawing then carries the outline on into the joined ponds.
 */
#include "elements/built/stream.h"

#include <QScopeGuard>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/opacity_guard.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/element_list.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/area_base.h"
#include "elements/built/built_services.h"

tPotok::tPotok(tProjektZaklad* pr) : tKomunikace0(pr) { Material->SetTextInt(2); }

void tPotok::Get(tStream& s) {
    tKomunikace0::Get(s);
    if (LoadedFileVersion() < 3392) Material->SetTextInt(2);  // older files: always the default water
}

// On deletion the last argument is false, so OpravNapojeni looks for no pond and detaches both
// ends from those they had.
void tPotok::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tKomunikace0::Changed(TypZmeny, dx, dy);
    if (TypZmeny != tTypZmeny::chNovy && TypZmeny != tTypZmeny::chZacinaMenit)
        OpravNapojeni(0, 1, TypZmeny != tTypZmeny::chMazani);
}

uint16_t tPotok::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 4;
        info->KKat = 32;
        auto* ja = const_cast<tPotok*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
        if (!DveStrany) info->Info2 = FormatCisla(QString::fromUtf8("délka %.2f m"), {ja->SpocitejDelku(true)});
    }
    return kKodPotok;
}

void tPotok::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 32, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        // The guard lives in this block alone, so the opacity set for hatching does not reach the
        // outline drawn after it.
        const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        VykresliSrafy(Kde, 0, 0, Srafovani.get());
    }
    const auto cara = [&](const tLomenaCara& l, double posun, bool obracene) {
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, posun, obracene,
                     true, LineSegmentToCanvas, 0);
    };
    if (DveStrany) {
        for (const tLomenaCara& l : fCary) cara(l, 0, false);
    } else {
        // An axis stands for both banks: with a width of 2 m it is drawn 1 m to either side, the
        // second time in reverse.
        cara(fCary.front(), Sirka / 2, false);
        cara(fCary.front(), -Sirka / 2, true);
    }
    tProdlouzeniKomunikace p;
    DEJPRODLOUZENI(p, kKodJezirko);
    // The extension edges come in project coordinates; taking off X, Y and adding ax, ay moves
    // them along with a stream drawn away from its place.
    for (const tProdlouzeniHrany& h : p)
        if (h.Prodlouzeno) cv->Line(h.x1 - X + ax, h.y1 - Y + ay, h.x2 - X + ax, h.y2 - Y + ay);
    if (Sel) tKomunikace0::Zobraz(Kde, ax, ay, au);
}

void tPotok::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !Kde.Co.Contains(tZobrazitCast::zcPovrch)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    std::vector<tVectorD2> obrys;
    DejCelyObrys(&Kde, obrys);
    tmglDynAxyz_D b;
    ObrysDoBufferu3D(obrys, b);
    KresliPlochuZeme3D(Kde, Material.get(), b, 0, 1, 0);
}

void tPotok::OpravNapojeni(uint8_t ko1, uint8_t ko2, bool SmiPripojit) {
    if (ko2 < ko1 || ko2 > 1) return;
    tPrvky* seznam = Rodic();
    tProjektZaklad* pr = DejProjekt();
    bool zmena = false;
    // One repaint serves both ends and runs after the loop, when the joins are settled.
    const auto naKonci = qScopeGuard([&] {
        if (zmena && pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
    });
    // When this is false the loop still runs, and every end it visits loses its old join.
    const bool hledat = SmiPripojit && seznam && DejPocetBodu(0) > 1 && (!DveStrany || DejPocetBodu(1) > 1);
    for (uint8_t i = ko1; i <= ko2; ++i) {
        tObjektQv* soucasny = kr[i] != 0 && seznam ? seznam->NajdiPrvek(kr[i]) : nullptr;
        tPlocha0* novy = nullptr;
        double mx, my, w2;
        if (hledat && !Neprichytavat[i] && StredKonce(i, mx, my, w2)) {
            int index;
            double d = 0;
            if (seznam->NajdiNejblizsiWho(mx, my, w2 * 25, kKodJezirko, 0, pr, index, d, &JeTypu<kKodJezirko>)) {
                novy = dynamic_cast<tPlocha0*>(seznam->Items(index));
                // Here d is a squared distance, hence the squared reach. Just the nearest pond is
                // tried: if it is too far or refuses the end, the end stays free.
                if (novy && (d > novy->Dosah * novy->Dosah || !PripojitKPlose(i, novy))) novy = nullptr;
            }
        }
        // The old pond lets go before the new one takes the end, so an end moved from one pond to
        // another is not held by both.
        if (novy != soucasny) {
            if (auto* p = dynamic_cast<tPlocha0*>(soucasny))
                p->ODPOJCESTU(IdPrvku(), i, this, true);
            else if (soucasny)
                kr[i] = 0;  // the id names an element that joins no stream
            if (novy) novy->PRIPOJCESTU(IdPrvku(), i, this, true);
            zmena = true;
        } else if (novy) {
            // The pond is the same, but the end may have moved within it, so the pond is computed
            // again.
            novy->PROPOCTI();
            zmena = true;
        }
    }
}
