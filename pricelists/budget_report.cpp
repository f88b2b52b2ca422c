/*
 * Turns a prepared budget into a report made of bands and shows it in the preview.
 * DopocitejPodklady first condenses the priced rows into stake and pit totals, then
 * SestavaPodkladuProRozpocet walks the same rows again for the plant table and prints those totals
 * in the sections below it. Bands come out in the order they are pushed to s.Telo, so the order of
 * the code is the order on paper. Headings, rows and sums share the same column constants, which
 * keeps them aligned. The plant table is built even for an empty budget, while stakes, pits and
 * mulching appear only when there is something to list.
 */
#include "pricelists/budget_report.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "document/project.h"
#include "plantdb/plant_record.h"
#include "pricelists/budget_base.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// Converts pixels at 96 per inch to millimetres, the unit of the bands: 12 px gives 3.175 mm and
// 24 px gives 6.35 mm.
constexpr double Px(double px) { return px * 25.4 / 96; }
constexpr double kSirka = 198;  // A4 less 6 mm on each side

// Left edge and width in millimetres, then the alignment: 0 left, 1 centred, 2 right. The last
// plant column ends at 182 + 16 = 198, exactly kSirka, so widening one column means moving its
// neighbours.
struct tSloupec {
    double X, W;
    int Zarovnani;
};
// Číslo, Název, Velikost, Spec., Počet, Jedn. c., Cena, Ceník, Hmot., Jáma, Kůly/r.
constexpr tSloupec kCislo{0, 11, 2}, kNazev{13, 48, 0}, kVelikost{62, 15, 0}, kSpec{78, 11, 0}, kPocet{89, 13, 2},
    kJedn{103, 17, 2}, kCena{121, 20, 2}, kCenik{143, 11, 0}, kHmot{154, 13, 2}, kJama{168, 12, 2}, kKuly{182, 16, 0};

QString Cislo(const QString& format, double v) { return FormatFloatValue(format, v, UserNumberFormat()); }

// The cell height is taken from pas.Vyska, so the band's height has to be set before its first
// cell. The returned reference points at the element just added; callers use it at once for extras
// such as italics and do not keep it while adding more.
tPrvekPasu& Bunka(tPasSestavy& pas, const tSloupec& c, const QString& t, bool tucne = false) {
    tPrvekPasu& p = pas.Text(c.X, 0.5, c.W, pas.Vyska - 0.5, t, c.Zarovnani, tucne);
    p.VelikostMm = Px(12);
    p.SvisleNaStred = true;
    return p;
}

// The text starts 3 mm down in a 10 mm band, which leaves a gap above the heading. DrzetSDalsim
// ties the heading to the band that follows it.
void Nadpis(tSestava& s, const QString& t) {
    tPasSestavy pas;
    pas.Vyska = 10;
    pas.DrzetSDalsim = true;
    pas.Text(0, 3, kSirka, 6, t, 0, true).VelikostMm = Px(16);
    s.Telo.push_back(pas);
}

}  // namespace

bool tSouctyPodkladu::TisknoutKuly() const {
    // A single length with one stake or more is enough to print the stakes section.
    for (int32_t n : SKuly)
        if (n >= 1) return true;
    return false;
}

// Rows without a price are skipped altogether, because the stake and pit data are read from the
// price list entry (ZCeniku).
tSouctyPodkladu DopocitejPodklady(const tPolozkyPodkladu& aPodklady) {
    tSouctyPodkladu s;
    for (int i = 0; i < aPodklady.Count(); ++i) {
        const tPolozkaPodkladu& r = aPodklady.Dej(i);
        if (!r.Ocenen) continue;
        // Stakes are given per plant: 4 plants with 3 stakes each add 12 to their length. The test
        // keeps the index below the end of the eight-element array; a row with a higher length
        // index adds no stakes but still counts its pits below.
        if (r.ZCeniku.DelkaKulu < 8) s.SKuly[r.ZCeniku.DelkaKulu] += r.Pocet * r.ZCeniku.PocetKulu;
        // The two pit vectors run in parallel, so a volume and its count share one index. Rows of
        // 3 and 4 plants that both have volume 50 leave one entry, 50 with 7 pits. The linear
        // search keeps the volumes in order of first appearance.
        const auto it = std::find(s.SJamyVelikost.begin(), s.SJamyVelikost.end(), int32_t(r.ZCeniku.Jama));
        if (it != s.SJamyVelikost.end()) {
            s.SJamyPocet[size_t(it - s.SJamyVelikost.begin())] += r.Pocet;
        } else {
            s.SJamyVelikost.push_back(r.ZCeniku.Jama);
            s.SJamyPocet.push_back(r.Pocet);
        }
    }
    return s;
}

