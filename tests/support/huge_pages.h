#pragma once
// What the tests ask of huge pages: whether a mapping is asked for in them,
// and whether the system gives them at all.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

/// Whether the mapping aKus lies in is asked for in huge pages (the
/// system's list of the process's mappings says so).
inline bool VeVelkychStrankach(const void* aKus) {
    const auto a = reinterpret_cast<uintptr_t>(aKus);
    std::ifstream f("/proc/self/smaps");
    bool tady = false;
    for (std::string r; std::getline(f, r);) {
        unsigned long od = 0, po = 0;
        char pomlcka = 0;
        std::istringstream hlavicka(r);
        if (hlavicka >> std::hex >> od >> pomlcka >> po && pomlcka == '-') {
            tady = od <= a && a < po;
        } else if (tady && r.rfind("VmFlags:", 0) == 0) {
            return (r + ' ').find(" hg ") != std::string::npos;
        }
    }
    return false;
}

/// Whether the system gives a mapping huge pages when asked (a huge page's
/// worth of memory that cannot be mapped is a failure).
inline bool VelkeStrankyJsou() {
    constexpr size_t kBajtu = size_t(2) << 20;
    void* m = mmap(nullptr, kBajtu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) {
        ADD_FAILURE() << "no memory for a huge page";
        return false;
    }
    const bool velke = madvise(m, kBajtu, MADV_HUGEPAGE) == 0;
    munmap(m, kBajtu);
    return velke;
}
