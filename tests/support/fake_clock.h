#pragma once
// A clock that stands still until the test moves it: Advance fires every
// timer that falls due on the way, in the order of their due times (timers
// due together in the order they were started), with Now and MonotonicMs
// showing each tick's own due time while its callback runs.
#include <mutex>
#include <vector>

#include "platform/clock.h"

class tFakeTimer;

class tFakeClock : public tClock {
public:
    /// Starts at SetNow's default, 2026-12-15 10:00:00 local time.
    tFakeClock();
    ~tFakeClock() override;

    QDateTime Now() const override;
    int64_t MonotonicMs() const override;
    std::unique_ptr<tTimer> CreateTimer(std::function<void()> onTick) override;

    /// Moves time forward by ms, ticking every timer due meanwhile; a tick's
    /// failure ends at the exception boundary, as in the program.
    void Advance(int64_t ms);
    /// Sets the date and time of day without ticking any timer (a date rule
    /// test); the monotonic clock is not moved.
    void SetNow(const QDateTime& now);
    /// Puts the date and time back to the start; the monotonic clock and the
    /// timers are left as they are (monotonic time never goes back).
    void Reset();
    /// How many timers are running.
    int ActiveTimers() const;

private:
    friend class tFakeTimer;
    tFakeTimer* NextDue(int64_t limit) const;

    mutable std::mutex fMutex;  // Now and MonotonicMs may be read by workers
    QDateTime fNow;
    int64_t fMonotonic = 0;
    int64_t fStarts = 0;  // start counter: the order of timers due together
    std::vector<tFakeTimer*> fTimers;
};

/// The fake installed by the test main for the whole run.
tFakeClock& FakeClock();
