// The view model of a 2D window: the drawing target follows the scale, the
// monitor and the paint box (pixels per metre, tolerances, visible limits,
// grid factor); the standard scales step in and out and double or halve
// beyond them, clamped to the window kind's limits; the wheel zooms by
// 0.965 per 40 units keeping the point under the mouse, Ctrl+wheel
// scrolls; the relative scroll bars never rest on their ends; a redraw
// request keeps the earliest part of the window's order; showing the
// selection centres it and never zooms a single element in beyond the
// standard scale; the caption drops only a .prj extension. The elements
// find the project of a live view's window record, and none for any other.
// A change's redraw of a window other than the active one waits for the
// window's activation when the settings of its kind (2D or 3D) say so.
// The target takes the thick-line switches and colour modes of the project.
#include <cmath>

#include "document/project_settings.h"
#include "view_fixture.h"

namespace {

using Pohled = tPohledTest;

TEST_F(Pohled, TheElementsFindTheProjectOfALiveViewsWindow) {
    EXPECT_EQ(SluzbyPrvku().ProjektOkna(&O().Okno), static_cast<tProjektZaklad*>(&P()));
    tOkno jine;
    EXPECT_EQ(SluzbyPrvku().ProjektOkna(&jine), nullptr);
    EXPECT_EQ(SluzbyPrvku().ProjektOkna(nullptr), nullptr);
    tOkno* zaznam = &O().Okno;
    fOkno.reset();  // the view is gone
    EXPECT_EQ(SluzbyPrvku().ProjektOkna(zaznam), nullptr);
}

TEST_F(Pohled, TheTargetFollowsScaleMonitorAndPaintBox) {
    // 1920 pixels over 0.4 m at 1:100: 48 pixels a metre.
    EXPECT_DOUBLE_EQ(O().Platno.fKX, 48);
    EXPECT_DOUBLE_EQ(O().Platno.fKY, -48);
    EXPECT_DOUBLE_EQ(O().LimitTazeni, (2.0 / 48) * (2.0 / 48));
    EXPECT_DOUBLE_EQ(O().Platno.LimX1, -400.0 / 48);
    EXPECT_DOUBLE_EQ(O().Platno.LimX2, 399.0 / 48);
    EXPECT_DOUBLE_EQ(O().Platno.LimY2, 300.0 / 48);
    EXPECT_EQ(O().Horiz.VelkaZmena, int(std::nearbyint(800.0 / 48 * 95)));
    // A layout window at 1:1 shows millimetres of the sheet.
    tVyber prazdne;
    O().NastavOkno_RT(1, &prazdne);
    O().Okno.Meritko = 1;
    O().PrepocitejPlatno(false);
    EXPECT_DOUBLE_EQ(O().Platno.fKX, 4.8);
    // A density of 192 dpi doubles the pixel tolerances.
    O().NastavOkno_Pudorys();
    O().Okno.Meritko = 100;
    O().Dpi = 192;
    O().PrepocitejPlatno(false);
    EXPECT_DOUBLE_EQ(O().LimitTazeni, (4.0 / 48) * (4.0 / 48));
}

TEST_F(Pohled, TheTargetTakesThickLinesAndColourModesFromTheProjectShown) {
    P().Vykres.SilneCaryObr = false;
    P().Vykres.SilneCaryNepouzivatPod = 250;
    P().Vykres.BarvyRostliny.Rezim = tRezimBarev0::trbSeda;
    P().Vykres.BarvyRostliny.Min = 40;
    O().PrepocitejPlatno(false);
    EXPECT_FALSE(O().Platno.Vykres.SilneCaryObr);
    EXPECT_TRUE(O().Platno.Vykres.SilneCaryPrn);
    EXPECT_DOUBLE_EQ(O().Platno.Vykres.SilneCaryNepouzivatPod, 250);
    EXPECT_EQ(O().Platno.Vykres.BarvyRostliny.Rezim, tRezimBarev0::trbSeda);
    EXPECT_EQ(O().Platno.Vykres.BarvyRostliny.Min, 40);
    EXPECT_EQ(O().Platno.Vykres.BarvyTeren.Rezim, tRezimBarev0::trbStandardni);
}

TEST_F(Pohled, AFineGridIsDrawnEveryTenthOrHundredthLine) {
    P().Rastr.Zobr = 1;
    P().Rastr.Velikost = 0.05;  // 2.4 pixels at 1:100
    O().PrepocitejPlatno(false);
    EXPECT_DOUBLE_EQ(O().Platno.RastrKrat, 10);
    P().Rastr.Velikost = 0.5;
    O().PrepocitejPlatno(false);
    EXPECT_DOUBLE_EQ(O().Platno.RastrKrat, 1);
}

TEST_F(Pohled, StandardScalesStepAndTheLimitsClamp) {
    O().ZmensiMeritko();
    EXPECT_DOUBLE_EQ(O().Meritko(), 150);
    O().ZvetsiMeritko();
    O().ZvetsiMeritko();
    EXPECT_DOUBLE_EQ(O().Meritko(), 50);
    O().NastavMeritko(10);
    O().ZvetsiMeritko();
    EXPECT_DOUBLE_EQ(O().Meritko(), 5);
    O().NastavMeritko(1000000);
    O().ZmensiMeritko();
    EXPECT_DOUBLE_EQ(O().Meritko(), 1000000);
    O().NastavMeritko(0.2);
    EXPECT_DOUBLE_EQ(O().Meritko(), 1);
    tVyber prazdne;
    O().NastavOkno_RT(1, &prazdne);
    O().NastavMeritko(500);
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    O().NastavMeritko(0.1);
    O().ZmensiMeritko();  // 100 in thousandths: the next standard scale is 150
    EXPECT_DOUBLE_EQ(O().Meritko(), 0.15);
}

TEST_F(Pohled, TheWheelZoomsAboutTheMouseAndCtrlScrolls) {
    double x0, y0;
    O().BodZPixelu(600, 150, x0, y0);
    O().Kolecko(120, 600, 150, {});
    EXPECT_NEAR(O().Meritko(), 100 * std::pow(0.965, 3), 1e-9);
    double x1, y1;
    O().BodZPixelu(600, 150, x1, y1);
    EXPECT_NEAR(x1, x0, 1e-9);
    EXPECT_NEAR(y1, y0, 1e-9);
    O().Kolecko(-120, 600, 150, {});
    EXPECT_NEAR(O().Meritko(), 100, 1e-9);

    const double posunY = O().Platno.PosunY;
    O().Kolecko(120, 600, 150, Qt::ControlModifier);  // three steps of a third of the small step, upwards
    EXPECT_NEAR(O().Platno.PosunY, posunY + 3 * (O().Vert.MalaZmena / 3) / 100.0, 1e-9);
    EXPECT_NEAR(O().Meritko(), 100, 1e-9);
}

TEST_F(Pohled, AScrollBarAtItsEndKeepsScrollingAndSpringsBack) {
    O().HorizScrollChange(O().Horiz.Max);
    EXPECT_EQ(O().Horiz.Pozice, O().Horiz.Max - 1);
    const double posun = O().Platno.PosunX;
    EXPECT_NEAR(posun, (O().Horiz.Max - 0) / 100.0, 1e-9);
    O().HorizScrollChange(O().Horiz.Max);
    EXPECT_EQ(O().Horiz.Pozice, O().Horiz.Max - 1);
    EXPECT_NEAR(O().Platno.PosunX, posun + O().Horiz.MalaZmena / 100.0, 1e-9);
    O().CentrClick();
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, 0);
    EXPECT_EQ(O().Horiz.Pozice, 0);
}

