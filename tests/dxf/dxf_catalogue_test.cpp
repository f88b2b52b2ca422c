// The catalogue of ready-made products: the product file lines (field
// count, the product mark, units, decimal commas, a first column left empty),
// a bad number ending one file, the text filter, the drawings placed about
// their reference point, the per-manufacturer cache and its clean-up, file
// names that would leave the manufacturer folder, and the delivered catalogue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

/// A product file line of 27 columns with the given cells put in.
QString RadekKatalogu(std::initializer_list<std::pair<int, const char*>> aBunky, int aPocet = 27) {
    // The defaults make a valid product, so a test names only the cells it is about. Columns 0 to
    // 5 describe the 2D drawing, 6 to 9 the 3D one; 11 is the code, 12 the name, 20 the
    // description, 22 the details, 23 the product mark and 24 to 26 the reference point.
    QStringList s(27);
    s[0] = QStringLiteral("A_2D");
    s[1] = s[2] = s[7] = s[8] = s[24] = s[25] = QStringLiteral("0");
    s[3] = s[9] = QStringLiteral("MM");
    s[6] = QStringLiteral("A_3D");
    s[11] = QStringLiteral("A-1");
    s[12] = QStringLiteral("Houpačka");
    s[23] = QStringLiteral("1");
    s[26] = QStringLiteral("0");
    // The given cells go in last and replace the defaults; the cut to aPocet columns comes after
    // them, so a cell past the cut is lost.
    for (const auto& [i, t] : aBunky) s[i] = QString::fromUtf8(t);
    return s.mid(0, aPocet).join(QLatin1Char('\t'));
}

/// A cache file of two lines spanning (x1, y1) to (x2, y2), one on the layer of the impact area.
void ZapisVykresKatalogu(const QString& aSoubor, double x1, double y1, double x2, double y2) {
    tDxf d;
    d.CreateStandardValues();
    // Layer "0" gets index 0 and DOPAD index 1, which the loop uses to put one line on each.
    d.Layers.CreateLayer0();
    auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
    l->Name = QStringLiteral("DOPAD");
    d.Layers.Add(std::move(l));
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
        e->Layer = d.Layers.GetItem(i);
        e->St = {i ? x1 : x2, y1, 0};
        e->En = {i ? x2 : x1, y2, 0};
        d.Entities.Add(std::move(e));
    }
    d.InternalSaveToFile(aSoubor);
}

class DxfCatalogue : public ::testing::Test {
protected:
    // The fake user is shared by the tests, so warnings left by an earlier one must be cleared
    // before any are counted. The folder has to exist before a test writes product files or
    // drawings into it.
    void SetUp() override {
        FakeUser().Reset();
        QDir().mkpath(fDir.filePath(QStringLiteral("Velmaro")));
        k.PridejVyrobce(QStringLiteral("Velmaro"), fDir.filePath(QStringLiteral("Velmaro")),
                        std::make_unique<tDxfInterniPolozkyWebVyrobce_Velmaro>());
    }
    QString Cesta(const char* aSoubor) { return fDir.filePath(QStringLiteral("Velmaro/") + QLatin1String(aSoubor)); }
    // The file is opened without text mode, so byte-order marks, line ends and Windows-1250
    // letters land exactly as given.
    void Zapis(const char* aSoubor, const QByteArray& b) {
        QFile f(Cesta(aSoubor));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir fDir;
    tDxfHotoveObjekty k;
};

}  // namespace

