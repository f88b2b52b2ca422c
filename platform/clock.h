#pragma once
// The clock and the timers, injectable so that tests of autosave, maintenance
// and date rules move time forward instead of waiting for it.
#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>

/// A timer of the main thread, created stopped by tClock::CreateTimer.
/// Ticks are handled by every event loop, modal ones included. Destroying
/// the timer stops it.
class tTimer {
public:
    virtual ~tTimer() = default;
    /// Starts, or starts again from now: a tick every intervalMs until Stop.
    virtual void Start(int intervalMs) = 0;
    /// Starts, or starts again from now, for one tick after intervalMs.
    virtual void StartSingleShot(int intervalMs) = 0;
    /// No further tick until the next start.
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    /// The interval of the last start, in milliseconds.
    virtual int Interval() const = 0;
};

/// The time of day, a monotonic clock, and the factory of timers. The Qt
/// implementation uses the system clock and QTimer; tests install a fake
/// clock whose Advance fires the due timers in order.
class tClock {
public:
    virtual ~tClock() = default;
    /// The local date and time. Any thread.
    virtual QDateTime Now() const = 0;
    /// Milliseconds on a clock that never goes back (origin arbitrary), for
    /// measuring intervals. Any thread.
    virtual int64_t MonotonicMs() const = 0;
    /// A new stopped timer whose ticks call onTick on the main thread; a
    /// failure raised by onTick ends at the exception boundary, and the timer
    /// keeps running. Main thread only.
    virtual std::unique_ptr<tTimer> CreateTimer(std::function<void()> onTick) = 0;
};

/// The system's clock. Its own timers never tick (there is no event loop
/// down here); the Qt clock derives from it and makes timers on QTimer.
class tSystemClock : public tClock {
public:
    QDateTime Now() const override;
    int64_t MonotonicMs() const override;
    std::unique_ptr<tTimer> CreateTimer(std::function<void()> onTick) override;
};

/// Installs the clock (not owned) before any timer is created; nullptr puts
/// the headless default back, a tSystemClock.
void SetClock(tClock* clock);
tClock& Clock();

/// The local date and time of the installed clock.
QDateTime Now();
/// Today's date of the installed clock.
QDate Today();
/// The installed clock's monotonic milliseconds.
int64_t MonotonicMs();
