#pragma once
// CPU time used, for tests that a wait sleeps rather than spins, and for the
// time limits of work that must not run away: unlike the wall clock, the
// process's CPU time does not grow while other programs share the cores.
#include <time.h>

inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// Measures the CPU time of every thread of the process from its making, in ms.
class tCasProcesoru {
public:
    tCasProcesoru() : fOd(Ted()) {}
    double Ms() const { return (Ted() - fOd) * 1e3; }

private:
    static double Ted() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
    }
    double fOd;
};
