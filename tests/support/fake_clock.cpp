/*
 * Simulates time for tests: the date and the monotonic count move together in Advance, which also
 * ticks the timers from the calling thread. A timer enters itself in its clock's fTimers when
 * built and leaves it when destroyed, while the clock's destructor clears the timers' pointers to
 * it, so either may go first.
 */
#include "support/fake_clock.h"

#include <algorithm>

#include "platform/exception_boundary.h"

namespace {
QDateTime StartTime() { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); }
}  // namespace

class tFakeTimer final : public tTimer {
public:
    tFakeTimer(tFakeClock* clock, std::function<void()> onTick) : fClock(clock), fOnTick(std::move(onTick)) {
        fClock->fTimers.push_back(this);
    }
    ~tFakeTimer() override {
        if (fClock) std::erase(fClock->fTimers, this);
    }
    void Start(int intervalMs) override { Arm(intervalMs, false); }
    void StartSingleShot(int intervalMs) override { Arm(intervalMs, true); }
    void Stop() override { fActive = false; }
    bool IsActive() const override { return fActive; }
    int Interval() const override { return fInterval; }

    // Starting a running timer again counts its interval afresh: started with 100 ms at 0 and
    // again at 40, it is due at 140, behind timers already started for that moment.
    void Arm(int intervalMs, bool once) {
        fInterval = std::max(intervalMs, 0);
        fOnce = once;
        fActive = true;
        fDue = fClock ? fClock->fMonotonic + fInterval : 0;
        fOrder = fClock ? ++fClock->fStarts : 0;
    }
    /// Runs one tick at its due time; a repeating timer is due again one
    /// interval later (at least 1 ms, so a zero interval cannot stall Advance).
    void Tick() {
        // The next state is set before the callback runs, so a Stop or a new start made inside the
        // callback is not overwritten afterwards.
        if (fOnce)
            fActive = false;
        else
            fDue += std::max(fInterval, 1);
        // A copy, since the tick may destroy this timer and with it fOnTick.
        const std::function<void()> onTick = fOnTick;
        try {
            onTick();
        } catch (...) {
            HandleCurrentException();
        }
    }

    tFakeClock* fClock;
    std::function<void()> fOnTick;
    bool fActive = false;
    bool fOnce = false;
    int fInterval = 0;
    int64_t fDue = 0;
    int64_t fOrder = 0;
};

tFakeClock::tFakeClock() : fNow(StartTime()) {}

tFakeClock::~tFakeClock() {
    for (tFakeTimer* t : fTimers) t->fClock = nullptr;
}

QDateTime tFakeClock::Now() const {
    std::lock_guard lock(fMutex);
    return fNow;
}

int64_t tFakeClock::MonotonicMs() const {
    std::lock_guard lock(fMutex);
    return fMonotonic;
}

std::unique_ptr<tTimer> tFakeClock::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<tFakeTimer>(this, std::move(onTick));
}

tFakeTimer* tFakeClock::NextDue(int64_t limit) const {
    tFakeTimer* next = nullptr;
    for (tFakeTimer* t : fTimers)
        if (t->fActive && t->fDue <= limit &&
            (!next || t->fDue < next->fDue || (t->fDue == next->fDue && t->fOrder < next->fOrder)))
            next = t;
    return next;
}

// A repeating 30 ms timer started at 0 ticks at 30, 60 and 90 during Advance(100); the clock then
// ends at 100 and the timer stays due at 120.
void tFakeClock::Advance(int64_t ms) {
    const int64_t target = fMonotonic + std::max<int64_t>(ms, 0);
    const auto moveTo = [this](int64_t when) {
        std::lock_guard lock(fMutex);
        // The date moves first, because its step is measured from the old fMonotonic. The lock
        // ends with this helper, so a tick can call Now without blocking on the mutex.
        fNow = fNow.addMSecs(when - fMonotonic);
        fMonotonic = when;
    };
    // Timers started or stopped by a tick take part from the next search on.
    while (tFakeTimer* t = NextDue(target)) {
        moveTo(std::max(t->fDue, fMonotonic));
        t->Tick();
    }
    moveTo(target);
}

void tFakeClock::SetNow(const QDateTime& now) {
    std::lock_guard lock(fMutex);
    fNow = now;
}

void tFakeClock::Reset() { SetNow(StartTime()); }

int tFakeClock::ActiveTimers() const {
    return static_cast<int>(std::count_if(fTimers.begin(), fTimers.end(), [](tFakeTimer* t) { return t->fActive; }));
}
