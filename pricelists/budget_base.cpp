/*
 * Collects a project's newly planted plants into priced rows, adds up its mulch, and writes the
 * rows as tab-separated text or as a spreadsheet. The elements are first filtered and sorted, then
 * walked once, each joining the row before it when they match, so the sort order decides which
 * elements can meet. Size, waste, quantity and price are worked out from a row and the current
 * options at output time, by the same methods for both outputs. The text output rebuilds the rows
 * itself; the spreadsheet takes them as they stand, so Priprav must have run before it.
 */
#include "pricelists/budget_base.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/excel_export.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "document/element_root.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"
#include "plantdb/plant_record.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// Upper case of the letters a to z only; every other character stays.
QString VelkaAscii(const QString& s) {
    // "kůra" and "Kůra" both give "KůRA", while "KŮRA" stays a different key because ů is not
    // folded.
    QString v = s;
    for (QChar& c : v)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return v;
}

// Gives nullptr when no databank is available, so callers must allow for a plant without a record.
const tDrevina* ZaznamRostlinyProjektu(const tProjekt& aPr, int16_t aRost) {
    const tDreviny* banka = SluzbyRostlin().Banka();
    return banka ? banka->RStrom_P(aRost, aPr.DrevinyMale.get()) : nullptr;
}

// The sort values of one element, gathered once so that comparisons need not ask the project
// again. A plant without a record keeps group 0 and an empty Latin name. Only one of Zkratka and
// Cislo is filled, depending on the numbering.
struct tKlicRozpoctu {
    tObjektQv* Prvek = nullptr;
    int Skupina = 0;
    QString Zkratka;
    int32_t Cislo = 0;
    QString Latinsky;
    int16_t Vyska = 0;
    QString Specifikace;
    uint16_t Typ = 0;
    int32_t Id = 0;
};

}  // namespace

// ---------------------------------------------------------------- mulch

const tMulcovaniPolozka* tMulcovaniPolozky::NajdiMaterial(const QString& aMaterial) const {
    const auto it = fPodleNazvu.constFind(VelkaAscii(aMaterial));
    // The pointer leads into the vector, so it holds only until the next Pridej or Clear.
    return it == fPodleNazvu.cend() ? nullptr : &fList[size_t(*it)];
}

void tMulcovaniPolozky::Pridej(const QString& aMaterial, double aPlocha, double aObjem) {
    const QString klic = VelkaAscii(aMaterial);
    if (const auto it = fPodleNazvu.constFind(klic); it != fPodleNazvu.cend()) {
        fList[size_t(*it)].Pricti(aPlocha, aObjem);
        return;
    }
    // Count() is the position the next line fills, so the insert has to come first: with 3 entries
    // the new one gets index 3. The entry keeps the spelling of the name that came first.
    fPodleNazvu.insert(klic, Count());
    fList.emplace_back(aMaterial, aPlocha, aObjem);
}

// ---------------------------------------------------------------- order

