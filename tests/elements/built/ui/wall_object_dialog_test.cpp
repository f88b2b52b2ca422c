// The windows-and-doors dialog over a building's working list: new objects
// are named after their kind; the side buttons wrap round the outline; a
// side next to a rounded vertex takes no new object; a copied object pastes
// with its name and position onto the chosen side, and a damaged clipboard
// record is refused without adding anything; an object from the archive
// starts at 1.0 / 0.8; frame widths never go below 0 while the reveal depth
// may; the placing actions follow their rules; Storno leaves the opener's
// list as it was and OK puts the sorted working list there.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <cstring>
#include <memory>

#include "canvas/material.h"
#include "core/clipboard_streams.h"
#include "core/number_format.h"
#include "core/stream.h"
#include "document/ui/preview_frame.h"
#include "elements/built/building.h"
#include "elements/built/other_building.h"
#include "elements/built/built_test_support.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/wall_object_archive_picker.h"
#include "elements/built/ui/wall_object_dialog.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "support/dialog_test_steps.h"
#include "support/fake_clipboard.h"
#include "support/fake_user_interaction.h"

namespace {

// Each test starts with one building and two windows on its side 0. The dialog edits its own
// working list, PracObjektyNaZdi, so tests look there for changes in progress and in fSeznam for
// what was handed back.
class WallObjectDialogTest : public testing::Test {
protected:
    void SetUp() override {
        InstalujStavebniPrvky();
        FakeUser().Reset();
        fStavba = fZahrada.Pridej<tStavba>();  // the 3 m square
        // The numbers leave a gap and the second name is in lower case on purpose. The next window
        // must become "Okno 8", which shows that the highest number counts, whatever the case, and
        // neither the number of objects nor the first free number.
        for (const char* n : {"Okno 1", "okno 7"}) {
            auto o = std::make_unique<tObjektNaZdi>();
            o->Nazev = QString::fromUtf8(n);
            o->Bod = 0;
            fSeznam.Pridej(std::move(o));
        }
    }
    // Opens the dialog on side 0 without showing it. A second call works on the same fSeznam, so
    // it sees what an earlier OK left there.
    std::unique_ptr<TObjektNaZdiForm> Otevri() {
        auto f = std::make_unique<TObjektNaZdiForm>();
        f->Nastav2(nullptr, fStavba, &fSeznam, 2.5, 0, 0);
        return f;
    }
    built_test::tZahrada fZahrada;
    tStavba* fStavba = nullptr;
    tObjektyNaZdi fSeznam;
    // Passed to PriModalnimDialogu; as a member it lives until the test has ended.
    QObject fCasovace;
};

}  // namespace

TEST_F(WallObjectDialogTest, ANewWindowTakesTheNextNumberAndStornoLeavesTheListAlone) {
    auto f = Otevri();
    EXPECT_EQ(f->eObjekty->count(), 2);
    // The argument chooses the kind: 0 is a window, 1 a door and 2 a band.
    f->NovyObjekt(0);
    ASSERT_NE(f->AktObjekt, nullptr);
    EXPECT_EQ(f->AktObjekt->Nazev, QStringLiteral("Okno 8"));
    EXPECT_EQ(f->eNazev->text(), QStringLiteral("Okno 8"));
    EXPECT_EQ(f->AktObjekt->LevyDolniY, 0.8);  // a window's sill is at least 0.8 high
    f->NovyObjekt(1);
    EXPECT_EQ(f->AktObjekt->Nazev, QString::fromUtf8("Dveře 1"));
    EXPECT_EQ(f->AktObjekt->LevyDolniY, 0);
    // Two objects from the fixture and two new ones, with the last one selected.
    EXPECT_EQ(f->eObjektyInfo->text(), QStringLiteral("4/4"));
    f->reject();
    EXPECT_EQ(fSeznam.Count(), 2);

    auto g = Otevri();
    g->NovyObjekt(2);
    g->eLevyDolniX->setText(QStringLiteral("0.2"));
    g->OKClick();
    ASSERT_EQ(g->result(), QDialog::Accepted);
    ASSERT_EQ(fSeznam.Count(), 3);
    // The band was added last, yet at 0.2 it comes before both windows, so its place shows that OK
    // sorted the list.
    EXPECT_EQ(fSeznam.Items(0)->Nazev, QStringLiteral("Pruh 1"));  // sorted along the side
}

