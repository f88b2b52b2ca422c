/*
 * Builds the display texts of the inventory table from a project's elements, sorts them and gives
 * them out as cells, tab-separated text or a workbook. SestavInventarizaci makes a row for an
 * accepted element through VyplnRadek; text and workbook output then read cells through
 * DejHodnotu, which takes headers from Hlavicka and row texts from Pole. Those two lists and the
 * numeric columns in ExportXls share one column numbering, so a new column has to be entered in
 * all of them and in kPocetSloupcu. Rows hold finished texts, so a later change in the project
 * shows only after another SestavInventarizaci.
 */
#include "inventory/inventory_table.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/excel_export.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "plantdb/plant_services.h"
#include "core/jtsk_conversion.h"
#include "plantsurvey/inventory_code_lists.h"
#include "plantsurvey/trunk_measures.h"
#include "plantdb/care_interventions.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "platform/user_interaction.h"

namespace {

/// A line of a value list; a stored value beyond the list shows empty.
QString RadekSeznamu(const QStringList& aSeznam, int aIndex) {
    return aIndex >= 0 && aIndex < aSeznam.size() ? aSeznam[aIndex] : QString();
}

QString Hlavicka(int aSloupec) {
    // Indexed without a check, so the caller must have tested the column. An entry too many does
    // not compile; one too few leaves a null pointer and an empty header.
    static const char* const kHlavicky[tRadkyInventarizace::kPocetSloupcu] = {
        "Kód", "Vědecký název", "Národní název", "Výška [m]", "Šířka [m]", "Věk [r]", "Obvod kmene [cm]",
        "Průměr kmene [m]", "Nasazení koruny [m]", "Průměr koruny [m]", "Fyziologické stáří",
        "Sadovnická hodnota", "Didaktická hodnota", "Funkční význam", "Estetický význam", "Poškození",
        "Provozní bezpečnost", "Zdravotní stav", "Zdravotní stav - poznámka", "Poznámka",
        "Navrhované zásahy a ošetření", "Doporučený zásah", "GPS šířka", "GPS délka", "JTSK Y", "JTSK X",
        "Nová výsadba"};
    return QString::fromUtf8(kHlavicky[aSloupec]);
}

// The array covers columns 0 to 25 in the order of the headers. Column 26 is the one yes/no value
// and is answered before the array is indexed, which has no element 26.
QString Pole(const tRadekInventarizace& r, int aSloupec) {
    const QString* const pole[] = {&r.Kod, &r.Lat, &r.Ces, &r.Vyska, &r.Sirka, &r.Vek, &r.ObvodKmene,
                                   &r.PrumerKmene, &r.NasazeniKoruny, &r.PrumerKorunyM, &r.FyziologickeStari,
                                   &r.SadHodnota, &r.DidHodnota, &r.FunkcniVyznam, &r.EstetickyVyznam,
                                   &r.Poskozeni, &r.ProvozniBezpecnost, &r.ZdravotniStav,
                                   &r.ZdravotniStavPoznamka, &r.PoznamkaKInventarizaci, &r.Zasahy,
                                   &r.DoporucenyZasah, &r.GpsPoziceSirka, &r.GpsPoziceDelka, &r.PoziceJtskY,
                                   &r.PoziceJtskX};
    return aSloupec == 26 ? YesNoText(r.NovaVysadba) : *pole[aSloupec];
}

// Expects a freshly made row: names and positions that cannot be found are not written, so they
// keep the empty text they start with.
void VyplnRadek(tRadekInventarizace& r, const tRostlinaObj& o, const tObjektQv& aPrvek, const tProjekt& aProjekt) {
    const tNumberFormat f = UserNumberFormat();
    const tInventarizaceRostliny& inv = o.DejInventarizaci();
    r.Rost = o.Rost;
    r.NovaVysadba = (o.Par & tRostlinaObj::kNovaVysadba) != 0;
    r.Kod = inv.InvKod;
    const tDreviny* banka = SluzbyRostlin().Banka();
    // Both the databank and the plant's record may be absent. The names then stay empty and a size
    // that was not entered prints as zero, because there is no growth curve to ask.
    const tDrevina* d = banka ? banka->RStrom_P(o.Rost, aProjekt.DrevinyMaleProjektu()) : nullptr;
    if (d) {
        r.Lat = DrevinaLatinName(*d);
        r.Ces = DrevinaNationalName(*d);
    }
    // A size not entered (0) is the one the plant has at its age by its growth
    // curve, as the plan draws it; a measured one is the stored one.
    double vyska = o.Vyska / 100.0, sirka = o.Sirka / 100.0;
    // One missing size is enough to ask the curve, but a result replaces only the size that is
    // missing: with Vyska 0 and Sirka 350 the width stays 3.50 m and the height comes from the
    // curve.
    if (d && (o.Vyska <= 0 || o.Sirka <= 0)) {
        float v = 0, s = 0;
        DrevinaSizeAtAge(*d, o.Vek, o.Vyska, o.Sirka, o.OmezenaVyska, o.KoeficientRustu, nullptr, v, s);
        if (o.Vyska <= 0) vyska = v;
        if (o.Sirka <= 0) sirka = s;
    }
    r.Vyska = FormatFloatValue(QStringLiteral("%.2n"), vyska, f);
    r.Sirka = FormatFloatValue(QStringLiteral("%.2n"), sirka, f);
    r.Vek = QString::number(o.Vek);
    r.ObvodKmene = inv.ObvodKmene;
    // Worked out from the circumference text, so the two trunk columns describe the same
    // measurement.
    r.PrumerKmene = TrunkCircumferencesToDiameters(inv.ObvodKmene);
    r.NasazeniKoruny = inv.NasazeniKoruny;
    r.PrumerKorunyM = inv.PrumerKorunyM;
    r.FyziologickeStari = TdmInventarizace::DejZkratku(tInvStupnice::FyziologickeStari, inv.FyziologickeStariKod);
    r.FunkcniVyznam = TdmInventarizace::DejZkratku(tInvStupnice::FunkcniVyznam, inv.FunkcniVyznamKod);
    r.EstetickyVyznam = TdmInventarizace::DejZkratku(tInvStupnice::EstetickyVyznam, inv.EstetickyVyznamKod);
    r.ZdravotniStav = TdmInventarizace::DejZkratku(tInvStupnice::ZdravotniStav, inv.ZdravotniStavKod);
    r.SadHodnota = RadekSeznamu(yySadHodnoty(), inv.SadHodnota);
    r.DidHodnota = RadekSeznamu(yyDidHodnoty(), inv.DidaktickaHodnota);
    // Letters stand for the damaged part: A roots, B trunk, C crown. Damaged roots and crown give
    // "A, C".
    r.Poskozeni = JoinNonEmpty(
        {inv.PoskozeniKorenu ? QStringLiteral("A") : QString(), inv.PoskozeniKmene ? QStringLiteral("B") : QString(),
         inv.PoskozeniKoruny ? QStringLiteral("C") : QString()},
        QStringLiteral(", "));
    r.ProvozniBezpecnost = inv.ProvozniBezpecnost;
    r.ZdravotniStavPoznamka = inv.ZdravotniStavPoznamka;
    r.PoznamkaKInventarizaci = inv.PoznamkaKInventarizaci;
    r.DoporucenyZasah = inv.DoporucenyZasah;
    QStringList zasahy;
    // The list of interventions may be null; the cell is then empty.
    if (inv.Zasahy)
        for (int i = 0; i < inv.Zasahy->Count(); ++i) {
            const tRostlinaInventarizaceZasah* z = inv.Zasahy->GetItem(i);
            QString zkratka, nazev, poznamka;
            TdmInventarizace::PodrobnostiOZasahu(z->ZasahKod, zkratka, nazev, poznamka);
            // The no-break space keeps an intervention and its urgency on one line when the cell
            // wraps.
            zasahy << zkratka + QStringLiteral(":\u00A0") +
                          TdmInventarizace::DejZkratku(tInvStupnice::NalehavostZasahu, z->NalehavostZasahuKod);
        }
    r.Zasahy = zasahy.join(QStringLiteral(", "));
    double sirkaGps = inv.GpsPoziceSirkaRucne, delkaGps = inv.GpsPoziceDelkaRucne;
    // A position entered by hand goes first. With the automatic setting, one zero coordinate is
    // enough to have the project work out the position from the element's place in the plan. Zero
    // means "not known" here and in the tests below.
    if (inv.GpsPoziceAutomaticky && (sirkaGps == 0 || delkaGps == 0))
        aProjekt.DejGpsSouradnice(aPrvek.GetX(), aPrvek.GetY(), sirkaGps, delkaGps);
    if (sirkaGps != 0) r.GpsPoziceSirka = FormatFloatValue(QStringLiteral("%.7n"), sirkaGps, f);
    if (delkaGps != 0) r.GpsPoziceDelka = FormatFloatValue(QStringLiteral("%.7n"), delkaGps, f);
    JtskPoint j;
    // The conversion needs both coordinates. If just the latitude is known, its own cell is filled
    // but both JTSK cells stay empty.
    if (sirkaGps != 0 && delkaGps != 0 && WgsToJtsk(sirkaGps, delkaGps, j)) {
        // The sign is turned for display: a j.Y of -743000.5 is shown as 743000.500, with the
        // user's decimal sign.
        r.PoziceJtskY = FormatFloatValue(QStringLiteral("%.3f"), -j.Y, f);
        r.PoziceJtskX = FormatFloatValue(QStringLiteral("%.3f"), -j.X, f);
    }
}

}  // namespace

