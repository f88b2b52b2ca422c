// The outputs of a sheet: printing, a page on a canvas (the preview), a PDF
// page and a picture.
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "core/bounded_integers.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "layout/page_output.h"
#include "layout/print_layout_sheet.h"
#include "platform/printing.h"

namespace {

// An empty reason adds nothing, so the message never ends in blank lines.
QString SDuvodem(const QString& aZprava, const QString& aDuvod) {
    return aDuvod.isEmpty() ? aZprava : aZprava + QStringLiteral("\n\n") + aDuvod;
}

QString ChybaStranky(int32_t aCislo) {
    return QString::fromUtf8("Stránku %1 se nepodařilo vykreslit, tisk byl ukončen.").arg(aCislo);
}

/// The page metrics at the rendering resolution, with the page output's pixel size.
tInfoOStrance KopieProVystup(const tInfoOStrance& s, tPodkladyKVystupu& P, int32_t aMaxDilek) {
    // The caller's metrics stay untouched, since the canvas output still needs their resolution
    // for its target; the size in pixels and the tile limit go into P. The added 1 covers a begun
    // pixel: 210 mm at 300 dpi is 2480.3, stored as 2481.
    tInfoOStrance k = s;
    const int32_t r = RozliseniVystupu(s.PouzitRozliseni);
    k.DpiX = k.DpiY = r;
    P.CelkovaSirkaPx = int32_t(Mm4NaMm(s.StrSirkaMmPresne) / 25.4 * r + 1);
    P.CelkovaVyskaPx = int32_t(Mm4NaMm(s.StrVyskaMmPresne) / 25.4 * r + 1);
    P.MaxVelikostDilku = aMaxDilek;
    return k;
}

/// The user asked the output to stop.
bool Zastaveno(const tPreruseniKresleni* aPreruseni) { return aPreruseni && aPreruseni->VstupCeka(); }

/// The painter's canvas on the target; freed with the guard.
void NavazNaMalire(tPlatno& Kde, QPainter& aMalir) {
    // The new canvas refers to both the painter and the target, so both must outlive it. Callers
    // release it with UvolniUniCanvas once the page is drawn.
    Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&aMalir, &Kde));
}

}  // namespace

bool tRozvrzeniTisku::VytiskniNove(const tInfoOStrance& s, tProjekt* pr, const tSeznamStranek& TisknoutStranky,
                                   iTiskovaUloha& aUloha, QString& aChyba, tPreruseniKresleni* aPreruseni) {
    // Cleared first because false with an empty text is how a stop by the user is told apart from
    // a failure.
    aChyba.clear();
    tPodkladyKVystupu P;
    P.AktualniViditelnostVrstev = DejViditelneVrstvy();
    const tInfoOStrance k = KopieProVystup(s, P, 8192);
    // Tested before the job is opened, so there is nothing to cancel here.
    if (TisknoutStranky.empty()) {
        aChyba = QString::fromUtf8("Nebyla vybrána žádná stránka k tisku.");
        return false;
    }
    QPainter* malir = aUloha.ZacniUlohu(Nazev, Mm4NaMm(s.StrSirkaMmPresne), Mm4NaMm(s.StrVyskaMmPresne), k.DpiX);
    if (!malir || !malir->isActive()) {
        const QString d = aUloha.PopisChyby();
        aChyba = SDuvodem(QString::fromUtf8("Tiskovou úlohu se nepodařilo zahájit."), d);
        return false;
    }
    tPlatno Kde;
    bool prvni = true;
    int32_t chybnaStranka = 0;
    // The callback answers true to go on to the next page and false to end the walk. Pages that
    // were not chosen are passed over with true.
    ProjdiStranky(*this, Kde, k, pr, P, [&](int32_t cislo) {
        if (!TisknoutStranky.Obsahuje(cislo)) return true;
        Kde.Preruseni = aPreruseni;
        // The job opens with its first page ready, so a new one is requested only between printed
        // pages. With pages 2 and 5 chosen, page 2 uses the opened one and DalsiStranka is called
        // once, before page 5.
        if (!prvni && !aUloha.DalsiStranka()) {
            chybnaStranka = cislo;
            return false;
        }
        prvni = false;
        // Each page gets its own canvas on the job's painter, released before the next page
        // attaches another.
        NavazNaMalire(Kde, *malir);
        Kde.UniCanvas->BeginDraw();
        KresliObsahStranky(*this, Kde, pr, P, true);
        Kde.UniCanvas->EndDraw();
        Kde.UvolniUniCanvas();
        // Drawing reports no result of its own; a painter that is no longer active is the sign
        // that the page failed.
        if (!malir->isActive()) {
            chybnaStranka = cislo;
            return false;
        }
        return !Zastaveno(aPreruseni);
    });
    // A stop is tested before a failed page, so that it returns without a reason even if both
    // happened.
    if (Zastaveno(aPreruseni)) {
        // the user stopped it: a part of the sheet is no print
        aUloha.ZrusUlohu();
        return false;
    }
    // Page numbers start at 1, so 0 means no page failed.
    if (chybnaStranka) {
        // a failed page ends the job without sending a part of the sheet
        aUloha.ZrusUlohu();
        const QString d = aUloha.PopisChyby();
        aChyba = SDuvodem(ChybaStranky(chybnaStranka), d);
        return false;
    }
    // Reached only when the walk ended with neither a stop nor a failed page; finishing the job
    // can still fail.
    if (!aUloha.DokonciUlohu()) {
        const QString d = aUloha.PopisChyby();
        aChyba = SDuvodem(QString::fromUtf8("Tiskovou úlohu se nepodařilo dokončit."), d);
        return false;
    }
    return true;
}

