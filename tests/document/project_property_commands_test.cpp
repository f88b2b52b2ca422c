// Property commands of the selection: each change is one undo step that
// undo and redo exchange and marks the project modified; a cancelled dialog
// or an answer that changes nothing records nothing; EDIT offers a chooser
// only for mixed kinds and edits only the chosen kind; a comment starts
// empty when the selected comments differ; an angle is typed as an
// expression, and a malformed one warns and stops silently; the hatching
// cycles between the axes; moving the selection to a hidden layer leaves
// nothing selected; the GPS move needs exactly one element; deleted
// elements come back with undo.
#include "command_fixture.h"

#include <functional>

#include "core/stream.h"
#include "document/commands/selection_property_dialogs.h"
#include "document/commands/settings_dialogs.h"
#include "document/commands/underlay_dialogs.h"
#include "document/project_undo.h"
#include "platform/errors.h"
#include "test_area_element.h"

namespace {

// Each test selects elements, scripts the user's answers in advance, runs one command and then
// reads the outcome from the elements, the undo list and the warnings. Input boxes take their
// answers from FakeUser, while choosers and dialogs call the functions set in
// FakePrikazy().Skript. Because fDotazy is a reference to the fake's own list, it shows the boxes
// opened so far without being refreshed.
class ProjectProperties : public CommandTest {
protected:
    /// The texts the next input boxes answer with.
    void Odpovedi(const QStringList& aTexty) {
        // Clearing first keeps an answer that an earlier command left unused from being given to
        // the next one.
        FakeUser().fInputAnswers.clear();
        for (const QString& t : aTexty) FakeUser().fInputAnswers.push_back(t);
    }
    // The saved bytes of the whole element list stand in for its state, so a comparison notices a
    // change in whatever Put writes without naming the property. What Put does not write goes
    // unnoticed.
    QByteArray Zaznam() const {
        tMemoryStream m;
        fP.VsechnyPrvky.Put(m, true);
        return m.Data();
    }
    /// Every input box shown: caption, prompt and the text it started with.
    const QStringList& fDotazy = FakeUser().fInputs;
    tTestPlochaTyp fTyp;
};

}  // namespace

// Runs every command of the table on the same kind of fresh selection, so a new command is covered
// by adding one row.
TEST_F(ProjectProperties, EveryChangeIsOneUndoStep) {
    struct tPripad {
        const char* nazev;
        std::function<void()> prikaz;
    };
    const std::vector<tPripad> pripady = {
        {"EditKomentar", [&] { Odpovedi({QStringLiteral("dub")}), EditKomentar(fP, &fOkno); }},
        {"EditUhel", [&] { Odpovedi({QStringLiteral("45+45")}), EditUhel(fP, &fOkno); }},
        {"PresunVyberDoVrstvy", [&] { fP.PresunVyberDoVrstvy(&fOkno, 1, true); }},
        {"ZmenOtoceniSraf", [&] { fP.ZmenOtoceniSraf(&fOkno); }},
        {"EditBarvaCara", [&] {
             // The comma expression first changes the style and then yields true, which is the
             // dialog's OK. Returning true without a change would leave nothing to record.
             FakePrikazy().Skript.DialogCary = [](tProjekt&, tCaraBgra& c) { return (c.Tloustka = 5), true; };
             EditBarvaCara(fP, &fOkno);
         }},
        {"ZrusPrvky", [&] { fP.ZrusPrvky(&fOkno, &fP.Vyber); }},
    };
    // PresunVyberDoVrstvy above moves to layer 1, so a second layer must exist before the loop
    // starts.
    fP.Vrstvy.AddNew();
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The order matters: the selection and the undo history are emptied before
        // FreeObjectsAndClear destroys the elements of the previous row, so that neither still
        // refers to them.
        fP.Deselect(&fOkno);
        fP.UndoProjektu().VymazUndoRedo();
        fP.VsechnyPrvky.FreeObjectsAndClear();
        // An area and a point are selected together because the commands differ in what they act
        // on: the hatching belongs to the area, and one step has to cover both elements.
        auto* l = new tTestPlocha(&fP);
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
        tTestBod* b = Bod(2);
        // Clears the mark after the elements are added, so that a modified project below can only
        // come from the command.
        fP.SetZmeneno(false);
        Vyber({l, b});
        const QByteArray predtim = Zaznam();
        c.prikaz();
        const QByteArray potom = Zaznam();
        // Without this check a command that did nothing would pass both comparisons after undo and
        // redo.
        EXPECT_NE(potom, predtim);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
        EXPECT_TRUE(fP.Zmeneno());
        Undo();
        EXPECT_EQ(Zaznam(), predtim);
        Redo();
        EXPECT_EQ(Zaznam(), potom);
    }
}

