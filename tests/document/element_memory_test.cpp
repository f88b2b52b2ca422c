// The blocks the elements come from: objects of one size share blocks, a
// freed slot is handed out again, a block whose objects are all freed goes
// back (the last one of a size stays); objects too large for a block, and
// those taken while the blocks were off, come from the heap and go back
// there whatever the switch says when they are freed. Blocks made ready
// ahead of a large read, a few at a time as it takes them and only once
// the blocks kept from before run short, are the ones its objects take;
// what it leaves goes back but the usual kept empty blocks,
// and the heap memory it takes meanwhile keeps what is written there.
// Empty blocks beyond the usual kept ones stay too, their pages present,
// and the next objects take them before any new one is mapped. A
// size's second and later blocks are in huge pages, whether new, kept or
// made ready ahead, and so is a first block taken while a large read
// runs. Slots taken and given back on several threads at once are never
// handed out twice. The elements of a
// project go through them on every path that makes or frees one: adding,
// deleting, undo and redo, and the copies through the list's record.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "document/element_memory.h"
#include "document/element_memory_ahead.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "plantdb/project_plant_services.h"
#include "platform/heap_settings.h"
#include "support/fake_project_services.h"
#include "support/fake_user_interaction.h"
#include "support/huge_pages.h"
#include "support/test_elements.h"

namespace {

/// The blocks switched on for a test, as they were afterwards.
class tZapnuteBloky {
public:
    tZapnuteBloky() : fPred(tPametPrvku::Povoleno()) { tPametPrvku::Povol(true); }
    ~tZapnuteBloky() { tPametPrvku::Povol(fPred); }

private:
    bool fPred;
};

/// Blocks held by the sizes (the kept empty ones left out).
int64_t BlokuTrid() {
    const tPametPrvku::tStav s = tPametPrvku::Stav();
    return s.Bloku - s.Prazdnych;
}

}  // namespace

TEST(ElementMemory, ObjectsOfOneSizeShareBlocksAndFreedSlotsAreReused) {
    tZapnuteBloky zapnute;
    // a size no element has: its blocks hold nothing else
    constexpr size_t kVelikost = 3990, kSlot = 4000;
    // the size keeps its last block, also from an earlier run of this test:
    // one taken and given back first, so the count starts with it either way
    tPametPrvku::Vrat(tPametPrvku::Vezmi(kVelikost), kVelikost);
    const tPametPrvku::tStav pred = tPametPrvku::Stav();
    const int64_t blokuPred = BlokuTrid();
    const size_t naBlok = (tPametPrvku::kBlok - 64) / kSlot;
    std::vector<void*> kusy;
    for (size_t i = 0; i < 3 * naBlok + 5; ++i) kusy.push_back(tPametPrvku::Vezmi(kVelikost));

    std::set<void*> ruzne(kusy.begin(), kusy.end());
    EXPECT_EQ(ruzne.size(), kusy.size());
    for (void* k : kusy) {
        ASSERT_TRUE(tPametPrvku::ZBloku(k));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(k) % 16, 0u);
    }
    // the slots of one block do not overlap: neighbours lie a rounded size apart
    std::vector<char*> serazene;
    for (void* k : kusy) serazene.push_back(static_cast<char*>(k));
    std::sort(serazene.begin(), serazene.end());
    for (size_t i = 1; i < serazene.size(); ++i) ASSERT_GE(serazene[i] - serazene[i - 1], int(kSlot));
    EXPECT_GE(BlokuTrid() - blokuPred, 3);  // four blocks, the kept one among them
    EXPECT_EQ(tPametPrvku::Stav().Prvku - pred.Prvku, int64_t(kusy.size()));
    EXPECT_EQ(tPametPrvku::Stav().BajtuPrvku - pred.BajtuPrvku, int64_t(kusy.size() * kSlot));

    // a freed slot is the next one handed out
    void* uprostred = kusy[naBlok + 7];
    tPametPrvku::Vrat(uprostred, kVelikost);
    void* znovu = tPametPrvku::Vezmi(kVelikost);
    EXPECT_EQ(znovu, uprostred);
    // what is written in one slot stays while its neighbours come and go
    std::fill_n(static_cast<char*>(kusy[3]), kVelikost, char(0x5A));
    tPametPrvku::Vrat(kusy[2], kVelikost);
    tPametPrvku::Vrat(kusy[4], kVelikost);
    kusy[2] = tPametPrvku::Vezmi(kVelikost);
    kusy[4] = tPametPrvku::Vezmi(kVelikost);
    EXPECT_EQ(std::count(static_cast<char*>(kusy[3]), static_cast<char*>(kusy[3]) + kVelikost, char(0x5A)),
              int(kVelikost));

    for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
    EXPECT_EQ(tPametPrvku::Stav().Prvku, pred.Prvku);
    EXPECT_EQ(tPametPrvku::Stav().BajtuPrvku, pred.BajtuPrvku);
    // the blocks went back but the last one of the size
    EXPECT_EQ(BlokuTrid() - blokuPred, 0);
    // and it hands out from its start again
    void* prvni = tPametPrvku::Vezmi(kVelikost);
    EXPECT_TRUE(tPametPrvku::ZBloku(prvni));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(prvni) % tPametPrvku::kBlok, 64u);
    tPametPrvku::Vrat(prvni, kVelikost);
}

