// The property dialogs opened from the real main window: "Vlastnosti prvku"
// (F2) opens the dialog of the selection; three selected texts of different
// sizes show the size empty and OK with only the colour changed leaves
// each text's size; a bad typed number keeps the dialog open with the
// program's message and the focus in that edit; a write that fails on the
// second of three texts leaves all three as they were; one Undo reverts the
// whole confirmation; inserting a text opens its dialog, Cancel removes the
// new text and OK keeps it; a kind without a dialog shows the notice.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <functional>

#include "core/stream.h"
#include "core/ui/colour_swatch.h"
#include "document/project_undo.h"
#include "document/ui/element_dialogs.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "platform/errors.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

/// A chooser that answers every BGRA request with one colour.
class tPevnaVolbaBarvy : public tSwatchColourChooser {
public:
    // Answers in place of a colour dialog, so a click on a swatch ends at once as if the user had
    // chosen fBarva and confirmed.
    int VyberBarvuBgra(TAlphaColor& barva, bool) override {
        barva = fBarva;
        return kSwatchChooserOk;
    }
    // Confirms without changing the value it was given; the tests here rely on the BGRA request
    // only.
    int VyberBarvu(uint8_t&, bool) override { return kSwatchChooserOk; }
    TAlphaColor fBarva = 0xFF00FF00;
};

/// The text dialog whose write fails on the second element.
using tSelhavajiciTextForm = tSelhavajiciZapis<TTextForm>;

// Starts every test with three selected texts of sizes 1, 2 and 3, so that the size differs across
// the selection while the other defaults are shared. The tests arm a step for the text dialog,
// trigger an action of the main window and compare the elements afterwards, either field by field
// or through their whole stored records.
class ElementPropertyDialogsTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        FakeUser().Reset();
        tProjekt& p = P();
        // The selection holds pointers to elements, so it is emptied before the elements are
        // freed. The history is cleared too, so the tests start without earlier steps to undo.
        p.Deselect(&V());
        p.UndoProjektu().VymazUndoRedo();
        p.VsechnyPrvky.FreeObjectsAndClear();
        for (double velikost : {1.0, 2.0, 3.0}) {
            auto* t = new tVolnyText(&p);
            t->Velikost = velikost;
            // Gives "Text 1", "Text 2" and "Text 3"; the first test builds its expected texts with
            // the same formatting from a double.
            t->Text = QStringLiteral("Text %1").arg(velikost);
            bool ok = false;
            p.PridejPrvek(&p.VsechnyPrvky, t, true, ok);
            fTexty.push_back(t);
            p.Select(t, &V(), true);
        }
        Obnov();
    }
    void TearDown() override {
        // The chooser is a local object of the test body and is already gone here, so the pointer
        // to it must not stay set. The installation afterwards replaces what a test registered
        // through RegisterElementDialog. Both belong here and not at the end of a test, since a
        // failed ASSERT leaves the body early while TearDown still runs.
        SetSwatchColourChooser(nullptr);
        InstalujDialogyPopisnychPrvku();
        tBeziciHlavniOknoTest::TearDown();
    }
    /// Runs the step on the next free-text dialog once it is up (modal); a
    /// dialog the step leaves open is closed, so the test never hangs.
    void PriDialoguTextu(std::function<void(TTextForm&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<TTextForm>(fCasovace, std::move(aKrok), aVideno);
    }
    // Writes the text as it would be stored and returns the bytes. Comparing them covers every
    // field that Put writes, so an unexpected change shows up without naming the field.
    QByteArray Zaznam(const tVolnyText* t) {
        tMemoryStream m;
        t->Put(m);
        return m.Data();
    }
    std::vector<QByteArray> Zaznamy() {
        std::vector<QByteArray> z;
        for (auto* t : fTexty) z.push_back(Zaznam(t));
        return z;
    }
    // Plain pointers to elements held by the project, in the order of sizes 1, 2, 3. They are used
    // up to an undo; after one, the tests look into the project's list again.
    std::vector<tVolnyText*> fTexty;
    QObject fCasovace;  ///< the timers of PriDialoguTextu, gone with the test
};

