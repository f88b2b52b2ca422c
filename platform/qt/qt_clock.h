#pragma once
// The system clock with timers on QTimer.
#include "platform/clock.h"

class tQtClock final : public tSystemClock {
public:
    std::unique_ptr<tTimer> CreateTimer(std::function<void()> onTick) override;
};
