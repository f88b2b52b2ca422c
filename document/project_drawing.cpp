/*
 * Draws a view of the project as an ordered list of parts, reusing a cached picture of the lower
 * parts when drawing starts higher up. The entry points for plan, print layout and terrain prepare
 * the canvas and parameters, Prekresli chooses the order and handles the cache, and VykresliCast
 * draws one part. Work belonging to other subsystems goes through installed services. Loops over
 * elements poll for user input and report a stop through the shared Prerusil flag. The redraw job
 * runs such a drawing from the event loop, holds input back meanwhile and starts again after an
 * interruption.
 */
#include "document/project_drawing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "core/bounding_boxes.h"
#include "core/hsv.h"
#include "core/palette.h"
#include "document/background_colours.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "platform/installed_services.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"

// ---- the services of the subsystems above ----

namespace {
// These slots let the drawing use the subsystems above through their interfaces alone; the
// Instaluj functions fill them and the accessors read them.
tSluzba<const iPomuckyKresleni, iPomuckyKresleni> gPomucky("pomůcky kreslení pohledu");
tSluzba<const iPodkladyKresleni, iPodkladyKresleni> gPodklady("kreslení podkladů WMS a DXF");
tSluzba<const iRozvrzeniKresleni, iRozvrzeniKresleni> gRozvrzeni("kreslení rozvržení tisku");
tSluzba<const iTerenyKresleni, iTerenyKresleni> gTerenyKresleni("kreslení terénů");
}  // namespace

const iPomuckyKresleni& PomuckyKresleni() { return gPomucky(); }
const iPodkladyKresleni& PodkladyKresleni() { return gPodklady(); }
const iRozvrzeniKresleni& RozvrzeniKresleni() { return gRozvrzeni(); }
const iTerenyKresleni& TerenyKresleni() { return gTerenyKresleni(); }
void InstalujPomuckyKresleni(const iPomuckyKresleni* aSluzba) { gPomucky.Instaluj(aSluzba); }
void InstalujPodkladyKresleni(const iPodkladyKresleni* aSluzba) { gPodklady.Instaluj(aSluzba); }
void InstalujRozvrzeniKresleni(const iRozvrzeniKresleni* aSluzba) { gRozvrzeni.Instaluj(aSluzba); }
void InstalujTerenyKresleni(const iTerenyKresleni* aSluzba) { gTerenyKresleni.Instaluj(aSluzba); }

// The base bodies that follow stand for a service without its own implementation: they tell the
// user that the function is not available.
void iPomuckyKresleni::ZobrazVodiciCaru(tPlatno&, tVodiciCara&) const { ShowNotAvailable(); }
void iPomuckyKresleni::DrawGrid(tPlatno&, const tRastrObj&, double, double, double, double, double, double) const {
    ShowNotAvailable();
}
void iPodkladyKresleni::BuildWmsGetMapRequests(tPlatno&, tWmsPodklady&, int32_t, int32_t, int32_t, int32_t, double,
                                               double, double, double, bool, bool&, double) const {
    ShowNotAvailable();
}
void iPodkladyKresleni::ZobrazDxf(tPlatno&, tDxfList& Dxf, bool, tPreruseniKresleni*, bool&) const {
    // A pass with DXF display enabled calls this even for an empty list, so the message is limited
    // to projects that have something to draw.
    if (Dxf.Count() > 0) ShowNotAvailable();
}
tTeren* iTerenyKresleni::Teren(tObjektQv*) const {
    ShowNotAvailable();
    return nullptr;
}
bool iTerenyKresleni::ZobrazVPudoryse(tPlatno&, tObjektQv*, tCastiObrazu) const {
    ShowNotAvailable();
    // False means nothing was drawn, so the calling loop does not count the element towards its
    // next input check.
    return false;
}
void iTerenyKresleni::PripravKresleniTerenu(tPlatno&, tProjekt&, tTeren* Ter) const {
    // A view without a terrain is not an error, so a null terrain passes silently.
    if (Ter) ShowNotAvailable();
}
void iTerenyKresleni::KresliVykopy(tPlatno&, tProjekt&, tTeren*, tKontrolaPreruseni&) const { ShowNotAvailable(); }

// ---- the interruption counter ----

tKontrolaPreruseni::tKontrolaPreruseni(tPreruseniKresleni* aPreruseni, int32_t aPocetPolozek, bool& aPrerusil)
    : fPreruseni(aPreruseni), fMaska(InterruptCheckMask(aPocetPolozek)), fPrerusil(aPrerusil) {}

