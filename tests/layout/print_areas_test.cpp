// Print areas: the rectangle and the irregular area of the plan (outline,
// handles, what they report), the print area on a sheet (scale and size in
// its modes, its link by id that survives the plan area's deletion) and what
// a sheet shows of the plan: the content at its scale, turned with a turned
// area, and nothing of the plan's own print area marks.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "document/project.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/north_arrow.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "support/locale_guard.h"

namespace {

// A new rectangle hangs from its upper left corner: y grows upwards, so the lower corners lie at y
// = -10 while width and height stay positive.
TEST(RamecVPudorysu, NovyObdelnik) {
    tRamec r;
    EXPECT_EQ(r.Nazev, QString::fromUtf8("Oblast pro tisk"));
    const tArrayOfDoublePoint b = r.DejBodyHranice();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].X, 10);
    EXPECT_EQ(b[2].Y, -10);
    EXPECT_EQ(r.SpocitejPlochu(), 100);
    EXPECT_EQ(r.SpocitejDelku(false), 40);
    EXPECT_EQ(r.DejDruhRamce(), QString::fromUtf8("obdélník"));
    EXPECT_FALSE(r.JeVlozeniPovoleno(tTypOkna::toRozvrzeniTisku));
}

TEST(RamecVPudorysu, TazeniUchytu) {
    tRamec r;
    // The last argument is the point the handle is dragged to. Handle 0 is the upper left corner
    // and the opposite one must stay put: 2 + 8 = 10 and -3 - 7 = -10.
    r.ZmenBodCary(0, 0, {}, {2, -3, 0});
    EXPECT_EQ(r.X, 2);
    EXPECT_EQ(r.Y, -3);
    EXPECT_EQ(r.Sirka, 8);
    EXPECT_EQ(r.Vyska, 7);
    tRamec q;
    // Dragging the lower right corner past the upper left one leaves negative sizes while the drag
    // lasts; X and Y are not touched yet.
    q.ZmenBodCary(0, 4, {}, {-4, 2, 0});
    EXPECT_EQ(q.Sirka, -4);
    EXPECT_EQ(q.Vyska, -2);
    // Ending the drag turns the rectangle the right way round: the corner moves to x = 0 - 4 and y
    // = 0 + 2, and both sizes become positive over the same ground.
    q.ZmenilBod(nullptr, 0, 4);
    EXPECT_EQ(q.X, -4);
    EXPECT_EQ(q.Sirka, 4);
    EXPECT_EQ(q.Y, 2);
    EXPECT_EQ(q.Vyska, 2);
    tRamec h;
    // Handle 1 belongs to the top edge, so the x of 5 is ignored. The top rises to 1 and the
    // height grows to 11, which keeps the bottom at -10.
    h.ZmenBodCary(0, 1, {}, {5, 1, 0});
    EXPECT_EQ(h.X, 0);
    EXPECT_EQ(h.Sirka, 10);
    EXPECT_EQ(h.Y, 1);
    EXPECT_EQ(h.Vyska, 11);
}

TEST(RamecVPudorysu, PopisSCeskymCislem) {
    // The expected text has decimal commas, so the locale is set here instead of being taken from
    // the machine.
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tRamec r;
    tWhoAmi w;
    EXPECT_EQ(r.WhoAmI(&w, nullptr), kKodRamec);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Oblast pro tisk: šířka 10,00, délka 10,00, druh: obdélník"));
}

// Unlike the rectangle, the irregular area has X and Y at its centre. Its reported size is that of
// the upright box around the turned outline: a 10 m square turned by 45 degrees measures 10 *
// sqrt(2) = 14.142.
TEST(RamecVPudorysu, NepravidelnyOtoceny) {
    tRamecNepravidelny r;
    r.X = 100;
    r.Y = 50;
    EXPECT_NEAR(r.DejSirkuRamce(), 10, 1e-9);
    EXPECT_NEAR(r.DejLevyHorniRohRamceX(), 95, 1e-9);
    EXPECT_NEAR(r.DejLevyHorniRohRamceY(), 55, 1e-9);
    r.Uhel = std::numbers::pi / 4;
    EXPECT_NEAR(r.DejSirkuRamce(), 14.142, 1e-3);
    EXPECT_NEAR(r.DejVyskuRamce(), 14.142, 1e-3);
    EXPECT_NEAR(r.DejLevyHorniRohRamceX(), 100 - 7.0711, 1e-3);
}

