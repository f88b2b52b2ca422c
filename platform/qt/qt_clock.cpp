/*
 * Wraps a QTimer for each timer the program asks for; both kinds of start go through Arm, which
 * sets the mode before starting.
 */
#include "platform/qt/qt_clock.h"

#include <QTimer>
#include <algorithm>

#include "platform/exception_boundary.h"

namespace {

class tQtTimer final : public tTimer {
public:
    explicit tQtTimer(std::function<void()> onTick) {
        QObject::connect(&fTimer, &QTimer::timeout, Guarded(std::move(onTick)));
    }
    void Start(int intervalMs) override { Arm(intervalMs, false); }
    void StartSingleShot(int intervalMs) override { Arm(intervalMs, true); }
    void Stop() override { fTimer.stop(); }
    bool IsActive() const override { return fTimer.isActive(); }
    int Interval() const override { return fTimer.interval(); }

private:
    void Arm(int intervalMs, bool once) {
        fTimer.setSingleShot(once);
        // A negative interval counts as 0, which fires as soon as the event loop gets to it;
        // starting a running timer restarts it.
        fTimer.start(std::max(intervalMs, 0));
    }
    QTimer fTimer;
};

}  // namespace

std::unique_ptr<tTimer> tQtClock::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<tQtTimer>(std::move(onTick));
}
