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
#include <pthread.h>
#include <sched.h>

#include <thread>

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

/// Whether the program may run on two processors at least. On one, a
/// thread that works beside the calling one only takes turns with it (and
/// costs its start and its switches): the calling thread then does that
/// work itself.
inline bool DvaProcesory() {
    cpu_set_t procesory;
    CPU_ZERO(&procesory);
    return sched_getaffinity(0, sizeof(procesory), &procesory) == 0 && CPU_COUNT(&procesory) >= 2;
}
