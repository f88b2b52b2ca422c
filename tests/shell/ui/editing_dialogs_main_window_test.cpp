// The editing dialogs from the real main window: each action opens its
// dialog over the selection, OK changes the elements in one undo step that
// undo takes back whole, Cancel changes nothing; the move and rotate
// dialogs propose from the selection's bounding box, and a zero starting
// size of the resize is refused with the dialog kept open.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSlider>

#include "document/guide_lines.h"
#include "document/project_undo.h"
#include "elements/annotation/free_text.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/regular_shape_dialog.h"
#include "planview/ui/transform_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/event_pump.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

// Drives the modal editing dialogs through the main window's own actions and checks the project
// afterwards. Each test lays out the same three circles with Priprav, hands Spust a step that
// types into the dialog and presses a button, and then reads positions, the undo records and the
// changed mark. Two circles are selected and the third is not, so one layout shows both what a
// dialog changes and what it has to leave alone. Refusals are read from the errors collected by
// FakeUser.
class EditingDialogsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    /// Two circles spanning x 10..20 and y -4..2, both selected, and a third one.
    void Priprav() {
        // The plan is emptied first, so the circles sit at indices 0, 1 and 2 of the project's
        // list, which Prvek relies on. Their box runs from 12-2=10 to 18+2=20 in x and from
        // -2-2=-4 to 0+2=2 in y, giving the centre (15, -1) that the move and rotate tests expect.
        // The changed mark is cleared last, because adding the circles is itself a change.
        PrazdnyPlan();
        fA = Kruh(12, -2, 2);
        fB = Kruh(18, 0, 2);
        fC = Kruh(40, 40, 1);
        P().Select(fA, &V(), true);
        P().Select(fB, &V(), true);
        P().SetZmeneno(false);
        Obnov();
    }
    /// Runs the action with aKrok on its dialog D; false when the dialog did not come up.
    template <class D>
    bool Spust(const char* aAkce, std::function<void(D&)> aKrok) {
        // The step is armed before the trigger because a modal dialog runs its own event loop
        // inside trigger(), which comes back only once the dialog has closed. The step therefore
        // has to close its dialog, and what it captures by reference is still alive while it runs.
        bool videno = false;
        PriModalnimDialogu<D>(O(), aKrok, videno);
        A(aAkce)->trigger();
        Obnov();
        return videno;
    }
    void Zpet() {
        // The menu is brought up to date before the trigger because a disabled QAction ignores
        // trigger(), and the undo would then silently not happen.
        O().UpravMenu();
        A("aUndo")->trigger();
        Obnov();
    }
    // Looks the circle up in the project's list on every call instead of going through fA or fB,
    // so a check made after an undo does not depend on the same objects still being there. The
    // cast is unchecked: the index must belong to one of the circles from Priprav.
    tKresleniKruznice* Prvek(int i) { return static_cast<tKresleniKruznice*>(P().VsechnyPrvky[i]); }

    // fA and fB form the selection; fC stays outside it as the control whose x must remain 40.
    tKresleniKruznice *fA = nullptr, *fB = nullptr, *fC = nullptr;
};

TEST_F(EditingDialogsMainWindowTest, MoveToTheOriginIsOneStepThatUndoTakesBack) {
    Priprav();
    ASSERT_TRUE(Spust<TPosunPrvkuForm>("aPosunPrvku", [](TPosunPrvkuForm& d) {
        EXPECT_TRUE(d.bPosunAutomaticky->isEnabled());
        // The automatic shift brings the centre of the selection's box to the origin: the centre
        // (15, -1) needs a shift of -15 and 1. The first circle then goes from (12, -2) to (-3,
        // -1) and the second from x 18 to 3.
        d.bPosunAutomaticky->click();
        EXPECT_EQ(d.ePosunX->text(), "-15");
        EXPECT_EQ(d.ePosunY->text(), "1");
        d.btnOk->click();
    }));
    // Two circles moved, yet there is one record: the confirmation is one step, so a single Zpet
    // has to bring both back.
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_DOUBLE_EQ(Prvek(0)->X, -3);
    EXPECT_DOUBLE_EQ(Prvek(0)->Y, -1);
    EXPECT_DOUBLE_EQ(Prvek(1)->X, 3);
    EXPECT_DOUBLE_EQ(Prvek(2)->X, 40);
    Zpet();
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 12);
    EXPECT_DOUBLE_EQ(Prvek(1)->Y, 0);
}

