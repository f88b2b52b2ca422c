/*
 * Links the flowering overview to a project and turns its finished rows into a printed report or a
 * spreadsheet. tPrehledKveteniProjektu answers the overview's questions from the project it refers
 * to, and its ZapisBarvyKveteni lets the chosen elements write their flowering colours into the
 * overview. Gathering has to be done before either output is made, since both only read the rows.
 * The report computes its own layout from the records, while the export copies a ready table cell
 * by cell. Colours carry an alpha byte: the report strips it, the export passes them on unchanged.
 */
#include "pricelists/flowering_report.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/excel_export.h"
#include "document/element_root.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
constexpr double Px(double px) { return px * 25.4 / 96; }
constexpr double kSirka = 185;  // A4 less 15 and 10 mm

// Drops the top byte, the alpha, and keeps the rest in place: 0xFF3366CC becomes 0x3366CC.
uint32_t Rgb(uint32_t bgra) { return bgra & 0xFFFFFF; }

/// Black or white, whichever reads on the background.
uint32_t Kontrast(uint32_t rgb) {
    const int r = int((rgb >> 16) & 0xFF), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
    // The weights add up to 1000, so the limit is half of the full brightness 255 times 1000. Pure
    // red gives 76245 and gets a white mark, yellow gives 225930 and gets a black one.
    return 299 * r + 587 * g + 114 * b < 127500 ? 0xFFFFFF : 0x000000;
}

}  // namespace

bool KveteVMesiciZaznamu(const tPrehledKveteniZaznam& z, int m) {
    // Months count from 1 and the arrays from 0, so May reads index 4; this test keeps the index
    // within the twelve months. A row that is neither a perennial nor a woody plant never flowers.
    if (m < 1 || m > 12) return false;
    if (z.JeTrvalka()) return z.TrvalkaKveteVMesicich[size_t(m - 1)];
    return z.JeDrevina() && z.DrevinaBarvyKvetuProMesice[size_t(m - 1)] != 0;
}

const tPrehledKveteni_Nastaveni* tPrehledKveteniProjektu::PrehledKveteni() const { return &fProjekt.PrehledKveteni; }
// The project keeps ownership. The pointer is null when the project holds no such list.
const tDrevinyMale* tPrehledKveteniProjektu::DrevinyMale() const { return fProjekt.DrevinyMale.get(); }
int32_t tPrehledKveteniProjektu::DejCisloRostliny(int16_t rost) const { return fProjekt.CislaRostlinProjektu().Cisla.DejCisloRostliny(rost); }
QString tPrehledKveteniProjektu::DejZkratkuRostliny(int16_t rost) const {
    return fProjekt.CislaRostlinProjektu().Cisla.DejZkratkuRostliny(rost);
}
bool tPrehledKveteniProjektu::PouzivatZkratky() const { return fProjekt.CislaRostlinProjektu().Cislovani.PouzivatZkratky; }

void tPrehledKveteniProjektu::ZapisBarvyKveteni(tPrehledKveteni& prehled, tPrehledKveteni_Nastaveni::tZpracovat z,
                                                bool dreviny, bool kvetiny) {
    using Z = tPrehledKveteni_Nastaveni::tZpracovat;
    // A selection is taken as it stands, without regard to layers or visibility, and nothing
    // outside it is visited.
    if (z == Z::zVybrane) {
        for (int i = 0; i < fProjekt.Vyber.Count(); ++i) fProjekt.Vyber[i]->ZapisBarvyKveteni(&prehled, dreviny, kvetiny);
        return;
    }
    // The other choices walk all elements and skip those that do not match. A choice that neither
    // test names takes every element.
    for (tObjektQv* p : fProjekt.VsechnyPrvky) {
        if (z == Z::zPracovniVrstva && p->Vrstva != fProjekt.PracovniVrstva()) continue;
        if (z == Z::zViditelneVrstvy && !p->JeViditelny(&fProjekt, nullptr)) continue;
        p->ZapisBarvyKveteni(&prehled, dreviny, kvetiny);
    }
}