bool tRozvrzeniTisku::VytiskniJednuStrankuNaCanvasNove(QPainter& aCil, int32_t aCisloStranky, const tInfoOStrance& s,
                                                       tProjekt* pr, bool aJenNahled, QString& aChyba,
                                                       tPreruseniKresleni* aPreruseni) {
    aChyba.clear();
    tPodkladyKVystupu P;
    P.AktualniViditelnostVrstev = DejViditelneVrstvy();
    // Two resolutions meet here: cx and cy belong to the target painter, with 96 as the fallback,
    // and r below is the one the tiles are rendered at.
    const double cx = s.DpiX > 0 ? s.DpiX : 96, cy = s.DpiY > 0 ? s.DpiY : 96;
    const tInfoOStrance k = KopieProVystup(s, P, 4096);
    const double r = k.DpiX;
    tPlatno Kde;
    bool ok = true;
    ProjdiStranky(*this, Kde, k, pr, P, [&](int32_t cislo) {
        if (cislo != aCisloStranky) return true;
        Kde.JenNahled = aJenNahled;
        Kde.Preruseni = aPreruseni;
        ok = ProvedVystupStranky(
            *this, Kde, k, pr, P,
            [&](const QImage& d, const QRect& R) {
                // Both edges are rounded from their absolute positions and the size is their
                // difference, so neighbouring tiles meet without a gap or overlap. At 300 to 96
                // dpi, pixels 1024 to 2047 run from 328 to 655, a width of 327; rounding the width
                // alone would give 328 and cover a pixel of the next tile. The 1 is added because
                // QRect's right and bottom are the last pixels inside.
                const QRectF cil(std::nearbyint(R.left() / r * cx), std::nearbyint(R.top() / r * cy),
                                 std::nearbyint((R.right() + 1) / r * cx) - std::nearbyint(R.left() / r * cx),
                                 std::nearbyint((R.bottom() + 1) / r * cy) - std::nearbyint(R.top() / r * cy));
                aCil.drawImage(cil, d);
                return aCil.isActive() && !Zastaveno(aPreruseni);
            },
            true, true);
        // The wanted page is done, so the walk ends here.
        return false;
    });
    // A stop also makes the tile callback answer false, so it must be told apart before ok is
    // turned into an error text.
    if (Zastaveno(aPreruseni)) return false;
    if (!ok) aChyba = QString::fromUtf8("Stránku %1 se nepodařilo vykreslit.").arg(aCisloStranky);
    return ok;
}

bool tRozvrzeniTisku::VytiskniJednuStrankuNaPdfDocumentNove(QPainter& aCil, const tInfoOStrance& s, tProjekt* pr,
                                                            QString& aChyba, tPreruseniKresleni* aPreruseni) {
    aChyba.clear();
    if (!aCil.isActive()) {
        aChyba = QString::fromUtf8("Stránku PDF nelze vykreslit.");
        return false;
    }
    tPodkladyKVystupu P;
    P.AktualniViditelnostVrstev = DejViditelneVrstvy();
    tInfoOStrance k = s;
    // The sheet is drawn as a single page, whatever page division the metrics carried.
    k.PocetX = k.PocetY = 1;
    tPlatno Kde;
    PripravPlatnoProStranku(*this, Kde, k, pr, 0, 0, P);
    // On an export page the sheet sits at the chosen margins, whole.
    Kde.PlusX = k.xOffsetPx;
    Kde.PlusY = k.yOffsetPx;
    // These values must be set after PripravPlatnoProStranku, which prepares the same target for a
    // page of a divided sheet. The shift is the sheet's top left corner: -100 and 125 for 200 by
    // 250 mm.
    Kde.PosunX = -SirkaMm() / 2;
    Kde.PosunY = VyskaMm() / 2;
    Kde.LimX1 = -SirkaMm() / 2;
    Kde.LimX2 = SirkaMm() / 2;
    Kde.LimY1 = -VyskaMm() / 2;
    Kde.LimY2 = VyskaMm() / 2;
    Kde.TiskClipRectMm = {-SirkaMm() / 2, VyskaMm() / 2, SirkaMm() / 2, -VyskaMm() / 2};
    // These bounds are in 1/10000 mm, unlike the millimetres of the target above, and Y1 is the
    // upper edge.
    P.StredPresahuX1 = -Sirka / 2;
    P.StredPresahuX2 = Sirka / 2;
    P.StredPresahuY1 = Vyska / 2;
    P.StredPresahuY2 = -Vyska / 2;
    Kde.Preruseni = aPreruseni;
    NavazNaMalire(Kde, aCil);
    Kde.UniCanvas->BeginDraw();
    KresliObsahStranky(*this, Kde, pr, P, true);
    Kde.UniCanvas->EndDraw();
    Kde.UvolniUniCanvas();
    if (!aCil.isActive()) {
        aChyba = QString::fromUtf8("Rozvržení tisku \"%1\" se nepodařilo zapsat do PDF.").arg(Nazev);
        return false;
    }
    return true;
}