TEST_F(ElementPropertyDialogsTest, ThreeTextsShowTheSizeEmptyAndOkWithOnlyTheColourKeepsTheirSizes) {
    tPevnaVolbaBarvy volba;
    SetSwatchColourChooser(&volba);
    bool videno = false;
    QString titulek, velikost, sirka;
    PriDialoguTextu(
        [&](TTextForm& d) {
            // The texts are copied out while the dialog is up, because they are checked only after
            // trigger() has returned and the dialog is closed.
            titulek = d.windowTitle();
            velikost = d.eVelikost->text();
            sirka = d.eMaxSirka->text();
            // The click goes to the chooser installed above, which makes the background colour the
            // only value changed before OK.
            QTest::mouseClick(d.ePozadiBarva, Qt::LeftButton);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QStringLiteral("Text [3]"));
    EXPECT_EQ(velikost, QString());
    EXPECT_FALSE(sirka.isEmpty());  // all three share the default width
    for (size_t i = 0; i < 3; ++i) {
        // The empty size edit must be read as "leave it": writing one value to all would make the
        // three sizes equal instead of 1, 2 and 3.
        EXPECT_EQ(fTexty[i]->Velikost, double(i + 1));
        EXPECT_EQ(fTexty[i]->PozadiBarvaBgra, 0xFF00FF00u);
        EXPECT_EQ(fTexty[i]->Text, QStringLiteral("Text %1").arg(double(i + 1)));
    }
    EXPECT_TRUE(P().Zmeneno());

    // One Undo reverts the whole confirmation.
    A("aUndo")->trigger();
    Obnov();
    // Counts over the project's list and not over fTexty, so it does not depend on the undo
    // keeping the same objects. A background of 0 is the state before the colour was chosen, and
    // one undo must give it back to all three.
    int bezPozadi = 0;
    for (tObjektQv* o : P().VsechnyPrvky)
        if (auto* t = dynamic_cast<tVolnyText*>(o)) bezPozadi += t->PozadiBarvaBgra == 0;
    EXPECT_EQ(bezPozadi, 3);
}

TEST_F(ElementPropertyDialogsTest, BlanksAreNotFilledInAndATypedSizeGoesToAllThree) {
    bool videno = false;
    PriDialoguTextu(
        [&](TTextForm& d) {
            // An edit holding nothing but blanks counts as empty: it is neither a bad number nor a
            // zero, and the sizes stay 1, 2 and 3.
            d.eVelikost->setText(QStringLiteral("   "));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(fTexty[i]->Velikost, double(i + 1));

    videno = false;
    PriDialoguTextu(
        [&](TTextForm& d) {
            // The edit accepts an expression: 2*1.25 gives 2.5, and a typed value replaces all
            // three differing sizes.
            d.eVelikost->setText(QStringLiteral("2*1.25"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    for (auto* t : fTexty) EXPECT_EQ(t->Velikost, 2.5);
}

TEST_F(ElementPropertyDialogsTest, ABadNumberKeepsTheDialogOpenWithTheMessageAndTheFocus) {
    const std::vector<QByteArray> pred = Zaznamy();
    struct tPripad {
        const char* fEdit;
        QString fText;
        QString fZprava;
    };
    // The cases differ in what the edit demands: "12.5" is a good decimal number, but eRadkovani
    // takes whole numbers and so reports the other message.
    const tPripad pripady[] = {
        {"eVelikost", QStringLiteral("1,2,3x"), QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")},
        {"eMaxSirka", QStringLiteral("abc"), QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")},
        {"eRadkovani", QStringLiteral("12.5"), QString::fromUtf8("Hodnota (celé číslo) je chybně zadána.")},
    };
    for (const tPripad& c : pripady) {
        FakeUser().Reset();
        bool videno = false, otevreny = false, fokus = false;
        PriDialoguTextu(
            [&](TTextForm& d) {
                // The edit is found by its object name, which must therefore equal the name in the
                // table. A failed ASSERT here leaves only the step; the flags then stay false and
                // the checks after the trigger fail as well.
                QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(c.fEdit));
                ASSERT_NE(w, nullptr);
                if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(c.fText);
                if (auto* k = qobject_cast<QComboBox*>(w)) k->setEditText(c.fText);
                // A valid change goes along with the bad one, to show that nothing is written
                // until every edit has been read.
                d.eMaxVyska->setText(QStringLiteral("9"));
                QTest::mouseClick(d.OK, Qt::LeftButton);
                otevreny = d.isVisible();
                QWidget* f = d.focusWidget();
                // In an editable combo box the focus may sit in its inner line edit, so a focused
                // descendant counts as the edit itself.
                fokus = f == w || (f && w->isAncestorOf(f));
            },
            videno);
        A("aUpravitVlastnosti")->trigger();
        Obnov();
        ASSERT_TRUE(videno) << c.fEdit;
        EXPECT_TRUE(otevreny) << c.fEdit;
        EXPECT_TRUE(fokus) << c.fEdit;
        EXPECT_EQ(FakeUser().fErrors, QStringList{c.fZprava}) << c.fEdit;
        EXPECT_EQ(Zaznamy(), pred) << c.fEdit;  // the good height was not written either
    }
}

TEST_F(ElementPropertyDialogsTest, AWriteFailingOnTheSecondTextLeavesAllThreeUnchanged) {
    // Replaces the text dialog for this kind until TearDown installs the usual one again. The
    // write fails at the second element, when the first has already been given its new values, so
    // equal records afterwards mean that the first was put back.
    RegisterElementDialog(kKodVolnyText, []() -> QDialog* { return new tSelhavajiciTextForm(); });
    const std::vector<QByteArray> pred = Zaznamy();
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    bool videno = false, otevreny = false;
    PriDialoguTextu(
        [&](TTextForm& d) {
            d.eVelikost->setText(QStringLiteral("7"));
            d.eText->setPlainText(QStringLiteral("Nový"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevreny = d.isVisible();
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(otevreny);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    EXPECT_EQ(Zaznamy(), pred);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);  // the cancelled dialog leaves no step
}

TEST_F(ElementPropertyDialogsTest, InsertingATextOpensItsDialogCancelRemovesItOkKeepsIt) {
    // With nothing selected, the dialog that comes up can only belong to the newly inserted text.
    P().Deselect(&V());
    const int pocet = P().VsechnyPrvky.Count();
    bool videno = false;
    PriDialoguTextu([&](TTextForm& d) { QTest::mouseClick(d.Storno, Qt::LeftButton); }, videno);
    A("aVlozitText")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(P().VsechnyPrvky.Count(), pocet);

    videno = false;
    QString titulek;
    PriDialoguTextu(
        [&](TTextForm& d) {
            titulek = d.windowTitle();
            d.eText->setPlainText(QStringLiteral("Záhon růží"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aVlozitText")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QStringLiteral("Text"));
    ASSERT_EQ(P().VsechnyPrvky.Count(), pocet + 1);
    // The new text is appended, so it sits at index pocet, which was the count before the
    // insertion. One undo then takes back both the insertion and the text typed in its dialog.
    auto* novy = dynamic_cast<tVolnyText*>(P().VsechnyPrvky[pocet]);
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->Text, QString::fromUtf8("Záhon růží"));
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(P().VsechnyPrvky.Count(), pocet);
}

TEST_F(ElementPropertyDialogsTest, WithSeveralKindsSelectedTheUserPicksTheKindToEdit) {
    auto* k = Kruh(30, 30, 2);
    P().Select(k, &V(), true);
    QStringList radky;
    QTimer volba;
    volba.setInterval(5);
    // Two modal dialogs follow each other here, so a separate timer watches for the first one and
    // recognises it by its title. It stops at the match, which means the rows are collected once.
    // The text dialog that follows is left to the step armed below.
    QObject::connect(&volba, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->windowTitle() != QString::fromUtf8("Výběr prvků pro úpravu")) return;
        volba.stop();
        auto* seznam = d->findChild<QListWidget*>();
        for (int i = 0; i < seznam->count(); ++i) {
            radky << seznam->item(i)->text();
            // The row ends with the number of elements of its kind, so "(3)" finds the texts
            // whatever their place in the list.
            if (seznam->item(i)->text().endsWith(QStringLiteral("(3)"))) seznam->setCurrentRow(i);
        }
        d->accept();
    });
    volba.start();
    bool videno = false;
    QString titulek;
    PriDialoguTextu([&](TTextForm& d) { titulek = d.windowTitle(); }, videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    // Four elements are selected but there are two rows, one for each kind. The title "Text [3]"
    // then shows that the circle was left out of the edit.
    EXPECT_EQ(radky.size(), 2);
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QStringLiteral("Text [3]"));
}

TEST_F(ElementPropertyDialogsTest, AKindWithoutADialogShowsTheNotice) {
    // The texts are deselected first; with two kinds selected, the choice of the kind would come
    // up instead of the notice.
    P().Deselect(&V());
    auto* k = Kruh(0, 0, 2);
    P().Select(k, &V(), true);
    // Registering a null factory takes the dialog away from the circle's kind, whose code the
    // element itself supplies.
    RegisterElementDialog(k->WhoAmI(nullptr, nullptr), nullptr);
    FakeUser().Reset();
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    // The notice may arrive either through the user interaction or among the window's messages,
    // and either place is accepted.
    EXPECT_TRUE(FakeUser().fNotices.contains(kNeniKDispozici) || Hlaseni().contains(kNeniKDispozici));
}

}  // namespace