TEST_F(ProjectProperties, NoSelectionWarns) {
    // The braced list compiles only while all the commands share one signature.
    for (auto prikaz : {&EDIT, &EditKomentar, &EditUhel, &EditVrstva, &EditBarvaCara}) {
        // Starting from an empty list of warnings, the comparison below proves exactly one warning
        // for each command.
        FakeUser().Reset();
        prikaz(fP, &fOkno);
        EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Nejsou vybrané žádné prvky.")});
    }
}

// The line element stands between the two points, so the filter has to gather the chosen kind from
// separate places in the selection.
TEST_F(ProjectProperties, EditChoosesTheKindAndEditsOnlyIt) {
    tTestBod* a = Bod(1);
    auto* l = new tTestLomenice(&fP);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
    tTestBod* c = Bod(3);
    Vyber({a, l, c});
    QStringList nabidka;
    FakePrikazy().Skript.VyberPrvkuProUpravu = [&](const QStringList& r, int& i) {
        nabidka = r;
        i = 0;  // the first code: the point elements
        return true;
    };
    std::vector<tObjektQv*> upravene;
    FakePrikazy().Skript.DialogPrvku = [&](tProjekt&, iOknoProjektu*, uint16_t kod, tPrvky& prvky) {
        EXPECT_EQ(kod, kKodTestBod);
        upravene.assign(prvky.begin(), prvky.end());
        return 0;
    };
    EDIT(fP, &fOkno);
    // A fatal check, because the next line indexes the list. Three elements of two kinds give two
    // rows, and the point row carries its count, 2.
    ASSERT_EQ(nabidka.size(), 2);
    EXPECT_TRUE(nabidka[0].endsWith(QStringLiteral(" (2)")));
    // The dialog receives both points in selection order and not the line.
    EXPECT_EQ(upravene, (std::vector<tObjektQv*>{a, c}));
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);  // cancelled
}

TEST_F(ProjectProperties, CommentStartsEmptyWhenMixedAndAnEmptyAnswerChangesNothing) {
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    a->KomentarKPrvku = QStringLiteral("lípa");
    b->KomentarKPrvku = QStringLiteral("buk");
    Vyber({a, b});
    // The empty answer equals the empty starting text, so it counts as no change. Applying it
    // would wipe both comments.
    Odpovedi({QString()});
    EditKomentar(fP, &fOkno);
    // The record joins caption, prompt and starting text with bars. [2] is the number of selected
    // elements, and nothing after the last bar means the box started empty.
    EXPECT_EQ(fDotazy, QStringList{QStringLiteral("Komentář [2]|Zadejte komentář:|")});
    EXPECT_EQ(a->KomentarKPrvku, QStringLiteral("lípa"));
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
}

TEST_F(ProjectProperties, AngleIsAnExpressionAndAMalformedOneStopsSilently) {
    tTestBod* a = Bod(1);
    Vyber({a});
    Odpovedi({QStringLiteral("45+45")});
    EditUhel(fP, &fOkno);
    // 45+45 is evaluated to 90 degrees and stored in radians as pi/2.
    EXPECT_NEAR(a->Uhel, M_PI / 2, 1e-12);
    EXPECT_TRUE(fDotazy[0].endsWith(QStringLiteral("|0")));

    Odpovedi({QStringLiteral("devadesát")});
    // The warning comes first and then tAbort leaves the command, so the caller must expect the
    // exception.
    EXPECT_THROW(EditUhel(fP, &fOkno), tAbort);
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_NEAR(a->Uhel, M_PI / 2, 1e-12);
    // The one step is that of the first, valid edit; the malformed one adds none.
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
    // The stored pi/2 is turned back into degrees for the box, which therefore starts with 90.
    EXPECT_TRUE(fDotazy[1].endsWith(QStringLiteral("|90")));
}

TEST_F(ProjectProperties, HatchingCyclesBetweenTheAxes) {
    auto* l = new tTestPlocha(&fP);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
    Vyber({l});
    // Both calls act on the same area, so the second starts from the 90 degrees that the first one
    // left.
    fP.ZmenOtoceniSraf(&fOkno);
    EXPECT_NEAR(l->fSrafy.UhelSrafDeg, 90, 1e-9);
    fP.ZmenOtoceniSraf(&fOkno);
    EXPECT_NEAR(l->fSrafy.UhelSrafDeg, 0, 1e-9);
}

TEST_F(ProjectProperties, MovingToAHiddenLayerLeavesNothingSelected) {
    // The new layer gets index 1; the element itself starts in layer 0, which the chooser must
    // offer as marked.
    fP.Vrstvy.AddNew()->Vis = false;
    tTestBod* a = Bod(1);
    Vyber({a});
    FakePrikazy().Skript.VyberVrstvu = [](tProjekt&, int oznacena, int& vybrana) {
        EXPECT_EQ(oznacena, 0);
        return (vybrana = 1), true;
    };
    EditVrstva(fP, &fOkno);
    EXPECT_EQ(a->Vrstva, 1);
    // The flag and the list have to be cleared together, otherwise later commands would still act
    // on an element that cannot be seen.
    EXPECT_FALSE(a->Sel);
    EXPECT_EQ(fP.Vyber.Count(), 0);
}