bool tRozvrzeniTisku::ExportujNove(tProjekt* pr, QImage& aCil, bool aNastavitBilePozadi, QString& aChyba,
                                   tPreruseniKresleni* aPreruseni) {
    aChyba.clear();
    // The sheet's size divides the picture's size below, so a zero size has to be refused here.
    if (aCil.isNull() || SirkaMm() <= 0 || VyskaMm() <= 0) {
        aChyba = QString::fromUtf8("Obrázek rozvržení tisku nelze vytvořit.");
        return false;
    }
    tInfoOStrance s;
    s.PripravInfoOStranceProExport(SirkaMm(), VyskaMm(), 0, 0, 96);
    tPodkladyKVystupu P;
    P.AktualniViditelnostVrstev = DejViditelneVrstvy();
    // The picture's own pixel size decides the scale, not the 96 dpi of the metrics.
    P.CelkovaSirkaPx = aCil.width();
    P.CelkovaVyskaPx = aCil.height();
    tPlatno Kde;
    Kde.Tisk = true;
    Kde.AktRT = this;
    Kde.Projekt = pr;
    if (pr) Kde.Vykres = pr->Vykres.ProPlatno();
    Kde.Meritko = 1.0;
    // Pixels per millimetre, to four decimals; the vertical one is negative because y points up on
    // the sheet and down in the picture. A picture 800 pixels wide for 200 mm gives 4, which is
    // 101.6 dpi before rounding.
    Kde.fKX = std::nearbyint(aCil.width() / SirkaMm() * 10000) / 10000;
    Kde.fKY = -std::nearbyint(aCil.height() / VyskaMm() * 10000) / 10000;
    Kde.dpiX = RoundedWithin(Kde.fKX * 25.4, 0, INT32_MAX);
    Kde.dpiY = RoundedWithin(aCil.height() / VyskaMm() * 25.4, 0, INT32_MAX);
    Kde.fKoef = Kde.fKX;
    // The size of one pixel in millimetres. The two curve limits are the squares of one and of
    // three pixels, so curves follow the picture's resolution: at 4 pixels per mm they are 0.0625
    // and 0.5625.
    const double pixel = 1 / Kde.fKX;
    Kde.BezierNLQ1 = pixel * pixel;
    Kde.BezierNLQ0 = 9 * pixel * pixel;
    Kde.PosunX = -SirkaMm() / 2;
    Kde.PosunY = VyskaMm() / 2;
    Kde.PlusX = Kde.PlusY = 0;
    Kde.LimX1 = -SirkaMm() / 2;
    Kde.LimX2 = SirkaMm() / 2;
    Kde.LimY1 = -VyskaMm() / 2;
    Kde.LimY2 = VyskaMm() / 2;
    Kde.TiskClipRectMm = {-SirkaMm() / 2, VyskaMm() / 2, SirkaMm() / 2, -VyskaMm() / 2};
    Kde.NastavBarvyBgra(0xFFFFFFFFu);
    Kde.RastrKrat = 1;
    Kde.SpocitejTloustkyCar(true, 0);
    Kde.Preruseni = aPreruseni;
    QPainter cil(&aCil);
    if (!cil.isActive()) {
        aChyba = QString::fromUtf8("Obrázek rozvržení tisku nelze vytvořit.");
        return false;
    }
    // Tiles replace the picture's pixels together with their alpha. With the default blending,
    // transparent parts of a tile would let the picture's previous contents show through.
    cil.setCompositionMode(QPainter::CompositionMode_Source);
    const bool ok = ProvedVystupStranky(
        *this, Kde, s, pr, P,
        [&](const QImage& d, const QRect& R) {
            // Tiles are already in the picture's pixels, so they are placed without scaling.
            cil.drawImage(R.topLeft(), d);
            return cil.isActive() && !Zastaveno(aPreruseni);
        },
        false, aNastavitBilePozadi);
    if (Zastaveno(aPreruseni)) return false;
    if (!ok) aChyba = QString::fromUtf8("Obrázek rozvržení tisku se nepodařilo vykreslit celý.");
    return ok;
}

void PripravCislaRostlinProVystup(tProjekt& aProjekt) {
    // The numbers are recomputed first, so that the redraw and the plant lists after it work with
    // the new ones.
    aProjekt.CislaRostlinProjektu().PrepocitejCislaRostlin();
    aProjekt.PrekresliVsechny(false);
    aProjekt.AktualizovatSeznamRostlin();
}
