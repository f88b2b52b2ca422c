/*
 * Turns a project's elements into table rows and hands those rows to a spreadsheet. SestavPrehled
 * picks the elements by the settings and has ZapisPrvek make one row for each, which
 * DoplnUdajePodleProjektu fills from the element and the project; the rows are sorted only once
 * all are in. Sorting and export read the filled rows alone, so a later change of an element shows
 * only after the next SestavPrehled.
 */
#include "document/element_overview.h"

#include <QCollator>
#include <algorithm>
#include <cmath>

#include "core/excel_export.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/project.h"

void tSeznamVsechPrvkuZaznam::DoplnUdajePodleProjektu(tProjekt* aProjekt) {
    // The element pointer is saved across the reset: assigning a fresh row clears everything, so a
    // row filled a second time keeps nothing of its earlier values, such as global coordinates of
    // a project that has since lost its GPS position.
    tObjektQv* prvek = Prvek;
    *this = tSeznamVsechPrvkuZaznam();
    Prvek = prvek;
    if (!Prvek || !aProjekt) return;
    LokalniX = Prvek->GetX();
    LokalniY = Prvek->GetY();
    // Without a GPS position the global fields stay 0 and GlobalniSouradnice stays false, which is
    // how the export tells "not known" from a real zero.
    if (aProjekt->Vykres.JeGpsPoziceZadana()) {
        tObjektQv* teren = aProjekt->AktivniTeren();
        aProjekt->PrevedSouradniceProVystupSTerenem(teren, tFormatSouradnic::souJtsk, LokalniX, LokalniY, JtskY, JtskX,
                                                    Vyska);
        // The height comes from the S-JTSK conversion; the one returned with the GPS position is
        // dropped.
        double v = 0;
        aProjekt->PrevedSouradniceProVystupSTerenem(teren, tFormatSouradnic::souWgs84, LokalniX, LokalniY, GpsSirka,
                                                    GpsDelka, v);
        GlobalniSouradnice = true;
    }
    Plocha = Prvek->SpocitejPlochu();
    Delka = Prvek->SpocitejDelku(true);
    tWhoAmi info;
    const uint16_t typ = Prvek->WhoAmI(&info, aProjekt);
    DruhPrvku = ElementKindDisplayName(int16_t(typ));
    Kategorie = CategoryDisplayName(info.KKat);
    Info1 = info.Info1;
    Info2 = info.Info2;
    NazevVrstvy = aProjekt->Vrstvy.NazevVrstvy(Prvek->Vrstva);
    KomentarKPrvku = Prvek->KomentarKPrvku;
    NakupniSpecifikace = Prvek->DejNakupniSpecifikaci();
}

// The order is shared with ExportDoExcelu, which pushes its cells by position: a column added or
// moved here needs the same change in its rows, its format string and its counts of 15.
const char* const kZahlaviSeznamuVsechPrvku[15] = {"Prvek",
                                                   "X (lokální)",
                                                   "Y (lokální)",
                                                   "JTSK - Y",
                                                   "JTSK - X",
                                                   "Zeměpisná šířka",
                                                   "Zeměpisná délka",
                                                   "Informace o prvku 1",
                                                   "Informace o prvku 2",
                                                   "Vrstva",
                                                   "Kategorie",
                                                   "Plocha",
                                                   "Délka",
                                                   "Komentář",
                                                   "Nákupní specifikace"};

