// A terrain cross-section in the running main window: over a sloping site a
// section line is inserted in the plan through its menu action and dialog
// and laid across the terrain; on a new print layout sheet the cross-section
// is inserted through its action and dialog, which lists the section line;
// the sheet draws the profile; saved and opened again both elements are back
// with their link.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "layout/layout_services.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_dialog_services.h"
#include "layout/ui/layout_properties_dialog.h"
#include "planview/ui/view_window.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "terrain/cross_section_elements.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_fixture.h"
#include "terrain/ui/cross_section_dialogs.h"

namespace {

class CrossSectionMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
        InstalujPrvkyRezu();
        FakeUser().fWarnings.clear();
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujRozvrzeniKresleni(nullptr);
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// A site 40 x 30 m falling toward a brook, with a knoll: a grid of 5 m cells.
    tTeren* Svah() {
        auto t = std::make_unique<tTeren>(&P());
        tTeren* ter = t.get();
        ter->Nazev = QStringLiteral("Svah");
        ter->SetIdPrvku(P().Teren.DejVolneIdPrvku());
        P().Teren.Add(t.release(), true);
        P().Vykres.AktTerenIndex = 0;
        auto z = [](double x, double y) {
            return 0.06 * x + 0.02 * y + 1.8 * std::exp(-((x - 22) * (x - 22) + (y - 15) * (y - 15)) / 60);
        };
        constexpr int nx = 9, ny = 7;
        std::vector<tBodTerenu*> b;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) b.push_back(TerenFixture::Bod(*ter, i * 5.0, j * 5.0, z(i * 5.0, j * 5.0)));
        auto B = [&](int i, int j) { return b[size_t(j * nx + i)]; };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                if (i + 1 < nx) TerenFixture::Usecka(*ter, B(i, j), B(i + 1, j));
                if (j + 1 < ny) TerenFixture::Usecka(*ter, B(i, j), B(i, j + 1));
                if (i + 1 < nx && j + 1 < ny) TerenFixture::Usecka(*ter, B(i, j), B(i + 1, j + 1));
            }
        ter->Zobrazit2D.ZobrazitPrechody = true;
        ter->Zobrazit2D.ZobrazitVrstevnice = true;
        ter->KrokVrstevnic = 0.25;
        ter->PoNacteni();
        return ter;
    }
    QObject fCasovace;
};

}  // namespace