tSestava SestavaPodkladuProRozpocet(const tPolozkyPodkladu& P) {
    // Value 1 selects Slovak and every other value Czech. T picks between the two literals, so
    // both texts stand side by side at each use.
    const bool sk = PlantDbSettings().JazykSestavy == 1;
    const auto T = [sk](const char* cs, const char* sl) { return U(sk ? sl : cs); };
    const tSouctyPodkladu soucty = DopocitejPodklady(P);
    const bool zkratky = P.PouzivatZkratky();
    const tSpecifikaceList& spec = SeznamSpecifikaci();

    tSestava s;
    s.Nazev = U("Podklady pro rozpočet");
    s.OkrajVlevoMm = 6, s.OkrajVpravoMm = 6, s.OkrajNahoreMm = 10, s.OkrajDoleMm = 10;

    tPasSestavy titul;
    titul.Vyska = 12;
    titul.Text(0, 0, kSirka, 10, T("Podklady pro rozpočet", "Podklady pre rozpočet"), 1, true).VelikostMm = Px(24);
    s.Titul.push_back(titul);
    // The file name and the time of creation go on one line, left out when the name is not wanted
    // or the budget has no project to read it from.
    if (P.Nazev && P.Projekt) {
        tPasSestavy projekt;
        projekt.Vyska = 7;
        projekt.Text(0, 0, 18, 6, U("Projekt:")).VelikostMm = Px(13);
        projekt.Text(18, 0, 130, 6, P.Projekt->NazevSouboru).VelikostMm = Px(13);
        projekt.Text(kSirka - 45, 0, 45, 6, QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy HH:mm:ss")),
                     2)
            .VelikostMm = Px(13);
        s.Titul.push_back(projekt);
    }
    // The page header stays empty because each section has its own columns and puts its headings
    // into the body instead.
    s.Zahlavi.Vyska = 0;
    s.Paticka.Vyska = 7;
    s.Paticka.Cara(0, 0, kSirka, 0);
    s.Paticka.Text(kSirka - 44, 1.5, 44, 5, T("Strana [Strana] z [Stran]", "Strana [Strana] z [Stran]"), 2).VelikostMm =
        Px(12);

    // ---- plants
    Nadpis(s, T("Rostlinný materiál", "Rastliny"));
    tPasSestavy hlavicka;
    hlavicka.Vyska = 6;
    hlavicka.DrzetSDalsim = true;
    // Abbreviations are text and stand left, numbers stand right; the heading and the rows share
    // this column so that they agree.
    const tSloupec cisloSl{kCislo.X, kCislo.W, zkratky ? 0 : 2};
    Bunka(hlavicka, cisloSl, zkratky ? T("Zkratka", "Skratka") : T("Číslo", "Číslo"), true);
    Bunka(hlavicka, kNazev, T("Název", "Názov rastliny"), true);
    Bunka(hlavicka, kVelikost, T("Velikost", "Veľkosť"), true);
    Bunka(hlavicka, kSpec, T("Spec.", "Špec."), true);
    Bunka(hlavicka, kPocet, U("Počet"), true);
    Bunka(hlavicka, kJedn, U("Jedn. c."), true);
    Bunka(hlavicka, kCena, U("Cena"), true);
    if (P.Cenik) Bunka(hlavicka, kCenik, T("Ceník", "Cenník"), true);
    if (P.Hmotnosti) Bunka(hlavicka, kHmot, U("Hmot."), true);
    Bunka(hlavicka, kJama, T("Jáma", "Jama"), true);
    Bunka(hlavicka, kKuly, T("Kůly/r.", "Koly / r."), true);
    hlavicka.Cara(0, 5.8, kSirka, 5.8);
    s.Telo.push_back(hlavicka);

    double sumaPocet = 0, sumaCena = 0, sumaHmotnost = 0;
    // With waste included a quantity need not be whole, hence two decimals; otherwise whole plants
    // are shown.
    const QString pocetFormat = P.Ztratne ? QStringLiteral("%.2n") : QStringLiteral("%.0n");
    for (int i = 0; i < P.Count(); ++i) {
        const tPolozkaPodkladu& r = P.Dej(i);
        const tDrevina* d = P.Zaznam(r);
        // The quantity is rounded to four decimals before it is multiplied, and the cost is
        // rounded again: 3.33333 becomes 3.3333, and at a unit price of 2 it costs 6.6666. The
        // sums add these rounded values, not the two decimals that are printed.
        const double q = std::round(P.Mnozstvi(r) * 10000) / 10000;
        const double cena = r.Ocenen ? std::round(P.JednotkovaCena(r) * q * 10000) / 10000 : 0;
        // The weight is stored in tenths of a kilogram: 25 means 2.5 kg, so 4 plants weigh 10 kg.
        // A row without a price adds no weight.
        const double hmotnost = r.Ocenen ? r.ZCeniku.Hmotnost / 10.0 * q : 0;
        sumaPocet += q, sumaCena += cena, sumaHmotnost += hmotnost;
        const QString narodni = d ? DrevinaNationalName(*d) : QString();
        const bool druhy = P.Cesky && !narodni.isEmpty();

        tPasSestavy pas;
        pas.Vyska = 5;
        // A national name gets a band of its own below the row, and this flag keeps the two
        // together. It stays off when no second line follows.
        pas.DrzetSDalsim = druhy;
        if (P.Cisla) Bunka(pas, cisloSl, P.CisloText(r));
        // The row is printed even when its plant record is not found; the name is then a question
        // mark.
        Bunka(pas, kNazev, d ? DrevinaLatinName(*d) : QStringLiteral("?")).Kurziva = true;
        Bunka(pas, kVelikost, P.Velikost(r));
        Bunka(pas, kSpec, spec.ZkratkaNeboOtaznik(r.fRostlinaObj.Spec));
        Bunka(pas, kPocet, Cislo(pocetFormat, q));
        // The question mark tells a missing price from a price of zero. The cost of such a row is
        // still printed, as zero, and adds nothing to the sum.
        Bunka(pas, kJedn, r.Ocenen ? Cislo(QStringLiteral("%.2n"), P.JednotkovaCena(r)) : QStringLiteral("?"));
        Bunka(pas, kCena, Cislo(QStringLiteral("%.2n"), cena));
        if (P.Cenik) Bunka(pas, kCenik, P.CenikText(r));
        if (P.Hmotnosti) Bunka(pas, kHmot, Cislo(QStringLiteral("%.1n"), hmotnost));
        // Volumes are held in thousandths of a cubic metre, so 50 prints as 0.050. A zero volume
        // leaves the cell empty.
        if (r.Ocenen && r.ZCeniku.Jama != 0) Bunka(pas, kJama, Cislo(QStringLiteral("%.3n"), r.ZCeniku.Jama / 1000.0));
        if (r.Ocenen && r.ZCeniku.PocetKulu != 0)
            Bunka(pas, kKuly, QStringLiteral("%1x%2").arg(r.ZCeniku.PocetKulu).arg(DelkaKuluText(r.ZCeniku.DelkaKulu, sk)));
        s.Telo.push_back(pas);
        if (druhy) {
            tPasSestavy p2;
            p2.Vyska = 4.2;
            tPrvekPasu& t = p2.Text(kNazev.X, 0, kNazev.W + 30, 4, narodni);
            t.VelikostMm = Px(11);
            t.BarvaRgb = 0x404040;
            s.Telo.push_back(p2);
        }
    }
    tPasSestavy soucet;
    soucet.Vyska = 7;
    soucet.Cara(0, 0.5, kSirka, 0.5);
    Bunka(soucet, kNazev, T("Celkem:", "Celkom:"), true);
    Bunka(soucet, kPocet, Cislo(pocetFormat, sumaPocet), true);
    // The total takes the room of both price columns, 103 to 141 mm, so a long amount fits and
    // still ends at the right edge of the cost column.
    Bunka(soucet, {kJedn.X, kJedn.W + kCena.W + 1, 2}, MenaText(sumaCena), true);
    // The cell reaches 8 mm past the weight column to make room for the unit. It can do so because
    // this band has nothing in the pit column.
    if (P.Hmotnosti) Bunka(soucet, {kHmot.X - 4, kHmot.W + 4 + 8, 2}, Cislo(QStringLiteral("%.1n"), sumaHmotnost) + U(" kg"), true);
    s.Telo.push_back(soucet);

    // Both count sections use this row, "count x item", with narrow columns of their own that are
    // independent of the plant table.
    auto radekPoctu = [&](int32_t pocet, const QString& co) {
        tPasSestavy pas;
        pas.Vyska = 5;
        Bunka(pas, {0, 20, 2}, QLocale().toString(pocet));
        Bunka(pas, {22, 5, 1}, QStringLiteral("x"));
        Bunka(pas, {29, 60, 0}, co);
        s.Telo.push_back(pas);
    };
    auto soucetPoctu = [&](int64_t n) {
        tPasSestavy pas;
        pas.Vyska = 6;
        pas.Cara(0, 0.5, 90, 0.5);
        Bunka(pas, {0, 20, 2}, QLocale().toString(qlonglong(n)), true);
        Bunka(pas, {22, 40, 0}, T("celkem", "celkom"), true);
        s.Telo.push_back(pas);
    };

    // ---- stakes
    if (soucty.TisknoutKuly()) {
        Nadpis(s, T("Kůly k rostlinám", "Koly k rastlinám"));
        int64_t n = 0;
        // The position in SKuly is itself the length index that DelkaKuluText turns into text.
        // Lengths without stakes are passed over, and the sum is kept in 64 bits.
        for (int i = 0; i < 8; ++i)
            if (soucty.SKuly[size_t(i)] >= 1) {
                radekPoctu(soucty.SKuly[size_t(i)], DelkaKuluText(i, sk));
                n += soucty.SKuly[size_t(i)];
            }
        soucetPoctu(n);
    }
    // ---- planting pits
    if (!soucty.SJamyVelikost.empty()) {
        Nadpis(s, T("Jámy pro výsadbu", "Výsadbové jamy"));
        int64_t n = 0;
        for (size_t i = 0; i < soucty.SJamyVelikost.size(); ++i) {
            radekPoctu(soucty.SJamyPocet[i], Cislo(QStringLiteral("%.3n"), soucty.SJamyVelikost[i] / 1000.0) + U(" m³"));
            n += soucty.SJamyPocet[i];
        }
        soucetPoctu(n);
    }
    // ---- mulching
    if (P.Mulcovani.Count() > 0) {
        Nadpis(s, T("Mulčování", "Mulčovanie"));
        // This table is narrower than the page: its last column ends at 141 + 30 = 171 mm, and the
        // rules above and below the rows stop there too.
        const tSloupec mat{0, 80, 0}, mist{82, 25, 2}, plocha{109, 30, 2}, objem{141, 30, 2};
        tPasSestavy h;
        h.Vyska = 6;
        h.DrzetSDalsim = true;
        Bunka(h, mat, U("Mulčovací materiál"), true);
        Bunka(h, mist, U("Počet míst"), true);
        Bunka(h, plocha, U("Plocha [m²]"), true);
        Bunka(h, objem, U("Objem [m³]"), true);
        h.Cara(0, 5.8, objem.X + objem.W, 5.8);
        s.Telo.push_back(h);
        int64_t n = 0;
        double a = 0, v = 0;
        for (int i = 0; i < P.Mulcovani.Count(); ++i) {
            const tMulcovaniPolozka& m = P.Mulcovani.Dej(i);
            tPasSestavy pas;
            pas.Vyska = 5;
            Bunka(pas, mat, m.Material());
            Bunka(pas, mist, QString::number(m.Pocet()));
            Bunka(pas, plocha, Cislo(QStringLiteral("%.2n"), m.Plocha()));
            Bunka(pas, objem, Cislo(QStringLiteral("%.3n"), m.Objem()));
            s.Telo.push_back(pas);
            // The totals add unrounded values, so they can differ slightly from the sum of the
            // printed rows: two areas of 0.004 print as 0.00 each but total 0.01.
            n += m.Pocet(), a += m.Plocha(), v += m.Objem();
        }
        tPasSestavy f;
        f.Vyska = 6;
        f.Cara(0, 0.5, objem.X + objem.W, 0.5);
        Bunka(f, mat, T("Celkem:", "Celkom:"), true);
        Bunka(f, mist, QString::number(n), true);
        Bunka(f, plocha, Cislo(QStringLiteral("%.2f"), a), true);
        Bunka(f, objem, Cislo(QStringLiteral("%.3f"), v), true);
        s.Telo.push_back(f);
    }
    return s;
}

void TiskPodkladuProRozpocet(const tPolozkyPodkladu& aPodklady) {
    tSestava s;
    {
        // The inner block ends the wait cursor's life once the report is built, before the preview
        // opens; s is declared outside so that it outlives the block.
        const tWaitCursor kurzor;
        s = SestavaPodkladuProRozpocet(aPodklady);
    }
    NahledSestav().Zobraz(s);
}
