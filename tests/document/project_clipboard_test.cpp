// Clipboard and duplication commands: copies travel as the element-list
// record in the private format; pasted and duplicated elements get ids above
// every id of the target list and references between the copied elements
// follow their new ids (also between two projects); a second paste lands
// above the first; a truncated, foreign or hostile payload raises a clear
// error and adds nothing, leaving no undo step; elements a window kind
// refuses are dropped silently, the others keeping their order, also many
// among many within a second; an empty selection leaves the clipboard
// alone; derived elements are never copied; every command is one undo step
// that undo and redo exchange.
#include "command_fixture.h"

#include "core/clipboard_streams.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project_clipboard.h"
#include "document/project_undo.h"
#include "platform/errors.h"
#include "support/cpu_time.h"

namespace {

constexpr uint16_t kKodTestOdkaz = 60010;
constexpr uint16_t kKodTestJenRozvrzeni = 60011;

/// An element that refers to another one by id (like a junction to its paths).
class tTestOdkaz : public tTestBod {
public:
    using tTestBod::tTestBod;
    // The paste picks the factory by this code, so it has to be the one registered in SetUp.
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodTestOdkaz; }
    // The reference follows the base fields, and Get reads in the same order; a change to one
    // needs the same change in the other.
    void Put(tStream& s) const override {
        tTestBod::Put(s);
        s.WriteInt32(fOdkaz);
    }
    void Get(tStream& s) override {
        tTestBod::Get(s);
        fOdkaz = s.ReadInt32();
    }
    // Called with the map from old ids to new ones. The base goes first, then the reference is
    // replaced through the same map, which keeps it on the copy of the element it named.
    void PrecislujPodle(const tPrecislovaniId& aMapa) override {
        tTestBod::PrecislujPodle(aMapa);
        fOdkaz = NoveId(aMapa, fOdkaz);
    }
    int32_t fOdkaz = 0;
};

/// An element that only a print layout takes in (like a sheet's legend).
class tTestJenRozvrzeni : public tTestBod {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodTestJenRozvrzeni; }
    // Refuses each window kind but the print layout, so a paste into a plan has something to drop.
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == tTypOkna::toRozvrzeniTisku; }
};

tClipboardFormat Format() { return ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)); }

class ProjectClipboard : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The factories are registered by code outside the project, so they serve a second project
        // made inside a test as well.
        RegisterElementFactory(kKodTestOdkaz, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tTestOdkaz>(pr);
        });
        RegisterElementFactory(kKodTestJenRozvrzeni, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tTestJenRozvrzeni>(pr);
        });
    }
    void TearDown() override {
        // Passing nullptr withdraws the test kinds, so that later tests do not find them
        // registered.
        RegisterElementFactory(kKodTestOdkaz, nullptr);
        RegisterElementFactory(kKodTestJenRozvrzeni, nullptr);
        CommandTest::TearDown();
    }
    // The id of na is copied at once, so na must already be in its list and have its id; that is
    // why the tests create the target first. A null na gives reference 0.
    tTestOdkaz* Odkaz(tProjekt& pr, double x, const tObjektQv* na) {
        auto* o = new tTestOdkaz(&pr);
        o->X = x;
        o->fOdkaz = na ? na->IdPrvku() : 0;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, o, true, ok);
        return o;
    }
    // Gives 0 for an empty list, so any positive id counts as higher.
    int32_t MaxId(const tPrvky& l) const {
        int32_t m = 0;
        for (const tObjektQv* p : l) m = std::max(m, p->IdPrvku());
        return m;
    }
};

}  // namespace

