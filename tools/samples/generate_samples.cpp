// Build-time generator of the sample projects the program carries: reads
// every description file of resources/samples/ (in name order), builds each
// project from its elements and writes one ZIP archive with a ".prj" entry
// and a ".txt" description (code page 1250, no line break at its end) per
// sample.
//
//   sample_generator <descriptions folder> <plant databank> <output archive>
//
// The projects refer to the delivered plant databank, as every project does;
// their sprinklers are models of the delivered sprinkler catalogue beside it.
// The language of the descriptions is explained at the top of ukazka_a.txt.
//
// The archive is the same byte for byte for the same descriptions.
#include <QBuffer>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/project_windows.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/title_block.h"
#include "elements/built/standing_picture.h"
#include "elements/plants/plant_element_support.h"
#include "plantdb/plant_services.h"
#include "geodata/cadastral_parcel.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "irrigation/sprinkler_catalogue.h"
#include "plantdb/element_photos.h"
#include "plantsurvey/inventory_code_lists.h"
#include "irrigation/utility_line.h"
#include "layout/legend_table.h"
#include "layout/layout_print_area.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "platform/zip_archive.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/project_plant_services.h"
#include "planview/view.h"
#include "shell/element_kinds.h"
#include "terrain/cross_section_elements.h"
#include "terrain/terrain_elements.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"
#include "view3d/saved_views.h"
#include "view3d/view_in_layout.h"
#include "geodata/catalogue_dxf_element.h"

namespace {

// Carries a refusal out through all callers to main, which prints the text and returns 1.
// Unwinding frees what is held by smart pointers on the way, such as the element being read.
[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

/// The element kinds by the names the descriptions use.
const QHash<QString, uint16_t>& Druhy() {
    // Built once, on the first call. The number is the type that CreateElementByType takes:
    // "rostlina" asks for type 1. Two names must not share a spelling, and a name absent here
    // makes Prvek refuse the line.
    static const QHash<QString, uint16_t> d = {{QStringLiteral("rostlina"), 1},
                                               {QStringLiteral("kos"), 2},
                                               {QStringLiteral("lampa"), 3},
                                               {QStringLiteral("lavicka"), 4},
                                               {QStringLiteral("stavba"), 5},
                                               {QStringLiteral("piskoviste"), 6},
                                               {QStringLiteral("cesta"), 7},
                                               {QStringLiteral("popisove_pole"), 8},
                                               {QStringLiteral("jezirko"), 9},
                                               {QStringLiteral("kasna"), 10},
                                               {QStringLiteral("severka"), 11},
                                               {QStringLiteral("krizovatka"), 12},
                                               {QStringLiteral("kolotoc"), 13},
                                               {QStringLiteral("houpacka"), 14},
                                               {QStringLiteral("prolezacka"), 15},
                                               {QStringLiteral("skupina"), 16},
                                               {QStringLiteral("site"), 17},
                                               {QStringLiteral("potok"), 18},
                                               {QStringLiteral("rada"), 19},
                                               {QStringLiteral("plot"), 20},
                                               {QStringLiteral("zahon"), 21},
                                               {QStringLiteral("text"), 22},
                                               {QStringLiteral("pohled_perspektiva"), 23},
                                               {QStringLiteral("meritko"), 24},
                                               {QStringLiteral("altan"), 25},
                                               {QStringLiteral("pergola"), 26},
                                               {QStringLiteral("trelaz"), 27},
                                               {QStringLiteral("hranice"), 28},
                                               {QStringLiteral("zpevnena_plocha"), 29},
                                               {QStringLiteral("jina_stavba"), 30},
                                               {QStringLiteral("palisada"), 31},
                                               {QStringLiteral("podezdeny_plot"), 32},
                                               {QStringLiteral("zidka"), 33},
                                               {QStringLiteral("bazen"), 34},
                                               {QStringLiteral("kamen"), 35},
                                               {QStringLiteral("pohled_axonometrie"), 36},
                                               {QStringLiteral("mustek"), 37},
                                               {QStringLiteral("schody"), 38},
                                               {QStringLiteral("mericka_primka"), 39},
                                               {QStringLiteral("susak"), 40},
                                               {QStringLiteral("kota"), 41},
                                               {QStringLiteral("obrazek"), 42},
                                               {QStringLiteral("kvetina"), 43},
                                               {QStringLiteral("slunecnik"), 44},
                                               {QStringLiteral("postrikovac"), 45},
                                               {QStringLiteral("potrubi"), 46},
                                               {QStringLiteral("spojka"), 47},
                                               {QStringLiteral("praporek"), 48},
                                               {QStringLiteral("obrazek_3d"), 49},
                                               {QStringLiteral("legenda"), 50},
                                               {QStringLiteral("prurez"), 51},
                                               {QStringLiteral("prurez_v_tisku"), 52},
                                               {QStringLiteral("parcela"), 53},
                                               {QStringLiteral("herni_prvek_velmaro"), 54},
                                               {QStringLiteral("podklad_shp"), 55},
                                               {QStringLiteral("usecka"), 56},
                                               {QStringLiteral("kruznice"), 57},
                                               {QStringLiteral("krivka"), 58},
                                               {QStringLiteral("herni_prvek_brisko"), 59},
                                               {QStringLiteral("oblouk"), 60},
                                               {QStringLiteral("oblouk_pro_rostliny"), 61},
                                               {QStringLiteral("srafovani_svahu"), 62},
                                               {QStringLiteral("oblast_tisku_nepravidelna"), 893},
                                               {QStringLiteral("pohled_v_tisku"), 894},
                                               {QStringLiteral("oblast_v_tisku"), 899},
                                               {QStringLiteral("oblast_tisku"), 900}};
    return d;
}

double Cislo(const QString& t, const QString& kde) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok) Fail(kde + QStringLiteral(": not a number: ") + t);
    return v;
}

