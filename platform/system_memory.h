#pragma once
// The free memory of the computer, for caches that size themselves by it.
#include <cstdint>

struct tVolnaPamet {
    int64_t Fyzicka = 0;     ///< physical memory available to programs, bytes
    int64_t AdresniProstor = 0;  ///< address space left to this process, bytes
};

/// Read from the system now (/proc/meminfo "MemAvailable", the process's
/// address-space limit less what it uses; no limit: the whole 47-bit space).
tVolnaPamet VolnaPametPocitace();

/// The process's resident memory in bytes (/proc/self/statm), 0 when unknown:
/// what a piece of work has taken so far, for work that may run away.
int64_t RezidentniPametProcesu();