// Counts one processed item and returns true if the loop should stop. Looking for input is limited
// to counts whose masked bits are zero: a mask of 15 would ask at items 16, 32, 48 and so on.
// Without an interruption object the answer is false and the drawing runs to its end.
bool tKontrolaPreruseni::Pocitej() {
    ++fPocet;
    return fPreruseni && (fPocet & fMaska) == 0 && UserInterruptPending(fPreruseni, fPrerusil);
}

namespace {

int PoziceCasti(const std::vector<tCastiObrazu>& aCasti, tCastiObrazu aCast) {
    const auto it = std::find(aCasti.begin(), aCasti.end(), aCast);
    return it == aCasti.end() ? -1 : int(it - aCasti.begin());
}

/// The plan rectangle of the device rectangle, grown by one metre.
tBoundingBox ViditelnaOblast(const tPlatno& Kde, const QRect& Rect) {
    double x1, y1, x2, y2;
    // QRect::right() and bottom() name the last pixel inside the rectangle, so one is added below
    // to reach its outer edge. The corners are then sorted, because the transformation may reverse
    // an axis.
    Kde.TransPrjXy(Rect.left(), Rect.top(), x1, y1);
    Kde.TransPrjXy(Rect.right() + 1, Rect.bottom() + 1, x2, y2);
    tBoundingBox b;
    b.x1 = float(std::min(x1, x2));
    b.y1 = float(std::min(y1, y2));
    b.x2 = float(std::max(x1, x2));
    b.y2 = float(std::max(y1, y2));
    // One metre, and enough for what elements size on the device rather
    // than in the plan (markers, pen widths, labels in millimetres), which
    // their measured boxes hold only at the measuring scale.
    const double px = Kde.fKX != 0 ? std::fabs(64 / Kde.fKX) : 0;
    const double mm = Kde.fKX != 0 && Kde.dpiX > 0 ? std::fabs(Kde.TransMmNaPrj(20)) : 0;
    // The largest margin wins: with fKX = 4, 64 pixels are 16 plan units, which replaces the
    // minimum of 1. At a high zoom the pixel margin shrinks and the minimum takes over.
    b.Enlarge(float(std::max({1.0, px, mm})));
    return b;
}

/// An element whose ready box misses the visible area is not drawn; one
/// whose box cannot be computed is always drawn.
bool ProjdeTestemOblasti(tObjektQv* p, const tBoundingBox& aOblast) {
    // The box is prepared on first need. If preparation leaves it in a state other than ready, the
    // second line lets the element through.
    if (p->BBox2DState == tBoundingBoxState::bbsNull) p->PripravBBox2D();
    return p->BBox2DState != tBoundingBoxState::bbsReady || p->BBox2D.HasIntersection(aOblast);
}

void ZobrazNaPozici(tPlatno& Kde, tObjektQv* p) { p->Zobraz(Kde, p->GetX(), p->GetY(), 0); }

/// Whether the pass stops after a part: the part's loops stopped it, or a
/// drawing inside one of its elements (a print area's plan waiting for a map
/// server) stopped at the user's input, which the part's loop, counting on
/// to its next check point, may never have asked for.
bool PrerusitPoCasti(const tPlatno& Kde, bool SmiPrerusit, bool& Prerusil) {
    // A pass that may not be interrupted ignores nested stops too, so the remaining parts are
    // still drawn.
    if (!SmiPrerusit) return false;
    if (!Prerusil && Kde.Preruseni && Kde.Preruseni->VnorenePreruseni()) Prerusil = true;
    return Prerusil;
}

}  // namespace

// ---- the print layout sheet ----

