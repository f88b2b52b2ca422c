// The autosave of the real main window on the fake clock: a project whose
// copy cannot be written does not keep the projects after it from theirs,
// its failure is reported once and again only after a copy succeeded in
// between, and no copy is written while a modal dialog is open (the due
// copies follow at the first tick after it closed).
#include <QDialog>
#include <QDir>

#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

class tAutoUkladaniVeFrontach : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        fInterval = Config().AutoSave;
        Config().AutoSave = 1;
        tBeziciHlavniOknoTest::SetUp();
    }
    void TearDown() override {
        Config().AutoSave = 0;  // the projects delete their copies as they go
        tBeziciHlavniOknoTest::TearDown();
        Config().AutoSave = fInterval;
    }
    static QStringList KopieVeSlozce() { return QDir(Slozky().AutoSave).entryList({"*.!prj"}, QDir::Files); }
    int fInterval = 5;
};

}  // namespace

TEST_F(tAutoUkladaniVeFrontach, AFailingProjectStarvesNoOneAndIsReportedOnce) {
    A("aNovyProjekt")->trigger();
    Obnov();
    const std::vector<tProjekt*> projekty = O().Projekty();
    ASSERT_EQ(projekty.size(), 2u);
    // the first project's copy goes to a folder that does not exist
    projekty[0]->fAutoSave.Soubor = fDir.path() + QStringLiteral("/chybi/kopie.!prj");
    FakeClock().Advance(2 * 60000 + 10);
    EXPECT_EQ(KopieVeSlozce().size(), 1);  // the second project had its turn
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(projekty[0]->NazevSouboru));
    FakeClock().Advance(3 * 60000);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);  // the same failure is not shown again

    // it succeeds once, then fails again: reported again
    QDir().mkpath(fDir.path() + QStringLiteral("/chybi"));
    FakeClock().Advance(60000);
    EXPECT_TRUE(QFileInfo::exists(projekty[0]->fAutoSave.Soubor));
    QFile::remove(projekty[0]->fAutoSave.Soubor);
    QDir(fDir.path() + QStringLiteral("/chybi")).removeRecursively();
    FakeClock().Advance(2 * 60000);
    EXPECT_EQ(FakeUser().fWarnings.size(), 2);
    projekty[0]->fAutoSave.Soubor.clear();
}

TEST_F(tAutoUkladaniVeFrontach, NoCopyWhileAModalDialogIsOpen) {
    QDialog d(&O());
    d.setModal(true);
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    FakeClock().Advance(3 * 60000);
    EXPECT_TRUE(KopieVeSlozce().isEmpty());
    d.close();
    QApplication::processEvents();
    FakeClock().Advance(60000);
    EXPECT_EQ(KopieVeSlozce().size(), 1);
}
