// The current position of the selection, the grid moved or turned to it,
// the coordinate system shown, and plan points as text or as numbers in
// that system for the status bar, coordinate lists and the clipboard. The
// guide lines themselves are the project's component
// (document/project_guide_lines.h).
#include <QLocale>
#include <cmath>

#include "core/bounded_integers.h"
#include "core/plane_geometry.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_view_window.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"

namespace {

// Clamping the setting to 0..12 keeps the power of ten in R and the decimal count in N within a
// usable range.
int DesetinnaMista() {
    return std::clamp(OknoPrikazu().DesMistaSouradnic(), 0, 12);
}

/// v with thousands separators and d decimals in the user's locale, at
/// most 12 significant digits.
QString N(double v, int d) {
    // The decimals give way to the whole part: 1234567.891 has 7 whole digits, so a request for 8
    // decimals is cut to 12 - 7 = 5. Past 12 whole digits the difference turns negative and the
    // outer max makes it 0. Values below 1 count as one whole digit, which leaves them at most 11
    // decimals.
    const double a = std::abs(v);
    const int cele = a >= 1 ? TruncatedWithin(std::log10(a), 0, 400) + 1 : 1;  // log10 of inf is inf
    d = std::max(0, std::min(d, 12 - cele));
    return QLocale().toString(v, 'f', d);
}

/// v rounded to d decimals, halves to even.
double R(double v, int d) {
    // With d = 2, 0.125 becomes 12.5, rounds to the even 12 and comes back as 0.12. The tie rule
    // is that of nearbyint in the default rounding mode.
    const double k = std::pow(10.0, d);
    return std::nearbyint(v * k) / k;
}

}  // namespace

// Reports the picked vertex if its line and point indices still fit the element, otherwise the
// origin of the last selected element. An empty selection gives 0, 0 with Nasel false. Unlike
// DejSouradniceAktivnihoBodu, it accepts a vertex of an element whose vertices are not editable.
void tProjekt::ZjistiAktualniPozici(double& PoziceX, double& PoziceY, bool& Nasel) {
    PoziceX = PoziceY = 0;
    Nasel = false;
    if (Vyber.Count() == 0) return;
    // The line index is tested before it is passed to DejPocetBodu, so the order of these
    // conditions matters.
    if (BodPrvek && BodCara >= 0 && BodCara < BodPrvek->DejPocetCar() && BodBod >= 0 &&
        BodBod < BodPrvek->DejPocetBodu(BodCara)) {
        const tBod b = BodPrvek->DejAbsBodCary(BodCara, BodBod);
        PoziceX = b.xx;
        PoziceY = b.yy;
    } else {
        PoziceX = Vyber.LastItem()->GetX();
        PoziceY = Vyber.LastItem()->GetY();
    }
    Nasel = true;
}

// On an empty selection x and y are left untouched and Prvek is null, so a caller has to
// initialise the coordinates or check the result. A picked vertex counts here only if the element
// has EditovatelneVrcholy; otherwise the last selected element supplies the point.
bool tProjekt::DejSouradniceAktivnihoBodu(double& x, double& y, tObjektQv*& Prvek) {
    Prvek = nullptr;
    if (Vyber.Count() == 0) return false;
    if (BodPrvek && (BodPrvek->Param() & tParam::EditovatelneVrcholy) && BodCara >= 0 &&
        BodCara < BodPrvek->DejPocetCar() && BodBod >= 0 && BodBod < BodPrvek->DejPocetBodu(BodCara)) {
        const tBod b = BodPrvek->DejAbsBodCary(BodCara, BodBod);
        x = b.xx;
        y = b.yy;
        Prvek = BodPrvek;
        return true;
    }
    Prvek = Vyber.LastItem();
    x = Prvek->GetX();
    y = Prvek->GetY();
    return true;
}