void KresliListRozvrzeni(tPlatno& Kde, double SirkaMm, double VyskaMm, bool HraniceA4) {
    tUniCanvas& cv = *Kde.UniCanvas;
    // The sheet is centred on the origin, so a 210 by 297 mm sheet spans -105..105 and
    // -148.5..148.5.
    const double sx = SirkaMm / 2, sy = VyskaMm / 2;
    const TColor pozadi = ColorToRGB(Kde.Pozadi);
    // The surroundings are the background moved a quarter of the way to its contrasting colour,
    // which sets the sheet off on light and dark backgrounds alike. The mask drops the alpha byte,
    // leaving a plain colour.
    const TColor okoli = TColor(InterpolateArgb(uint32_t(pozadi), uint32_t(ContrastingTextColor(pozadi)), 0.25f) &
                                0xFFFFFFu);
    cv.Brush.SetColor(okoli);
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    // The two side strips take the full height and the other two only the sheet's width, so they
    // do not overlap. A strip is skipped if the sheet edge lies beyond the canvas limit on that
    // side.
    if (Kde.LimX1 < -sx) cv.FillRectangle(Kde.LimX1, Kde.LimY1, -sx, Kde.LimY2);
    if (Kde.LimX2 > sx) cv.FillRectangle(sx, Kde.LimY1, Kde.LimX2, Kde.LimY2);
    if (Kde.LimY2 > sy) cv.FillRectangle(-sx, sy, sx, Kde.LimY2);
    if (Kde.LimY1 < -sy) cv.FillRectangle(-sx, Kde.LimY1, sx, -sy);
    // The brush must be clear before the outline is drawn, or the rectangle would be filled with
    // the colour of the surroundings.
    cv.Brush.SetStyle(tUniBrush::bsClear);

    cv.XXPen.SetColor(ColourAgainstBackground(0x808080, Kde.Pozadi));
    cv.Rectangle(-sx, -sy, sx, sy);
    if (!HraniceA4) return;
    cv.XXPen.SetColor(ColourAgainstBackgroundBgra(PaletaBgra[1], Kde.Pozadi));
    cv.XXPen.SetStyle(tRPen::psDash);
    // Divisions are measured from the right edge and, below, from the -sy edge. A sheet 420 mm
    // wide gets one line at 210 - 210 = 0; d = 420 is no longer below the width, so no dashed line
    // falls on the sheet's border.
    for (double d = 210; d < SirkaMm; d += 210) cv.Line(sx - d, -sy, sx - d, sy);
    for (double d = 297; d < VyskaMm; d += 297) cv.Line(-sx, -sy + d, sx, -sy + d);
}

// ---- the entry points ----

void tProjekt::PrekresliNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, bool SmiPrerusit,
                             bool& Prerusil, const tViditelnostVrstev* ViditelnostVrstev, bool PotlacitWms,
                             bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr, bool PouzivatCache) {
    // The values are matched to the fields by position, so a change in the field order of
    // tParametryCasti has to be carried over here and in PrekresliTerenNove.
    const tParametryCasti par{ViditelnostVrstev, PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr};
    Prekresli(Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, par, PouzivatCache, tZobrazovanyObsah::zoPudorys);
}

void tProjekt::PrekresliRTNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tRozvrzeniTisku* rt,
                               bool SmiPrerusit, bool& Prerusil) {
    // Prekresli makes the same test, but the canvas is already written to on the next line and so
    // has to be checked here first.
    if (!Kde || !Kde->UniCanvas || (SmiPrerusit && Prerusil)) return;
    Kde->AktRT = rt;
    tParametryCasti par;
    par.ViditelnostVrstev = rt ? RozvrzeniKresleni().ViditelneVrstvyRozvrzeni(rt) : nullptr;
    par.MeritkoRastru = 100;
    par.PotlacitRastr = true;
    Prekresli(Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, par, true, tZobrazovanyObsah::zoRozvrzeniTisku);
}

void tProjekt::PrekresliTerenNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tTeren* Ter,
                                  bool SmiPrerusit, bool& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                                  bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                                  bool PouzivatCache) {
    if (!Kde || !Kde->UniCanvas || (SmiPrerusit && Prerusil)) return;
    // Both fields are set before any part is drawn: PrvkyKVykresleni uses them to pick the
    // terrain's elements, and the unselected part uses them to decide whether to draw triangles.
    Kde->AktTeren = Ter;
    Kde->KreslitTeren = true;
    TerenyKresleni().PripravKresleniTerenu(*Kde, *this, Ter);
    const tParametryCasti par{ViditelnostVrstev, PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr};
    Prekresli(Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, par, PouzivatCache, tZobrazovanyObsah::zoTeren);
}

