/*
 * Builds the plant legend of a project and writes it out as tab-separated text or as a
 * spreadsheet. Sestav renumbers the plants, groups the counting elements by taxon in one pass and
 * turns the numbered taxa into rows in aLeg.Radky; both exports read those rows and do not rebuild
 * them, so Sestav has to run first. Names are stored in the rows, while sizes and user notes are
 * looked up again at export through ZaznamRostliny and the installed notes. The ten optional
 * columns are known by index alone, and several tables and functions share that index.
 */
#include "layout/plant_legend.h"

#include <QLocale>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/excel_export.h"
#include "core/text_utils.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "plantdb/plant_services.h"
#include "elements/plants/plant_symbols.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/user_notes.h"
#include "platform/user_interaction.h"

namespace {

// Borrowed, so the installed object has to outlive its use here. While it is null, notes come out
// empty.
const tVlastniUdajeORostlinach* gPoznamky = nullptr;

/// A felled plant: felled at the date of the design, or by the time the
/// plan shows when it shows the real state.
bool Vykacena(const tProjekt& aPr, const tRostlinaObj& r) { return r.Kacet == 0 || JeVykacena(&aPr, r); }

// Decides whether a plant counts. Its own exclusion flag and the felled test come before the
// choice of plants, so a visible plant can still be left out. aViditelnost matters for
// rvlViditelne alone.
bool Pocita(const tLegenda& aLeg, tProjekt& aPr, tObjektQv& p, const tRostlinaObj& r,
            const tViditelnostVrstev* aViditelnost) {
    if (r.Par & tRostlinaObj::kNezahrnovatDoSeznamu) return false;
    if (!aLeg.Vykacene && Vykacena(aPr, r)) return false;
    switch (aLeg.Rostliny) {
        case tRostlinyVLegende::rvlVsechny: return true;
        case tRostlinyVLegende::rvlViditelne: return p.JeViditelny(&aPr, aViditelnost);
        case tRostlinyVLegende::rvlPracovni: return p.Vrstva == aPr.PracovniVrstva();
    }
    return true;
}

void DoSeznamu(tPocitanePolozkyInt64Dict& d, tPocitanePolozkyInt64List& l) {
    // Texts whose count is zero are dropped first and do not reach the list.
    d.OdstranSNulovouHodnotou();
    d.DejSeznam(l);
}

/// The three lists of a kind: new, existing and their sum per text.
void NaplnTrojici(tPocitanePolozkyInt64Dict& aNove, tPocitanePolozkyInt64Dict& aStavajici,
                  tPocitanePolozkyInt64List& lNove, tPocitanePolozkyInt64List& lStavajici,
                  tPocitanePolozkyInt64List& lCelkem) {
    DoSeznamu(aNove, lNove);
    DoSeznamu(aStavajici, lStavajici);
    // The sum is made inside aNove, so the list of new items must be taken before this line, and
    // the caller cannot reuse aNove as the new items afterwards. New {A: 3} and existing {A: 2, B:
    // 1} give the total {A: 5, B: 1}.
    aNove.PrictiZ(aStavajici);
    DoSeznamu(aNove, lCelkem);
}

struct tSloupecExportu {
    const char* Cesky;
    const char* Slovensky;
};

// The fixed columns, in the order in which both exports write their cells.
const tSloupecExportu kPevne[6] = {{"Číslo", "Číslo"},
                                   {"Vědecký název rostliny", "Vedecký názov rastliny"},
                                   {"Národní název rostliny", "Národný názov rastliny"},
                                   {"Nové", "Nové"},
                                   {"Stávající", "Pôvodné"},
                                   {"Celkem", "Celkom"}};
// The position here is the column index i used by VolitelneSloupce, VolitelnaBunka and the type
// letters in ExportXls. A column added or moved has to change in all of them, or headings and
// cells no longer match.
const tSloupecExportu kVolitelne[10] = {{"Poznámka", "Poznámka"},
                                        {"Výška [m]", "Výška [m]"},
                                        {"Šířka [m]", "Šírka [m]"},
                                        {"Plocha koruny [m²]", "Plocha koruny [m²]"},
                                        {"Nákupní specifikace - nové", "Nákupné špecifikácie - nové"},
                                        {"Nákupní specifikace - stávající", "Nákupné špecifikácie - pôvodné"},
                                        {"Nákupní specifikace - celkem", "Nákupné špecifikácie - celkom"},
                                        {"Komentář - nové", "Komentár - nové"},
                                        {"Komentář - stávající", "Komentár - stávající"},
                                        {"Komentář - celkem", "Komentár - celkem"}};

QString Nadpis(const tSloupecExportu& s) { return QString::fromUtf8(SestavaSlovensky() ? s.Slovensky : s.Cesky); }

// The switches in the order of kVolitelne.
std::array<bool, 10> VolitelneSloupce(const tLegenda& l) {
    return {l.ExportPoznamky,
            l.ExportVysky,
            l.ExportSirky,
            l.ExportPlochyKoruny,
            l.ExportNakupniSpecifikaceNove,
            l.ExportNakupniSpecifikaceStavajici,
            l.ExportNakupniSpecifikaceCelkem,
            l.ExportKomentareNove,
            l.ExportKomentareStavajici,
            l.ExportKomentareCelkem};
}

/// Woody record of a row, for height, width and crown area.
const tDrevina* Drevina(const tProjekt& aPr, int16_t aRost) {
    const tDrevina* d = ZaznamRostliny(aPr, aRost);
    return d && d->JeDrevina() ? d : nullptr;
}

// Uses the default locale, so the decimal separator follows it. ExportXls passes sizes as numbers
// instead.
QString CisloSDesetinnou(double v, int mist) { return QLocale().toString(v, 'f', mist); }

/// The text of optional column i of a row (note, sizes, items).
QString VolitelnaBunka(int i, const tRadekLegendyObj& r, const tProjekt& aPr) {
    switch (i) {
        case 0: return DejPoznamkuKRostline(aPr, r.Rost);
        case 1:
            // The stored size is divided by 100 to give the metres of the heading: 1250 becomes
            // 12.50.
            if (const tDrevina* d = Drevina(aPr, r.Rost)) return CisloSDesetinnou(d->Cha.Vyska / 100.0, 2);
            return {};
        case 2:
            if (const tDrevina* d = Drevina(aPr, r.Rost)) return CisloSDesetinnou(d->Cha.Sirka / 100.0, 2);
            return {};
        case 3:
            // Area of a circle with the crown width as its diameter; dividing by 200 gives the
            // radius in metres. A width of 400 gives a radius of 2 and an area of 12.5664.
            if (const tDrevina* d = Drevina(aPr, r.Rost))
                return CisloSDesetinnou(M_PI * std::pow(d->Cha.Sirka / 200.0, 2), 4);
            return {};
        // The item lists go with the count they belong to: new, existing or the sum of both.
        case 4: return PolozkyJakoText(r.NakupniSpecifikaceNove, r.Nove);
        case 5: return PolozkyJakoText(r.NakupniSpecifikaceStavajici, r.Stavajici);
        case 6: return PolozkyJakoText(r.NakupniSpecifikaceCelkem, r.Celkem());
        case 7: return PolozkyJakoText(r.KomentareNove, r.Nove);
        case 8: return PolozkyJakoText(r.KomentareStavajici, r.Stavajici);
        case 9: return PolozkyJakoText(r.KomentareCelkem, r.Celkem());
    }
    return {};
}

}  // namespace