TEST_F(ProjectClipboard, PasteIntoAnotherProjectKeepsReferencesWithNewIds) {
    tTestBod* b = Bod(2);
    tTestOdkaz* a = Odkaz(fP, 1, b);
    // The copies come out in the order of selection, not of the list: a was added after b, yet its
    // copy is the first of the two.
    Vyber({a, b});
    fP.SchrankaProjektu().CopyToClipboard();

    tProjekt druhy;
    tTestOkno okno2(&druhy.VsechnyPrvky);
    // These five elements take the low ids that a and b have in their own project, so the copies
    // cannot keep theirs without a clash.
    for (int i = 0; i < 5; ++i) Bod(10 + i, 0, &druhy);
    const int32_t predtim = MaxId(druhy.VsechnyPrvky);
    druhy.SchrankaProjektu().PasteFromClipboard(&okno2);

    ASSERT_EQ(druhy.VsechnyPrvky.Count(), 7);
    auto* a2 = dynamic_cast<tTestOdkaz*>(druhy.VsechnyPrvky[5]);
    tObjektQv* b2 = druhy.VsechnyPrvky[6];
    ASSERT_NE(a2, nullptr);
    EXPECT_GT(a2->IdPrvku(), predtim);
    EXPECT_GT(b2->IdPrvku(), predtim);
    // Had the reference kept its old id, it would now name one of the five elements that were here
    // before.
    EXPECT_EQ(a2->fOdkaz, b2->IdPrvku());
    EXPECT_EQ(b2->GetX(), 2);
    EXPECT_EQ(Ids(druhy.Vyber), (std::vector<int32_t>{a2->IdPrvku(), b2->IdPrvku()}));
    EXPECT_TRUE(a2->Sel);
    EXPECT_EQ(a2->Rodic(), &druhy.VsechnyPrvky);
    // The lookup by id must know the new id too, not just the element itself.
    EXPECT_EQ(druhy.VsechnyPrvky.NajdiPrvek(b2->IdPrvku()), b2);
    EXPECT_TRUE(druhy.Zmeneno());
    // The source is untouched.
    EXPECT_EQ(a->fOdkaz, b->IdPrvku());

    const std::vector<int32_t> poVlozeni = Ids(druhy.VsechnyPrvky);
    druhy.UndoProjektu().Undo(druhy.StavOkna(&okno2));
    EXPECT_EQ(druhy.VsechnyPrvky.Count(), 5);
    druhy.UndoProjektu().Redo(druhy.StavOkna(&okno2));
    EXPECT_EQ(Ids(druhy.VsechnyPrvky), poVlozeni);
    // Both elements are fetched from the list again, because undo and redo may have replaced the
    // objects that a2 and b2 pointed to.
    EXPECT_EQ(dynamic_cast<tTestOdkaz*>(druhy.VsechnyPrvky[5])->fOdkaz, druhy.VsechnyPrvky[6]->IdPrvku());
}

TEST_F(ProjectClipboard, SecondPasteLandsAboveTheFirst) {
    tTestBod* b = Bod(2);
    tTestOdkaz* a = Odkaz(fP, 1, b);
    Vyber({a, b});
    fP.SchrankaProjektu().CopyToClipboard();
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    // Two originals and two copies are in the list now; the second batch will take indices 4 and
    // 5.
    const int32_t poPrvnim = MaxId(fP.VsechnyPrvky);
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 6);
    auto* a3 = dynamic_cast<tTestOdkaz*>(fP.VsechnyPrvky[4]);
    EXPECT_GT(a3->IdPrvku(), poPrvnim);
    // The reference leads to the copy from the same batch, not to the original or to the copy made
    // by the first paste.
    EXPECT_EQ(a3->fOdkaz, fP.VsechnyPrvky[5]->IdPrvku());
    const std::vector<int32_t> vsechna = Ids(fP.VsechnyPrvky);
    // A set drops repeated values, so a size of 6 proves that no two elements share an id.
    const std::set<int32_t> ids(vsechna.begin(), vsechna.end());
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(fP.Vyber.Count(), 2);  // the earlier batch was unselected
}

