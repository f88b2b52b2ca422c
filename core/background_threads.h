#pragma once
// The workers that prepare ahead of a reading thread (the next window of a
// file, the memory of the elements to come) must not take its processor:
// woken while the reading runs on the only free core, an ordinary thread
// takes its turn there at once and the reading waits. A worker that gives
// way never takes a processor from a running thread when it wakes: it runs
// on a free one or waits for the running thread's turn to end, and gets its
// fair share of a busy one (a thread that ran only on a processor nothing
// else wants would be stuck while the machine is busy, and with it whatever
// it holds that the reading needs, the address space's lock among them).
// A walk over a large list can also take its two halves at once
// (PoPolovinach), the second on a thread of its own.
#include <pthread.h>
#include <sched.h>

#include <exception>
#include <system_error>
#include <thread>

#include "core/file_version.h"

/// The worker from now on never preempts a running thread on waking (set
/// by the thread that made it, before it can be woken by the reading).
inline void PustPrednost(std::thread& aVlakno) {
#ifdef SCHED_BATCH
    sched_param p{};
    p.sched_priority = 0;
    pthread_setschedparam(aVlakno.native_handle(), SCHED_BATCH, &p);
#else
    (void)aVlakno;
#endif
}

/// aPolovina(aOd, aPo, aCast) over [0, aPocet) in two halves at once: the
/// second (aCast 1) on a thread of its own, the first (aCast 0) on the
/// calling one; without a thread the second after the first. For a walk
/// over a large list that waits for each element to come from memory far
/// more than it works on it, where no element's work reads what another's
/// changes. The second half's thread reads with the calling one's file
/// version (the walks after a file's read ask it). An exception of either
/// half is passed on once both ended.
template <class F>
void PoPolovinach(size_t aPocet, F&& aPolovina) {
    const size_t pul = aPocet / 2;
    const uint16_t verze = LoadedFileVersion();
    std::exception_ptr chyba;
    std::thread vlakno;
    bool bezVlakna = false;
    try {
        vlakno = std::thread([&] {
            LoadedFileVersionOfThread = verze;
            try {
                aPolovina(pul, aPocet, 1);
            } catch (...) {
                chyba = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        bezVlakna = true;
    }
    try {
        aPolovina(size_t(0), pul, 0);
    } catch (...) {
        if (vlakno.joinable()) vlakno.join();
        throw;
    }
    if (vlakno.joinable()) vlakno.join();
    if (bezVlakna) aPolovina(pul, aPocet, 1);
    if (chyba) std::rethrow_exception(chyba);
}