// A nonzero comparison decides at once and equal texts pass to the next key. The order is by
// character code, so "Z" comes before "Č".
int tRadekInventarizace::CompareWith_Nazev(const tRadekInventarizace& b) const {
    if (const int c = Lat.compare(b.Lat)) return c;
    if (const int c = Ces.compare(b.Ces)) return c;
    return Kod.compare(b.Kod);
}

// "A2" comes before "A10" here, which a plain text comparison would reverse. Rows with equal codes
// fall back to the names.
int tRadekInventarizace::CompareWith_Kod(const tRadekInventarizace& b) const {
    if (const int c = CompareTextNatural(Kod, b.Kod)) return c;
    return CompareWith_Nazev(b);
}

void tRadkyInventarizace::SestavInventarizaci(const tProjekt& aProjekt) {
    fRadky.clear();
    const bool noveVysadby = aProjekt.InventarizaceNastaveni.VcetneNoveVysadby;
    for (tObjektQv* p : aProjekt.VsechnyPrvky) {
        tRostlinaObj* o = nullptr;
        int pocet = 0;
        // An element without a plant is recognised by a negative result or a pointer left null;
        // either one skips it.
        if (p->DejRostlinu(o, pocet) < 0 || !o) continue;
        if (o->Par & tRostlinaObj::kNezahrnovatDoSeznamu) continue;
        if ((o->Par & tRostlinaObj::kNovaVysadba) && !noveVysadby) continue;
        auto r = std::make_unique<tRadekInventarizace>();
        VyplnRadek(*r, *o, *p, aProjekt);
        Pridej(std::move(r));
    }
    const bool podleKodu = aProjekt.InventarizaceNastaveni.Razeni == 1;
    // Razeni 1 sorts by code, any other value by name. std::sort is not stable, so rows equal in
    // name, national name and code may come out in either order.
    std::sort(fRadky.begin(), fRadky.end(), [podleKodu](const auto& a, const auto& b) {
        return (podleKodu ? a->CompareWith_Kod(*b) : a->CompareWith_Nazev(*b)) < 0;
    });
}