/// A photo of a tree of the inventory, painted here: sky, lawn, a trunk and
/// a crown in the colours of the name, so that each tree has its own.
QByteArray FotkaStromu(const QString& aPopis) {
    // FNV-1a over the UTF-16 units of the caption. Qt's own qHash may be seeded differently in
    // each process and would change the pictures, and with them the archive, from run to run.
    uint32_t h = 2166136261u;  // the same colours in every build
    for (const QChar c : aPopis) h = (h ^ c.unicode()) * 16777619u;
    QImage img(480, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient nebe(0, 0, 0, 240);
    nebe.setColorAt(0, QColor(110, 160, 220));
    nebe.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(0, 0, 480, 250, nebe);
    p.fillRect(0, 250, 480, 110, QColor(90, 140, 60));
    // 14 to 25 pixels wide; the rectangle below starts half of that left of the middle, at x =
    // 240.
    const int kmen = 14 + int(h % 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 70, 45));
    p.drawRect(240 - kmen / 2, 170, kmen, 110);
    // Hue 80 to 129, saturation 150 to 229 and value 110 to 169. Dividing by 7 and 13 first makes
    // the three vary apart from each other although they come from one hash.
    const QColor koruna = QColor::fromHsv(80 + int(h % 50), 150 + int(h / 7 % 80), 110 + int(h / 13 % 60));
    p.setBrush(koruna);
    // Half the width of the crown, 90 to 129 pixels; it is drawn 10 less in the vertical. The
    // darker second ellipse has half of this radius and lies up to the left.
    const int r = 90 + int(h / 3 % 40);
    p.drawEllipse(QPoint(240, 150), r, r - 10);
    p.setBrush(koruna.darker(120));
    p.drawEllipse(QPoint(200, 130), r / 2, r / 2 - 8);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    p.drawText(QRect(10, 320, 460, 30), Qt::AlignLeft | Qt::AlignVCenter, aPopis);
    p.end();
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 85);
    return data;
}

/// One description being read into its project.
class tSestaveni {
public:
    // The bank is kept by reference and must outlive this object.
    tSestaveni(const QString& aSoubor, const tDreviny& aBanka) : fSoubor(aSoubor), fBanka(aBanka) {}

    // Soubor is the entry name of the project in the archive and Popis the text of the sample; a
    // later line of the same keyword replaces the earlier value.
    QString Soubor, Popis;
    tProjekt Projekt;
    /// The photos of the inventory: the file name beside the project and its bytes.
    std::vector<std::pair<QString, QByteArray>> Fotky;

    // Takes one line of the description. Lines must come in file order, because a "list",
    // "pudorys" or "teren" line decides where the lines after it put their elements.
    void Radek(const QString& radek, const QString& kde);
    // To be called once, after the last line: it resolves the links between elements and computes
    // what depends on the whole project.
    void Dokonci();
    /// The plan window record that shows the whole design, and the 3D views
    /// new windows start from.
    void PudorysCelehoNavrhu();

private:
    // The list that receives the next element: that of the sheet opened last, or the plan when no
    // sheet is open. The cast brings both branches to the common type tPrvky.
    tPrvky& Cil() { return fList ? fList->Prvky : static_cast<tPrvky&>(Projekt.VsechnyPrvky); }
    void Prvek(const QStringList& c, const QString& kde);
    void Volba(tObjektQv* p, const QString& klic, const QString& hodnota, const QString& kde);
    static void PostrikovacZKatalogu(tZavlahaPostrikovac& z, const QString& aVyrobek, const QString& kde);
    int32_t IdPodleJmena(const QString& jmeno, const QString& kde) const;

    /// The bank index of the plant of that Latin name, -1 when none.
    int Drevina(const QString& aLatinsky) const {
        // Goes through the bank in order and returns the first exact match, case included. Places
        // for which the bank returns null are passed over.
        for (int i = 0; i < fBanka.PocetPolozekCelkem(); ++i)
            if (const tDrevina* d = fBanka.RStrom_P(i); d && DrevinaLatinName(*d) == aLatinsky) return i;
        return -1;
    }

    QString fSoubor;
    const tDreviny& fBanka;
    // The sheet opened by the latest "list" line; null while elements go into the plan.
    tRozvrzeniTisku* fList = nullptr;
    // The latest terrain, to which points, edges and "propojit" apply. It stays set after a
    // "pudorys" or "list" line.
    tTeren* fTeren = nullptr;
    // The points of fTeren in the order of their lines, so that "hrana" can address them by
    // number.
    std::vector<tBodTerenu*> fBodyTerenu;
    // Remembered until Dokonci, since the index of the last terrain is known only when all have
    // been read.
    bool fZobrazitTeren = false;
    QHash<QString, int32_t> fJmena;  ///< named elements (print areas, views, sections) by their name
    /// Links to named elements resolved at the end: the element and the name.
    std::vector<std::tuple<tObjektQv*, QString, QString>> fOdkazy;
};