TEST_F(EditingDialogsMainWindowTest, RotateProposesTheSelectionsCentreAndCancelChangesNothing) {
    Priprav();
    ASSERT_TRUE(Spust<TOtoceniPrvkuForm>("aOtoceniPrvku", [](TOtoceniPrvkuForm& d) {
        EXPECT_EQ(d.eStredX->text(), "15");
        EXPECT_EQ(d.eStredY->text(), "-1");
        // An angle is typed before Cancel, so the test shows that a pending value is dropped and
        // not merely that an untouched dialog does nothing.
        d.eUhel->setText("180");
        d.btnStorno->click();
    }));
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 12);

    ASSERT_TRUE(Spust<TOtoceniPrvkuForm>("aOtoceniPrvku", [](TOtoceniPrvkuForm& d) {
        // Only the angle is typed, so the turn uses the proposed centre (15, -1). Half a turn
        // sends (x, y) to (30-x, -2-y): the circles at (12, -2) and (18, 0) swap places. The sine
        // and cosine of the turn are not exact, hence the tolerance of 1e-9.
        d.eUhel->setText("180");
        d.btnOk->click();
    }));
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_NEAR(Prvek(0)->X, 18, 1e-9);
    EXPECT_NEAR(Prvek(1)->X, 12, 1e-9);
    EXPECT_NEAR(Prvek(1)->Y, -2, 1e-9);
}

TEST_F(EditingDialogsMainWindowTest, ResizeRefusesAZeroStartingSizeThenScalesWithThePositions) {
    Priprav();
    ASSERT_TRUE(Spust<TZmenaVelikostiPrvkuForm>("aZmenaVelikostiPrvku", [](TZmenaVelikostiPrvkuForm& d) {
        d.eVelikostPuvodni->setText("0");
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());  // refused, the dialog stays
        EXPECT_EQ(FakeUser().fErrors.size(), 1);
        // The same dialog is corrected and confirmed again, so the refusal must leave it usable.
        // From 1 to 2 is a factor of 2 measured from the origin: x 12 becomes 24 and 18 becomes
        // 36.
        d.eVelikostPuvodni->setText("1");
        d.eVelikostNova->setText("2");
        d.btnOk->click();
    }));
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 24);  // positions scale with the factor
    EXPECT_DOUBLE_EQ(Prvek(1)->X, 36);
    EXPECT_DOUBLE_EQ(Prvek(2)->X, 40);
    Zpet();
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 12);
    EXPECT_DOUBLE_EQ(Prvek(1)->X, 18);
}

// Values that would take the selection beyond a million kilometres from the
// origin, or to no number at all (1e308 turned about 1e308 is infinite), were
// taken: the elements went where nothing brings them back and were saved so.
TEST_F(EditingDialogsMainWindowTest, AValueThatTakesTheElementsOutOfReachKeepsTheDialogOpen) {
    struct tPripad {
        const char* Nazev;
        // The call is stored and not run while the table is built, since each case needs a fresh
        // Priprav just before it.
        std::function<bool()> Spust;
    };
    // Types the values, OK, then reports whether the dialog refused them and stayed.
    auto posun = [this](const char* x, const char* y) {
        // The texts are captured by value because the returned function outlives the call of
        // posun. The step inside may capture by reference, as it runs and ends within Spust.
        return [this, x, y] {
            bool zustal = false;
            EXPECT_TRUE(Spust<TPosunPrvkuForm>("aPosunPrvku", [&](TPosunPrvkuForm& d) {
                // The focus must land in the edit at fault: X when its value alone exceeds 1e9,
                // otherwise Y. With "0" and "-2e9" that is Y. The state is read before reject(),
                // which hides the dialog and lets Spust return.
                d.ePosunX->setText(x);
                d.ePosunY->setText(y);
                d.btnOk->click();
                // (the focus within the dialog: whether the dialog is the active
                // window meanwhile depends on the load of the machine)
                zustal = d.isVisible() &&
                         d.focusWidget() == (std::fabs(d.ePosunX->text().toDouble()) > 1e9 ? d.ePosunX : d.ePosunY);
                d.reject();
            }));
            return zustal;
        };
    };
    auto otoceni = [this](const char* x, const char* y, const char* uhel) {
        return [this, x, y, uhel] {
            bool zustal = false;
            EXPECT_TRUE(Spust<TOtoceniPrvkuForm>("aOtoceniPrvku", [&](TOtoceniPrvkuForm& d) {
                d.eStredX->setText(x);
                d.eStredY->setText(y);
                d.eUhel->setText(uhel);
                d.btnOk->click();
                zustal = d.isVisible();
                d.reject();
            }));
            return zustal;
        };
    };
    auto velikost = [this](const char* puvodni, const char* nova) {
        return [this, puvodni, nova] {
            bool zustal = false;
            EXPECT_TRUE(Spust<TZmenaVelikostiPrvkuForm>("aZmenaVelikostiPrvku", [&](TZmenaVelikostiPrvkuForm& d) {
                // The new size is the edit expected to get the focus, even when both typed sizes
                // are tiny, since the factor between them is what goes too far.
                d.eVelikostPuvodni->setText(puvodni);
                d.eVelikostNova->setText(nova);
                d.btnOk->click();
                zustal = d.isVisible() && d.focusWidget() == d.eVelikostNova;
                d.reject();
            }));
            return zustal;
        };
    };
    // The limit lies at 1e9 in plan units and applies to the result as well as to the input. A
    // centre of y 9e8 is within it, but half a turn sends y 0 to 1.8e9. The sizes 1e-300 and
    // 1e-291 give a factor of 1e9, which takes x 20 to 2e10. A centre at 1e12 is refused even with
    // a zero angle that would move nothing.
    const tPripad pripady[] = {
        {"a shift of 1e308", posun("1e308", "0")},
        {"a shift down beyond the reach", posun("0", "-2e9")},
        {"a half turn about 1e308", otoceni("1e308", "1e308", "180")},
        {"no turn about a centre beyond the reach", otoceni("1e12", "0", "0")},
        {"a turn about a far centre that swings the elements out", otoceni("0", "9e8", "180")},
        {"a factor of 1e308", velikost("1", "1e308")},
        {"a factor that takes x 20 beyond the reach", velikost("1e-300", "1e-291")},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Priprav();
        EXPECT_TRUE(p.Spust());
        // One error in each pass means the list has to be empty again after Priprav; errors left
        // from an earlier case would break the count.
        ASSERT_EQ(FakeUser().fErrors.size(), 1);
        EXPECT_TRUE(FakeUser().fErrors[0].contains(QString::fromUtf8("milion kilometrů")))
            << qPrintable(FakeUser().fErrors[0]);
        EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
        EXPECT_FALSE(P().Zmeneno());
        EXPECT_DOUBLE_EQ(Prvek(0)->X, 12);
        EXPECT_DOUBLE_EQ(Prvek(1)->Y, 0);
    }
    // Up to the reach the values go through.
    Priprav();
    ASSERT_TRUE(Spust<TPosunPrvkuForm>("aPosunPrvku", [](TPosunPrvkuForm& d) {
        // 9e8 + 12 is still below 1e9, so the same dialog that refused the cases above now writes
        // the shift and reports no error.
        d.ePosunX->setText("9e8");
        d.btnOk->click();
    }));
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 9e8 + 12);
    EXPECT_TRUE(FakeUser().fErrors.empty());
}