TEST_F(DxfCatalogue, ProductLinesAreReadByTheirColumns) {
    struct tPripad {
        const char* popis;
        QString radek;
        bool produkt;
        double delitel2D = 1, delitel3D = 1, z = 0;
    };
    // A line needs at least 26 fields and the mark must be exactly "1", without a blank. Unlike
    // the mark, units are trimmed and read in any case: MM gives the divisor 1000, CM 100, DM 10,
    // and M or an unknown unit 1. The z of the reference point is kept as written and not divided.
    const tPripad pripady[] = {
        {"25 fields", RadekKatalogu({}, 25), false},
        {"26 fields, no z", RadekKatalogu({}, 26), true, 1000, 1000, 0},
        {"not marked as a product", RadekKatalogu({{23, "0"}}), false},
        {"mark with a blank", RadekKatalogu({{23, "1 "}}), false},
        {"units in any case with blanks", RadekKatalogu({{3, " mm "}, {9, "Cm"}, {26, "250"}}), true, 1000, 100, 250},
        {"decimetres and metres", RadekKatalogu({{3, "DM"}, {9, "M"}}), true, 10, 1},
        {"an unknown unit is metres", RadekKatalogu({{3, "palce"}, {9, ""}}), true, 1, 1},
        {"decimal comma", RadekKatalogu({{26, "0,5"}}), true, 1000, 1000, 0.5},
        {"blank line", QStringLiteral("   \t  "), false},
    };
    for (const tPripad& p : pripady) {
        // A new list for each case, so the count is 1 for a product and 0 for a line passed over.
        tDxfHotoveObjekty c;
        EXPECT_EQ(c.NactiRadek(p.radek, QStringLiteral("Velmaro")), p.produkt) << p.popis;
        ASSERT_EQ(c.Count(), p.produkt ? 1 : 0) << p.popis;
        if (!p.produkt) continue;
        const tDxfHotovyObjekt* o = c.GetItem(0);
        EXPECT_EQ(o->IdVyrobku, QStringLiteral("A-1")) << p.popis;
        EXPECT_EQ(o->Delitel2D, p.delitel2D) << p.popis;
        EXPECT_EQ(o->Delitel3D, p.delitel3D) << p.popis;
        EXPECT_DOUBLE_EQ(o->RefBod3D_Z, p.z) << p.popis;
    }
}

TEST_F(DxfCatalogue, TheThreeDReferencePointFollowsTheBasePointsAndEveryColumnLands) {
    const QString radek = RadekKatalogu({{0, "kun_2d"}, {1, "10"}, {2, "20"}, {4, "KOTY"}, {5, "DOPAD"},
                                         {6, "kun_3d"}, {7, "110"}, {8, "220"}, {11, "K-7"}, {12, "Koník"},
                                         {20, "Na pružině"}, {22, "Výška 0,6 m;Od 2 let"}, {24, "15"}, {25, "26"}});
    ASSERT_TRUE(k.NactiRadek(radek, QStringLiteral("Velmaro")));
    const tDxfHotovyObjekt* o = k.GetItem(0);
    EXPECT_EQ(o->IdVyrobce, QStringLiteral("Velmaro"));
    EXPECT_EQ(o->Soubor2D, QStringLiteral("kun_2d"));
    EXPECT_EQ(o->Soubor3D, QStringLiteral("kun_3d"));
    EXPECT_EQ(o->VrstvaKoty2D, QStringLiteral("KOTY"));
    EXPECT_EQ(o->VrstvaDopadovaPlocha2D, QStringLiteral("DOPAD"));
    EXPECT_EQ(o->Nazev, QString::fromUtf8("Koník"));
    EXPECT_EQ(o->Popis, QString::fromUtf8("Na pružině"));
    EXPECT_EQ(o->Podrobnosti, QString::fromUtf8("Výška 0,6 m;Od 2 let"));
    EXPECT_EQ(o->RefBod2D_X, 15);
    EXPECT_EQ(o->RefBod2D_Y, 26);
    // The file gives the reference point only for the 2D drawing. Its offset from the 2D base
    // point is carried over to the 3D base point: 110 + (15 - 10) = 115 and 220 + (26 - 20) = 226.
    EXPECT_EQ(o->RefBod3D_X, 110 + 15 - 10);
    EXPECT_EQ(o->RefBod3D_Y, 220 + 26 - 20);
}