// Splits at tabs and picks the action by the first column. A known keyword with too few columns
// fails its size test and falls through to the refusal at the end, just as an unknown one does.
void tSestaveni::Radek(const QString& radek, const QString& kde) {
    const QStringList c = radek.split(QLatin1Char('\t'));
    const QString& co = c[0];
    if (co == QStringLiteral("soubor") && c.size() > 1) {
        Soubor = c[1];
    } else if (co == QStringLiteral("popis") && c.size() > 1) {
        Popis = c[1];
    } else if (co == QStringLiteral("prvek") && c.size() >= 5) {
        Prvek(c, kde);
    } else if (co == QStringLiteral("list") && c.size() >= 4) {
        // a print layout sheet: its name and its size in millimetres
        auto* r = new tRozvrzeniTisku(&Projekt);
        r->Nazev = c[1];
        r->Sirka = MmNaMm4(Cislo(c[2], kde));
        r->Vyska = MmNaMm4(Cislo(c[3], kde));
        // The id is asked from the list the sheet is about to join, so that it is free there.
        // Points, edges and elements below are numbered by the same steps.
        r->SetIdPrvku(Projekt.Rozvrzeni.DejVolneIdPrvku());
        Projekt.Rozvrzeni.Add(r, true);
        // From here on Cil() returns the elements of this sheet, until another sheet or "pudorys"
        // follows.
        fList = r;
    } else if (co == QStringLiteral("pudorys")) {
        fList = nullptr;
    } else if (co == QStringLiteral("teren") && c.size() >= 2) {
        // a terrain: its name, then its points and the edges the network grows from
        auto* t = new tTeren(&Projekt);
        t->Nazev = c[1];
        for (int i = 2; i < c.size(); ++i) {
            // The second section runs to the end of the column, so a value may itself contain '='.
            const QString k = c[i].section(QLatin1Char('='), 0, 0), v = c[i].section(QLatin1Char('='), 1);
            if (k == QStringLiteral("vrstevnice"))
                t->KrokVrstevnic = Cislo(v, kde);
            else
                Fail(kde + QStringLiteral(": unknown terrain option ") + c[i]);
        }
        t->SetIdPrvku(Projekt.Teren.DejVolneIdPrvku());
        Projekt.Teren.Add(t, true);
        fTeren = t;
        // Numbers in "hrana" lines start again from 1 with each terrain.
        fBodyTerenu.clear();
    } else if (co == QStringLiteral("bod") && c.size() >= 4) {
        if (!fTeren) Fail(kde + QStringLiteral(": a point outside a terrain"));
        auto* b = new tBodTerenu(&Projekt);
        b->X = Cislo(c[1], kde);
        b->Y = Cislo(c[2], kde);
        b->Z = Cislo(c[3], kde);
        b->SetIdPrvku(fTeren->Prvky.DejVolneIdPrvku());
        fTeren->Prvky.Add(b, true);
        fBodyTerenu.push_back(b);
    } else if (co == QStringLiteral("hrana") && c.size() >= 3) {
        // an edge between two points, numbered from 1 in their order
        const int i = int(Cislo(c[1], kde)) - 1, j = int(Cislo(c[2], kde)) - 1;
        // Lines count from 1 and the vector from 0: "hrana 1 3" joins entries 0 and 2. A number
        // beyond the points read so far is refused, so both points must stand above their edge,
        // and an edge from a point to itself is refused as well.
        if (!fTeren || i < 0 || j < 0 || i >= int(fBodyTerenu.size()) || j >= int(fBodyTerenu.size()) || i == j)
            Fail(kde + QStringLiteral(": no such points"));
        tBodTerenu* p = fBodyTerenu[size_t(i)];
        tBodTerenu* q = fBodyTerenu[size_t(j)];
        auto* u = new tUseckaTerenu(&Projekt);
        // The edge refers to its points by id and the points to the edge by id. Hence the order:
        // the points already have theirs, the edge gets its own before it is added, and only then
        // is it entered in both points.
        u->b1 = p->IdPrvku();
        u->b2 = q->IdPrvku();
        u->SetIdPrvku(fTeren->Prvky.DejVolneIdPrvku());
        fTeren->Prvky.Add(u, true);
        u->DohledejBody();
        p->PridejUseckuDoSeznamu(u->IdPrvku(), true);
        q->PridejUseckuDoSeznamu(u->IdPrvku(), true);
        u->DoplnTrojuhelniky();
    } else if (co == QStringLiteral("propojit")) {
        if (!fTeren) Fail(kde + QStringLiteral(": no terrain to join"));
        tVolbyPropojeni volby;
        tPrubehPropojeni prubeh;
        // Anything but a finished network stops the whole run, as a sample without it would lack
        // its terrain surface.
        if (PropojVsechnyBody(*fTeren, volby, prubeh) != tVysledekPropojeni::vpHotovo)
            Fail(kde + QStringLiteral(": the terrain cannot be joined"));
        fTeren->PoNacteni();
        fTeren->ZjistiMeze();
    } else if (co == QStringLiteral("slunce") && c.size() >= 3) {
        // the sun of the 3D views: month and time of day, shadows on
        Projekt.Vykres.AktMesic = int16_t(Cislo(c[1], kde));
        // "14:30" gives 14 and 30. Without a colon the second section is empty and Cislo refuses
        // the line.
        Projekt.Stiny.Cas.Hodiny = int16_t(Cislo(c[2].section(QLatin1Char(':'), 0, 0), kde));
        Projekt.Stiny.Cas.Minuty = int16_t(Cislo(c[2].section(QLatin1Char(':'), 1, 1), kde));
        Projekt.Stiny.Akt = true;
    } else if (co == QStringLiteral("sekce") && c.size() >= 3) {
        // an irrigation section and its colour (RRGGBB) in the project's irrigation labelling
        bool ok = false;
        const uint32_t rgb = c[2].toUInt(&ok, 16);
        if (!ok || c[2].size() != 6) Fail(kde + QStringLiteral(": a section colour is six hex digits"));
        // The six digits fill the lower 24 bits and the top byte is set to opaque: "FF8000"
        // becomes 0xFFFF8000.
        Projekt.OznaceniZavlah.PridejBarvuSekce(c[1], 0xFF000000u | rgb);
    } else if (co == QStringLiteral("zobrazit_teren")) {
        // the contours in the plan and the terrain in 3D, the last terrain
        // compared with the first for cut and fill
        Projekt.Vykres.PrubehTerenuVrst = true;
        Projekt.Vykres.Teren3D = true;
        fZobrazitTeren = true;
    } else if (co == QStringLiteral("cisla_rostlin")) {
        Projekt.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
    } else {
        Fail(kde + QStringLiteral(": cannot read the line"));
    }
}