TEST_F(ProjectProperties, GpsMoveNeedsExactlyOneElement) {
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    Vyber({a, b});
    FakePrikazy().Skript.DejAktualniGpsLocation = [](double& s, double& d) { return (s = 50, d = 14), true; };
    // The conversion ignores its input and always gives 30 and 40 metres, so the test checks what
    // is done with the offset and not how it is computed.
    FakePrikazy().Skript.GpsDifferenceToMetres = [](double, double, double, double, double& x, double& y) {
        return (x = 30, y = 40), true;
    };
    fP.PresunPrvekDleGps(&fOkno);
    // Position and conversion would both succeed here, so the refusal can only come from the two
    // selected elements.
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek.")});
    EXPECT_EQ(a->X, 1);

    fP.Select(b, &fOkno, false);
    fP.Vykres.GpsPoziceSirka = 50;  // the move measures from the site's position
    fP.Vykres.GpsPoziceDelka = 14;
    fP.PresunPrvekDleGps(&fOkno);
    // The element is placed at the offset, not shifted by it: starting from X = 1, a shift would
    // give 31.
    EXPECT_EQ(a->X, 30);
    EXPECT_EQ(a->Y, 40);
    EXPECT_EQ(fOkno.fPrepocitani, 1);  // outside the visible area: panned there
    EXPECT_EQ(fOkno.fPlatno.PosunX, 30);
}

TEST_F(ProjectProperties, SettingsDialogsRedrawAndMarkModifiedOnlyOnOk) {
    struct tPripad {
        const char* nazev;
        std::function<void()> prikaz;
        int kod;
        bool zmeneno;  ///< OK marks the project modified
    };
    // Several commands take no window, yet fOkno must still be redrawn after OK. The last three
    // rows redraw without marking the project modified.
    const std::vector<tPripad> pripady = {
        {"views", [&] { ZmenPohledy(fP, &fOkno, 1096); }, 1096, true},
        {"layers", [&] { ZmenVrstvy(fP, &fOkno, 1001); }, 1001, true},
        {"categories", [&] { ZmenBarvyCary(fP, 1017); }, 1017, true},
        {"grades", [&] { ZmenSadHodnoty(fP, 1019); }, 1019, true},
        {"zones", [&] { ZmenOchrannaPasma(fP, 1122); }, 1122, true},
        {"grid", [&] { ZmenRastr(fP, 1005); }, 1005, true},
        {"numbering", [&] { NastavCislovani(fP, 1028); }, 1028, true},
        {"settings", [&] { ZmenNastaveni(fP, 1012, &fOkno); }, 1012, true},
        {"symbols", [&] { NastavStdZnacky(fP, 1113); }, 1113, true},
        {"dxf", [&] { EditPodkladyDxf(fP, &fOkno, 1081); }, 1081, false},
        {"gis", [&] { EditPodkladyGis(fP, &fOkno, 1164); }, 1164, false},
        {"cadastre", [&] { ImportovatPodkladyRuian(fP, &fOkno, 1152); }, 1152, false},
    };
    bool ok = false;
    int kod = 0;
    // One function stands in for all these dialogs. It captures ok by reference, so the loop below
    // switches between cancel and OK without installing it again.
    FakePrikazy().Skript.DialogNastaveni = [&](tProjekt&, iOknoProjektu*, int k, bool&) {
        kod = k;
        return ok;
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (bool odpoved : {false, true}) {
            ok = odpoved;
            fP.SetZmeneno(false);
            fOkno.fPrekresleni = fOkno.fPrepocitani = 0;
            c.prikaz();
            // The codes of the rows differ, so a command that never opened its dialog would still
            // show the previous row's code and fail.
            EXPECT_EQ(kod, c.kod);
            EXPECT_EQ(fP.Zmeneno(), odpoved && c.zmeneno);
            // Some commands may redraw and others recalculate, so the sum of both counters is
            // tested.
            EXPECT_EQ(fOkno.fPrekresleni + fOkno.fPrepocitani > 0, odpoved);
            EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
        }
    }
    EXPECT_EQ(FakeUser().fWaitDepth, 0);  // every cursor put back
}

TEST_F(ProjectProperties, CancelledLineStyleDropsItsStepAndRestoresTheCursor) {
    tTestBod* a = Bod(1);
    Vyber({a});
    FakePrikazy().Skript.DialogCary = [](tProjekt&, tCaraBgra&) {
        // Checked while the dialog is open: the wait depth is raised here and must be back at 0
        // after the cancel.
        EXPECT_GT(FakeUser().fWaitDepth, 0);
        return false;
    };
    EditBarvaCara(fP, &fOkno);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
    EXPECT_FALSE(fP.Zmeneno());
}
