// Writes the seed inputs of the fuzz targets with the program's own writers:
//   fuzz_seed_writer <tests/fuzz/corpus>
// Each file is small: a project per element kind (every kind registered at
// start-up, at a plan position, polylines with a few vertices), the same
// elements as clipboard payloads, and one or two files of each data file.
// The ".pat", ".lin" and "Quv.ini" seeds are text kept in the corpus itself.
// It also writes the reproducers of the drawing faults found by fuzzing
// (values the project reader once let through) into ../regressions/.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <limits>
#include <memory>

#include "core/stream.h"
#include "core/used_colours.h"
#include "canvas/material.h"
#include "canvas/user_textures.h"
#include "document/area_hatching.h"
#include "document/drawing_settings.h"
#include "document/element_core_state.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "document/used_hatchings.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/slope_hatching.h"
#include "elements/built/path.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/tree_snapshots.h"
#include "fuzz_support.h"
#include "geodata/wms_servers.h"
#include "plantdb/own_photo_files.h"
#include "platform/zip_archive.h"
#include "plantdb/photo_atlas_files.h"
#include "plantdb/plant_photo_sources.h"
#include "shell/single_instance.h"
#include "support/inventory_sheet.h"
#include "plantlook/tree_model_nodes.h"
#include "plantdb/national_names.h"
#include "plantdb/user_notes.h"
#include "pricelists/price_lists.h"
#include "platform/clipboard.h"
#include "shell/config.h"
#include "support/plant_bank_fixture.h"

namespace {

// Builds small objects in memory, serialises them with the program's writers and stores the
// results in one sub-folder of gKam per kind of input. main sets gKam before it calls a generator,
// because every output path starts with it. Writers that return bytes or fill a stream go through
// Zapis, and writers that open a file themselves get a path from Soubor. Where a writer chooses or
// needs a place of its own, the file is made first and its bytes are then read back and copied
// into the corpus.
QString gKam;

// Creates the sub-folder as a side effect, so the path can go straight to a writer that opens the
// file itself. An empty name gives the folder path with a trailing slash, which the user textures
// below rely on.
QString Soubor(const char* cil, const QString& jmeno) {
    const QString slozka = gKam + QLatin1Char('/') + QString::fromUtf8(cil);
    QDir().mkpath(slozka);
    return slozka + QLatin1Char('/') + jmeno;
}

// Replaces a file left by an earlier run. A failed open or a short write count ends the whole
// program through qFatal instead of leaving the seed out unnoticed.
void Zapis(const char* cil, const QString& jmeno, const QByteArray& b) {
    QFile f(Soubor(cil, jmeno));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
}

/// A new element of the kind at a plan position; polylines get a square.
tObjektQv* NovyPrvek(uint16_t kod, tProjekt& p) {
    // The smart pointer owns the element while it is being set up, so an exception from the calls
    // below frees it. A kind that cannot be created gives nullptr, which both callers skip.
    std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &p);
    if (!e) return nullptr;
    e->SetX(1.5);
    e->SetY(2.5);
    // The cast picks out the polylines at run time; other kinds keep the shape they were created
    // with. The square has sides of 2 and four vertices, and the first one is not repeated at the
    // end.
    if (auto* l = dynamic_cast<tLomenice*>(e.get())) {
        const tVrchol v[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        l->VytvorCaru(4, v, 0);
    }
    // From here the pointer is raw: both callers pass it to the VsechnyPrvky list of the project
    // the element was created for.
    return e.release();
}

QByteArray Projekt(tProjekt& p) {
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

void Projekty() {
    {
        tProjekt p;
        Zapis("project_open", QStringLiteral("empty.prj"), Projekt(p));
    }
    // Collects a second element of each kind over the whole loop and is written once after it.
    tProjekt vse;
    // The counter is wider than the 16-bit kind code on purpose: a uint16_t would wrap from 65535
    // to 0, stay below 65536 and never end the loop. Code 0 is not tried.
    for (uint32_t kod = 1; kod < 65536; ++kod) {
        if (!IsElementTypeRegistered(uint16_t(kod))) continue;
        // The try block sits inside the loop, so a kind that throws loses only its own remaining
        // steps. If the copy to the clipboard throws, for example, the kind's project file is
        // already written, but its payload is missing and it does not reach every_kind.prj.
        try {
            tProjekt p;
            tObjektQv* e = NovyPrvek(uint16_t(kod), p);
            if (!e) continue;
            p.VsechnyPrvky.Add(e, true);
            Zapis("project_open", QStringLiteral("kind_%1.prj").arg(kod), Projekt(p));
            // The same element as the clipboard holds it after a copy.
            p.Vyber.Add(e, false);
            // Copying takes no element argument: it works from the selection filled just above,
            // and the payload is then fetched back from the clipboard under the format name for
            // elements.
            p.SchrankaProjektu().CopyToClipboard();
            Zapis("clipboard_elements", QStringLiteral("kind_%1.bin").arg(kod),
                  Clipboard().Bytes(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky))));
            p.Vyber.Clear();
            // A new element is made instead of reusing e, because e was created for p, and p is
            // destroyed at the end of this pass.
            if (tObjektQv* d = NovyPrvek(uint16_t(kod), vse)) vse.VsechnyPrvky.Add(d, true);
        } catch (const std::exception& ex) {
            // Reported on stderr only; the loop goes on and the exit code stays 0.
            std::fprintf(stderr, "kind %u: %s\n", kod, ex.what());
        }
    }
    Zapis("project_open", QStringLiteral("every_kind.prj"), Projekt(vse));
}

