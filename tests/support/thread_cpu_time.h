#pragma once
// The CPU time the calling thread has used, for tests that a wait sleeps
// rather than spins.
#include <time.h>

inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
