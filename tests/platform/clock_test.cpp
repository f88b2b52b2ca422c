// The clock and timers. The fake clock: Advance ticks every due timer in the
// order of the due times (ties in start order) with Now and MonotonicMs at
// each tick's due time, repeating timers tick once per interval, a restart
// counts from now, single shots tick once, timers started or destroyed by a
// tick are honoured, and a tick's failure ends at the boundary. The Qt clock
// ticks its timers from the event loop.
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <vector>

#include "platform/errors.h"
#include "platform/qt/qt_clock.h"
#include "support/event_pump.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"

TEST(FakeClock, RepeatingAndSingleShotTimersTickInDueOrder) {
    tFakeClock clock;
    std::vector<std::pair<char, int64_t>> ticks;
    auto autosave = clock.CreateTimer([&] { ticks.push_back({'a', clock.MonotonicMs()}); });
    auto info = clock.CreateTimer([&] { ticks.push_back({'i', clock.MonotonicMs()}); });
    auto tie = clock.CreateTimer([&] { ticks.push_back({'t', clock.MonotonicMs()}); });
    autosave->Start(60000);
    info->StartSingleShot(10);
    tie->Start(60000);  // due together with autosave, started later
    clock.Advance(150000);
    const std::vector<std::pair<char, int64_t>> expected{{'i', 10},     {'a', 60000},  {'t', 60000},
                                                         {'a', 120000}, {'t', 120000}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(clock.MonotonicMs(), 150000);
    EXPECT_FALSE(info->IsActive());
    EXPECT_TRUE(autosave->IsActive());
    EXPECT_EQ(clock.ActiveTimers(), 2);
}

TEST(FakeClock, NowFollowsTheTicksAndSetNowTicksNothing) {
    tFakeClock clock;
    const QDateTime start = clock.Now();
    QDateTime seen;
    auto t = clock.CreateTimer([&] { seen = clock.Now(); });
    t->StartSingleShot(90 * 60 * 1000);
    clock.Advance(2 * 3600 * 1000);
    EXPECT_EQ(seen, start.addSecs(90 * 60));
    EXPECT_EQ(clock.Now(), start.addSecs(2 * 3600));

    t->Start(1000);
    clock.SetNow(QDateTime(QDate(2027, 3, 1), QTime(0, 0)));
    EXPECT_EQ(clock.Now().date(), QDate(2027, 3, 1));
    seen = {};
    clock.Advance(999);
    EXPECT_FALSE(seen.isValid());
    clock.Advance(1);
    EXPECT_EQ(seen, QDateTime(QDate(2027, 3, 1), QTime(0, 0, 1)));
}

TEST(FakeClock, RestartCountsFromNowAndStopEndsTicks) {
    tFakeClock clock;
    int count = 0;
    auto t = clock.CreateTimer([&] { ++count; });
    t->Start(100);
    clock.Advance(90);
    t->Start(100);  // restarted: next tick 100 ms from here
    clock.Advance(90);
    EXPECT_EQ(count, 0);
    clock.Advance(10);
    EXPECT_EQ(count, 1);
    t->Stop();
    clock.Advance(1000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(t->Interval(), 100);
}

TEST(FakeClock, TicksMayStartAndDestroyTimers) {
    tFakeClock clock;
    std::vector<int> ticks;
    std::unique_ptr<tTimer> second;
    std::unique_ptr<tTimer> first = clock.CreateTimer([&] {
        ticks.push_back(1);
        second->StartSingleShot(5);  // falls due inside the same Advance
        first.reset();               // a timer may end itself
    });
    second = clock.CreateTimer([&] { ticks.push_back(2); });
    first->StartSingleShot(10);
    clock.Advance(100);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2}));
    EXPECT_EQ(first, nullptr);
}

TEST(FakeClock, ATicksFailureEndsAtTheBoundaryAndTheTimerGoesOn) {
    FakeUser().Reset();
    tFakeClock clock;
    int count = 0;
    auto t = clock.CreateTimer([&] {
        ++count;
        RaiseError(QStringLiteral("Automatické uložení selhalo."));
    });
    t->Start(60000);
    clock.Advance(120000);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(FakeUser().fErrors.size(), 2);
    EXPECT_EQ(FakeUser().fErrors[0], QStringLiteral("Automatické uložení selhalo."));
    FakeUser().Reset();
}

TEST(FakeClock, TimersOutliveTheirClockSafely) {
    std::unique_ptr<tTimer> t;
    {
        tFakeClock clock;
        t = clock.CreateTimer([] {});
        t->Start(10);
    }
    t->Stop();
    t.reset();  // must not touch the destroyed clock
}

TEST(FakeClock, IsInstalledForTheTestRun) {
    EXPECT_EQ(&Clock(), static_cast<tClock*>(&FakeClock()));
    const QDate today = Today();
    FakeClock().Advance(24 * 3600 * 1000);
    EXPECT_EQ(Today(), today.addDays(1));
    FakeClock().Reset();
}

TEST(QtClock, TimersTickFromTheEventLoop) {
    tQtClock clock;
    const int64_t before = clock.MonotonicMs();
    int repeats = 0, once = 0;
    auto repeating = clock.CreateTimer([&] { ++repeats; });
    auto single = clock.CreateTimer([&] { ++once; });
    repeating->Start(1);
    single->StartSingleShot(1);
    EXPECT_TRUE(single->IsActive());
    ASSERT_TRUE(ProcessEventsUntil([&] { return repeats >= 3 && once == 1; }));
    EXPECT_FALSE(single->IsActive());
    EXPECT_TRUE(repeating->IsActive());
    repeating->Stop();
    EXPECT_EQ(once, 1);
    EXPECT_GE(clock.MonotonicMs(), before);
    EXPECT_LE(qAbs(clock.Now().secsTo(QDateTime::currentDateTime())), 5);
}