// Builds one element from the columns kind, X, Y and angle, followed by options "key=value",
// outlines or text. The options are applied before the element joins its list, and once more
// afterwards when that list belongs to a sheet.
void tSestaveni::Prvek(const QStringList& c, const QString& kde) {
    const auto druh = Druhy().constFind(c[1]);
    if (druh == Druhy().constEnd()) Fail(kde + QStringLiteral(": unknown element kind ") + c[1]);
    // Owned here until it is handed to the list, so a refusal in any of the columns below frees
    // it.
    std::unique_ptr<tObjektQv> prvek = CreateElementByType(*druh, &Projekt);
    auto* p = dynamic_cast<tPrvekPudorysu*>(prvek.get());
    // A null element ends here too, because dynamic_cast of a null pointer gives null.
    if (!p) Fail(kde + QStringLiteral(": not a plan element"));
    p->X = Cislo(c[2], kde);
    p->Y = Cislo(c[3], kde);
    // Descriptions give degrees, the element holds radians: 90 becomes about 1.5708.
    p->Uhel = Cislo(c[4], kde) * M_PI / 180;
    // The next outline to fill. Each column of vertices takes one, so the first goes to outline 0
    // and the second to outline 1.
    int cara = 0;
    std::vector<std::pair<QString, QString>> volby;
    for (int i = 5; i < c.size(); ++i) {
        const QString sloupec = c[i].trimmed();
        if (sloupec.isEmpty()) continue;
        auto* l = dynamic_cast<tLomenice*>(p);
        const int rovnitko = sloupec.indexOf(QLatin1Char('='));
        // An option needs a key before '=' and no blank within that key. "sirka=3" is an option,
        // while "a = b" has the left part "a " and is read as text.
        if (rovnitko > 0 && !sloupec.left(rovnitko).contains(QLatin1Char(' '))) {
            volby.emplace_back(sloupec.left(rovnitko), sloupec.mid(rovnitko + 1));
            Volba(p, volby.back().first, volby.back().second, kde);
        } else if (auto* t = dynamic_cast<tVolnyText*>(p)) {
            t->Text = sloupec;
        } else if (auto* k = dynamic_cast<tKotaVykresu*>(p)) {
            // the two measured points and a point of the dimension line, relative to X, Y
            const QStringList b = sloupec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (b.size() != 3) Fail(kde + QStringLiteral(": a dimension takes three points"));
            // The index is shifted by one: the two measured points go to slots 1 and 2, and the
            // third, on the dimension line, to slot 0.
            for (int j = 0; j < 3; ++j)
                k->BodyKoty[size_t((j + 1) % 3)] = {Cislo(b[j].section(QLatin1Char(','), 0, 0), kde),
                                                    Cislo(b[j].section(QLatin1Char(','), 1, 1), kde)};
        } else if (l) {
            // the vertices "x,y" of one point chain, relative to X, Y
            tLomenaCara* ch = l->Cara(int16_t(cara));
            if (!ch) Fail(kde + QStringLiteral(": the element has no outline %1").arg(cara));
            // the vertices keep the kind of the element's own (a pond's are curved)
            const uint8_t druhVrcholu = ch->Vrcholy.empty() ? 0 : ch->Vrcholy.front().zp;
            // The outline the element was created with is replaced, not extended. It may be
            // cleared only here, after the kind of its first vertex has been read.
            ch->Vrcholy.clear();
            for (const QString& bod : sloupec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList xy = bod.split(QLatin1Char(','));
                // Exactly one comma is accepted: "3,4" is a vertex, "3" and "3,4,5" are refused.
                // Vertices are separated by blanks, so none may stand around the comma.
                if (xy.size() != 2) Fail(kde + QStringLiteral(": bad vertex ") + bod);
                ch->Vrcholy.push_back({Cislo(xy[0], kde), Cislo(xy[1], kde), druhVrcholu});
            }
            ++cara;
        } else {
            Fail(kde + QStringLiteral(": cannot read ") + sloupec);
        }
    }
    // The id must be set before Add and must come from the same list, for ids are handed out per
    // list.
    prvek->SetIdPrvku(Cil().DejVolneIdPrvku());
    tObjektQv* e = prvek.get();
    // release() gives the element to the list, which leaves prvek empty; e was taken just before
    // for the calls that follow.
    Cil().Add(prvek.release(), true);
    e->Changed(tTypZmeny::chNovy, 0, 0);
    // A new element on a sheet takes the sheet's sizes (a north arrow 30 mm across): what the
    // description gives stands over them.
    if (fList)
        for (const auto& [klic, hodnota] : volby) Volba(e, klic, hodnota, kde);
    // Sent to saved views at the very end, when the angle and all options have their final values.
    if (dynamic_cast<tUlozenyPohled*>(e)) e->Changed(tTypZmeny::chRotace, 0, 0);
}

