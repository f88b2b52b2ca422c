// The element list and its record: a record written and read back is
// byte-identical; ids are repaired on reading (temporary ids for 0 and
// negative ids, duplicates, the plain and the id-indexed list differ in who
// keeps a duplicated id); protected elements are left out of copies;
// attached maps stay first; a record cut short or crafted ends with a clear
// error, leaves only fully read elements in the list with valid ids, and
// never allocates from a hostile count; the plant conversion after loading
// converts each element once and lists the missing plants in list order;
// the walk after a read converts, initialises and repairs each element as
// the separate passes would, also in the two halves of a large list; room
// made ahead for many additions lies beyond the elements and keeps the list
// and its id index in place while they are added; removals, additions and id
// changes during a change of many elements give every answer that they give
// outside one; on one processor the halves run on the calling thread.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/background_threads.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/layers.h"
#include "document/project_settings.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/hostile_values.h"
#include "support/one_processor.h"
#include "support/test_elements.h"

namespace {

class ElementList : public ::testing::Test {
protected:
    tTestElementTypes fTypy;
};

tTestBod* Bod(int32_t id, double x = 0, double y = 0) {
    auto* b = new tTestBod(nullptr);
    b->SetIdPrvku(id);
    b->X = x;
    b->Y = y;
    return b;
}

tTestLomenice* Lomenice(int32_t id, int vrcholu, int32_t typ = 0x3009) {
    auto* l = new tTestLomenice(nullptr);
    l->SetIdPrvku(id);
    l->X = 3.5;
    l->Uhel = 0.25;
    l->KomentarKPrvku = QStringLiteral("hrana záhonu");
    std::vector<tVrchol> v;
    for (int i = 0; i < vrcholu; ++i) v.push_back({double(i), double(i * i) * 0.5, uint8_t(i % 3 == 1)});
    const tVrchol jeden{7, 8, 0};
    l->VytvorCaru(int32_t(v.size()), v.data(), typ);
    l->VytvorCaru(1, &jeden, 0);
    l->VytvorCaru(1, &jeden, 0x1000);
    l->OdstranCaru(l->DejPocetCar() - 1, false);  // a line left with no vertices
    return l;
}

QByteArray Zapis(const tPrvky& l, bool chranene = true) {
    tMemoryStream s;
    l.Put(s, chranene);
    return s.Data();
}

std::vector<int32_t> Ids(const tPrvky& l) {
    std::vector<int32_t> r;
    for (const tObjektQv* p : l) r.push_back(p->IdPrvku());
    return r;
}

/// One entry of a list record: code and a test point element with this id.
QByteArray BodZaznam(int32_t id) {
    tTestBod b(nullptr);
    b.SetIdPrvku(id);
    tMemoryStream s;
    s.WriteUInt16(kKodTestBod);
    b.Put(s);
    return s.Data();
}

QByteArray Zaznam(std::initializer_list<int32_t> ids) {
    tByteBuilder b;
    b.I32(int32_t(ids.size()));
    for (int32_t id : ids) b.Bytes(BodZaznam(id));
    return b;
}

}  // namespace

TEST_F(ElementList, RecordReadBackIsByteIdentical) {
    tVlastnenePrvky a;
    a.Add(Bod(4, 1.25, -2), true);
    a.Add(Lomenice(9, 7), true);
    a.Add(nullptr, true);  // nil is refused
    a.Add(new tTestChraneny(nullptr), true);
    a[2]->SetIdPrvku(11);
    a.Add(Lomenice(12, 0), true);
    const QByteArray zapsano = Zapis(a);

    tMemoryStream s(zapsano);
    tVlastnenePrvkyOptimalizovane b;
    b.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    EXPECT_EQ(b.Count(), 4);
    EXPECT_EQ(Zapis(b), zapsano);
    EXPECT_EQ(b.NajdiPrvek(9)->WhoAmI(nullptr, nullptr), kKodTestLomenice);
    EXPECT_EQ(b[1]->Rodic(), &b);
}

TEST_F(ElementList, EmptySlotsWriteCodeZeroAndAreSkippedOnReading) {
    tVlastnenePrvky a;
    a.Add(Bod(1), true);
    a.Insert(0, nullptr);
    const QByteArray zapsano = Zapis(a);
    EXPECT_EQ(zapsano.left(6), QByteArray::fromHex("020000000000"));
    tMemoryStream s(zapsano);
    tVlastnenePrvky b;
    b.Get(s);
    EXPECT_EQ(Ids(b), std::vector<int32_t>{1});
}

TEST_F(ElementList, DuplicateIdsPlainListRenumbersTheEarlierOne) {
    tMemoryStream s(Zaznam({5, 5, 7}));
    tVlastnenePrvky l;
    l.Get(s);
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{8, 5, 7}));
}

TEST_F(ElementList, DuplicateIdsIndexedListKeepsTheFirstIndexed) {
    tMemoryStream s(Zaznam({5, 5, 7}));
    tVlastnenePrvkyOptimalizovane l;
    l.Get(s);
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{5, 8, 7}));
    EXPECT_EQ(l.NajdiPrvek(5), l[0]);
    EXPECT_EQ(l.NajdiPrvek(8), l[1]);
    EXPECT_EQ(l.IdIndexCount(), 3);
}