TEST(ElementMemory, HeapObjectsGoBackToTheHeap) {
    tZapnuteBloky zapnute;
    // too large for a block
    void* velky = tPametPrvku::Vezmi(tPametPrvku::kNejvetsiPrvek + 1);
    EXPECT_FALSE(tPametPrvku::ZBloku(velky));
    tPametPrvku::Vrat(velky, tPametPrvku::kNejvetsiPrvek + 1);
    // taken while the blocks were off, freed while they are on, and the other way round
    tPametPrvku::Povol(false);
    void* zHaldy = tPametPrvku::Vezmi(120);
    EXPECT_FALSE(tPametPrvku::ZBloku(zHaldy));
    tPametPrvku::Povol(true);
    void* zBloku = tPametPrvku::Vezmi(120);
    EXPECT_TRUE(tPametPrvku::ZBloku(zBloku));
    const int64_t prvku = tPametPrvku::Stav().Prvku;
    tPametPrvku::Vrat(zHaldy, 120);
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvku);
    tPametPrvku::Povol(false);
    tPametPrvku::Vrat(zBloku, 120);
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvku - 1);
    tPametPrvku::Povol(true);
    tPametPrvku::Vrat(nullptr, 120);
}

TEST(ElementMemory, EmptyBlocksBeyondTheKeptOnesStayPresentAndAreTakenBeforeNewOnes) {
    tZapnuteBloky zapnute;
    constexpr size_t kVelikost = 3980, kSlot = 3984;  // a size no element has
    const size_t naBlok = (tPametPrvku::kBlok - 64) / kSlot;
    const auto blok = [](void* k) { return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(k) & ~(tPametPrvku::kBlok - 1)); };
    const auto drzenych = [] {
        const tPametPrvku::tStav s = tPametPrvku::Stav();
        return s.Bloku + s.Uvolnenych;
    };
    // more blocks than are kept with their pages as they are
    const size_t bloku = size_t(tPametPrvku::kPonechatPrazdnych) + 8;
    std::vector<void*> kusy;
    for (size_t i = 0; i < bloku * naBlok; ++i) {
        kusy.push_back(tPametPrvku::Vezmi(kVelikost));
        std::memset(kusy.back(), 1, kVelikost);  // as an element fills its slot
    }
    std::set<char*> bloky;
    for (void* k : kusy) bloky.insert(blok(k));
    ASSERT_GE(bloky.size(), bloku);
    const int64_t uvolnenychPred = tPametPrvku::Stav().Uvolnenych;
    const int64_t drzenoPred = drzenych();
    for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
    // none went back to the system: all but the usual kept ones (and the
    // size's last) are kept besides, their pages still there
    EXPECT_EQ(drzenych(), drzenoPred);
    EXPECT_GE(tPametPrvku::Stav().Uvolnenych - uvolnenychPred, int64_t(bloky.size()) - 1 - tPametPrvku::kPonechatPrazdnych);
    const long stranka = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> pritomne(tPametPrvku::kBlok / size_t(stranka));
    for (char* b : bloky) {
        ASSERT_EQ(mincore(b, tPametPrvku::kBlok, pritomne.data()), 0);
        EXPECT_EQ(std::count_if(pritomne.begin(), pritomne.end(), [](unsigned char c) { return (c & 1) != 0; }),
                  std::ptrdiff_t(pritomne.size()));
    }
    // the same objects again: from the kept blocks, none mapped anew, and
    // what is written in them stays
    kusy.clear();
    for (size_t i = 0; i < bloku * naBlok; ++i) {
        kusy.push_back(tPametPrvku::Vezmi(kVelikost));
        std::fill_n(static_cast<char*>(kusy.back()), kVelikost, char(i * 31 + 7));
    }
    EXPECT_EQ(drzenych(), drzenoPred);
    for (size_t i = 0; i < kusy.size(); ++i) {
        const char c = char(i * 31 + 7);
        ASSERT_EQ(std::count(static_cast<char*>(kusy[i]), static_cast<char*>(kusy[i]) + kVelikost, c), int(kVelikost)) << i;
    }
    for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
}

