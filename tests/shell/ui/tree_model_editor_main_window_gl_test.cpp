// The tree-model editor from the real main window ("Úpravy 3D modelů
// dřevin..." in the Data menu, Shift+Ctrl+M): it opens without a plant, the
// user chooses the plan's linden with "Rostlina...", whose model loads and
// grows at once; a steeper geotropism (the angle the branches grow at) and
// more attractors grow another tree in the preview; OK saves the definition
// into the user's model folder, and the linden in the plan's axonometry
// stands as the new tree.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "canvas/texture_catalogue.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/tree_snapshots.h"
#include "elements/plants/woody_plant_3d.h"
#include "planview/ui/view_3d_window.h"
#include "plantdb/plant_databank.h"
#include "shell/builtin_textures.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/test_environment.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_habits.h"
#include "plantlook/ui/tree_model_editor_form.h"
#include "view3d/view3d_services.h"
#include "running_main_window_fixture.h"

namespace {

// The fixture gives one tree in the test databank a size, a crown and a model file, then plants
// that tree in the plan; the test photographs the 3D view, edits the model in the modal editor and
// photographs it again. The delivered model lies under fZaklad and the editor saves under fData,
// so the two can't be confused. Folder callbacks, caches and 3D settings are shared by the whole
// process, so SetUp replaces them and TearDown clears or restores them.
class TreeModelEditorMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyRostlin();
        InstalujSluzby3D(false);
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
        // Both callbacks capture the fixture, so they must not outlive it; TearDown resets them.
        SlozkyModeluStromu().SlozkaDat = [this] { return fData.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return fZaklad.path() + QLatin1Char('/'); };
        ModelyStromuDefiniceCache().Clear();
        // The previous value is kept in fSnimky so that TearDown can restore it and later tests do
        // not inherit the 0.
        fSnimky = std::exchange(NastaveniStromu3D().SnimkyMistoModeluOdVelikosti, 0);
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        tDrevina d;
        // The record is read first and then changed, so fields not set here keep the bank's
        // values.
        fBanka->RStrom(0, d);
        d.Cha.Vyska = 1200, d.Cha.Sirka = 900, d.Cha.Vek = 40;
        d.Cha.Rust = {5, 15, 30, 45, 60, 72, 82, 90, 96, 100};
        d.Cha.Koruna.Pocet = 3;
        d.Cha.Koruna.x = {50, 100, 60, 0, 0};
        d.Cha.Koruna.y = {0, 45, 85, 0, 0};
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        // The tree added below refers to this record by its index (Rost = 0), so the record is
        // written back first.
        fBanka->WStrom(0, d);
        // the plant's model as delivered
        const auto zvyky = NactiZvykyModeluStromu(BuildBasePath(QStringLiteral("../../resources/treemodels/habits.tsv")));
        // The temporary folder starts empty, so the subfolder is made before the model is written
        // into it.
        QDir().mkpath(fZaklad.path() + QStringLiteral("/Modely00"));
        zvyky.at(QStringLiteral("broadleaf"))
            .UlozDoSouboru(fZaklad.path() + QStringLiteral("/Modely00/") + tModelStromuDefinice::NazevSouboruSModelem(d));
        P().Vykres.OblohaTyp = 0;
        P().Vykres.KreslitSolitery = tKresleniRostlin::kr_3dModely;
        P().Vykres.KreslitSkupiny = tKresleniRostlin::kr_3dModely;
        auto* t = new tRostlina(&P());
        t->r->Rost = 0;
        t->r->Vek = 40;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, t, true, ok);
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(ok);
        t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        // Messages recorded during the set-up are dropped, because the test reads the first
        // warning by its index.
        FakeUser().Reset();
    }
    void TearDown() override {
        // The base fixture goes first, while the plant services, folders and caches are still in
        // place.
        tBeziciHlavniOknoTest::TearDown();
        InstalujSluzbyRostlin(nullptr);
        // The fake outlives the fixture and holds only a raw pointer to its bank, which would
        // otherwise dangle.
        FakeRostliny().fBanka = nullptr;
        NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = fSnimky;
        // Entries made from this test's temporary folders must not be found by a later test using
        // the same plant.
        ModelyStromuDefiniceCache().Clear();
        ModelyStromuJedinecCache().Clear();
        SnapshotCache().Clear();
        SlozkyModeluStromu() = {};
        NastaveniTextur().SlozkaTextur.clear();
        FakeUser().Reset();
    }
    // Returns a null image when the active window is not a 3D one; ASSERT cannot be used in a
    // function that returns a value.
    QImage Snimek3D(const char* aJmeno) {
        auto* o = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
        EXPECT_NE(o, nullptr);
        if (!o) return {};
        Obnov();
        QImage s = o->Snimek();
        UlozSnimek(s, QString::fromLatin1(aJmeno) + QStringLiteral(".png"));
        return s;
    }
    // Waits for both the delay timer and the computation, since after an edit the timer may be
    // running before any computation has begun. After 120 s it gives up without reporting a
    // failure, leaving that to the caller's checks.
    static void Dopocitej(TModelStromuForm& f) {
        QElapsedTimer t;
        t.start();
        while ((f.tmObnov->isActive() || f.ProbihaVypocet()) && t.elapsed() < 120000) {
            // The timer can fire only while events are processed, so a plain sleep would never get
            // past it.
            QApplication::processEvents();
            QThread::msleep(2);
        }
        QApplication::processEvents();
    }

    tLocaleGuard fLocale{QLocale(QLocale::Czech, QLocale::CzechRepublic)};  // the user's decimal comma
    QTemporaryDir fData, fZaklad;
    int32_t fSnimky = 0;
    QObject fCasovace;
};

}  // namespace