TEST_F(ProjectClipboard, DamagedPayloadAddsNothing) {
    // A good record of two elements to cut short.
    tTestBod* b = Bod(2);
    Odkaz(fP, 1, b);
    tMemoryStream dobry;
    fP.VsechnyPrvky.Put(dobry, true);
    const QByteArray zaznam = dobry.Data();

    // A well-formed start, one element of code 4242, for which no factory is registered.
    tMemoryStream cizi;
    cizi.WriteInt32(1);
    cizi.WriteUInt16(4242);
    cizi.WriteInt32(0);
    // The largest 32-bit count with just one element code behind it: the read has to give up on
    // the missing data, not trust the count.
    tMemoryStream obrovsky;
    obrovsky.WriteInt32(0x7fffffff);
    obrovsky.WriteUInt16(kKodTestBod);

    struct tPripad {
        const char* nazev;
        QByteArray data;
        QString zprava;  ///< a part of the message
    };
    // The first cut is the telling one: the first element has been read whole before the fault
    // appears, and it must not reach the project either. Three bytes are too few even for the
    // four-byte count.
    const std::vector<tPripad> pripady = {
        {"cut in the second element", zaznam.left(zaznam.size() - 3), QStringLiteral("poškozené")},
        {"cut in the first element", zaznam.left(12), QStringLiteral("poškozené")},
        {"count only", zaznam.left(3), QStringLiteral("poškozené")},
        {"unknown kind", cizi.Data(), QStringLiteral("Neznámý prvek (kód: 4242)")},
        {"huge count", obrovsky.Data(), QStringLiteral("poškozené")},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The bytes are put on the clipboard directly, as no copy command would produce them.
        FakeClipboard().SetBytes(Format(), c.data);
        // Ids and undo count are taken anew for each case, so one that left something behind does
        // not blur the next.
        const std::vector<int32_t> ids = Ids(fP.VsechnyPrvky);
        const int kroky = fP.UndoProjektu().Zaznamy.Count();
        try {
            fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
            ADD_FAILURE() << "no error";
        } catch (const tQuvError& e) {
            EXPECT_TRUE(e.Message().contains(c.zprava)) << e.Message().toStdString();
        }
        EXPECT_EQ(Ids(fP.VsechnyPrvky), ids);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), kroky);
        EXPECT_EQ(fP.Vyber.Count(), 0);
    }
}

TEST_F(ProjectClipboard, EmptySelectionLeavesTheClipboardAndDerivedElementsAreNotCopied) {
    FakeClipboard().SetText(QStringLiteral("text"));
    // Nothing is selected yet. A copy that wrote an empty record would replace the text.
    fP.SchrankaProjektu().CopyToClipboard();
    EXPECT_EQ(FakeClipboard().Text(), QStringLiteral("text"));

    tTestBod* a = Bod(1);
    // The protected element is selected along with a plain one, so the copy has to leave out one
    // and still take the other.
    auto* c = new tTestChraneny(&fP);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, c, true, ok);
    Vyber({a, c});
    fP.SchrankaProjektu().CopyToClipboard();
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    // Two originals and one copy; the next check tells by its kind that the copy is of the plain
    // element.
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 3);
    EXPECT_EQ(fP.VsechnyPrvky[2]->WhoAmI(nullptr, nullptr), kKodTestBod);
}

TEST_F(ProjectClipboard, ClipboardWithoutElementsPastesNothingAndLeavesTheProjectUnmodified) {
    Bod(1);
    // Creating the element may have marked the project as modified. Cleared here, the flag tells
    // about the paste alone.
    fP.SetZmeneno(false);
    FakeClipboard().SetText(QStringLiteral("not ours"));
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 1);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(fP.Zmeneno());
}

TEST_F(ProjectClipboard, PlanElementsPastedIntoA3DWindowAreDropped) {
    tTestBod* a = Bod(1);
    Vyber({a});
    fP.SchrankaProjektu().CopyToClipboard();
    // A list of its own for the 3D window. The paste goes to the list of the window it is given,
    // so this is where a wrongly accepted element would appear.
    tVlastnenePrvky jine(&fP, nullptr, nullptr);
    tTestOkno okno3d(&jine, tTypOkna::toAxonometrie);
    fP.SchrankaProjektu().PasteFromClipboard(&okno3d);
    EXPECT_EQ(jine.Count(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

/// A clipboard record of n elements, every other one refused by a plan
/// (the odd ones), at x = 0, 1, 2 ...
static void ZkopirujStridave(tProjekt& pr, int n) {
    tVlastnenePrvky prvky(&pr, nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        // The refused kind derives from the plain one, so both can be set up through the same
        // pointer.
        tTestBod* b = i % 2 ? new tTestJenRozvrzeni(&pr) : new tTestBod(&pr);
        b->X = i;
        // The elements do not pass through the project here, so they get their ids by hand, from 1
        // up.
        b->SetIdPrvku(i + 1);
        prvky.Add(b, false);
    }
    tMemoryStream m;
    prvky.Put(m, true);
    CopyStreamToClipboard(Format(), m);
}

TEST_F(ProjectClipboard, RefusedElementsAreDroppedAndTheOthersKeepTheirOrder) {
    Bod(-1);
    ZkopirujStridave(fP, 7);
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    // Of the seven at 0 to 6, those at 1, 3 and 5 are refused; the rest follow the element at -1
    // in their old order.
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{-1, 0, 2, 4, 6}));
    // the first free id is left unused, as a paste always did
    EXPECT_EQ(Ids(fP.VsechnyPrvky), (std::vector<int32_t>{1, 3, 4, 5, 6}));
    // Only the four that stayed are selected; the refused ones must not linger in the selection.
    EXPECT_EQ(fP.Vyber.Count(), 4);
    Undo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{-1}));
}