TEST_F(Pohled, TheEarliestRequestedPartWinsAndAnUnknownPartRedrawsAll) {
    O().PrekresleniHotovo();
    O().VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    O().VyvolejPrekresleni(tCastiObrazu::coObsluha);
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coPrvkyVybrane);
    O().VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coPrvkyNevybrane);
    // The plan draws its guide lines after the elements.
    O().VyvolejPrekresleni(tCastiObrazu::coVodiciCary);
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coPrvkyNevybrane);
    // A part the plan does not draw.
    O().VyvolejPrekresleni(tCastiObrazu::coPozadiRozvrzeniTisku);
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coPozadiRozvrzeniTisku);
    O().VyvolejPrekresleni(tCastiObrazu::coObsluha);
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coObsluha);
}

/// A measured selection covering the plan rectangle, drawn with a pen of the width.
tRozsahVyberu RozsahVObdelniku(float x1, float y1, float x2, float y2, float aPero) {
    tRozsahVyberu r;
    r.Oblast.x1 = x1, r.Oblast.y1 = y1, r.Oblast.x2 = x2, r.Oblast.y2 = y2;
    r.Pero = aPero;
    r.Prazdny = false;
    return r;
}

TEST_F(Pohled, ADragStepRedrawsWhereTheSelectionWasAndIsUnlessTheWholeWindowWaits) {
    // 800 x 600 pixels, 48 a metre, the plan's origin in the middle (400, 300).
    const tRozsahVyberu pred = RozsahVObdelniku(0, 0, 1, 1, 1), po = RozsahVObdelniku(2, 0, 3, 1, 1);
    const tRozsahVyberu nic;  // drew nothing
    const tRozsahVyberu mimo = RozsahVObdelniku(100, 100, 101, 101, 1);  // beyond the window
    const tRozsahVyberu siroke = RozsahVObdelniku(0, 0, 1, 1, 4);
    // a stroke reaches five pen widths past the outline, the fringe 3 more pixels
    const QRect obe(QPoint(400 - 8, 300 - 48 - 8), QPoint(400 + 3 * 48 + 8, 300 + 8));
    struct tPripad {
        const char* co;
        bool celeCeka;  // a redraw of the whole window waits already
        tRozsahVyberu a, b;
        QRect oblast;   // null: the whole window
        bool vyvolano;
    } pripady[] = {
        {"both places", false, pred, po, obe, true},
        {"the whole window waits", true, pred, po, QRect(), true},
        {"drew nothing before", false, nic, po, QRect(QPoint(400 + 96 - 8, 300 - 48 - 8), QPoint(400 + 144 + 8, 308)), true},
        {"a wide pen", false, siroke, siroke, QRect(QPoint(400 - 23, 300 - 48 - 23), QPoint(400 + 48 + 23, 300 + 23)), true},
        {"out of view", false, mimo, mimo, QRect(), false},
        {"cut to the window", false, RozsahVObdelniku(-100, 0, 1, 1, 1), pred,
         QRect(QPoint(0, 300 - 48 - 8), QPoint(400 + 48 + 8, 300 + 8)), true},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.co);
        O().PrekresleniHotovo();
        if (c.celeCeka) O().VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        const int invalidaci = fUi.fInvalidace;
        O().VyvolejPrekresleniVyberu(tCastiObrazu::coPrvkyVybrane, c.a, c.b);
        EXPECT_EQ(fUi.fInvalidace > invalidaci, c.vyvolano);
        if (c.vyvolano) {
            EXPECT_EQ(O().PrekreslitOdCasti,
                      c.celeCeka ? tCastiObrazu::coPrvkyNevybrane : tCastiObrazu::coPrvkyVybrane);
        }
        EXPECT_EQ(O().PrekreslitOblast, c.oblast);
    }
    // A later step adds its pixels; a later request of the whole window wins.
    O().PrekresleniHotovo();
    O().VyvolejPrekresleniVyberu(tCastiObrazu::coPrvkyVybrane, pred, pred);
    O().VyvolejPrekresleniVyberu(tCastiObrazu::coPrvkyVybrane, po, po);
    EXPECT_EQ(O().PrekreslitOblast, obe);
    O().VyvolejPrekresleni(tCastiObrazu::coObsluha);
    EXPECT_TRUE(O().PrekreslitOblast.isNull());
    EXPECT_EQ(O().PrekreslitOdCasti, tCastiObrazu::coPrvkyVybrane);
    O().VyvolejPrekresleniVyberu(tCastiObrazu::coPrvkyVybrane, pred, pred);
    EXPECT_TRUE(O().PrekreslitOblast.isNull());
    // The finished picture ends the request.
    O().PrekresleniHotovo();
    EXPECT_TRUE(O().PrekreslitOblast.isNull());
}