TEST_F(TreeModelEditorMainWindow, ATunedModelIsSavedAndTheLindenInThePlanGrowsAnew) {
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    // The tree is drawn once from the delivered model, so the later comparison shows that an
    // already drawn tree is replaced.
    const QImage pred = Snimek3D("plan_before");
    ASSERT_FALSE(pred.isNull());

    QAction* akce = A("aModelStromu");
    EXPECT_EQ(akce->text(), QString::fromUtf8("Úpravy 3D modelů dřevin..."));
    EXPECT_EQ(akce->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+M")));
    bool videno = false;
    QString chyba;
    // This only registers the steps; they run while trigger() below is held by the modal dialog.
    // The captured locals must therefore live until then, and videno shows that the steps ran at
    // all.
    PriModalnimDialogu<TModelStromuForm>(
        fCasovace,
        [&](TModelStromuForm& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Prostorový model dřeviny"));
            EXPECT_FALSE(f.aUlozitDoDatabanky->isEnabled());  // no plant yet
            EXPECT_TRUE(f.eRostlinaNazev->text().isEmpty());
            // With the rotation off, two preview pictures can differ by the model and not by the
            // angle.
            f.aOtacetModel->setChecked(false);
            // Stands in for the plant selection and returns the bank index 0, the record prepared
            // in SetUp.
            f.fVyberRostliny = [] { return 0; };
            QTest::mouseClick(f.btnRostlina, Qt::LeftButton);
            EXPECT_EQ(f.eRostlinaNazev->text(), QStringLiteral("Acer campestre"));
            EXPECT_EQ(f.eStavModelu->text(), QString::fromUtf8("Model úspěšně načten."));
            EXPECT_TRUE(f.aUlozitDoDatabanky->isEnabled());
            EXPECT_TRUE(f.ProbihaVypocet());  // choosing a plant computes at once
            Dopocitej(f);
            f.aZobrazitOlisteni->setChecked(true);
            const QImage prvni = f.SnimekNahledu();
            UlozSnimek(f, QStringLiteral("tree_model_editor_main_window.png"));
            UlozSnimek(f, QStringLiteral("main_window_editor_before.png"));
            const QString statistika = f.eInfo->toPlainText();
            EXPECT_TRUE(statistika.contains(QString::fromUtf8("Původní počet uzlů: "))) << statistika.toStdString();

            f.Stranky->setCurrentIndex(3);
            // The slider counts thousandths: -600 gives -0.6, shown with the Czech decimal comma.
            f.Lista("eTropismusZ")->setValue(-600);  // branches bend down
            EXPECT_EQ(f.Edit("eTropismusZ")->text(), QStringLiteral("-0,6"));
            f.Stranky->setCurrentIndex(2);
            QLineEdit* pocet = f.Edit("eAtraktoryPocet");
            // Selecting the old number makes the typed digits replace it instead of being added to
            // it.
            pocet->selectAll();
            QTest::keyClicks(pocet, QStringLiteral("4500"));
            EXPECT_TRUE(f.tmObnov->isActive());
            Dopocitej(f);
            const QImage druhy = f.SnimekNahledu();
            EXPECT_NE(druhy, prvni);
            EXPECT_NE(f.eInfo->toPlainText(), statistika);
            UlozSnimek(f, QStringLiteral("main_window_editor_after.png"));

            QTest::mouseClick(f.btnOk, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
            chyba = FakeUser().fErrors.join(QLatin1Char('|'));
        },
        videno);
    akce->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    // value(0) gives an empty string if nothing was reported, so a missing message fails the
    // comparison without an out-of-range access.
    EXPECT_EQ(FakeUser().fWarnings.value(0), QString::fromUtf8("Model rostliny \"Acer campestre\" úspěšně uložen."));

    tDrevina d;
    fBanka->RStrom(0, d);
    // The delivered file is in Modely00 under the other folder, so a file found here comes from
    // the save.
    const QString soubor = fData.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(d);
    ASSERT_TRUE(QFileInfo::exists(soubor));
    tModelStromuDefinice ulozena;
    ulozena.NactiZeSouboru(soubor);
    EXPECT_EQ(ulozena.AtraktoryPocet(), 4500);
    EXPECT_FLOAT_EQ(ulozena.TropismusZ(), -0.6f);

    const QImage po = Snimek3D("plan_after");
    EXPECT_NE(po, pred);
    // drawn again from what the view keeps of the tree: the same picture
    EXPECT_EQ(Snimek3D("plan_after_again"), po);
    // the view now draws the saved definition's tree
    auto* polozka = ModelyStromuDefiniceCache().DejPolozkuBezChyby(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, &P(), true);
    ASSERT_NE(polozka, nullptr);
    ASSERT_NE(polozka->Definice, nullptr);
    // Differing pictures show only that something changed; equal hashes tie the cached definition
    // to the saved file.
    EXPECT_EQ(polozka->DefiniceHash, ulozena.Hash());
}