TEST_F(DxfCatalogue, ALineWhoseFirstColumnIsEmptyKeepsItsColumns) {
    // the empty drawing name leaves a TAB at the start: trimming must not shift the rest
    const QString radek = QStringLiteral("  \t") + RadekKatalogu({{0, ""}, {11, "P-2"}}).mid(1) + QStringLiteral(" \r");
    ASSERT_TRUE(radek.startsWith(QStringLiteral("  \t0\t")));
    ASSERT_TRUE(k.NactiRadek(radek, QStringLiteral("Velmaro")));
    EXPECT_EQ(k.GetItem(0)->Soubor2D, QString());
    EXPECT_EQ(k.GetItem(0)->IdVyrobku, QStringLiteral("P-2"));
    // The unit in column 3 still gives 1000, so the columns near the start have kept their places
    // too.
    EXPECT_EQ(k.GetItem(0)->Delitel2D, 1000);
}

TEST_F(DxfCatalogue, ABadNumberEndsItsFileWithAWarningAndTheNextFileIsRead) {
    const QString dobry = RadekKatalogu({{11, "A-1"}});
    const QString spatny = RadekKatalogu({{11, "A-2"}, {24, "12x"}});
    const QString dalsi = RadekKatalogu({{11, "A-3"}});
    // The bad number stands in the second of three lines: A-1 stays in the list, A-2 is refused
    // and A-3 is not read any more. The byte-order mark marks the file as UTF-8.
    Zapis("Velmaro01.dat", "\xEF\xBB\xBF" + (dobry + "\r\n" + spatny + "\r\n" + dalsi + "\r\n").toUtf8());
    // an ANSI file without a byte-order mark
    QByteArray ansi = RadekKatalogu({{11, "B-1"}, {12, "Skluzavka"}}).toLatin1();
    ansi.replace("Skluzavka", "Skluzavka \x9e\x6c\x75\x74\xe1");  // "žlutá" in Windows-1250
    // There is no Velmaro02.dat, yet number 03 has to be read: a gap in the numbering does not end
    // the search.
    Zapis("Velmaro03.dat", ansi);
    k.NaplnDatabazi();
    QStringList kody;
    k.DejKodyVyrobku(QStringLiteral("Velmaro"), QString(), kody);
    EXPECT_EQ(kody, (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1")}));
    // One warning for the one bad file, and it quotes the text that is not a number. The missing
    // number 02 adds none.
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("12x"))) << FakeUser().fWarnings[0].toStdString();
    EXPECT_EQ(k.DejHotovyObjekt(QStringLiteral("Velmaro"), QStringLiteral("B-1"))->Nazev,
              QString::fromUtf8("Skluzavka žlutá"));
    // filling again starts from an empty list; a missing file says nothing
    QFile::remove(Cesta("Velmaro01.dat"));
    FakeUser().Reset();
    k.NaplnDatabazi();
    // Only B-1 is left. A list that was not emptied first would hold the products of both
    // fillings.
    EXPECT_EQ(k.Count(), 1);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(DxfCatalogue, TheFilterNeedsEveryWordInOneOfTheFourTexts) {
    ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{11, "VH-101"}, {12, "Houpačka dvojmístná"}, {20, "Ocelová"},
                                            {22, "Výška 2,3 m;Věk od 3 let"}}),
                             QStringLiteral("Velmaro")));
    const tDxfHotovyObjekt& o = *k.GetItem(0);
    // Blanks, commas and semicolons separate the words, and each word must be part of the code,
    // the name, the description or the details, in any case. "2,3" therefore asks for a 2 and a 3,
    // both of which are there. A filter of separators alone has no words and lets the product
    // through.
    const std::pair<const char*, bool> pripady[] = {
        {"houpačka,vh-1", true},  {"HOUPAČKA  vh-101", true}, {"ocel;věk", true},     {"", true},
        {"   ", true},            {"houpačka,skluz", false},  {"2,3", true},          {"dvojmístná xx", false},
        {" ; , ", true},
    };
    for (const auto& [filtr, ano] : pripady) EXPECT_EQ(o.SplnujeFiltr(QString::fromUtf8(filtr)), ano) << filtr;
    QStringList kody;
    k.DejKodyVyrobku(QStringLiteral("velmaro"), QStringLiteral("   "), kody);
    // An unknown manufacturer adds nothing, and the code found by the call before it is still
    // there: the function adds to the list and does not empty it.
    k.DejKodyVyrobku(QStringLiteral("Brisko"), QString(), kody);
    EXPECT_EQ(kody, QStringList{QStringLiteral("VH-101")});
}

