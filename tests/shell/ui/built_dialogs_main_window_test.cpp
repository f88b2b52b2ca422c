// The property dialogs of the built elements from the real main window: a
// bench and a footbridge inserted from their buttons open their dialogs,
// the values typed there are in the plan, in the saved project and in it
// again after opening; editing a bench later is one undo step, and a write
// that fails leaves the project unchanged and unmarked. Every kind with a
// dialog here opens it on insertion, from "Vlastnosti" and on a double
// click on the selected element, and a change made there is undone in one step.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/stream.h"
#include "document/project_undo.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/bench.h"
#include "elements/built/footbridge.h"
#include "elements/built/ui/playground_dialogs.h"
#include "elements/built/ui/register_built_dialogs.h"
#include "elements/built/ui/walkway_dialogs.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

// Runs the property dialogs from the real main window in two ways. PriDialogu arms a step that
// types into one dialog and closes it, while a tZaviracDialogu in scope closes dialogs by itself,
// confirming with true and cancelling with false, and records their class names. Either has to be
// in place before the action is triggered, since the trigger blocks while a dialog is open. The
// results are read from the plan through Posledni or, for a comparison of all elements at once, as
// the bytes from Prvky.
class BuiltDialogsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        // The fake user is shared between tests; clearing it after the base SetUp leaves in
        // fErrors only what the test itself causes.
        FakeUser().Reset();
    }
    // The dialog type has to be named at the call, because it cannot be deduced from a lambda
    // passed as std::function.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    template <class T>
    T* Posledni() {
        // Walks the whole list and keeps overwriting, so the last match in plan order remains;
        // null when there is none. Call it again after an undo or a reopening, as older pointers
        // may be stale.
        T* t = nullptr;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<T*>(o)) t = x;
        return t;
    }
    /// The stored form of every element of the plan.
    QByteArray Prvky() {
        // All elements go into one stream in plan order, so two results differ if a stored value,
        // the order or the number of elements differs. What Put does not write goes unnoticed.
        tMemoryStream m;
        for (tObjektQv* o : P().VsechnyPrvky) o->Put(m);
        return m.Data();
    }
    QObject fCasovace;
};

