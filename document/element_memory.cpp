#include "document/element_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "document/element_memory_ahead.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>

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

/// Empty blocks kept for reuse, and those made ready ahead of a large read.
struct tPrazdne {
    std::mutex zamek;
    std::vector<tBlok*> bloky;
    /// How many are kept: the usual ones and those being made ready ahead.
    size_t nejvic = tPametPrvku::kPonechatPrazdnych;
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

/// A block of ours back to the system.
void VratSystemu(void* b) {
    Odkryj(b, tPametPrvku::kBlok);  // whatever the system maps here next is not ours
    Oznac(b, false);
    munmap(b, tPametPrvku::kBlok);
}

/// A new block of 2 MiB at an address that is a multiple of its size, or nil.
void* MapujBlok() {
    if (!Mapa()) return nullptr;
    const size_t n = 2 * tPametPrvku::kBlok;
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    const uintptr_t zarovnano = (a + tPametPrvku::kBlok - 1) & ~uintptr_t(tPametPrvku::kBlok - 1);
    if (zarovnano > a) munmap(p, zarovnano - a);
    if (a + n > zarovnano + tPametPrvku::kBlok)
        munmap(reinterpret_cast<void*>(zarovnano + tPametPrvku::kBlok), a + n - zarovnano - tPametPrvku::kBlok);
    if (uint64_t(zarovnano) / tPametPrvku::kBlok >= kBloku) {  // beyond the bits: not a block
        munmap(reinterpret_cast<void*>(zarovnano), tPametPrvku::kBlok);
        return nullptr;
    }
    Oznac(reinterpret_cast<void*>(zarovnano), true);
    return reinterpret_cast<void*>(zarovnano);
}

/// A block for the class, its head made; nil when the system has no memory.
/// Called with the class locked.
tBlok* NovyBlok(tTrida& t) {
    void* m = nullptr;
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        if (!p.bloky.empty()) {
            m = p.bloky.back();
            p.bloky.pop_back();
        }
    }
    const bool novy = m == nullptr;
    if (novy) m = MapujBlok();
    if (!m) return nullptr;
    // The first block of a size is what a small project or a few copies
    // take: pages as they are touched. A size with more takes huge pages.
    if (t.bloku > 0) madvise(m, tPametPrvku::kBlok, MADV_HUGEPAGE);
    Odkryj(m, sizeof(tBlok));
    tBlok* b = new (m) tBlok;
    b->trida = &t;
    b->neprideleno = b->Zacatek();
    Zakryj(b->Zacatek(), size_t(b->Konec() - b->Zacatek()));
    ++t.bloku;
    return b;
}

/// Gives back a block none of whose slots is in use, out of its class.
void UvolniBlok(tBlok* b) {
    b->~tBlok();
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        if (p.bloky.size() < p.nejvic) {
            Zakryj(b, tPametPrvku::kBlok);
            p.bloky.push_back(b);
            return;
        }
    }
    VratSystemu(b);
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

}  // namespace

void* tPametPrvku::Vezmi(size_t aVelikost) {
    if (aVelikost == 0) aVelikost = 1;
    if (aVelikost <= kNejvetsiPrvek && gPovoleno.load(std::memory_order_relaxed)) {
        tTrida& t = Tridy()[(aVelikost - 1) / kZrnitost];
        std::lock_guard<tZamekTridy> l(t.zamek);
        if (void* p = Pridel(t)) return p;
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
        if (!b->vSeznamu) Pridej(t, b);
        if (b->zivych == 0) {
            if (t.sMistem != b || b->dalsi) {
                // another block has room: this one goes
                Odeber(t, b);
                --t.bloku;
                uvolnit = b;
            } else {
                // the class's last block stays, handed out from its start again
                b->volne = nullptr;
                b->neprideleno = b->Zacatek();
            }
        }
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
    }
    s.BajtuBloku = s.Bloku * int64_t(kBlok);
    return s;
}

// ---- blocks made ready ahead of a large read ----

tBlokyPredem::tBlokyPredem(int64_t aBajtu) {
    if (!tPametPrvku::Povoleno() || aBajtu < kOdBajtu) return;
    const size_t bloku = size_t(std::min<int64_t>(aBajtu, kNejvicBajtu) / int64_t(tPametPrvku::kBlok));
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        p.nejvic += bloku;
        p.bloky.reserve(p.nejvic);
    }
    fBloku = bloku;
    try {
        fVlakno = std::thread([this, bloku] {
            for (size_t i = 0; i < bloku && !fKonec.load(std::memory_order_relaxed); ++i) {
                void* m = MapujBlok();
                if (!m) return;
                // in huge pages, each asked for now: the reading takes the
                // block with its pages there
                madvise(m, tPametPrvku::kBlok, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
                madvise(m, tPametPrvku::kBlok, MADV_POPULATE_WRITE);
#endif
                tPrazdne& p = Prazdne();
                std::unique_lock<std::mutex> l(p.zamek);
                if (p.bloky.size() >= p.nejvic) {
                    l.unlock();
                    VratSystemu(m);
                    return;
                }
                Zakryj(m, tPametPrvku::kBlok);
                p.bloky.push_back(static_cast<tBlok*>(m));
            }
        });
    } catch (const std::system_error&) {
        // no thread: the blocks come as the reading asks for them
    }
}

tBlokyPredem::~tBlokyPredem() {
    fKonec = true;
    if (fVlakno.joinable()) fVlakno.join();
    if (fBloku == 0) return;
    // what the reading did not take goes back but the usual kept ones
    std::vector<tBlok*> navic;
    {
        tPrazdne& p = Prazdne();
        std::lock_guard<std::mutex> l(p.zamek);
        p.nejvic -= fBloku;
        while (p.bloky.size() > p.nejvic) {
            navic.push_back(p.bloky.back());
            p.bloky.pop_back();
        }
    }
    for (tBlok* b : navic) VratSystemu(b);
}

void tPametPrvku::Povol(bool aAno) { gPovoleno.store(aAno, std::memory_order_relaxed); }

bool tPametPrvku::Povoleno() { return gPovoleno.load(std::memory_order_relaxed); }