TEST_F(Pohled, ShowingOneSelectedElementNeverZoomsInBeyondTheStandardScale) {
    tTestBod* a = Bod(50, 40);
    Vyber(a);
    O().NastavMeritko(20);
    O().UkazVybranePrvky();
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, 50);
    EXPECT_DOUBLE_EQ(O().Platno.PosunY, 40);
    EXPECT_DOUBLE_EQ(O().Meritko(), 20);  // it is in view: the scale stays
    tTestLomenice* l = Lomenice({{0, 0, 0}, {400, 0, 0}}, false);
    Vyber(l);
    O().UkazVybranePrvky();
    EXPECT_GT(O().Platno.LimX2 - O().Platno.LimX1, 400);
}

TEST_F(Pohled, TheCaptionDropsOnlyAPrjExtension) {
    P().NazevSouboru = "/data/Zahrada.PrJ";
    O().NastavOkno_Teren(5, nullptr);
    EXPECT_EQ(O().VytvorJmenoOkna("Svah"), QString::fromUtf8("Zahrada - terén Svah"));
    P().NazevSouboru = "/data/Zahrada.bak";
    O().NastavOkno_Pudorys();
    EXPECT_EQ(O().VytvorJmenoOkna(), QString::fromUtf8("Zahrada.bak - půdorys"));
    tVyber prazdne;
    O().NastavOkno_RT(7, &prazdne);
    EXPECT_EQ(O().Okno.Info.fIdent, 0x2007);
}

}  // namespace