TEST_F(DxfCatalogue, TheTwoDDrawingIsPlacedAboutItsReferencePointInMetres) {
    ZapisVykresKatalogu(Cesta("lavka.dxfints"), 0, 0, 1500, 900);
    ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{0, "lavka"}, {6, "lavka"}, {5, "dopad"}, {24, "500"}, {25, "200"}}),
                             QStringLiteral("Velmaro")));
    const tDxfHotovyObjekt* o = k.GetItem(0);
    tDxfLimitsWithSum l;
    // Set to true beforehand, so the check below proves that a successful call clears it.
    bool chyba = true;
    tDxf* d = k.DejDxfPro2D(o, false, l, &chyba);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(chyba);
    // The limits come out in metres about the reference point (500, 200): (0 - 500) / 1000 = -0.5
    // and (1500 - 500) / 1000 = 1.0 across, (0 - 200) / 1000 = -0.2 and (900 - 200) / 1000 = 0.7
    // up.
    EXPECT_DOUBLE_EQ(l.x1, -0.5);
    EXPECT_DOUBLE_EQ(l.y1, -0.2);
    EXPECT_DOUBLE_EQ(l.x2, 1.0);
    EXPECT_DOUBLE_EQ(l.y2, 0.7);
    EXPECT_EQ(d->pZobrazeni.Delitel, 1000);
    EXPECT_DOUBLE_EQ(d->pZobrazeni.PosunX, 0.5);
    EXPECT_DOUBLE_EQ(d->pZobrazeni.PosunY, 0.2);
    // The second argument false hides the layer of the impact area. The product line names it
    // "dopad" and the drawing "DOPAD", so the case does not matter.
    EXPECT_FALSE(d->Layers.GetItem(d->Layers.GetLayerNr(QStringLiteral("DOPAD")))->Visible2D);
    // This changes the document that d already points to. A drawing got from the catalogue holds
    // the settings of the latest request, so ask for it again before each use.
    k.DejDxfPro2D(o, true, l);
    EXPECT_TRUE(d->Layers.GetItem(d->Layers.GetLayerNr(QStringLiteral("DOPAD")))->Visible2D);
    // the 3D drawing of the same file is the same cached document, placed for 3D
    tDxf* d3 = k.DejDxfPro3D(o);
    EXPECT_EQ(d3, d);
    EXPECT_TRUE(d3->pZobrazeni.Zobrazovat3D);
    EXPECT_DOUBLE_EQ(d3->pZobrazeni.PosunX, 0.5);
    // Three requests, one reading of the file.
    EXPECT_EQ(k.fVyrobci.GetItem(0)->PocetNacteni, 1);
    EXPECT_EQ(k.DejDxfPro2D(nullptr, true, l), nullptr);
}

