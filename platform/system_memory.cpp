/*
 * Reports free physical memory, the address space left and the process's resident size, in bytes,
 * from procfs and system calls. VolnaPametPocitace combines the two helpers with the system's
 * limits; RezidentniPametProcesu stands alone.
 */
#include "platform/system_memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

/// A value in kB of /proc/meminfo, in bytes; -1 when it is not there.
int64_t MeminfoBytes(const char* aKlic) {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return -1;
    char radek[256];
    int64_t vysledek = -1;
    const size_t n = std::strlen(aKlic);
    while (std::fgets(radek, sizeof radek, f)) {
        // The colon must follow the key, or Active would match the line of Active(anon).
        if (std::strncmp(radek, aKlic, n) == 0 && radek[n] == ':') {
            long long kb = 0;
            if (std::sscanf(radek + n + 1, "%lld", &kb) == 1) vysledek = int64_t(kb) * 1024;
            break;
        }
    }
    std::fclose(f);
    return vysledek;
}

/// The process's virtual size in bytes (/proc/self/statm), 0 when unknown.
int64_t UsedAddressSpace() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long stranky = 0;
    const int n = std::fscanf(f, "%lld", &stranky);
    std::fclose(f);
    return n == 1 ? int64_t(stranky) * int64_t(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

tVolnaPamet VolnaPametPocitace() {
    tVolnaPamet p;
    p.Fyzicka = MeminfoBytes("MemAvailable");
    // Fallback when MemAvailable cannot be read; it counts free pages only, not reclaimable cache.
    if (p.Fyzicka < 0) p.Fyzicka = int64_t(sysconf(_SC_AVPHYS_PAGES)) * int64_t(sysconf(_SC_PAGESIZE));
    // 128 TiB for a 64-bit process, 4 GiB for a 32-bit one, unless a resource limit is set.
    int64_t prostor = sizeof(void*) == 8 ? (int64_t(1) << 47) : (int64_t(1) << 32);
    rlimit lim{};
    if (getrlimit(RLIMIT_AS, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY) prostor = int64_t(lim.rlim_cur);
    // The space in use can exceed a limit lowered later; the result is then 0.
    p.AdresniProstor = std::max<int64_t>(prostor - UsedAddressSpace(), 0);
    return p;
}

int64_t RezidentniPametProcesu() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long velikost = 0, rezidentni = 0;
    // The fields count pages: 2560 resident pages of 4096 bytes give 10 MiB.
    const int n = std::fscanf(f, "%lld %lld", &velikost, &rezidentni);
    std::fclose(f);
    return n == 2 ? int64_t(rezidentni) * int64_t(sysconf(_SC_PAGESIZE)) : 0;
}
