/*
 * Lets a thread wait for a condition that other threads make true, up to a limit. On the
 * application's thread the wait is spent inside the Qt event loop, elsewhere on the ring or in a
 * plain sleep. A wake is only a hint: the condition is asked again after it, and only its answer
 * or the limit ends a wait. The stepped wait repeats the plain one in short slices.
 */
#include "platform/main_thread_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <thread>

namespace {

/// The event dispatcher of the application's thread when the caller runs on it.
QAbstractEventDispatcher* LoopOfThisThread() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    return QAbstractEventDispatcher::instance(app->thread());
}

}  // namespace

void tMainThreadWake::Ring() {
    {
        // The flag is set under the mutex, so a ring cannot slip in between a waiter's check of it
        // and its sleep.
        std::lock_guard lock(fMutex);
        fRinging = true;
    }
    fRung.notify_all();
    // A main thread asleep in its event loop wakes as for a posted call.
    if (QCoreApplication* app = QCoreApplication::instance())
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread())) d->wakeUp();
}

bool tMainThreadWake::WaitUntil(std::chrono::steady_clock::time_point aUntil) {
    std::unique_lock lock(fMutex);
    const bool rung = fRung.wait_until(lock, aUntil, [this] { return fRinging; });
    // Several rings before a wait count as one, so a waiter must ask its condition again rather
    // than count them.
    fRinging = false;
    return rung;
}

tKonecCekani WaitOnMainThreadInSteps(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit,
                                     tMainThreadWake* aWake, const std::function<bool()>& aPokracovat) {
    if (!aPokracovat) return WaitOnMainThread(aDone, aLimit, aWake) ? tKonecCekani::Hotovo : tKonecCekani::Limit;
    const auto until = std::chrono::steady_clock::now() + aLimit;
    for (;;) {
        if (!aPokracovat()) return tKonecCekani::Zastaveno;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // Less than a whole millisecond left rounds to zero and counts as the end; the last
        // question still catches work finished just now.
        if (left.count() <= 0) return aDone() ? tKonecCekani::Hotovo : tKonecCekani::Limit;
        // With a limit of 120 ms the slices are about 50, 50 and 20 ms.
        if (WaitOnMainThread(aDone, std::min(left, std::chrono::milliseconds(50)), aWake)) return tKonecCekani::Hotovo;
    }
}

bool WaitOnMainThread(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit,
                      tMainThreadWake* aWake) {
    const auto until = std::chrono::steady_clock::now() + aLimit;
    QAbstractEventDispatcher* loop = LoopOfThisThread();
    if (!loop) {
        for (;;) {
            if (aDone()) return true;
            if (std::chrono::steady_clock::now() >= until) return false;
            if (aWake) aWake->WaitUntil(until);
            else std::this_thread::sleep_until(until);
        }
    }
    // The limit wakes the loop by a timer event; a ring or a posted call by
    // the dispatcher's wake-up. Between them the thread sleeps.
    bool limitPassed = false;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, [&] { limitPassed = true; });
    // The timer takes an int of milliseconds, so a negative limit becomes 0 and a huge one is cut
    // to INT32_MAX.
    limit.start(int(std::clamp<int64_t>(aLimit.count(), 0, INT32_MAX)));
    for (;;) {
        if (aDone()) return true;
        if (limitPassed || std::chrono::steady_clock::now() >= until) return false;
        loop->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}
