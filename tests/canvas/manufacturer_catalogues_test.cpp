// Manufacturer catalogues: the registry answers by key in any letter case
// and nothing for a key of another length; a product list of an unknown key
// files its products under the key; the paving table's lines are read, skipped
// or kept part-way as the table's rules say (numbers with a decimal comma,
// repeats with their minimums, web pages, duplicates); the delivered table
// holds its 146 products; registering a product gives the texture its size,
// repeats, web page and manufacturer, and a missing code raises its error.
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "canvas/manufacturer_catalogues.h"
#include "canvas/texture_catalogue.h"
#include "platform/errors.h"
#include "support/fake_shell_open.h"
#include "support/test_environment.h"

namespace {

// Uses EXPECT rather than ASSERT because ASSERT can only return from a void function. If the file
// cannot be opened, the test is marked as failed and goes on with empty bytes.
QByteArray Soubor(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
}

TEST(ManufacturerRegistry, LookupByKeyInAnyCase) {
    for (const char* k : {"KALDOR", "kaldor", "KaLdOr"}) {
        // DejTridu hands back a creator, not an object. Calling it builds the manufacturer, and
        // the cast then shows which class the key led to. The null check comes first because an
        // empty creator must not be called.
        const auto t = VyrobciFactory().DejTridu(k);
        ASSERT_NE(t, nullptr) << k;
        const auto v = t();
        EXPECT_NE(dynamic_cast<tVyrobceKaldor*>(v.get()), nullptr) << k;
    }
    // The key must match as a whole: one letter more, one letter less, an empty key and a trailing
    // space all find nothing, so the query is neither trimmed nor matched by prefix.
    for (const char* k : {"KALDORX", "KALDO", "", "KALDOR "}) EXPECT_EQ(VyrobciFactory().DejTridu(k), nullptr) << k;
    EXPECT_EQ(VyrobciFactory().DejInterface("velmaro")->NazevVyrobceKratky(), "Velmaro");
    EXPECT_EQ(VyrobciFactory().DejObjekt("Brisko")->NazevVyrobceKratky(), "Brisko");
    EXPECT_EQ(VyrobciFactory().DejObjekt("NIKDO"), nullptr);
    // Stops the test before the indexing below could run past the end. The order is checked too,
    // so adding or reordering manufacturers means changing these lines.
    ASSERT_EQ(VyrobciFactory().Data().size(), 3u);
    EXPECT_EQ(VyrobciFactory().Data()[0].NazevVyrobce, "KALDOR");
    EXPECT_EQ(VyrobciFactory().Data()[1].NazevVyrobce, "BRISKO");
    EXPECT_EQ(VyrobciFactory().Data()[2].NazevVyrobce, "VELMARO");
}

TEST(ManufacturerRegistry, TheFirstOfTwoEqualKeysWins) {
    // A local registry keeps the duplicate keys out of the shared one that the other tests read.
    tVyrobciFactory f;
    f.Registruj("X", [] { return std::unique_ptr<IVyrobce>(std::make_unique<tVyrobceBrisko>()); });
    f.Registruj("X", [] { return std::unique_ptr<IVyrobce>(std::make_unique<tVyrobceVelmaro>()); });
    // The query "low" becomes "LOW", which differs from the stored "low", so a key registered in
    // lower case can never be found. Keys have to be registered in upper case.
    f.Registruj("low", [] { return std::unique_ptr<IVyrobce>(std::make_unique<tVyrobceVelmaro>()); });
    EXPECT_EQ(f.DejObjekt("x")->NazevVyrobceKratky(), "Brisko");
    EXPECT_EQ(f.DejObjekt("low"), nullptr);  // only the query is upper-cased
}

TEST(ProductList, UnknownManufacturerUsesItsKey) {
    tTexturyVyrobce l("ACME");
    EXPECT_EQ(l.NazevVyrobce(), "ACME");
    EXPECT_EQ(l.NazevVyrobceKratky(), "ACME");
    tTexturyKaldor k;
    EXPECT_EQ(k.NazevVyrobce(), "Kaldor s.r.o.");
    EXPECT_EQ(k.NazevVyrobceKratky(), "Kaldor");
    k.NastavUrlPosledniTextury("x");  // nothing for an empty list
    k.NastavDelitelnostPosledniTextury(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(k.Count(), 0);
}

TEST(ProductList, DuplicateIdRaisesAndChangesNothing) {
    tTexturyKaldor k;
    k.Pridej("1", "a.webp", "K", "N", 1, 1, 0);
    try {
        // The second product has the same ID but another file and name, so the checks after the
        // catch can tell whether the first record was replaced.
        k.Pridej("1", "b.webp", "K", "M", 1, 1, 0);
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(ExceptionMessage(e), QString::fromUtf8("Pokus o zapsání duplicitní textury, ID = \"1\" (Kaldor s.r.o.)."));
    }
    ASSERT_EQ(k.Count(), 1);
    EXPECT_EQ(k.Najdi("1")->Soubor, "a.webp");
}

TEST(PavingTable, LinesAreReadAsTheRulesSay) {
    tTexturyKaldor k;
    k.NactiData(Soubor(TestDataPath("texture_catalogue/kaldor_small.tsv")));
    QStringList ids;
    for (int i = 0; i < k.Count(); ++i) ids << k.Items(i)->Id;
    // Compares the whole list in table order, so a line wrongly kept fails here just as a line
    // wrongly skipped does.
    EXPECT_EQ(ids, QStringList({"42000000001", "42000000002", "42000000003", "42000000008", "42000000009"}));

    const tTexturaVyrobce* a = k.Najdi("42000000001");
    EXPECT_EQ(a->Nazev, QString::fromUtf8("Kaldor - Kostka šedá"));
    EXPECT_EQ(a->Kategorie, QString::fromUtf8("Kaldor - Dlažby skladebné"));
    EXPECT_EQ(a->Soubor, "kaldor-kostka-seda.webp");
    EXPECT_DOUBLE_EQ(a->SirkaM, 4.8);
    EXPECT_DOUBLE_EQ(a->VyskaM, 2.4);
    EXPECT_DOUBLE_EQ(a->TloustkaM, 0.06);
    EXPECT_EQ(a->DelitelnostX, 4);
    EXPECT_EQ(a->DelitelnostY, 4);
    EXPECT_EQ(a->MinDelitelnostX, 2);
    EXPECT_EQ(a->MinDelitelnostY, 2);
    EXPECT_EQ(a->MinVelikostDilkuPxX, 150);
    EXPECT_EQ(a->MinVelikostDilkuPxY, 150);
    EXPECT_EQ(a->Url, "https://www.kaldor.example/kostka");

    const tTexturaVyrobce* b = k.Najdi("42000000002");  // 7 fields
    EXPECT_DOUBLE_EQ(b->TloustkaM, 0);
    // Without the repeat fields all six values stand at 1, not 0, while the missing thickness
    // above is 0.
    for (int32_t v : {b->DelitelnostX, b->DelitelnostY, b->MinDelitelnostX, b->MinDelitelnostY,
                      b->MinVelikostDilkuPxX, b->MinVelikostDilkuPxY})
        EXPECT_EQ(v, 1);
    EXPECT_TRUE(b->Url.isEmpty());

    const tTexturaVyrobce* c = k.Najdi("42000000003");  // 10 fields: repeats, no web page
    EXPECT_EQ(c->DelitelnostX, 4);
    EXPECT_EQ(c->DelitelnostY, 1);
    EXPECT_EQ(c->MinVelikostDilkuPxX, 150);
    EXPECT_TRUE(c->Url.isEmpty());

    const tTexturaVyrobce* d = k.Najdi("42000000008");  // unreadable repeats: kept, at 1, no web page
    EXPECT_EQ(d->DelitelnostX, 1);
    EXPECT_EQ(d->MinVelikostDilkuPxX, 1);
    EXPECT_TRUE(d->Url.isEmpty());

    // An unreadable thickness does not drop the product. It gives 0, the same value as a line with
    // no thickness at all.
    EXPECT_DOUBLE_EQ(k.Najdi("42000000009")->TloustkaM, 0);  // thickness "x"
}

TEST(PavingTable, TheDeliveredTableHoldsItsProducts) {
    tTexturyKaldor k;
    // Called without bytes, NactiData reads the delivered table instead of a test file.
    k.NactiData();
    ASSERT_EQ(k.Count(), 146);
    std::map<QString, int> kategorie;
    std::set<double> tloustky;
    for (int i = 0; i < k.Count(); ++i) {
        const tTexturaVyrobce* t = k.Items(i);
        EXPECT_EQ(t->Id.size(), 11) << t->Id.toStdString();
        EXPECT_TRUE(t->Nazev.startsWith("Kaldor - "));
        EXPECT_TRUE(t->Soubor.startsWith("kaldor-") && t->Soubor.endsWith(".webp")) << t->Soubor.toStdString();
        EXPECT_TRUE(t->Url.startsWith("https://") || t->Url.startsWith("http://"));
        // The size limits describe the present table, so a new product outside them needs new
        // limits here.
        EXPECT_GE(t->SirkaM, 0.8);
        EXPECT_LE(t->SirkaM, 9.12);
        EXPECT_GE(t->VyskaM, 0.8);
        EXPECT_LE(t->VyskaM, 6.08);
        ++kategorie[t->Kategorie];
        tloustky.insert(t->TloustkaM);
    }
    // The four counts add up to the whole table, 55 + 49 + 35 + 7 = 146, so no product can sit in
    // a fifth or misspelt category.
    EXPECT_EQ(kategorie[QString::fromUtf8("Kaldor - Dlažby skladebné")], 55);
    EXPECT_EQ(kategorie[QString::fromUtf8("Kaldor - Dlažby plošné a bazénové lemy")], 49);
    EXPECT_EQ(kategorie[QString::fromUtf8("Kaldor - Dlažby velkoformátové")], 35);
    EXPECT_EQ(kategorie[QString::fromUtf8("Kaldor - Dlažby a bazénové lemy - imitace dřeva")], 7);
    // The set compares doubles exactly, so each thickness must be read to the very same value as
    // the literal here; a rounding difference in the last bit would show up as an extra member.
    EXPECT_EQ(tloustky, (std::set<double>{0.04, 0.05, 0.06, 0.08}));
}

TEST(PavingTable, PredejRegistersTheProduct) {
    // A copy, not a reference: the next line changes settings shared by the whole program, and the
    // end of the test puts them back from here.
    const tNastaveniTextur puvodni = NastaveniTextur();
    NastaveniTextur().SlozkaTextur = "/t/";
    // The texture list is shared as well. Emptying it makes sure that codes 740 and 741 are free
    // and that what is found later was registered by this test.
    Textury().Clear();
    tTexturyKaldor k;
    k.NactiData(Soubor(TestDataPath("texture_catalogue/kaldor_small.tsv")));
    k.Predej(740, "42000000001");
    tTextura* t = Textury().Dej(740);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Nazev(), QString::fromUtf8("Kaldor - Kostka šedá"));
    EXPECT_EQ(t->Kategorie(), QString::fromUtf8("Kaldor - Dlažby skladebné"));
    EXPECT_DOUBLE_EQ(t->OrigSirkaM(), 4.8);
    EXPECT_DOUBLE_EQ(t->OrigVyskaM(), 2.4);
    EXPECT_EQ(t->ImgDelitelnostX(), 4u);
    EXPECT_EQ(t->Url(), "https://www.kaldor.example/kostka");
    // The texture keeps the registry key in upper case, not the short name "Kaldor".
    EXPECT_EQ(t->Vyrobce(), "KALDOR");
    // The path is the texture folder set above, "/t/", followed directly by the file name from the
    // table.
    EXPECT_EQ(t->Soubor(), "/t/kaldor-kostka-seda.webp");

    try {
        k.Predej(741, "99999999999");
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(ExceptionMessage(e),
                  QString::fromUtf8("Chybějící textura výrobce, ID = \"99999999999\" (Kaldor s.r.o.)."));
    }
    // The failed call must leave nothing behind: the product is missed before any texture is filed
    // under 741.
    EXPECT_EQ(Textury().Dej(741), nullptr);
    Textury().Clear();
    NastaveniTextur() = puvodni;
}

TEST(ProductPages, OnlyWebLinksOpen) {
    // The recorder of opened links is shared, so links left by another test would spoil the count
    // below.
    FakeShellOpen().Reset();
    // The spaces around the address are trimmed before opening, as the first recorded link shows;
    // the next line shows that the scheme may be in any letter case.
    EXPECT_TRUE(OtevriWebVyrobce(" https://www.kaldor.example/produkty/kostka "));
    EXPECT_TRUE(OtevriWebVyrobce("HTTP://www.kaldor.example/"));
    for (const char* a : {"", "  ", "mailto:x@y.example", "file:///etc/passwd", "/etc/passwd", "javascript:x",
                          "ftp://x.example/", "www.kaldor.example"})
        EXPECT_FALSE(OtevriWebVyrobce(a)) << a;
    // Only the two accepted links were passed on, so a refused address not only returns false but
    // opens nothing.
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    EXPECT_EQ(FakeShellOpen().fOpened[0], QUrl("https://www.kaldor.example/produkty/kostka"));
}

}  // namespace
