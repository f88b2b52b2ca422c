// The property dialogs of buildings, pergolas, gazebos and other buildings:
// one element fills every control; three that differ leave those controls
// empty (no roof kind, no colour, a mixed material), confirming keeps what
// differs and writes what was typed; a bad number or a pitch out of range
// changes nothing; Storno changes nothing; the windows-and-doors action
// works for one element only, with the side heights of its dialog, and
// what it edits reaches the element only through OK.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "canvas/material.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "elements/built/building.h"
#include "elements/built/built_test_support.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/pergola.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/building_dialog.h"
#include "elements/built/ui/other_building_dialogs.h"
#include "elements/built/ui/pergola_dialog.h"
#include "elements/built/ui/wall_object_dialog.h"
#include "elements/built/wall_objects.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

// Tests create elements in a garden, select them, open a form on the selection and drive it by
// direct calls to OKClick, reject or aOknaExecute, then compare the elements' fields. Prvky fills
// the shared selection and Otevri reads it, so Prvky has to come first and a form works on the
// latest set. Messages that a form would show are collected by FakeUser, where the tests read
// them. The wall-object dialog is modal, so its handler is set up before the action that opens it.
class BuildingDialogsTest : public testing::Test {
protected:
    // Clearing the fake user here keeps messages from an earlier test out of the checks that count
    // or compare errors.
    void SetUp() override {
        InstalujStavebniPrvky();
        FakeUser().Reset();
    }
    // Replaces the selection with n new elements of one kind. Elements from an earlier call leave
    // the selection, so the next form does not touch them, while the returned pointers let the
    // test set and read fields directly.
    template <class T>
    std::vector<T*> Prvky(int n) {
        std::vector<T*> v;
        fVyber.Clear();
        for (int i = 0; i < n; ++i) {
            v.push_back(fZahrada.Pridej<T>());
            fVyber.Add(v.back(), false);
        }
        return v;
    }
    // Builds the form on the current selection without showing it. Outcomes are therefore read
    // from result() after OKClick, not from a dialog loop.
    template <class F>
    std::unique_ptr<F> Otevri() {
        auto f = std::make_unique<F>();
        f->Nastav(fVyber, nullptr, false);
        return f;
    }

    built_test::tZahrada fZahrada;
    tPrvky fVyber;
    QObject fCasovace;
};

// Makes a wall object for the side given by strana, stored in Bod. The caller owns it until it
// hands it to a building's list through Pridej.
std::unique_ptr<tObjektNaZdi> OknoNaStrane(int32_t strana, const char* nazev) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = strana;
    o->Nazev = QString::fromUtf8(nazev);
    return o;
}

}  // namespace

