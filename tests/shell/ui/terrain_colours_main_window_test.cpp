// The colours by height of a terrain in the running main window: the
// terrain's properties open the colour ramp, every stop is recoloured blue
// by a right click, OK in both dialogs; the terrain window's triangle turns
// blue; saved and opened again the terrain keeps the ramp. Cut and fill
// shown against a base terrain colour the plan by the height change.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "planview/ui/view_window.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_fixture.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_colours_dialog.h"
#include "terrain/ui/terrain_manager_dialog.h"
#include "terrain/ui/terrain_properties_dialog.h"

namespace {

class TerrainColoursMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// A new terrain through the manager, its window open.
    tTeren* NovyTeren(const QString& aNazev) {
        bool spravce = false, novy = false;
        PriDialogu<TTerenNovyForm>(
            [&](TTerenNovyForm& d) {
                d.eNazev->setText(aNazev);
                d.eNadmorskaVyskaNuly->setText(QStringLiteral("200"));
                QTest::mouseClick(d.btnOk, Qt::LeftButton);
            },
            novy);
        PriDialogu<TTerenCfgForm>(
            [&](TTerenCfgForm& d) {
                d.eKopie->setChecked(false);
                QTest::mouseClick(d.bPridat, Qt::LeftButton);
            },
            spravce);
        A("aTeren")->trigger();
        Obnov();
        EXPECT_TRUE(novy && spravce);
        return dynamic_cast<tTeren*>(V().TerenOkna());
    }
    /// A 20 m triangle rising from 0 to 2 m.
    static void Trojuhelnik(tTeren& t, double z) {
        auto* a = TerenFixture::Bod(t, -10, -8, z);
        auto* b = TerenFixture::Bod(t, 10, -8, z + 1);
        auto* c = TerenFixture::Bod(t, 0, 10, z + 2);
        TerenFixture::Usecka(t, a, b);
        TerenFixture::Usecka(t, b, c);
        TerenFixture::Usecka(t, c, a);
    }
    QRgb Barva(double x, double y) {
        V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        Obnov();
        return Box()->grab().toImage().pixel(Pixel(x, y));
    }
    QObject fCasovace;
};

}  // namespace

TEST_F(TerrainColoursMainWindowTest, TheRampDialogRecoloursThePlanAndTheSavedTerrainKeepsIt) {
    tTeren* t = NovyTeren(QStringLiteral("Svah"));
    ASSERT_TRUE(t);
    Trojuhelnik(*t, 0);
    t->Zobrazit2D.ZobrazitPrechody = true;
    V().NastavMeritko(100);
    const QRgb predtim = Barva(0, 0);
    EXPECT_GT(qGreen(predtim), qBlue(predtim) + 40) << "the default ramp is green to brown";

    bool vlastnosti = false, barvy = false;
    PriDialogu<TTerenForm>(
        [&](TTerenForm& d) {
            PriDialogu<TNastaveniBarevTerenuForm>(
                [&](TNastaveniBarevTerenuForm& b) {
                    EXPECT_EQ(b.windowTitle(), QStringLiteral("Nastavení barev pro znázornění terénu"));
                    EXPECT_EQ(b.Pocet, 3);
                    b.VyberBarvu = [](uint32_t& c) {
                        c = 0xC80000u;  // blue, red in the lowest byte
                        return true;
                    };
                    const int y = b.PaintBox->rect().bottom() - b.cDolni + b.cSipkaDelka + b.cTahloVyska / 2;
                    for (int i = 0; i < b.Pocet; ++i) {
                        const QPoint p(b.XIndexu(b.Barvy[size_t(i)].ind), y);
                        QTest::mousePress(b.PaintBox, Qt::RightButton, {}, p);
                        QTest::mouseRelease(b.PaintBox, Qt::RightButton, {}, p);
                    }
                    EXPECT_EQ(b.Barvy[1].Barva, 0xC80000u);
                    QTest::mouseClick(b.findChild<QPushButton*>(QStringLiteral("bOK")), Qt::LeftButton);
                },
                barvy);
            QTest::mouseClick(d.bBarvyVysek, Qt::LeftButton);
            EXPECT_TRUE(barvy);
            // the terrain gets the ramp only with the properties' OK
            EXPECT_EQ(t->BarvyListy[0].Barva, VychoziBarvyTerenu()[0].Barva);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        vlastnosti);
    A("aTerenNastavitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(vlastnosti);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t->BarvyListy[size_t(i)].Barva, 0xC80000u);
    const QRgb potom = Barva(0, 0);
    EXPECT_GT(qBlue(potom), qGreen(potom) + 60) << "the triangle is drawn in the new ramp";
    UlozSnimek(*O().centralWidget(), QStringLiteral("terrain_ramp_blue.png"));

    const QString soubor = Slozky().Projekty + "barvy_terenu.prj";
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    auto* r = dynamic_cast<tTeren*>(P().Teren[0]);
    ASSERT_TRUE(r);
    EXPECT_EQ(PocetBarevTerenu(r->BarvyListy), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->BarvyListy[size_t(i)].Barva, 0xC80000u);
}

TEST_F(TerrainColoursMainWindowTest, CutAndFillColourThePlanByTheHeightChange) {
    // the base terrain, then a second one 1 m higher whose window shows cut and fill
    tTeren* zaklad = NovyTeren(QStringLiteral("Původní"));
    ASSERT_TRUE(zaklad);
    Trojuhelnik(*zaklad, 0);
    tTeren* t = NovyTeren(QStringLiteral("Nový"));
    ASSERT_TRUE(t);
    ASSERT_NE(t, zaklad);
    Trojuhelnik(*t, 1);
    P().Vykres.VychoziTerenIndex = int16_t(P().Teren.IndexOf(zaklad));
    ASSERT_GE(P().Vykres.VychoziTerenIndex, 0);
    P().CisloPosledniOperace++;
    V().NastavMeritko(100);
    t->BarvaNasypBgra = 0xFFFF0000u;  // fill red
    t->BarvaOdkopBgra = 0xFF0000FFu;  // cut blue
    t->BarvaTerenBezeZmenyBgra = 0xFFFFFFFFu;
    const QRgb bez = Barva(0, 0);
    t->Zobrazit2D.ZobrazitVykopy = true;
    const QRgb s = Barva(0, 0);
    EXPECT_NE(s, bez);
    EXPECT_GT(qRed(s), qBlue(s) + 100) << "the fill colour";
    ASSERT_TRUE(t->Vykopy);
    EXPECT_FALSE(t->Vykopy->fChyba);
    EXPECT_FALSE(t->Vykopy->Kliny().empty());
    EXPECT_NEAR(t->Vykopy->fVysledky_Nasyp, 20 * 18 / 2.0, 1e-6);
    UlozSnimek(*O().centralWidget(), QStringLiteral("terrain_cut_fill_plan.png"));
}
