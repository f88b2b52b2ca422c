/*
 * Reads the system clocks, and sends the free functions to the installed clock or, while none is
 * installed, to a built-in one.
 */
#include "platform/clock.h"

#include <chrono>

namespace {

// Remembers only its state, so callers can start, stop and query it where no event loop runs;
// after StartSingleShot it stays active until Stop.
class tInertTimer final : public tTimer {
public:
    void Start(int intervalMs) override { Arm(intervalMs); }
    void StartSingleShot(int intervalMs) override { Arm(intervalMs); }
    void Stop() override { fActive = false; }
    bool IsActive() const override { return fActive; }
    int Interval() const override { return fInterval; }

private:
    void Arm(int intervalMs) {
        fInterval = intervalMs;
        fActive = true;
    }
    bool fActive = false;
    int fInterval = 0;
};

tSystemClock gHeadlessClock;  // used until the program or a test installs its own clock
tClock* gClock = nullptr;

}  // namespace

QDateTime tSystemClock::Now() const { return QDateTime::currentDateTime(); }

int64_t tSystemClock::MonotonicMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The callback is dropped here, because this timer has no tick to deliver it on.
std::unique_ptr<tTimer> tSystemClock::CreateTimer(std::function<void()>) { return std::make_unique<tInertTimer>(); }

void SetClock(tClock* clock) { gClock = clock; }
tClock& Clock() { return gClock ? *gClock : gHeadlessClock; }

QDateTime Now() { return Clock().Now(); }
QDate Today() { return Clock().Now().date(); }
int64_t MonotonicMs() { return Clock().MonotonicMs(); }