TEST_F(WallObjectDialogTest, TheSideButtonsWrapAndARoundedVertexRefusesNewObjects) {
    auto f = Otevri();
    const int n = fStavba->DejPocetBodu(0);
    f->aPredchoziStrana->trigger();
    // VybranyBod counts from 0 and the label from 1, so the last of n sides is n - 1 here and n in
    // the label.
    EXPECT_EQ(f->VybranyBod, n - 1);
    EXPECT_EQ(f->eVybranyBod->text(), QString::number(n));
    f->aDalsiStrana->trigger();
    EXPECT_EQ(f->VybranyBod, 0);
    EXPECT_EQ(f->eVybranyBod->text(), QStringLiteral("1"));
    EXPECT_NEAR(f->DelkaStrany, 3, 1e-9);

    // Side 0 runs from vertex 0 to vertex 1, so rounding vertex 1 is enough to close it to new
    // objects. The dialog f was opened before the change, which is why a new one is opened for the
    // check.
    tVrchol v = fStavba->DejBodCary(0, 1).v;
    v.zp = 1;
    fStavba->ZmenBodCary(0, 1, {}, v);
    auto g = Otevri();
    EXPECT_FALSE(g->VybranyBodLze);
    EXPECT_FALSE(g->aNoveOkno->isEnabled());
    // QAction::trigger does nothing while the action is disabled. Enabling it by hand reaches the
    // check inside the handler, which must warn and add nothing.
    g->aNoveOkno->setEnabled(true);
    g->aNoveOkno->trigger();
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QString::fromUtf8("K této straně není možné objekty připojit (kvůli zaoblení).")});
    EXPECT_EQ(g->PracObjektyNaZdi->Count(), 2);
}

TEST_F(WallObjectDialogTest, CopyAndPasteKeepTheObjectAndADamagedRecordIsRefused) {
    auto f = Otevri();
    f->VyberPolozku(0);
    ASSERT_NE(f->AktObjekt, nullptr);
    f->eLevyDolniX->setText(QStringLiteral("1.3"));
    // Moves the typed 1.3 from the field into the object, so that the copy carries a value the
    // original did not have.
    f->Aplikuj();
    f->Kopirovat();
    // The copied object belongs to side 0. Pasting must give it the side selected now, so its Bod
    // becomes 2 while name and position stay.
    f->VyberBod(2);
    EXPECT_TRUE(f->aVlozit->isEnabled());
    f->Vlozit();
    ASSERT_NE(f->AktObjekt, nullptr);
    EXPECT_EQ(f->AktObjekt->Nazev, QStringLiteral("Okno 1"));
    EXPECT_EQ(f->AktObjekt->LevyDolniX, 1.3);
    EXPECT_EQ(f->AktObjekt->Bod, 2);
    EXPECT_EQ(f->PracObjektyNaZdi->Count(), 3);

    // a record whose muntin count claims far more than the bytes hold
    tObjektNaZdi o;
    tMemoryStream s;
    o.Put(s);
    QByteArray b = s.Data();
    // Counted from the end because the name and the other fields before it vary in length. Both
    // counts take 4 bytes each, so in a record of N bytes the vertical count starts at N - 11. A
    // field added to the end of Put, or a default object with muntin positions, would move it.
    const int poziceSvislych = int(b.size()) - 3 - 4 - 4;  // the two empty position lists, then the three bytes
    const int32_t mnoho = 100000000;
    // The offset need not be aligned for an int32_t, hence memcpy rather than a cast pointer.
    std::memcpy(b.data() + poziceSvislych, &mnoho, 4);
    CopyBytesToClipboard(ClipboardFormat(QString::fromLatin1(kFormatOkna)), b.constData(), b.size());
    // Cleared before both attempts: the direct call throws without showing a message, so the one
    // error counted at the end is the action's.
    FakeUser().Reset();
    try {
        f->Vlozit();
        ADD_FAILURE() << "the damaged record was pasted";
    } catch (const tQuvError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("schránky"))) << e.Message().toStdString();
    }
    EXPECT_EQ(f->PracObjektyNaZdi->Count(), 3);
    // the dialog's action shows it
    f->aVlozit->setEnabled(true);
    // The action calls the same paste but turns the exception into a message for the user; it must
    // not let it escape into the event loop.
    f->aVlozit->trigger();
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(f->PracObjektyNaZdi->Count(), 3);
}