TEST_F(ElementList, MissingAndTemporaryIdsAreGivenAfterTheHighest) {
    struct tCase {
        std::vector<int32_t> ulozene;
        std::vector<int32_t> ocekavane;
    };
    const tCase cases[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{0, 10, -4}, {11, 10, 12}},
        {{kPrvniDocasneId + 5, 0, 3}, {4, 5, 3}},  // a stored id in the temporary range is renumbered too
        {{kPrvniDocasneId, 2}, {3, 2}},
        {{0x7FFFFFFF, 9}, {10, 9}},
    };
    for (const tCase& c : cases) {
        tByteBuilder b;
        b.I32(int32_t(c.ulozene.size()));
        for (int32_t id : c.ulozene) b.Bytes(BodZaznam(id));
        for (int indexovany = 0; indexovany < 2; ++indexovany) {
            tMemoryStream s(b.Data());
            std::unique_ptr<tPrvky> l = indexovany ? std::unique_ptr<tPrvky>(new tVlastnenePrvkyOptimalizovane)
                                                   : std::unique_ptr<tPrvky>(new tVlastnenePrvky);
            l->Get(s);
            EXPECT_EQ(Ids(*l), c.ocekavane) << c.ulozene.front() << " indexed " << indexovany;
            for (int32_t id : c.ocekavane) EXPECT_NE(l->NajdiPrvek(id), nullptr);
        }
    }
}

TEST_F(ElementList, GetAppendsAndRepairsAgainstElementsAlreadyThere) {
    tVlastnenePrvkyOptimalizovane l;
    l.Add(Bod(5), true);
    EXPECT_EQ(l.DejVolneIdPrvku(), 6);  // reserves 6
    tMemoryStream s(Zaznam({5, 0}));
    l.Get(s);
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{5, 7, 6}));
    const int32_t dalsi = l.DejVolneIdPrvku();
    EXPECT_GT(dalsi, 7);
}

TEST_F(ElementList, ProtectedElementsAreLeftOutOfCopies) {
    tVlastnenePrvky a;
    a.Add(Bod(1), true);
    a.Add(new tTestChraneny(nullptr), true);
    a[1]->SetIdPrvku(2);
    a.Add(Bod(3), true);
    tMemoryStream kopie(Zapis(a, false));
    EXPECT_EQ(kopie.ReadInt32(), 2);
    kopie.SetPosition(0);
    tVlastnenePrvky b;
    b.Get(kopie);
    EXPECT_EQ(Ids(b), (std::vector<int32_t>{1, 3}));

    tVlastnenePrvky c;
    c.Assign(&a);  // Assign keeps them
    EXPECT_EQ(c.Count(), 3);
    EXPECT_NE(c[0], a[0]);
    EXPECT_EQ(c[1]->IdPrvku(), a[1]->IdPrvku());
}

TEST_F(ElementList, AttachedMapsStayAtTheStart) {
    tVlastnenePrvky l;
    l.Add(Bod(1), true);
    EXPECT_EQ(l.Add(new tTestMapa(nullptr), true), 0);
    l.Add(Bod(2), true);
    EXPECT_EQ(l.Add(new tTestMapa(nullptr), true), 1);
    EXPECT_EQ(l[2]->IdPrvku(), 1);
    EXPECT_EQ(l[3]->IdPrvku(), 2);
}

TEST_F(ElementList, PrimitivesDoNotFree) {
    tVlastnenePrvkyOptimalizovane l;
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    l.Add(a, true);
    l.Add(b, true);
    l.Move(0, 5);  // invalid: nothing
    l.Move(1, 1);
    EXPECT_EQ(l[0], a);
    EXPECT_EQ(l.Remove(a), 0);
    EXPECT_EQ(l.NajdiPrvek(1), nullptr);
    EXPECT_EQ(l.Add(nullptr, true), -1);
    EXPECT_EQ(l.IndexOf(b), 0);
    delete a;  // still ours
    {
        tVyber vyber;
        vyber.Add(b, false);
        vyber.Clear();
    }
    EXPECT_EQ(b->Rodic(), &l);
    EXPECT_EQ(l.DejVolneIdPrvku(), 3);
    EXPECT_EQ(l.DejVolneIdPrvku(), 4);
}

TEST_F(ElementList, IdChangesKeepTheIndexInStep) {
    tVlastnenePrvkyOptimalizovane l;
    for (int32_t id : {30, 10, 20}) l.Add(Bod(id), true);
    l[0]->SetIdPrvku(5);
    EXPECT_EQ(l.NajdiPrvek(30), nullptr);
    EXPECT_EQ(l.NajdiPrvek(5), l[0]);
    EXPECT_EQ(l.IndexOf(l[0]), 0);  // position in the id index, not in the list
    EXPECT_EQ(l.IndexOf(l[1]), 1);
    EXPECT_EQ(l.IndexOf(l[2]), 2);
    l.Precisluj(-3, 99, 20, 40);
    EXPECT_EQ(l.NajdiPrvek(40), l[2]);
    EXPECT_EQ(l.NajdiPoradiPrvku(40), 2);
}

TEST_F(ElementList, UnknownCodeEndsTheReadKeepingWhatWasRead) {
    tByteBuilder b;
    b.I32(3).Bytes(BodZaznam(0)).Bytes(BodZaznam(4)).U16(63).Bytes(BodZaznam(9));
    tMemoryStream s(b.Data());
    tVlastnenePrvkyOptimalizovane l;
    try {
        l.Get(s);
        FAIL() << "no error";
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Neznámý prvek (kód: 63)"));
    }
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{5, 4}));
    EXPECT_EQ(l.NajdiPrvek(5), l[0]);
}