void DatoveSoubory() {
    const QString tmp = FuzzFolder();
    Zapis("plant_databank", QStringLiteral("two_plants.dat"),
          TestBankBytes({TestPlant(1, 0, "Acer campestre", "javor babyka"),
                         TestPlant(2, 0, "Aster novi-belgii", "hvězdnice", 10)}));
    {
        // Two contrasting records: the first has a number and a text, the second has group, number
        // and author but no text.
        tVlastniUdajeORostlinach n;
        auto a = std::make_unique<tVlastniUdajORostline>();
        a->Cislo = 1;
        a->Popis = QStringLiteral("Stříhat v březnu.");
        n.WriteItem(std::move(a));
        auto b = std::make_unique<tVlastniUdajORostline>();
        b->Skupina = 10;
        b->Cislo = 2;
        b->Zadal = 3;
        n.WriteItem(std::move(b));
        // This is the list's own member, which opens the path itself, not the Zapis function of
        // this program.
        n.Zapis(Soubor("user_notes", QStringLiteral("two_notes.dat")));
    }
    {
        tSpecifikaceList sp;
        tSpecifikaceObj k;
        k.Zkratka = QStringLiteral("K2");
        k.Nazev = QStringLiteral("kontejner 2 l");
        k.Ztratne = 300;
        sp.Pridej(k);
        Zapis("delivery_forms", QStringLiteral("two_delivery_forms.dat"), sp.Bajty());
        tCeniky c;
        auto cenik = std::make_unique<tCenik>();
        cenik->Jmeno = QStringLiteral("Školka");
        cenik->Zkratka = QStringLiteral("ŠL");
        cenik->PorizNaklady = 500;
        tPolozkaCeniku a;
        a.Rost = 1;
        a.Spec = 1;
        a.vOd = 40;
        a.vDo = 60;
        a.Cena = 8900;
        a.PocetKulu = 1;
        a.DelkaKulu = 2;
        a.Jama = 60;
        cenik->Pridej(a);
        // The second item reuses the first and changes only Rost and Spec, so it repeats the range
        // 40 to 60 and the price 8900.
        a.Rost = 2;
        a.Spec = 0;
        cenik->Pridej(a);
        c.Pridej(std::move(cenik));
        Zapis("price_lists", QStringLiteral("one_price_list.dat"), c.Bajty());
    }
    {
        // These names are written through an object opened on a folder, so the file is made in the
        // private folder and copied into the corpus afterwards.
        const QString slozka = tmp + QStringLiteral("seed-names");
        QDir().mkpath(slozka);
        tNarodniUdaje u;
        u.Otevri(quvCestina, slozka);
        tNarodniUdajeRec r;
        r.Cislo = 1;
        const QByteArray nazev("javor babyka");
        // The name is stored with its length in front: "javor babyka" has 12 bytes, so they fill
        // places 1 to 12 and place 0 gets 12. The text is plain ASCII, so its bytes are the same
        // in Windows-1250.
        std::copy(nazev.begin(), nazev.end(), r.Nazev_Win1250.begin() + 1);
        r.Nazev_Win1250[0] = uint8_t(nazev.size());
        u.ZapisUdaje(r);
        r.Cislo = 2;
        u.ZapisUdaje(r);
        // The writer is closed before a separate QFile reads the same file.
        u.Zavri();
        QFile f(SouborNarodnichUdaju(slozka, quvCestina));
        f.open(QIODevice::ReadOnly);
        Zapis("national_names", QStringLiteral("two_names.dat"), f.readAll());
    }
    {
        tZnacky z;
        // A kind for which VytvorZnacku gives nothing is left out, so the file holds at most three
        // symbols.
        for (int druh = 1; druh <= 3; ++druh)
            if (auto zn = VytvorZnacku(tTypZnacky(druh))) z.push_back(std::move(zn));
        z.Zapis(Soubor("symbol_library", QStringLiteral("three_kinds.dat")));
        tZnacky prazdna;
        prazdna.Zapis(Soubor("symbol_library", QStringLiteral("empty.dat")));
    }
    {
        tConfig c;
        tMemoryStream s;
        c.Put(s);
        Zapis("config", QStringLiteral("defaults.dat"), s.Data());
    }
    {
        tPouziteSrafy s;
        tSrafovaniVPudoryseObj a;
        s.PridejPouziteSrafy(&a);
        s.TryToWrite(Soubor("used_hatchings", QStringLiteral("one.dat")));
    }
    {
        tVykres v;
        v.SaveToFile(Soubor("drawing_settings", QStringLiteral("defaults.dat")));
    }
    {
        tPouziteBarvy b;
        // The two colours are added with different argument types, a TAlphaColor and a uint8_t;
        // the explicit types keep these two forms apart.
        b.PridejBarvu(TAlphaColor(0xFF336699u));
        b.PridejBarvu(uint8_t(3));
        b.TryToWrite(Soubor("used_colours", QStringLiteral("two.dat")));
    }
    {
        tPouziteMaterialy m;
        m.DoplnNaPocet();
        m.TryToWrite(Soubor("materials", QStringLiteral("palette.dat")));
    }
    {
        // Has to come before Uloz, which is given a bare file name and no folder.
        SetSlozkaVlastnichTextur(Soubor("user_textures", QString()));
        tDefiniceVlastnichTextur t;
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Kategorie = QStringLiteral("Dlažba");
        d->Nazev = QStringLiteral("Žula");
        d->Soubor = QStringLiteral("zula.jpg");
        d->SirkaM = 0.5;
        d->VyskaM = 0.25;
        // A constant identifier, so repeated runs do not differ in it.
        d->SetUid(QByteArray(20, '\x11'));
        t.Add(std::move(d));
        t.Uloz(QStringLiteral("one_texture.dat"));
    }
}

