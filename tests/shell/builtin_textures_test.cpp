// The built-in textures of the start: every row of the embedded table is
// registered at its index, in the table's order (25 before 23 and 24), with
// its category, size, folder and product; indices 0 and 16 to 19 stay
// empty, the catalogue ends at 908 and a user texture added afterwards lands
// at 909; leaf sheets are square at their pixel height at 600 dpi in single
// precision, bark 0.25 by 1 m; the paving rows take the table's products in
// the agreed order; a product code the table lacks raises its error, a row
// that cannot be read names its line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "canvas/manufacturer_catalogues.h"
#include "canvas/texture_catalogue.h"
#include "platform/errors.h"
#include "shell/builtin_textures.h"
#include "support/test_environment.h"

namespace {

// An unreadable path is only a non-fatal failure that names the file. The caller then goes on with
// an empty array, so later failures in the same test may stem from it.
QByteArray Soubor(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
}

// The catalogue and its settings are reached through global accessors, so every test here works on
// the same shared state. The fixture starts each test from an empty catalogue and leaves an empty
// one behind.
class BuiltinTextures : public testing::Test {
protected:
    void SetUp() override {
        // The settings are copied before the folder is changed, so that TearDown has the earlier
        // values to put back.
        fPuvodni = NastaveniTextur();
        // The folder has to be in place before a table is registered: the expected file paths in
        // all the tests begin with this prefix.
        NastaveniTextur().SlozkaTextur = "/t/";
        Textury().Clear();
    }
    void TearDown() override {
        Textury().Clear();
        NastaveniTextur() = fPuvodni;
    }
    // Held by value. A reference would follow the change made in SetUp, and the restore in
    // TearDown would then do nothing.
    tNastaveniTextur fPuvodni;
};

// The count is the highest index plus one, not the number of rows: the last row here is 887, so
// 888 slots exist, and those no row fills, such as 24, read back as null.
TEST_F(BuiltinTextures, ASmallTableOfEveryKind) {
    tTexturyKaldor k;
    k.NactiData(Soubor(TestDataPath("texture_catalogue/kaldor_small.tsv")));
    NaplnVestaveneTextury(k, Soubor(TestDataPath("texture_catalogue/builtin_small.tsv")));
    EXPECT_EQ(Textury().Count(), 888);
    struct tPripad {
        int index;
        const char* soubor;
        const char* kategorie;
        const char* nazev;
        float sirka, vyska;
    };
    // The leaf sheet's size is worked out from its pixels: 3761 px / 600 dpi * 25.4 mm / 1000
    // gives about 0.1592 m, for width and height alike.
    const tPripad pripady[] = {
        {1, "/t/Pisek.bmp", "Sypké materiály", "Písek tmavý", 0.64f, 0.64f},
        {25, "/t/Kamenná dlažba.bmp", "Dlažba", "Kamenná dlažba", 0.5f, 0.5f},
        {23, "/t/Kamenné zdivo A.bmp", "Cihly, zdivo, tvarovky", "Kamenné zdivo A", 0.6f, 0.6f},
        {202, "/t/List/Acer campestre.png", "List", "Acer campestre", float(3761 / 600.0 * 25.4 / 1000),
         float(3761 / 600.0 * 25.4 / 1000)},
        {264, "/t/Kura/Acer campestre.jpg", "Kůra", "Acer campestre", 0.25f, 1.0f},
        {736, "/t/kaldor-lem.webp", "Kaldor - Dlažby plošné a bazénové lemy", "Kaldor - Lem", 1.0f, 1.0f},
        {887, "/t/tovrel-corten-1-a.qvtx1", "Kov", "Corten", 6.4f, 3.2f},
    };
    for (const tPripad& p : pripady) {
        const tTextura* t = Textury().Dej(p.index);
        ASSERT_NE(t, nullptr) << p.index;
        EXPECT_EQ(t->Soubor(), QString::fromUtf8(p.soubor)) << p.index;
        EXPECT_EQ(t->Kategorie(), QString::fromUtf8(p.kategorie)) << p.index;
        EXPECT_EQ(t->Nazev(), QString::fromUtf8(p.nazev)) << p.index;
        // Both sides are compared as float because the expected sizes are float: 0.64f widened to
        // double is not equal to the double 0.64.
        EXPECT_EQ(float(t->OrigSirkaM()), p.sirka) << p.index;
        EXPECT_EQ(float(t->OrigVyskaM()), p.vyska) << p.index;
        EXPECT_EQ(t->ID().InterniTexturaId(), p.index);
    }
    EXPECT_EQ(Textury().Dej(736)->Vyrobce(), "KALDOR");
    EXPECT_EQ(Textury().Dej(736)->ImgDelitelnostX(), 4u);
    EXPECT_EQ(Textury().Dej(736)->ImgDelitelnostY(), 1u);
    EXPECT_EQ(Textury().Dej(24), nullptr);
}

TEST_F(BuiltinTextures, AMissingProductCodeRaisesItsError) {
    tTexturyKaldor k;
    k.NactiData(Soubor(TestDataPath("texture_catalogue/kaldor_small.tsv")));
    // The bad product row stands between two good ones, so the test can tell what was registered
    // before the error from what was never reached.
    const QByteArray tabulka = "index\tkind\tfile\tcategory\tname\twidth\theight\textra\n"
                               "1\tT\ta.bmp\tKov\tA\t0.5\t-1\t\n"
                               "736\tV\t\t\t\t\t\t11111111111\n"
                               "737\tT\tb.bmp\tKov\tB\t0.5\t-1\t\n";
    try {
        NaplnVestaveneTextury(k, tabulka);
        // FAIL returns from the test by itself, so the catalogue checks after the handler run only
        // when the error was really raised.
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(ExceptionMessage(e),
                  QString::fromUtf8("Chybějící textura výrobce, ID = \"11111111111\" (Kaldor s.r.o.)."));
    }
    // Nothing is rolled back: the row ahead of the failing one remains in the catalogue.
    EXPECT_NE(Textury().Dej(1), nullptr);
    EXPECT_EQ(Textury().Dej(736), nullptr);
    EXPECT_EQ(Textury().Dej(737), nullptr);  // the filling ended there
}

TEST_F(BuiltinTextures, AnUnreadableRowNamesItsLine) {
    // The product table stays empty here, since no case has a row of kind V that would look up a
    // product.
    tTexturyKaldor k;
    struct tPripad {
        QByteArray tabulka;
        const char* text;
    };
    const QByteArray h = "# c\nindex\tkind\tfile\tcategory\tname\twidth\theight\textra\n";
    const tPripad pripady[] = {
        {"1\tT\ta.bmp\tKov\tA\t0.5\t-1\t\n", "(řádek 1): chybí záhlaví."},
        {h + "1\tT\ta.bmp\tKov\tA\tx\t-1\t\n", "(řádek 3): rozměr \"x\" není číslo."},
        {h + "1\tT\ta.bmp\tKov\tA\t0.5\n", "(řádek 3): 6 polí místo 8."},
        {h + "2\tQ\ta.bmp\tKov\tA\t0.5\t-1\t\n", "(řádek 3): neznámý druh \"Q\"."},
        {h + "-4\tT\ta.bmp\tKov\tA\t0.5\t-1\t\n", "(řádek 3): index -4."},
        {h + "202\tL\ta.png\t\t\t\t\tvelky\n", "(řádek 3): \"velky\" není celé číslo."},
    };
    for (const tPripad& p : pripady) {
        try {
            NaplnVestaveneTextury(k, p.tabulka);
            // A non-fatal failure, unlike FAIL, lets the remaining cases run when one table is
            // accepted by mistake.
            ADD_FAILURE() << p.text;
        } catch (const tQuvError& e) {
            // Only the end of the message is compared, so wording ahead of the line number can
            // change without breaking the test.
            EXPECT_TRUE(ExceptionMessage(e).endsWith(QString::fromUtf8(p.text))) << ExceptionMessage(e).toStdString();
        }
    }
}

/// The delivered table, as the program registers it.
class DeliveredTextures : public BuiltinTextures {
protected:
    void SetUp() override {
        // The base must run first: it empties the catalogue and sets the folder. Called after the
        // filling, it would wipe the textures just registered.
        BuiltinTextures::SetUp();
        NaplnVestaveneTextury();
    }
};

TEST_F(DeliveredTextures, EverySlotIsFilledButTheEmptyOnes) {
    ASSERT_EQ(Textury().Count(), 909);
    for (int i = 0; i <= 908; ++i) {
        const bool prazdny = i == 0 || (i >= 16 && i <= 19);
        EXPECT_EQ(Textury().Dej(i) == nullptr, prazdny) << i;
    }
    const std::set<QString> kategorie = {
        "Dlažba", "Obklad - dlaždice čtvercové", "Obklad - dlaždice obdélníkové", "Cihly, zdivo, tvarovky",
        "Kamenné zdivo a obklad", "Kámen", "Povrchy souvislé", "Dřevo", "Omítky, malty, nátěry", "Sypké materiály",
        "Střešní krytina", "Kov", "Plast", "Sklo", "Stěna s rostlinami", "Ostatní"};
    // The set looks widths up by exact double value, so a size that went through single precision,
    // such as 0.2f, would not be found.
    const std::set<double> sirky = {0.2, 0.25, 0.3, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.6, 2.0};
    int prazdnychNazvu = 0;
    for (int i = 1; i <= 908; ++i) {
        const tTextura* t = Textury().Dej(i);
        if (!t) continue;
        EXPECT_EQ(t->ID().Umisteni(), kUmisteniVestavena);
        EXPECT_EQ(t->ID().InterniTexturaId(), i);
        EXPECT_FALSE(t->Nazev().isEmpty()) << i;
        // Leaves out the leaf sheets (202 to 263), the bark (264 to 302), the paving rows (736 to
        // 881) and the rows from 882 on. These last share the category list but are neither .bmp
        // files nor all square.
        const bool klasicka = (i <= 201) || (i >= 303 && i <= 735);
        if (klasicka || i >= 882) { EXPECT_TRUE(kategorie.count(t->Kategorie())) << i << " " << t->Kategorie().toStdString(); }
        if (klasicka) {
            EXPECT_TRUE(t->Soubor().endsWith(".bmp")) << i;
            EXPECT_EQ(t->OrigSirkaM(), t->OrigVyskaM()) << i;
            if (i <= 15)
                EXPECT_DOUBLE_EQ(t->OrigSirkaM(), 0.64) << i;
            else
                EXPECT_TRUE(sirky.count(t->OrigSirkaM())) << i << " " << t->OrigSirkaM();
            // Checks both directions: row 109 must be 2 m wide, and no other row of these ranges
            // may be.
            EXPECT_EQ(t->OrigSirkaM() == 2.0, i == 109) << i;
            if (t->Nazev() == QFileInfo(t->Soubor()).completeBaseName()) ++prazdnychNazvu;
        }
    }
    // A lower bound, because a row's own name may happen to match its file too: row 14 is named
    // Asfalt and its file is Asfalt.bmp.
    EXPECT_GE(prazdnychNazvu, 7);  // rows 618, 619 and 626 to 630 show their file names
    for (int i : {618, 619, 626, 627, 628, 629, 630})
        EXPECT_EQ(Textury().Dej(i)->Nazev(), QFileInfo(Textury().Dej(i)->Soubor()).completeBaseName()) << i;
}

TEST_F(DeliveredTextures, RowsNamedInTheList) {
    struct tPripad {
        int index;
        const char* soubor;
        const char* kategorie;
    };
    const tPripad pripady[] = {
        {1, "Pisek.bmp", "Sypké materiály"},
        {2, "Voda1.bmp", "Ostatní"},
        {12, "Dl_Cihly.bmp", "Omítky, malty, nátěry"},
        {14, "Asfalt.bmp", "Povrchy souvislé"},
        {20, "Betonové prefabrikáty A.bmp", "Kamenné zdivo a obklad"},
        {23, "Kamenné zdivo A.bmp", "Cihly, zdivo, tvarovky"},
        {24, "Kamenné zdivo B.bmp", "Cihly, zdivo, tvarovky"},
        {25, "Kamenná dlažba.bmp", "Dlažba"},
        {109, "Ostatní - Ozdobný beton 01.bmp", "Ostatní"},
        {201, "Zpevněná plocha - Sypaný štěrk.bmp", "Sypké materiály"},
        {303, "Kámen - Amfibolit.bmp", "Kámen"},
        {534, "Kovový rošt 01 pxr.bmp", "Kov"},
        {621, "Stěna s rostlinami - Hedera 2 pxr.bmp", "Stěna s rostlinami"},
        {725, "BETON - nová upravená textura.bmp", "Povrchy souvislé"},
        {882, "tovrel-asfalt-1.qvtx1", "Povrchy souvislé"},
        {908, "tovrel-zem-1.qvtx1", "Ostatní"},
    };
    for (const tPripad& p : pripady) {
        const tTextura* t = Textury().Dej(p.index);
        ASSERT_NE(t, nullptr) << p.index;
        EXPECT_EQ(t->Soubor(), "/t/" + QString::fromUtf8(p.soubor)) << p.index;
        EXPECT_EQ(t->Kategorie(), QString::fromUtf8(p.kategorie)) << p.index;
    }
    EXPECT_EQ(Textury().Dej(1)->Nazev(), QString::fromUtf8("Písek tmavý"));
    EXPECT_EQ(Textury().Dej(14)->Nazev(), "Asfalt");
    // The name is not simply taken from the file here, which is "Kámen - Amfibolit.bmp".
    EXPECT_EQ(Textury().Dej(303)->Nazev(), "Amfibolit");
    // Names are not unique: rows 14 and 882 share both this name and their category, so only the
    // index tells them apart.
    EXPECT_EQ(Textury().Dej(882)->Nazev(), "Asfalt");
}

TEST_F(DeliveredTextures, LeafSheetsBarkAndSupplierSizes) {
    for (int i = 202; i <= 263; ++i) {
        const tTextura* t = Textury().Dej(i);
        EXPECT_EQ(t->Kategorie(), "List");
        EXPECT_TRUE(t->Soubor().startsWith("/t/List/") && t->Soubor().endsWith(".png")) << i;
        EXPECT_EQ(t->OrigSirkaM(), t->OrigVyskaM());
        // A double survives the trip through float unchanged only if it already held a
        // single-precision value.
        EXPECT_EQ(double(float(t->OrigSirkaM())), t->OrigSirkaM());  // single precision
    }
    EXPECT_EQ(QString::number(Textury().Dej(202)->OrigSirkaM(), 'g', 7), "0.1592157");  // 3761 px
    // 5000 / 600 * 25.4 / 1000 = 0.2116667 m. Seven significant digits are about what a float can
    // carry.
    EXPECT_EQ(QString::number(Textury().Dej(204)->OrigSirkaM(), 'g', 7), "0.2116667");  // 5000 px
    EXPECT_EQ(float(Textury().Dej(211)->OrigSirkaM()), float(727 / 600.0 * 25.4 / 1000));
    EXPECT_EQ(float(Textury().Dej(216)->OrigSirkaM()), float(5954 / 600.0 * 25.4 / 1000));
    for (int i = 264; i <= 302; ++i) {
        const tTextura* t = Textury().Dej(i);
        EXPECT_EQ(t->Kategorie(), QString::fromUtf8("Kůra"));
        EXPECT_TRUE(t->Soubor().startsWith("/t/Kura/") && t->Soubor().endsWith(".jpg")) << i;
        EXPECT_DOUBLE_EQ(t->OrigSirkaM(), 0.25);
        EXPECT_DOUBLE_EQ(t->OrigVyskaM(), 1.0);
    }
    // The rows whose width and height differ, by catalogue index; the loop below looks here first.
    const std::map<int, std::pair<double, double>> nectvercove = {
        {887, {6.4, 3.2}}, {888, {6.4, 3.2}}, {889, {2.6, 3}},    {894, {2.25, 1}}, {900, {0.8, 1.6}},
        {901, {0.8, 1.6}}, {902, {1.5, 1.22}}, {903, {10.5, 3}}, {904, {2.4, 1.2}}};
    // One entry for each index from 882 to 908, read at i - 882. The zeros hold the places of the
    // rows listed in the map above, so the two tables must change together: an index dropped from
    // the map would be compared with 0.
    const double ctvercove[] = {1, 0.8, 0.6, 0.92, 1.8, 0, 0, 0, 1.2, 1, 0.6, 1.6, 0, 3, 3, 3, 3, 0.5, 0, 0, 0, 0, 0, 3, 0.8, 2, 1.2};
    for (int i = 882; i <= 908; ++i) {
        const tTextura* t = Textury().Dej(i);
        EXPECT_TRUE(t->Soubor().endsWith(".qvtx1")) << i;
        if (auto it = nectvercove.find(i); it != nectvercove.end()) {
            EXPECT_DOUBLE_EQ(t->OrigSirkaM(), it->second.first) << i;
            EXPECT_DOUBLE_EQ(t->OrigVyskaM(), it->second.second) << i;
        } else {
            EXPECT_DOUBLE_EQ(t->OrigSirkaM(), ctvercove[i - 882]) << i;
            EXPECT_DOUBLE_EQ(t->OrigVyskaM(), ctvercove[i - 882]) << i;
        }
    }
}

TEST_F(DeliveredTextures, PavingRowsTakeTheTableInTheAgreedOrder) {
    const tTexturyKaldor& k = TexturyKaldor();
    ASSERT_EQ(k.Count(), 146);
    // Table rows 40 to 42 are registered last. Index 774 gives row 39, 775 jumps to 43, 878 gives
    // 146, and 879 to 881 return to 40 to 42, so each of the 146 rows is used once.
    auto radek = [](int index) {  // the table row (1-based) of a catalogue index
        if (index <= 774) return index - 735;
        if (index <= 878) return index - 775 + 43;
        return index - 879 + 40;
    };
    for (int i = 736; i <= 881; ++i) {
        // The lambda counts rows from 1 while Items counts from 0.
        const tTexturaVyrobce* v = k.Items(radek(i) - 1);
        const tTextura* t = Textury().Dej(i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->Nazev(), v->Nazev) << i;
        EXPECT_EQ(t->Kategorie(), v->Kategorie) << i;
        EXPECT_EQ(t->Soubor(), "/t/" + v->Soubor) << i;
        EXPECT_DOUBLE_EQ(t->OrigSirkaM(), v->SirkaM) << i;
        EXPECT_DOUBLE_EQ(t->OrigVyskaM(), v->VyskaM) << i;
        EXPECT_EQ(t->ImgDelitelnostX(), uint32_t(v->DelitelnostX)) << i;
        EXPECT_EQ(t->Url(), v->Url) << i;
        EXPECT_EQ(t->Vyrobce(), "KALDOR");
    }
}

TEST_F(DeliveredTextures, TheTableKeepsTheRegistrationOrder) {
    // The order is read from the embedded table itself, because the catalogue is looked up by
    // index and does not show which row came first.
    QFile f(":/rcdata/VESTAVENETEXTURY");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<int> poradi;
    for (const QByteArray& r : f.readAll().split('\n')) {
        if (r.isEmpty() || r.startsWith('#') || r.startsWith("index")) continue;
        poradi << r.split('\t')[0].toInt();
    }
    // 909 slots less the five empty ones, 0 and 16 to 19.
    ASSERT_EQ(poradi.size(), 904);
    EXPECT_LT(poradi.indexOf(25), poradi.indexOf(23));
    EXPECT_EQ(poradi.indexOf(23) + 1, poradi.indexOf(24));
    // after 25, 23, 24 every block runs upwards
    QList<int> zbytek = poradi;
    // With 25 taken out, the rest must rise strictly over the whole table, which also rules out an
    // index listed twice.
    zbytek.removeOne(25);
    for (qsizetype i = 1; i < zbytek.size(); ++i) EXPECT_LT(zbytek[i - 1], zbytek[i]) << zbytek[i];
}

TEST_F(DeliveredTextures, AUserTextureAddedAtStartLandsAbove908) {
    // The catalogue takes over the texture and returns its slot. The new texture goes after the
    // last built-in one; the empty slots 0 and 16 to 19 are not reused.
    const int i = Textury().PridejVlastni(std::make_unique<tTextura>(QByteArray(20, 'u'), "u.png", "", "U", 1, -1));
    EXPECT_EQ(i, 909);
}

}  // namespace
