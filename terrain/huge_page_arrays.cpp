#include "terrain/huge_page_arrays.h"

#include <sys/mman.h>

namespace triangulation_detail {

namespace {

constexpr uintptr_t kVelkaStranka = uintptr_t(2) << 20;

size_t DelkaVeVelkychStrankach(size_t aBajtu) { return (aBajtu + kVelkaStranka - 1) & ~size_t(kVelkaStranka - 1); }

}  // namespace

void* MapujVelkeStranky(size_t aBajtu) {
    const size_t delka = DelkaVeVelkychStrankach(aBajtu);
    if (delka < aBajtu || delka > SIZE_MAX - kVelkaStranka) return nullptr;
    // one huge page more, so that a boundary lies inside; the rest goes back
    void* m = mmap(nullptr, delka + kVelkaStranka, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const uintptr_t od = reinterpret_cast<uintptr_t>(m);
    const uintptr_t z = (od + kVelkaStranka - 1) & ~(kVelkaStranka - 1);
    const size_t pred = size_t(z - od), za = size_t(kVelkaStranka) - pred;
    if (pred) munmap(m, pred);
    if (za) munmap(reinterpret_cast<void*>(z + delka), za);
    // (without the advice the pages are small ones, which only costs time)
    madvise(reinterpret_cast<void*>(z), delka, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(z);
}

void UvolniVelkeStranky(void* aOd, size_t aBajtu) {
    if (aOd) munmap(aOd, DelkaVeVelkychStrankach(aBajtu));
}

}  // namespace triangulation_detail