// Tries the element against one type after another. A branch returns when it knows the key;
// otherwise the search goes on, so an element derived from several of these types can take options
// from each. A key that no branch takes is an error.
void tSestaveni::Volba(tObjektQv* p, const QString& klic, const QString& hodnota, const QString& kde) {
    // A function and not a value, so the text is parsed only by options that expect a number; a
    // name or caption would be refused otherwise.
    const auto cislo = [&] { return Cislo(hodnota, kde); };
    // "sirka" and "vyska" of elements that have a width and a height
    const auto rozmer = [&](double& aSirka, double& aVyska) {
        // The comma operator assigns and then returns true. False means that the key is neither of
        // the two, so the caller goes on with its other options.
        if (klic == QStringLiteral("sirka")) return aSirka = cislo(), true;
        if (klic == QStringLiteral("vyska")) return aVyska = cislo(), true;
        return false;
    };
    if (klic == QStringLiteral("jmeno")) {
        // a name other lines refer to (print areas, views, sections)
        if (auto* r = dynamic_cast<tRamec*>(p))
            r->Nazev = hodnota;
        else if (auto* v = dynamic_cast<tUlozenyPohled*>(p))
            v->Jmeno = hodnota;
        else if (auto* s = dynamic_cast<tPrurezTerenem*>(p))
            s->Oznaceni = hodnota;
        // Prvek gives the element its id after the options have been read, so the id cannot be
        // noted here. The empty key marks this entry as the definition of a name and not a link to
        // one.
        fOdkazy.emplace_back(p, QString(), hodnota);  // registered once the id is known
        return;
    }
    // Changes the vertices present at this moment. An outline that follows in the same line takes
    // its kind from the first vertex it replaces, so the option also works when it stands before
    // the vertices.
    if (auto* l = dynamic_cast<tLomenice*>(p); l && klic == QStringLiteral("zaobleni")) {
        // the outline's vertices curved (1) or straight (0)
        for (int16_t c = 0; c < l->DejPocetCar(); ++c)
            for (tVrchol& v : l->Cara(c)->Vrcholy) v.zp = uint8_t(cislo() != 0);
        return;
    }
    if (auto* r = dynamic_cast<tRostlinneCasti*>(p)) {
        if (klic == QStringLiteral("rostlina")) {
            const int i = Drevina(hodnota);
            // The name must match the bank exactly; a plant that is not there stops the run
            // instead of leaving the element with another plant.
            if (i < 0) Fail(kde + QStringLiteral(": the databank has no ") + hodnota);
            r->r->Rost = int16_t(i);
            return;
        }
        if (klic == QStringLiteral("vek")) return void(r->r->Vek = int16_t(cislo()));
        // Stored as whole hundredths, rounded: 1.25 becomes 125. The height and the limited height
        // below are converted alike.
        if (klic == QStringLiteral("sirka")) return void(r->r->Sirka = int16_t(std::lround(cislo() * 100)));
        if (klic == QStringLiteral("vyska")) return void(r->r->Vyska = int16_t(std::lround(cislo() * 100)));
        // the height the plant is kept at (a clipped hedge or topiary), which limits its width too
        if (klic == QStringLiteral("omezit")) return void(r->r->OmezenaVyska = int16_t(std::lround(cislo() * 100)));
        if (klic == QStringLiteral("cenik")) return void(r->r->Cenik = uint8_t(cislo()));
        if (klic == QStringLiteral("spec")) return void(r->r->Spec = uint8_t(cislo()));
        // The presence of the key is enough and its value is not read, so "stavajici=0" clears the
        // flag as well.
        if (klic == QStringLiteral("stavajici")) return void(r->r->Par &= ~tRostlinaObj::kNovaVysadba);
        if (klic == QStringLiteral("kontrolovat")) {
            // the plant takes part in the check of the protective zones, which the plan marks
            r->r->Par |= tRostlinaObj::kKontrolovat;
            // Set for the whole project, though the option belongs to a single plant.
            Projekt.Vykres.OdlisitChybne = true;
            return;
        }
        // The writable record is requested only inside the inventory options, so a plant without
        // such an option does not ask for one.
        const auto inv = [&]() -> tInventarizaceRostliny& { return r->r->InventarizaceProZapis(); };
        if (klic == QStringLiteral("inv")) return void(inv().InvKod = hodnota);
        if (klic == QStringLiteral("obvod")) return void(inv().ObvodKmene = hodnota);
        if (klic == QStringLiteral("stav")) return void(inv().ZdravotniStavKod = uint8_t(cislo()));
        if (klic == QStringLiteral("zasah")) return void(inv().DoporucenyZasah = hodnota);
        if (klic == QStringLiteral("poznamka")) return void(inv().PoznamkaKInventarizaci = hodnota);
        // the assessment of the inventory: the garden and didactic values as
        // the texts of their lists, the scales by their codes
        auto vSeznamu = [&](const QStringList& seznam) {
            const qsizetype i = seznam.indexOf(hodnota);
            // Position 0 is refused together with -1 for a missing text, so the first entry of a
            // list cannot be chosen. The stored code is the position: the third entry gives 2.
            if (i < 1) Fail(kde + QStringLiteral(": no value ") + hodnota + QStringLiteral(" in the list of ") + klic);
            return uint8_t(i);
        };
        if (klic == QStringLiteral("sad")) return void(inv().SadHodnota = vSeznamu(yySadHodnoty()));
        if (klic == QStringLiteral("did")) return void(inv().DidaktickaHodnota = vSeznamu(yyDidHodnoty()));
        if (klic == QStringLiteral("fyz")) return void(inv().FyziologickeStariKod = uint8_t(cislo()));
        if (klic == QStringLiteral("funkcni")) return void(inv().FunkcniVyznamKod = uint8_t(cislo()));
        if (klic == QStringLiteral("esteticky")) return void(inv().EstetickyVyznamKod = uint8_t(cislo()));
        if (klic == QStringLiteral("nasazeni")) return void(inv().NasazeniKoruny = hodnota);
        if (klic == QStringLiteral("koruna")) return void(inv().PrumerKorunyM = hodnota);
        if (klic == QStringLiteral("bezpecnost")) return void(inv().ProvozniBezpecnost = hodnota);
        if (klic == QStringLiteral("stav_poznamka")) return void(inv().ZdravotniStavPoznamka = hodnota);
        if (klic == QStringLiteral("poskozeni")) {
            // Each letter stands for one kind of damage and absence clears it: "AC" sets the first
            // and the third and clears the second.
            inv().PoskozeniKorenu = hodnota.contains(QLatin1Char('A'));
            inv().PoskozeniKmene = hodnota.contains(QLatin1Char('B'));
            inv().PoskozeniKoruny = hodnota.contains(QLatin1Char('C'));
            return;
        }
        if (klic == QStringLiteral("fotka")) {
            // Named after the inventory code when there is one, so "inv" must stand before "fotka"
            // in the line. Otherwise the running number is used, and the first photo of a project
            // becomes "1.jpg".
            const QString jmeno = QStringLiteral("%1.jpg").arg(r->r->DejInventarizaci().InvKod.isEmpty()
                                                                   ? QString::number(Fotky.size() + 1)
                                                                   : r->r->DejInventarizaci().InvKod);
            // The bytes are kept for the archive, the element gets just a record with the file
            // name. Adding them first makes the size below the photo's number, counted from 1
            // through the whole project.
            Fotky.emplace_back(jmeno, FotkaStromu(hodnota));
            auto f = std::make_unique<tFotografieKPrvku>();
            f->CisloSouboru = int32_t(Fotky.size());
            f->Datum = 46900;  // a spring day of the survey
            f->Popis = hodnota;
            f->NazevSouboru = jmeno;
            r->r->FotografieProZapis().Add(std::move(f));
            return;
        }
    }
    if (auto* z = dynamic_cast<tZavlahaPostrikovac*>(p)) {
        // The model also sets the angle and the radius, so "uhel" and "polomer" must follow
        // "model" in the line to take effect.
        if (klic == QStringLiteral("model")) return PostrikovacZKatalogu(*z, hodnota, kde);
        if (klic == QStringLiteral("sekce")) return void(z->Sekce = hodnota);
        if (klic == QStringLiteral("uhel")) return void(z->UhelPostrikovace = cislo());
        if (klic == QStringLiteral("polomer")) return void(z->Polomer = cislo());
    }
    if (auto* z = dynamic_cast<tZavlahaPotrubi0*>(p)) {
        if (klic == QStringLiteral("sekce")) return void(z->Sekce = hodnota);
        if (klic == QStringLiteral("prumer")) return void(z->PrumerPotrubi = cislo());
    }
    if (auto* t = dynamic_cast<tVolnyText*>(p)) {
        if (klic == QStringLiteral("velikost")) return void(t->Velikost = cislo());
        if (klic == QStringLiteral("tucne")) return void(t->Tucne = true);
    }
    if (auto* r = dynamic_cast<tRamec*>(p); r && rozmer(r->Sirka, r->Vyska)) return;
    if (auto* o = dynamic_cast<tOblastTiskuVTisku*>(p)) {
        // Only noted here. Dokonci looks the name up, so the print area may be described further
        // down than the sheet that shows it; "pohled" and "prurez" below work the same way.
        if (klic == QStringLiteral("oblast")) return void(fOdkazy.emplace_back(p, klic, hodnota));
        if (klic == QStringLiteral("meritko")) return void(o->Meritko = cislo());
        if (rozmer(o->SirkaMm, o->VyskaMm)) return;
    }
    if (auto* v = dynamic_cast<tPohledVTisku*>(p)) {
        if (klic == QStringLiteral("pohled")) return void(fOdkazy.emplace_back(p, klic, hodnota));
        if (klic == QStringLiteral("mesic")) return void(v->VlastniMesic = int16_t(cislo()));
        if (rozmer(v->Sirka, v->Vyska)) return;
    }
    if (auto* s = dynamic_cast<tPrurezTerenemVTisku*>(p)) {
        if (klic == QStringLiteral("prurez")) return void(fOdkazy.emplace_back(p, klic, hodnota));
        if (rozmer(s->Sirka, s->Vyska)) return;
    }
    if (auto* v = dynamic_cast<tPohledPerspektiva*>(p)) {
        if (klic == QStringLiteral("oko")) return void(v->DataPohledu.StredZ = cislo());
        if (klic == QStringLiteral("sklon")) return void(v->DataPohledu.SetSklonPohledu(cislo()));
        if (klic == QStringLiteral("zorny_uhel")) return void(v->DataPohledu.SetZornyUhel(cislo()));
    }
    if (auto* v = dynamic_cast<tPohledAxonometrie*>(p)) {
        if (klic == QStringLiteral("nadhled")) return void(v->DataPohledu.SetNadhled(cislo()));
        if (klic == QStringLiteral("otoceni")) return void(v->DataPohledu.Otoceni = cislo());
        if (klic == QStringLiteral("meritko")) return void(v->DataPohledu.SetMeritko(cislo()));
    }
    if (auto* b = dynamic_cast<tPopisovePole*>(p)) {
        // a field of the title block by its number (0 authorised ... 17 annex number)
        bool ok = false;
        // For "pole3" the part from the fourth character on is "3". A shorter key leaves an empty
        // text, which clears ok, and the prefix is tested before the number is used.
        const int pole = klic.mid(4).toInt(&ok);
        if (klic.startsWith(QStringLiteral("pole")) && ok && pole >= 0 && pole < kPocetPoliPopisovehoPole)
            return void(b->BunkyObj.Bunka(pole, 2).Text = hodnota);
    }
    if (auto* s = dynamic_cast<tSeverka*>(p); s && klic == QStringLiteral("prumer")) return void(s->Prumer = cislo());
    if (auto* l = dynamic_cast<tVlozenaLegenda*>(p); l && klic == QStringLiteral("sloupce")) {
        // the column kinds shown, in their order: "1,2,3,5,6"
        l->PovoleneSloupce.fill(false);
        // All columns were switched off above, so just the listed ones remain. They are flags:
        // "3,1" gives the same result as "1,3".
        for (const QString& d : hodnota.split(QLatin1Char(','))) {
            bool ok = false;
            const int druh = d.trimmed().toInt(&ok);
            if (!ok || druh < 1 || druh > int(l->PovoleneSloupce.size()))
                Fail(kde + QStringLiteral(": no column kind ") + d);
            // Kinds count from 1 and slots from 0, so kind 1 sets slot 0.
            l->PovoleneSloupce[size_t(druh - 1)] = true;
        }
        // Has to follow the loop, as the content is prepared for the columns switched on by then.
        l->PripravObsahSloupcu();
        return;
    }
    if (auto* m = dynamic_cast<tMeritko*>(p); m && klic == QStringLiteral("meritko"))
        return void(m->PouzitMeritko = cislo());
    if (auto* s = dynamic_cast<tIngSite*>(p); s && klic == QStringLiteral("ochranne_pasmo")) {
        s->StdOchrPasmo = false;
        s->OchrPasmo = cislo();
        return;
    }
    if (auto* k = dynamic_cast<tKresleniKruznice*>(p); k && klic == QStringLiteral("polomer"))
        return void(k->Polomer = cislo());
    if (auto* k = dynamic_cast<tKresleniKruhovyOblouk*>(p)) {
        if (klic == QStringLiteral("polomer")) return void(k->Polomer = cislo());
        if (klic == QStringLiteral("od")) return void(k->PocatecniUhelDeg = cislo());
        if (klic == QStringLiteral("do")) return void(k->KoncovyUhelDeg = cislo());
    }
    if (auto* u = dynamic_cast<tKresleniUsecka*>(p); u && klic == QStringLiteral("konec")) {
        // The line starts at the element's own X, Y, so the value gives the end alone:
        // "konec=5,2.5".
        u->ZacatekX = 0, u->ZacatekY = 0;
        u->KonecX = Cislo(hodnota.section(QLatin1Char(','), 0, 0), kde);
        u->KonecY = Cislo(hodnota.section(QLatin1Char(','), 1, 1), kde);
        return;
    }
    if (auto* o = dynamic_cast<tObrazekVProjektu*>(p)) {
        if (klic == QStringLiteral("obraz")) {
            // The value is both the caption and the source of the colours, so the same text gives
            // the same picture as in a "fotka" option.
            o->VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, FotkaStromu(hodnota));
            return;
        }
        if (rozmer(o->Sirka, o->Vyska)) return;
    }
    if (auto* k = dynamic_cast<tVlozenyPrvekDxf*>(p); k && klic == QStringLiteral("vyrobek")) {
        // a product of the delivered catalogue: "<maker>/<product code>"
        k->IdVyrobce = hodnota.section(QLatin1Char('/'), 0, 0);
        // Everything after the first slash belongs to the product code: "a/b/c" is maker "a" and
        // product "b/c".
        k->IdVyrobku = hodnota.section(QLatin1Char('/'), 1);
        return;
    }
    if (auto* o = dynamic_cast<tVlozenyObrazek3D*>(p); o && klic == QStringLiteral("obraz"))
        return void(o->ObrazekInterniId = int32_t(cislo()));
    if (auto* r = dynamic_cast<tRuianParcela*>(p); r && klic == QStringLiteral("cislo"))
        return void(r->CisloPozemku = hodnota);
    // The message shows the display name of the kind, because a key may be valid for one kind and
    // unknown to another.
    Fail(kde + QStringLiteral(": unknown option %1 of %2")
                   .arg(klic, ElementKindDisplayName(int16_t(p->WhoAmI(nullptr, nullptr)))));
}