// The refused copies were taken out one at a time, each shifting the copies
// after it: 200,000 refused among as many taken (12 MB) took 3.5 s.
TEST_F(ProjectClipboard, ManyRefusedElementsAreDroppedWithinASecond) {
    ZkopirujStridave(fP, 400000);
    // The clock starts after the clipboard has been filled, so building the 400,000 elements does
    // not count.
    const tCasProcesoru cas;
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 200000);
    // The list was empty before, so index i holds the element from x = 2i: 199,999 gives 399,998.
    EXPECT_EQ(fP.VsechnyPrvky[199999]->GetX(), 399998);
}

TEST_F(ProjectClipboard, CutRemovesTheSelectionAndUndoBringsItBack) {
    tTestBod* a = Bod(1);
    Bod(2);
    tTestBod* c = Bod(3);
    const std::vector<int32_t> ids = Ids(fP.VsechnyPrvky);
    Vyber({a, c});
    fP.SchrankaProjektu().CutToClipboard(&fOkno);
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2}));
    EXPECT_EQ(fP.Vyber.Count(), 0);
    EXPECT_TRUE(FakeClipboard().Holds(Format()));
    EXPECT_TRUE(fP.Zmeneno());

    Undo();
    // Comparing the whole id list also proves the places: the first and third elements return
    // around the one that stayed.
    EXPECT_EQ(Ids(fP.VsechnyPrvky), ids);
    Redo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2}));

    // Undo and redo left the clipboard as the cut filled it, so both elements can still be pasted;
    // they come after the one at 2, not at their old places.
    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2, 1, 3}));
}

TEST_F(ProjectClipboard, DuplicateOffsetFollowsTheVisibleArea) {
    struct tPripad {
        double sirka, d;
    };
    // The height stays 100 and only the visible width changes: 5 gives a step of 1, 1.5 a step of
    // 0.1, and 0.001 a step as small as the width.
    for (const tPripad c : {tPripad{5, 1}, tPripad{1.5, 0.1}, tPripad{0.001, 0.001}}) {
        SCOPED_TRACE(c.sirka);
        // A new project for each case keeps the original at index 0 and its copy at index 1.
        tProjekt p;
        tTestOkno okno(&p.VsechnyPrvky);
        okno.fPlatno.LimX1 = 0;
        okno.fPlatno.LimX2 = c.sirka;
        okno.fPlatno.LimY1 = 0;
        okno.fPlatno.LimY2 = 100;
        tTestBod* a = Bod(1, 1, &p);
        p.Select(a, &okno, true);
        p.SchrankaProjektu().Duplikovat(&okno);
        ASSERT_EQ(p.VsechnyPrvky.Count(), 2);
        EXPECT_DOUBLE_EQ(p.VsechnyPrvky[1]->GetX(), 1 + c.d);
        // The copy moves right and down: with a width of 1.5 the point (1, 1) is doubled at (1.1,
        // 0.9).
        EXPECT_DOUBLE_EQ(p.VsechnyPrvky[1]->GetY(), 1 - c.d);
        EXPECT_GT(p.VsechnyPrvky[1]->IdPrvku(), a->IdPrvku());
        // The selection passes from the original to the copy.
        EXPECT_FALSE(a->Sel);
        EXPECT_EQ(p.Vyber[0], p.VsechnyPrvky[1]);
    }
}