void InstalujPoznamkyKRostlinam(const tVlastniUdajeORostlinach* aPoznamky) { gPoznamky = aPoznamky; }

// Any language setting other than 1 gives Czech headings.
bool SestavaSlovensky() { return PlantDbSettings().JazykSestavy == 1; }

// Looks in the databank together with the project's own DrevinyMale. Without a databank the result
// is null, and callers have to expect that.
const tDrevina* ZaznamRostliny(const tProjekt& aPr, int16_t aRost) {
    const tDreviny* banka = SluzbyRostlin().Banka();
    return banka ? banka->RStrom_P(aRost, aPr.DrevinyMale.get()) : nullptr;
}

QString DejPoznamkuKRostline(const tProjekt& aPr, int16_t aRost) {
    const tDrevina* d = ZaznamRostliny(aPr, aRost);
    if (!d || !gPoznamky) return {};
    // Notes are keyed by a group, 10 for perennials and 0 for the rest, and by two numbers without
    // their top bit, so that 0x8005 looks up 5.
    const tVlastniUdajORostline* u =
        gPoznamky->GetItem(d->JeTrvalka() ? 10 : 0, int16_t(d->Cislo & 0x7FFF), int16_t(d->Zadal & 0x7FFF));
    if (!u) return {};
    QString t = u->Popis;
    // The CR LF pair goes first so that it becomes one space and not two. Line breaks must not
    // stay, because the text fills one cell or one report line.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

void Sestav(tLegenda& aLeg, tProjekt& aPr, const tViditelnostVrstev* aViditelnostVrstev) {
    const tWaitCursor kurzor;
    // The old rows are destroyed here; pointers to them do not survive a rebuild.
    aLeg.Radky.clear();
    // Numbers are brought up to date before they are copied, since the copy decides which taxa can
    // get a row and in what order.
    aPr.CislaRostlinProjektu().PrepocitejCislaRostlin();
    tCislaRostlin cisla;
    // Sorting is done on a copy and leaves the project's own list in its order.
    cisla.CopyFrom(aPr.CislaRostlinProjektu().Cisla);
    cisla.SeradPodleCisla();
    // The counting plants of each taxon in the plan's order, from one pass
    // over the plan: a pass for every taxon took seconds for a park of
    // thousands of taxa, at every drawing of a sheet with a legend table.
    struct tKus {
        // Both pointers are borrowed from the project's elements and used within this call only.
        tObjektQv* Prvek;
        const tRostlinaObj* Rostlina;
        int Pocet;
    };
    std::unordered_map<int, std::vector<tKus>> kusy;
    // Stands in for a taxon without counting plants, so the loop below can bind to a vector in
    // either case without copying.
    const std::vector<tKus> zadne;
    for (tObjektQv* p : aPr.VsechnyPrvky) {
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        // An element without a plant leaves r null and is skipped. One element may stand for
        // several plants, hence the count.
        const int rost = p->DejRostlinu(r, pocet);
        if (!r || !Pocita(aLeg, aPr, *p, *r, aViditelnostVrstev)) continue;
        kusy[rost].push_back({p, r, pocet});
    }
    tPocitanePolozkyInt64Dict specNove, specStav, komNove, komStav;
    for (int i = 0; i < cisla.Count(); ++i) {
        const tCisloRostlinyObj& c = *cisla.GetItem(i);
        // Emptied for each taxon, because NaplnTrojici leaves the totals of the previous one in
        // the dictionaries for new items.
        specNove = {}, specStav = {}, komNove = {}, komStav = {};
        int64_t nove = 0, stavajici = 0;
        const auto taxon = kusy.find(c.Rost);
        for (const tKus& k : taxon != kusy.end() ? taxon->second : zadne) {
            tObjektQv* p = k.Prvek;
            const tRostlinaObj* r = k.Rostlina;
            const int pocet = k.Pocet;
            const QString komentar = p->KomentarKPrvku;
            const QString spec = p->DejNakupniSpecifikaci();
            const bool nova = r->Par & tRostlinaObj::kNovaVysadba;
            (nova ? nove : stavajici) += pocet;
            // Elements without a text are not listed, so the items may add up to less than the
            // row's count: 5 plants of which 3 have a note list 3.
            if (!spec.isEmpty()) (nova ? specNove : specStav).Pricti(spec, pocet);
            if (!komentar.isEmpty()) (nova ? komNove : komStav).Pricti(komentar, pocet);
        }
        // The legend itself decides from the two counts whether the taxon gets a row.
        if (!aLeg.MaRadek(nove, stavajici)) continue;
        auto radek = std::make_unique<tRadekLegendyObj>();
        radek->Cislo = c.Cislo;
        radek->Rost = c.Rost;
        radek->Zkratka = c.Zkratka;
        // A taxon without a record keeps its row and counts, with empty names.
        if (const tDrevina* d = ZaznamRostliny(aPr, c.Rost)) {
            radek->Lat = DrevinaLatinName(*d);
            radek->Ces = DrevinaNationalName(*d);
        }
        radek->Nove = nove;
        radek->Stavajici = stavajici;
        NaplnTrojici(specNove, specStav, radek->NakupniSpecifikaceNove, radek->NakupniSpecifikaceStavajici,
                     radek->NakupniSpecifikaceCelkem);
        NaplnTrojici(komNove, komStav, radek->KomentareNove, radek->KomentareStavajici, radek->KomentareCelkem);
        radek->SeradNakupniSpecifikace();
        radek->SeradKomentare();
        aLeg.Radky.push_back(std::move(radek));
    }
}

QString CisloRadku(const tRadekLegendyObj& aRadek, const tProjekt& aPr) {
    return aPr.CislaRostlinProjektu().Cislovani.PouzivatZkratky ? aRadek.Zkratka : QString::number(aRadek.Cislo);
}

QString PolozkyJakoText(const tPocitanePolozkyInt64List& aSeznam, int64_t aPocet) {
    return aSeznam.DejPolozkySHodnotamiJakoText(QStringLiteral(" x "), aPocet);
}

QString GetAsString(const tLegenda& aLeg, const tProjekt& aPr) {
    // A name column is left out only when the other naming is chosen alone; with both names, both
    // conditions hold.
    const bool lat = aLeg.Nazvoslovi != tNazvosloviLegendy::nlCeske;
    const bool ces = aLeg.Nazvoslovi != tNazvosloviLegendy::nlVedecke;
    const auto volitelne = VolitelneSloupce(aLeg);
    QStringList hlavicka{Nadpis(kPevne[0])};
    if (lat) hlavicka << Nadpis(kPevne[1]);
    if (ces) hlavicka << Nadpis(kPevne[2]);
    hlavicka << Nadpis(kPevne[3]) << Nadpis(kPevne[4]) << Nadpis(kPevne[5]);
    for (int i = 0; i < 10; ++i)
        if (volitelne[size_t(i)]) hlavicka << Nadpis(kVolitelne[i]);
    const QString konec = QStringLiteral("\r\n");
    QString text = TabSeparatedLine(hlavicka) + konec;
    for (const auto& r : aLeg.Radky) {
        // Cells follow the same conditions and order as the headings above, or the columns would
        // shift.
        QStringList bunky{CisloRadku(*r, aPr)};
        if (lat) bunky << r->Lat;
        if (ces) bunky << r->Ces;
        bunky << QString::number(r->Nove) << QString::number(r->Stavajici) << QString::number(r->Celkem());
        for (int i = 0; i < 10; ++i)
            if (volitelne[size_t(i)]) bunky << VolitelnaBunka(i, *r, aPr);
        text += TabSeparatedLine(bunky) + konec;
    }
    return text;
}

void ExportXls(const tLegenda& aLeg, const tProjekt& aPr, const QString& aSoubor) {
    const tWaitCursor kurzor;
    const auto volitelne = VolitelneSloupce(aLeg);
    // One type letter per column, growing along with hlavicka. With the note and the width
    // switched on it becomes "NTTNNFTN" for eight headings. Unlike the text export, both name
    // columns are present whatever the naming.
    QString typy = QStringLiteral("NTTNNF");
    tRadekBunek hlavicka;
    for (const auto& s : kPevne) hlavicka.push_back(Nadpis(s));
    static const char kTypyVolitelnych[] = "TNNNTTTTTT";
    for (int i = 0; i < 10; ++i)
        if (volitelne[size_t(i)]) {
            typy += QLatin1Char(kTypyVolitelnych[i]);
            hlavicka.push_back(Nadpis(kVolitelne[i]));
        }
    const bool zkratky = aPr.CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    // Abbreviations are text, so the number column changes its type to match the value pushed
    // below.
    if (zkratky) typy[0] = QLatin1Char('T');
    tExcelExport e(aSoubor, nullptr, int(hlavicka.size()), typy, hlavicka);
    e.NastavNazev(QStringLiteral("Legenda"));
    e.Pripoj();
    for (const auto& r : aLeg.Radky) {
        tRadekBunek b;
        b.push_back(zkratky ? QVariant(r->Zkratka) : QVariant(qlonglong(r->Cislo)));
        b.push_back(r->Lat);
        b.push_back(r->Ces);
        b.push_back(qlonglong(r->Nove));
        b.push_back(qlonglong(r->Stavajici));
        // Holds the place of the total, so that the optional columns start at the seventh; the
        // formula is written into it afterwards.
        b.push_back(QVariant());
        for (int i = 0; i < 10; ++i) {
            if (!volitelne[size_t(i)]) continue;
            if (i == 0) {
                // The note is cut to 900 characters here; the text export writes it whole.
                b.push_back(DejPoznamkuKRostline(aPr, r->Rost).left(900));
            } else if (i <= 3) {
                // Sizes go in as numbers, or as empty cells for plants that are not woody. The
                // crown area is rounded to four places, as in the text.
                const tDrevina* d = Drevina(aPr, r->Rost);
                if (!d)
                    b.push_back(QVariant());
                else if (i == 1)
                    b.push_back(d->Cha.Vyska / 100.0);
                else if (i == 2)
                    b.push_back(d->Cha.Sirka / 100.0);
                else
                    b.push_back(std::round(M_PI * std::pow(d->Cha.Sirka / 200.0, 2) * 10000) / 10000);
            } else {
                b.push_back(VolitelnaBunka(i, *r, aPr));
            }
        }
        // The row number is taken before the row is written, so that the formula refers to the row
        // of these cells.
        const int radek = e.AktRadek();
        e.ZapisRadek(b);
        // Columns count from 1 here: the sixth adds the fourth (new) and the fifth (existing). The
        // sum is passed along as a value too, 5 for 3 new and 2 existing.
        e.ZapisVzorec(
            6, radek,
            QLatin1Char('=') + e.GetCellName(4, radek, false) + QLatin1Char('+') + e.GetCellName(5, radek, false),
            double(r->Nove) + double(r->Stavajici));
    }
    e.Odpoj();
}