TEST(OblastVRozvrzeni, MaximalniMeritko) {
    // The tighter direction decides: 37 m into 150 mm needs 1:246.67, 20 m only 1:133.33. Rounding
    // goes up to 250, since a smaller number would overflow the box.
    EXPECT_NEAR(tOblastTiskuVTisku::DejMaximalniMeritko(37, 20, 150, 150, true), 250, 1e-9);
    EXPECT_NEAR(tOblastTiskuVTisku::DejMaximalniMeritko(37, 20, 150, 150, false), 246.6667, 1e-3);
    // A plan area without width gives 0 rather than a scale, so callers have to expect 0.
    EXPECT_EQ(tOblastTiskuVTisku::DejMaximalniMeritko(0, 20, 150, 150, true), 0);
    EXPECT_EQ(tOblastTiskuVTisku::DejMaximalniMeritko(1000, 1000, 0.001, 0.001, true), 1e9);
}

/// A project with a plan print area (id 5) and one sheet with a print area linked to it.
class Oblast : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        fRamec = new tRamec(&fProjekt);
        fRamec->X = 0;
        fRamec->Y = 10;
        fRamec->Sirka = 20;
        fRamec->Vyska = 10;
        fRamec->SetIdPrvku(5);
        fProjekt.VsechnyPrvky.Add(fRamec, true);
        // The line runs from x = 0 to 20 at y = 5, halfway down the plan area, which spans y = 10
        // to 0.
        auto* cara = new tKresleniUsecka(&fProjekt);
        cara->X = 10;
        cara->Y = 5;
        cara->ZacatekX = -10;
        cara->KonecX = 10;
        cara->CaraBgra.Tloustka = 10;
        cara->SetIdPrvku(6);
        fProjekt.VsechnyPrvky.Add(cara, true);
        fListy = std::make_unique<tRozvrzeniTisku>(&fProjekt);
        // A sheet of 600 mm drawn into 600 pixels gives one pixel per millimetre, so sheet point
        // (x, y) lands on pixel (300 + x, 300 - y). The pixel positions in the tests below depend
        // on this.
        fListy->Sirka = fListy->Vyska = 600 * kMm4;
        fListy->TisknoutRamecek = fListy->TisknoutHraniceA4 = false;
        fOblast = new tOblastTiskuVTisku(&fProjekt);
        fOblast->X = -100;
        fOblast->Y = 50;
        // The link is the plan area's id, not a pointer; it must equal the id given to fRamec
        // above.
        fOblast->CisloRamce = 5;
        // Colour 0 means no frame, so dark pixels can only come from the plan's content.
        fOblast->BarvaRameckuBgra = 0;
        fListy->Prvky.Add(fOblast, true);
    }
    void TearDown() override {
        // The factories are registered globally, so they are taken out again to keep later tests
        // independent of this fixture.
        for (uint16_t k : {kKodRozvrzeniTisku, kKodOblastTiskuVTisku, kKodRamec, kKodRamecNepravidelny})
            RegisterElementFactory(k, nullptr);
    }
    QImage Obrazek() {
        QImage img(600, 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        QString chyba;
        EXPECT_TRUE(fListy->ExportujNove(&fProjekt, img, true, chyba)) << chyba.toStdString();
        return img;
    }
    // Looks at 5 x 5 pixels to allow for rounding and smoothed edges. There is no bounds check:
    // keep the point at least 2 pixels inside the picture.
    static bool Tmavy(const QImage& img, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(img.pixel(x + dx, y + dy)) < 160) return true;
        return false;
    }
    tProjekt fProjekt;
    tRamec* fRamec = nullptr;
    tOblastTiskuVTisku* fOblast = nullptr;
    // Declared after fProjekt so that it is destroyed first: the sheet and its areas were created
    // with a pointer to the project.
    std::unique_ptr<tRozvrzeniTisku> fListy;
};

