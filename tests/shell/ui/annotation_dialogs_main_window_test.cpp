// The annotation elements' dialogs from the real main window, as a user
// edits a plan: the north angle typed into a north arrow's dialog turns the
// whole project, and one Undo puts the project's north back together with
// the arrow (Redo turns it again), whether the arrow was just inserted or
// edited later. A long text selected is shown on the info panel's line,
// cut to what the line can show, without widening the main window.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/number_format.h"
#include "elements/annotation/free_text.h"
#include "document/project_undo.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

class AnnotationDialogsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        PrazdnyPlan();
        P().Vykres.Sever = 0;
    }
    std::vector<tSeverka*> Severky() {
        std::vector<tSeverka*> s;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<tSeverka*>(o)) s.push_back(x);
        return s;
    }
    /// Runs the step on the next modal dialog of the class once it is up.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// The north arrow's dialog, next time it opens, takes the angle and the size and is confirmed.
    bool ZadejSever(QAction& aAkce, const QString& aUhel, const QString& aPrumer) {
        bool videno = false;
        PriDialogu<TSeverkaForm>(
            [&](TSeverkaForm& d) {
                d.eUhel->setText(aUhel);
                d.ePrumer->setText(aPrumer);
                QTest::mouseClick(d.OK, Qt::LeftButton);
            },
            videno);
        aAkce.trigger();
        Obnov();
        return videno;
    }
    QObject fCasovace;
};

TEST_F(AnnotationDialogsMainWindowTest, TheNorthAngleOfANorthArrowsDialogIsUndoneAndRedoneWithTheArrow) {
    // Inserted with an angle of 30: one Undo takes the arrow and the angle away.
    ASSERT_TRUE(ZadejSever(*A("aVlozitSeverku"), QStringLiteral("30"), QStringLiteral("4")));
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(P().Vykres.Sever, 30);
    A("aUndo")->trigger();
    Obnov();
    EXPECT_TRUE(Severky().empty());
    EXPECT_EQ(P().Vykres.Sever, 0);
    A("aRedo")->trigger();
    Obnov();
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(P().Vykres.Sever, 30);

    // Edited later to -45 and a new size: Undo puts back both the size and 30.
    P().Select(Severky()[0], &V(), true);
    ASSERT_TRUE(ZadejSever(*A("aUpravitVlastnosti"), QStringLiteral("-45"), QStringLiteral("6")));
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(Severky()[0]->Prumer, 6);
    EXPECT_EQ(P().Vykres.Sever, -45);
    A("aUndo")->trigger();
    Obnov();
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(Severky()[0]->Prumer, 4);
    EXPECT_EQ(P().Vykres.Sever, 30);
    A("aRedo")->trigger();
    Obnov();
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(Severky()[0]->Prumer, 6);
    EXPECT_EQ(P().Vykres.Sever, -45);

    // An edit that leaves the angle as shown leaves the north out of its step.
    P().Select(Severky()[0], &V(), true);
    ASSERT_TRUE(ZadejSever(*A("aUpravitVlastnosti"), FormatFloatValue(QStringLiteral("%.2f"), -45, UserNumberFormat()),
                           QStringLiteral("8")));
    P().Vykres.Sever = 10;  // turned since by other means
    A("aUndo")->trigger();
    Obnov();
    ASSERT_EQ(Severky().size(), 1u);
    EXPECT_EQ(Severky()[0]->Prumer, 6);
    EXPECT_EQ(P().Vykres.Sever, 10);
}

TEST_F(AnnotationDialogsMainWindowTest, ALongTextSelectedIsCutOnTheInfoLineAndKeepsTheWindowItsWidth) {
    // The info panel shows a selected text on its first line: a label of
    // twenty plant names, and one of a million characters.
    const int sirka = O().width();
    for (int radku : {20, 30000}) {
        QString text;
        for (int i = 0; i < radku; ++i) text += QStringLiteral("Tilia cordata Greenspire / %1\r\n").arg(i + 1);
        auto* t = new tVolnyText(&P());
        t->Text = text;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, t, true, ok);
        ASSERT_TRUE(ok);
        P().Select(t, &V(), true);
        Obnov();
        EXPECT_TRUE(O().eInfo1->text().startsWith(QStringLiteral("Text: Tilia cordata Greenspire / 1  Tilia")))
            << radku;
        EXPECT_EQ(O().width(), sirka) << radku;
        EXPECT_LE(O().minimumSizeHint().width(), sirka) << radku;
        // what one line of the panel can show, not a million characters laid out
        EXPECT_LT(O().eInfo1->text().size(), 10000) << radku;
        UlozSnimek(O(), QStringLiteral("okno_%1.png").arg(radku));
        P().Deselect(&V());
        Obnov();
        EXPECT_EQ(O().width(), sirka) << radku;
    }
}

}  // namespace
