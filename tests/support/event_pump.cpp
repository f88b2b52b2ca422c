/*
 * Polls done() between short rounds of event handling, testing it before the deadline so that a
 * zero time-out can still succeed.
 */
#include "support/event_pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
