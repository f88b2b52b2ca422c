// Coordinate output of elements: the lines copied as text for the selected
// elements, and an element point in S-JTSK through the drawing's GPS position.
#include <QLocale>
#include <cmath>

#include "document/element_root.h"
#include "document/project_base.h"
#include "document/project_command_services.h"

namespace {

// Without a window the result is nullptr and the service is not asked.
tProjektZaklad* ProjektOkna(tOkno* aOkno) { return aOkno ? SluzbyPrvku().ProjektOkna(aOkno) : nullptr; }

}  // namespace

void tObjektQv::ZapisSouradniceNaVystup(QStringList* aCil, double a, double b, double c) {
    if (!aCil) return;
    // The decimal sign follows the default locale, and group separators are left out so that they
    // do not split a number: 1234.5 gives 1234,5 under a Czech locale. Up to 15 significant digits
    // are written, with tabs between the three values.
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    auto cislo = [&](double v) { return loc.toString(v, 'g', 15); };
    aCil->append(cislo(a) + QLatin1Char('\t') + cislo(b) + QLatin1Char('\t') + cislo(c));
}

void tObjektQv::DejSouradnicePrvku(tOkno* aOkno, QStringList* aCil) {
    tProjektZaklad* pr = ProjektOkna(aOkno);
    if (!pr || !aCil) return;
    double v1, v2, v3;
    pr->PrevedSouradniceProVystup(aOkno, GetX(), GetY(), v1, v2, v3);
    ZapisSouradniceNaVystup(aCil, v1, v2, v3);
}

void tObjektQv::DejSouradniceHranicPrvku(tOkno* aOkno, QStringList* aCil) {
    tProjektZaklad* pr = ProjektOkna(aOkno);
    if (!pr || !aCil) return;
    // An element without lines still gives one output line, its own position.
    if (DejPocetCar() <= 0) {
        DejSouradnicePrvku(aOkno, aCil);
        return;
    }
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) {
            const tBod b = DejAbsBodCary(c, i);
            double v1, v2, v3;
            pr->PrevedSouradniceProVystup(aOkno, b.xx, b.yy, v1, v2, v3);
            ZapisSouradniceNaVystup(aCil, v1, v2, v3);
        }
}

bool tObjektQv::DejSouradniceBoduVJtsk(tProjektZaklad* aProjekt, double aLokalniX, double aLokalniY,
                                       double& JtskX, double& JtskY) const {
    double sirka, delka;
    // On this and the next failure the function returns before writing JtskX and JtskY, so the
    // caller must not use them after false.
    if (!aProjekt || !aProjekt->DejGpsPozici(sirka, delka)) return false;
    iPolohyPrikazu& polohy = PolohyPrikazu();
    double Y0, X0;
    if (!polohy.WgsToJtsk(sirka, delka, Y0, X0)) return false;
    const float gama = float(polohy.JtskMeridianConvergence(Y0, X0));
    // Turns the local point by the negative meridian convergence at the site, since local axes and
    // the S-JTSK grid differ by that angle.
    const double c = std::cos(-double(gama)), s = std::sin(-double(gama));
    const double x = c * aLokalniX - s * aLokalniY, y = s * aLokalniX + c * aLokalniY;
    // The site's coordinates are subtracted, so the results have reversed signs. Without rotation,
    // the local point 10, 20 at a site with Y0 = 740000 and X0 = 1040000 gives JtskY = -739990 and
    // JtskX = -1039980.
    JtskY = x - Y0;
    JtskX = y - X0;
    return true;
}

bool tObjektQv::DejSouradniceVJtsk(tProjektZaklad* aProjekt, double& JtskX, double& JtskY) const {
    return DejSouradniceBoduVJtsk(aProjekt, GetX(), GetY(), JtskX, JtskY);
}