// Copies a catalogue entry into the sprinkler. Values set earlier in the line are overwritten
// wherever the entry has its own.
void tSestaveni::PostrikovacZKatalogu(tZavlahaPostrikovac& z, const QString& aVyrobek, const QString& kde) {
    // "<maker>/<model>" of the delivered catalogue, taken over as the
    // sprinkler dialog takes a chosen entry
    const QString vyrobce = aVyrobek.section(QLatin1Char('/'), 0, 0), model = aVyrobek.section(QLatin1Char('/'), 1);
    const tZavlahyDbPostrikovac* k = nullptr;
    // Ends at the first entry where both maker and model match exactly.
    for (int i = 0; i < ZavlahyDb().Count() && !k; ++i)
        if (ZavlahyDb()[i]->fVyrobce == vyrobce && ZavlahyDb()[i]->fModel == model) k = ZavlahyDb()[i];
    if (!k) Fail(kde + QStringLiteral(": the sprinkler catalogue has no ") + aVyrobek);
    z.Vyrobce = k->fVyrobce;
    z.Model = k->fModel;
    z.Popis = k->fPopis;
    z.Typ = k->fTyp;
    z.Zavit = k->fZavit;
    // A negative number in the catalogue leaves the sprinkler's present value as it is; zero
    // counts as a value and is taken over.
    auto prevezmi = [](double& aKam, double h) {
        if (h >= 0) aKam = h;
    };
    prevezmi(z.PolomerOd, k->fPolomerOd);
    prevezmi(z.PolomerDo, k->fPolomerDo);
    prevezmi(z.Polomer, k->Polomer());
    prevezmi(z.UhelOd, k->fUhelOd);
    prevezmi(z.UhelDo, k->fUhelDo);
    // The larger limit becomes the working angle: 90 to 210 gives 210. When both are negative the
    // sprinkler keeps its angle.
    prevezmi(z.UhelPostrikovace, std::max(k->fUhelOd, k->fUhelDo));
    prevezmi(z.Sirka, k->fSirka);
    prevezmi(z.Delka, k->fDelka);
    // Of these ranges too the larger end is taken, but without the test for a negative value.
    z.Tlak = std::max(k->fTlakOd, k->fTlakDo);
    z.Prutok = std::max(k->fPrutokOd, k->fPrutokDo);
    z.Vysuv = std::max(k->fVysuvOd, k->fVysuvDo);
    prevezmi(z.PrumerPotrubi, k->fPrumerPotrubi);
    z.Cena = k->fCena;
    // Called last, when both the limits and the values within them have been taken over.
    z.ZkontrolujDataPodleLimitu();
}