TEST_F(BuildingDialogsTest, OneBuildingFillsEveryControlAndThreeDifferingOnesKeepWhatDiffers) {
    auto s = Prvky<tStavba>(1);
    s[0]->Vyska = 3.2;
    s[0]->TypStrechy = 1;
    auto f = Otevri<TStavbaForm>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stavba"));
    EXPECT_EQ(f->eVyska->text(), FloatToStr(3.2));
    EXPECT_EQ(f->eSklonStrechy->text(), FloatToStr(35));
    EXPECT_EQ(f->eTypStrechy->ItemIndex(), 1);
    EXPECT_TRUE(f->aOkna->isEnabled());

    auto t = Prvky<tStavba>(3);
    // Two of the three heights agree, yet the control must be empty: one differing element is
    // enough, and a majority value is not shown.
    t[0]->Vyska = 2.5, t[1]->Vyska = 2.5, t[2]->Vyska = 4;
    t[2]->TypStrechy = 0;
    t[1]->MaterialSten->SetBarva(3, 0, 0);
    for (tStavba* x : t) x->ObjektyNaZdi->Pridej(OknoNaStrane(0, "Okno 1"));
    auto g = Otevri<TStavbaForm>();
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Stavba [3]"));
    EXPECT_EQ(g->eVyska->text(), QString());
    EXPECT_EQ(g->eTypStrechy->ItemIndex(), -1);
    EXPECT_EQ(g->MaterialSten->Typ, tTypMaterialu::tmNezadany);
    EXPECT_FALSE(g->aOkna->isEnabled());
    // The direct call bypasses the disabled action, so the method itself has to refuse. No handler
    // is set up here to deal with a dialog that did open.
    g->aOknaExecute();  // disabled: nothing opens
    g->ePresahStrechy->setText(QStringLiteral("0.7"));
    g->OKClick();
    ASSERT_EQ(g->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(t[1]->Vyska, 2.5);
    EXPECT_EQ(t[2]->Vyska, 4);
    EXPECT_EQ(t[2]->TypStrechy, 0);
    EXPECT_EQ(t[0]->TypStrechy, 2);
    EXPECT_EQ(t[1]->MaterialSten->Barva1Bgra, PaletaBgra[3]);  // the mixed wall material stays each one's own
    EXPECT_NE(t[0]->MaterialSten->Barva1Bgra, t[1]->MaterialSten->Barva1Bgra);
    for (tStavba* x : t) {
        EXPECT_EQ(x->PresahStrechy, 0.7);
        EXPECT_EQ(x->ObjektyNaZdi->Count(), 1);  // several buildings never get their wall objects written
    }
}

TEST_F(BuildingDialogsTest, ThePitchIsCheckedAndABadNumberOrStornoChangesNothing) {
    auto s = Prvky<tStavba>(2);
    struct tPripad {
        const char* sklon;
        bool prijato;
        double ocekavano;
    };
    // The cases sit at the limits: 89 is accepted and 90 refused, -1 is refused, and an empty
    // field is accepted but keeps the old 35. A height of 3 is typed with each, so a refused pitch
    // also shows that the valid height was not written.
    const tPripad pripady[] = {{"89", true, 89}, {"90", false, 35}, {"", true, 35}, {"-1", false, 35}};
    for (const tPripad& p : pripady) {
        // The same two buildings serve every case, so the values written by an accepted one, such
        // as 89 and 3, must be put back before the next.
        for (tStavba* x : s) x->SklonStrechy = 35, x->Vyska = 2.5;
        FakeUser().Reset();
        auto f = Otevri<TStavbaForm>();
        f->eSklonStrechy->setText(QString::fromLatin1(p.sklon));
        f->eVyska->setText(QStringLiteral("3"));
        f->OKClick();
        EXPECT_EQ(f->result() == QDialog::Accepted, p.prijato) << p.sklon;
        for (tStavba* x : s) {
            EXPECT_EQ(x->SklonStrechy, p.ocekavano) << p.sklon;
            EXPECT_EQ(x->Vyska, p.prijato ? 3 : 2.5) << p.sklon;
        }
        if (!p.prijato) {
            // value(0) gives an empty string when no message came, so a missing message fails the
            // check instead of reading past the list.
            EXPECT_TRUE(FakeUser().fErrors.value(0).startsWith(QString::fromUtf8("Vámi zadaná hodnota")));
        }
    }
    for (tStavba* x : s) x->Vyska = 2.5;
    auto f = Otevri<TStavbaForm>();
    f->eVyska->setText(QStringLiteral("abc"));
    f->OKClick();
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(s[0]->Vyska, 2.5);
    auto g = Otevri<TStavbaForm>();
    g->eVyska->setText(QStringLiteral("7"));
    g->reject();
    EXPECT_EQ(s[0]->Vyska, 2.5);
}

TEST_F(BuildingDialogsTest, WallObjectsEditedReachTheBuildingOnlyThroughOk) {
    auto s = Prvky<tStavba>(1);
    s[0]->ObjektyNaZdi->Pridej(OknoNaStrane(1, "Okno 1"));
    // Cancelling comes first because it must leave one object for the next round. After the
    // confirmed round there are two, and the check for one object before OK would no longer hold.
    for (bool potvrdit : {false, true}) {
        auto f = Otevri<TStavbaForm>();
        f->eVyska->setText(QStringLiteral("abc"));  // the side view falls back to 2.5
        bool videno = false;
        double vyska = 0;
        // The handler has to be in place before aOknaExecute, since the modal dialog is handled
        // within that call. It writes to locals by reference, and videno proves that it ran at
        // all.
        PriModalnimDialogu<TObjektNaZdiForm>(
            fCasovace,
            [&](TObjektNaZdiForm& d) {
                vyska = d.VyskaStran;
                d.NovyObjekt(1);
                d.OKClick();
            },
            videno);
        f->aOknaExecute();
        ASSERT_TRUE(videno);
        EXPECT_EQ(vyska, 2.5);
        EXPECT_EQ(s[0]->ObjektyNaZdi->Count(), 1);  // not before the building's own OK
        // The invalid height did not stop the wall-object dialog, but it would make OK refuse the
        // form, so a valid one is put in first.
        f->eVyska->setText(QStringLiteral("2.5"));
        if (potvrdit)
            f->OKClick();
        else
            f->reject();
        EXPECT_EQ(s[0]->ObjektyNaZdi->Count(), potvrdit ? 2 : 1) << potvrdit;
    }
    // Index 0 now holds the door instead of the window that was there first, so positions in the
    // list do not follow the order of adding.
    EXPECT_EQ(s[0]->ObjektyNaZdi->Items(0)->Nazev, QString::fromUtf8("Dveře 1"));
}

TEST_F(BuildingDialogsTest, PergolasWhoseColoursOrBaseDifferKeepThem) {
    auto p = Prvky<tPergola>(3);
    // Roof colours 12, 12 and 40 differ, so the swatch reports 255 for no colour, and confirming
    // must not write that 255 to the pergolas. The construction colour is 94 on all three and is
    // shown as such.
    p[0]->BarvaStrechy = 12, p[1]->BarvaStrechy = 12, p[2]->BarvaStrechy = 40;
    for (tPergola* x : p) x->BarvaKonstrukce = 94;
    p[1]->Base = 0.4;
    auto f = Otevri<TPergolaForm>();
    EXPECT_EQ(f->eBarvaStrechy->Barva(), 255);
    EXPECT_EQ(f->eBarvaKonstrukce->Barva(), 94);
    EXPECT_EQ(f->eBase->text(), QString());
    EXPECT_EQ(f->eVyska->text(), FloatToStr(2.5));
    f->eVyska->setText(QStringLiteral("2.8"));
    f->OKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(p[0]->BarvaStrechy, 12);
    EXPECT_EQ(p[2]->BarvaStrechy, 40);
    EXPECT_EQ(p[0]->Base, 0);
    EXPECT_EQ(p[1]->Base, 0.4);
    for (tPergola* x : p) {
        EXPECT_EQ(x->Vyska, 2.8);
        EXPECT_EQ(x->BarvaKonstrukce, 94);
    }
    auto g = Otevri<TPergolaForm>();
    // Once a colour is picked it goes to all three pergolas, including the one that had differed.
    g->eBarvaStrechy->SetBarva(7);
    g->OKClick();
    for (tPergola* x : p) EXPECT_EQ(x->BarvaStrechy, 7);
    auto h = Otevri<TPergolaForm>();
    h->eBase->setText(QStringLiteral("1"));
    h->reject();
    EXPECT_EQ(p[0]->Base, 0);
}

TEST_F(BuildingDialogsTest, GazeboWallsNeverRiseAboveItsHeight) {
    auto a = Prvky<tAltan>(3);
    a[2]->Vyska = 3;
    auto f = Otevri<TAltanForm>();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Altán [3]"));
    EXPECT_EQ(f->eVyska->text(), QString());
    EXPECT_EQ(f->eVyskaSten->text(), FloatToStr(1));
    EXPECT_FALSE(f->aOkna->isEnabled());
    // The limit is applied per gazebo with its own height, as the height control is empty: 2.8
    // becomes 2.5 where the height is 2.5, and stays 2.8 where it is 3.
    f->eVyskaSten->setText(QStringLiteral("2.8"));
    f->OKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(a[0]->VyskaSten, 2.5);  // lowered to its height
    EXPECT_EQ(a[2]->VyskaSten, 2.8);
    EXPECT_EQ(a[2]->Vyska, 3);

    auto b = Prvky<tAltan>(1);
    auto g = Otevri<TAltanForm>();
    EXPECT_TRUE(g->aOkna->isEnabled());
    bool videno = false;
    double vyska = 0, snizena = 0;
    // A gazebo hands over two heights: its full height of 2.5 as VyskaStran and its wall height of
    // 1 as the lowered one.
    PriModalnimDialogu<TObjektNaZdiForm>(
        fCasovace,
        [&](TObjektNaZdiForm& d) {
            vyska = d.VyskaStran;
            snizena = d.SnizenaVystaStran;
        },
        videno);
    g->aOknaExecute();
    EXPECT_TRUE(videno);
    EXPECT_EQ(vyska, 2.5);
    EXPECT_EQ(snizena, 1);
}

TEST_F(BuildingDialogsTest, OtherBuildingShowsItsWidthWithThousandsAndReadsItBack) {
    // Czech format has a decimal comma and a group separator, so the width appears with both and
    // must still read back as exactly 1234.5 when OK is pressed on the untouched field.
    tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto j = Prvky<tJinaStavba>(1);
    j[0]->Sirka = 1234.5;
    auto f = Otevri<TJinaStavbaForm>();
    EXPECT_EQ(f->eSirka->text(), QLocale().toString(1234.5, 'f', 3));
    EXPECT_TRUE(f->eSirka->text().contains(QLocale().groupSeparator()));
    // A negative thickness is not refused like a negative pitch: the form is accepted and the
    // thickness ends as 0.
    f->eTloustkaStrechy->setText(QStringLiteral("-0,2"));
    f->OKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(j[0]->Sirka, 1234.5);
    EXPECT_EQ(j[0]->TloustkaStrechy, 0);

    auto g = Otevri<TJinaStavbaForm>();
    // The unfinished sum is not a number. Opening the wall objects quietly uses 2.5 instead, while
    // OK refuses the form with one message.
    g->eVyska2->setText(QStringLiteral("1+"));
    bool videno = false;
    double vyska = 0;
    PriModalnimDialogu<TObjektNaZdiForm>(
        fCasovace, [&](TObjektNaZdiForm& d) { vyska = d.VyskaStran; }, videno);
    g->aOknaExecute();
    EXPECT_TRUE(videno);
    EXPECT_EQ(vyska, 2.5);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
    g->OKClick();
    EXPECT_NE(g->result(), QDialog::Accepted);  // the message comes only with OK
    EXPECT_EQ(FakeUser().fErrors.size(), 1);

    auto k = Prvky<tJinaStavba>(3);
    k[1]->ZobrazitPresahVPudorysu = false;
    auto h = Otevri<TJinaStavbaForm>();
    EXPECT_EQ(h->eZobrazitPresahVPudorysu->checkState(), Qt::PartiallyChecked);
    h->OKClick();
    EXPECT_TRUE(k[0]->ZobrazitPresahVPudorysu);
    EXPECT_FALSE(k[1]->ZobrazitPresahVPudorysu);
}

TEST_F(BuildingDialogsTest, AWriteFailingOnTheSecondElementLeavesEveryOneAsItWas) {
    auto s = Prvky<tStavba>(3);
    s[0]->ObjektyNaZdi->Pridej(OknoNaStrane(0, "Okno 1"));
    // With three buildings the failure falls between one that comes before it and one that comes
    // after, so both a leftover change on the first and a stray write to the third would show.
    tSelhavajiciZapis<TStavbaForm> f;
    f.Nastav(fVyber, nullptr, false);
    f.eVyska->setText(QStringLiteral("4"));
    f.eTypStrechy->SetItemIndex(0);
    f.OKClick();
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    for (tStavba* x : s) {
        // 2.5 and 2 are the height and roof kind of a new building, so these checks mean that
        // neither typed value remained.
        EXPECT_EQ(x->Vyska, 2.5);
        EXPECT_EQ(x->TypStrechy, 2);
    }
    EXPECT_EQ(s[0]->ObjektyNaZdi->Count(), 1);

    auto p = Prvky<tPergola>(3);
    tSelhavajiciZapis<TPergolaForm> g;
    g.Nastav(fVyber, nullptr, false);
    g.eBarvaStrechy->SetBarva(3);
    g.OKClick();
    EXPECT_NE(g.result(), QDialog::Accepted);
    for (tPergola* x : p) EXPECT_EQ(x->BarvaStrechy, 8);
}

TEST_F(BuildingDialogsTest, EveryDialogLaysOutItsControlsWhole) {
    // Each form is opened straight after its own selection, because the next Prvky call clears the
    // shared one.
    Prvky<tStavba>(1);
    auto s = Otevri<TStavbaForm>();
    Prvky<tPergola>(1);
    auto p = Otevri<TPergolaForm>();
    Prvky<tAltan>(1);
    auto a = Otevri<TAltanForm>();
    Prvky<tJinaStavba>(1);
    auto j = Otevri<TJinaStavbaForm>();
    const std::pair<TVecForm*, const char*> dialogy[] = {{s.get(), "building_dialog_alone.png"},
                                                         {p.get(), "pergola_dialog.png"},
                                                         {a.get(), "gazebo_dialog.png"},
                                                         {j.get(), "other_building_dialog.png"}};
    for (const auto& [d, soubor] : dialogy) {
        // Showing the form and processing events lets the layout settle, so that the check and the
        // pictures see final positions.
        d->show();
        QApplication::processEvents();
        KontrolaRozvrzeni(*d);
        UlozSnimek(*d, QString::fromLatin1(soubor));
        UlozSnimek(*d, QStringLiteral("florvane_") + QString::fromLatin1(soubor));
    }
}