TEST_F(WallObjectDialogTest, AnObjectFromTheArchiveStartsAtOneMetreAndTheSillHeight) {
    tObjektyNaZdiArchiv& archiv = ArchivObjektuNaZdi();
    // The archive is shared by the whole process. An entry is added only when it is empty, and
    // cleared at the end only in that case, so entries loaded elsewhere survive this test.
    const bool prazdny = archiv.Count() == 0;
    if (prazdny) {
        auto p = std::make_unique<tObjektNaZdiArchiv>();
        p->fObjektNaZdi->Nazev = QStringLiteral("Okno z archivu");
        // A position beyond the 3 m side, so that the expected 1.0 cannot have come from the
        // entry.
        p->fObjektNaZdi->LevyDolniX = 5;
        archiv.Pridej(std::move(p));
    }
    const QString nazev = archiv.Items(0)->fObjektNaZdi->Nazev;
    auto f = Otevri();
    f->VyberBod(1);
    bool videno = false;
    // Has to be set up before ZArchivu, which does not return until the picker is closed. The
    // steps choose the first entry and confirm; videno tells afterwards whether they ran at all.
    PriModalnimDialogu<TObjektyNaZdiArchivFrmForm>(
        fCasovace,
        [&](TObjektyNaZdiArchivFrmForm& a) {
            EXPECT_TRUE(a.aPouzit->isEnabled());
            EXPECT_FALSE(a.aOdstranit->isVisible());
            a.Grid->NastavAktualni(0);
            a.aPouzitExecute();
        },
        videno);
    f->ZArchivu();
    ASSERT_TRUE(videno);
    ASSERT_NE(f->AktObjekt, nullptr);
    EXPECT_EQ(f->AktObjekt->Nazev, nazev);
    EXPECT_EQ(f->AktObjekt->LevyDolniX, 1.0);
    EXPECT_EQ(f->AktObjekt->LevyDolniY, 0.8);
    EXPECT_EQ(f->AktObjekt->Bod, 1);
    // The dialog must hold a copy of its own, otherwise editing the window would change the
    // archive.
    EXPECT_NE(f->AktObjekt, archiv.Items(0)->fObjektNaZdi.get());
    if (prazdny) archiv.Clear();
}