TEST_F(EditingDialogsMainWindowTest, ResizeByAPercentageKeepsThePositionsAndHundredRecordsNothing) {
    Priprav();
    ASSERT_TRUE(Spust<TZmenaVelikostiForm>("aPrvekZmenaVelikosti", [](TZmenaVelikostiForm& d) {
        EXPECT_EQ(d.eHodnotaCislo->text(), "100");
        d.btnOk->click();
    }));
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
    ASSERT_TRUE(Spust<TZmenaVelikostiForm>("aPrvekZmenaVelikosti", [](TZmenaVelikostiForm& d) {
        // The value is set through the slider and the number edit is not touched, so the slider
        // alone must decide what OK applies. Unlike the resize from one size to another, this one
        // leaves the centres where they are.
        d.eHodnotaPosuvnik->setValue(150);
        d.btnOk->click();
    }));
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_DOUBLE_EQ(Prvek(0)->X, 12);  // each element keeps its place
}

TEST_F(EditingDialogsMainWindowTest, ProjectInformationCountsTheProject) {
    Priprav();
    ASSERT_TRUE(Spust<TInfoOProjektuForm>("aInfoProjektu", [this](TInfoOProjektuForm& d) {
        EXPECT_EQ(d.xPocetPrvku->text(), QString::number(P().VsechnyPrvky.Count()));
        EXPECT_EQ(d.xPocetVrstev->text(), QString::number(P().Vrstvy.Count()));
        EXPECT_EQ(d.xVerze->text(), "6.28 (Win)");
        UlozSnimek(d, "info_o_projektu.png");
        d.accept();
    }));
}