TEST(ElementMemory, BlocksMadeReadyAheadAreTakenAndTheRestGoesBack) {
    tZapnuteBloky zapnute;
    constexpr size_t kVelikost = 3990;  // the size of the first test, empty now
    // the blocks kept from before count as ready, with their pages or left
    // to the system: taken away first, so that the worker has to make its
    // own (given back at the end)
    std::vector<void*> drzene;
    while (tPametPrvku::Stav().Uvolnenych > 0 || tPametPrvku::Stav().Prazdnych > 0)
        drzene.push_back(tPametPrvku::Vezmi(3940));
    const int64_t prazdnychPred = tPametPrvku::Stav().Prazdnych;
    const int64_t predem = int64_t(tBlokyPredem::kNejvicPredem);
    const auto pockejNa = [](int64_t aPrazdnych) {
        for (int i = 0; i < 5000 && tPametPrvku::Stav().Prazdnych < aPrazdnych; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return tPametPrvku::Stav().Prazdnych;
    };
    {
        // 12 blocks of records: up to 24 made, never more than a few ahead
        const tBlokyPredem bloky(24 << 20);
        // the worker's blocks wait among the empty ones until taken
        ASSERT_EQ(pockejNa(prazdnychPred + predem), prazdnychPred + predem);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(tPametPrvku::Stav().Prazdnych, prazdnychPred + predem);
        const int64_t bloku = tPametPrvku::Stav().Bloku;
        // taken by the reading, they are made again
        std::vector<void*> kusy;
        const size_t naBlok = (tPametPrvku::kBlok - 64) / 4000;
        for (size_t i = 0; i < 3 * naBlok; ++i) kusy.push_back(tPametPrvku::Vezmi(kVelikost));
        EXPECT_EQ(pockejNa(prazdnychPred + predem), prazdnychPred + predem);
        EXPECT_GE(tPametPrvku::Stav().Bloku, bloku + 2);
        // up to twice the records' blocks: the rest the reading asks for itself
        for (size_t i = 0; i < 40 * naBlok; ++i) kusy.push_back(tPametPrvku::Vezmi(kVelikost));
        // a block the worker was still making when the reading went on
        // may come late: the reading takes it, and then no more come
        for (int i = 0; i < 5000 && tPametPrvku::Stav().Prazdnych > prazdnychPred; ++i) {
            for (size_t j = 0; j < naBlok; ++j) kusy.push_back(tPametPrvku::Vezmi(kVelikost));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_LE(tPametPrvku::Stav().Prazdnych, prazdnychPred);
        for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
    }
    EXPECT_LE(tPametPrvku::Stav().Prazdnych, tPametPrvku::kPonechatPrazdnych);
    // a small read makes nothing ready
    const int64_t pred = tPametPrvku::Stav().Bloku;
    { const tBlokyPredem bloky(tBlokyPredem::kOdBajtu - 1); }
    EXPECT_EQ(tPametPrvku::Stav().Bloku, pred);
    for (void* k : drzene) tPametPrvku::Vrat(k, 3940);
}

// A large read that finds empty blocks kept from before (a project closed
// before it opened) takes them before the worker makes any: one made beside
// them would be cleared for nothing. Only when fewer than a few are left
// does the worker make more.
TEST(ElementMemory, BlocksKeptFromBeforeAreTakenBeforeTheWorkerMakesAny) {
    tZapnuteBloky zapnute;
    constexpr size_t kVelikost = 3904;  // a size no element has
    const auto blok = [](void* k) { return reinterpret_cast<uintptr_t>(k) / tPametPrvku::kBlok; };
    // what is left to the system taken away: only blocks with their pages kept
    std::vector<void*> drzene;
    while (tPametPrvku::Stav().Uvolnenych > 0) drzene.push_back(tPametPrvku::Vezmi(3940));
    // eight blocks of the size filled and emptied again: kept
    const auto naplnBloky = [&](std::vector<void*>& aKusy, size_t aBloku) {
        std::set<uintptr_t> bloky;
        if (!aKusy.empty()) bloky.insert(blok(aKusy.back()));
        while (bloky.size() <= aBloku) {
            aKusy.push_back(tPametPrvku::Vezmi(kVelikost));
            bloky.insert(blok(aKusy.back()));
        }
    };
    {
        std::vector<void*> kusy;
        naplnBloky(kusy, 8);
        for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
    }
    const int64_t prazdnych = tPametPrvku::Stav().Prazdnych;
    const int64_t predem = int64_t(tBlokyPredem::kNejvicPredem);
    ASSERT_GE(prazdnych, predem + 2);
    const int64_t bloku = tPametPrvku::Stav().Bloku;
    std::vector<void*> kusy;
    {
        const tBlokyPredem bloky(24 << 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(tPametPrvku::Stav().Bloku, bloku) << "made beside the kept ones";
        // the reading takes kept ones till a few are left: still none made
        naplnBloky(kusy, size_t(prazdnych - predem) - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(tPametPrvku::Stav().Bloku, bloku) << "made while a few were still kept";
        // fewer than a few left: then the worker makes them
        naplnBloky(kusy, 2);
        for (int i = 0; i < 5000 && tPametPrvku::Stav().Prazdnych < predem; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_GT(tPametPrvku::Stav().Bloku, bloku);
    }
    for (void* k : kusy) tPametPrvku::Vrat(k, kVelikost);
    for (void* k : drzene) tPametPrvku::Vrat(k, 3940);
}

TEST(ElementMemory, ASizesSecondAndLaterBlocksAreInHugePagesWhereverTheyComeFrom) {
    tZapnuteBloky zapnute;
    // where the system has no huge pages, there is nothing to check
    if (!VelkeStrankyJsou()) GTEST_SKIP() << "no huge pages";
    constexpr size_t kA = 3950, kB = 3920;  // sizes no element has
    const size_t naBlok = (tPametPrvku::kBlok - 64) / 3952;
    const auto blok = [](void* k) { return reinterpret_cast<uintptr_t>(k) / tPametPrvku::kBlok; };
    // B's first block, then A's first and second
    std::vector<void*> b{tPametPrvku::Vezmi(kB)};
    std::vector<void*> a;
    for (size_t i = 0; i <= naBlok; ++i) a.push_back(tPametPrvku::Vezmi(kA));
    ASSERT_NE(blok(a.front()), blok(a.back()));
    EXPECT_TRUE(VeVelkychStrankach(a.back()));
    // A's first block, in the pages it was touched in, goes among the kept
    // empty ones while the second has an object; B takes it as its second
    for (size_t i = 0; i < naBlok; ++i) tPametPrvku::Vrat(a[i], kA);
    const size_t naBlokB = (tPametPrvku::kBlok - 64) / kB;
    while (blok(b.back()) == blok(b.front())) b.push_back(tPametPrvku::Vezmi(kB));
    EXPECT_TRUE(VeVelkychStrankach(b.back()));
    EXPECT_LE(b.size(), naBlokB + 1);
    // and the blocks a large read finds made ready
    {
        const tBlokyPredem bloky(24 << 20);
        for (size_t i = 0; i < 3 * naBlokB; ++i) b.push_back(tPametPrvku::Vezmi(kB));
        EXPECT_TRUE(VeVelkychStrankach(b.back()));
    }
    for (void* k : b) tPametPrvku::Vrat(k, kB);
    tPametPrvku::Vrat(a.back(), kA);
}

TEST(ElementMemory, ASizesFirstBlockTakenWhileALargeReadRunsIsInHugePages) {
    tZapnuteBloky zapnute;
    // where the system has no huge pages, there is nothing to check
    if (!VelkeStrankyJsou()) GTEST_SKIP() << "no huge pages";
    // sizes no element has, each taken once here: their first blocks, at
    // once after the read begins (before its worker has a block ready) and
    // after it made some
    constexpr size_t kPrvni = 3872, kDruha = 3856;
    std::vector<std::pair<void*, size_t>> vzate;
    {
        const tBlokyPredem bloky(24 << 20);
        vzate.emplace_back(tPametPrvku::Vezmi(kPrvni), kPrvni);
        EXPECT_TRUE(VeVelkychStrankach(vzate.back().first));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        vzate.emplace_back(tPametPrvku::Vezmi(kDruha), kDruha);
        EXPECT_TRUE(VeVelkychStrankach(vzate.back().first));
    }
    for (auto [k, velikost] : vzate) tPametPrvku::Vrat(k, velikost);
}

TEST(ElementMemory, HeapMemoryTakenWhileTheBlocksAreMadeReadyKeepsWhatIsWrittenThere) {
    tZapnuteBloky zapnute;
    // the worker makes the pages of the heap's free top present while the
    // reading takes its memory from there and writes into it
    std::vector<std::unique_ptr<uint32_t[]>> kusy;
    {
        const tBlokyPredem bloky(64 << 20);
        for (uint32_t i = 0; i < 20000; ++i) {
            kusy.emplace_back(new uint32_t[64]);
            std::fill_n(kusy.back().get(), 64, i * 2654435761u);
        }
    }
    for (uint32_t i = 0; i < kusy.size(); ++i)
        ASSERT_TRUE(std::all_of(kusy[i].get(), kusy[i].get() + 64, [&](uint32_t v) { return v == i * 2654435761u; }))
            << i;
}

TEST(ElementMemory, TheHeapsFreeTopALargeReadTakesItsPartsFromIsAskedForInHugePages) {
    tZapnuteBloky zapnute;
    if (!VelkeStrankyJsou()) GTEST_SKIP() << "no huge pages";
    NastavHalduProgramu();
    // a free top of some size: a block taken from it and given back
    {
        std::unique_ptr<char[]> velky(new char[size_t(24) << 20]);
        std::memset(velky.get(), 1, 4096);
    }
    const struct mallinfo2 m = mallinfo2();
    const auto konec = reinterpret_cast<uintptr_t>(sbrk(0));
    if (m.keepcost < (size_t(8) << 20) || m.keepcost > konec)
        GTEST_SKIP() << "the heap grows elsewhere (a sanitizer's allocator)";
    // 4 MiB into the top: within a whole 2 MiB piece of the 16 MiB that a
    // read of 64 MiB of records takes its parts from
    const auto* uvnitr = reinterpret_cast<const void*>(konec - m.keepcost + (uintptr_t(4) << 20));
    const tBlokyPredem bloky(64 << 20);
    EXPECT_TRUE(VeVelkychStrankach(uvnitr));
}

TEST(ElementMemory, SlotsTakenAndGivenBackOnSeveralThreadsAtOnceStayApartAndCounted) {
    tZapnuteBloky zapnute;
    constexpr size_t kVelikost = 3990;  // a size no element has
    const int64_t prvkuPred = tPametPrvku::Stav().Prvku;
    constexpr int kVlaken = 4, kKolo = 300, kKol = 20;
    std::vector<std::vector<void*>> drzene(kVlaken);
    std::vector<std::thread> vlakna;
    for (int v = 0; v < kVlaken; ++v)
        vlakna.emplace_back([&, v] {
            for (int k = 0; k < kKol; ++k) {
                std::vector<void*> kusy;
                for (int i = 0; i < kKolo; ++i) {
                    void* p = tPametPrvku::Vezmi(kVelikost);
                    std::memset(p, v + 1, kVelikost);  // a slot given twice is overwritten by the other
                    kusy.push_back(p);
                }
                for (void* p : kusy)
                    if (static_cast<unsigned char*>(p)[0] != v + 1 || static_cast<unsigned char*>(p)[kVelikost - 1] != v + 1)
                        ADD_FAILURE() << "a slot handed out twice";
                // every other slot is kept, the rest goes back while the others take theirs
                for (size_t i = 0; i < kusy.size(); ++i)
                    if (i % 2)
                        tPametPrvku::Vrat(kusy[i], kVelikost);
                    else
                        drzene[size_t(v)].push_back(kusy[i]);
            }
        });
    for (std::thread& t : vlakna) t.join();
    std::set<void*> ruzne;
    for (const auto& d : drzene) ruzne.insert(d.begin(), d.end());
    EXPECT_EQ(ruzne.size(), size_t(kVlaken * kKol * kKolo / 2));
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred + int64_t(ruzne.size()));
    for (void* p : ruzne) tPametPrvku::Vrat(p, kVelikost);
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred);
}

TEST(ElementMemory, ARunOfSlotsTakenByAReadGoesBackWhenItEndsAndNoSlotIsGivenTwice) {
    tZapnuteBloky zapnute;
    constexpr size_t kVelikost = 3990;  // a size no element has
    const size_t naBlok = (tPametPrvku::kBlok - 64) / 4000;
    // the size's block made first (a size keeps its last empty block), also
    // when this test runs alone
    tPametPrvku::Vrat(tPametPrvku::Vezmi(kVelikost), kVelikost);
    // a slot given twice is overwritten by its other holder
    const auto oznac = [](void* p, unsigned char z) { std::memset(p, z, kVelikost); };
    const auto oznaceny = [](const void* p, unsigned char z) {
        const auto* b = static_cast<const unsigned char*>(p);
        return b[0] == z && b[kVelikost / 2] == z && b[kVelikost - 1] == z;
    };
    // vseZpet: everything taken goes back while the read still holds its
    // run, so the blocks' slots in use fall to none again and again
    for (const bool vseZpet : {false, true}) {
        SCOPED_TRACE(vseZpet ? "everything given back" : "some slots kept");
        const int64_t prvkuPred = tPametPrvku::Stav().Prvku;
        const int64_t blokuPred = BlokuTrid();
        std::vector<void*> drzeno;
        {
            // the read (and the worker making blocks ready beside it)
            const tBlokyPredem bloky(64 << 20);
            // other threads take and give back slots of the same size
            // meanwhile, and give back slots the read took
            std::mutex zamek;
            std::vector<void*> kVraceni;
            std::atomic<bool> konec{false};
            constexpr int kVlaken = 3;
            std::vector<std::vector<void*>> drzene(kVlaken);
            std::vector<std::thread> vlakna;
            for (int v = 0; v < kVlaken; ++v)
                vlakna.emplace_back([&, v] {
                    const auto z = static_cast<unsigned char>(v + 2);
                    while (!konec.load()) {
                        std::vector<void*> kusy;
                        for (int i = 0; i < 50; ++i) {
                            kusy.push_back(tPametPrvku::Vezmi(kVelikost));
                            oznac(kusy.back(), z);
                        }
                        std::vector<void*> cizi;
                        {
                            std::lock_guard<std::mutex> l(zamek);
                            cizi.swap(kVraceni);
                        }
                        for (void* p : cizi) tPametPrvku::Vrat(p, kVelikost);
                        for (size_t i = 0; i < kusy.size(); ++i) {
                            if (!oznaceny(kusy[i], z)) ADD_FAILURE() << "a slot handed out twice";
                            // a few blocks' worth kept at most: on a busy core these
                            // threads go round far more often than the read
                            if (!vseZpet && i % 4 == 0 && drzene[size_t(v)].size() < 2 * naBlok)
                                drzene[size_t(v)].push_back(kusy[i]);
                            else
                                tPametPrvku::Vrat(kusy[i], kVelikost);
                        }
                    }
                });
            std::vector<void*> ctene, davka;
            for (size_t i = 0; i < 6 * naBlok; ++i) {
                davka.push_back(tPametPrvku::Vezmi(kVelikost));
                oznac(davka.back(), 1);
                if (davka.size() < 32) continue;
                std::this_thread::yield();
                for (size_t k = 0; k < davka.size(); ++k) {
                    if (!oznaceny(davka[k], 1)) ADD_FAILURE() << "a slot of the read handed out twice";
                    if (k % 3 == 0) {
                        // freed on this thread (an element whose record failed) ...
                        tPametPrvku::Vrat(davka[k], kVelikost);
                    } else if (k % 3 == 1 || vseZpet) {
                        // ... or on another one (an undo step of another list)
                        std::lock_guard<std::mutex> l(zamek);
                        kVraceni.push_back(davka[k]);
                    } else {
                        ctene.push_back(davka[k]);
                    }
                }
                davka.clear();
                // the others give back what this one gave them before it goes on
                for (bool prazdne = false; !prazdne; std::this_thread::yield()) {
                    std::lock_guard<std::mutex> l(zamek);
                    prazdne = kVraceni.empty();
                }
            }
            konec = true;
            for (std::thread& t : vlakna) t.join();
            for (void* p : kVraceni) tPametPrvku::Vrat(p, kVelikost);
            for (void* p : davka) tPametPrvku::Vrat(p, kVelikost);
            for (void* p : ctene)
                if (!oznaceny(p, 1)) ADD_FAILURE() << "a slot of the read handed out twice";
            drzeno = ctene;
            for (const auto& d : drzene) drzeno.insert(drzeno.end(), d.begin(), d.end());
        }
        // once the read ended, only the slots held are counted
        const std::set<void*> ruzne(drzeno.begin(), drzeno.end());
        EXPECT_EQ(ruzne.size(), drzeno.size());
        EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred + int64_t(ruzne.size()));
        // the slots left of the runs are handed out again after the read
        std::vector<void*> dalsi;
        for (size_t i = 0; i < naBlok; ++i) {
            dalsi.push_back(tPametPrvku::Vezmi(kVelikost));
            EXPECT_EQ(ruzne.count(dalsi.back()), 0u);
        }
        for (void* p : dalsi) tPametPrvku::Vrat(p, kVelikost);
        for (void* p : ruzne) tPametPrvku::Vrat(p, kVelikost);
        EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred);
        EXPECT_EQ(BlokuTrid(), blokuPred);
    }
}

TEST(ElementMemory, AReadWithinAReadKeepsTheOuterRunAndWhatNeitherTookIsTheBlocksAgain) {
    tZapnuteBloky zapnute;
    // a size no element has, whose block has all its slots back: it hands
    // out from its start (the slot taken and given back first makes the
    // block, also when this test runs alone)
    constexpr size_t kVelikost = 3990, kSlot = 4000;
    tPametPrvku::Vrat(tPametPrvku::Vezmi(kVelikost), kVelikost);
    const int64_t prvkuPred = tPametPrvku::Stav().Prvku;
    const int64_t blokuPred = BlokuTrid();
    char* prvni = nullptr;
    char* treti = nullptr;
    {
        const tBlokyPredem bloky(tBlokyPredem::kOdBajtu);
        prvni = static_cast<char*>(tPametPrvku::Vezmi(kVelikost));
        {
            const tBlokyPredem vnitrni(tBlokyPredem::kOdBajtu);
            void* p = tPametPrvku::Vezmi(kVelikost);
            EXPECT_EQ(static_cast<char*>(p), prvni + kSlot);
            tPametPrvku::Vrat(p, kVelikost);
        }
        // still the outer read's run, not the slot given back
        treti = static_cast<char*>(tPametPrvku::Vezmi(kVelikost));
        EXPECT_EQ(treti, prvni + 2 * kSlot);
    }
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred + 2);
    // after the read: the slot given back, then the rest of the run
    void* a = tPametPrvku::Vezmi(kVelikost);
    void* b = tPametPrvku::Vezmi(kVelikost);
    EXPECT_EQ(a, prvni + kSlot);
    EXPECT_EQ(b, prvni + 3 * kSlot);
    for (void* k : {a, b, static_cast<void*>(prvni), static_cast<void*>(treti)}) tPametPrvku::Vrat(k, kVelikost);
    EXPECT_EQ(tPametPrvku::Stav().Prvku, prvkuPred);
    EXPECT_EQ(BlokuTrid(), blokuPred);
}

