// The building's dialog from the real main window: inserting a building
// opens it; its windows-and-doors dialog takes a window from the delivered
// archive onto the first wall, and confirming both writes it into the
// building, which the saved project keeps; editing the building again is
// one undo step, and Undo brings the old wall height back. The pergola,
// gazebo and other building open theirs on insertion too (Storno takes the
// new element out again), and an edit of each is one undo step.
#include <QDir>
#include <QLineEdit>
#include <functional>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "document/project_undo.h"
#include "elements/built/building.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/pergola.h"
#include "elements/built/ui/building_dialog.h"
#include "elements/built/ui/other_building_dialogs.h"
#include "elements/built/ui/pergola_dialog.h"
#include "elements/built/ui/wall_object_archive_picker.h"
#include "elements/built/ui/wall_object_dialog.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

// Drives the element dialogs through the real menu actions. PriModalnimDialogu is given a step and
// a flag before the action is triggered, because the trigger returns only once the modal dialog
// has closed; the step works on the open dialog, and the flag tells afterwards that it was seen.
// Steps nest where one dialog opens another. The tests then read the plan by position, the element
// count from before the insertion being the index of the new element, and compare the number of
// undo records around an edit.
class BuildingDialogMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    QObject fCasovace;
};

/// The archive entry of the name.
int IndexVArchivu(const QString& aNazev) {
    // The first match wins if a name repeats. An empty archive or an unknown name gives -1, so the
    // result has to be checked before it serves as a row.
    for (int32_t i = 0; i < ArchivObjektuNaZdi().Count(); ++i)
        if (ArchivObjektuNaZdi().Items(i)->fObjektNaZdi->Nazev == aNazev) return i;
    return -1;
}

}  // namespace