const tRadekInventarizace* tRadkyInventarizace::DejRadek(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? fRadky[size_t(aIndex)].get() : nullptr;
}

QString tRadkyInventarizace::DejHodnotu(int aRadek, int aSloupec) const {
    // This check protects both Hlavicka and Pole, which index their arrays directly. A row below
    // -1 finds no row in DejRadek and gives an empty text.
    if (aSloupec < 0 || aSloupec >= kPocetSloupcu) return {};
    if (aRadek == -1) return Hlavicka(aSloupec);
    const tRadekInventarizace* r = DejRadek(aRadek);
    return r ? Pole(*r, aSloupec) : QString();
}

QString tRadkyInventarizace::DejText(bool IHlavicky) const {
    QString text;
    // Starting at -1 puts the header line first. Without rows the result is that line alone, or an
    // empty text when no header is asked for.
    for (int r = IHlavicky ? -1 : 0; r < Count(); ++r) {
        QStringList bunky;
        for (int s = 0; s < kPocetSloupcu; ++s) bunky << DejHodnotu(r, s);
        text += bunky.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

void tRadkyInventarizace::ExportXls(const QString& aSoubor) const {
    tWaitCursor kurzor;
    // The columns of measured sizes, ages and positions: a cell of one number
    // goes to the workbook as that number, so that the spreadsheet program
    // sums, sorts and filters it; two trunks ("64;80"), a range or a note stay
    // text, as every other column does.
    constexpr int kCiselneSloupce[] = {3, 4, 5, 6, 7, 8, 9, 22, 23, 24, 25};
    // One character per column: "T" marks a text column, a space one whose cells may become
    // numbers.
    QString typy(kPocetSloupcu, QLatin1Char('T'));
    for (const int s : kCiselneSloupce) typy[s] = QLatin1Char(' ');
    // Cells are read back from their display text, so this must be the number format the rows were
    // built with.
    const tNumberFormat f = UserNumberFormat();
    tRadekBunek zahlavi;
    for (int s = 0; s < kPocetSloupcu; ++s) zahlavi.push_back(DejHodnotu(-1, s));
    tExcelExport e(aSoubor, nullptr, kPocetSloupcu, typy, zahlavi);
    e.NastavNazev(QStringLiteral("Inventarizace"));
    e.Pripoj();
    for (int r = 0; r < Count(); ++r) {
        tRadekBunek bunky;
        for (int s = 0; s < kPocetSloupcu; ++s) {
            const QString text = DejHodnotu(r, s);
            double cislo = 0;
            // Text that does not parse, or parses to an infinity or NaN, is written unchanged, so
            // no cell content is lost.
            if (typy[s] != QLatin1Char('T') && TryStrToFloat(text, f, cislo) && std::isfinite(cislo))
                bunky.push_back(cislo);
            else
                bunky.push_back(text);
        }
        e.ZapisRadek(bunky);
    }
    e.Odpoj();
}
