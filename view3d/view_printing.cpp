/*
 * Works out the size, scale and place of a printed 3D view and prints it on one page. Vytiskni_GL
 * renders the whole picture into memory first and opens the print job only afterwards, so a
 * rendering that fails leaves no job behind. The three small functions are pure sums in
 * millimetres and share no state with it.
 */
#include "view3d/view_printing.h"

#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "document/project.h"
#include "layout/page_metrics.h"
#include "platform/errors.h"
#include "platform/printing.h"
#include "view3d/large_rendering.h"
#include "view3d/view_parameters.h"

void VelikostTisku(double aSirkaMm, double aVyskaMm, double aPotiskSirkaMm, double aPotiskVyskaMm, int32_t& aSirka,
                   int32_t& aVyska) {
    // One divisor for both sides keeps the proportions, and its floor of 1 prevents enlarging: 400
    // x 200 on a printable 200 x 280 gives f = 2 and a print of 200 x 100. An unknown printable
    // area leaves the size alone.
    double f = 1;
    if (aPotiskSirkaMm > 0 && aPotiskVyskaMm > 0)
        f = std::max({aSirkaMm / aPotiskSirkaMm, aVyskaMm / aPotiskVyskaMm, 1.0});
    aSirka = int32_t(std::nearbyint(aSirkaMm / f));
    aVyska = int32_t(std::nearbyint(aVyskaMm / f));
}

double MeritkoTisku(double aOrigMeritko, double aOrigSirkaMm, double aSirkaTiskuMm) {
    if (!(aSirkaTiskuMm > 0)) return 0;
    // Half the width doubles the denominator: 300 mm at 1 : 100 printed 150 mm wide is 1 : 200.
    // The result is rounded to four decimals.
    return std::nearbyint(aOrigMeritko * aOrigSirkaMm / aSirkaTiskuMm * 10000) / 10000;
}

// Negative when the print is larger than the paper.
int32_t Centruj(double aPapirMm, int32_t aTiskMm) { return int32_t(std::nearbyint((aPapirMm - aTiskMm) / 2)); }

namespace {
constexpr int kNejvetsiStranaTisku = 10000;
}  // namespace

void Vytiskni_GL(tProjekt& aProjekt, iTiskovaUloha& aUloha, const tInfoOStrance& aStranka, const tPar3D0Obj& aPar3D,
                 const tTiskPohledu& aTisk, const std::function<void(int, int)>& aKrok) {
    if (aTisk.SirkaMm <= 0 || aTisk.VyskaMm <= 0) RaiseError(QString::fromUtf8("Výtisk musí mít kladné rozměry."));
    const int dpi = std::max(1, aStranka.DpiX);
    // Pixels per millimetre: at 600 dpi a 150 mm side becomes 3543 pixels.
    const double px = dpi / 25.4;
    const QRect cil(int(std::lround(aTisk.VlevoMm * px)), int(std::lround(aTisk.NahoreMm * px)),
                    int(std::lround(aTisk.SirkaMm * px)), int(std::lround(aTisk.VyskaMm * px)));
    // the printer's resolution up to 10000 pixels a side, a whole fraction of it beyond
    const int strana = std::max(cil.width(), cil.height());
    // A side of 12000 pixels gives k = 2 and is rendered at 6000; drawImage later stretches the
    // picture over the full target rectangle.
    const int k = strana > kNejvetsiStranaTisku ? strana / kNejvetsiStranaTisku + 1 : 1;
    QImage obraz(std::max(1, cil.width() / k), std::max(1, cil.height() / k), QImage::Format_RGB32);
    if (obraz.isNull())
        RaiseError(QString::fromUtf8("Na výtisk %1 × %2 bodů není dost paměti.").arg(cil.width()).arg(cil.height()));
    obraz.fill(Qt::white);
    // A perspective needs both the record's type and the flag. The rendering works on a copy, so
    // the window's own parameters stay as they are.
    if (const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(&aPar3D); p && aTisk.Perspektiva) {
        tParPerspektivaObj kopie;
        kopie.Assign(p);
        Export_GL(aProjekt, kopie, obraz, 0, aTisk.BezPozadi, true, nullptr, aKrok, kNejvetsiStranaTisku);
    } else if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(&aPar3D)) {
        tParAxonometrieObj kopie;
        kopie.Assign(a);
        // The width of the model across the print, in metres: 150 mm at 1 : 100 is 15.
        Export_GL(aProjekt, kopie, obraz, aTisk.SirkaMm * aTisk.Meritko / 1000, aTisk.BezPozadi, false, nullptr, aKrok,
                  kNejvetsiStranaTisku);
    } else {
        return;
    }
    QPainter* malir =
        aUloha.ZacniUlohu(aProjekt.NazevSouboru.isEmpty() ? QStringLiteral("Florvane") : aProjekt.NazevSouboru,
                          Mm4NaMm(aStranka.StrSirkaMm), Mm4NaMm(aStranka.StrVyskaMm), dpi);
    if (!malir) RaiseError(aUloha.PopisChyby());
    bool hotovo = false;
    // From here on any exit before hotovo is set cancels the job. When finishing fails, the error
    // text is read before the guard cancels.
    const auto zrus = qScopeGuard([&] {
        if (!hotovo) aUloha.ZrusUlohu();
    });
    malir->drawImage(cil, obraz);
    if (!aUloha.DokonciUlohu()) RaiseError(aUloha.PopisChyby());
    hotovo = true;
}
