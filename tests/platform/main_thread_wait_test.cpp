// The main thread's wait for workers: it ends as soon as a worker rings and
// the condition holds, it ends at its limit when nobody does, it sleeps
// instead of spinning meanwhile, and the event loop keeps running (timers and
// posted calls) so the windows stay alive. Off the event loop's thread the
// ring alone wakes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/main_thread_wait.h"
#include "support/cpu_time.h"

namespace {

using namespace std::chrono_literals;
using tSteady = std::chrono::steady_clock;

}  // namespace

TEST(MainThreadWait, EndsWhenAWorkerRingsAndSleepsMeanwhile) {
    tMainThreadWake wake;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(600ms);
        done = true;
        wake.Ring();
    });
    const double cpu = ThreadCpuSeconds();
    const auto start = tSteady::now();
    EXPECT_TRUE(WaitOnMainThread([&] { return done.load(); }, 10s, &wake));
    const auto took = tSteady::now() - start;
    const double spent = ThreadCpuSeconds() - cpu;
    worker.join();
    EXPECT_GE(took, 550ms);
    EXPECT_LT(took, 1500ms);
    EXPECT_LT(spent, 0.1) << "CPU seconds of the main thread while it waited 0.6 s";
}

TEST(MainThreadWait, TheLimitHoldsWhenNobodyRings) {
    tMainThreadWake wake;
    const double cpu = ThreadCpuSeconds();
    const auto start = tSteady::now();
    EXPECT_FALSE(WaitOnMainThread([] { return false; }, 500ms, &wake));
    const auto took = tSteady::now() - start;
    EXPECT_GE(took, 490ms);
    EXPECT_LT(took, 1200ms);
    EXPECT_LT(ThreadCpuSeconds() - cpu, 0.1);
    // a condition that already holds does not wait at all
    EXPECT_TRUE(WaitOnMainThread([] { return true; }, 10s, nullptr));
}

TEST(MainThreadWait, TheEventLoopRunsMeanwhile) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    int ticks = 0;
    bool posted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
    // the condition is met by the event loop itself, with no ring at all
    EXPECT_TRUE(WaitOnMainThread([&] { return ticks >= 5; }, 5s, nullptr));
    EXPECT_TRUE(posted);
}

TEST(MainThreadWait, OffTheLoopTheRingWakesTheSleep) {
    bool result = false;
    std::chrono::nanoseconds took{};
    std::thread waiter([&] {
        tMainThreadWake wake;
        std::atomic<bool> done{false};
        std::thread ringer([&] {
            std::this_thread::sleep_for(300ms);
            done = true;
            wake.Ring();
        });
        const auto start = tSteady::now();
        result = WaitOnMainThread([&] { return done.load(); }, 10s, &wake);
        took = tSteady::now() - start;
        ringer.join();
    });
    waiter.join();
    EXPECT_TRUE(result);
    EXPECT_LT(took, 1500ms);
}

TEST(MainThreadWake, ARingBeforeTheWaitIsKept) {
    tMainThreadWake wake;
    wake.Ring();
    const auto start = tSteady::now();
    EXPECT_TRUE(wake.WaitUntil(tSteady::now() + 5s));
    EXPECT_LT(tSteady::now() - start, 1s);
    // taken: the next wait sleeps to its time
    EXPECT_FALSE(wake.WaitUntil(tSteady::now() + 100ms));
}