// Draws the parts from ZobrazitOdCasti to the end of the order. With the cache, the parts below
// the start come from a stored picture that is built or extended if needed. Without it they are
// not drawn at all, so a complete picture then has to start from the first part.
void tProjekt::Prekresli(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, bool SmiPrerusit,
                         bool& Prerusil, const tParametryCasti& Parametry, bool PouzivatCache,
                         tZobrazovanyObsah aObsah) {
    if (!Kde || !Kde->UniCanvas || (SmiPrerusit && Prerusil)) return;
    tUniCanvas& cv = *Kde->UniCanvas;

    // The window's own order, or the standard order of the view kind.
    const std::vector<tCastiObrazu>* casti = nullptr;
    if (Kde->MatOkno && Kde->MatOkno->Pohled) casti = Kde->MatOkno->Pohled->ZobrazitCasti();
    tZobrazitCastiObrazu docasne;
    if (!casti) {
        switch (aObsah) {
            case tZobrazovanyObsah::zoPudorys: docasne.NastavProPudorys(); break;
            case tZobrazovanyObsah::zoRozvrzeniTisku: docasne.NastavProRozvrzeniTisku(); break;
            case tZobrazovanyObsah::zoTeren: docasne.NastavProTeren(); break;
        }
        casti = &docasne;
    }
    const std::vector<tCastiObrazu>& L = *casti;
    // Position 0 is the base state and is not drawn itself, so an order needs at least two
    // entries.
    if (L.size() < 2) return;

    int s = PoziceCasti(L, ZobrazitOdCasti);
    // A part missing from the order, or the base entry, means a full redraw from position 1. The
    // variable is changed along with the index because the foreground shortcut below compares it.
    if (s <= 0) {
        s = 1;
        ZobrazitOdCasti = L[1];
    }

    if (PouzivatCache) {
        // The cache has to hold positions 1 to c. It is identified by its last part, so P names
        // the content wanted and h is the position the present content reaches.
        const int c = s - 1;
        const tCastiObrazu P = L[size_t(c)];
        int h = PoziceCasti(L, cv.CacheContent());
        // If just the foreground is asked for and the cache already ends right below it, copying
        // the cache is enough.
        if (cv.CacheContent() == P && ZobrazitOdCasti == tCastiObrazu::coPopredi) {
            cv.DrawCacheBitmap();
            return;
        }
        // Say c = 3. A cache reaching h = 1 is copied and parts 2 and 3 are added; one reaching h
        // = 5, or one with h = -1, restarts at h = 0 and parts 1 to 3 are drawn. With h = 3 this
        // whole block is skipped.
        if (h != c) {
            if (c > 0) {
                cv.SetTargetToCache();
                // A cache of parts past c, or of a part this order does not
                // have, is built again from the start; a shorter one is extended.
                if (c < h || h < 0)
                    h = 0;
                else
                    cv.DrawCacheBitmap();
                try {
                    for (int i = h + 1; i <= c; ++i) {
                        VykresliCast(*Kde, L[size_t(i)], aObsah, Rect, SmiPrerusit, Prerusil, Parametry);
                        if (PrerusitPoCasti(*Kde, SmiPrerusit, Prerusil)) break;
                    }
                } catch (...) {
                    // A part that throws leaves a half-drawn cache. The target is switched back
                    // and the cache dropped before the exception goes on, so the next pass cannot
                    // take it for a finished one.
                    cv.SetTargetToMain();
                    cv.DeleteCache();
                    throw;
                }
                // Back on the main target before the cache is dropped, so the
                // unfinished picture never becomes the cache picture.
                cv.SetTargetToMain();
                if (SmiPrerusit && Prerusil) {
                    cv.DeleteCache();
                    // Returning here skips SetCacheContent, so an interrupted build is not
                    // labelled as holding P.
                    return;
                }
            } else {
                // Drawing starts at position 1 and nothing lies below it, so an old picture has no
                // use; the cache is marked with the base entry instead.
                cv.DeleteCache();
            }
            cv.SetCacheContent(P);
        }
        // The cached lower parts go onto the main target first, because the loop below draws over
        // them. An empty base has no picture to copy.
        if (cv.CacheContent() != tCastiObrazu::coPrazdnaPlocha) cv.DrawCacheBitmap();
    }

    // These parts go straight to the main target and leave the cache as it is, so the next redraw
    // from the same part can reuse it.
    for (size_t i = size_t(s); i < L.size(); ++i) {
        VykresliCast(*Kde, L[i], aObsah, Rect, SmiPrerusit, Prerusil, Parametry);
        if (PrerusitPoCasti(*Kde, SmiPrerusit, Prerusil)) return;
    }
}

// The window's own list comes first, then the list of the terrain being drawn, then the project's
// elements. A source that returns null falls through to the next, so the result is never null.
tPrvky* tProjekt::PrvkyKVykresleni(tPlatno& Kde) {
    if (Kde.MatOkno && Kde.MatOkno->Pohled)
        if (tPrvky* p = Kde.MatOkno->Pohled->PrvkyOkna()) return p;
    if (Kde.KreslitTeren && Kde.AktTeren)
        if (tPrvky* p = TerenyKresleni().PrvkyTerenu(Kde.AktTeren)) return p;
    return &VsechnyPrvky;
}

// ---- one part ----

