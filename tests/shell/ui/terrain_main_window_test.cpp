// A terrain typed in the running main window: the manager creates it and
// opens its window, three points are clicked in with their heights, two
// edges are drawn (each tool checked while its mode is on) and the automatic
// closing makes the triangle; the plan shows it; renamed in its properties
// its window's title and steps say the new name; saved and opened again the
// terrain and its window come back.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "document/project_undo.h"
#include "elements/annotation/drawing_dimension.h"
#include "planview/ui/view_window.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_manager_dialog.h"
#include "terrain/ui/terrain_point_dialogs.h"
#include "terrain/ui/terrain_properties_dialog.h"
#include "terrain/ui/terrain_whole_dialogs.h"

namespace {

class TerrainMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    tTeren* Teren(tProjekt& p, int i = 0) { return i < p.Teren.Count() ? dynamic_cast<tTeren*>(p.Teren[i]) : nullptr; }
    template <class T>
    int Pocet(const tTeren& t) {
        int n = 0;
        for (tObjektQv* p : t.Prvky) n += dynamic_cast<T*>(p) != nullptr;
        return n;
    }
    /// A click in points mode, the point dialog answered with the height.
    void Bod(double x, double y, const QString& vyska) {
        bool videno = false;
        PriDialogu<TBodTerenuForm>(
            [&](TBodTerenuForm& d) {
                d.eVyska->setText(vyska);
                QTest::mouseClick(d.OK, Qt::LeftButton);
            },
            videno);
        QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(x, y));
        Obnov();
        EXPECT_TRUE(videno);
    }
    QObject fCasovace;
};

}  // namespace