TEST_F(Oblast, ZadaneMeritkoDavaRozmerNaListu) {
    double w = 0, h = 0, m = 0;
    fOblast->Meritko = 200;
    fOblast->DejRozmeryVRozvrzeniMm(w, h);
    fOblast->DejMeritkoVRozvrzeni(m);
    EXPECT_DOUBLE_EQ(w, 100);
    EXPECT_DOUBLE_EQ(h, 50);
    EXPECT_DOUBLE_EQ(m, 200);
    EXPECT_EQ(fListy->DejMeritkoNejvetsiOblasti(), 200);
    fOblast->TypMeritka = tTypMeritka::tmAutomatickyZaokrouhlene;
    fOblast->SirkaMm = 150;
    fOblast->VyskaMm = 150;
    // 37 x 20 m in a box of 150 x 150 mm needs 1:246.67, rounded up to 1:250.
    fRamec->Sirka = 37;
    fRamec->Vyska = 20;
    fOblast->DejMeritkoVRozvrzeni(m);
    EXPECT_DOUBLE_EQ(m, 250);
    EXPECT_EQ(fOblast->Param(), 0x11);
}

TEST_F(Oblast, NejvetsiOblastUrcujeMeritkoAOtoceni) {
    auto* mala = new tOblastTiskuVTisku(&fProjekt);
    mala->CisloRamce = 5;
    mala->Meritko = 500;
    mala->Uhel = 1;
    fListy->Prvky.Add(mala, true);
    fOblast->Uhel = 0.25;
    // Size on paper counts: at the default 1:100 fOblast covers 200 x 100 mm, the other at 1:500
    // only 40 x 20 mm.
    EXPECT_EQ(fListy->DejNejvetsiOblastTisku(), fOblast);
    EXPECT_EQ(fListy->DejUhelOtoceniProSeverkuRad(), 0.25);
    tRozvrzeniTisku prazdny;
    EXPECT_EQ(prazdny.DejMeritkoNejvetsiOblasti(), 100);
    EXPECT_EQ(prazdny.DejUhelOtoceniProSeverkuRad(), 0);
}

TEST_F(Oblast, SmazanyRamecNenechaVisetOdkaz) {
    // The list holds a plain pointer, so the area has to leave it before being deleted.
    fProjekt.VsechnyPrvky.Remove(fRamec);
    delete fRamec;
    fRamec = nullptr;
    EXPECT_EQ(fOblast->DejRamec(), nullptr);
    tWhoAmi w;
    fOblast->WhoAmI(&w, &fProjekt);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Oblast tisku ()"));
    double m = 0;
    fOblast->DejMeritkoVRozvrzeni(m);
    // With the plan area gone the scale falls back to 100 instead of leaving m at 0.
    EXPECT_EQ(m, 100);
    const QImage img = Obrazek();  // placeholder outline only, no content, no crash
    EXPECT_FALSE(Tmavy(img, 300, 300));
}

TEST_F(Oblast, ObsahJeVMeritkuANaListu) {
    const QImage img = Obrazek();
    // the plan line y = 5 lies on the sheet at y = 0, from x = -100 to 100
    EXPECT_TRUE(Tmavy(img, 300, 300));
    EXPECT_TRUE(Tmavy(img, 220, 300));
    EXPECT_FALSE(Tmavy(img, 300, 200));
    // the plan's own print area mark is never printed
    EXPECT_FALSE(Tmavy(img, 300, 250));
}

TEST_F(Oblast, OtocenaOblastOtociIObsah) {
    fOblast->Uhel = std::numbers::pi / 2;
    const QImage img = Obrazek();
    // turned about its corner (-100, 50): the line now runs up at x = -50 from y = 50 to 250
    EXPECT_TRUE(Tmavy(img, 250, 150));
    EXPECT_TRUE(Tmavy(img, 250, 80));
    EXPECT_FALSE(Tmavy(img, 300, 300));
    EXPECT_FALSE(Tmavy(img, 350, 300));
}