void tProjekt::VykresliCast(tPlatno& Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect& Rect,
                            bool SmiPrerusit, bool& Prerusil, const tParametryCasti& Parametry) {
    if (!Kde.UniCanvas) return;
    // The pen goes back to solid when the part ends, however it ends.
    const auto konec = qScopeGuard([&Kde] {
        if (Kde.UniCanvas) Kde.UniCanvas->XXPen.SetStyle(tRPen::psSolid);
    });
    const tBoundingBox oblast = ViditelnaOblast(Kde, Rect);
    // The view's check replaces the look into the window's message queue;
    // a print area passes on its sheet's, an export that can be stopped its own.
    tPreruseniKresleni* kontrola = SmiPrerusit ? Kde.Preruseni : nullptr;
    const tViditelnostVrstev* vid = Parametry.ViditelnostVrstev;

    switch (aCast) {
        case tCastiObrazu::coPrazdnaPlocha:
        case tCastiObrazu::coPozadi:
        case tCastiObrazu::coPopredi: break;

        case tCastiObrazu::coPozadiRozvrzeniTisku: {
            if (!Kde.AktRT) break;
            double w = 0, h = 0;
            bool a4 = false;
            if (!RozvrzeniKresleni().RozmeryRozvrzeni(Kde.AktRT, w, h, a4)) break;
            // The guard clears the brush even if drawing the sheet throws while the brush is
            // solid; later shapes would otherwise be filled.
            const auto stetec = qScopeGuard([&Kde] { Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear); });
            KresliListRozvrzeni(Kde, w, h, a4);
            break;
        }

        case tCastiObrazu::coWMS:
            if (!Parametry.PotlacitWms && PripojeneWms.JeTrebaZobrazit2D()) KresliWmsPodklady(Kde, Rect, SmiPrerusit, Prerusil);
            break;

        case tCastiObrazu::coRastrPodPrvky:
        case tCastiObrazu::coRastrNadPrvky:
            // Both grid parts may be in the order. ZobrazitVPopredi matches exactly one of them,
            // so the grid is not drawn twice.
            if (!Parametry.PotlacitRastr && Rastr.ZobrazitVPopredi == (aCast == tCastiObrazu::coRastrNadPrvky))
                KresliRastr(Kde, Rect, Parametry.MeritkoRastru);
            break;

        case tCastiObrazu::coTerenTrojuhelniky:
        case tCastiObrazu::coTerenVrstevnice:
        case tCastiObrazu::coTerenBody: {
            const bool ukazat = aCast == tCastiObrazu::coTerenTrojuhelniky ? Vykres.PrubehTerenuTroj
                                : aCast == tCastiObrazu::coTerenVrstevnice ? Vykres.PrubehTerenuVrst
                                                                          : Vykres.PrubehTerenuBody;
            // The stored index may be negative or past the end of the list, and either case means
            // there is no terrain to show.
            const int idx = Vykres.AktTerenIndex;
            if (!ukazat || idx < 0 || idx >= Teren.Count()) break;
            const iTerenyKresleni& tereny = TerenyKresleni();
            tTeren* ter = tereny.Teren(Teren[idx]);
            tPrvky* prvky = ter ? tereny.PrvkyTerenu(ter) : nullptr;
            if (!prvky) break;
            // Contour lines are drawn with their terrain set as the active one. The guard restores
            // the previous terrain on the early return as well, since later parts test AktTeren.
            const auto zpet = qScopeGuard([&Kde, puvodni = Kde.AktTeren] { Kde.AktTeren = puvodni; });
            if (aCast == tCastiObrazu::coTerenVrstevnice) Kde.AktTeren = ter;
            tKontrolaPreruseni k(kontrola, prvky->Count(), Prerusil);
            // The counter advances for elements that really drew something; the right side of the
            // condition is not evaluated for the others.
            for (tObjektQv* p : *prvky)
                if (tereny.ZobrazVPudoryse(Kde, p, aCast) && k.Pocitej()) return;
            break;
        }

        case tCastiObrazu::coDxfPodPrvky:
        case tCastiObrazu::coDxfNadPrvky:
            // The service is called once for each DXF part in the order, and the flag tells it
            // whether this is the pass above the elements.
            if (!Parametry.PotlacitDxf && PripojeneDXF.PovolitZobrazeni)
                PodkladyKresleni().ZobrazDxf(Kde, PripojeneDXF, aCast == tCastiObrazu::coDxfNadPrvky, kontrola,
                                             Prerusil);
            break;

        case tCastiObrazu::coPrvkyPodTerenem: {
            if (!Kde.AktTeren) break;
            bool prevod = false;
            TAlphaColor tmava = 0, svetla = 0;
            if (!TerenyKresleni().PrvkyPodTerenem(Kde.AktTeren, prevod, tmava, svetla)) break;
            bool puvodniPrevod = false;
            TColor puvodniTmava = 0, puvodniSvetla = 0;
            Kde.DejPrevod(puvodniPrevod, puvodniTmava, puvodniSvetla);
            // The terrain may ask for its own colour conversion for the elements beneath it. The
            // previous one is saved first and restored on every way out, including an
            // interruption, so that later parts keep their normal colours.
            const auto zpet = qScopeGuard([&] { Kde.NastavPrevod(puvodniPrevod, puvodniTmava, puvodniSvetla); });
            Kde.NastavPrevodBgra(prevod, tmava, svetla);
            tKontrolaPreruseni k(kontrola, VsechnyPrvky.Count(), Prerusil);
            // The area search narrows the list to candidates; visibility and the element's own box
            // are tested one by one afterwards.
            const std::vector<int32_t> blizke = VsechnyPrvky.NajdiVOblasti(oblast);
            for (int32_t i : blizke) {
                tObjektQv* p = VsechnyPrvky[i];
                if (!p->JeViditelny(this, vid) || !ProjdeTestemOblasti(p, oblast)) continue;
                ZobrazNaPozici(Kde, p);
                if (k.Pocitej()) return;
            }
            break;
        }

        case tCastiObrazu::coVodiciCary:
            // A print layout has its own guide lines, while the other views use the project's. A
            // layout view without an active layout draws none.
            if (aObsah != tZobrazovanyObsah::zoRozvrzeniTisku)
                KresliVodiciCary(Kde, &VodiciCaryProjektu().Cary);
            else if (Kde.AktRT)
                KresliVodiciCary(Kde, RozvrzeniKresleni().VodiciCaryRozvrzeni(Kde.AktRT));
            break;

        case tCastiObrazu::coPrvkyNevybrane: {
            tPrvky& prvky = *PrvkyKVykresleni(Kde);
            tKontrolaPreruseni k(kontrola, prvky.Count(), Prerusil);
            // Terrain triangles go first so that the other unselected elements lie over them. They
            // are drawn at 0, 0 rather than at the element's position, and this loop visits the
            // whole list without an area test.
            if (Kde.AktTeren && Kde.KreslitTeren) {
                for (tObjektQv* p : prvky) {
                    if (p->Sel || p->WhoAmI(nullptr, nullptr) != kKodTrojuhelnikTerenu || !p->JeViditelny(this, vid))
                        continue;
                    p->Zobraz(Kde, 0, 0, 0);
                    if (k.Pocitej()) return;
                }
            }
            // Only what lies near the view, in list order.
            const std::vector<int32_t> blizke = prvky.NajdiVOblasti(oblast);
            for (int32_t i : blizke) {
                tObjektQv* p = prvky[i];
                // Selected elements are left to coPrvkyVybrane. Triangles belong to the loop
                // above, so a view that is not drawing a terrain does not get them from this part.
                if (p->Sel || !p->JeViditelny(this, vid) || p->WhoAmI(nullptr, nullptr) == kKodTrojuhelnikTerenu)
                    continue;
                if (ProjdeTestemOblasti(p, oblast)) ZobrazNaPozici(Kde, p);
                // Elements whose box misses the view are counted too, so a long run of them does
                // not delay the input check.
                if (k.Pocitej()) return;
            }
            break;
        }

        case tCastiObrazu::coPrvkyVybrane: {
            tPrvky& prvky = *PrvkyKVykresleni(Kde);
            tKontrolaPreruseni k(kontrola, prvky.Count(), Prerusil);
            // What lies away from the view puts nothing on it: only what is
            // near, in list order (what has no box is always among it), and
            // the project's selection wherever its boxes say it is (a drag
            // moves the selection and tells it of the change at the end).
            std::vector<int32_t> blizke = prvky.NajdiVOblasti(oblast);
            const size_t blizkych = blizke.size();
            for (tObjektQv* p : Vyber) {
                // The selection belongs to the project, while this view may show another list,
                // such as a terrain's. Elements with a different parent have no index here.
                if (!p || p->Rodic() != &prvky) continue;
                // The index stored in the element is used if it is in range and really leads back
                // to the element; otherwise the list is searched.
                const int32_t i = p->PoradiVIndexu >= 0 && p->PoradiVIndexu < prvky.Count() && prvky[p->PoradiVIndexu] == p
                                      ? p->PoradiVIndexu
                                      : prvky.IndexOf(p);
                if (i >= 0) blizke.push_back(i);
            }
            if (blizke.size() > blizkych) {
                // Selected elements near the view are now listed twice. For example 2, 5, 9 with 5
                // and 1 appended becomes 1, 2, 5, 9, which restores the drawing order and draws
                // element 5 once.
                std::sort(blizke.begin(), blizke.end());
                blizke.erase(std::unique(blizke.begin(), blizke.end()), blizke.end());
            }
            for (int32_t i : blizke) {
                tObjektQv* p = prvky[i];
                // The area search also returns unselected neighbours, so the flag has to be tested
                // again here.
                if (!p->Sel || !p->JeViditelny(this, vid)) continue;
                ZobrazNaPozici(Kde, p);
                if (k.Pocitej()) return;
            }
            break;
        }

        case tCastiObrazu::coVykopy:
            if (Kde.AktTeren) {
                tKontrolaPreruseni k(kontrola, 0, Prerusil);
                // The service counts with the counter passed to it, so a stop inside its loops
                // reaches Prerusil and ends the pass after this part.
                TerenyKresleni().KresliVykopy(Kde, *this, Kde.AktTeren, k);
            }
            break;

        case tCastiObrazu::coObsluha:
            if (Kde.MatOkno && Kde.MatOkno->Pohled) Kde.MatOkno->Pohled->ZobrazObsluhu(Kde);
            break;

        case tCastiObrazu::coTazeni:
            PomuckyKresleni().ZobrazTazeni(Kde);
            break;
    }
}