TEST_F(ProjectClipboard, DuplicateKeepsReferencesAndIsOneUndoStep) {
    tTestBod* b = Bod(2);
    tTestOdkaz* a = Odkaz(fP, 1, b);
    Vyber({a, b});
    fOkno.fBezPlatna = true;  // no canvas: the offset is 1
    fP.SchrankaProjektu().Duplikovat(&fOkno);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 4);
    auto* a2 = dynamic_cast<tTestOdkaz*>(fP.VsechnyPrvky[2]);
    EXPECT_EQ(a2->fOdkaz, fP.VsechnyPrvky[3]->IdPrvku());
    EXPECT_EQ(a2->GetX(), 2);
    Undo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2, 1}));
    Redo();
    // The copies stand in the order of selection: a from 1 to 2, then b from 2 to 3.
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2, 1, 2, 3}));
}

TEST_F(ProjectClipboard, DuplicatingALayerIntoItselfDoublesItInPlace) {
    // The test needs a layer with index 1; the second element is not put on it and so must not be
    // doubled.
    fP.Vrstvy.AddNew();
    tTestBod* a = Bod(1);
    a->Vrstva = 1;
    Bod(2);
    // Source and target are the same layer. The copy joins the layer being gone through, yet it
    // must not be copied again: 2 elements become 3.
    fP.SchrankaProjektu().DuplikovatPrvkyVeVrstve(&fOkno, &fP.VsechnyPrvky, 1, 1);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 3);
    // Unlike Duplikovat, this command does not shift the copy, and it leaves it unselected.
    EXPECT_EQ(fP.VsechnyPrvky[2]->GetX(), 1);
    EXPECT_EQ(fP.VsechnyPrvky[2]->Vrstva, 1);
    EXPECT_FALSE(fP.VsechnyPrvky[2]->Sel);
    Undo();
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 2);
}

TEST_F(ProjectClipboard, CopiesHoldingTheIdsAboutToBeHandedOutKeepTheirReferences) {
    // Copies with ids 8 and 7 pasted where the free ids are 7 and 8: renaming
    // in one pass would give both copies one id and merge the reference.
    for (int i = 0; i < 5; ++i) Bod(i);
    // A list without a project lets the test choose the ids itself.
    tVlastnenePrvky zdroj(nullptr, nullptr, nullptr);
    auto* o = new tTestOdkaz(nullptr);
    o->SetIdPrvku(8);
    o->fOdkaz = 7;
    auto* b = new tTestBod(nullptr);
    b->SetIdPrvku(7);
    b->X = 42;
    // The element with id 8 goes first and takes 7, the id its partner still holds; the partner
    // then takes 8. The reference 7 has to end as 8. Ids 1 to 5 are in use and a paste skips the
    // first free one, 6.
    zdroj.Add(o, true);
    zdroj.Add(b, true);
    tMemoryStream m;
    zdroj.Put(m, true);
    FakeClipboard().SetBytes(Format(), m.Data());

    fP.SchrankaProjektu().PasteFromClipboard(&fOkno);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 7);
    auto* o2 = dynamic_cast<tTestOdkaz*>(fP.VsechnyPrvky[5]);
    tObjektQv* b2 = fP.VsechnyPrvky[6];
    EXPECT_NE(o2->IdPrvku(), b2->IdPrvku());
    EXPECT_EQ(o2->fOdkaz, b2->IdPrvku());
    EXPECT_EQ(b2->GetX(), 42);
}

TEST_F(ProjectClipboard, PdfPageComesFromItsDialog) {
    // Starting from 5 shows that a cancelled call sets the size to 0 and does not just leave it
    // alone.
    double w = 5, h = 5;
    EXPECT_EQ(fP.NactiStrankuZPdf(w, h), nullptr);  // no dialog: cancelled
    EXPECT_EQ(w, 0);
    // Stands in for the dialog: it fills in the picture and the page size, and true means the user
    // confirmed.
    FakePrikazy().Skript.StrankaZPdf = [](tProjekt&, QByteArray& obr, double& sw, double& sh) {
        obr = QByteArrayLiteral("\x89PNG page");
        sw = 210, sh = 297;
        return true;
    };
    std::unique_ptr<QByteArray> obr = fP.NactiStrankuZPdf(w, h);
    ASSERT_NE(obr, nullptr);
    // The bytes come back exactly as the dialog gave them; they are no real picture, so decoding
    // them on the way would fail.
    EXPECT_EQ(*obr, QByteArrayLiteral("\x89PNG page"));
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 297);
    // Each wait state begun during the two calls has been ended, the cancelled one included.
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
}
