/*
 * Makes the edge and triangle objects on the maker's thread while the growth thread goes on
 * writing records. Control passes from preparing the memory into a loop that reads fStav, makes
 * the objects up to the published count, and then ends, does side work or sleeps. The count and
 * the end bit kKonec share one atomic, so a single load gives a matching pair. An exception ends
 * the loop and leaves in fHotove an unbroken run from the first record on.
 */
#include "terrain/triangulation_element_maker.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

#include "terrain/terrain_model.h"

namespace triangulation_detail {

std::unique_ptr<tObjektQv> tVyrobaPrvku::Vyrob(tProjektZaklad* aProjekt, tPrvky& aSeznam,
                                               const std::vector<tBodTerenu*>& aBody, bool aVyhladit,
                                               const tZaznam& z) {
    if (z.b[2] < 0) {
        auto u = std::make_unique<tUseckaTerenu>(aProjekt);
        u->b1 = aBody[size_t(z.b[0])]->IdPrvku();
        u->b2 = aBody[size_t(z.b[1])]->IdPrvku();
        u->Vyhladit = aVyhladit;
        u->SetIdPrvku(z.id);
        u->SetRodic(&aSeznam);
        // what Inicializace resolves
        u->Bod1 = aBody[size_t(z.b[0])];
        u->Bod2 = aBody[size_t(z.b[1])];
        return u;
    }
    auto t = std::make_unique<tTrojuhelnikTerenu>(aProjekt);
    t->SetRodic(&aSeznam);
    t->SetIdPrvku(z.id);
    for (size_t i = 0; i < 3; ++i) {
        t->Bodyp[i] = aBody[size_t(z.b[i])];
        t->Body[i] = t->Bodyp[i]->IdPrvku();
    }
    return t;
}

void tVyrobaPrvku::ZaberMistoVSeznamu(size_t aOdhad) {
    try {
        for (const tPrvky::tVolnaPamet& v : fSeznam.Rezervuj(size_t(fSeznam.Count()) + aOdhad))
            fPredem.push_back({v.od, v.bajtu});
    } catch (...) {
        // (without the room the list grows as the hand-over adds)
    }
}

void tVyrobaPrvku::PripravPamet() {
#ifdef MADV_POPULATE_WRITE
    constexpr uintptr_t kStranka = 4096, kKus = uintptr_t(2) << 20;
    for (const tUsekPameti& u : fPredem) {
        // (from the first whole page: the call takes a page's start)
        const uintptr_t od = (reinterpret_cast<uintptr_t>(u.od) + kStranka - 1) & ~(kStranka - 1);
        // The end is rounded down, so partly covered pages are left out: 10000 bytes from address
        // 5000 give the one page from 8192 to 12288.
        const uintptr_t po = (reinterpret_cast<uintptr_t>(u.od) + u.bajtu) & ~(kStranka - 1);
        for (uintptr_t a = od; a < po; a += kKus) {
            if (fStav.load(std::memory_order_acquire) & kKonec) return;
            // (an error leaves the pages to the first touch)
            madvise(reinterpret_cast<void*>(a), std::min(kKus, po - a), MADV_POPULATE_WRITE);
        }
    }
#endif
}

void tVyrobaPrvku::Vyrabej() {
    PripravPamet();
    tProjektZaklad* projekt = fSeznam.Projekt();
    size_t hotovo = 0;
    try {
        // Zapis refuses records beyond the blocks, so this room is enough for all objects, and
        // push_back cannot throw between o.get() and o.release().
        fHotove.reserve(fBloky.size() * kBlok);
        for (;;) {
            // Pairs with the release stores of the count: records and block pointers written
            // before it are visible here.
            const size_t stav = fStav.load(std::memory_order_acquire);
            const size_t n = stav & ~kKonec;
            for (; hotovo < n; ++hotovo) {
                if (tPraceMezitim* m = fMezitim.load(std::memory_order_acquire)) m->Udelej();
                auto o = Vyrob(projekt, fSeznam, fBody, fVyhladit, fBloky[hotovo / kBlok][hotovo % kBlok]);
                fHotove.push_back(o.get());  // (room reserved)
                o.release();
            }
            // Tested on the same stav after its records, so those published together with the end
            // are still made.
            if (stav & kKonec) return;
            if (tPraceMezitim* m = fMezitim.load(std::memory_order_acquire)) {
                if (!m->Udelej()) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                }
                continue;
            }
            fStav.wait(stav, std::memory_order_acquire);
        }
    } catch (...) {
        // what is made so far stays; the hand-over makes the rest
    }
}

}  // namespace triangulation_detail