TEST_F(ElementList, EveryTruncationGivesAnErrorAndOnlyWholeElements) {
    tVlastnenePrvky a;
    a.Add(Bod(0, 1, 2), true);
    a.Add(Lomenice(0, 5), true);
    a.Add(Bod(7), true);
    const QByteArray cely = Zapis(a);
    const int delkaPrvniho = 4 + BodZaznam(1).size();
    for (int n = 0; n < cely.size(); ++n) {
        tMemoryStream s(cely.left(n));
        tVlastnenePrvkyOptimalizovane l;
        EXPECT_THROW(l.Get(s), tQuvError) << n;
        EXPECT_LE(l.Count(), 2) << n;
        if (n < delkaPrvniho) {
            EXPECT_EQ(l.Count(), 0) << n;
        }
        for (const tObjektQv* p : l) {
            EXPECT_GT(p->IdPrvku(), 0);
            EXPECT_LT(p->IdPrvku(), kPrvniDocasneId);
        }
    }
}

TEST_F(ElementList, HostileCountsAreRefusedBeforeAllocating) {
    // a list count far beyond the bytes left
    {
        tMemoryStream s(tByteBuilder().I32(0x7FFFFFFF).U16(kKodTestBod));
        tVlastnenePrvky l;
        EXPECT_THROW(l.Get(s), tStreamError);
        EXPECT_EQ(l.Count(), 0);
    }
    // a polyline with a huge line count, and one with a huge vertex count
    tTestLomenice vzor(nullptr);
    tMemoryStream hlava;
    vzor.tPrvekPudorysu::Put(hlava);
    const QByteArray lomeniceBezCar = hlava.Data();
    const QByteArray zaznamy[] = {
        tByteBuilder().I32(1).U16(kKodTestLomenice).Bytes(lomeniceBezCar).I16(30000),
        tByteBuilder().I32(1).U16(kKodTestLomenice).Bytes(lomeniceBezCar).I16(1).I32(0x7FFFFFFF).I32(8).F64(0).F64(0),
        tByteBuilder().I32(1).U16(kKodTestLomenice).Bytes(lomeniceBezCar).I16(-1),
        tByteBuilder().I32(1).U16(kKodTestLomenice).Bytes(lomeniceBezCar).I16(1).I32(-5).I32(8).F64(0).F64(0),
    };
    for (const QByteArray& z : zaznamy) {
        tMemoryStream s(z);
        tVlastnenePrvky l;
        EXPECT_THROW(l.Get(s), tStreamError);
        EXPECT_EQ(l.Count(), 0);
    }
}

TEST_F(ElementList, FreeObjectsAndClearFreesEveryElement) {
    tPrvky l;
    l.Add(Bod(1), true);
    l.Add(Lomenice(2, 3), true);
    l.FreeObjectsAndClear();  // the leak checker sees the rest
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(ElementList, QueriesOverTheElements) {
    tVlastnenePrvky l;
    EXPECT_EQ(l.DejCisloSpolecneVrstvy(), -1);
    tObalka prazdna = l.DejObalkuVsech();
    EXPECT_EQ(prazdna.x1, 0);
    l.Add(Bod(1, -2, 4), true);
    l.Add(Bod(2, 6, 0), true);
    double x, y;
    l.NajdiStredPrvku(x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(l.DejCisloSpolecneVrstvy(), 0);
    l[1]->Vrstva = 2;
    EXPECT_EQ(l.DejCisloSpolecneVrstvy(), -1);
    EXPECT_EQ(l.PocetPrvkuVeVrstve(2), 1);
    const tObalka o = l.DejObalkuVsech();
    EXPECT_EQ(o.x1, -2);
    EXPECT_EQ(o.x2, 6);
    EXPECT_EQ(o.y2, 4);
}

TEST_F(ElementList, ReorderByLayerKeepsTheOrderWithinALayer) {
    tVrstvySeznam vrstvy;
    for (int i = 0; i < 3; ++i) vrstvy.AddNew()->Poradi = 2 - i;  // layer 2 first, then 1, then 0
    tVlastnenePrvky l;
    const int16_t vrstvaPrvku[] = {0, 2, 7, 1, 2, 0};
    for (int i = 0; i < 6; ++i) {
        l.Add(Bod(i + 1), true);
        l[i]->Vrstva = vrstvaPrvku[i];
    }
    l.SeradPodleVrstev(vrstvy, false);
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{2, 5, 4, 1, 6, 3}));

    tVrstvyPocetPrvku pocty;
    l.SpocitejPrvkyPodleVrstev(&pocty);
    int64_t n = 0;
    ASSERT_TRUE(pocty.TryGetValue(2, n));
    EXPECT_EQ(n, 2);
    tSeznamKategoriiPrvku druhy;
    l.Add(Lomenice(20, 2), true);
    l.DejSeznamKategoriiPrvku(&druhy, nullptr, false, nullptr, false);
    EXPECT_EQ(druhy[kKodTestBod], 6);
    EXPECT_EQ(druhy[kKodTestLomenice], 1);
}

TEST_F(ElementList, RemoveItemsInListTakesOneOccurrencePerEntry) {
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    tTestBod* c = Bod(3);
    tVlastnenePrvkyOptimalizovane l;
    l.Add(a, true);
    l.Add(b, true);
    l.Add(c, true);
    tVyber s;
    s.Add(c, false);
    s.Add(a, false);
    l.RemoveItemsInList(&s);
    EXPECT_EQ(Ids(l), std::vector<int32_t>{2});
    EXPECT_EQ(l.NajdiPrvek(1), nullptr);
    EXPECT_EQ(l.NajdiPrvek(2), b);
    EXPECT_EQ(l.IdIndexCount(), 1);
    delete a;
    delete c;
    tVyber dvakrat;
    dvakrat.Add(b, false);
    dvakrat.Add(b, false);
    dvakrat.Add(b, false);
    tVyber z;
    z.Add(b, false);
    z.Add(b, false);
    dvakrat.RemoveItemsInList(&z);
    EXPECT_EQ(dvakrat.Count(), 1);
}

