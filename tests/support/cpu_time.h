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

/// The CPU time a hostile case may take to draw, hit-test or read (ms): a
/// second, three under the address checker, which slows the drawing three
/// to five times (the faults these cases keep out took from 39 s to running
/// out of memory). The 32-bit build is optimised less and takes these cases
/// about twice as long: two seconds there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kCasNepratelskehoPripaduMs = 3000;
#elif defined(__i386__)
inline constexpr int kCasNepratelskehoPripaduMs = 2000;
#else
inline constexpr int kCasNepratelskehoPripaduMs = 1000;
#endif

/// The same for a case of hundreds of thousands of elements, rows or layers,
/// whose sound handling alone takes close to three seconds under the address
/// checker on a loaded machine: nine there (the faults these cases keep out
/// took from seconds to minutes without it); two seconds in the 32-bit build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kCasVelkehoPripaduMs = 9000;
#elif defined(__i386__)
inline constexpr int kCasVelkehoPripaduMs = 2000;
#else
inline constexpr int kCasVelkehoPripaduMs = 1000;
#endif