TEST_F(CrossSectionMainWindowTest, ASectionLineInThePlanIsDrawnOnASheetSavedAndOpenedAgain) {
    tTeren* ter = Svah();
    int troj = 0;
    for (tObjektQv* p : ter->Prvky) troj += dynamic_cast<tTrojuhelnikTerenu*>(p) != nullptr;
    ASSERT_EQ(troj, 8 * 6 * 2);

    // the section line: its menu action, the dialog answered with the designation
    bool videno = false;
    PriDialogu<tPrurezTerenemForm>(
        [&](tPrurezTerenemForm& d) {
            EXPECT_TRUE(d.eOznaceni->text().isEmpty());
            d.eOznaceni->setText(QStringLiteral("A"));
            d.eVelikostPisma->setText(QStringLiteral("1.5"));
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("section_line_dialog.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aPrvekPrurezTerenem")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    auto* l = dynamic_cast<tPrurezTerenem*>(P().VsechnyPrvky.LastItem());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Oznaceni, QStringLiteral("A"));
    EXPECT_EQ(l->VelikostPisma, 1.5);
    // laid across the knoll with one bend
    l->X = 0;
    l->Y = 0;
    l->Uhel = 0;
    l->OdstranCary();
    const tVrchol body[3] = {{3, 4, 0}, {22, 15, 0}, {37, 15, 0}};
    l->VytvorCaru(3, body, 0xF001);
    l->Changed(tTypZmeny::chVlastnosti, 0, 0);
    // the plan shows the terrain's colours and contours under the line
    P().Vykres.PrubehTerenuTroj = P().Vykres.PrubehTerenuVrst = true;
    P().Deselect();
    l->Select(nullptr, false);
    V().Platno.PosunX = 20;
    V().Platno.PosunY = 15;
    V().NastavMeritko(100);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("section_line_plan.png"));

    const std::unique_ptr<tTerenPrurezCely> prurez = l->PripravCelyPrurez(ter);
    ASSERT_GT(prurez->Casti().Count(), 4);
    EXPECT_NEAR(prurez->Segmenty().CelkovaDelka(), std::hypot(19, 11) + 15, 1e-9);

    // a new sheet, then the cross-section on it through its action and dialog
    bool list = false;
    PriDialogu<TRozvrzeniTiskuForm>([&](TRozvrzeniTiskuForm& d) { d.OKClick(); }, list);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(list);
    ASSERT_TRUE(V().JeRozvrzeni());
    bool rez = false;
    PriDialogu<tPrurezTerenemVTiskuForm>(
        [&](tPrurezTerenemVTiskuForm& d) {
            ASSERT_EQ(d.ePrurezTerenem->count(), 1);
            EXPECT_EQ(d.ePrurezTerenem->itemText(0), QStringLiteral("A"));
            // a new cross-section needs its section line
            d.ePrurezTerenem->setCurrentIndex(-1);
            d.OKClick();
            EXPECT_TRUE(d.isVisible());
            d.ePrurezTerenem->setCurrentIndex(0);
            d.eMeritkoDelka->setEditText(QStringLiteral("250"));
            d.aVMeritko[3]->trigger();  // x 4: heights at 1:62.5 -> 62.5
            EXPECT_EQ(d.eMeritkoVyska->currentText(), QLocale().toString(62.5));
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("cross_section_dialog.png"));
            d.OKClick();
        },
        rez);
    A("aPrvekPrurezTerenemVTisku")->trigger();
    Obnov();
    ASSERT_TRUE(rez);
    EXPECT_TRUE(FakeUser().fWarnings.contains(QString::fromUtf8("Průřez terénem musí být vybrán.")));
    auto* e = dynamic_cast<tPrurezTerenemVTisku*>(V().Prvky->LastItem());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->CisloPrurezuTerenem, l->IdPrvku());
    EXPECT_EQ(e->Parametry.MeritkoDelka, 250);
    EXPECT_EQ(e->Parametry.MeritkoVyska, 62.5);
    e->X = -90;
    e->Y = 60;
    P().Deselect();
    e->Select(nullptr, false);
    V().Platno.PosunX = 0;
    V().Platno.PosunY = 20;
    V().NastavMeritko(0.3);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("cross_section_sheet.png"));
    // the fixed scales decide the size: 1:250 along the line
    const double L = std::hypot(19, 11) + 15;
    EXPECT_GT(e->SpocitanaSirka, L * 1000 / 250);
    tWhoAmi info;
    e->WhoAmI(&info, &P());
    EXPECT_EQ(info.Info1, QString::fromUtf8("Průřez A-A'"));

    const QString soubor = Slozky().Projekty + "prurez.prj";
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    tPrurezTerenem* l2 = nullptr;
    for (tObjektQv* p : P().VsechnyPrvky)
        if (auto* x = dynamic_cast<tPrurezTerenem*>(p)) l2 = x;
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->Oznaceni, QStringLiteral("A"));
    EXPECT_EQ(l2->DejPocetBodu(0), 3);
    ASSERT_EQ(P().Rozvrzeni.Count(), 1);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    tPrurezTerenemVTisku* e2 = nullptr;
    for (tObjektQv* p : rt->Prvky)
        if (auto* x = dynamic_cast<tPrurezTerenemVTisku*>(p)) e2 = x;
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->CisloPrurezuTerenem, l2->IdPrvku());
    EXPECT_EQ(e2->Parametry.MeritkoVyska, 62.5);
    e2->DohledejPrurezTerenem();
    EXPECT_EQ(e2->PrurezTerenem, l2);
}