TEST_F(ElementList, AddingOneByOneIndexesTheFirstOfEachIdInAnyOrder) {
    // ascending ids go to the end of the index without a search; a lower id,
    // a repeated one and one below all still find their place
    tVlastnenePrvkyOptimalizovane l;
    for (int32_t id : {3, 7, 5, 7, 9, 1, 9}) l.Add(Bod(id), true);
    EXPECT_EQ(l.IdIndexCount(), 5);
    EXPECT_EQ(l.NajdiPrvek(1), l[5]);
    EXPECT_EQ(l.NajdiPrvek(3), l[0]);
    EXPECT_EQ(l.NajdiPrvek(5), l[2]);
    EXPECT_EQ(l.NajdiPrvek(7), l[1]);
    EXPECT_EQ(l.NajdiPrvek(9), l[4]);
    EXPECT_EQ(l.NajdiPrvek(4), nullptr);
    EXPECT_EQ(l.IndexOf(l[3]), -1);  // the second 7 is not indexed
}

TEST_F(ElementList, RoomMadeAheadHoldsNoElementAndMovesNothingAdded) {
    // The room given is beyond the elements (writing over it changes
    // nothing that is read), and adding up to the count asked for keeps the
    // list and its id index where they are.
    tVlastnenePrvkyOptimalizovane l;
    for (int32_t id : {4, 2, 6}) l.Add(Bod(id), true);
    const std::vector<tPrvky::tVolnaPamet> misto = l.Rezervuj(40);
    ASSERT_EQ(misto.size(), 2u);  // the list and its id index
    EXPECT_EQ(misto[0].od, static_cast<const void*>(&*l.end()));
    EXPECT_GE(misto[0].bajtu, 37 * sizeof(tObjektQv*));
    EXPECT_GE(misto[1].bajtu, 37 * (sizeof(int32_t) + sizeof(tObjektQv*)));
    for (const tPrvky::tVolnaPamet& m : misto) std::memset(const_cast<void*>(m.od), 0xA5, m.bajtu);
    const auto* prvni = &*l.begin();
    for (int32_t id = 10; id < 47; ++id) l.Add(Bod(id), true);
    EXPECT_EQ(&*l.begin(), prvni);
    EXPECT_EQ(l.IdIndexCount(), 40);
    for (int32_t id : {2, 4, 6, 10, 46}) ASSERT_NE(l.NajdiPrvek(id), nullptr) << id;
    EXPECT_EQ(l.NajdiPrvek(2), l[1]);
    EXPECT_EQ(l.NajdiPrvek(46), l[39]);
    EXPECT_EQ(l.Rezervuj(40)[0].bajtu, 0u);  // full: no room left
    tVyber vyber;
    EXPECT_EQ(vyber.Rezervuj(8).size(), 1u);
}

TEST_F(ElementList, ReadIdIndexFindsEachElementWhateverTheOrderOfTheIds) {
    // the ids of a record rising (the usual file), falling, rising with a
    // repeat and mixed with one: the index answers each element by its id
    struct tCase {
        std::vector<int32_t> ulozene;
        std::vector<int32_t> ocekavane;
    };
    const tCase cases[] = {
        {{1, 2, 3, 9}, {1, 2, 3, 9}},
        {{9, 3, 2, 1}, {9, 3, 2, 1}},
        {{2, 2, 3}, {2, 4, 3}},
        {{9, 4, 9, 1}, {9, 4, 10, 1}},
        {{5, 6, 6, 4}, {5, 6, 7, 4}},
    };
    for (const tCase& c : cases) {
        tByteBuilder b;
        b.I32(int32_t(c.ulozene.size()));
        for (int32_t id : c.ulozene) b.Bytes(BodZaznam(id));
        tMemoryStream s(b.Data());
        tVlastnenePrvkyOptimalizovane l;
        l.Get(s);
        ASSERT_EQ(Ids(l), c.ocekavane) << c.ulozene.front();
        EXPECT_EQ(l.IdIndexCount(), l.Count()) << c.ulozene.front();
        for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l.NajdiPrvek(l[i]->IdPrvku()), l[i]) << c.ulozene.front();
        EXPECT_EQ(l.NajdiPrvek(8), nullptr);
    }
}

TEST_F(ElementList, RenumberingOnReadingKeepsTheIdIndexRight) {
    tVlastnenePrvkyOptimalizovane l;
    l.Add(Bod(kPrvniDocasneId + 1), true);  // already there, in the temporary range
    tMemoryStream s(Zaznam({0, 3}));
    l.Get(s);
    EXPECT_EQ(Ids(l), (std::vector<int32_t>{4, 5, 3}));
    EXPECT_EQ(l.NajdiPrvek(4), l[0]);
    EXPECT_EQ(l.NajdiPrvek(5), l[1]);
    EXPECT_EQ(l.NajdiPrvek(3), l[2]);
    EXPECT_EQ(l.NajdiPrvek(kPrvniDocasneId + 1), nullptr);
    EXPECT_EQ(l.IdIndexCount(), 3);
}

namespace {

/// A plant element whose plant may be missing from the databank, and which
/// may ask to be repaired or removed after loading.
class tTestRostlina : public tTestBod {
public:
    using tTestBod::tTestBod;
    int DejRostlinu(tRostlinaObj*& r, int& n) override {
        r = nullptr;
        n = 1;
        return fRostlina;
    }
    void Oprav(bool& Opravil, bool& Odstranil) override {
        if (fOprav > 0) {
            --fOprav;
            Opravil = true;
        }
        Odstranil = fOdstranit;
    }
    int fRostlina = 4;
    int fOprav = 0;
    bool fOdstranit = false;
};

}  // namespace