TEST_F(BuiltDialogsMainWindowTest, ABenchAndAFootbridgeKeepWhatTheirDialogsSetThroughTheSavedFile) {
    bool lavickaVidena = false, mustekViden = false;
    QString titulek;
    PriDialogu<TLavickaForm>(
        [&](TLavickaForm& d) {
            // Copied out, because the dialog is no longer at hand once the trigger has returned.
            titulek = d.windowTitle();
            EXPECT_EQ(d.eDelka->text(), QStringLiteral("2"));
            d.eDelka->setText(QStringLiteral("1.6"));
            d.eOperatko->setChecked(false);
            UlozSnimek(d, QStringLiteral("bench_dialog.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        lavickaVidena);
    A("aLavicka")->trigger();
    Obnov();
    ASSERT_TRUE(lavickaVidena);
    EXPECT_EQ(titulek, QString::fromUtf8("Lavička"));
    tLavicka* lavicka = Posledni<tLavicka>();
    ASSERT_NE(lavicka, nullptr);
    EXPECT_EQ(lavicka->Delka, 1.6);
    EXPECT_FALSE(lavicka->Operatko);

    PriDialogu<TMustekForm>(
        [&](TMustekForm& d) {
            d.eSirkaMustku->setText(QStringLiteral("1.5"));
            // The list index itself is what the element stores: index 2 here is ZabradliVlevo 2
            // below.
            d.eZabradliVlevo->setCurrentIndex(2);
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("footbridge_dialog.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        mustekViden);
    A("aMustek")->trigger();
    Obnov();
    ASSERT_TRUE(mustekViden);
    tMustek* mustek = Posledni<tMustek>();
    ASSERT_NE(mustek, nullptr);
    EXPECT_EQ(mustek->SirkaMustku, 1.5);
    EXPECT_EQ(mustek->ZabradliVlevo, 2);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_FALSE(Hlaseni().contains(kNeniKDispozici));

    // editing the bench afterwards is one undo step
    P().Deselect(&V());
    P().Select(lavicka, &V(), true);
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    bool upraveno = false;
    PriDialogu<TLavickaForm>(
        [&](TLavickaForm& d) {
            d.eVyska->setText(QStringLiteral("0.5"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        upraveno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(upraveno);
    // The edit writes into the existing bench, so the old pointer still serves here; after the
    // undo it is fetched anew.
    EXPECT_EQ(lavicka->Vyska, 0.5);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky + 1);
    EXPECT_TRUE(P().Zmeneno());
    A("aUndo")->trigger();
    Obnov();
    lavicka = Posledni<tLavicka>();
    ASSERT_NE(lavicka, nullptr);
    EXPECT_EQ(lavicka->Vyska, 0.48);
    // The length typed on insertion has to stay: the undo takes back the height edit only, 0.5 to
    // 0.48, and not the values set before it.
    EXPECT_EQ(lavicka->Delka, 1.6);

    const QString soubor = Slozky().Projekty + "lavka.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    // Closing the project ended the life of its elements, so both pointers are replaced before
    // they are used again.
    lavicka = Posledni<tLavicka>();
    mustek = Posledni<tMustek>();
    ASSERT_NE(lavicka, nullptr);
    ASSERT_NE(mustek, nullptr);
    EXPECT_EQ(lavicka->Delka, 1.6);
    EXPECT_FALSE(lavicka->Operatko);
    EXPECT_EQ(lavicka->Vyska, 0.48);
    EXPECT_EQ(mustek->SirkaMustku, 1.5);
    EXPECT_EQ(mustek->ZabradliVlevo, 2);
}

TEST_F(BuiltDialogsMainWindowTest, StornoInTheDialogOfANewElementTakesTheElementOutAgain) {
    // Taken once for all three kinds, because each cancelled insertion must bring the plan back to
    // this same count.
    const int pred = P().VsechnyPrvky.Count();
    for (const char* a : {"aLavicka", "aMustek", "aKamen"}) {
        tZaviracDialogu zavirac(false);
        A(a)->trigger();
        Obnov();
        EXPECT_EQ(zavirac.fTridy.size(), 1) << a;
        EXPECT_EQ(P().VsechnyPrvky.Count(), pred) << a;
    }
}

TEST_F(BuiltDialogsMainWindowTest, AWriteThatFailsOnTheSecondBenchChangesNoBenchAndMarksNothing) {
    {
        // Confirms the dialogs of the two insertions. The block ends its life before the bench
        // dialog is opened again, which it would otherwise close ahead of the step armed below.
        tZaviracDialogu zavirac(true);
        for (int i = 0; i < 2; ++i) {
            A("aLavicka")->trigger();
            Obnov();
        }
    }
    std::vector<tLavicka*> lavicky;
    for (tObjektQv* o : P().VsechnyPrvky)
        if (auto* l = dynamic_cast<tLavicka*>(o)) lavicky.push_back(l);
    ASSERT_EQ(lavicky.size(), 2u);
    const QString soubor = Slozky().Projekty + "lavicky.prj";
    // Stands in for the file dialog of the save command: it fills in the path and returns true for
    // a confirmed choice. The path is captured by value because the window keeps the function.
    O().fDialogUlozeni = [soubor](const QString&, const QString&, QString& zvoleny) {
        zvoleny = soubor;
        return true;
    };
    A("aUlozit")->trigger();
    Obnov();
    // Saving clears the changed mark, without which the last check of this test would say nothing
    // about the failed write.
    ASSERT_FALSE(P().Zmeneno());
    P().Deselect(&V());
    for (tLavicka* l : lavicky) P().Select(l, &V(), true);
    const int kroky = P().UndoProjektu().Zaznamy.Count();

    // Replaces the registered bench dialog by one whose write fails. It derives from TLavickaForm,
    // so the step below still finds it by that type.
    RegisterElementDialog(kKodLavicka, []() -> QDialog* { return new tSelhavajiciZapis<TLavickaForm>(); });
    bool videno = false, otevreny = false;
    QString titulek;
    PriDialogu<TLavickaForm>(
        [&](TLavickaForm& d) {
            titulek = d.windowTitle();
            d.eDelka->setText(QStringLiteral("3"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
            // Noted right after OK, since a failed write must leave the dialog open. Storno then
            // closes it, or the trigger would not return.
            otevreny = d.isVisible();
            QTest::mouseClick(d.Storno, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    // Puts the usual dialogs back before the first assertion that can end the test, so that the
    // failing one does not stay registered for later tests.
    InstalujDialogyStavebnichPrvku();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QString::fromUtf8("Lavička [2]"));
    EXPECT_TRUE(otevreny);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    // Both benches keep the 2.0 from insertion although 3 was typed; a 3 on just one of them would
    // mean a write left half done.
    for (tLavicka* l : lavicky) EXPECT_EQ(l->Delka, 2.0);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);
    EXPECT_FALSE(P().Zmeneno());
}

TEST_F(BuiltDialogsMainWindowTest, EveryKindOpensItsDialogOnInsertionFromPropertiesAndOnADoubleClick) {
    struct tDruh {
        const char* akce;
        // Compared with the class name recorded by tZaviracDialogu, so it has to match the class
        // exactly.
        const char* dialog;
    };
    const tDruh druhy[] = {
        {"aLavicka", "TLavickaForm"},        {"mHoupacka", "THoupackaForm"},   {"mKolotoc", "TKolotocForm"},
        {"mProlezacka", "TProlezackaForm"},  {"mPiskoviste", "TPiskovisteForm"}, {"mBazen", "TBazenForm"},
        {"mKasna", "TKasnaForm"},            {"mSusak", "TSusakForm"},         {"aPrvekSlunecnik", "TSlunecnikForm"},
        {"mPraporek", "TPraporekForm"},      {"aKamen", "TKamenForm"},         {"aMustek", "TMustekForm"},
        {"aSchody", "TSchodyForm"},
    };
    for (const tDruh& d : druhy) {
        SCOPED_TRACE(d.akce);
        P().Deselect(&V());
        const int pred = P().VsechnyPrvky.Count();
        {
            tZaviracDialogu zavirac(true);
            A(d.akce)->trigger();
            Obnov();
            // Comparing the whole list demands exactly one dialog of this class; a second one,
            // another one or none fails.
            EXPECT_EQ(zavirac.fTridy, QStringList{QString::fromLatin1(d.dialog)});
        }
        ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
        tObjektQv* e = P().VsechnyPrvky.Items(pred);
        P().Deselect(&V());
        P().Select(e, &V(), true);
        Obnov();
        {
            // Cancels, so that looking at the properties leaves the element as it was for the next
            // blocks.
            tZaviracDialogu zavirac(false);
            A("aUpravitVlastnosti")->trigger();
            Obnov();
            EXPECT_EQ(zavirac.fTridy, QStringList{QString::fromLatin1(d.dialog)});
        }
        {
            tZaviracDialogu zavirac(false);
            // Pixel gives the place within the drawing area, and mapTo turns it into coordinates
            // of the main window, whose native window receives the click.
            QTest::mouseDClick(O().windowHandle(), Qt::LeftButton, {}, Box()->mapTo(&O(), Pixel(e->GetX(), e->GetY())));
            Obnov();
            EXPECT_EQ(zavirac.fTridy, QStringList{QString::fromLatin1(d.dialog)});
        }
        {
            // a change through the dialog is one step, and undoing it puts the element back
            const QByteArray stav = Prvky();
            const int kroky = P().UndoProjektu().Zaznamy.Count();
            bool videno = false;
            PriDialogu<TVecForm>(
                [](TVecForm& f) {
                    // value(0) gives null for a form without line edits, where indexing an empty
                    // list would be invalid.
                    QLineEdit* prvni = f.findChildren<QLineEdit*>().value(0);
                    ASSERT_NE(prvni, nullptr);
                    // Appending works without knowing the field or its default: a field showing 2
                    // becomes "2+0.5", which has to be read as 2.5.
                    prvni->setText(prvni->text() + QStringLiteral("+0.5"));
                    QTest::mouseClick(f.OK, Qt::LeftButton);
                },
                videno);
            A("aUpravitVlastnosti")->trigger();
            Obnov();
            ASSERT_TRUE(videno);
            // Shows that the edit really changed something; otherwise the equality after the undo
            // would hold trivially.
            EXPECT_NE(Prvky(), stav);
            EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky + 1);
            A("aUndo")->trigger();
            Obnov();
            EXPECT_EQ(Prvky(), stav);
            e = P().VsechnyPrvky.Items(pred);  // the step put back a copy
        }
        // out of the way of the next one
        e->Move(e->GetX() + 30, e->GetY() + 30);
        e->Changed(tTypZmeny::chPresun, 0, 0);
        Obnov();
    }
    // Checked once after the loop, so it covers the messages of all the kinds.
    EXPECT_FALSE(Hlaseni().contains(kNeniKDispozici));
}

}  // namespace