// Moves the grid origin to the active point, or turns the grid towards it. With nothing selected
// the same command resets the origin to 0, 0 or the rotation to 0.
void tProjekt::PosunRastr(iOknoProjektu* AktOkno, bool PosunoutPocatek) {
    double x = 0, y = 0;
    tObjektQv* p = nullptr;
    const bool maBod = DejSouradniceAktivnihoBodu(x, y, p);
    if (PosunoutPocatek) {
        Rastr.PlusX = maBod ? x : 0;
        Rastr.PlusY = maBod ? y : 0;
    } else {
        // The angle is taken from the current grid origin to the point, so moving the origin first
        // and turning afterwards gives a different result from the reverse order. The factor turns
        // radians into degrees.
        Rastr.OtoceniStupne = maBod ? VectorAngle(x - Rastr.PlusX, y - Rastr.PlusY) * 180 / M_PI : 0;
    }
    PrekresliVsechny(true);
    SetZmeneno(true);
}

void tProjekt::NastavFormatSouradnic(iOknoProjektu* Okno, tFormatSouradnic aFormatSouradnic) {
    // This test precedes the comparison below, so choosing a system that is already stored still
    // warns while the position is missing.
    if (aFormatSouradnic != tFormatSouradnic::souLokalni && !Vykres.JeGpsPoziceZadana())
        ShowWarningAndAbort(QStringLiteral("Před tím, než přepnete do tohoto souřadného systému, musíte v nastavení "
                                           "zadat pozici pozemku."));
    if (Vykres.FormatSouradnic == aFormatSouradnic) return;
    Vykres.FormatSouradnic = aFormatSouradnic;
    SetZmeneno(true);  // the file stores the system
}

// The stored choice is not changed when the position is missing; it takes effect again once a
// position is set.
tFormatSouradnic tProjekt::PlatnyFormatSouradnic() const {
    return Vykres.JeGpsPoziceZadana() ? Vykres.FormatSouradnic : tFormatSouradnic::souLokalni;
}

QString tProjekt::PrevedSouradniceNaText(double x, double y) const {
    const int d = DesetinnaMista();
    const tFormatSouradnic f = PlatnyFormatSouradnic();
    if (f == tFormatSouradnic::souLokalni) return QStringLiteral("X=%1 Y=%2").arg(N(x, d), N(y, d));
    double sirka = 0, delka = 0;
    const QString nevim = QStringLiteral("?");
    // Plan metres go to latitude and longitude first, and the other systems are computed from
    // those.
    if (!PolohyPrikazu().MetresToGpsPosition(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, x, y, sirka, delka))
        return nevim;
    switch (f) {
        case tFormatSouradnic::souJtsk: {
            double Y = 0, X = 0;
            if (!PolohyPrikazu().WgsToJtsk(sirka, delka, Y, X)) return nevim;
            // The converter's signs are opposite to those shown: a Y of -700000 is displayed as
            // positive 700000.
            return QStringLiteral("Y=%1 X=%2").arg(N(-Y, d), N(-X, d));
        }
        case tFormatSouradnic::souWgs84: {
            // The formatter is an installable function and may be empty, in which case the text is
            // a question mark.
            auto formatuj = PrevodyGpsPozice().FormatGpsCoordinate;
            if (!formatuj) return nevim;
            auto bezMezer = [](QString s) { return s.remove(QLatin1Char(' ')); };
            // The letter carries the sign and the number is formatted from the absolute value, so
            // a latitude of -33.5 gives S followed by 33.5 in the formatter's notation. Spaces
            // inside the numbers are removed, leaving spaces only between the four fields.
            return QStringLiteral("%1 %2 %3 %4")
                .arg(sirka >= 0 ? QStringLiteral("N") : QStringLiteral("S"), bezMezer(formatuj(std::abs(sirka), 3)),
                     delka >= 0 ? QStringLiteral("E") : QStringLiteral("W"), bezMezer(formatuj(std::abs(delka), 3)));
        }
        case tFormatSouradnic::souUtm: {
            double e = 0, n = 0;
            if (!PolohyPrikazu().WgsToUtm(sirka, delka, e, n)) return nevim;
            return QStringLiteral("X=%1 Y=%2").arg(N(e, d), N(n, d));
        }
        default: return nevim;
    }
}