TEST_F(ElementList, PlantsMissingFromTheDatabankAreRemovedOnlyOnYes) {
    tFakeUserInteraction& ui = FakeUser();
    ui.Reset();
    tVlastnenePrvky l;
    for (int r : {4, -3, -3}) {
        auto* p = new tTestRostlina(nullptr);
        p->fRostlina = r;
        l.Add(p, true);
    }
    ui.fAnswers = {0};  // No
    l.OdstranNeplatneRostliny();
    EXPECT_EQ(l.Count(), 3);
    ASSERT_EQ(ui.fQuestions.size(), 1);
    EXPECT_TRUE(ui.fQuestions[0].startsWith(
        QStringLiteral("Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme tyto "
                       "rostliny (celkem 2) z projektu odstranit")));
    EXPECT_TRUE(ui.fQuestions[0].endsWith(QStringLiteral("\r\rSouhlasíte s odstraněním těchto rostlin z projektu?")));
    ui.fAnswers = {1};  // Yes
    l.OdstranNeplatneRostliny();
    EXPECT_EQ(l.Count(), 1);
    ui.Reset();
}

namespace {

/// A plant whose reference becomes fPoPrevodu when converted, counting the
/// conversions.
class tPrevadenaRostlina : public tTestRostlina {
public:
    using tTestRostlina::tTestRostlina;
    void PrevedRostliny(tPrevodDrevin*) override {
        fRostlina = fPoPrevodu;
        ++fPrevodu;
    }
    int fPoPrevodu = 4;
    int fPrevodu = 0;
};

}  // namespace

// Large lists are converted in two halves at once: every element exactly
// once, and the plants missing from the databank come in list order, from
// both halves, whatever the length.
TEST_F(ElementList, ConversionConvertsEachPlantOnceAndFindsTheMissingInOrder) {
    const size_t dva = tPrvky::kPrevodNaDvaOd;
    for (size_t n : {size_t(0), size_t(9), dva - 1, dva, dva + 3}) {
        SCOPED_TRACE(n);
        tVlastnenePrvky l;
        std::vector<tObjektQv*> chybi;
        for (size_t i = 0; i < n; ++i) {
            if (i % 5 == 2) {  // no plant: not converted, not missing
                l.Add(Bod(int32_t(i + 1)), true);
                continue;
            }
            auto* p = new tPrevadenaRostlina(nullptr);
            p->SetIdPrvku(int32_t(i + 1));
            p->fRostlina = -3;  // missing before the conversion tells nothing
            if (i % 7 == 3 || i == n / 2 || i + 1 == n) p->fPoPrevodu = -3;
            if (p->fPoPrevodu == -3) chybi.push_back(p);
            l.Add(p, true);
        }
        EXPECT_EQ(l.PripravPoCteni(nullptr, nullptr, std::make_optional<tPrevodDrevin*>(nullptr)).Neplatne, chybi);
        size_t spatne = 0;
        for (tObjektQv* p : l)
            if (auto* r = dynamic_cast<tPrevadenaRostlina*>(p)) spatne += r->fPrevodu != 1;
        EXPECT_EQ(spatne, 0u);
    }
}

TEST_F(ElementList, RepairPassesUntilNothingChanges) {
    tVlastnenePrvky l;
    auto* a = new tTestRostlina(nullptr);
    a->fOprav = 2;
    auto* b = new tTestRostlina(nullptr);
    b->fOdstranit = true;
    l.Add(a, true);
    l.Add(b, true);
    l.Add(Bod(3), true);
    l.Oprav();
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(a->fOprav, 0);
    EXPECT_EQ(l[1]->IdPrvku(), 3);
}

namespace {

/// A retired kind of attached map: the repairs after reading remove it.
class tVyrazenaMapa : public tTestMapa {
public:
    using tTestMapa::tTestMapa;
    void Oprav(bool& Opravil, bool& Odstranil) override { Odstranil = true; }
};

}  // namespace

// Each map read looked for its place after the maps at the start of the
// list, and each removal shifted the list and its id index and started the
// pass again: 40,000 maps after a point (2.8 MB) took 2.3 s to read and
// repair, growing with the square of their number.
TEST_F(ElementList, ManyAttachedMapsAreReadToTheStartAndRemovedWithinASecond) {
    RegisterElementFactory(kKodTestMapa, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tVyrazenaMapa>(pr);
    });
    constexpr int n = 60000;
    tMemoryStream s;
    s.WriteInt32(n + 1);
    s.Write(BodZaznam(1).constData(), BodZaznam(1).size());
    for (int i = 0; i < n; ++i) {
        tTestMapa m(nullptr);
        m.SetIdPrvku(i + 2);
        s.WriteUInt16(kKodTestMapa);
        m.Put(s);
    }
    s.SetPosition(0);
    tPrvkyOptimalizovane l(nullptr, nullptr, nullptr);
    const auto uvolni = qScopeGuard([&] { l.FreeObjectsAndClear(); });
    const tCasProcesoru cas;
    l.Get(s, true);
    ASSERT_EQ(l.Count(), n + 1);
    int poradi = 0;
    while (poradi < n && l[poradi]->IdPrvku() == poradi + 2) ++poradi;
    EXPECT_EQ(poradi, n);  // the maps first, in the order read
    EXPECT_EQ(l[n]->IdPrvku(), 1);
    EXPECT_EQ(l.NajdiPrvek(n + 1), l[n - 1]);
    const tPrvky::tPoCteni r = l.PripravPoCteni(nullptr, nullptr);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_TRUE(r.Odstranil);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0]->IdPrvku(), 1);
    EXPECT_EQ(l.NajdiPrvek(2), nullptr);
    EXPECT_EQ(l.NajdiPrvek(1), l[0]);
}