// The project may be null: the file name is then blank and plants are shown by number instead of
// abbreviation.
tSestava SestavaPrehleduKveteni(const tPrehledKveteni& P, const tPrehledKveteni_Nastaveni& n, const tProjekt* aPr) {
    const bool zkratky = aPr && aPr->CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    tSestava s;
    s.Nazev = U("Přehled kvetení");
    s.OkrajVlevoMm = 15, s.OkrajVpravoMm = 10, s.OkrajNahoreMm = 10, s.OkrajDoleMm = 15;
    tPasSestavy titul;
    titul.Vyska = 11;
    titul.Text(0, 0, kSirka, 10, U("Přehled kvetení rostlin"), 1, true).VelikostMm = Px(22);
    s.Titul.push_back(titul);
    tPasSestavy projekt;
    projekt.Vyska = 7;
    projekt.Text(0, 0, 18, 6, U("Projekt:")).VelikostMm = Px(12);
    projekt.Text(18, 0, 120, 6, aPr ? QFileInfo(aPr->NazevSouboru).fileName() : QString()).VelikostMm = Px(12);
    projekt.Text(kSirka - 45, 0, 45, 6, QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy HH:mm")), 2)
        .VelikostMm = Px(12);
    s.Titul.push_back(projekt);

    // columns: the number, the name (widened by the columns left out), height, habitat codes, 12 months
    const double wCislo = n.UvadetCislo ? 14 : 0, wVyska = n.UvadetVysku ? 20 : 0,
                 wOkruhy = n.UvadetStanovistniOkruhy ? 22 : 0, wMesic = 7;
    // The months are fixed at the right edge, from 185 - 84 = 101 mm, and the name takes what the
    // optional columns leave. With all of them shown the name starts at 15 and is 43 wide, height
    // starts at 59, and the habitat codes run from 79 to 101. With none it starts at 0 and is 100
    // wide.
    const double xNazev = wCislo + (n.UvadetCislo ? 1 : 0), xMesice = kSirka - 12 * wMesic;
    const double wNazev = xMesice - xNazev - wVyska - wOkruhy - 1, xVyska = xNazev + wNazev + 1,
                 xOkruhy = xVyska + wVyska;
    const uint32_t tabulka = Rgb(n.BarvaTabulkyBgra), ramecek = Rgb(n.BarvaOhraniceniBgra);
    // Draws the thirteen month lines and the bottom rule of a band; the top rule of a row is the
    // bottom one of the band before it. The height must already be set. Each line is coloured
    // through Prvky.back(), so nothing may be added between the two statements.
    auto cary = [&](tPasSestavy& pas) {
        for (int m = 0; m <= 12; ++m) {
            pas.Cara(xMesice + m * wMesic, 0, xMesice + m * wMesic, pas.Vyska);
            pas.Prvky.back().BarvaRgb = tabulka;
        }
        pas.Cara(0, pas.Vyska, kSirka, pas.Vyska);
        pas.Prvky.back().BarvaRgb = tabulka;
    };
    s.Zahlavi.Vyska = 7;
    auto nadpis = [&](double x, double w, const QString& t, int z) {
        tPrvekPasu& p = s.Zahlavi.Text(x, 0.5, w, 6, t, z, true);
        p.VelikostMm = Px(12);
        p.SvisleNaStred = true;
    };
    if (n.UvadetCislo) nadpis(0, wCislo, zkratky ? U("Zkratka") : U("Číslo"), zkratky ? 0 : 2);
    nadpis(xNazev, wNazev, U("Název rostliny"), 0);
    if (n.UvadetVysku) nadpis(xVyska, wVyska, U("Výška"), 1);
    if (n.UvadetStanovistniOkruhy) nadpis(xOkruhy, wOkruhy, U("Stan. okruhy"), 1);
    for (int m = 1; m <= 12; ++m) nadpis(xMesice + (m - 1) * wMesic, wMesic, QStringLiteral("%1.").arg(m), 1);
    cary(s.Zahlavi);
    s.Paticka.Vyska = 7;
    s.Paticka.Text(kSirka - 44, 1.5, 44, 5, U("Strana [Strana] z [Stran]"), 2).VelikostMm = Px(12);

    // A mark whose first character lies past 'z' is treated as a symbol and drawn 1.3 times
    // larger, about 4.1 mm instead of 3.2; a letter such as "x" keeps the text size. The test for
    // an empty mark has to come first, as at(0) needs a character.
    const bool symbol = !n.ZnakKveteni.isEmpty() && n.ZnakKveteni.at(0) > QChar(u'z');
    for (int i = 0; i < P.Count(); ++i) {
        const tPrehledKveteniZaznam& z = P[i];
        tPasSestavy pas;
        pas.Vyska = 5.5;
        auto text = [&](double x, double w, const QString& t, int zar, bool kurziva = false) {
            tPrvekPasu& p = pas.Text(x, 0.3, w, 5, t, zar);
            p.VelikostMm = Px(12);
            p.SvisleNaStred = true;
            p.Kurziva = kurziva;
        };
        // A number of zero or less means the plant has none, and the cell stays blank.
        if (n.UvadetCislo) text(0, wCislo, zkratky ? z.Zkratka : z.Cislo > 0 ? QString::number(z.Cislo) : QString(), zkratky ? 0 : 2);
        text(xNazev, wNazev, z.Lat, 0, true);
        if (n.UvadetVysku) text(xVyska, wVyska, z.VyskaProExport(), 1);
        if (n.UvadetStanovistniOkruhy && z.JeTrvalka()) text(xOkruhy, wOkruhy, z.TrvalkaStanoviste.OkruhyZkratkami(), 1);
        for (int m = 1; m <= 12; ++m) {
            if (!KveteVMesiciZaznamu(z, m)) continue;
            const double x = xMesice + (m - 1) * wMesic;
            // A plant can flower in a month without having a main colour. Such a month gets
            // neither fill nor mark here but is still framed below.
            if (const uint32_t c = z.HlavniBarvaKvetuBgra(m)) {
                // The fill is added before the mark so that the mark lies over it.
                pas.Obdelnik(x, 0, wMesic, pas.Vyska, Rgb(c));
                tPrvekPasu& p = pas.Text(x, 0.3, wMesic, 5, n.ZnakKveteni, 1);
                p.VelikostMm = Px(12) * (symbol ? 1.3 : 1);
                p.SvisleNaStred = true;
                p.BarvaRgb = Kontrast(Rgb(c));
            }
        }
        cary(pas);
        // The frames need a second pass after the grid; drawn together with the fills they would
        // be covered by the grid lines. Neighbouring flowering months share an edge, which is
        // simply drawn twice in the same colour.
        for (int m = 1; m <= 12; ++m)
            if (KveteVMesiciZaznamu(z, m)) {
                const double x = xMesice + (m - 1) * wMesic;
                for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{x, 0, x + wMesic, 0},
                                                     std::array<double, 4>{x + wMesic, 0, x + wMesic, pas.Vyska},
                                                     std::array<double, 4>{x, pas.Vyska, x + wMesic, pas.Vyska},
                                                     std::array<double, 4>{x, 0, x, pas.Vyska}}) {
                    pas.Cara(x1, y1, x2, y2);
                    pas.Prvky.back().BarvaRgb = ramecek;
                }
            }
        s.Telo.push_back(pas);
    }
    return s;
}

