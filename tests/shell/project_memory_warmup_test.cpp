// The memory made ready for the plans on the command line: the pages of a
// range are provided without a change of what they hold (a page the main
// thread wrote meanwhile keeps it), a stop is heard, a range that is not
// mapped is refused; the heap is grown by what the files will take (two and
// a half times their size, at most the limit) and the memory the start then
// takes from it needs no page of its own from the system; a worker's own
// heap likewise.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "platform/heap_settings.h"
#include "shell/project_memory_warmup.h"

namespace {

/// Pages of the range that are resident.
size_t Rezidentnich(void* aOd, size_t aBajtu) {
    const size_t strana = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> v((aBajtu + strana - 1) / strana);
    if (mincore(aOd, aBajtu, v.data()) != 0) return 0;
    size_t n = 0;
    for (unsigned char c : v) n += c & 1;
    return n;
}

long MensichVypadku() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt;
}

TEST(ProjectMemoryWarmup, ProvidesPagesAndKeepsTheirContent) {
    const size_t strana = size_t(sysconf(_SC_PAGESIZE));
    const size_t bajtu = 64 * strana;
    auto* m = static_cast<unsigned char*>(mmap(nullptr, bajtu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(m, MAP_FAILED);
    std::memset(m + 5 * strana + 7, 0xA5, 3 * strana);  // written before: kept
    std::atomic<bool> konec{false};
    if (!PripravStranky(m, bajtu, konec)) GTEST_SKIP() << "the system provides no pages on request";
    EXPECT_EQ(Rezidentnich(m, bajtu), 64u);
    for (size_t i = 0; i < bajtu; ++i)
        ASSERT_EQ(m[i], i >= 5 * strana + 7 && i < 8 * strana + 7 ? 0xA5 : 0) << i;

    // a stop before the first step provides nothing; what is not mapped is refused
    munmap(m, bajtu);
    m = static_cast<unsigned char*>(mmap(nullptr, bajtu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    konec = true;
    EXPECT_TRUE(PripravStranky(m, bajtu, konec));
    EXPECT_EQ(Rezidentnich(m, bajtu), 0u);
    munmap(m, bajtu);
    konec = false;
    EXPECT_FALSE(PripravStranky(m, bajtu, konec));
}

TEST(ProjectMemoryWarmup, RangeOfTheBlocksTakenOneAfterTheOther) {
    constexpr size_t kus = size_t(8) << 20, hlava = 16;
    const uintptr_t z = uintptr_t(1) << 28;  // within a 32-bit address space too
    auto at = [](uintptr_t a) { return reinterpret_cast<void*>(a); };
    struct tPripad {
        const char* Co;
        std::vector<void*> Kusy;
        std::pair<uintptr_t, uintptr_t> Rozsah;
    };
    const uintptr_t b = z + kus + hlava, c = b + kus + 96;  // another thread's small block before c
    const tPripad pripady[] = {
        {"none", {}, {0, 0}},
        {"one", {at(z)}, {z, z + kus}},
        {"headers between", {at(z), at(b), at(b + kus + hlava)}, {z, b + 2 * kus + hlava}},
        {"small blocks of others between", {at(z), at(b), at(c)}, {z, c + kus}},
        {"a gap up to the limit", {at(z), at(z + kus + kMezeraBloku)}, {z, z + 2 * kus + kMezeraBloku}},
        {"a wider gap", {at(z), at(z + kus + kMezeraBloku + 1)}, {0, 0}},
        {"one below the one before", {at(b), at(z)}, {0, 0}},
        {"overlapping", {at(z), at(z + kus - 1)}, {0, 0}},
        {"one missing", {at(z), nullptr, at(b)}, {0, 0}},
    };
    for (const tPripad& p : pripady) EXPECT_EQ(RozsahBloku(p.Kusy, kus), p.Rozsah) << p.Co;
}

TEST(ProjectMemoryWarmup, EstimateFromTheFiles) {
    QTemporaryDir d;
    const QString a = d.filePath("a.prj"), b = d.filePath("b.prj");
    for (const auto& [soubor, velikost] : {std::pair{a, 1000}, std::pair{b, 234}}) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(velikost, 'x'));
    }
    struct tPripad {
        QStringList Soubory;
        int64_t Bajtu;
    };
    for (const tPripad& p : {tPripad{{}, 0}, tPripad{{a}, 2500}, tPripad{{a, b}, 3085},
                             tPripad{{a, d.filePath("chybi.prj"), d.path()}, 2500}})
        EXPECT_EQ(PametProNacteni(p.Soubory), p.Bajtu) << p.Soubory.join(' ').toStdString();
    const tPametProProjekty nic(0);
    EXPECT_EQ(nic.Pripraveno(), 0);
}

/// Grows the main heap, or the calling thread's own one, and checks that the
/// blocks taken next need almost no page of their own; false when the heap
/// grows elsewhere (a sanitizer's allocator).
bool HaldaPripravena(bool aVlakna) {
    std::optional<tPametProProjekty> pamet;
    if (aVlakna)
        pamet.emplace(int64_t(24) << 20, tPametProProjekty::tHaldaVlakna{});
    else
        pamet.emplace(int64_t(24) << 20);
    if (pamet->Pripraveno() == 0) return false;
    EXPECT_GE(pamet->Pripraveno(), int64_t(24) << 20);
    EXPECT_LE(pamet->Pripraveno(), tPametProProjekty::kNejvic + (int64_t(8) << 20));
    pamet->Pockej();
    // the blocks the reading takes come from the ready top: almost no page to wait for
    const long pred = MensichVypadku();
    std::vector<std::unique_ptr<char[]>> bloky;
    for (int i = 0; i < 16 * 1024; ++i) {
        bloky.emplace_back(new char[1000]);
        std::memset(bloky.back().get(), 1, 1000);
    }
    EXPECT_LT(MensichVypadku() - pred, 400);  // 4000 pages without the warm-up
    return true;
}

TEST(ProjectMemoryWarmup, HeapGrownAndItsPagesReady) {
    NastavHalduProgramu();
    if (!HaldaPripravena(false)) GTEST_SKIP() << "the heap grows elsewhere (a sanitizer's allocator)";
    const tPametProProjekty mnoho(int64_t(1) << 40);
    EXPECT_LE(mnoho.Pripraveno(), tPametProProjekty::kNejvic + (int64_t(8) << 20));
}

TEST(ProjectMemoryWarmup, AWorkersOwnHeapWhosePagesAnotherThreadProvides) {
    NastavHalduProgramu();
    // the worker grows its heap without a helper; this thread provides the
    // pages, as the main thread does while it waits for a reading
    std::atomic<char*> od{nullptr};
    std::atomic<int64_t> bajtu{0};
    std::atomic<bool> narostla{false}, pripraveno{false}, konec{false};
    long vypadky = -1;
    std::thread pracovnik([&] {
        const tPametProProjekty pamet(int64_t(24) << 20, tPametProProjekty::tHaldaVlakna{false});
        bajtu = pamet.Pripraveno();
        od = pamet.Od();
        narostla = true;
        while (!pripraveno) std::this_thread::yield();
        if (bajtu == 0) return;
        const long pred = MensichVypadku();
        std::vector<std::unique_ptr<char[]>> bloky;
        for (int i = 0; i < 16 * 1024; ++i) {
            bloky.emplace_back(new char[1000]);
            std::memset(bloky.back().get(), 1, 1000);
        }
        vypadky = MensichVypadku() - pred;
    });
    while (!narostla) std::this_thread::yield();
    if (bajtu > 0) {
        EXPECT_TRUE(PripravStranky(od, size_t(bajtu), konec));
    }
    pripraveno = true;
    pracovnik.join();
    if (bajtu == 0) GTEST_SKIP() << "the heap grows elsewhere (a sanitizer's allocator)";
    EXPECT_GE(bajtu, int64_t(24) << 20);
    EXPECT_LT(vypadky, 400);  // 4000 pages without them
}

TEST(ProjectMemoryWarmup, AWorkersOwnHeapGrownAndItsPagesReady) {
    NastavHalduProgramu();
    bool pripravena = false;
    int64_t mnoho = 0;
    std::thread([&] {
        pripravena = HaldaPripravena(true);
        mnoho = tPametProProjekty(int64_t(1) << 40, tPametProProjekty::tHaldaVlakna{}).Pripraveno();
    }).join();
    if (!pripravena) GTEST_SKIP() << "the heap grows elsewhere (a sanitizer's allocator)";
    EXPECT_LE(mnoho, tPametProProjekty::kNejvicVlakna + (int64_t(8) << 20));
}

}  // namespace