namespace {

class ElementMemoryOfAProject : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
        fPred = tPametPrvku::Stav();
        fP = std::make_unique<tProjekt>();
        for (double x : {1.0, 2.0, 3.0}) {
            tPrvekPudorysu* b = x == 2.0 ? static_cast<tPrvekPudorysu*>(new tTestLomenice(fP.get()))
                                         : new tTestBod(fP.get());
            b->X = x;
            bool ok = false;
            fP->PridejPrvek(&fP->VsechnyPrvky, b, true, ok);
        }
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }

    std::vector<double> Xs() const {
        std::vector<double> r;
        for (const tObjektQv* p : fP->VsechnyPrvky) r.push_back(p->GetX());
        return r;
    }
    bool VseZBloku() const {
        return std::all_of(fP->VsechnyPrvky.begin(), fP->VsechnyPrvky.end(),
                           [](const tObjektQv* p) { return tPametPrvku::ZBloku(p); });
    }

    tZapnuteBloky fZapnute;
    tTestElementTypes fTypy;
    tPametPrvku::tStav fPred;
    std::unique_ptr<tProjekt> fP;
};

}  // namespace

TEST_F(ElementMemoryOfAProject, DeleteUndoRedoAndCopiesTakeAndGiveBackTheirSlots) {
    ASSERT_TRUE(VseZBloku());
    tVyber smazat(fP.get(), nullptr, nullptr);
    smazat.Add(fP->VsechnyPrvky[0], false);
    smazat.Add(fP->VsechnyPrvky[1], false);
    fP->UndoProjektu().Backup(fP->StavPudorysu(), &smazat, nullptr, false);
    fP->VsechnyPrvky.RemoveItemsInList(&smazat);
    smazat.FreeObjectsAndClear();
    ASSERT_EQ(Xs(), (std::vector<double>{3}));

    for (int i = 0; i < 3; ++i) {
        fP->UndoProjektu().Undo(fP->StavPudorysu());
        ASSERT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
        EXPECT_TRUE(VseZBloku());
        fP->UndoProjektu().Redo(fP->StavPudorysu());
        ASSERT_EQ(Xs(), (std::vector<double>{3}));
    }
    fP->UndoProjektu().Undo(fP->StavPudorysu());

    // the copies through the list's record (the clipboard's, duplication's)
    tVyber kopie(fP.get(), nullptr, nullptr);
    kopie.Assign(&fP->VsechnyPrvky);
    ASSERT_EQ(kopie.Count(), 3);
    for (const tObjektQv* p : kopie) EXPECT_TRUE(tPametPrvku::ZBloku(p));
    EXPECT_DOUBLE_EQ(kopie[1]->GetX(), 2);
    kopie.FreeObjectsAndClear();

    // the project's own and its undo records' elements all go back
    fP.reset();
    EXPECT_EQ(tPametPrvku::Stav().Prvku, fPred.Prvku);
}
