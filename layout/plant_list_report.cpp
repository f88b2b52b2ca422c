/*
 * Lays out the printed plant list as a report of strips measured in millimetres and hands it to
 * the preview. SestavaSeznamuRostlin walks the finished rows of the legend once and adds strips to
 * the body: an optional group heading, the plant with its counts, a second name, the note and the
 * photos, then subtotals and a grand total. The rows must have been built beforehand, and in group
 * order when grouping is on, because a group ends wherever the category changes. DejFotkyRostliny
 * chooses a plant's photos and PasFotek arranges them in one strip.
 */
#include "layout/plant_list_report.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/image_files.h"
#include "core/bounded_integers.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "layout/plant_legend.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"
#include "plantdb/user_notes.h"
#include "platform/user_interaction.h"

namespace {

/// Font heights given in pixels at 96 dpi, in millimetres.
constexpr double Px(double px) { return px * 25.4 / 96; }

constexpr double kSirka = 165;  // printable width of the page
// Left edge and width of a column in millimetres.
struct tSloupec {
    double X, W;
};
// Columns are 2 mm apart and the last ends at 145 + 20 = 165, the page width. A count column that
// is switched off leaves its place blank; the others do not move.
constexpr tSloupec kCislo{0, 24}, kNazev{26, 73}, kNove{101, 20}, kStav{123, 20}, kCelkem{145, 20};

QString U(const char* s) { return QString::fromUtf8(s); }

/// "%2.0n": the number with thousands separators, no decimals.
QString Pocet(int64_t n) { return QLocale().toString(qlonglong(n)); }

/// Where the photo strip starts (the name column) and how wide it is.
constexpr double kFotkyX = 26, kFotkySirka = 139;

}  // namespace

// Returns borrowed pointers to the photo records. aLimit cuts the list after filtering, so
// suppressed or missing photos take up no places; 0 means no limit.
std::vector<const tFotka*> DejFotkyRostliny(const tDrevina& aRostlina, int16_t aRost, const tLegenda& aLeg,
                                            int aLimit) {
    std::vector<const tFotka*> f;
    SeberFotkyRostliny(aRostlina, aLeg.FotoVlastni, aLeg.FotoQuv, aLeg.FotoJehlicnany, f);
    const tTypyFotekSet typy = aLeg.DejPovoleneTypyFotek();
    // A photo can be suppressed for one taxon and stay in use for another. The range test comes
    // before Contains, which therefore sees no type above 15. The look at the disk comes last, for
    // photos that passed the rest.
    std::erase_if(f, [&](const tFotka* x) {
        return aLeg.FotoPotlacitFotky.IndexOf(aRost, x->Soubor) >= 0 || int(x->Typ) > 15 || !typy.Contains(x->Typ) ||
               !QFileInfo(x->Soubor).isFile();
    });
    if (aLimit > 0 && int(f.size()) > aLimit) f.resize(size_t(aLimit));
    return f;
}