// ---- the part helpers ----

void tProjekt::KresliRastr(tPlatno& Kde, const QRect& Rect, double MeritkoRastru) {
    const double krok = std::abs(Rastr.Velikost) * Kde.RastrKrat;
    // A zero step would give no spacing between grid lines, so nothing is drawn; the same goes for
    // a display mode of 0 and a scale that is not positive.
    if (krok == 0 || Rastr.Zobr == 0 || MeritkoRastru <= 0) return;
    double x1, y1, x2, y2;
    Kde.TransPrjXy(Rect.left(), Rect.top(), x1, y1);
    Kde.TransPrjXy(Rect.right(), Rect.bottom(), x2, y2);
    PomuckyKresleni().DrawGrid(Kde, Rastr, krok, x1, y1, x2, y2, MeritkoRastru);
}

void tProjekt::KresliWmsPodklady(tPlatno& Kde, const QRect& Rect, bool SmiPrerusit, bool& Prerusil) {
    const iPodkladyKresleni& podklady = PodkladyKresleni();
    double x1, y1, x2, y2;
    Kde.TransPrjXy(Rect.left(), Rect.top(), x1, y1);
    Kde.TransPrjXy(Rect.right() + 1, Rect.bottom() + 1, x2, y2);
    double faktor = 1;
    if (Kde.Tisk) {
        // For print the factor relates the device resolution to the wanted map resolution: 600 dpi
        // with a setting of 200 gives 3, while 300 dpi with 400 gives 0.75, raised to 1. The clamp
        // also rules out division by zero. On screen the factor stays 1.
        const int32_t r = std::clamp(podklady.TiskWmsRozliseni(), 50, 800);
        faktor = std::max(std::abs(double(Kde.dpiX) / r), 1.0);
    }
    // Pixel sizes add 1 because right and bottom are inclusive. Plan sizes use absolute values,
    // since an axis may run against the device direction.
    podklady.BuildWmsGetMapRequests(Kde, PripojeneWms, Rect.left(), Rect.top(), Rect.right() - Rect.left() + 1,
                                    Rect.bottom() - Rect.top() + 1, x1, y1, std::abs(x2 - x1), std::abs(y2 - y1),
                                    SmiPrerusit, Prerusil, faktor);
}

