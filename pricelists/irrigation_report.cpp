/*
 * Builds the printed list of irrigation parts as three tables: sprinklers, pipes and sections.
 * tSouhrnyZavlah::Sestav comes first and fills the three summaries; SestavaZavlah then only reads
 * them. The sprinkler and section tables go through their rows twice, once to format and add up
 * the numbers and once to print them, because the column widths depend on the widest text. The
 * pipe table has fixed columns and needs one pass. Each table prints its heading and its footer
 * even when it has no rows.
 */
#include "pricelists/irrigation_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/number_format.h"
#include "document/irrigation_labelling.h"
#include "plantdb/plant_record.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
constexpr double Px(double px) { return px * 25.4 / 96; }
constexpr double kSirka = 180;

// Left edge and width in millimetres, then the alignment: 0 left, 1 centred, 2 right.
struct tSloupec {
    double X, W;
    int Zarovnani;
};

/// "Celkem:" of a footer, wide enough for its bold text; the sums stand right of it.
constexpr tSloupec kPopisSouctu{0, 20, 0};

/// The width of a cell's text (Bunka's font), with a little air to the next column.
double SirkaTextuMm(const tSestava& s, const QString& t, bool tucne) { return s.SirkaTextuMm(t, Px(12), tucne) + 0.5; }

/// The width of a column of numbers right-aligned at its right edge: at
/// least aNejmene, its widest text, and its footer sum clear of "Celkem:" at
/// the left of the footer when the column starts at aX.
double SirkaSloupceCisel(const tSestava& s, double aNejmene, double aX, const std::vector<QString>& aRadky,
                         const QString& aSoucet, const QString& aPopisSouctu) {
    double w = aNejmene;
    for (const QString& t : aRadky) w = std::max(w, SirkaTextuMm(s, t, false));
    const double soucet = SirkaTextuMm(s, aSoucet, true);
    // The sum is measured in bold, as the footer prints it, and can need more room than any row.
    w = std::max(w, soucet);
    // The label starts at 0 and the sum ends at aX + w, so the width must be at least label + 1 +
    // sum - aX. With a label of 12 mm, a sum of 20 and a column starting at 10, that is 23 mm. An
    // empty label skips this check, for columns that stand well away from it.
    return aPopisSouctu.isEmpty() ? w : std::max(w, SirkaTextuMm(s, aPopisSouctu, true) + 1 + soucet - aX);
}

QString Cislo(const char* format, double v) {
    return FormatFloatValue(QString::fromLatin1(format), v, UserNumberFormat());
}

// Needs the band's height to be set already. The 12 px size has to match the one in SirkaTextuMm,
// otherwise the measured widths would not fit the printed text.
tPrvekPasu& Bunka(tPasSestavy& pas, const tSloupec& c, const QString& t, bool tucne = false) {
    tPrvekPasu& p = pas.Text(c.X, 0.5, c.W, pas.Vyska - 0.5, t, c.Zarovnani, tucne);
    p.VelikostMm = Px(12);
    p.SvisleNaStred = true;
    return p;
}

/// The framed box of the section's colour; nothing for a section without one.
void BarvaSekce(tPasSestavy& pas, const tOznaceniZavlah* o, const QString& sekce) {
    // The labelling may be null, which counts as having no colour, the same as a colour of 0.
    const TAlphaColor c = o ? o->DejBarvuSekceBgra(sekce) : 0;
    if (c == 0) return;
    // The box spans 1 to 7 mm, left of the first column at 10 mm, and is 3 mm high in a 5 mm row.
    // The mask drops the alpha byte.
    pas.Obdelnik(1, 1, 6, pas.Vyska - 2, c & 0xFFFFFF);
    const double v = pas.Vyska - 1;
    pas.Cara(1, 1, 7, 1);
    pas.Cara(7, 1, 7, v);
    pas.Cara(7, v, 1, v);
    pas.Cara(1, v, 1, 1);
}

// The heading text starts 4 mm down, which separates it from the table above, and the band is tied
// to the one that follows.
void Nadpis(tSestava& s, const QString& t) {
    tPasSestavy pas;
    pas.Vyska = 11;
    pas.DrzetSDalsim = true;
    pas.Text(0, 4, kSirka, 6, t, 0, true).VelikostMm = Px(16);
    s.Telo.push_back(pas);
}

