#include "document/element_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "document/element_memory_ahead.h"

#include "core/background_threads.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FLORVANE_POOL_ASAN 1
#endif

namespace {

constexpr size_t kZrnitost = 16;
constexpr size_t kTrid = tPametPrvku::kNejvetsiPrvek / kZrnitost;

struct tTrida;

/// The head of a block, at its start; the slots follow it.
struct alignas(64) tBlok {
    tTrida* trida = nullptr;
    /// In the class's list of blocks with room.
    tBlok* dalsi = nullptr;
    tBlok* predchozi = nullptr;
    bool vSeznamu = false;
    /// Freed slots, each holding the next one's address.
    void* volne = nullptr;
    /// Where the part never handed out starts.
    char* neprideleno = nullptr;
    uint32_t zivych = 0;
    /// Asked for in huge pages (once: the call waits for the address space).
    bool velke = false;

    char* Zacatek() { return reinterpret_cast<char*>(this) + sizeof(tBlok); }
    char* Konec() { return reinterpret_cast<char*>(this) + tPametPrvku::kBlok; }
};
static_assert(sizeof(tBlok) % kZrnitost == 0);

/// The lock of a size: held only for the few stores of taking or giving
/// back a slot, and almost never contended (one thread reads a project at a
/// time), where a mutex's calls cost more than the work they guard.
class tZamekTridy {
public:
    void lock() noexcept {
        while (fDrzen.exchange(true, std::memory_order_acquire))
            for (int i = 0; fDrzen.load(std::memory_order_relaxed); ++i) {
                if (i < 64)
                    Pockej();
                else
                    std::this_thread::yield();  // the holder may wait for its processor
            }
    }
    void unlock() noexcept { fDrzen.store(false, std::memory_order_release); }

private:
    static void Pockej() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    std::atomic<bool> fDrzen{false};
};

/// The objects of one rounded size.
struct tTrida {
    tZamekTridy zamek;
    size_t velikost = 0;
    /// Blocks with a free slot or room at their end, the last used first.
    tBlok* sMistem = nullptr;
    int64_t bloku = 0;
    int64_t zivych = 0;
};

// Made once and never destroyed: elements of program-wide objects are freed
// after the static objects are gone.
std::array<tTrida, kTrid>& Tridy() {
    static std::array<tTrida, kTrid>* t = [] {
        auto* a = new std::array<tTrida, kTrid>;
        for (size_t i = 0; i < kTrid; ++i) (*a)[i].velikost = (i + 1) * kZrnitost;
        return a;
    }();
    return *t;
}

#ifdef FLORVANE_POOL_ASAN
std::atomic<bool> gPovoleno{false};
#else
std::atomic<bool> gPovoleno{true};
#endif

// ---- which addresses are blocks: one bit per 2 MiB of the address space ----

constexpr uint64_t kAdresnichBitu = sizeof(void*) == 8 ? 47 : 32;
constexpr uint64_t kBloku = (uint64_t(1) << kAdresnichBitu) / tPametPrvku::kBlok;
constexpr uint64_t kSlov = kBloku / 64;

/// The bits, mapped at first use (pages of it no block lies in are never
/// written, so they take no memory).
std::atomic<uint64_t>* Mapa() {
    static std::atomic<uint64_t>* m = [] {
        void* p = mmap(nullptr, kSlov * sizeof(uint64_t), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<std::atomic<uint64_t>*>(p);
    }();
    return m;
}

void Oznac(const void* aBlok, bool aAno) {
    const uint64_t i = uint64_t(reinterpret_cast<uintptr_t>(aBlok)) / tPametPrvku::kBlok;
    const uint64_t bit = uint64_t(1) << (i % 64);
    if (aAno)
        Mapa()[i / 64].fetch_or(bit, std::memory_order_release);
    else
        Mapa()[i / 64].fetch_and(~bit, std::memory_order_release);
}

// ---- the blocks themselves ----

/// An empty block as it is kept: its address, its lowest bit set when its
/// pages were asked for in huge pages (a block's address is a multiple of
/// its size, its low bits are free).
class tPrazdny {
public:
    tPrazdny(void* aBlok, bool aVelke) : fAdresa(reinterpret_cast<uintptr_t>(aBlok) | uintptr_t(aVelke)) {}
    void* Blok() const { return reinterpret_cast<void*>(fAdresa & ~uintptr_t(1)); }
    bool Velke() const { return (fAdresa & 1) != 0; }

private:
    uintptr_t fAdresa;
};

/// Empty blocks kept for reuse, and those made ready ahead of a large read.
struct tPrazdne {
    std::mutex zamek;
    std::vector<tPrazdny> bloky;
    /// How many are kept: the usual ones and those being made ready ahead.
    size_t nejvic = tPametPrvku::kPonechatPrazdnych;
    /// Empty blocks kept besides those, their pages left to the system
    /// (MADV_FREE): present until it needs the memory, and then cleared
    /// again at their next touch. Taken before any other.
    std::vector<tPrazdny> uvolnene;
    /// Workers making blocks ready, told when a block is taken.
    int pripravujicich = 0;
    /// While they work: blocks they mapped at once and asked for in huge
    /// pages, their pages not asked for yet (no memory taken), from which
    /// they take the next one to make ready, and a reading that finds no
    /// block ready its next one, without a call to the system.
    char* namapovane = nullptr;
    size_t namapovanych = 0;
    /// Blocks a reading took of those mapped, ever: they count against what
    /// the workers make ready, so that none makes blocks nobody takes.
    size_t vzatoZMapy = 0;
    std::condition_variable vzato;
};
tPrazdne& Prazdne() {
    static tPrazdne* p = new tPrazdne;
    return *p;
}

void Zakryj(void* aOd, size_t aBajtu) {
#ifdef FLORVANE_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(aOd, aBajtu);
#else
    (void)aOd;
    (void)aBajtu;
#endif
}
void Odkryj(void* aOd, size_t aBajtu) {
#ifdef FLORVANE_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(aOd, aBajtu);
#else
    (void)aOd;
    (void)aBajtu;
#endif
}

/// aBloku blocks of ours one after the other from aOd back to the system.
void VratSystemu(void* aOd, size_t aBloku = 1) {
    Odkryj(aOd, aBloku * tPametPrvku::kBlok);  // whatever the system maps here next is not ours
    for (size_t i = 0; i < aBloku; ++i) Oznac(static_cast<char*>(aOd) + i * tPametPrvku::kBlok, false);
    munmap(aOd, aBloku * tPametPrvku::kBlok);
}

/// aBloku new blocks of 2 MiB one after the other from an address that is a
/// multiple of their size, or nil. In one mapping: each call to the system
/// that maps or unmaps waits for the whole address space (the page faults
/// of the other threads, a worker making pages present), so a worker asks
/// for many blocks at once.
void* MapujBloky(size_t aBloku) {
    if (!Mapa() || aBloku == 0) return nullptr;
    const size_t bajtu = aBloku * tPametPrvku::kBlok;
    const size_t n = bajtu + tPametPrvku::kBlok;
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    const uintptr_t zarovnano = (a + tPametPrvku::kBlok - 1) & ~uintptr_t(tPametPrvku::kBlok - 1);
    if (zarovnano > a) munmap(p, zarovnano - a);
    if (a + n > zarovnano + bajtu) munmap(reinterpret_cast<void*>(zarovnano + bajtu), a + n - zarovnano - bajtu);
    if (uint64_t(zarovnano + bajtu - 1) / tPametPrvku::kBlok >= kBloku) {  // beyond the bits: not blocks
        munmap(reinterpret_cast<void*>(zarovnano), bajtu);
        return nullptr;
    }
    for (size_t i = 0; i < aBloku; ++i) Oznac(reinterpret_cast<void*>(zarovnano + i * tPametPrvku::kBlok), true);
    return reinterpret_cast<void*>(zarovnano);
}

/// A block for the class, its head made; nil when the system has no memory.
/// Called with the class locked.
/// The memory of a block to come, and whether it is in huge pages.
struct tPametBloku {
    void* m = nullptr;
    bool velke = false;
};

/// Memory for a new block of a size (aPrvni: the size's first), its first
/// page present: a kept block, one made ready or the next mapped one, else
/// one mapped now. Takes no size's lock (the first touch of a block in
/// huge pages clears all of them).
tPametBloku PametNovehoBloku(bool aPrvni) {
    void* m = nullptr;
    bool velke = false;
    // During a large read (a worker makes blocks ready for it) a size's first
    // block is likely to fill too: huge pages then, as for the others.
    bool velkeCteni = false;
    {
        tPrazdne& p = Prazdne();
        bool rict = false;
        {
            std::lock_guard<std::mutex> l(p.zamek);
            velkeCteni = p.pripravujicich > 0;
            if (!p.uvolnene.empty()) {
                // what the worker counts as ready ahead changes too
                m = p.uvolnene.back().Blok();
                velke = p.uvolnene.back().Velke();
                p.uvolnene.pop_back();
                rict = p.pripravujicich > 0;
            } else if (!p.bloky.empty()) {
                m = p.bloky.back().Blok();
                velke = p.bloky.back().Velke();
                p.bloky.pop_back();
                rict = p.pripravujicich > 0;
            } else if (p.namapovanych > 0 && (!aPrvni || velkeCteni)) {
                // in huge pages: not a size's first block outside a large
                // read, which a size with few objects touches a page or two of
                m = p.namapovane;
                velke = true;
                p.namapovane += tPametPrvku::kBlok;
                --p.namapovanych;
                ++p.vzatoZMapy;
            }
        }
        if (rict) p.vzato.notify_all();
    }
    if (!m) m = MapujBloky(1);
    if (!m) return {};
    // The first block of a size is what a small project or a few copies
    // take: pages as they are touched. A size with more, and any size while
    // a large read runs, takes huge pages, asked for once per block: the
    // blocks made ready ahead of a read have them already, and the call
    // would wait for the worker making the next ones.
    if ((!aPrvni || velkeCteni) && !velke) velke = madvise(m, tPametPrvku::kBlok, MADV_HUGEPAGE) == 0;
    Odkryj(m, sizeof(tBlok));
    *static_cast<volatile char*>(m) = 0;
    return {m, velke};
}

/// The block in that memory, of the size (called with its lock).
tBlok* ZalozBlok(tTrida& t, tPametBloku aPamet) {
    tBlok* b = new (aPamet.m) tBlok;
    b->velke = aPamet.velke;
    b->trida = &t;
    b->neprideleno = b->Zacatek();
    Zakryj(b->Zacatek(), size_t(b->Konec() - b->Zacatek()));
    ++t.bloku;
    return b;
}

tBlok* NovyBlok(tTrida& t) {
    const tPametBloku m = PametNovehoBloku(t.bloku == 0);
    return m.m ? ZalozBlok(t, m) : nullptr;
}

/// An empty block beyond the kept ones: kept with its pages left to the
/// system while there is room for it, else given back. Its pages are left
/// before it is among the kept, where another thread may take it at once.
void OdlozNeboVrat(void* aBlok, bool aVelke) {
    tPrazdne& p = Prazdne();
    bool odlozit = false;
    {
        std::lock_guard<std::mutex> l(p.zamek);
        odlozit = p.uvolnene.size() < size_t(tPametPrvku::kPonechatUvolnenych);
    }
#ifdef MADV_FREE
    if (odlozit && madvise(aBlok, tPametPrvku::kBlok, MADV_FREE) == 0) {
        std::lock_guard<std::mutex> l(p.zamek);
        // room for all at once, so that keeping one never allocates (a
        // free does not throw)
        try {
            if (p.uvolnene.capacity() == 0) p.uvolnene.reserve(size_t(tPametPrvku::kPonechatUvolnenych));
        } catch (const std::bad_alloc&) {
        }
        if (p.uvolnene.size() < std::min(p.uvolnene.capacity(), size_t(tPametPrvku::kPonechatUvolnenych))) {
            Zakryj(aBlok, tPametPrvku::kBlok);
            p.uvolnene.emplace_back(aBlok, aVelke);
            return;
        }
    }
#else
    (void)odlozit;
    (void)aVelke;
#endif
    VratSystemu(aBlok);
}

/// Gives back a block none of whose slots is in use, out of its class.
void UvolniBlok(tBlok* b) {
    const bool velke = b->velke;
    b->~tBlok();
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        if (p.bloky.size() < p.nejvic) {
            Zakryj(b, tPametPrvku::kBlok);
            p.bloky.emplace_back(b, velke);
            return;
        }
    }
    OdlozNeboVrat(b, velke);
}

void Pridej(tTrida& t, tBlok* b) {
    b->predchozi = nullptr;
    b->dalsi = t.sMistem;
    if (t.sMistem) t.sMistem->predchozi = b;
    t.sMistem = b;
    b->vSeznamu = true;
}

void Odeber(tTrida& t, tBlok* b) {
    if (b->predchozi)
        b->predchozi->dalsi = b->dalsi;
    else
        t.sMistem = b->dalsi;
    if (b->dalsi) b->dalsi->predchozi = b->predchozi;
    b->dalsi = b->predchozi = nullptr;
    b->vSeznamu = false;
}

bool Plny(const tTrida& t, tBlok* b) { return !b->volne && b->neprideleno + t.velikost > b->Konec(); }

/// A slot of the class, nil when no block can be had. Called with it locked.
void* Pridel(tTrida& t) {
    tBlok* b = t.sMistem;
    if (!b) {
        b = NovyBlok(t);
        if (!b) return nullptr;
        Pridej(t, b);
    }
    void* p;
    if (b->volne) {
        p = b->volne;
        Odkryj(p, t.velikost);
        b->volne = *static_cast<void**>(p);
    } else {
        p = b->neprideleno;
        Odkryj(p, t.velikost);
        b->neprideleno += t.velikost;
    }
    ++b->zivych;
    ++t.zivych;
    if (Plny(t, b)) Odeber(t, b);
    return p;
}

/// What a block does once one of its slots has been given back (the slot
/// already on its free list or its never handed out part, the counts
/// lowered): back into the list of blocks with room, and when nothing in it
/// is in use any more, out of its class, unless it is the class's last
/// block, which starts again. The block to give back, or nil. Called with
/// the class locked.
tBlok* PoVraceni(tTrida& t, tBlok* b) {
    if (!b->vSeznamu) Pridej(t, b);
    if (b->zivych != 0) return nullptr;
    if (t.sMistem != b || b->dalsi) {
        // another block has room: this one goes
        Odeber(t, b);
        --t.bloku;
        return b;
    }
    b->volne = nullptr;
    b->neprideleno = b->Zacatek();
    return nullptr;
}

// ---- the reading thread's runs of slots ----
//
// A large read takes its elements one after the other on one thread, and
// a locked exchange for each of a million of them was a good part of what
// taking a slot cost. While a read runs (tBlokyPredem), its thread takes
// the never handed out part of a block a run of slots at a time, under the
// class's lock once, and hands the run out on its own. Why that is safe:
// - the run is counted in the block and in the class (zivych) when it is
//   taken, as if all of it were handed out: a free on another thread
//   never sees the block empty while a run of it is held, so the block is
//   neither given back nor started again under the run;
// - a free on another thread only writes the block's free list and
//   counts, under the lock; the run lies beyond neprideleno, which nobody
//   else hands out, and only the thread holding it reads its cursor (it
//   is that thread's own);
// - the worker that makes blocks ready never touches a class or a block
//   in use: it only adds to the kept empty blocks, under their own lock;
// - when the read ends, what is left of each run goes back under the lock:
//   the block's never handed out part is moved back when the run is still
//   its end, else the slots go on its free list; the counts are lowered and
//   the block is treated as after any free.
// Other threads take their slots as ever, one at a time under the lock.

/// Slots of a run taken at once.
constexpr size_t kBehSlotu = 128;

struct tBeh {
    char* od = nullptr;
    char* po = nullptr;
};

/// The runs of the thread's read, one per size; nil outside a read.
struct tBehyCteni {
    std::array<tBeh, kTrid> behy{};
    /// The sizes with a run, each once.
    std::vector<uint16_t> tridy;
};
thread_local tBehyCteni* gBehyVlakna = nullptr;

/// A slot from the thread's run of the class, nil when no run can be had.
void* ZBehu(tBehyCteni& aBehy, size_t aTrida) {
    tBeh& r = aBehy.behy[aTrida];
    const size_t velikost = (aTrida + 1) * kZrnitost;
    if (r.od == r.po) {
        tTrida& t = Tridy()[aTrida];
        std::unique_lock<tZamekTridy> l(t.zamek);
        if (!t.sMistem) {
            // A new block is made ready without the size's lock: another
            // thread of the read takes its slots of the size meanwhile
            // instead of waiting for the block's first page.
            const bool prvni = t.bloku == 0;
            l.unlock();
            const tPametBloku m = PametNovehoBloku(prvni);
            l.lock();
            if (m.m) Pridej(t, ZalozBlok(t, m));
        }
        tBlok* b = t.sMistem;
        if (!b || b->volne) return Pridel(t);  // freed slots first, one at a time
        const size_t slotu = std::min(kBehSlotu, size_t(b->Konec() - b->neprideleno) / t.velikost);
        if (slotu < 2) return Pridel(t);
        if (!r.od) aBehy.tridy.push_back(uint16_t(aTrida));
        r.od = b->neprideleno;
        r.po = r.od + slotu * t.velikost;
        b->neprideleno = r.po;
        b->zivych += uint32_t(slotu);
        t.zivych += int64_t(slotu);
        if (Plny(t, b)) Odeber(t, b);
    }
    void* p = r.od;
    r.od += velikost;
    // The run's next slot into the cache now, while this element is built
    // and read: a read writes each new element whole at once, and its slot
    // is memory that no one has touched since its page was made present.
    if (r.od != r.po)
        for (size_t k = 0; k < velikost; k += 64) __builtin_prefetch(r.od + k, 1, 3);
    Odkryj(p, velikost);
    return p;
}

/// What is left of a run back to its block.
void VratBeh(tTrida& t, tBeh& r) {
    if (!r.od || r.od == r.po) return;
    tBlok* b = reinterpret_cast<tBlok*>(reinterpret_cast<uintptr_t>(r.od) & ~uintptr_t(tPametPrvku::kBlok - 1));
    const uint32_t slotu = uint32_t(size_t(r.po - r.od) / t.velikost);
    tBlok* uvolnit = nullptr;
    {
        std::lock_guard<tZamekTridy> l(t.zamek);
        if (b->neprideleno == r.po) {
            b->neprideleno = r.od;
        } else {
            for (char* s = r.od; s != r.po; s += t.velikost) {
                Odkryj(s, sizeof(void*));
                *reinterpret_cast<void**>(s) = b->volne;
                b->volne = s;
                Zakryj(s, t.velikost);
            }
        }
        b->zivych -= slotu;
        t.zivych -= int64_t(slotu);
        uvolnit = PoVraceni(t, b);
    }
    r = {};
    if (uvolnit) UvolniBlok(uvolnit);
}

/// Runs for the calling thread from now on; false when it has them already
/// (a read within a read) or no memory for them.
bool ZacniBehy() {
    if (gBehyVlakna) return false;
    try {
        auto* b = new tBehyCteni;
        b->tridy.reserve(kTrid);
        gBehyVlakna = b;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

/// The calling thread's runs back to their blocks; its slots one at a time again.
void UkonciBehy() {
    tBehyCteni* b = std::exchange(gBehyVlakna, nullptr);
    if (!b) return;
    for (uint16_t i : b->tridy) VratBeh(Tridy()[i], b->behy[i]);
    delete b;
}

}  // namespace

tBehySlotu::tBehySlotu() : fBehy(tPametPrvku::Povoleno() && ZacniBehy()) {}

tBehySlotu::~tBehySlotu() {
    if (fBehy) UkonciBehy();
}

void* tPametPrvku::Vezmi(size_t aVelikost) {
    if (aVelikost == 0) aVelikost = 1;
    if (aVelikost <= kNejvetsiPrvek && gPovoleno.load(std::memory_order_relaxed)) {
        const size_t i = (aVelikost - 1) / kZrnitost;
        if (tBehyCteni* behy = gBehyVlakna) {
            if (void* p = ZBehu(*behy, i)) return p;
        } else {
            tTrida& t = Tridy()[i];
            std::lock_guard<tZamekTridy> l(t.zamek);
            if (void* p = Pridel(t)) return p;
        }
    }
    return ::operator new(aVelikost);
}

void tPametPrvku::Vrat(void* aKus, size_t aVelikost) noexcept {
    if (!aKus) return;
    if (aVelikost > kNejvetsiPrvek || !ZBloku(aKus)) {
        ::operator delete(aKus);
        return;
    }
    tBlok* b = reinterpret_cast<tBlok*>(reinterpret_cast<uintptr_t>(aKus) & ~uintptr_t(kBlok - 1));
    tTrida& t = *b->trida;
    tBlok* uvolnit = nullptr;
    {
        std::lock_guard<tZamekTridy> l(t.zamek);
        *static_cast<void**>(aKus) = b->volne;
        b->volne = aKus;
        Zakryj(aKus, t.velikost);
        --b->zivych;
        --t.zivych;
        uvolnit = PoVraceni(t, b);
    }
    if (uvolnit) UvolniBlok(uvolnit);
}

bool tPametPrvku::ZBloku(const void* aKus) {
    const uint64_t i = uint64_t(reinterpret_cast<uintptr_t>(aKus)) / kBlok;
    if (i >= kBloku) return false;
    std::atomic<uint64_t>* m = Mapa();
    return m && (m[i / 64].load(std::memory_order_acquire) >> (i % 64) & 1) != 0;
}

tPametPrvku::tStav tPametPrvku::Stav() {
    tStav s;
    for (tTrida& t : Tridy()) {
        std::lock_guard<tZamekTridy> l(t.zamek);
        s.Bloku += t.bloku;
        s.Prvku += t.zivych;
        s.BajtuPrvku += t.zivych * int64_t(t.velikost);
    }
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        s.Bloku += int64_t(p.bloky.size());
        s.Prazdnych = int64_t(p.bloky.size());
        s.Uvolnenych = int64_t(p.uvolnene.size());
    }
    s.BajtuBloku = s.Bloku * int64_t(kBlok);
    return s;
}

// ---- blocks made ready ahead of a large read ----

namespace {

/// The smallest page there is.
constexpr size_t kStranka = 4096;

/// Pages of [aOd, aOd + aBajtu) made present as if written, without writing:
/// what another thread has meanwhile written there stays (the heap's top is
/// taken by the reading while the worker gets to it), and pages already
/// present stay as they are.
void PripravStranky(char* aOd, size_t aBajtu) {
#ifdef MADV_POPULATE_WRITE
    madvise(aOd, aBajtu, MADV_POPULATE_WRITE);
#else
    (void)aOd;
    (void)aBajtu;
#endif
}

/// The whole 2 MiB pieces of [aOd, aDo) asked to come in huge pages, at
/// once before the read begins: a fresh huge page is cleared in one go,
/// where its 512 usual pages take a fault each (about eight times as long
/// in all on the virtual machine it was measured on). Asked piece by piece
/// while the read ran, each request would cut the heap's mapping once more
/// and hold the address space meanwhile, which made the opening of a
/// million-element plan a fifth slower.
[[maybe_unused]] void PoprosOVelkeStranky(uintptr_t aOd, uintptr_t aDo) {
    const uintptr_t od = (aOd + tPametPrvku::kBlok - 1) & ~uintptr_t(tPametPrvku::kBlok - 1);
    const uintptr_t po = aDo & ~uintptr_t(tPametPrvku::kBlok - 1);
    if (po > od) madvise(reinterpret_cast<void*>(od), size_t(po - od), MADV_HUGEPAGE);
}

}  // namespace

tBlokyPredem::tBlokyPredem(int64_t aBajtu) {
    if (!tPametPrvku::Povoleno() || aBajtu < kOdBajtu) return;
    fBehy = ZacniBehy();
    const size_t bloku = size_t(std::min<int64_t>(aBajtu * kBlokuNaBajt, kNejvicBajtu) / int64_t(tPametPrvku::kBlok));
    size_t vzatoPred = 0;
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        p.nejvic += bloku;
        p.bloky.reserve(p.nejvic);
        ++p.pripravujicich;
        vzatoPred = p.vzatoZMapy;
    }
    fBloku = bloku;
    // The free top of the heap, where the elements' parts (their points,
    // texts) and the list's own arrays are taken from during the read, one
    // after the other: its pages made ready as well, no more than the read
    // is likely to take there.
    uintptr_t haldaOd = 0, haldaDo = 0;
#ifndef FLORVANE_POOL_ASAN
    {
        const struct mallinfo2 m = mallinfo2();
        const auto konec = reinterpret_cast<uintptr_t>(sbrk(0));
        if (konec != uintptr_t(-1) && m.keepcost > 0 && m.keepcost <= m.arena && m.keepcost <= konec) {
            const uintptr_t stranka = uintptr_t(sysconf(_SC_PAGESIZE));
            haldaOd = (konec - m.keepcost) & ~(stranka - 1);
            haldaDo = std::min<uintptr_t>(konec, konec - m.keepcost + uintptr_t(aBajtu / kBajtuNaBajtHaldy));
        }
    }
    PoprosOVelkeStranky(haldaOd, haldaDo);
#endif
    try {
        fVlakno = std::thread([this, bloku, vzatoPred, haldaOd, haldaDo] {
            tPrazdne& p = Prazdne();
            size_t pripraveno = 0;
            // the blocks made ready and those the reading took itself of
            // the mapped ones meanwhile (read under the lock)
            const auto hotovo = [&] { return pripraveno + (p.vzatoZMapy - vzatoPred); };
            uintptr_t halda = haldaOd;
            while (!fKonec.load(std::memory_order_relaxed)) {
                bool blok = false;
                {
                    // the blocks first, no further ahead of the reading
                    // than a few; the heap's pages while they wait
                    std::unique_lock<std::mutex> l(p.zamek);
                    // (the blocks kept from projects before count as ready,
                    // with their pages or left to the system: they are
                    // taken first, and until they run short no new one is
                    // needed; made beside them, each would be cleared for
                    // nothing, the reading's processor the one that waits
                    // where it has no other)
                    const auto muze = [&] {
                        return fKonec.load(std::memory_order_relaxed) ||
                               (hotovo() < bloku && p.bloky.size() + p.uvolnene.size() < kNejvicPredem);
                    };
                    if (!muze() && halda >= haldaDo) {
                        if (hotovo() >= bloku) return;
                        p.vzato.wait(l, muze);
                    }
                    if (fKonec.load(std::memory_order_relaxed)) return;
                    blok = muze();
                }
                if (!blok) {
                    // up to the next 2 MiB: one huge page where the range
                    // holds one whole
                    const uintptr_t dalsi =
                        std::min((halda & ~uintptr_t(tPametPrvku::kBlok - 1)) + tPametPrvku::kBlok, haldaDo);
                    PripravStranky(reinterpret_cast<char*>(halda), size_t(dalsi - halda));
                    halda = dalsi;
                    continue;
                }
                char* m = nullptr;
                {
                    std::unique_lock<std::mutex> l(p.zamek);
                    while (p.namapovanych == 0) {
                        const size_t n = std::min(kBlokuNaMapovani, bloku - std::min(bloku, hotovo()));
                        if (n == 0) return;
                        l.unlock();
                        auto* nove = static_cast<char*>(MapujBloky(n));
                        if (!nove) return;
                        madvise(nove, n * tPametPrvku::kBlok, MADV_HUGEPAGE);
                        l.lock();
                        if (p.namapovanych == 0) {
                            p.namapovane = nove;
                            p.namapovanych = n;
                        } else {  // another worker's came first
                            l.unlock();
                            VratSystemu(nove, n);
                            l.lock();
                        }
                    }
                    m = p.namapovane;
                    p.namapovane += tPametPrvku::kBlok;
                    --p.namapovanych;
                }
                // the reading takes the block with its pages there,
                // each touched: a fault waits only for the block's own
                // mapping, where asking for them all at once would hold the
                // whole address space while the huge page is found
                for (size_t i = 0; i < tPametPrvku::kBlok; i += kStranka) static_cast<volatile char*>(m)[i] = 0;
                std::unique_lock<std::mutex> l(p.zamek);
                if (p.bloky.size() >= p.nejvic) {
                    l.unlock();
                    VratSystemu(m);
                    return;
                }
                Zakryj(m, tPametPrvku::kBlok);
                p.bloky.emplace_back(m, true);
                ++pripraveno;
            }
        });
        // the reading never waits for it: when no block is ready, it takes
        // the next one itself
        PustPrednost(fVlakno);
    } catch (const std::system_error&) {
        // no thread: the blocks come as the reading asks for them
    }
}