std::vector<tObjektQv*> RostlinyProRozpocet(tProjekt& aProjekt, bool aJenViditelne, bool aRaditSkupiny,
                                            bool aPodleCisla) {
    const bool zkratky = aProjekt.CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    std::vector<tKlicRozpoctu> klice;
    for (tObjektQv* p : aProjekt.VsechnyPrvky) {
        if (aJenViditelne && !p->JeViditelny(&aProjekt, nullptr)) continue;
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        // Leaves out elements without a plant and plants whose Par lacks the new-planting bit.
        // Priprav relies on this and uses the plant of each listed element without checking again.
        if (p->DejRostlinu(r, pocet) < 0 || !r || !(r->Par & tRostlinaObj::kNovaVysadba)) continue;
        tKlicRozpoctu k;
        k.Prvek = p;
        const tDrevina* d = ZaznamRostlinyProjektu(aProjekt, r->Rost);
        if (d) {
            k.Skupina = PlantCategorySortKey(*d);
            k.Latinsky = CollationText(LatinNameSortKey(DrevinaLatinName(*d)));
        }
        if (zkratky)
            k.Zkratka = aProjekt.CislaRostlinProjektu().Cisla.DejZkratkuRostliny(r->Rost);
        else
            k.Cislo = aProjekt.CislaRostlinProjektu().Cisla.DejCisloRostliny(r->Rost);
        k.Vyska = r->Vyska;
        // A delivery form outside the list gives an empty text, which sorts before the others.
        k.Specifikace = r->Spec < spec.Count() ? spec.Dej(r->Spec).Zkratka.toUpper() : QString();
        k.Typ = p->WhoAmI(nullptr, &aProjekt);
        k.Id = p->IdPrvku();
        klice.push_back(std::move(k));
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Each step decides only when its values differ. Abbreviations compare by character code, so
    // "B" comes before "a", while Latin names go through the collator, which ignores case. The
    // element id comes last because std::sort does not keep the order of equal items.
    std::sort(klice.begin(), klice.end(), [&](const tKlicRozpoctu& a, const tKlicRozpoctu& b) {
        if (aRaditSkupiny && a.Skupina != b.Skupina) return a.Skupina < b.Skupina;
        if (aPodleCisla) {
            if (zkratky && a.Zkratka != b.Zkratka) return a.Zkratka < b.Zkratka;
            if (!zkratky && a.Cislo != b.Cislo) return a.Cislo < b.Cislo;
        }
        if (const int l = c.compare(a.Latinsky, b.Latinsky)) return l < 0;
        if (a.Vyska != b.Vyska) return a.Vyska < b.Vyska;
        if (a.Specifikace != b.Specifikace) return a.Specifikace < b.Specifikace;
        if (a.Typ != b.Typ) return a.Typ < b.Typ;
        return a.Id < b.Id;
    });
    std::vector<tObjektQv*> v;
    v.reserve(klice.size());
    for (const tKlicRozpoctu& k : klice) v.push_back(k.Prvek);
    return v;
}

// ---------------------------------------------------------------- the budget

void tPolozkyPodkladu::Nastav(tProjekt* aProjekt, const tPodkladyProRozpocet_Nastaveni& n) {
    // Takes over the options only; rows already built stay as they are until Priprav runs again.
    // The project is not owned and must outlive its use here.
    Projekt = aProjekt;
    PorizNaklady = n.PorizNaklady;
    Ztratne = n.Ztratne;
    CenikoveVelikosti = n.CenikoveVelikosti;
    Cisla = n.Cisla;
    Cesky = n.Cesky;
    Cenik = n.Cenik;
    Hmotnosti = n.Hmotnosti;
    Nazev = n.Nazev;
    Razeni = n.Razeni;
    RaditSkupiny = n.RaditSkupiny;
    JenViditelne = n.JenViditelne;
}

void tPolozkyPodkladu::Clear() {
    fRadky.clear();
    Mulcovani.Clear();
}

void tPolozkyPodkladu::Priprav() {
    Clear();
    if (!Projekt) return;
    tProjekt& P = *Projekt;
    // Comes before the rows are built, because both the sorting and the rows read the plant
    // numbers.
    P.CislaRostlinProjektu().PrepocitejCislaRostlin();
    P.PrekresliVsechny();
    for (tObjektQv* p : P.VsechnyPrvky) {
        if (JenViditelne && !p->JeViditelny(&P, nullptr)) continue;
        QString material;
        double plocha = 0, objem = 0;
        p->DejVlastnostiMulce(material, plocha, objem);
        // An element that reports no volume adds nothing, even if it reports an area.
        if (objem > 0.0) Mulcovani.Pridej(material, plocha, objem);
    }
    const bool zkratky = PouzivatZkratky();
    // Points to the row added last. It stays valid while fRadky grows, because the vector moves
    // only the unique_ptrs and not the rows.
    tPolozkaPodkladu* posledni = nullptr;
    for (tObjektQv* p : RostlinyProRozpocet(P, JenViditelne, RaditSkupiny, Razeni == 0)) {
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        p->DejRostlinu(r, pocet);
        auto radek = std::make_unique<tPolozkaPodkladu>();
        radek->fRostlinaObj.Assign(r);
        radek->Pocet = pocet;
        radek->Cislo = int16_t(P.CislaRostlinProjektu().Cisla.DejCisloRostliny(r->Rost));
        if (zkratky) radek->Zkratka = P.CislaRostlinProjektu().Cisla.DejZkratkuRostliny(r->Rost);
        // The plant stores its price list counted from 1, with 0 for none: a stored 3 is the list
        // at index 2.
        if (r->Cenik > 0)
            if (const tCenik* c = ::Ceniky().Dej(r->Cenik - 1)) {
                const tDrevina* d = ZaznamRostlinyProjektu(P, r->Rost);
                const bool ignorovat = d && d->JeTrvalka();
                // A negative result means no item was found, and the row stays in the budget
                // unpriced.
                radek->Ocenen = c->Vyhledej(r->Rost, r->Spec, r->Vyska, ignorovat, radek->ZCeniku) >= 0;
            }
        // With price-list sizes on, heights 90 and 110 that are both priced by a range of 80 to
        // 120 become one row, provided the other fields agree. With the option off they stay two
        // rows.
        if (posledni) {
            const tRostlinaObj& a = posledni->fRostlinaObj;
            const tRostlinaObj& b = radek->fRostlinaObj;
            // Price-list sizes join rows of one range; rows that no item
            // prices have no range and join only at the same height.
            const bool stejnaVelikost =
                CenikoveVelikosti && radek->Ocenen
                    ? posledni->ZCeniku.vOd == radek->ZCeniku.vOd && posledni->ZCeniku.vDo == radek->ZCeniku.vDo
                    : a.Vyska == b.Vyska;
            if (a.Rost == b.Rost && a.Cenik == b.Cenik && a.Spec == b.Spec && posledni->Cislo == radek->Cislo &&
                posledni->Ocenen == radek->Ocenen && stejnaVelikost) {
                // The joined row keeps the plant data and price item of its first element; only
                // the count grows. The new row is dropped, and posledni stays where it is for the
                // next comparison.
                posledni->Pocet += radek->Pocet;
                continue;
            }
        }
        posledni = radek.get();
        fRadky.push_back(std::move(radek));
    }
}

const tDrevina* tPolozkyPodkladu::Zaznam(const tPolozkaPodkladu& r) const {
    return Projekt ? ZaznamRostlinyProjektu(*Projekt, r.fRostlinaObj.Rost) : nullptr;
}

bool tPolozkyPodkladu::PouzivatZkratky() const { return Projekt && Projekt->CislaRostlinProjektu().Cislovani.PouzivatZkratky; }

QString tPolozkyPodkladu::CisloText(const tPolozkaPodkladu& r) const {
    return PouzivatZkratky() ? r.Zkratka : QString::number(r.Cislo);
}

QString tPolozkyPodkladu::Velikost(const tPolozkaPodkladu& r) const {
    // A priced row shows its range, such as "80-120". An unpriced one falls through to its own
    // height even with the option on.
    if (r.Ocenen && CenikoveVelikosti) return QStringLiteral("%1-%2").arg(r.ZCeniku.vOd).arg(r.ZCeniku.vDo);
    return QString::number(r.fRostlinaObj.Vyska);
}

double tPolozkyPodkladu::Ztrata(const tPolozkaPodkladu& r) const {
    const tSpecifikaceList& s = SeznamSpecifikaci();
    if (!Ztratne || r.fRostlinaObj.Spec >= s.Count()) return 0;
    // The waste is stored in hundredths of a percent: 500 gives 0.05, so Mnozstvi turns 20 plants
    // into 21.
    return s.Dej(r.fRostlinaObj.Spec).Ztratne / 10000.0;
}

const tCenik* tPolozkyPodkladu::CenikRadku(const tPolozkaPodkladu& r) const {
    return r.fRostlinaObj.Cenik > 0 ? ::Ceniky().Dej(r.fRostlinaObj.Cenik - 1) : nullptr;
}

QString tPolozkyPodkladu::CenikText(const tPolozkaPodkladu& r) const {
    const tCenik* c = CenikRadku(r);
    return c ? c->Zkratka : QStringLiteral("?");
}

double tPolozkyPodkladu::JednotkovaCena(const tPolozkaPodkladu& r) const {
    const tCenik* c = CenikRadku(r);
    const double naklady = PorizNaklady && c ? c->PorizNaklady / 10000.0 : 0;
    // The price is stored in hundredths and the acquisition costs in hundredths of a percent. A
    // price of 12000 with costs of 1500 gives 120 * 1.15 = 138.
    return r.ZCeniku.Cena / 100.0 * (1 + naklady);
}

QString tPolozkyPodkladu::GetAsString() {
    Priprav();
    const QString konec = QStringLiteral("\r\n");
    QStringList radky;
    radky << TabSeparatedLine({U("Číslo"), U("Vědecký název"), U("Národní název"), U("Velikost"), U("Specifikace"),
                               U("Počet"), U("Ceník"), U("Jedn. cena"), U("Cena celkem"), U("Jedn. hmotnost"),
                               U("Hmotnost celkem")});
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    for (const auto& r : fRadky) {
        const tDrevina* d = Zaznam(*r);
        QStringList p;
        p << CisloText(*r) << (d ? DrevinaLatinName(*d) : QString()) << (d ? DrevinaNationalName(*d) : QString())
          << Velikost(*r) << spec.ZkratkaNeboOtaznik(r->fRostlinaObj.Spec);
        // The quantity is not rounded: 15 plants with 5 % waste give 15.75, and the totals are
        // computed from that.
        const double q = Mnozstvi(*r);
        p << FloatToStr(q);
        if (r->Ocenen) {
            // The weight is stored in tenths, so 25 gives 2.5.
            const double u = JednotkovaCena(*r), w = r->ZCeniku.Hmotnost / 10.0;
            p << CenikText(*r) << FloatToStr(u) << FloatToStr(u * q) << FloatToStr(w) << FloatToStr(w * q);
        } else {
            // Five empty cells keep an unpriced row at the same eleven columns as the heading.
            p << QString() << QString() << QString() << QString() << QString();
        }
        radky << TabSeparatedLine(p);
    }
    // The join only separates the lines; the last one gets its line end here.
    return radky.join(konec) + konec;
}

QString MenaText(double aHodnota) {
    QString symbol = QLocale().currencySymbol();
    // Only the symbol is replaced; the amount is not converted.
    if (symbol.isEmpty() || symbol == QStringLiteral("$")) symbol = U("Kč");
    return FormatFloatValue(QStringLiteral("%.2n"), aHodnota, UserNumberFormat()) + QChar(u' ') + symbol;
}

void ExportPodkladuDoExcelu(const tPolozkyPodkladu& aPodklady, const QString& aSoubor) {
    // The width of 11, the string of one letter per column and the headings describe the same
    // columns and must change together, along with the cell indexes below.
    tExcelExport e(aSoubor, nullptr, 11, QStringLiteral("NTTTTNTNNNN"),
                   {U("Číslo"), U("Vědecký název"), U("Národní název"), U("Velikost"), U("Specifikace"), U("Počet"),
                    U("Ceník"), U("Jedn. cena"), U("Cena celkem"), U("Jedn. hmotnost"), U("Hmotnost celkem")});
    e.NastavNazev(U("Podklady pro rozpočet"));
    e.Pripoj();
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    double cena = 0, hmotnost = 0;
    for (int i = 0; i < aPodklady.Count(); ++i) {
        const tPolozkaPodkladu& r = aPodklady.Dej(i);
        const tDrevina* d = aPodklady.Zaznam(r);
        // Taken before ZapisRadek, so that the formulas go into the row being written.
        const int y = e.AktRadek();
        tRadekBunek b(11);
        // A plan number is passed as an integer and not as text, unlike in the tab-separated
        // output.
        b[0] = aPodklady.PouzivatZkratky() ? QVariant(r.Zkratka) : QVariant(int(r.Cislo));
        b[1] = d ? DrevinaLatinName(*d) : QString();
        b[2] = d ? DrevinaNationalName(*d) : QString();
        b[3] = aPodklady.Velikost(r);
        b[4] = spec.ZkratkaNeboOtaznik(r.fRostlinaObj.Spec);
        b[5] = aPodklady.Mnozstvi(r);
        // For an unpriced row the cells b[7] and b[9] stay unset and convert to 0, so the row adds
        // nothing to either total.
        if (r.Ocenen) {
            b[6] = aPodklady.CenikText(r);
            b[7] = aPodklady.JednotkovaCena(r);
            b[9] = r.ZCeniku.Hmotnost / 10.0;
        }
        e.ZapisRadek(b);
        // The array counts cells from 0 and the export's columns count from 1, so b[5] is column
        // 6. The product is computed here to go along with the formula and to feed the totals: 21
        // plants at 138 give 2898.
        const double radkuCena = b[5].toDouble() * b[7].toDouble();
        const double radkuHmotnost = b[5].toDouble() * b[9].toDouble();
        cena += radkuCena;
        hmotnost += radkuHmotnost;
        e.ZapisVzorec(9, y, QStringLiteral("=%1*%2").arg(e.GetCellName(6, y, false), e.GetCellName(8, y, false)),
                      radkuCena);
        e.ZapisVzorec(11, y, QStringLiteral("=%1*%2").arg(e.GetCellName(6, y, false), e.GetCellName(10, y, false)),
                      radkuHmotnost);
    }
    // Must be read before DalsiRadek moves on, as it ends the range of the sums. Three rows of
    // plants fill rows 2 to 4, so the price sum covers I2 to I4.
    const int posledni = e.AktRadek() - 1;
    e.DalsiRadek();
    const int y = e.AktRadek();
    e.RadekTucne();
    e.ZapisBunku(2, y, U("Součet"));
    // the workbook's own function name, whatever the user's language
    e.ZapisVzorec(9, y, QStringLiteral("=SUM(I2:%1)").arg(e.GetCellName(9, posledni, false)), cena);
    e.ZapisVzorec(11, y, QStringLiteral("=SUM(K2:%1)").arg(e.GetCellName(11, posledni, false)), hmotnost);
    e.Odpoj();
}