namespace {

TEST_F(Pohled, StatusTextsOfScaleAndGrid) {
    EXPECT_EQ(O().TextMeritka(), "M 1:100");
    O().NastavMeritko(100.005);
    EXPECT_EQ(O().TextMeritka(), "M 1:100");
    O().NastavMeritko(333.3333);
    EXPECT_EQ(O().TextMeritka(), "M 1:333.33");
    EXPECT_EQ(O().TextRastru(), "Rastr");
    O().Okno.Info.NastavPerspektivu(nullptr);
    EXPECT_TRUE(O().TextMeritka().isEmpty());
}

TEST_F(Pohled, TheStoredRecordKeepsNumberScaleKindAndCentre) {
    O().Okno.CisloOkna = 3;
    O().NastavMeritko(250);
    O().Platno.PosunX = 12;
    O().Platno.PosunY = -4;
    tOkno zaznam;
    O().UlozDoZaznamu(zaznam);
    tPohled druhy(fPP.get(), &P().VsechnyPrvky);
    druhy.NactiZeZaznamu(zaznam);
    EXPECT_EQ(druhy.Okno.CisloOkna, 3);
    EXPECT_DOUBLE_EQ(druhy.Meritko(), 250);
    EXPECT_DOUBLE_EQ(druhy.Platno.PosunX, 12);
    EXPECT_DOUBLE_EQ(druhy.Platno.PosunY, -4);
    EXPECT_EQ(druhy.Horiz.Pozice, 1200);
    zaznam.Meritko = 5e9;  // out of the plan's limits
    druhy.NactiZeZaznamu(zaznam);
    EXPECT_DOUBLE_EQ(druhy.Meritko(), 1000000);
}

}  // namespace

namespace {

TEST_F(Pohled, ActivationClearsTheSelectionOfAnotherKindAndRedrawsWhenOutOfDate) {
    tTestBod* a = Bod(1, 1);
    Vyber(a);
    tVyber prazdne;
    tPohled rozvrzeni(fPP.get(), &prazdne);
    rozvrzeni.NastavOkno_RT(2, &prazdne);
    rozvrzeni.SETSYNC();
    rozvrzeni.PrekresleniHotovo();
    P().EndOp();
    rozvrzeni.Aktivovano(&O());
    EXPECT_FALSE(a->Sel);
    EXPECT_TRUE(rozvrzeni.Dokreslit);  // the project changed since its last paint

    Vyber(a);
    tPohled druhyPudorys(fPP.get(), &P().VsechnyPrvky);
    druhyPudorys.Aktivovano(&O());
    EXPECT_TRUE(a->Sel);  // the same kind keeps the selection
}

TEST_F(Pohled, AChangesRedrawOfAnotherWindowWaitsForItsActivationWhenTheSettingsSaySo) {
    struct tUi : tZaznamUi {
        bool JeAktivni() const override { return fAktivni; }
        bool fAktivni = false;
    };
    struct tPripad {
        tTypOkna typ;
        int rezim;  // the setting of the window's kind
        bool aktivni;
        bool ceka;
    };
    const tPripad pripady[] = {
        {tTypOkna::toPudorys, 0, false, true},      {tTypOkna::toPudorys, 0, true, false},
        {tTypOkna::toPudorys, 1, false, false},     {tTypOkna::toPudorys, 2, false, false},
        {tTypOkna::toAxonometrie, 0, false, true},  {tTypOkna::toPerspektiva, 0, false, true},
        {tTypOkna::toAxonometrie, 1, false, false}, {tTypOkna::toAxonometrie, 0, true, false},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << int(c.typ) << " " << c.rezim << " " << c.aktivni);
        const bool v3D = c.typ != tTypOkna::toPudorys;
        NastaveniPohledu().DalsiOkna2D = v3D ? 2 : c.rezim;  // the other kind's setting never counts
        NastaveniPohledu().DalsiOkna3D = v3D ? c.rezim : 0;
        tUi ui;
        ui.fAktivni = c.aktivni;
        tPohled w(fPP.get(), &P().VsechnyPrvky);
        w.Ui = &ui;
        w.Okno.Info.fTypOkna = c.typ;
        w.PrekresleniHotovo();
        P().VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
        EXPECT_EQ(ui.fInvalidace, c.ceka ? 0 : 1);
        EXPECT_EQ(w.CekaNaAktivaci, c.ceka);
        EXPECT_NE(w.PrekreslitOdCasti, tCastiObrazu::coPopredi);  // what to draw is known either way
        ui.fInvalidace = 0;
        w.Aktivovano(&O());
        EXPECT_EQ(ui.fInvalidace > 0, c.ceka || w.Dokreslit) << ui.fInvalidace;
        EXPECT_FALSE(w.CekaNaAktivaci);
    }
}

}  // namespace