// Takes each column together with its title, so headings land on the same positions as the cells
// below. The rule at 5.8 mm lies just inside the 6 mm band.
void Hlavicka(tSestava& s, const std::vector<std::pair<tSloupec, QString>>& sloupce) {
    tPasSestavy pas;
    pas.Vyska = 6;
    pas.DrzetSDalsim = true;
    for (const auto& [c, t] : sloupce) Bunka(pas, c, t, true);
    pas.Cara(0, 5.8, kSirka, 5.8);
    s.Telo.push_back(pas);
}


}  // namespace

void tSouhrnyZavlah::Sestav(const tPrvky& aPrvky, tViditelnostPrvkuSouhrnu aRozsah, bool aPodleSekci) {
    // Fresh objects replace the old summaries, so a repeated call does not add to earlier results.
    Postrikovace = tZavlahySouhrnPostrikovacu();
    Potrubi = tZavlahySouhrnVsechPotrubi();
    Sekce = tZavlahySouhrnVsechSekci();
    // Has to stand between the reset, which would wipe the flags, and the filling, which works
    // with them. Grouping by section is the opposite of ignoring sections, hence the negation.
    Postrikovace.IgnorovatSekce = Potrubi.IgnorovatSekce = Sekce.IgnorovatSekce = !aPodleSekci;
    SestavSouhrnZavlah(aPrvky, &Postrikovace, &Potrubi, &Sekce, aRozsah);
}