TEST_F(WallObjectDialogTest, WidthsStayAtZeroOrMoreAndThePlacingActionsFollowTheirRules) {
    auto f = Otevri();
    f->VyberBod(1);
    f->NovyObjekt(0);
    ASSERT_NE(f->AktObjekt, nullptr);
    f->eRamSirkaVlevo->setText(QStringLiteral("-0.2"));
    f->eVnitrekHloubka->setText(QStringLiteral("-0.2"));
    f->eLevyDolniX->setText(QStringLiteral("1"));
    // A negative frame width is no input error: Aplikuj succeeds and stores 0, while the reveal
    // depth keeps its -0.2.
    EXPECT_TRUE(f->Aplikuj());
    EXPECT_EQ(f->AktObjekt->RamSirkaVlevo, 0);
    EXPECT_EQ(f->AktObjekt->VnitrekHloubka, -0.2);
    f->aZarovnani[0]->trigger();  // to the side's end: 3 - 1.2
    EXPECT_NEAR(f->AktObjekt->LevyDolniX, 1.8, 1e-12);
    // The field has to follow the object, since the next Aplikuj reads the position back from the
    // text.
    EXPECT_EQ(f->eLevyDolniX->text(), FloatToStr(1.8));
    f->aZarovnani[5]->trigger();  // stretched to the side's start
    // The right edge stays at 1.8 + 1.2 = 3 while the left one moves to 0, so the width grows from
    // 1.2 to 3.
    EXPECT_NEAR(f->AktObjekt->LevyDolniX, 0, 1e-12);
    EXPECT_NEAR(f->AktObjekt->Sirka, 3, 1e-12);
    f->eSirka->setText(QStringLiteral("abc"));
    f->aZarovnani[8]->trigger();  // a bad number stops it with the message
    // The whole list is compared, so this also shows that the earlier actions reported nothing.
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_NEAR(f->AktObjekt->LevyDolniX, 0, 1e-12);
}

TEST_F(WallObjectDialogTest, TheWindowParametersRaiseALowSillOnlyAfterYes) {
    // One case: the sill before, the answer to the question, then the sill and the width expected
    // afterwards.
    struct tPripad {
        double parapet;
        int odpoved;
        double ocekavano;
        double sirka;
    };
    // Only the answer 1 applies the standard window. A sill of 1.5 is then kept, as it is above
    // 0.8, and one of 0.3 is raised to 0.8; the width becomes 1.2 in both cases. After 0 or -1 the
    // sill of 0.3 and the width of 2.0 remain.
    const tPripad pripady[] = {{1.5, 1, 1.5, 1.2}, {0.3, 1, 0.8, 1.2}, {0.3, 0, 0.3, 2.0}, {0.3, -1, 0.3, 2.0}};
    for (const tPripad& p : pripady) {
        FakeUser().Reset();
        for (int32_t i = 0; i < fSeznam.Count(); ++i) {
            fSeznam.Items(i)->LevyDolniY = p.parapet;
            // Differs from the standard 1.2, so that applying the parameters can be told from
            // leaving them.
            fSeznam.Items(i)->Sirka = 2.0;
        }
        auto f = Otevri();
        f->VyberPolozku(0);
        // The answer must be waiting before the trigger, because the question is asked inside it.
        FakeUser().fAnswers.push_back(p.odpoved);
        f->aOkno->trigger();
        EXPECT_EQ(FakeUser().fQuestions,
                  QStringList{QString::fromUtf8("Opravdu chcete nastavit standardní parametry pro okno?")});
        ASSERT_NE(f->AktObjekt, nullptr);
        EXPECT_EQ(f->AktObjekt->LevyDolniY, p.ocekavano) << p.parapet << " " << p.odpoved;
        EXPECT_EQ(f->AktObjekt->Sirka, p.sirka) << p.odpoved;
    }
}