namespace {

/// An element that counts its initialisations and its repair calls; it
/// repairs itself as often as its plant element is told to.
class tPocitanyOpravovany : public tTestRostlina {
public:
    using tTestRostlina::tTestRostlina;
    void Inicializace(tProjektZaklad* pr) override {
        tTestRostlina::Inicializace(pr);
        ++fInicializaci;
    }
    void Oprav(bool& Opravil, bool& Odstranil) override {
        ++fOprav;
        tTestRostlina::Oprav(Opravil, Odstranil);
    }
    int fInicializaci = 0;
    /// Oprav's calls.
    int fOprav = 0;
};

}  // namespace

// The opening's walk that initialises and makes the first repair pass ends
// as the initialisation walk followed by Oprav: the same elements stay, each
// initialised once and repaired as often, and the same removal is told.
TEST_F(ElementList, InitialisingAndRepairingOnOneWalkEndsAsTwoWalks) {
    struct tPripad {
        const char* nazev;
        std::vector<int> opravy;      // repairs each element asks for
        std::vector<int> odstranit;   // positions that ask to be removed
    };
    const std::vector<tPripad> pripady = {
        {"nothing to do", {0, 0, 0, 0}, {}},
        {"one repair", {0, 2, 0, 0}, {}},
        {"removal first", {0, 0, 0, 0}, {0}},
        {"removal in the middle after a repair", {1, 0, 0, 3}, {2}},
        {"removal last", {0, 0, 1, 0}, {3}},
        {"two removals", {0, 1, 0, 0, 0}, {1, 3}},
        {"every element removed", {0, 0, 0}, {0, 1, 2}},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const auto napln = [&](tVlastnenePrvky& l) {
            for (size_t i = 0; i < c.opravy.size(); ++i) {
                auto* p = new tPocitanyOpravovany(nullptr);
                p->SetIdPrvku(int32_t(i) + 1);
                p->tTestRostlina::fOprav = c.opravy[i];
                p->fOdstranit = std::find(c.odstranit.begin(), c.odstranit.end(), int(i)) != c.odstranit.end();
                l.Add(p, true);
            }
        };
        tVlastnenePrvky dve, jedna;
        napln(dve);
        napln(jedna);
        for (tObjektQv* p : dve) p->Inicializace(nullptr);
        const bool odstranilDve = dve.Oprav();
        const tPrvky::tPoCteni r = jedna.PripravPoCteni(nullptr, [](const tObjektQv&) { return true; });

        EXPECT_EQ(r.Odstranil, odstranilDve);
        EXPECT_EQ(r.Odstranil, !c.odstranit.empty());
        EXPECT_EQ(r.Opravil,
                  !c.odstranit.empty() || std::any_of(c.opravy.begin(), c.opravy.end(), [](int o) { return o > 0; }));
        // the chosen are those left, in list order
        EXPECT_EQ(r.Vybrane, std::vector<tObjektQv*>(jedna.begin(), jedna.end()));
        EXPECT_TRUE(r.Neplatne.empty());  // nothing converted
        ASSERT_EQ(jedna.Count(), dve.Count());
        for (int i = 0; i < jedna.Count(); ++i) {
            auto* a = static_cast<tPocitanyOpravovany*>(jedna[i]);
            auto* b = static_cast<tPocitanyOpravovany*>(dve[i]);
            EXPECT_EQ(a->IdPrvku(), b->IdPrvku());
            EXPECT_EQ(a->fInicializaci, 1);
            EXPECT_EQ(a->fOprav, b->fOprav) << a->IdPrvku();
            EXPECT_EQ(a->tTestRostlina::fOprav, 0);
        }
    }
}

namespace {

/// A plant that records what the walk after a read did to it: its
/// conversions, its initialisations (and whether the conversion came
/// first), its repair calls and the file version each of them saw.
class tRostlinaPoCteni : public tPrevadenaRostlina {
public:
    using tPrevadenaRostlina::tPrevadenaRostlina;
    void Inicializace(tProjektZaklad* pr) override {
        tTestRostlina::Inicializace(pr);
        ++fInicializaci;
        fPrevedenaPredInicializaci = fPrevodu == 1;
        fVerzeInicializace = LoadedFileVersion();
    }
    void Oprav(bool& Opravil, bool& Odstranil) override {
        fVerzeOpravy = LoadedFileVersion();
        tTestRostlina::Oprav(Opravil, Odstranil);
    }
    int fInicializaci = 0;
    bool fPrevedenaPredInicializaci = false;
    uint16_t fVerzeInicializace = 0, fVerzeOpravy = 0;
};

}  // namespace