// The labelling o serves only for the colour boxes and may be null; the rest of the report comes
// from the summaries.
tSestava SestavaZavlah(const tSouhrnyZavlah& S, const tOznaceniZavlah* o) {
    const bool sk = PlantDbSettings().JazykSestavy == 1;
    const auto T = [sk](const char* cs, const char* sl) { return U(sk ? sl : cs); };
    tSestava s;
    s.Nazev = U("Seznam prvků závlah");
    s.OkrajVlevoMm = 15, s.OkrajVpravoMm = 15;
    tPasSestavy titul;
    titul.Vyska = 12;
    titul.Text(0, 0, kSirka, 10, T("Seznam prvků závlah", "Zoznam prvkov závlah"), 1, true).VelikostMm = Px(24);
    s.Titul.push_back(titul);
    s.Zahlavi.Vyska = 0;
    s.Paticka.Vyska = 7;
    s.Paticka.Cara(0, 0, kSirka, 0);
    s.Paticka.Text(kSirka - 44, 1.5, 44, 5, U("Strana [Strana] z [Stran]"), 2).VelikostMm = Px(12);

    // sprinklers
    Nadpis(s, T("Postřikovače", "Postrekovače"));
    const QString hCena = U("Cena"), hCelkem = T("Cena celkem", "Cena celkom");
    int64_t kusu = 0;
    double cena = 0;
    std::vector<std::pair<QString, QString>> ceny;  // a row's price and total, empty without a price
    std::vector<QString> pocty;
    for (int i = 0; i < S.Postrikovace.Count(); ++i) {
        const tZavlahySouhrnPostrikovac& r = S.Postrikovace[i];
        pocty.push_back(QString::number(r.Pocet()));
        // A row without a price gets an empty pair so that ceny keeps the same indices as the
        // summary. Its pieces still count: 4 at 25.50 and 3 without a price give 7 pieces and
        // 102.00.
        if (r.Cena > 0) {
            ceny.emplace_back(Cislo("%.2n", r.Cena), Cislo("%.2n", r.Cena * r.Pocet()));
            cena += r.Cena * r.Pocet();
        } else {
            ceny.emplace_back();
        }
        kusu += r.Pocet();
    }
    const QString soucet = Cislo("%.2n", cena);
    // The two price columns are as wide as their widest number (a price of
    // millions is wider than the usual room), taken from the model's name,
    // the longest text of a row, which takes what is left.
    double wCena = std::max(18.0, SirkaTextuMm(s, hCena, true)),
           wCelkem = std::max(20.0, SirkaTextuMm(s, hCelkem, true));
    // The bold sum in the footer can be wider than the title and every row, so it takes part in
    // the width too.
    wCelkem = std::max(wCelkem, SirkaTextuMm(s, soucet, true));
    for (const auto& [c, celkem] : ceny)
        wCena = std::max(wCena, SirkaTextuMm(s, c, false)), wCelkem = std::max(wCelkem, SirkaTextuMm(s, celkem, false));
    // The count as wide as its largest number too; the texts after it move along.
    const QString hCelkemPopis = T("Celkem:", "Celkom:"), soucetKusu = QString::number(kusu);
    // posun is how far the count outgrew its usual 14 mm. A width of 17 gives 3, and the section
    // column then starts at 30 instead of 27.
    const double wPocet = SirkaSloupceCisel(s, 14, 10, pocty, soucetKusu, hCelkemPopis), posun = wPocet - 14;
    const tSloupec bPocet{10, wPocet, 2}, bSekce{27 + posun, 24, 0}, bVyrobce{53 + posun, 26, 0};
    // The price columns are laid out from the right edge. With the least widths of 20 and 18 the
    // total starts at 160 and the price at 140.
    const tSloupec bCelkem{kSirka - wCelkem, wCelkem, 2}, bCena{bCelkem.X - 2 - wCena, wCena, 2};
    // The model gets what lies between the maker and the price, 140 - 81 = 59 mm at the usual
    // widths. The lower bound of 0 prevents a negative width when the numbers take everything.
    const tSloupec bModel{81 + posun, std::max(bCena.X - 81 - posun, 0.0), 0};
    Hlavicka(s, {{bPocet, U("Počet")},
                 {bSekce, T("Sekce", "Sekcia")},
                 {bVyrobce, T("Výrobce", "Výrobca")},
                 {bModel, U("Model")},
                 {bCena, hCena},
                 {bCelkem, hCelkem}});
    for (int i = 0; i < S.Postrikovace.Count(); ++i) {
        const tZavlahySouhrnPostrikovac& r = S.Postrikovace[i];
        tPasSestavy pas;
        pas.Vyska = 5;
        BarvaSekce(pas, o, r.Sekce);
        Bunka(pas, bPocet, QString::number(r.Pocet()));
        Bunka(pas, bSekce, r.Sekce);
        Bunka(pas, bVyrobce, r.Vyrobce);
        Bunka(pas, bModel, r.Model);
        // Testing the price alone is enough, since price and total are filled in together or not
        // at all.
        if (!ceny[size_t(i)].first.isEmpty()) {
            Bunka(pas, bCena, ceny[size_t(i)].first);
            Bunka(pas, bCelkem, ceny[size_t(i)].second);
        }
        s.Telo.push_back(pas);
    }
    tPasSestavy f1;
    f1.Vyska = 6;
    f1.Cara(0, 0.5, kSirka, 0.5);
    Bunka(f1, kPopisSouctu, hCelkemPopis, true);
    // The label's cell overlaps the start of this column at 10 mm; the width found by
    // SirkaSloupceCisel keeps the two texts apart.
    Bunka(f1, bPocet, soucetKusu, true);
    Bunka(f1, bCelkem, soucet, true);
    s.Telo.push_back(f1);

    // pipes
    Nadpis(s, T("Potrubí", "Potrubie"));
    const tSloupec pSekce{10, 40, 0}, pPrumer{52, 40, 2}, pDelka{94, 30, 2};
    Hlavicka(s, {{pSekce, T("Sekce", "Sekcia")},
                 {pPrumer, T("Průměr potrubí [\"]", "Priemer potrubia [\"]")},
                 {pDelka, T("Délka [m]", "Dĺžka (m)")}});
    double delka = 0;
    for (int i = 0; i < S.Potrubi.Count(); ++i) {
        const tZavlahySouhrnPotrubi& r = S.Potrubi[i];
        tPasSestavy pas;
        pas.Vyska = 5;
        BarvaSekce(pas, o, r.Sekce);
        Bunka(pas, pSekce, r.Sekce);
        Bunka(pas, pPrumer, Cislo("%.2n", r.PrumerPotrubi));
        Bunka(pas, pDelka, Cislo("%.1n", r.Delka()));
        // Adds the unrounded length, so the total can differ in the last digit from the sum of the
        // printed rows.
        delka += r.Delka();
        s.Telo.push_back(pas);
    }
    tPasSestavy f2;
    f2.Vyska = 6;
    f2.Cara(0, 0.5, kSirka, 0.5);
    // The length column starts at 94 mm, far from the label, so no width has to be worked out
    // here.
    Bunka(f2, kPopisSouctu, T("Celkem:", "Celkom:"), true);
    Bunka(f2, pDelka, Cislo("%.1n", delka), true);
    s.Telo.push_back(f2);

    // sections (Czech in either language)
    Nadpis(s, U("Sekce"));
    double prutok = 0, delkaSekci = 0;
    int64_t postrikovacu = 0;
    std::vector<QString> prutoky, pocetPostrikovacu, delky;
    for (int i = 0; i < S.Sekce.Count(); ++i) {
        const tZavlahySouhrnJednaSekce& r = S.Sekce[i];
        // The texts are kept and printed later by the same index, so what is measured is exactly
        // what is printed.
        prutoky.push_back(Cislo("%.3n", r.PrutokCelkem()));
        pocetPostrikovacu.push_back(QString::number(r.PocetPostrikovacuCelkem()));
        delky.push_back(Cislo("%.1n", r.DelkaPotrubi()));
        prutok += r.PrutokCelkem(), delkaSekci += r.DelkaPotrubi(), postrikovacu += r.PocetPostrikovacuCelkem();
    }
    const QString sumaPrutoku = Cislo("%.3n", prutok), sumaPostrikovacu = QString::number(postrikovacu),
                  sumaDelek = Cislo("%.1n", delkaSekci), celkem = U("Celkem:");
    // The numbers as wide as their largest values; the section's name takes
    // what is left of its usual room when they need more.
    const double wPrutok = SirkaSloupceCisel(s, 30, 10, prutoky, sumaPrutoku, celkem);
    // This column and the next pass no label, because the flow column already stands between them
    // and "Celkem:".
    const double wPocetSekci = SirkaSloupceCisel(s, 34, 0, pocetPostrikovacu, sumaPostrikovacu, {});
    const double wDelka = SirkaSloupceCisel(s, 34, 0, delky, sumaDelek, {});
    // The 14 is the left edge of 10 plus a gap of 4, and the other 4 is two gaps of 2. Widths of
    // 30, 34 and 34 leave 64 mm, cut to the usual 40; widths of 60, 40 and 34 leave 28. The name
    // never gets less than 10 mm.
    const double wSekce = std::clamp(kSirka - (14 + wPrutok + 4 + wPocetSekci + wDelka), 10.0, 40.0);
    // Each column starts where the one before it ends plus the gap, so a wider flow column pushes
    // all the others right. At the least widths the flow ends at 40, the name at 84, the count at
    // 120 and the length at 156.
    const tSloupec sPrutok{10, wPrutok, 2}, sSekce{sPrutok.X + wPrutok + 4, wSekce, 0};
    const tSloupec sPocet{sSekce.X + wSekce + 2, wPocetSekci, 2}, sDelka{sPocet.X + wPocetSekci + 2, wDelka, 2};
    Hlavicka(s, {{sPrutok, U("Průtok [m³/hod.]")},
                 {sSekce, U("Sekce")},
                 {sPocet, U("Počet postřikovačů")},
                 {sDelka, U("Délka potrubí [m]")}});
    for (int i = 0; i < S.Sekce.Count(); ++i) {
        const tZavlahySouhrnJednaSekce& r = S.Sekce[i];
        tPasSestavy pas;
        pas.Vyska = 5;
        BarvaSekce(pas, o, r.Sekce);
        Bunka(pas, sPrutok, prutoky[size_t(i)]);
        Bunka(pas, sSekce, r.Sekce);
        Bunka(pas, sPocet, pocetPostrikovacu[size_t(i)]);
        Bunka(pas, sDelka, delky[size_t(i)]);
        s.Telo.push_back(pas);
    }
    tPasSestavy f3;
    f3.Vyska = 6;
    f3.Cara(0, 0.5, kSirka, 0.5);
    Bunka(f3, kPopisSouctu, celkem, true);
    Bunka(f3, sPrutok, sumaPrutoku, true);
    Bunka(f3, sPocet, sumaPostrikovacu, true);
    Bunka(f3, sDelka, sumaDelek, true);
    s.Telo.push_back(f3);
    return s;
}
