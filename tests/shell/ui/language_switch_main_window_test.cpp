// The language switch of the real main window: the "Jazyk" submenu lists the
// delivered Slovak module next to the program beside the default; a choice
// is stored per user and announced, and takes effect at the next start,
// when the menus and dialogs come up in Slovak; choosing the default brings
// the Czech texts back at the start after it. Without a module the submenu
// is disabled.
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "shell/language_switch.h"
#include "shell/ui/settings_dialog.h"
#include "shell/ui/ui_translation.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

class tPrepinaniJazykaTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        fPuvodniProgram = SouborProgramu();
        tBeziciHlavniOknoTest::SetUp();
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        SouborProgramu() = fPuvodniProgram;
        NastavJazykProgramu(SouborProgramu());  // nothing stored: the built-in texts
    }
    /// A new start: the stored language, then a new main window, shown.
    void Restart() {
        fOkno.reset();
        NastavJazykProgramu(SouborProgramu());
        fOkno = std::make_unique<TMainForm>();
        fOkno->PrvniZobrazeni();
        fOkno->show();
        Obnov();
    }
    QString TitulekPrvniNabidky() { return O().menuBar()->actions().value(0)->menu()->title(); }
    QAction* PolozkaJazyka(const char* aJmeno) {
        return O().Akce->Jazyky->findChild<QAction*>(QString::fromLatin1(aJmeno));
    }
    QString fPuvodniProgram;
};

}  // namespace

TEST_F(tPrepinaniJazykaTest, SlovakAtTheNextStartAndBack) {
    EXPECT_FALSE(O().Akce->Jazyky->isEnabled());  // no module beside the test program
    SouborProgramu() = BuildBasePath(QStringLiteral("bin/quv"));
    Restart();
    ASSERT_TRUE(O().Akce->Jazyky->isEnabled());
    ASSERT_NE(PolozkaJazyka("Dflt1"), nullptr);
    ASSERT_NE(PolozkaJazyka("SK1"), nullptr);
    EXPECT_EQ(PolozkaJazyka("SK1")->text(), QString::fromUtf8("Slovenčina"));
    EXPECT_EQ(TitulekPrvniNabidky(), QStringLiteral("&Soubor"));

    PolozkaJazyka("SK1")->trigger();
    EXPECT_EQ(UlozenyJazyk(SouborProgramu()), QStringLiteral("SK"));
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Změna se projeví při příštím spuštění")));
    EXPECT_EQ(TitulekPrvniNabidky(), QStringLiteral("&Soubor"));  // nothing changes while it runs

    Restart();
    EXPECT_EQ(TitulekPrvniNabidky(), QString::fromUtf8("&Súbor"));
    EXPECT_EQ(A("aOtevrit")->text(), QString::fromUtf8("&Otvoriť..."));
    QObject vlastnik;
    bool videno = false;
    QString stranka;
    PriModalnimDialogu<TConfigForm>(
        vlastnik,
        [&](TConfigForm& f) {
            stranka = f.Stranky->tabText(1);
            UlozSnimek(f, QStringLiteral("settings_slovak.png"));
        },
        videno);
    A("aMoznosti")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_EQ(stranka, QString::fromUtf8("&Farby"));

    PolozkaJazyka("Dflt1")->trigger();
    EXPECT_EQ(UlozenyJazyk(SouborProgramu()), QString());
    Restart();
    EXPECT_EQ(TitulekPrvniNabidky(), QStringLiteral("&Soubor"));
}