TEST_F(Oblast, OblastVpravoVJinemMeritkuUkazeObsah) {
    // right of the sheet's centre at 1:250: 80 x 40 mm from (100, 50)
    fOblast->X = 100;
    fOblast->Meritko = 250;
    const QImage img = Obrazek();
    // the plan line y = 5 lies on the sheet at y = 30, from x = 100 to 180
    EXPECT_TRUE(Tmavy(img, 440, 270));
    EXPECT_TRUE(Tmavy(img, 410, 270));
    // Row 320 is sheet y = -20, below the area's bottom edge at 10; column 520 in the next check
    // is x = 220, past its right edge at 180.
    EXPECT_FALSE(Tmavy(img, 440, 320));
    EXPECT_FALSE(Tmavy(img, 520, 270));
}

TEST_F(Oblast, ListPrizpusobiVelikostObsahu) {
    tRozvrzeniTisku r;
    auto* t = new tSeverka;
    t->Prumer = 0;
    t->X = 0;
    r.Prvky.Add(t, true);
    auto* u = new tSeverka;
    u->Prumer = 0;
    u->X = 123.4;
    u->Y = 10;
    r.Prvky.Add(u, true);
    ASSERT_TRUE(r.PrizpusobVelikost(5 * kMm4, true, true));
    // 123.4 mm between the elements plus two margins of 5 is 133.4, rounded up to whole
    // millimetres. The content is then centred, so the right element ends at 123.4 / 2 = 61.7.
    EXPECT_EQ(r.Sirka, 134 * kMm4);
    EXPECT_NEAR(u->X, 61.7, 1e-9);
    EXPECT_NEAR(u->Y, 5, 1e-9);
    u->X = 123.0005;
    t->X = 0;
    ASSERT_TRUE(r.PrizpusobVelikost(0, true, false));
    // An excess of 0.0005 mm is treated as rounding noise and does not add another millimetre.
    EXPECT_EQ(r.Sirka, 123 * kMm4);
}

TEST(ListRozvrzeni, JedinecnyNazev) {
    tPrvky listy;
    auto pridej = [&](const char* n) {
        auto* r = new tRozvrzeniTisku;
        r->Nazev = QString::fromUtf8(n);
        listy.Add(r, true);
        return r;
    };
    pridej("Plán");
    pridej("plán");
    tRozvrzeniTisku* novy = pridej("PLÁN");
    // Names are compared without regard to letter case, so "PLÁN" clashes with "Plán". The suffix
    // is tried alone first, then with a number from 2.
    novy->VytvorJedinecnyNazev(&listy, QString::fromUtf8(" - kopie"));
    EXPECT_EQ(novy->Nazev, QString::fromUtf8("PLÁN - kopie"));
    tRozvrzeniTisku* dalsi = pridej("PLÁN");
    dalsi->VytvorJedinecnyNazev(&listy, QString::fromUtf8(" - kopie"));
    EXPECT_EQ(dalsi->Nazev, QString::fromUtf8("PLÁN - kopie 2"));
    pridej("Plán 3");
    tRozvrzeniTisku* treti = pridej("Plán 3");
    treti->VytvorJedinecnyNazev(&listy, QString());
    // With no suffix the number at the end is replaced, not extended: "Plán 3" becomes "Plán 2",
    // the first free one.
    EXPECT_EQ(treti->Nazev, QString::fromUtf8("Plán 2"));
    listy.FreeObjectsAndClear();
}

TEST(ListRozvrzeni, RazeniPodlePoradi) {
    tRozvrzeniTisku a, b, c;
    a.Poradi = 2;
    a.Nazev = QStringLiteral("b");
    b.Poradi = 0;
    b.Nazev = QStringLiteral("B2");
    c.Poradi = 0;
    c.Nazev = QStringLiteral("a");
    tRozvrzeniTiskuSeznamSerazeny s;
    s.assign({&a, &b, &c});
    s.Serad(false);
    // Equal Poradi falls back to the name, ignoring case: "a" comes before "B2", though a plain
    // character comparison would put the capital first.
    EXPECT_EQ(s[0], &c);
    EXPECT_EQ(s[1], &b);
    EXPECT_EQ(s[2], &a);
    EXPECT_EQ(s.NejvyssiPoradi(), 2);
    s.PoznamenejPoradi();
    EXPECT_EQ(a.Poradi, 2);
    EXPECT_EQ(c.Poradi, 0);
}

}  // namespace