// A large list is walked in two halves at once: every element is converted,
// then initialised, once, and repaired to the end, each seeing the version
// of the file being read (repairs are gated on it), whichever half holds
// the elements that ask for repairs or removal; the missing plants and the
// chosen elements are those left, in list order. The caller's step comes
// once for each element, after its initialisation, told its half.
TEST_F(ElementList, TheWalkAfterAReadDoesEveryStepInBothHalves) {
    const size_t n = tPrvky::kPrevodNaDvaOd + 5;
    struct tPripad {
        const char* nazev;
        std::vector<size_t> odstranit;  // positions that ask to be removed
    };
    const std::vector<tPripad> pripady = {
        {"no removal", {}},
        {"removal in the first half", {7}},
        {"removal in the second half", {n / 2 + 3}},
        {"removals in both halves", {0, n / 2 + 1, n - 1}},
    };
    const tLoadedFileVersionScope verze(612, 0);
    const uint16_t cteno = LoadedFileVersion();
    ASSERT_NE(cteno, kCurrentFileVersionCode);
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        tVlastnenePrvky l;
        std::vector<int32_t> zustanou;
        for (size_t i = 0; i < n; ++i) {
            auto* p = new tRostlinaPoCteni(nullptr);
            p->SetIdPrvku(int32_t(i + 1));
            if (i % 11 == 4 || i == n / 2) p->fPoPrevodu = -3;
            if (i % 13 == 6 || i == n / 2 + 2 || i + 2 == n) p->tTestRostlina::fOprav = 2;
            p->fOdstranit = std::find(c.odstranit.begin(), c.odstranit.end(), i) != c.odstranit.end();
            if (!p->fOdstranit) zustanou.push_back(p->IdPrvku());
            l.Add(p, true);
        }
        const auto vybrat = [](const tObjektQv& p) { return p.IdPrvku() % 3 == 0; };
        std::vector<int32_t> kroky[2];
        size_t predInicializaci = 0;
        const auto krok = [&](tObjektQv* p, bool aDruha) {
            kroky[aDruha].push_back(p->IdPrvku());
            if (static_cast<tRostlinaPoCteni*>(p)->fInicializaci != 1) ++predInicializaci;
        };
        const tPrvky::tPoCteni r = l.PripravPoCteni(nullptr, vybrat, std::make_optional<tPrevodDrevin*>(nullptr), krok);

        EXPECT_EQ(r.Odstranil, !c.odstranit.empty());
        EXPECT_TRUE(r.Opravil);
        EXPECT_EQ(predInicializaci, 0u);
        ASSERT_FALSE(kroky[0].empty());
        ASSERT_FALSE(kroky[1].empty());
        EXPECT_LT(kroky[0].back(), kroky[1].front());
        std::vector<int32_t> vsechny = kroky[0];
        vsechny.insert(vsechny.end(), kroky[1].begin(), kroky[1].end());
        EXPECT_EQ(vsechny.size(), n);
        EXPECT_TRUE(std::is_sorted(vsechny.begin(), vsechny.end()));
        EXPECT_EQ(vsechny.front(), 1);
        EXPECT_EQ(vsechny.back(), int32_t(n));
        std::vector<int32_t> ids;
        std::vector<tObjektQv*> chybi, vybrane;
        size_t spatne = 0;
        for (tObjektQv* p : l) {
            auto* e = static_cast<tRostlinaPoCteni*>(p);
            ids.push_back(e->IdPrvku());
            if (e->fPoPrevodu == -3) chybi.push_back(e);
            if (vybrat(*e)) vybrane.push_back(e);
            spatne += e->fPrevodu != 1 || e->fInicializaci != 1 || !e->fPrevedenaPredInicializaci ||
                      e->tTestRostlina::fOprav != 0 || e->fVerzeInicializace != cteno || e->fVerzeOpravy != cteno;
        }
        EXPECT_EQ(ids, zustanou);
        EXPECT_EQ(spatne, 0u);
        EXPECT_EQ(r.Neplatne, chybi);
        EXPECT_EQ(r.Vybrane, vybrane);
    }
}

// On one processor the halves of a large walk run one after the other on
// the calling thread (a thread beside it would only take turns with it),
// each once over its own range; a failure of the first half still lets the
// second run and is the one thrown, as when the halves run at once.
TEST(ElementListHalves, OnOneProcessorTheCallingThreadWalksBothHalves) {
    const tJedenProcesor jeden;
    ASSERT_TRUE(jeden.Plati());
    ASSERT_FALSE(DvaProcesory());

    const size_t n = tPrvky::kPrevodNaDvaOd + 3;
    for (const bool prvniSelze : {false, true}) {
        SCOPED_TRACE(prvniSelze ? "the first half fails" : "no failure");
        struct tVolani {
            size_t od, po;
            bool druha;
            std::thread::id vlakno;
        };
        std::vector<tVolani> volani;
        const auto projdi = [&](size_t aOd, size_t aPo, bool aDruha) {
            volani.push_back({aOd, aPo, aDruha, std::this_thread::get_id()});
            if (prvniSelze && !aDruha) throw std::runtime_error("first");
        };
        if (prvniSelze)
            EXPECT_THROW(tPrvky::PoPulkach(n, projdi), std::runtime_error);
        else
            tPrvky::PoPulkach(n, projdi);
        ASSERT_EQ(volani.size(), 2u);
        std::sort(volani.begin(), volani.end(), [](const tVolani& a, const tVolani& b) { return a.od < b.od; });
        EXPECT_EQ(volani[0].od, 0u);
        EXPECT_EQ(volani[0].po, n / 2);
        EXPECT_FALSE(volani[0].druha);
        EXPECT_EQ(volani[1].od, n / 2);
        EXPECT_EQ(volani[1].po, n);
        EXPECT_TRUE(volani[1].druha);
        for (const tVolani& v : volani) EXPECT_EQ(v.vlakno, std::this_thread::get_id());
    }
}