QString tProjekt::TextSouradnicUkazatele(tObjektQv* aTeren, double x, double y) const {
    QString t = PrevedSouradniceNaText(x, y);
    double vyska = 0;
    if (aTeren && TerenyPrikazu().ZjistiVyskuTerenu(aTeren, x, y, vyska))
        t += QStringLiteral(" Z=") + N(vyska, DesetinnaMista());
    return t;
}

void tProjekt::PrevedSouradniceProVystupSTerenem(tObjektQv* aPouzitTeren, tFormatSouradnic aFormatSouradnic,
                                                 double x, double y, double& v1, double& v2, double& v3) const {
    const int d = DesetinnaMista();
    v1 = v2 = v3 = 0;
    double vyska = 0;
    // The height does not depend on the coordinate system, so it is filled in before the
    // conversions and survives if one of them fails; v1 and v2 then stay 0.
    if (aPouzitTeren && TerenyPrikazu().ZjistiVyskuTerenu(aPouzitTeren, x, y, vyska)) v3 = R(vyska, d);
    if (!Vykres.JeGpsPoziceZadana()) aFormatSouradnic = tFormatSouradnic::souLokalni;
    if (aFormatSouradnic == tFormatSouradnic::souLokalni) {
        v1 = R(x, d);
        v2 = R(y, d);
        return;
    }
    double sirka = 0, delka = 0;
    if (!PolohyPrikazu().MetresToGpsPosition(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, x, y, sirka, delka))
        return;
    double a = 0, b = 0;
    switch (aFormatSouradnic) {
        case tFormatSouradnic::souJtsk:
            if (PolohyPrikazu().WgsToJtsk(sirka, delka, a, b)) v1 = R(-a, d), v2 = R(-b, d);
            break;
        case tFormatSouradnic::souWgs84:
            // Latitude and longitude are passed on unrounded; the decimals setting applies to the
            // other systems and to the height.
            v1 = sirka;
            v2 = delka;
            break;
        case tFormatSouradnic::souUtm:
            if (PolohyPrikazu().WgsToUtm(sirka, delka, a, b)) v1 = R(a, d), v2 = R(b, d);
            break;
        default: break;
    }
}

void tProjekt::PrevedSouradniceProVystupSTerenem(tObjektQv* aPouzitTeren, double x, double y, double& v1,
                                                 double& v2, double& v3) const {
    PrevedSouradniceProVystupSTerenem(aPouzitTeren, PlatnyFormatSouradnic(), x, y, v1, v2, v3);
}

void tProjekt::PrevedSouradniceProVystup(tOkno* aOkno, double x, double y, double& v1, double& v2,
                                         double& v3) const {
    // The terrain is that of the open window whose record is aOkno. With a null or unopened window
    // there is no terrain and v3 is 0.
    tObjektQv* teren = nullptr;
    for (iOknoProjektu* o : fOtevrenaOkna)
        if (aOkno && o->ZaznamOkna() == aOkno) teren = o->TerenOkna();
    PrevedSouradniceProVystupSTerenem(teren, x, y, v1, v2, v3);
}

void tProjekt::KopirujSouradnice(iOknoProjektu* AktOkno, bool aHranice) {
    if (!AktOkno || Vyber.Count() == 0) return;
    QStringList radky;
    for (int i = 0; i < Vyber.Count(); ++i) {
        if (aHranice) {
            // An empty line separates the outlines of neighbouring elements; the plain coordinate
            // list has no such separator.
            if (i > 0) radky << QString();
            Vyber[i]->DejSouradniceHranicPrvku(AktOkno->ZaznamOkna(), &radky);
        } else {
            Vyber[i]->DejSouradnicePrvku(AktOkno->ZaznamOkna(), &radky);
        }
    }
    QString text;
    // Each row, including the last, ends in CR LF, the line end of Windows text.
    for (const QString& r : radky) text += r + QStringLiteral("\r\n");
    Clipboard().SetText(text);
}

void tProjekt::KopirovatSouradniceHranicPrvku(iOknoProjektu* AktOkno) { KopirujSouradnice(AktOkno, true); }
void tProjekt::KopirovatSouradnicePrvku(iOknoProjektu* AktOkno) { KopirujSouradnice(AktOkno, false); }