// Goes through fOdkazy twice, so a link may stand before the name it refers to. A name given to
// two elements leads to the one entered later. The plan window comes last because it needs every
// element in place.
void tSestaveni::Dokonci() {
    // names first, then the links to them
    for (auto& [p, klic, jmeno] : fOdkazy)
        if (klic.isEmpty()) fJmena.insert(jmeno, p->IdPrvku());
    for (auto& [p, klic, jmeno] : fOdkazy) {
        if (klic.isEmpty()) continue;
        // The line number is no longer known at this point, so an error names just the description
        // file.
        const int32_t id = IdPodleJmena(jmeno, fSoubor);
        if (auto* o = dynamic_cast<tOblastTiskuVTisku*>(p)) o->CisloRamce = id;
        if (auto* v = dynamic_cast<tPohledVTisku*>(p)) v->CisloPohledu = id;
        if (auto* s = dynamic_cast<tPrurezTerenemVTisku*>(p)) s->CisloPrurezuTerenem = id;
    }
    if (fZobrazitTeren && Projekt.Teren.Count() > 0) {
        // The last terrain is shown and the first is the one it is compared with. With a single
        // terrain both indices are 0.
        Projekt.Vykres.AktTerenIndex = int16_t(Projekt.Teren.Count() - 1);
        Projekt.Vykres.VychoziTerenIndex = 0;
        // its terrain window opens on the cut and fill against the first
        if (fTeren) fTeren->Zobrazit2D.ZobrazitVykopy = true;
    }
    // Runs after the last element has been added; the plant numbers are computed once the plant
    // list is up to date.
    Projekt.AktualizovatSeznamRostlin();
    Projekt.CislaRostlinProjektu().PrepocitejCislaRostlin();
    PudorysCelehoNavrhu();
}

void tSestaveni::PudorysCelehoNavrhu() {
    // The sample opens with its whole design in the plan window: about
    // 1250 x 620 pixels of a 96 dpi screen, at the next standard scale.
    const tObalka o = Projekt.VsechnyPrvky.DejObalkuVsech();
    // The envelope covers the elements of the plan and not those on the sheets. The record stays
    // owned here until it is moved into the project's windows at the end.
    auto z = std::make_unique<tZaznamOkna>();
    z->StavOkna = 2;
    z->Okno.CisloOkna = 1;
    // The window is placed by its middle, so this is the centre of the envelope.
    z->Okno.PosunX = (o.x1 + o.x2) / 2;
    z->Okno.PosunY = (o.y1 + o.y2) / 2;
    // 96 pixels to an inch of 0.0254 m, about 3780 pixels to a metre of screen.
    const double pixeluNaMetr = 96 / 0.0254;
    // The scale at which the tighter direction just fits. A design of 125 x 40 m needs 0.1 m per
    // pixel in width and 0.065 in height; the larger, 0.1, times 3780 gives a scale of about
    // 1:378.
    const double potreba = std::max((o.x2 - o.x1) / 1250, (o.y2 - o.y1) / 620) * pixeluNaMetr;
    // Stands when no standard scale is large enough for the design; it needs at least 22 entries
    // in the table.
    z->Okno.Meritko = kStandardniMeritka[21];
    // Stops at the first scale that reaches the need, which is the tightest fit as long as the
    // table ascends.
    for (double m : kStandardniMeritka)
        if (m >= potreba) {
            z->Okno.Meritko = m;
            break;
        }
    // New 3D windows start from the project's last 3D views: the axonometry
    // over the middle of the design at the plan's scale, the walk from a
    // point south of it looking north at eye height.
    Projekt.LastAxonDataObj.StredX = z->Okno.PosunX;
    Projekt.LastAxonDataObj.StredY = z->Okno.PosunY;
    Projekt.LastAxonDataObj.SetMeritko(z->Okno.Meritko);
    Projekt.LastPerspDataObj.StredX = z->Okno.PosunX;
    // Half the depth of the design below its lower edge: for y from 0 to 40 the viewer stands at
    // -20.
    Projekt.LastPerspDataObj.StredY = o.y1 - 0.5 * (o.y2 - o.y1);
    Projekt.LastPerspDataObj.StredZ = 1.7;
    Projekt.LastPerspDataObj.Otoceni = 0;
    // After the move z is empty, so everything read from the window record has to come before this
    // line.
    Projekt.fOkna.Okna.push_back(std::move(z));
}

