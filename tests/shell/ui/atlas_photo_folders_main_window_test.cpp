// The conifer atlas's photo folders from the Data menu of the real main
// window (the menu item names the atlas): after OK the atlas's photos are found in their new folder and the
// list is marked for writing at exit; Cancel leaves everything as it was.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/atlas_photo_folder.h"
#include "plantdb/ui/atlas_photo_folders.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

// Swaps the shared photo atlas for one with a single folder and a single photo, so the expected
// paths are known, and puts the real one back after each test.
class AtlasPhotoFoldersMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here.
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        tAtlasJehlicnanu& a = ZdrojeFotek().Atlas;
        fPuvodni = std::exchange(a, tAtlasJehlicnanu{});
        a.Adresare.Polozky = {{0, 1, QStringLiteral("/media/cd/Habitus/")}};
        tFotkaAtlasu f;
        f.Cislo = 12, f.Typ = 1, f.Nazev = QStringLiteral("picea.jpg");
        a.Fotky = {f};
        // The collection holds full paths built from folder and file name, here
        // "/media/cd/Habitus/picea.jpg".
        a.NaplnSbirku(ZdrojeFotek().Jehlicnany);
    }
    void TearDown() override {
        ZdrojeFotek().Atlas = std::move(fPuvodni);
        // Refilled from the restored atlas, or the collection would keep the test's photo.
        ZdrojeFotek().Atlas.NaplnSbirku(ZdrojeFotek().Jehlicnany);
        tBeziciHlavniOknoTest::TearDown();
    }
    // Confirms a new folder in the inner dialog in both cases; aOk decides only how the outer list
    // closes, so Cancel has a finished edit to throw away.
    void Uprav(bool aOk) {
        bool seznam = false, slozka = false;
        PriModalnimDialogu<TAdresareFotekForm>(
            fCasovace,
            [&](TAdresareFotekForm& f) {
                // Set up before the double click below, which opens the folder dialog.
                PriModalnimDialogu<TAdresarFotekForm>(
                    fCasovace,
                    [](TAdresarFotekForm& d) {
                        // Typed with outer spaces and no final slash; the stored path is expected
                        // as "/home/atlas/habitus/".
                        d.eSlozka->setText(QStringLiteral(" /home/atlas/habitus "));
                        d.btnOk->click();
                    },
                    slozka);
                f.Grid->selectRow(0);
                Q_EMIT f.Grid->cellDoubleClicked(0, 1);
                UlozSnimek(f, QStringLiteral("atlas_photo_folders_main_window.png"));
                (aOk ? f.btnOk : f.btnStorno)->click();
            },
            seznam);
        A("aAtlasJehlicnanu")->trigger();
        Obnov();
        // Without these two checks the Cancel test would pass even if no dialog had opened.
        ASSERT_TRUE(seznam);
        ASSERT_TRUE(slozka);
    }
    tAtlasJehlicnanu fPuvodni;
    QObject fCasovace;
};

}  // namespace

TEST_F(AtlasPhotoFoldersMainWindow, OkMovesTheAtlasPhotosToTheNewFolderAndMarksTheListChanged) {
    // the Data menu names the atlas
    EXPECT_EQ(A("aAtlasJehlicnanu")->text(), QString::fromUtf8("CD-ROM Atlas jehličnanů..."));
    Uprav(true);
    const tAtlasJehlicnanu& a = ZdrojeFotek().Atlas;
    EXPECT_TRUE(a.Zmeneno);
    ASSERT_EQ(a.Adresare.Polozky.size(), 1u);
    EXPECT_EQ(a.Adresare.Polozky[0].Cesta, QStringLiteral("/home/atlas/habitus/"));
    ASSERT_EQ(ZdrojeFotek().Jehlicnany.Count(), 1);
    // Proves that OK also refilled the collection, not just the folder list.
    EXPECT_EQ(ZdrojeFotek().Jehlicnany.GetItem(0).Soubor, QStringLiteral("/home/atlas/habitus/picea.jpg"));
    EXPECT_FALSE(FakeUser().fNotices.contains(kNeniKDispozici));
}

TEST_F(AtlasPhotoFoldersMainWindow, CancelKeepsTheFoldersAndTheListUnchanged) {
    Uprav(false);
    const tAtlasJehlicnanu& a = ZdrojeFotek().Atlas;
    // The atlas set up for the test starts unmarked, so a mark here could come only from the
    // cancelled edit.
    EXPECT_FALSE(a.Zmeneno);
    EXPECT_EQ(a.Adresare.Polozky[0].Cesta, QStringLiteral("/media/cd/Habitus/"));
    EXPECT_EQ(ZdrojeFotek().Jehlicnany.GetItem(0).Soubor, QStringLiteral("/media/cd/Habitus/picea.jpg"));
}