TEST_F(EditingDialogsMainWindowTest, FindTextSelectsTheNextMatchAndAsksAtTheEnd) {
    Priprav();
    fB->KomentarKPrvku = QStringLiteral("Starý dub");
    fC->KomentarKPrvku = QStringLiteral("Mladý dub");
    // Typed in capitals while the comments hold "dub", so a match must ignore case. fA has no
    // comment set here and is passed over, although it is selected when the search begins.
    auto hledej = [](TNajitTextForm& d) {
        d.eNajit->setText("DUB");
        d.aNajitDalsiExecute();
    };
    ASSERT_TRUE(Spust<TNajitTextForm>("aNajitText", hledej));
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_EQ(P().Vyber[0], fB);
    ASSERT_TRUE(Spust<TNajitTextForm>("aNajitText", [](TNajitTextForm& d) {
        EXPECT_EQ(d.eNajit->selectedText(), "DUB");
        d.aNajitDalsiExecute();
    }));
    EXPECT_EQ(P().Vyber[0], fC);
    // The last match, fC, is selected now, so the next search runs off the end and asks. The
    // answer 1 makes it start over, which brings it back to fB. The reset beforehand keeps the
    // question count to this search.
    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    ASSERT_TRUE(Spust<TNajitTextForm>("aNajitText", hledej));
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_EQ(FakeUser().fQuestions[0],
              QString::fromUtf8("Hledaný text 'DUB' již nebyl nalezen. Hledat od znovu od začátku?"));
    EXPECT_EQ(P().Vyber[0], fB);
}

TEST_F(EditingDialogsMainWindowTest, TextToElementsAddsOneSelectedTextPerElementInOneStep) {
    Priprav();
    const int pred = P().VsechnyPrvky.Count();
    ASSERT_TRUE(Spust<TTextKPrvkumForm>("aTextKPrvkum", [](TTextKPrvkumForm& d) {
        // The blanks around the text are trimmed, and the size 0.05 is raised to 0.1 without an
        // error, as the checks below expect.
        d.eText->setText(QString::fromUtf8(" Dub letní "));
        d.eVelikostPisma->setText("0.05");
        d.btnOk->click();
    }));
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 2);
    // The selection passes from the two circles to the two new texts; the cast in the loop fails
    // if a circle is still selected.
    ASSERT_EQ(P().Vyber.Count(), 2);
    for (tObjektQv* p : P().Vyber) {
        auto* t = dynamic_cast<tVolnyText*>(p);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, QString::fromUtf8("Dub letní"));
        EXPECT_DOUBLE_EQ(t->Velikost, 0.1);
    }
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    Zpet();
    EXPECT_EQ(P().VsechnyPrvky.Count(), pred);
}

// The texts go above their elements by their size: a size of 1e308 put them
// at y 1e308, and the project saved so did not open again ("Poškozený
// záznam prvku: souřadnice mimo rozsah.").
TEST_F(EditingDialogsMainWindowTest, TextToElementsRefusesASizeNoElementHas) {
    Priprav();
    const int pred = P().VsechnyPrvky.Count();
    ASSERT_TRUE(Spust<TTextKPrvkumForm>("aTextKPrvkum", [](TTextKPrvkumForm& d) {
        d.eText->setText(QString::fromUtf8("Dub"));
        d.eVelikostPisma->setText("1e308");
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.eVelikostPisma);
        d.reject();
    }));
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(FakeUser().fErrors[0].contains(QString::fromUtf8("mimo povolený rozsah")))
        << qPrintable(FakeUser().fErrors[0]);
    EXPECT_EQ(P().VsechnyPrvky.Count(), pred);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(P().Zmeneno());
}

TEST_F(EditingDialogsMainWindowTest, Screenshots) {
    Priprav();
    auto snimek = [](const char* aSoubor) {
        // Taking QDialog& lets one step serve every dialog type passed to Spust. It ends with
        // reject(), so no picture leaves a change for the next dialog to start from.
        return [aSoubor](QDialog& d) {
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QString::fromLatin1(aSoubor));
            d.reject();
        };
    };
    EXPECT_TRUE(Spust<TPosunPrvkuForm>("aPosunPrvku", snimek("posun_prvku.png")));
    EXPECT_TRUE(Spust<TOtoceniPrvkuForm>("aOtoceniPrvku", snimek("otoceni_prvku.png")));
    EXPECT_TRUE(Spust<TZmenaVelikostiPrvkuForm>("aZmenaVelikostiPrvku", snimek("zmena_velikosti_prvku.png")));
    EXPECT_TRUE(Spust<TZmenaVelikostiForm>("aPrvekZmenaVelikosti", snimek("zmena_velikosti_procentem.png")));
    EXPECT_TRUE(Spust<TMnohoUhelnikForm>("aPravidelnyTvar", snimek("pravidelny_tvar.png")));
    EXPECT_TRUE(Spust<TNajitTextForm>("aNajitText", snimek("najit_text.png")));
    EXPECT_TRUE(Spust<TTextKPrvkumForm>("aTextKPrvkum", snimek("text_k_prvkum.png")));
    // This dialog is shown directly with show() and not through an action, so no modal loop runs
    // and Obnov has to process its events before the layout is checked.
    TZarovnaniPrvkuForm z(&O());
    z.show();
    Obnov();
    KontrolaRozvrzeni(z);
    UlozSnimek(z, "zarovnani_prvku.png");
}

}  // namespace