TEST_F(TerrainMainWindowTest, ATerrainTypedByPointsAndEdgesIsShownSavedAndOpenedAgain) {
    // The manager: a new terrain, named, at an altitude; its window opens.
    bool spravce = false, novy = false;
    PriDialogu<TTerenNovyForm>(
        [&](TTerenNovyForm& d) {
            d.eNazev->setText(QStringLiteral("Svah"));
            d.eNadmorskaVyskaNuly->setText(QStringLiteral("250"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        novy);
    PriDialogu<TTerenCfgForm>([&](TTerenCfgForm& d) { QTest::mouseClick(d.bPridat, Qt::LeftButton); }, spravce);
    A("aTeren")->trigger();
    Obnov();
    ASSERT_TRUE(spravce);
    ASSERT_TRUE(novy);
    ASSERT_EQ(P().Teren.Count(), 1);
    tTeren* t = Teren(P());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Nazev, QStringLiteral("Svah"));
    EXPECT_EQ(P().Vykres.NadmorskaVyskaNuly, 250);
    EXPECT_EQ(P().Vykres.AktTerenIndex, 0);
    ASSERT_EQ(V().TypOkna(), tTypOkna::toTeren);
    EXPECT_EQ(V().TerenOkna(), t);

    // Points: the point tool, three clicks with their heights.
    A("aTerenBod")->trigger();
    Obnov();
    EXPECT_EQ(t->Zadavani, tZadavaniTerenu::ztBod);
    EXPECT_TRUE(A("aTerenBod")->isChecked());  // the tool shows the mode
    Bod(0, 0, QStringLiteral("1"));
    Bod(8, 0, QStringLiteral("2"));
    Bod(0, 6, QStringLiteral("3"));
    ASSERT_EQ(Pocet<tBodTerenu>(*t), 3);

    // Edges: three drags close the triangle.
    A("aTerenUseckaHrana")->trigger();
    Obnov();
    EXPECT_EQ(t->Zadavani, tZadavaniTerenu::ztUseckaHrana);
    EXPECT_TRUE(A("aTerenUseckaHrana")->isChecked());
    EXPECT_FALSE(A("aTerenBod")->isChecked());
    Tah(0, 0, 8, 0);
    Tah(8, 0, 0, 6);
    EXPECT_EQ(Pocet<tUseckaTerenu>(*t), 2);
    EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(*t), 0);
    Tah(0, 6, 0, 0);
    EXPECT_EQ(Pocet<tUseckaTerenu>(*t), 3);
    ASSERT_EQ(Pocet<tTrojuhelnikTerenu>(*t), 1);

    // Undo from the main window takes back the last edge with its triangle; redo brings both back.
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(Pocet<tUseckaTerenu>(*t), 2);
    EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(*t), 0);
    A("aRedo")->trigger();
    Obnov();
    EXPECT_EQ(Pocet<tUseckaTerenu>(*t), 3);
    ASSERT_EQ(Pocet<tTrojuhelnikTerenu>(*t), 1);

    // The terrain's properties: a bad number first keeps the dialog open and writes nothing.
    bool vlastnosti = false;
    PriDialogu<TTerenForm>(
        [&](TTerenForm& d) {
            d.eKrokMrizky->setText(QStringLiteral("2"));
            d.eKrokVrstevnic->setText(QStringLiteral("x"));
            d.OKClick();
            EXPECT_EQ(t->KrokMrizky, 1.0);
            EXPECT_TRUE(d.isVisible());
            d.eKrokVrstevnic->setText(QStringLiteral("1/4"));
            d.eNazev->setText(QString::fromUtf8("Svah jižní"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        vlastnosti);
    P().SetZmeneno(false);
    A("aTerenNastavitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(vlastnosti);
    EXPECT_EQ(t->KrokMrizky, 2.0);
    EXPECT_EQ(t->KrokVrstevnic, 0.25);
    EXPECT_TRUE(P().Zmeneno());
    // renamed: the window's title and the steps done in it say so at once
    EXPECT_TRUE(AktivniOkno->Ram()->windowTitle().endsWith(QString::fromUtf8(" - terén Svah jižní")))
        << AktivniOkno->Ram()->windowTitle().toStdString();
    const tUndoZaznamy& kroky = P().UndoProjektu().Zaznamy;
    ASSERT_GT(kroky.Count(), 0);
    EXPECT_EQ(kroky.Get(kroky.Count() - 1)->InfoOknaObj.DejTypOknaSlovne(), QString::fromUtf8("terén Svah jižní"));

    // The bulk height change and the move of the whole terrain are each one undo step.
    const auto vysky = [&] {
        std::vector<double> z;
        for (tObjektQv* p : t->Prvky)
            if (auto* b = dynamic_cast<tBodTerenu*>(p)) z.push_back(b->Z + 100 * b->X);
        return z;
    };
    const std::vector<double> puvodni = vysky();
    bool zmena = false;
    PriDialogu<TTerenZmenaVyskyForm>(
        [&](TTerenZmenaVyskyForm& d) {
            EXPECT_TRUE(d.eBodyVsechny->isChecked());
            d.eZmena->setText(QStringLiteral("1"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        zmena);
    P().Deselect();
    A("aTerenHromadnaZmenaVysky")->trigger();
    Obnov();
    ASSERT_TRUE(zmena);
    EXPECT_NEAR(vysky()[0], puvodni[0] + 1, 1e-9);
    EXPECT_NEAR(vysky()[2], puvodni[2] + 1, 1e-9);
    bool posun = false;
    PriDialogu<TTerenPosunoutCelyForm>(
        [&](TTerenPosunoutCelyForm& d) {
            d.ePosunX->setText(QStringLiteral("1/2"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        posun);
    A("aTerenPosunoutCely")->trigger();
    Obnov();
    ASSERT_TRUE(posun);
    EXPECT_NEAR(vysky()[1], puvodni[1] + 1 + 50, 1e-9);
    A("aUndo")->trigger();
    Obnov();
    A("aUndo")->trigger();
    Obnov();
    t = Teren(P());
    EXPECT_EQ(vysky(), puvodni);
    ASSERT_EQ(Pocet<tTrojuhelnikTerenu>(*t), 1);

    // Height and slope dimensions in the plan answer from the active terrain.
    {
        tKotaVykresu k(&P());
        k.SetRodic(&P().VsechnyPrvky);
        k.X = 2;
        k.Y = 1.5;
        k.BodyKoty[1] = {0, 0};
        k.Druh = 7;
        EXPECT_NEAR(k.HodnotaKoty(0, false), 1.75, 0.01);
        k.Druh = 10;
        EXPECT_NEAR(k.HodnotaKoty(0, false), 251.75, 0.01);
        k.Druh = 8;
        EXPECT_GT(k.HodnotaKoty(0, false), 0.1);
        k.SetRodic(nullptr);
    }

    // The plan asks the active terrain for its heights.
    EXPECT_NEAR(P().ZjistiVysku(2, 1.5, false), 1 + 2 * 0.125 + 1.5 * 2.0 / 6, 0.01);  // the clicks land on pixels
    EXPECT_NEAR(P().ZjistiVysku(2, 1.5, true), 251 + 0.25 + 0.5, 0.01);
    // colours by height with contours every 0.25 m, for the picture
    t->Zobrazit2D.ZobrazitVrstevnice = true;
    t->KrokVrstevnic = 0.25;
    t->ZvyrazneniVrstevnicPo = 4;
    V().NastavMeritko(50);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("terrain_window.png"));

    const QString soubor = Slozky().Projekty + "teren.prj";
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    tTeren* r = Teren(P());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nazev, QString::fromUtf8("Svah jižní"));
    EXPECT_EQ(Pocet<tBodTerenu>(*r), 3);
    EXPECT_EQ(Pocet<tUseckaTerenu>(*r), 3);
    EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(*r), 1);
    EXPECT_EQ(r->KrokMrizky, 2.0);
    EXPECT_NEAR(P().ZjistiVysku(2, 1.5, false), 1.75, 0.01);
    // the terrain window came back with its terrain
    bool maTerenoveOkno = false;
    for (tPohled* p : tPohled::VsechnaOkna())
        if (p->TypOkna() == tTypOkna::toTeren && p->TerenOkna() == r) maTerenoveOkno = true;
    EXPECT_TRUE(maTerenoveOkno);
}
