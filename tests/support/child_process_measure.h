#pragma once
// Measuring a piece of work in a child process of the test, so that the peak
// of its resident memory is its own and not that of the tests before it.
#include <QString>
#include <cstdint>
#include <functional>

struct tMereniVDetskemProcesu {
    QString Text;            ///< what the work returned
    int64_t Milisekund = 0;  ///< the wall time it took
    int64_t PametMB = 0;     ///< what the peak resident memory grew by
};

/// Runs aPrace in a forked child and reports its text, time and memory
/// growth; all zero and empty when the child could not be started.
tMereniVDetskemProcesu ZmerVDetskemProcesu(const std::function<QString()>& aPrace);
