#include "shell/project_memory_warmup.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <system_error>
#include <vector>

namespace {
/// The heap is grown in blocks below the size it maps on its own.
constexpr size_t kKus = size_t(8) << 20;
/// The pages are asked for in steps, so a stop is heard soon.
constexpr size_t kKrok = size_t(2) << 20;
}  // namespace

tPametProProjekty::tPametProProjekty(int64_t aBajtu) {
    const size_t bajtu = size_t(std::clamp<int64_t>(aBajtu, 0, kNejvic));
    if (bajtu == 0) return;
    char* pred = static_cast<char*>(sbrk(0));
    std::vector<void*> kusy;
    for (size_t m = 0; m < bajtu; m += kKus) kusy.push_back(std::malloc(kKus));
    // the blocks go back to the heap's top, which keeps them
    for (auto it = kusy.rbegin(); it != kusy.rend(); ++it) std::free(*it);
    char* po = static_cast<char*>(sbrk(0));
    if (pred == reinterpret_cast<char*>(-1) || po <= pred) return;
    // the first blocks may take the free top the heap already had, below
    // where it ended: what is ready starts at the lowest block inside it
    char* od = pred;
    for (void* k : kusy)
        if (char* c = static_cast<char*>(k); c != nullptr && c < od && c + kKus <= po) od = c;
    // the heap may grow by more than was asked (the pad it keeps at its top):
    // only the asked part is made ready
    Spust(od, std::min<int64_t>(po - od, int64_t(kusy.size() * kKus)));
}

tPametProProjekty::tPametProProjekty(int64_t aBajtu, tHaldaVlakna aHalda) {
    const size_t bajtu = size_t(std::clamp<int64_t>(aBajtu, 0, kNejvicVlakna));
    if (bajtu == 0) return;
    std::vector<void*> kusy;
    for (size_t m = 0; m < bajtu; m += kKus) kusy.push_back(std::malloc(kKus));
    // One after the other from the top of the thread's heap; back to it, which
    // keeps them (a heap gives back its top only beyond the trim threshold).
    const auto [od, po] = RozsahBloku(kusy, kKus);
    for (auto it = kusy.rbegin(); it != kusy.rend(); ++it) std::free(*it);
    if (po > od) Spust(reinterpret_cast<char*>(od), int64_t(po - od), aHalda.Pomocnik);
}

void tPametProProjekty::Spust(char* aOd, int64_t aBajtu, bool aPomocnik) {
    fPripraveno = aBajtu;
    fOd = aOd;
    if (!aPomocnik) return;
    try {
        fVlakno = std::thread([this, aOd] { PripravStranky(aOd, size_t(fPripraveno), fKonec); });
    } catch (const std::system_error&) {
        // no thread: the pages come as they are touched
    }
}

tPametProProjekty::~tPametProProjekty() {
    fKonec = true;
    Pockej();
}

void tPametProProjekty::Pockej() {
    if (fVlakno.joinable()) fVlakno.join();
}

bool PripravStranky(void* aOd, size_t aBajtu, const std::atomic<bool>& aKonec) {
#ifdef MADV_POPULATE_WRITE
    const uintptr_t strana = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t od = (reinterpret_cast<uintptr_t>(aOd) + strana - 1) & ~(strana - 1);
    const uintptr_t do_ = (reinterpret_cast<uintptr_t>(aOd) + aBajtu) & ~(strana - 1);
    for (uintptr_t a = od; a < do_ && !aKonec.load(std::memory_order_relaxed); a += kKrok)
        // a part given back to the system meanwhile ends it
        if (madvise(reinterpret_cast<void*>(a), std::min<uintptr_t>(kKrok, do_ - a), MADV_POPULATE_WRITE) != 0)
            return false;
    return true;
#else
    return false;
#endif
}

std::pair<uintptr_t, uintptr_t> RozsahBloku(const std::vector<void*>& aKusy, size_t aKus) {
    uintptr_t od = UINTPTR_MAX, po = 0;
    for (void* k : aKusy) {
        const auto a = reinterpret_cast<uintptr_t>(k);
        // another thread of the same heap may have taken small blocks between
        // them; blocks from elsewhere (a heap with holes of its own) are left alone
        if (k == nullptr || (po != 0 && (a < po || a > po + kMezeraBloku))) return {0, 0};
        od = std::min(od, a);
        po = a + aKus;
    }
    return po > od ? std::pair{od, po} : std::pair<uintptr_t, uintptr_t>{0, 0};
}

int64_t PametProNacteni(const QStringList& aSoubory) {
    int64_t bajtu = 0;
    for (const QString& s : aSoubory) {
        const QFileInfo f(s);
        if (f.isFile()) bajtu += f.size() * 5 / 2;
    }
    return bajtu;
}