TEST_F(WallObjectDialogTest, TheSideViewOfAnOtherBuildingFollowsItsGable) {
    auto* j = fZahrada.Pridej<tJinaStavba>();
    j->Typ = 1;  // a saddle roof: the short sides end in a gable
    j->Sirka = 3, j->Delka = 4, j->Vyska1 = 2, j->Vyska2 = 3;
    tObjektyNaZdi seznam;
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = 1;
    seznam.Pridej(std::move(o));
    // Declared after seznam and so destroyed before the list it was given.
    TObjektNaZdiForm f;
    f.Nastav2(nullptr, j, &seznam, 3, 0, 0);
    int stitu = 0;
    for (int k = 0; k < 4; ++k) {
        f.VyberBod(k);
        // The outline is in the side's own coordinates: xx runs along the side from 0 to
        // DelkaStrany and yy is the height.
        const std::vector<tBod> obrys = f.ObrysStrany();
        double nejvys = 0;
        for (const tBod& b : obrys) {
            EXPECT_GE(b.xx, -1e-9) << k;
            EXPECT_LE(b.xx, f.DelkaStrany + 1e-9) << k;
            nejvys = std::max(nejvys, b.yy);
        }
        // A side that rises above the lower height of 2 has a gable. Of the four sides exactly two
        // must, whichever way the outline is numbered.
        if (nejvys > 2 + 1e-9) ++stitu;
    }
    EXPECT_EQ(stitu, 2);
    // The only object sits on side 1, so that side has to be chosen before item 0 can be selected.
    f.VyberBod(1);
    f.VyberPolozku(0);
    f.show();
    QApplication::processEvents();
    UlozSnimek(f, QStringLiteral("wall_object_dialog_gable.png"));
    UlozSnimek(f, "florvane_wall_object_gable.png");
}