/// A project of one element, written as the regression reproducer.
template <class T, class F>
void Reprodukce(const char* jmeno, F&& nastav) {
    // The callback changes the element directly, before it joins the project, so the odd values
    // reach the file without passing through a reader.
    tProjekt p;
    auto* e = new T(&p);
    nastav(*e);
    p.VsechnyPrvky.Add(e, true);
    // The target lies beside the corpus folder, not in it: for tests/fuzz/corpus it is
    // tests/fuzz/regressions/project_draw.
    QDir().mkpath(gKam + QStringLiteral("/../regressions/project_draw"));
    QFile f(gKam + QStringLiteral("/../regressions/project_draw/") + QString::fromUtf8(jmeno));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", jmeno);
    f.write(Projekt(p));
}

/// The files of the readers fuzzed since: written by the program's writers
/// (the text ones and the delivered files are kept in the corpus itself).
void DalsiDatoveSoubory() {
    const QString tmp = FuzzFolder();
    {
        // The list is given its file in the constructor and saves there, so it works in the
        // private folder and the result is read back through Soubor().
        tWmsServeryInfo w(tmp + QStringLiteral("WmsSrvrs.dat"));
        auto a = std::make_unique<tWmsServerInfo>();
        a->Nazev = QStringLiteral("Katastrální mapa");
        a->Adresa = QStringLiteral("https://example.org/wms");
        a->Poznamka = QStringLiteral("parcely");
        w.Pridej(std::move(a));
        // A server left as constructed, next to one with all three texts filled in.
        w.Pridej(std::make_unique<tWmsServerInfo>());
        w.UlozDoSouboru();
        QFile f(w.Soubor());
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(w.Soubor()));
        Zapis("wms_servers", QStringLiteral("two_servers.dat"), f.readAll());
    }
    {
        tPripojeneFotky f(QStringLiteral("Vlastní"), true);
        tFotka a;
        // This path starts with tmp, the folder also passed to BajtyFotekVlastnich, while the
        // second photo lies elsewhere; the writer thus meets a photo inside its base folder and
        // one outside it.
        a.Soubor = tmp + QStringLiteral("fotky/lipa.jpg");
        a.Popis = QStringLiteral("Lípa v zimě");
        a.RostlinaCislo = 7;
        f.AddItem(a);
        tFotka b;
        b.Soubor = QStringLiteral("/jinde/buk.jpg");
        b.RostlinaSkupina = 10;
        b.RostlinaCislo = 2;
        b.RostlinaZadal = 3;
        f.AddItem(b);
        Zapis("photo_sets", QStringLiteral("own_photos.dat"), BajtyFotekVlastnich(f, tmp));
        tAdresareFotek adresare;
        adresare.Polozky.push_back({0, 1, QStringLiteral("D:\\\\Atlas\\\\Jehlicnany\\\\")});
        adresare.Polozky.push_back({2, 3, QStringLiteral("D:\\\\Atlas\\\\Sisky\\\\")});
        tMemoryStream m;
        adresare.Put(m);
        Zapis("photo_sets", QStringLiteral("atlas_folders.dat"), m.Data());
    }
    {
        // computed trees: no nodes, and a trunk with two branches
        const auto zapis = [](const tModelStromuJedinec& j, const char* jmeno) {
            // The header has to precede the model in the stream. Its length is given explicitly
            // because it contains zero bytes: read as a C string it would stop after 4 of its 10
            // bytes.
            tMemoryStream m;
            m.Write("MC0\x1A\0\0\0\0\0\0", 10);
            j.Put(m);
            Zapis("tree_model", QString::fromUtf8(jmeno), m.Data());
        };
        tModelStromuJedinec prazdny;
        zapis(prazdny, "empty.mc0");
        tModelStromuJedinec j;
        // Four nodes in three levels: the trunk holds a node at 40, and that one holds two ends at
        // 70 and 75. Each is made with new and handed to its parent; nothing here deletes them.
        auto* kmen = new tModelStromuUzel(0, 0, 0);
        auto* vetev = new tModelStromuUzel(0, 0, 40);
        vetev->PridejUzel(new tModelStromuUzel(10, 0, 70));
        vetev->PridejUzel(new tModelStromuUzel(-8, 5, 75));
        kmen->PridejUzel(vetev);
        j.PridejUzelKeKoreni(kmen);
        zapis(j, "three_branches.mc0");
    }
    {
        // a snapshot of a small picture (the reader keeps only full-size ones)
        tModelStromuSnimek s;
        s.fHash = QByteArrayLiteral("seed");
        s.fBazeKmeneX = 0.5f;
        s.fSirkaVObrazku = 0.8f;
        s.fVyskaVObrazku = 1;
        // A QImage made from a size has undefined pixels, so the fill below is needed for the
        // snapshot to have the same content on every run.
        s.fObrazek = QImage(8, 8, QImage::Format_ARGB32);
        s.fObrazek.fill(QColor(40, 120, 30, 200));
        s.UlozDoSouboru();
        QFile f(s.Soubor());
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(s.Soubor()));
        Zapis("tree_snapshot", QStringLiteral("small.mcc"), f.readAll());
    }
    // Covers an option, a relative file name and an absolute path in one block; the block after it
    // is the case with no parameters.
    Zapis("single_instance_block", QStringLiteral("two_projects.bin"),
          BlokParametru({QStringLiteral("/C"), QStringLiteral("zahrada.prj"), QStringLiteral("/tmp/park.prj")}));
    Zapis("single_instance_block", QStringLiteral("none.bin"), BlokParametru({}));
    {
        const QString xlsx = tmp + QStringLiteral("inventura.xlsx");
        if (!ZapisInventarniList(xlsx, {InventarniStrom(1), InventarniStrom(2)})) qFatal("cannot write the sheet");
        QFile f(xlsx);
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read the sheet");
        Zapis("inventory_spreadsheet", QStringLiteral("two_trees.xlsx"), f.readAll());
        // the same kind of sheet as an OpenDocument spreadsheet: repeated
        // rows and cells, a formula, a date, text with marks of spaces
        Zapis("inventory_spreadsheet", QStringLiteral("two_trees.ods"),
              VytvorZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                         {QStringLiteral("content.xml"),
                          "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                          "<office:spreadsheet><table:table><table:table-row><table:table-cell "
                          "office:value-type=\"string\"><text:p>Poř. číslo</text:p></table:table-cell>"
                          "<table:table-cell office:value-type=\"string\"><text:p>Název<text:s text:c=\"2\"/>taxonu"
                          "</text:p></table:table-cell></table:table-row><table:table-row "
                          "table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
                          "office:value=\"1\" table:number-columns-repeated=\"2\"/><table:table-cell "
                          "table:formula=\"of:=SUM([.A2:.B2];1)\"/><table:table-cell office:value-type=\"date\" "
                          "office:date-value=\"2024-05-01\"/></table:table-row></table:table></office:spreadsheet>"
                          "</office:body></office:document-content>"}}));
    }
    {
        // Dreviny3.dat: the header, then per plant its number, author and drawing
        QByteArray b("DB3\x1A\0\0\x05\0\0\0", 10);
        // Each record is 5 bytes: plant 1 gives 1, 0, 0, 0, 41 and plant 2 gives 2, 0, 0, 0, 42.
        // With the 10-byte header the file has 20 bytes.
        for (const uint16_t cislo : {1, 2}) {
            const char polozka[5] = {char(cislo), 0, 0, 0, char(40 + cislo)};
            b.append(polozka, 5);
        }
        Zapis("databank_add_ons", QStringLiteral("drawings.dat"), b);
        // Dreviny2.dat: a bank's records behind the add-on's own header
        QByteArray d2 = TestBankBytes({TestPlant(1, 0, "Acer campestre", "javor babyka"),
                                       TestPlant(5, 2, "Fagus sylvatica", "buk lesní")});
        // Three bytes replace three, so the records behind the header keep their offsets.
        d2.replace(0, 3, "D2\x1A");
        Zapis("databank_add_ons", QStringLiteral("plants.dat"), d2);
    }
    {
        // a PDF page with a line and a text
        QByteArray pdf;
        QBuffer buf(&pdf);
        buf.open(QIODevice::WriteOnly);
        {
            // The inner scope matters: the painter is destroyed first and then the writer, which
            // finishes the PDF in the buffer. Copied before that, the bytes would be an incomplete
            // document.
            QPdfWriter w(&buf);
            w.setPageSize(QPageSize(QPageSize::A6));
            QPainter p(&w);
            p.drawLine(0, 0, 1000, 1000);
            p.drawText(100, 500, QStringLiteral("Plán zahrady"));
            w.newPage();
            p.drawRect(100, 100, 500, 300);
        }
        Zapis("pdf_underlay", QStringLiteral("two_pages.pdf"), pdf);
    }
}