// An unknown name stops the run, so no link is left pointing at nothing. Valid only after the
// first loop of Dokonci has filled fJmena.
int32_t tSestaveni::IdPodleJmena(const QString& jmeno, const QString& kde) const {
    const auto i = fJmena.constFind(jmeno);
    if (i == fJmena.constEnd()) Fail(kde + QStringLiteral(": nothing is named ") + jmeno);
    return *i;
}

// Reads a whole description into u, which must be new, because the lines add to what it holds.
void Sestav(const QString& aSoubor, tSestaveni& u) {
    QFile f(aSoubor);
    // Text mode turns CR LF into LF; a carriage return would otherwise stay at the end of the last
    // column.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(QStringLiteral("cannot read ") + aSoubor);
    int cislo = 0;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Counted before blank lines and remarks are skipped, so the number in a message is the
        // line's number in the file.
        ++cislo;
        // A remark needs '#' as the very first character. With a blank before it the line goes to
        // Radek and is refused as unreadable.
        if (radek.trimmed().isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
        u.Radek(radek, aSoubor + QLatin1Char(':') + QString::number(cislo));
    }
    // Without this name there is nothing to call the entries of the sample, all of which are
    // derived from it.
    if (u.Soubor.isEmpty()) Fail(aSoubor + QStringLiteral(": no entry name"));
    u.Dokonci();
    u.Projekt.NazevSouboru = u.Soubor;
}

/// The plant elements resolve their plants in the bank the generator reads.
class tSluzbyBanky : public iSluzbyRostlin {
public:
    // Holds a reference, so the bank must exist for as long as this service is installed.
    explicit tSluzbyBanky(const tDreviny& aBanka) : fBanka(aBanka) {}
    const tDreviny* Banka() const override { return &fBanka; }

private:
    const tDreviny& fBanka;
};

}  // namespace

int main(int argc, char** argv) {
    // The archive's entry times are written as local DOS times: in the same
    // zone on every machine, the archive is the same wherever it is built.
    qputenv("TZ", "UTC0");
    // Makes the C library take up the TZ value set just above; it has to happen before any entry
    // time is converted.
    tzset();
    QGuiApplication app(argc, argv);  // the photos are painted with text
    if (argc != 4) {
        std::fprintf(stderr, "usage: sample_generator <descriptions folder> <plant databank> <output archive>\n");
        return 2;
    }
    try {
        // Declared before the services that refer to it, and therefore destroyed after them.
        const tDreviny banka(QString::fromLocal8Bit(argv[2]));
        // the delivered sprinkler catalogue beside the bank, for the samples' sprinklers
        ZavlahyDb().Nacti(QFileInfo(QString::fromLocal8Bit(argv[2]))
                              .dir()
                              .filePath(QString::fromLatin1(tZavlahyDbPostrikovace::kSoubor)));
        // Both services and the element kinds must be in place before the first description is
        // read, since creating the elements and resolving their plants depend on them.
        InstalujRostlinneSluzbyProjektu(&banka);
        tSluzbyBanky sluzby(banka);
        InstalujSluzbyRostlin(&sluzby);
        InstalujVsechnyDruhyPrvku();
        const QDir slozka(QString::fromLocal8Bit(argv[1]));
        // Collects the entries of all samples in memory; their order here is the order handed to
        // the archive.
        std::vector<std::pair<QString, QByteArray>> polozky;
        // Sorted by name, as the order in which a file system lists a folder may differ between
        // machines and would change the archive.
        for (const QString& jmeno : slozka.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            // A new object for each description, so no open sheet, terrain or name carries over
            // from one sample to the next.
            tSestaveni u(slozka.filePath(jmeno), banka);
            Sestav(slozka.filePath(jmeno), u);
            tMemoryStream s;
            u.Projekt.Put(s);
            polozky.emplace_back(u.Soubor, s.Data());
            // The last four characters, the extension, are replaced: "garden.prj" gets its
            // description in "garden.txt".
            polozky.emplace_back(u.Soubor.left(u.Soubor.size() - 4) + QStringLiteral(".txt"),
                                 StringToWindows1250(u.Popis));
            // the photos beside the project, in a folder of the sample's name
            const QString slozka = u.Soubor.left(u.Soubor.size() - 4) + QLatin1Char('/');
            // slozka is here the sample's folder inside the archive and hides the source folder of
            // the same name: photo "1.jpg" of "garden.prj" becomes "garden/1.jpg".
            for (auto& [soubor, data] : u.Fotky) polozky.emplace_back(slozka + soubor, data);
        }
        // QSaveFile writes to a temporary file and puts it in place on commit. As the archive is
        // opened after all samples are built, a failing description leaves the former archive as
        // it was.
        QSaveFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly)) Fail(QStringLiteral("cannot write ") + out.fileName());
        out.write(VytvorZip(polozky));
        // commit() also returns false when an earlier write failed, so the result of write() needs
        // no test of its own.
        if (!out.commit()) Fail(QStringLiteral("cannot write ") + out.fileName());
        // Taken out again before sluzby and banka are destroyed at the end of this block; the
        // installed pointers would dangle otherwise.
        InstalujSluzbyRostlin(nullptr);
        InstalujRostlinneSluzbyProjektu(nullptr);
    } catch (const std::exception& e) {
        // Reached by every refusal of a description as well, for Fail throws; the message then
        // carries the file and, for a single line, its number.
        std::fprintf(stderr, "sample_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