TEST_F(DxfCatalogue, TheCacheKeepsWhatIsUsedAndReadsADroppedDrawingAgain) {
    ZapisVykresKatalogu(Cesta("a.dxfints"), 0, 0, 1000, 1000);
    ZapisVykresKatalogu(Cesta("b.dxfints"), 0, 0, 2000, 1000);
    ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{0, "a"}, {11, "A-1"}}), QStringLiteral("Velmaro")));
    ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{0, "B"}, {11, "B-1"}}), QStringLiteral("Velmaro")));
    tDxfLimitsWithSum l;
    // Reading and keeping drawings is the work of the manufacturer's own cache, so its counters
    // are watched rather than the product list's.
    tDxfInterniPolozkyJedenVyrobce& v = *k.fVyrobci.GetItem(0);
    k.DejDxfPro2D(k.GetItem(0), true, l);
    k.DejDxfPro2D(k.GetItem(0), true, l);
    k.DejDxfPro2D(k.GetItem(1), true, l);
    // The second request for A-1 is served from the cache, so three requests make two readings.
    EXPECT_EQ(v.PocetNacteni, 2);
    EXPECT_EQ(v.PocetPolozek(), 2);
    // The list of used products holds the manufacturer and the code with a TAB between them.
    // Neither is written in the case it was registered in, and the drawing must be kept all the
    // same.
    const QStringList pouzite{QStringLiteral("VELMARO\tb-1")};
    k.OdstranZCacheNepouziteDxf(&pouzite);
    EXPECT_EQ(v.PocetPolozek(), 1);
    k.DejDxfPro2D(k.GetItem(1), true, l);
    // B-1 stayed in the cache, so the request just made did not read the file again.
    EXPECT_EQ(v.PocetNacteni, 2);
    // An empty list means that nothing is in use, so the cache is emptied.
    const QStringList zadne;
    k.OdstranZCacheNepouziteDxf(&zadne);
    EXPECT_EQ(v.PocetPolozek(), 0);
    // No list at all is accepted too. The cache is already empty by now, so the next request is
    // the third reading.
    k.OdstranZCacheNepouziteDxf(nullptr);
    k.DejDxfPro2D(k.GetItem(1), true, l);
    EXPECT_EQ(v.PocetNacteni, 3);
}

TEST_F(DxfCatalogue, AMissingOrBrokenDrawingWarnsOnceAndIsDrawnFromWhatWasRead) {
    // The signature is right, but a version of zero and three stray bytes follow. The length 13 is
    // given because the text contains zero bytes, at which a plain string would end.
    Zapis("rozbity.dxfints", QByteArray("DIS\x1a\x00\x00\x00\x00\x00\x00\xff\xff\xff", 13));
    ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{0, "chybi"}, {6, "rozbity"}}), QStringLiteral("Velmaro")));
    tDxfLimitsWithSum l;
    bool chyba = false;
    // A failed reading still gives a document, so callers learn of the failure from the flag and
    // not from a null pointer.
    EXPECT_NE(k.DejDxfPro2D(k.GetItem(0), true, l, &chyba), nullptr);
    EXPECT_TRUE(chyba);
    EXPECT_NE(k.DejDxfPro3D(k.GetItem(0), &chyba), nullptr);
    EXPECT_TRUE(chyba);
    ASSERT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_TRUE(FakeUser().fWarnings[0].endsWith(Cesta("chybi.dxfints") + QLatin1Char(')')))
        << FakeUser().fWarnings[0].toStdString();
    // The failed drawings are asked for again and the warnings stay at two, since repainting a
    // plan would otherwise repeat them each time.
    k.DejDxfPro2D(k.GetItem(0), true, l);
    k.DejDxfPro3D(k.GetItem(0));
    EXPECT_EQ(FakeUser().fWarnings.size(), 2);
}