tBlokyPredem::~tBlokyPredem() {
    if (fBehy) UkonciBehy();
    tPrazdne& p = Prazdne();
    {
        std::lock_guard<std::mutex> l(p.zamek);
        fKonec = true;
    }
    p.vzato.notify_all();
    if (fVlakno.joinable()) fVlakno.join();
    if (fBloku == 0) return;
    // what the reading did not take goes back but the usual kept ones (or
    // is kept with its pages left to the system)
    std::vector<tPrazdny> navic;
    char* namapovane = nullptr;
    size_t namapovanych = 0;
    {
        std::lock_guard<std::mutex> l(p.zamek);
        --p.pripravujicich;
        p.nejvic -= fBloku;
        while (p.bloky.size() > p.nejvic) {
            navic.push_back(p.bloky.back());
            p.bloky.pop_back();
        }
        if (p.pripravujicich == 0) {
            namapovane = std::exchange(p.namapovane, nullptr);
            namapovanych = std::exchange(p.namapovanych, 0);
        }
    }
    for (const tPrazdny& b : navic) OdlozNeboVrat(b.Blok(), b.Velke());
    if (namapovanych > 0) VratSystemu(namapovane, namapovanych);
}

void tPametPrvku::Povol(bool aAno) { gPovoleno.store(aAno, std::memory_order_relaxed); }

bool tPametPrvku::Povoleno() { return gPovoleno.load(std::memory_order_relaxed); }
