// The dialogs of the project's commands that the program does not have yet:
// each answers with the notice "Tato funkce zatím není k dispozici." (never
// silence), counts as cancelled and leaves the project as it was (no undo
// step, not modified); the number of a plant is asked for in the program's
// input box.
#include "command_fixture.h"

#include <functional>

#include "core/stream.h"
#include "document/commands/selection_property_dialogs.h"
#include "document/commands/settings_dialogs.h"
#include "document/commands/transform_dialogs.h"
#include "document/project_undo.h"
#include "platform/user_interaction.h"
#include "test_area_element.h"

namespace {

// Fixture for commands whose dialogs are not built; it adds a byte snapshot of the project's
// elements to what CommandTest provides.
class UnbuiltDialogs : public CommandTest {
protected:
    // Writes the whole element list to a memory stream and returns the bytes, so comparing two
    // results also catches a changed value inside an element, not just a changed count.
    QByteArray Zaznam() const {
        tMemoryStream m;
        fP.VsechnyPrvky.Put(m, true);
        return m.Data();
    }
    tTestPlochaTyp fTyp;
};

}  // namespace

TEST_F(UnbuiltDialogs, AnswerWithTheNoticeAndChangeNothing) {
    struct tPripad {
        const char* nazev;
        std::function<void()> prikaz;
    };
    const std::vector<tPripad> pripady = {
        {"line style", [&] { EditBarvaCara(fP, &fOkno); }},
        {"layer", [&] { EditVrstva(fP, &fOkno); }},
        {"kind to edit", [&] { EDIT(fP, &fOkno); }},
        {"resize by percent", [&] { ZmenVelikostPrvku(fP, &fOkno); }},
        {"resize with positions", [&] { ZmenaVelikostiPrvku(fP, &fOkno); }},
        {"move", [&] { PosunPrvku(fP, &fOkno); }},
        {"rotate", [&] { OtoceniPrvku(fP, &fOkno); }},
        {"regular shape", [&] { MnohoUhelnik(fP, &fOkno); }},
        {"hatching by flower colour", [&] { SrafovaniPodleBarvyKvetu(fP, &fOkno); }},
        {"views", [&] { ZmenPohledy(fP, &fOkno, 1096); }},
        {"grid", [&] { ZmenRastr(fP, 1005); }},
        {"project settings", [&] { ZmenNastaveni(fP, 1012, &fOkno); }},
        {"selection by kind", [&] { fP.Select_PodleKategorie(&fOkno); }},
    };
    // All cases share one project, so each pass rebuilds the elements and the selection before
    // running its command.
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fP.VsechnyPrvky.FreeObjectsAndClear();
        // The selection is emptied as well, so that it keeps no pointers to the elements just
        // freed.
        fP.Vyber.Clear();
        auto* l = new tTestPlocha(&fP);
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
        tTestBod* b = Bod(2);
        Vyber({l, b});
        // Must follow the setup above; the check at the end of the pass then reflects the command
        // alone.
        fP.SetZmeneno(false);
        // Undo records are not cleared between cases, so the count is compared with this starting
        // value rather than with zero.
        const int kroky = fP.UndoProjektu().Zaznamy.Count();
        const QByteArray predtim = Zaznam();
        FakeUser().Reset();
        c.prikaz();
        // Comparing the whole list demands exactly one notice: none fails, and so do two.
        EXPECT_EQ(FakeUser().fNotices, QStringList{NotAvailableText()});
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('\n').toStdString();
        EXPECT_EQ(Zaznam(), predtim);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), kroky);
        EXPECT_FALSE(fP.Zmeneno());
    }
    // The loop compares against NotAvailableText() itself and would accept any wording; this pins
    // the text.
    EXPECT_EQ(NotAvailableText(), QString::fromUtf8("Tato funkce zatím není k dispozici."));
}

TEST_F(UnbuiltDialogs, TheNumberOfAPlantIsAskedInTheInputBox) {
    QString odpoved = QStringLiteral("7");
    // A single answer is queued: the first call takes "12", and the second finds none left and
    // counts as cancelled.
    FakeUser().fInputAnswers = {QStringLiteral("12")};
    EXPECT_TRUE(DialogyPrikazu().ZadejCisloRostliny(7, odpoved));
    EXPECT_EQ(odpoved, QStringLiteral("12"));
    EXPECT_EQ(FakeUser().fInputs, QStringList{QString::fromUtf8("Zadání čísla rostliny|Zadejte požadované číslo:|7")});
    EXPECT_FALSE(DialogyPrikazu().ZadejCisloRostliny(7, odpoved));  // Cancel
    // Cancelling leaves the caller's string alone, so it still holds "12" from the first call.
    EXPECT_EQ(odpoved, QStringLiteral("12"));
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
}