void tProjekt::KresliVodiciCary(tPlatno& Kde, tVodiciCary* aVodiciCary) {
    if (!aVodiciCary || aVodiciCary->Count() == 0 || !Kde.UniCanvas) return;
    Kde.UseWide(0);
    tUniCanvas& cv = *Kde.UniCanvas;
    // The guide lines get half of whatever opacity is in force. The value returned by
    // OpacityMultiply is put back by the guard, so the following parts are not faded.
    const auto zpet = qScopeGuard([&cv, puvodni = cv.OpacityMultiply(0.5f)] { cv.SetOpacity(puvodni); });
    const iPomuckyKresleni& pomucky = PomuckyKresleni();
    for (int i = 0; i < aVodiciCary->Count(); ++i) pomucky.ZobrazVodiciCaru(Kde, *aVodiciCary->GetItem(i));
}

// ---- the redraw job of a view ----

tUlohaKresleni::tUlohaKresleni(QObject* aParent)
    : QObject(aParent), fPreruseni(std::make_unique<tPreruseniKresleni>()) {}

tUlohaKresleni::~tUlohaKresleni() {
    // The filter is installed only during a run, so it is removed only then. The application
    // object may already be gone at shutdown.
    if (fBezi && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// Merges requests: several calls before the event loop gets to the job lead to one run, and a call
// during a run just notes that another must follow.
void tUlohaKresleni::Spust() {
    if (fBezi) {
        fZnovu = true;
        return;
    }
    if (fNaplanovano) return;
    fNaplanovano = true;
    // The queued call lets the caller finish first. With this object as its context, Qt drops the
    // call if the object is destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the run, because Proved may call Spust at its end, and a flag still
            // set would make that request return without scheduling anything.
            fNaplanovano = false;
            Proved();
        },
        Qt::QueuedConnection);
}