TEST_F(BuildingDialogMainWindowTest, AWindowFromTheArchiveReachesTheSavedBuilding) {
    // The archive is reached through a global function and may already be filled, so the file is
    // read only when it is empty.
    if (ArchivObjektuNaZdi().Count() == 0)
        ArchivObjektuNaZdi().NactiZeSouboru(BuildBasePath(QStringLiteral("Textury/Onz1.dat")));
    const QString okno = QString::fromUtf8("Okno dvoukřídlé 120 × 150");
    const int index = IndexVArchivu(okno);
    ASSERT_GE(index, 0);

    bool stavba = false, objekty = false, archiv = false;
    // No list can count -1 rows, so the check for 1 below also fails if the step that sets this
    // never ran.
    int vSeznamu = -1;
    PriModalnimDialogu<TStavbaForm>(
        fCasovace,
        [&](TStavbaForm& d) {
            EXPECT_TRUE(d.aOkna->isEnabled());
            EXPECT_FALSE(d.eVyska->text().isEmpty());
            // Armed before aOkna is triggered further down: that call blocks while the inner
            // dialog is open, so a step set up after it would come too late.
            PriModalnimDialogu<TObjektNaZdiForm>(
                fCasovace,
                [&](TObjektNaZdiForm& w) {
                    PriModalnimDialogu<TObjektyNaZdiArchivFrmForm>(
                        fCasovace,
                        [&](TObjektyNaZdiArchivFrmForm& a) {
                            // The archive index is used directly as the grid row, which holds only
                            // while the grid lists the entries in archive order.
                            a.Grid->NastavAktualni(index);
                            UlozSnimek(a, QStringLiteral("wall_object_archive_picker.png"));
                            UlozSnimek(a, "florvane_wall_object_archive.png");
                            a.aPouzitExecute();
                        },
                        archiv);
                    w.aZArchivu->trigger();
                    // Read after the trigger has returned, when the picker is closed and the
                    // chosen window is in the list. A new building starts with none, hence the
                    // expected 1.
                    vSeznamu = w.eObjekty->count();
                    QApplication::processEvents();
                    UlozSnimek(w, QStringLiteral("wall_object_dialog.png"));
                    UlozSnimek(w, "florvane_wall_object_dialog.png");
                    QTest::mouseClick(w.OK, Qt::LeftButton);
                },
                objekty);
            ASSERT_EQ(d.aOkna->shortcut(), QKeySequence(Qt::Key_F8));
            d.aOkna->trigger();
            UlozSnimek(d, QStringLiteral("building_dialog.png"));
            UlozSnimek(d, "florvane_building_dialog.png");
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        stavba);
    // A new element goes to the end of the list, so the old count is also its index: with 4
    // elements before, the building is Items(4) and the count becomes 5.
    const int pred = P().VsechnyPrvky.Count();
    A("aStavba")->trigger();
    Obnov();
    ASSERT_TRUE(stavba);
    ASSERT_TRUE(objekty);
    ASSERT_TRUE(archiv);
    EXPECT_EQ(vSeznamu, 1);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* s = dynamic_cast<tStavba*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ObjektyNaZdi->Count(), 1);
    EXPECT_EQ(s->ObjektyNaZdi->Items(0)->Nazev, okno);
    // No step types a position, so 1.0, 0.8 and point 0 are what the dialogs supply by themselves.
    EXPECT_EQ(s->ObjektyNaZdi->Items(0)->LevyDolniX, 1.0);
    EXPECT_EQ(s->ObjektyNaZdi->Items(0)->LevyDolniY, 0.8);
    EXPECT_EQ(s->ObjektyNaZdi->Items(0)->Bod, 0);

    // editing it again is one undo step
    P().Deselect(&V());
    P().Select(s, &V(), true);
    // Counted after the selection is made, so that the difference below measures the edit alone.
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    bool znovu = false;
    PriModalnimDialogu<TStavbaForm>(
        fCasovace,
        [&](TStavbaForm& d) {
            d.eVyska->setText(QStringLiteral("3.5"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        znovu);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(znovu);
    EXPECT_EQ(s->Vyska, 3.5);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky + 1);
    A("aUndo")->trigger();
    Obnov();
    // Looked up again by position, because after an undo the plan may hold another object than the
    // one s points to.
    auto* zpet = dynamic_cast<tStavba*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(zpet, nullptr);
    // The first pass through the dialog left the height alone, so 2.5 is the value from insertion:
    // 2.5, edited to 3.5, undone to 2.5. The window must survive that undo.
    EXPECT_EQ(zpet->Vyska, 2.5);
    EXPECT_EQ(zpet->ObjektyNaZdi->Count(), 1);

    const QString soubor = Slozky().Projekty + "stavba_s_oknem.prj";
    UlozAZavri(soubor);
    // A fatal assertion inside a helper leaves only the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* s2 = dynamic_cast<tStavba*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(s2, nullptr);
    ASSERT_EQ(s2->ObjektyNaZdi->Count(), 1);
    EXPECT_EQ(s2->ObjektyNaZdi->Items(0)->Nazev, okno);
    // These two fields were not checked before saving; they show that the file keeps the object's
    // own data and not just its name and place.
    EXPECT_EQ(s2->ObjektyNaZdi->Items(0)->Sirka, 1.08);
    EXPECT_EQ(s2->ObjektyNaZdi->Items(0)->PrickyPocetSvislych, 1);
}

TEST_F(BuildingDialogMainWindowTest, EachKindOpensItsDialogOnInsertionAndAnEditIsOneUndoStep) {
    struct tPripad {
        const char* akce;
        // Takes the common base form and casts inside, so one loop serves three dialogs. A cast to
        // a reference throws std::bad_cast on a wrong type instead of giving null.
        std::function<void(TVecForm&)> zmen;
        std::function<double(tObjektQv&)> hodnota;
        // Must equal the number typed in zmen, such as 2.9 for "2.9", and differ from the value
        // after insertion, or the undo check would prove nothing.
        double nova;
    };
    const tPripad pripady[] = {
        {"mPergola", [](TVecForm& d) { dynamic_cast<TPergolaForm&>(d).eVyska->setText(QStringLiteral("2.9")); },
         [](tObjektQv& e) { return dynamic_cast<tPergola&>(e).Vyska; }, 2.9},
        {"mAltan", [](TVecForm& d) { dynamic_cast<TAltanForm&>(d).eVyska->setText(QStringLiteral("3.1")); },
         [](tObjektQv& e) { return dynamic_cast<tAltan&>(e).Vyska; }, 3.1},
        {"mJinaStavba", [](TVecForm& d) { dynamic_cast<TJinaStavbaForm&>(d).eVyska1->setText(QStringLiteral("0.7")); },
         [](tObjektQv& e) { return dynamic_cast<tJinaStavba&>(e).Vyska1; }, 0.7},
    };
    for (const tPripad& p : pripady) {
        // inserting opens the dialog; Storno takes the new element out again
        bool videno = false;
        PriModalnimDialogu<TVecForm>(
            fCasovace, [](TVecForm& d) { d.reject(); }, videno);
        // Taken anew for each kind, since the element kept by the previous pass stays in the plan
        // and shifts the next index by one.
        const int pred = P().VsechnyPrvky.Count();
        A(p.akce)->trigger();
        Obnov();
        EXPECT_TRUE(videno) << p.akce;
        EXPECT_EQ(P().VsechnyPrvky.Count(), pred) << p.akce;
        // OK keeps it
        PriModalnimDialogu<TVecForm>(
            fCasovace, [](TVecForm& d) { QTest::mouseClick(d.OK, Qt::LeftButton); }, videno);
        A(p.akce)->trigger();
        Obnov();
        ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1) << p.akce;
        tObjektQv* e = P().VsechnyPrvky.Items(pred);
        // Remembered before the edit, so the undo check needs no table of default heights.
        const double puvodni = p.hodnota(*e);
        P().Deselect(&V());
        P().Select(e, &V(), true);
        const int kroky = P().UndoProjektu().Zaznamy.Count();
        bool upraveno = false;
        PriModalnimDialogu<TVecForm>(
            fCasovace,
            [&](TVecForm& d) {
                // Only fills the field; the element changes when OK is clicked.
                p.zmen(d);
                QTest::mouseClick(d.OK, Qt::LeftButton);
            },
            upraveno);
        A("aUpravitVlastnosti")->trigger();
        Obnov();
        ASSERT_TRUE(upraveno) << p.akce;
        EXPECT_EQ(p.hodnota(*P().VsechnyPrvky.Items(pred)), p.nova) << p.akce;
        EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky + 1) << p.akce;
        A("aUndo")->trigger();
        Obnov();
        EXPECT_EQ(p.hodnota(*P().VsechnyPrvky.Items(pred)), puvodni) << p.akce;
    }
}