// Shares its name with the template above: calls with an explicit element type pick the template,
// and the plain call in main picks this function.
void Reprodukce() {
    // NaN makes every ordered comparison false, so a limit test such as "value < minimum" does not
    // catch it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // vertices far off any plan and not a number, and a spacing that is not one
    Reprodukce<tSrafovaniSvahu>("slope_hatching_huge_vertices.prj", [](tSrafovaniSvahu& e) {
        // Removes whatever lines the new element already has, so that just the upper and lower
        // line added below remain.
        e.OdstranCary();
        // These coordinates are finite, so a test for finite values accepts them, but the line is
        // 2e231 long and its square, 4e462, overflows a double to infinity.
        const tVrchol horni[2] = {{-1e231, 1, 0}, {1e231, 1, 0}};
        const tVrchol dolni[2] = {{-2, -1, 0}, {2, -1, 0}};
        e.VytvorCaru(2, horni, 0xF003);
        e.VytvorCaru(2, dolni, 0xF003);
    });
    Reprodukce<tSrafovaniSvahu>("slope_hatching_nan_vertices.prj", [nan](tSrafovaniSvahu& e) {
        e.OdstranCary();
        // One vertex has NaN in x and the other in y, while the lower line stays ordinary.
        const tVrchol horni[2] = {{nan, 1, 0}, {2, nan, 0}};
        const tVrchol dolni[2] = {{-2, -1, 0}, {2, -1, 0}};
        e.VytvorCaru(2, horni, 0xF003);
        e.VytvorCaru(2, dolni, 0xF003);
    });
    // The lines stay as the constructor made them; only the spacing is replaced.
    Reprodukce<tSrafovaniSvahu>("slope_hatching_nan_spacing.prj",
                                [nan](tSrafovaniSvahu& e) { e.RozestupDlouhychSraf = nan; });
    // a stepping-stone path of a 131 km axis, 100 rows and a 0.1 m step
    Reprodukce<tCesta>("stone_path_131_km.prj", [](tCesta& e) {
        // Each number is ordinary by itself and only the product is huge: 131000 / 0.1 is
        // 1,310,000 steps along the axis, and 100 rows make about 131 million stones.
        e.Typ = tCesta::kObdelnikove;
        e.SlapPocetRad = 100;
        e.SlapRoztec = 0.1;
        e.OdstranCary();
        const tVrchol osa[2] = {{0, 0, 0}, {131000, 0, 0}};
        e.VytvorCaru(2, osa, 0);
    });
    // a scale bar of sizes that are not numbers
    Reprodukce<tMeritko>("scale_bar_nan_sizes.prj", [nan](tMeritko& e) {
        e.Sirka = nan;
        e.VelikostPisma = nan;
        e.NejmensiDilek = nan;
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before anything is created or written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <corpus folder>\n");
        return 2;
    }
    // Has to run first: it creates the QGuiApplication, registers the element kinds that Projekty
    // looks for and makes the private folder used for intermediate files.
    FuzzInit();
    // Made absolute once, so later paths do not depend on the working directory.
    gKam = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    Projekty();
    DatoveSoubory();
    DalsiDatoveSoubory();
    Reprodukce();
    // The writers keep backups of files they replace; seeds have none.
    for (const QString& d : QDir(gKam).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(gKam + QLatin1Char('/') + d).entryList({QStringLiteral("*.bak")}, QDir::Files))
            QFile::remove(gKam + QLatin1Char('/') + d + QLatin1Char('/') + f);
    return 0;
}