void tUlohaKresleni::Proved() {
    if (!Kresli) return;
    // Drawing may process events, and a call arriving that way must not start a second run inside
    // the first; it is turned into a repeat.
    if (fBezi) {
        fZnovu = true;
        return;
    }
    fBezi = true;
    fZnovu = false;
    ++fBehu;
    fPreruseni->ZacniUlohu();
    QCoreApplication* app = QCoreApplication::instance();
    // A filter on the application object sees events before their receivers do, so input for other
    // windows is held back as well.
    if (app) app->installEventFilter(this);
    bool prerusil = false;
    {
        // Also on a failure of the drawing: the filter goes, the held input
        // is handed over, and the work that waited for the job may run.
        const tSlicedJob uloha;
        // Declared after the sliced job, the guard runs before the job ends. The filter is removed
        // and fBezi cleared before the held input is posted, so this run can no longer catch it
        // again.
        const auto konec = qScopeGuard([&] {
            if (app) app->removeEventFilter(this);
            fBezi = false;
            PredejOdlozenyVstup();
        });
        prerusil = Kresli(*fPreruseni);
    }
    if (prerusil) ++fPreruseni_;
    // An interrupted or outdated picture is drawn again, and Hotovo is called only after a run
    // with neither. The held input was posted before Spust queues the next run, so it is handled
    // first.
    if (prerusil || fZnovu)
        Spust();
    else if (Hotovo)
        Hotovo();
}

void tUlohaKresleni::PredejOdlozenyVstup() {
    std::vector<tOdlozenaUdalost> odlozene;
    // The list is emptied by the swap before anything is posted, so an event cannot be handed over
    // twice.
    odlozene.swap(fOdlozene);
    // A receiver destroyed during the run leaves a null pointer, and its event is then freed with
    // the local list. For the others postEvent takes ownership, hence the release.
    for (tOdlozenaUdalost& u : odlozene)
        if (u.Prijemce) QCoreApplication::postEvent(u.Prijemce.data(), u.Udalost.release());
}

// Returning true withholds the event from its receiver, and false lets it through. Input is held
// during a run so that it cannot change the project while its elements are being drawn.
bool tUlohaKresleni::eventFilter(QObject* aObj, QEvent* aEvent) {
    if (!fBezi) return false;
    bool preruseni = false;
    switch (aEvent->type()) {
        case QEvent::KeyPress:
            // Only certain keys stop the drawing; the other key presses are held until the run
            // ends.
            preruseni = tPreruseniKresleni::JeKlavesaPreruseni(static_cast<QKeyEvent*>(aEvent)->key());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut: preruseni = true; break;
        // Releases and moves do not stop the run, but they are held like presses. Let through at
        // once, a release would reach the window ahead of its press.
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: break;
        // Other events, such as painting and timers, are delivered normally.
        default: return false;
    }
    // Noted before the modal window test, so that a press inside such a window stops the run too.
    if (preruseni) fPreruseni->PoznamenejVstup();
    // A modal window opened after the run began (a message box shown during
    // a slice) gets its input at once: held back, it would wait for the end
    // of a run that cannot end while the box waits. Qt's modality keeps that
    // input from every other window, and a press still stops the run.
    if (fPreruseni->NoveModalniOkno()) return false;
    // The original event belongs to Qt and does not outlive its delivery, so a copy is stored. The
    // guarded pointer notices if the receiver is destroyed before the copy is posted.
    fOdlozene.push_back({QPointer<QObject>(aObj), std::unique_ptr<QEvent>(aEvent->clone())});
    return true;
}