TEST_F(ElementList, DamagedRecordsNeverCrashOrLeaveHalfElements) {
    tVlastnenePrvky a;
    a.Add(Bod(1, 1, 2), true);
    a.Add(Lomenice(2, 6), true);
    a.Add(Lomenice(3, 2), true);
    const QByteArray cely = Zapis(a);
    std::mt19937 nahoda(12345);
    for (int pokus = 0; pokus < 2000; ++pokus) {
        QByteArray poskozeny = cely;
        const int zmen = 1 + int(nahoda() % 4);
        for (int z = 0; z < zmen; ++z) poskozeny[int(nahoda() % uint32_t(poskozeny.size()))] = char(nahoda());
        tMemoryStream s(poskozeny);
        tVlastnenePrvkyOptimalizovane l;
        try {
            l.Get(s);
        } catch (const tQuvError&) {
        }
        EXPECT_LE(l.Count(), 3);
        for (const tObjektQv* p : l) EXPECT_LT(p->IdPrvku(), kPrvniDocasneId);
    }
}

namespace {

/// What a list answers that removals during a change of many elements may
/// touch: its order, the index of the id index of each element, the
/// elements by id and the count of the id index.
std::string Odpovedi(const tPrvky& l, const std::vector<tObjektQv*>& aVsechny) {
    std::string r = std::to_string(l.Count()) + ":";
    auto pridej = [&r](int64_t aCislo) {
        r += ' ';
        r += std::to_string(aCislo);
    };
    for (int i = 0; i < l.Count(); ++i) pridej(l[i] ? l[i]->IdPrvku() : -1);
    r += " |";
    for (const tObjektQv* p : aVsechny) pridej(l.IndexOf(p));
    if (const auto* o = dynamic_cast<const tPrvkyOptimalizovane*>(&l)) {
        r += " |";
        pridej(o->IdIndexCount());
        for (const tObjektQv* p : aVsechny) {
            pridej(o->FindIdIndexPosition(p->IdPrvku()));
            r += o->NajdiPrvek(p->IdPrvku()) == p ? '+' : '-';
        }
    }
    return r;
}

}  // namespace

TEST_F(ElementList, RemovalsDuringAChangeOfManyAnswerAsRemovalsOutsideIt) {
    // The same elements in two lists of a kind, the same steps on both, one
    // of them inside a change of many elements: each removal gives the same
    // index, and every query in between and after the change the same
    // answer (the places left empty are closed by the query, or at the end).
    // Elements are added and removed again meanwhile, change their ids, sit
    // in the list twice or as a nil entry.
    struct tPripad {
        const char* nazev;
        bool sIndexem;
        int dvakrat;       ///< an element also at the end of the list (-1: none)
        bool prazdny;      ///< a nil entry among the elements
        int dotazKazdych;  ///< a query of the order every so many steps (0: none)
    };
    const tPripad pripady[] = {
        {"plain list, no queries", false, -1, false, 0},
        {"plain list, queries between", false, -1, true, 7},
        {"plain list, an element twice", false, 3, false, 5},
        {"id-indexed list, no queries", true, -1, false, 0},
        {"id-indexed list, queries between", true, -1, false, 3},
        {"id-indexed list, an element twice", true, 5, true, 11},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<std::unique_ptr<tObjektQv>> vlastnene;
        std::vector<tObjektQv*> vsechny;
        const auto novy = [&] {
            vlastnene.push_back(std::unique_ptr<tObjektQv>(Bod(int32_t(vsechny.size()) * 3 + 1)));
            vsechny.push_back(vlastnene.back().get());
            return vsechny.back();
        };
        std::unique_ptr<tPrvky> mimo, uvnitr;
        if (c.sIndexem) {
            mimo = std::make_unique<tPrvkyOptimalizovane>();
            uvnitr = std::make_unique<tPrvkyOptimalizovane>();
        } else {
            mimo = std::make_unique<tPrvky>();
            uvnitr = std::make_unique<tPrvky>();
        }
        for (int i = 0; i < 60; ++i) {
            tObjektQv* p = novy();
            mimo->Add(p, false);
            uvnitr->Add(p, false);
        }
        if (c.dvakrat >= 0) {
            mimo->Add(vsechny[size_t(c.dvakrat)], false);
            uvnitr->Add(vsechny[size_t(c.dvakrat)], false);
        }
        if (c.prazdny) {
            mimo->Insert(9, nullptr);
            uvnitr->Insert(9, nullptr);
        }
        std::mt19937 g(17);
        {
            const tPrvky::tHromadnaZmena zmena(uvnitr.get());
            for (int krok = 1; krok <= 120; ++krok) {
                const unsigned co = g() % 10;
                if (co < 6) {
                    tObjektQv* p = vsechny[g() % vsechny.size()];
                    ASSERT_EQ(uvnitr->Remove(p), mimo->Remove(p)) << krok;
                } else if (co < 8) {
                    tObjektQv* p = novy();
                    ASSERT_EQ(uvnitr->Add(p, false), mimo->Add(p, false)) << krok;
                } else if (co < 9) {
                    tObjektQv* p = vsechny[g() % vsechny.size()];
                    const int32_t bylo = p->IdPrvku();
                    p->SetIdPrvku(bylo + 1000);
                    mimo->ZmenilCisloPrvku(bylo, p);
                    uvnitr->ZmenilCisloPrvku(bylo, p);
                } else {
                    ASSERT_EQ(uvnitr->Count(), mimo->Count()) << krok;
                    const int32_t id = vsechny[g() % vsechny.size()]->IdPrvku();
                    ASSERT_EQ(uvnitr->NajdiPrvek(id), mimo->NajdiPrvek(id)) << krok;
                }
                if (c.dotazKazdych > 0 && krok % c.dotazKazdych == 0) {
                    ASSERT_EQ(Odpovedi(*uvnitr, vsechny), Odpovedi(*mimo, vsechny)) << krok;
                }
            }
            EXPECT_LT(uvnitr->Count(), 70);
        }
        EXPECT_EQ(Odpovedi(*uvnitr, vsechny), Odpovedi(*mimo, vsechny));
    }
}