TEST_F(WallObjectDialogTest, StepsWheelAndDraggingMoveInWholeSteps) {
    auto f = Otevri();
    // The wheel and mouse steps below use widget positions, so the dialog needs a real size and a
    // finished layout first.
    f->resize(1100, 760);
    f->show();
    QApplication::processEvents();
    f->VyberPolozku(0);
    ASSERT_NE(f->AktObjekt, nullptr);
    // The steps, the wheel and the drag all change this same object in place, so one pointer
    // serves to the end of the test.
    tObjektNaZdi* o = f->AktObjekt;
    // a value step on a text that cannot be read starts from 0
    f->eSirka->setText(QStringLiteral("abc"));
    FakeUser().Reset();
    QWidget* radek = f->eSirka->parentWidget();
    const QList<QToolButton*> sipky = radek->findChildren<QToolButton*>();
    ASSERT_EQ(sipky.size(), 2);
    // The first button of the row adds a step and the second takes one away. The unreadable text
    // counts as 0, so one click gives 0.1.
    sipky[0]->click();
    EXPECT_EQ(f->eSirka->text(), FloatToStr(0.1));
    EXPECT_EQ(o->Sirka, 0.1);
    sipky[1]->click();
    sipky[1]->click();
    EXPECT_EQ(o->Sirka, 0);  // raised to 0
    // Two steps down from 0.1 leave -0.1 in the field while the object stops at 0: the limit
    // applies to the stored value, not to the text.
    EXPECT_EQ(f->eSirka->text(), FloatToStr(-0.1));
    // Gives the window a usable width again before it is dragged.
    f->eSirka->setText(QStringLiteral("1.2"));
    f->Aplikuj();

    // two wheel notches over the height edit
    const QPoint stred = f->eVyska->mapTo(f.get(), f->eVyska->rect().center());
    // Qt reports 120 units for a usual wheel notch, so 240 are two. The position is in the
    // dialog's coordinates because the event is sent to the dialog, which has to find the edit
    // under the pointer.
    QWheelEvent kolecko(QPointF(stred), f->mapToGlobal(QPointF(stred)), {}, {0, 240}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.get(), &kolecko);  // a real wheel event comes up from the edit
    EXPECT_NEAR(o->Vyska, 1.6, 1e-12);

    // dragging in the side view: 3 pixels are not a drag, a longer move is, in steps of 0.1 m
    QWidget* box = f->frNahledStrana->PaintBox;
    // Takes the button that changed and the buttons held down separately: a move has no changed
    // button but the left one held, and a release has none held any more.
    auto posli = [&](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, QPointF(p), box->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    const QPoint z = box->rect().center();
    const double x0 = o->LevyDolniX;
    posli(QEvent::MouseButtonPress, z, Qt::LeftButton, Qt::LeftButton);
    posli(QEvent::MouseMove, z + QPoint(3, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(o->LevyDolniX, x0);
    posli(QEvent::MouseMove, z + QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
    posli(QEvent::MouseButtonRelease, z + QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(o->LevyDolniX, x0);
    // Ten times the position must be a whole number: 1.3 gives 13 and passes, while 1.34 would
    // give 13.4 and fail.
    EXPECT_NEAR(o->LevyDolniX * 10, std::round(o->LevyDolniX * 10), 1e-9);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
}

TEST_F(WallObjectDialogTest, ThePickerLaysItsCellsOutByWidthAndKeepsTheChosenEntry) {
    tObjektyNaZdiArchiv a;
    for (int i = 0; i < 13; ++i) {
        auto p = std::make_unique<tObjektNaZdiArchiv>();
        p->fPoradi = i;
        p->fObjektNaZdi->Nazev = QStringLiteral("Objekt %1").arg(i);
        // One very narrow, tall object among the others, so the picker also draws a preview of
        // extreme proportions.
        if (i == 4) p->fObjektNaZdi->Sirka = 0.05, p->fObjektNaZdi->Vyska = 2.4;
        a.Pridej(std::move(p));
    }
    TObjektyNaZdiArchivFrmForm f(a);
    f.show();
    QApplication::processEvents();
    // a client width of 629 pixels: (629 + 1) / (1 + 120) = 5 columns, 13 entries in 3 rows
    f.Grid->viewport()->setFixedWidth(629);
    // Called directly so that the columns are worked out from the width just set, without waiting
    // for a resize event.
    f.Grid->Rozvrhni();
    EXPECT_EQ(f.Grid->Sloupce(), 5);
    EXPECT_EQ(f.Grid->Radky(), 3);
    f.Grid->NastavAktualni(7);
    f.Grid->NastavAktualni(13);  // no entry there: refused
    EXPECT_EQ(f.Grid->AktualniIndex(), 7);
    // (726 + 1) / 121 is just over 6, so a sixth column fits. The chosen entry is kept by its
    // index and must survive the new layout.
    f.Grid->viewport()->setFixedWidth(6 * 121);
    f.Grid->Rozvrhni();
    EXPECT_EQ(f.Grid->Sloupce(), 6);
    EXPECT_EQ(f.Grid->AktualniIndex(), 7);
    f.aPouzitExecute();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_Index, 7);

    tObjektyNaZdiArchiv prazdny;
    TObjektyNaZdiArchivFrmForm g(prazdny);
    g.show();
    QApplication::processEvents();
    EXPECT_FALSE(g.aPouzit->isEnabled());
    // Called past the disabled action: with no entry to choose, the method itself must neither
    // accept the dialog nor set an index.
    g.aPouzitExecute();
    EXPECT_NE(g.result(), QDialog::Accepted);
    EXPECT_EQ(g.vyb_Index, -1);
}

TEST_F(WallObjectDialogTest, AnObjectOfAnotherSideSwitchesTheSideWhenTheListShowsAll) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Nazev = QStringLiteral("Okno na třetí");
    o->Bod = 2;
    fSeznam.Pridej(std::move(o));
    auto f = Otevri();
    // The list starts with the objects of the current side, so the one on side 2 is missing until
    // the box is unticked.
    EXPECT_EQ(f->eObjekty->count(), 2);
    f->eObjektyJenTato->setChecked(false);
    ASSERT_EQ(f->eObjekty->count(), 3);
    // Selecting the row changes the side as well. The row and the object must still be selected
    // afterwards, although the side switched under them.
    f->eObjekty->setCurrentRow(2);
    EXPECT_EQ(f->VybranyBod, 2);
    ASSERT_NE(f->AktObjekt, nullptr);
    EXPECT_EQ(f->AktObjekt->Nazev, QString::fromUtf8("Okno na třetí"));
    EXPECT_EQ(f->eObjekty->currentRow(), 2);
    EXPECT_EQ(f->eObjektyInfo->text(), QStringLiteral("3/3"));
}