// Places photos from left to right in rows of equal height. A strip of height 0 means that nothing
// was placed, and the caller then leaves it out.
tPasSestavy PasFotek(const tLegenda& aLeg, const std::vector<const tFotka*>& aFotky) {
    tPasSestavy pas;
    pas.Vyska = 0;
    // Type 1 limits photos, type 2 limits rows, and other types limit nothing; a limit of 0 means
    // none as well.
    const uint32_t limitFotek = aLeg.FotoTypLimitu == 1 ? aLeg.FotoMaxPocetFotek : 0;
    const uint32_t limitRadku = aLeg.FotoTypLimitu == 2 ? aLeg.FotoMaxPocetRadku : 0;
    const double vyska = aLeg.FotoVyskaMm;
    // Decoded at 300 dots per inch of the printed height (a height beyond
    // any sheet is held at a metre's).
    const int n = RoundedWithin(vyska / 25.4 * 300, 0, 12000);
    // (x, y) is the top-left corner for the next photo, dno the place where a following row would
    // start.
    double x = 0, y = 0, dno = 0;
    uint32_t umisteno = 0, radku = 1;
    for (const tFotka* f : aFotky) {
        if (limitFotek > 0 && umisteno >= limitFotek) break;
        QImage obr;
        try {
            obr = LoadImageFromFile(f->Soubor, -1, n).Bitmap;
        } catch (const std::exception&) {
            continue;  // a photo that cannot be read is left out
        }
        // Also keeps zero out of the divisions below by the picture height and by n.
        if (obr.isNull() || obr.height() <= 0 || n <= 0) continue;
        // The width keeps the proportions, and 64 bits keep the product from overflowing. At 40 mm
        // n is 472, so a 4000 x 3000 photo becomes 629 x 472.
        const int w = int(int64_t(n) * obr.width() / obr.height());
        if (w <= 0) continue;
        obr = obr.scaled(w, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // One millimetre of the height is left for the grey shadow; the photo above prints about
        // 52 x 39 mm.
        const double h = vyska - 1;
        const double sirka = h * w / n;
        // The extra 1 is the shadow's width. Two photos 52 mm wide fit, ending near 107 mm; a
        // third would reach about 162 and starts a new row at y = 41.5.
        if (x + sirka + 1 > kFotkySirka) {
            if (limitRadku == 0 || radku < limitRadku) {
                x = 0, y = dno, ++radku;
            } else {
                // The last row is full: a narrower photo may still fit, unless too little is left.
                if (kFotkySirka - x < std::min(vyska / 2, 20.0)) break;
                continue;
            }
        }
        // The shadow is added before the photo, 1 mm to the right and down, so the photo covers
        // all but its edge.
        pas.Obdelnik(kFotkyX + x + 1, y + 1, sirka, h, 0x808080);
        pas.Obrazek(kFotkyX + x, y, sirka, h, obr);
        x += sirka + 2.5;
        dno = y + h + 2.5;
        ++umisteno;
    }
    pas.Vyska = dno;
    return pas;
}

tSestava SestavaSeznamuRostlin(const tProjekt& aPr, const tLegenda& aLeg) {
    const bool sk = SestavaSlovensky();
    const bool skupiny = aPr.CislaRostlinProjektu().Cislovani.PoSkupinach;
    const bool zkratky = aPr.CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    const bool nove = aLeg.TisknoutNove, stav = aLeg.TisknoutStavajici, celkem = aLeg.TisknoutCelkem;
    // Without a count column there is nothing to sum, so subtotals and the grand total are left
    // out.
    const bool soucty = nove || stav || celkem;

    tSestava s;
    s.Nazev = U("Seznam rostlin");
    s.Pismo = aLeg.Pismo.trimmed().isEmpty() ? QStringLiteral("Arial") : aLeg.Pismo.trimmed();

    tPasSestavy titul;
    titul.Vyska = 14;
    // Text returns the element it has just added, which lets the font height be set on it; Px(24)
    // is 6.35 mm.
    titul
        .Text(0, 0, kSirka, 14,
              sk ? U("Zoznam rastlín použitých v projekte") : U("Seznam rostlin použitých v projektu"), 1, true)
        .VelikostMm = Px(24);
    s.Titul.push_back(titul);
    if (aLeg.Nazev) {
        tPasSestavy projekt;
        projekt.Vyska = 8;
        const QString soubor = aLeg.NazevProjektuBezCesty ? QFileInfo(aPr.NazevSouboru).fileName() : aPr.NazevSouboru;
        projekt.Text(0, 0, 24, 8, U("Projekt:"));
        projekt.Text(26, 0, 99, 8, soubor);
        const QDateTime ted = QDateTime::currentDateTime();
        // The report is Czech or Slovak whatever the system's locale: both write dates day first.
        projekt.Text(kSirka - 40, 0, 40, 8, ted.toString(QStringLiteral("d.M.yyyy HH:mm:ss")), 2);
        s.Titul.push_back(projekt);
    }
    tPasSestavy cara;
    cara.Vyska = 6;
    cara.Cara(0, 3, kSirka, 3);
    s.Titul.push_back(cara);

    // The column header on every page.
    s.Zahlavi.Vyska = 11;
    auto nadpis = [&](const tSloupec& c, const QString& t, int zarovnani) {
        s.Zahlavi.Text(c.X, 5, c.W, 5, t, zarovnani, true).VelikostMm = Px(13);
        s.Zahlavi.Cara(c.X, 10.5, c.X + c.W, 10.5);
    };
    // Abbreviations get their own heading in either language.
    nadpis(kCislo, zkratky ? (sk ? U("Skratka") : U("Zkratka")) : U("Číslo"), zkratky ? 0 : 2);
    nadpis(kNazev, sk ? U("Názov rastliny") : U("Název rostliny"), 0);
    if (nove) nadpis(kNove, U("Nové"), 2);
    if (stav) nadpis(kStav, sk ? U("Jestvujúce") : U("Stávající"), 2);
    if (celkem) nadpis(kCelkem, sk ? U("Celkom") : U("Celkem"), 2);

    s.Paticka.Vyska = 7;
    s.Paticka.Cara(0, 0, kSirka, 0);
    // The bracketed words stay in the text as placeholders, since the number of pages is not known
    // while the strips are built.
    s.Paticka.Text(kSirka - 44, 1.5, 44, 5, U("Strana [Strana] z [Stran]"), 2).VelikostMm = Px(13);

    // Adds the count cells that are switched on. With pomlcka a zero prints as a dash and the text
    // is not bold, as in plant rows; sums print a bold 0. The cell height comes from pas.Vyska,
    // which must be set before the call.
    auto pocty = [&](tPasSestavy& pas, double y, int64_t n, int64_t e, bool pomlcka) {
        auto bunka = [&](const tSloupec& c, int64_t v) {
            pas.Text(c.X, y, c.W, pas.Vyska - y, pomlcka && v == 0 ? QStringLiteral("-") : Pocet(v), 2, !pomlcka)
                .VelikostMm = Px(13);
        };
        if (nove) bunka(kNove, n);
        if (stav) bunka(kStav, e);
        if (celkem) bunka(kCelkem, n + e);
    };
    auto soucet = [&](int64_t n, int64_t e) {
        tPasSestavy pas;
        pas.Vyska = 10;
        pas.Cara(26, 0, kSirka, 0);
        pas.Text(26, 1, 60, 8, sk ? U("Suma:") : U("Součet:"), 0, true).VelikostMm = Px(13);
        pocty(pas, 1, n, e, false);
        s.Telo.push_back(pas);
    };

    QString skupina;
    bool prvni = true;
    int64_t skNove = 0, skStav = 0, vsNove = 0, vsStav = 0;
    for (const auto& r : aLeg.Radky) {
        const tDrevina* d = ZaznamRostliny(aPr, r->Rost);
        // Empty when grouping is off or the plant has no record; such rows get neither a heading
        // nor a subtotal.
        const QString sk1 = skupiny && d ? PlantCategoryText(*d) : QString();
        if (prvni || sk1 != skupina) {
            // The finished group is summed before its counters are cleared. Rows of 3 + 1 and 2 +
            // 0 in one group give a subtotal of 5, 1 and 6.
            if (!prvni && skupiny && soucty && !skupina.isEmpty()) soucet(skNove, skStav);
            skNove = skStav = 0;
            skupina = sk1;
            if (!skupina.isEmpty() && skupiny) {
                tPasSestavy hlavicka;
                hlavicka.Vyska = 9;
                // Keeps the heading with the first plant of its group.
                hlavicka.DrzetSDalsim = true;
                hlavicka.Obdelnik(0, 0.5, kSirka, 8, 0xFFFFCC);
                tPrvekPasu& t = hlavicka.Text(1, 0.5, kSirka - 2, 8, skupina, 0, true);
                t.VelikostMm = Px(13);
                t.SvisleNaStred = true;
                s.Telo.push_back(hlavicka);
            }
        }
        prvni = false;
        // Added after the group change is handled, so the first row of a group counts towards the
        // new group.
        skNove += r->Nove, skStav += r->Stavajici;
        vsNove += r->Nove, vsStav += r->Stavajici;

        tPasSestavy polozka;
        polozka.Vyska = 5.5;
        polozka.Text(kCislo.X, 1, kCislo.W, 4.5, CisloRadku(*r, aPr), zkratky ? 0 : 2).VelikostMm = Px(13);
        // The scientific name leads unless Czech names alone are chosen; with both, the national
        // name follows on its own strip.
        polozka.Text(kNazev.X, 1, kNazev.W, 4.5, aLeg.Nazvoslovi == tNazvosloviLegendy::nlCeske ? r->Ces : r->Lat)
            .VelikostMm = Px(13);
        pocty(polozka, 1, r->Nove, r->Stavajici, true);
        const bool nazev2 = aLeg.Nazvoslovi == tNazvosloviLegendy::nlOboji && !r->Ces.isEmpty();
        const QString poznamka = aLeg.TiskPoznamky ? DejPoznamkuKRostline(aPr, r->Rost) : QString();
        tPasSestavy fotky;
        fotky.Vyska = 0;
        // Photos are laid out before the plant's strip is stored, because that strip must know
        // whether any follow. Taxa can be excluded from photos as a whole.
        if (aLeg.TisknoutFotky && d && aLeg.FotoPotlacitTaxony.IndexOf(r->Rost) < 0)
            fotky = PasFotek(aLeg, DejFotkyRostliny(*d, r->Rost, aLeg,
                                                    aLeg.FotoTypLimitu == 1 ? int(aLeg.FotoMaxPocetFotek) : 0));
        const bool sFotkami = fotky.Vyska > 0;
        // A plant's strips form a chain: a strip is tied to the next while another one follows,
        // and the last is left free so that the page can break after it.
        polozka.DrzetSDalsim = nazev2 || !poznamka.isEmpty() || sFotkami;
        s.Telo.push_back(polozka);
        if (nazev2) {
            tPasSestavy p2;
            p2.Vyska = 4.5;
            p2.DrzetSDalsim = !poznamka.isEmpty() || sFotkami;
            p2.Text(kNazev.X, 0, kNazev.W, 4.5, r->Ces).VelikostMm = Px(13);
            s.Telo.push_back(p2);
        }
        if (!poznamka.isEmpty()) {
            tPasSestavy pp;
            pp.Vyska = 4;
            tPrvekPasu& t = pp.Text(kNazev.X, 0, 139, 4, poznamka);
            t.VelikostMm = Px(12);
            t.Kurziva = true;
            pp.DrzetSDalsim = sFotkami;
            s.Telo.push_back(pp);
        }
        // Moved rather than copied, as the strip carries the decoded pictures.
        if (sFotkami) s.Telo.push_back(std::move(fotky));
    }
    // The loop closes a group when the next one begins, so the last is closed here; prvni is still
    // true if there were no rows.
    if (!prvni && skupiny && soucty && !skupina.isEmpty()) soucet(skNove, skStav);
    if (soucty) {
        tPasSestavy pas;
        pas.Vyska = 10;
        pas.Cara(0, 2.9, kSirka, 2.9);
        pas.Cara(0, 3.4, kSirka, 3.4);
        pas.Text(0, 4, 60, 6, sk ? U("Celková suma:") : U("Celkový součet:"), 0, true).VelikostMm = Px(13);
        // With an empty legend this strip is still printed and shows zeros.
        pocty(pas, 4, vsNove, vsStav, false);
        s.Telo.push_back(pas);
    }
    return s;
}

void TiskSeznamuRostlin(tProjekt& aPr, const tLegenda& aLeg) {
    tSestava s;
    {
        // The wait cursor lasts for this block only, so it is gone before the preview opens.
        const tWaitCursor kurzor;
        s = SestavaSeznamuRostlin(aPr, aLeg);
    }
    NahledSestav().Zobraz(s);
}