namespace {

int PorovnejCisla(double a, double b) {
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

// In a project without a GPS position both GPS keys are 0 in each row, so they tie and the local
// coordinates decide.
int PorovnejPolohu(const tSeznamVsechPrvkuZaznam& L, const tSeznamVsechPrvkuZaznam& R) {
    if (int c = -PorovnejCisla(L.GpsSirka, R.GpsSirka)) return c;  // north first
    if (int c = PorovnejCisla(L.GpsDelka, R.GpsDelka)) return c;
    if (int c = -PorovnejCisla(L.LokalniY, R.LokalniY)) return c;  // top first
    return PorovnejCisla(L.LokalniX, R.LokalniX);
}

// Made on the first call and kept, since a sort compares many times; a default locale changed
// later is not taken over.
const QCollator& Trideni() {
    static const QCollator c = [] {
        QCollator k;
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

}  // namespace

int tRazeniSeznamVsechPrvkuZaznamComparerAbecedne::Compare(const tSeznamVsechPrvkuZaznam& L,
                                                           const tSeznamVsechPrvkuZaznam& R) const {
    const QCollator& k = Trideni();
    if (int c = k.compare(L.DruhPrvku, R.DruhPrvku)) return c;
    if (int c = k.compare(L.Kategorie, R.Kategorie)) return c;
    if (int c = k.compare(L.NazevVrstvy, R.NazevVrstvy)) return c;
    return PorovnejPolohu(L, R);
}

int tRazeniSeznamVsechPrvkuZaznamComparerPodleSouradnic::Compare(const tSeznamVsechPrvkuZaznam& L,
                                                                 const tSeznamVsechPrvkuZaznam& R) const {
    return PorovnejPolohu(L, R);
}

// Appends without sorting. The element has to be set before the filling, which stops at once on a
// row without one.
void tSeznamVsechPrvku::ZapisPrvek(tObjektQv* aPrvek) {
    auto z = std::make_unique<tSeznamVsechPrvkuZaznam>();
    z->NastavPrvek(aPrvek);
    z->DoplnUdajePodleProjektu(fProjekt);
    push_back(std::move(z));
}

void tSeznamVsechPrvku::SestavPrehled(const tSeznamPrvku_Nastaveni* aNastaveni) {
    // Cleared before the project is checked, so a list without a project ends up empty, not with
    // old rows.
    clear();
    if (!fProjekt) return;
    const tSeznamPrvku_Nastaveni& n = aNastaveni ? *aNastaveni : fProjekt->SeznamPrvku;
    using Z = tSeznamPrvku_Nastaveni::tZpracovat;
    // Both casts give the common base, so the choice stays a reference and no list is copied.
    const tPrvky& zdroj = n.Zpracovat == Z::szVybrane ? static_cast<const tPrvky&>(fProjekt->Vyber)
                                                      : static_cast<const tPrvky&>(fProjekt->VsechnyPrvky);
    for (int i = 0; i < zdroj.Count(); ++i) {
        tObjektQv* p = zdroj[i];
        if (n.Zpracovat == Z::szPracovniVrstva && p->Vrstva != fProjekt->PracovniVrstva()) continue;
        // The base JeViditelny may move an element with an invalid layer to layer 0, so the row
        // made next already names the corrected layer.
        if (n.Zpracovat == Z::szViditelneVrstvy && !p->JeViditelny(fProjekt, nullptr)) continue;
        ZapisPrvek(p);
    }
    auto mensi = [&](const auto& a, const auto& b) {
        if (n.Razeni == tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic)
            return tRazeniSeznamVsechPrvkuZaznamComparerPodleSouradnic().Compare(*a, *b) < 0;
        return tRazeniSeznamVsechPrvkuZaznamComparerAbecedne().Compare(*a, *b) < 0;
    };
    // Moves only the owning pointers. Rows equal in all keys come out in no fixed order.
    std::sort(begin(), end(), mensi);
}

void tSeznamVsechPrvku::ExportDoExcelu(const QString& aSoubor) {
    tRadekBunek zahlavi;
    for (const char* t : kZahlaviSeznamuVsechPrvku) zahlavi.push_back(QString::fromUtf8(t));
    // One character for each of the 15 columns: T stands at the text ones (1, 8 to 11, 14 and 15),
    // a dot at the numeric ones.
    tExcelExport e(aSoubor, nullptr, 15, QStringLiteral("T......TTTT..TT"), zahlavi);
    e.NastavNazev(QString::fromUtf8("Seznam prvků"));
    e.Pripoj();
    e.SetPriZavreniAutoSirkySloupcu(true);
    const auto cislo = [](double v) { return QVariant(v); };
    for (const auto& z : *this) {
        tRadekBunek r = {z->DruhPrvku, cislo(z->LokalniX), cislo(z->LokalniY)};
        // Four empty cells stand in for missing global coordinates, so that the later columns keep
        // their places.
        if (z->GlobalniSouradnice)
            r.insert(r.end(), {cislo(z->JtskY), cislo(z->JtskX), cislo(z->GpsSirka), cislo(z->GpsDelka)});
        else
            r.insert(r.end(), 4, QVariant());
        r.insert(r.end(), {z->Info1, z->Info2, z->NazevVrstvy, z->Kategorie});
        // A zero area or length means that the element has none, and the cell stays empty.
        r.push_back(z->Plocha > 0 ? cislo(z->Plocha) : QVariant());
        r.push_back(z->Delka > 0 ? cislo(z->Delka) : QVariant());
        r.insert(r.end(), {z->KomentarKPrvku, z->NakupniSpecifikace});
        e.ZapisRadek(r);
    }
    e.AutoSirkySloupcu(1, 15);
    e.Odpoj();
}