// The product dialog looks up every code it lists: each look-up went through
// the products and upper-cased each of them, and a product file of 20,000
// products (1.2 MB) took 45 s to list.
TEST_F(DxfCatalogue, TheFirstProductOfACodeIsFoundInAnyCaseAmongManyWithinASecond) {
    QByteArray b;
    // The numbers run over 9000 codes, so the last 1000 products repeat vh-0 to vh-999 under other
    // names: vh-5 belongs to the products named 5 and 9005.
    for (int i = 0; i < 10000; ++i)
        b += RadekKatalogu({{11, QByteArray("vh-" + QByteArray::number(i % 9000)).constData()},
                            {12, QByteArray::number(i).constData()}})
                 .toUtf8() +
             "\n";
    Zapis("Velmaro01.dat", b);
    k.NactiSoubor(Cesta("Velmaro01.dat"), QStringLiteral("Velmaro"));
    ASSERT_EQ(k.Count(), 10000);
    QStringList kody;
    k.DejKodyVyrobku(QStringLiteral("Velmaro"), QString(), kody);
    const tCasProcesoru cas;
    int nalezeno = 0;
    for (const QString& kod : kody) {
        // Both the manufacturer and the code are asked for in a case other than the stored one, so
        // the quick look-up has to ignore case as well.
        const tDxfHotovyObjekt* o = k.DejHotovyObjekt(QStringLiteral("VELMARO"), kod.toUpper());
        ASSERT_NE(o, nullptr) << kod.toStdString();
        // The first product of a code has the number of that code as its name, so vh-5 must find 5
        // and not 9005. A repeated code is listed each time it occurs, hence 10000 hits below and
        // not 9000.
        nalezeno += o->Nazev == kod.mid(3);  // the first of a repeated code
    }
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(nalezeno, 10000);
    EXPECT_EQ(k.DejHotovyObjekt(QStringLiteral("Brisko"), QStringLiteral("vh-1")), nullptr);
    // The highest code is vh-8999, as the numbers are taken modulo 9000.
    EXPECT_EQ(k.DejHotovyObjekt(QStringLiteral("Velmaro"), QStringLiteral("vh-9000")), nullptr);
    // Clearing has to drop whatever the look-up remembers together with the products, or the next
    // search would return a product that no longer exists.
    k.Vymaz();
    EXPECT_EQ(k.DejHotovyObjekt(QStringLiteral("Velmaro"), QStringLiteral("vh-1")), nullptr);
}

TEST_F(DxfCatalogue, ManufacturersAreFoundInAnyCaseAndRegisteredExactly) {
    k.PridejVyrobce(QStringLiteral("brisko"), fDir.filePath(QStringLiteral("Brisko")),
                    std::make_unique<tDxfInterniPolozkyWebVyrobce_Brisko>());
    // The search ignores case and gives back the registered entry itself, not a copy.
    EXPECT_EQ(k.fVyrobci.NajdiVyrobce(QStringLiteral("velmaro")), k.fVyrobci.GetItem(0));
    EXPECT_EQ(k.DejSouborSNahledem(QStringLiteral("VELMARO"), QStringLiteral("VH-1")),
              fDir.filePath(QStringLiteral("Velmaro")) + QStringLiteral("/Preview/VH-1.jpg"));
    // the lower-case id makes a manufacturer of the base class: no preview, but its page
    EXPECT_EQ(k.DejSouborSNahledem(QStringLiteral("Brisko"), QStringLiteral("B-1")), QString());
    EXPECT_EQ(k.DejWebVyrobce(QStringLiteral("Brisko"), QStringLiteral("B-1")),
              tDxfInterniPolozkyWebVyrobce_Brisko::Adresa() + QStringLiteral("/-B-1"));
    EXPECT_EQ(k.DejWebVyrobce(QStringLiteral("Velmaro"), QStringLiteral("VH-1")),
              tDxfInterniPolozkyWebVyrobce_Velmaro::Adresa() + QStringLiteral("/cz/nabidka/,VH-1"));
    // An unknown manufacturer gives empty texts for the page and for the preview, not an error.
    EXPECT_EQ(k.DejWebVyrobce(QStringLiteral("Kaldor"), QStringLiteral("X")), QString());
    EXPECT_EQ(k.DejSouborSNahledem(QStringLiteral("Kaldor"), QStringLiteral("X")), QString());
}