void ExportPrehleduKveteni(const tPrehledKveteni& P, const tPrehledKveteni_Nastaveni& n, const QString& aSoubor) {
    const tPrehledKveteniTabulka t = P.DejTabulkuExportu(&n);
    QString typy;
    // One letter per column: N for the plant number, T for text. Three columns with the number
    // first give "NTT".
    for (int i = 0; i < t.Hlavicka.size(); ++i) typy += i == t.SloupecCisla ? QLatin1Char('N') : QLatin1Char('T');
    tRadekBunek hlavicka;
    for (const QString& h : t.Hlavicka) hlavicka.push_back(h);
    tExcelExport e(aSoubor, nullptr, int(t.Hlavicka.size()), typy, hlavicka);
    e.NastavNazev(QString::fromUtf8("Přehled kvetení"));
    e.Pripoj();
    for (const auto& radek : t.Radky) {
        // The row number is read before ZapisRadek writes the row, because the colours and borders
        // below have to go back to that same row.
        const int y = e.AktRadek();
        tRadekBunek b;
        // Numbers are handed over as integers so that the sheet does not hold them as text. A text
        // that is not a number converts to 0.
        for (const tPrehledKveteniBunka& c : radek)
            b.push_back(c.Cislo ? QVariant(c.Text.toInt()) : QVariant(c.Text));
        e.ZapisRadek(b);
        for (int x = 0; x < int(radek.size()); ++x) {
            const tPrehledKveteniBunka& c = radek[size_t(x)];
            // The row was written without colours, so a coloured cell is written once more with
            // its value and colour. Sheet columns count from 1, hence x + 1.
            if (c.BarvaBgra) {
                if (c.Cislo)
                    e.ZapisBunku(x + 1, y, c.Text.toInt(), c.BarvaBgra);
                else
                    e.ZapisBunku(x + 1, y, c.Text, c.BarvaBgra);
            }
            // An edge needs both a thickness and a colour to be drawn; medium gives weight 2, any
            // other thickness weight 1. The four edges go in separate calls because each can have
            // its own colour and weight.
            const auto ramecek = [&](const tPrehledKveteniOkraj& o, bool nahore, bool dole, bool vlevo, bool vpravo) {
                if (o.Tloustka != tPrehledKveteniOkraj::Zadna && o.BarvaBgra)
                    e.OhranicBunku(x + 1, y, o.BarvaBgra, nahore, dole, vlevo, vpravo,
                                   o.Tloustka == tPrehledKveteniOkraj::Stredni ? 2 : 1);
            };
            ramecek(c.Levy, false, false, true, false);
            ramecek(c.Horni, true, false, false, false);
            ramecek(c.Pravy, false, false, false, true);
            ramecek(c.Dolni, false, true, false, false);
        }
    }
    // PrvniMesic counts from 0 and sheet columns from 1: a value of 4 sets columns 5 to 16. Zero
    // or less leaves the widths alone.
    if (t.PrvniMesic > 0) e.NastavSirkuSloupcu(t.PrvniMesic + 1, t.PrvniMesic + 12, 4);
    e.Odpoj();
}