TEST_F(DxfCatalogue, ANameThatWouldLeaveTheManufacturerFolderOpensNoFile) {
    // The drawing really exists one folder above the manufacturer's, so a name that got through
    // would open it and show up as a reading.
    ZapisVykresKatalogu(fDir.filePath(QStringLiteral("venku.dxfints")), 0, 0, 1, 1);
    // Steps up with either slash, an absolute path, a drive letter, a step up hidden inside the
    // path, and an empty name. The product line itself is accepted; the name is refused when a
    // drawing or a preview is asked for.
    for (const char* jmeno : {"../venku", "..\\venku", "/tmp/venku", "C:venku", "a/../../venku", ""}) {
        ASSERT_TRUE(k.NactiRadek(RadekKatalogu({{0, jmeno}, {6, jmeno}, {11, "X"}}), QStringLiteral("Velmaro")));
        // Every product in this loop has the code X, so the newest one is taken by its position
        // and not looked up by code.
        const tDxfHotovyObjekt* o = k.GetItem(k.Count() - 1);
        tDxfLimitsWithSum l;
        EXPECT_EQ(k.DejDxfPro2D(o, true, l), nullptr) << jmeno;
        EXPECT_EQ(k.DejDxfPro3D(o), nullptr) << jmeno;
        EXPECT_EQ(k.DejSouborSNahledem(QStringLiteral("Velmaro"), QString::fromUtf8(jmeno)), QString()) << jmeno;
    }
    // No reading and no warning: the names are refused before the cache tries to open anything,
    // unlike a missing file, which does warn.
    EXPECT_EQ(k.fVyrobci.GetItem(0)->PocetNacteni, 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST(DxfCatalogueDelivered, EveryDeliveredProductHasItsDrawingsAndPreview) {
    FakeUser().Reset();
    // Fills the catalogue shared by the whole program, not a local list as in the tests above, and
    // so it is emptied again at the end.
    NaplnKatalogVyrobku(BuildBasePath(QStringLiteral("Textury")));
    tDxfHotoveObjekty& k = DxfHotoveObjekty();
    QStringList velmaro, brisko;
    k.DejKodyVyrobku(QStringLiteral("Velmaro"), QString(), velmaro);
    k.DejKodyVyrobku(QStringLiteral("Brisko"), QString(), brisko);
    EXPECT_GE(velmaro.size(), 5);
    EXPECT_GE(brisko.size(), 5);
    for (int i = 0; i < k.Count(); ++i) {
        const tDxfHotovyObjekt* o = k.GetItem(i);
        tDxfLimitsWithSum l;
        bool chyba = true;
        tDxf* d = k.DejDxfPro2D(o, true, l, &chyba);
        ASSERT_NE(d, nullptr) << o->IdVyrobku.toStdString();
        EXPECT_FALSE(chyba) << o->IdVyrobku.toStdString();
        // true-to-life sizes: from a quarter of a metre to eight metres across, about the reference point
        EXPECT_GT(l.x2 - l.x1, 0.25) << o->IdVyrobku.toStdString();
        EXPECT_LT(l.x2 - l.x1, 8) << o->IdVyrobku.toStdString();
        // The reference point is the origin of the placed drawing, so zero must lie between the
        // left and the right edge, with a centimetre to spare on either side.
        EXPECT_LE(l.x1, 0.01) << o->IdVyrobku.toStdString();
        EXPECT_GE(l.x2, -0.01) << o->IdVyrobku.toStdString();
        tDxf* d3 = k.DejDxfPro3D(o, &chyba);
        ASSERT_NE(d3, nullptr);
        EXPECT_FALSE(chyba);
        EXPECT_GT(d3->Entities.Count(), 6);
        EXPECT_FALSE(o->Nazev.isEmpty());
        EXPECT_TRUE(QFileInfo(k.DejSouborSNahledem(o->IdVyrobce, o->IdVyrobku)).isFile()) << o->IdVyrobku.toStdString();
    }
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
    // The shared catalogue would otherwise stay filled for tests that run later in the same
    // process.
    VyprazdniKatalogVyrobku();
}
