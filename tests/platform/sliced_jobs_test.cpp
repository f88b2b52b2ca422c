// Work that waits for sliced jobs: with no job it runs at once; calls while a
// job runs (nested jobs too) are put off and run once, in the order first put
// off, from the event loop after the last job has ended, never inside it; a
// job that starts again before the work's turn keeps it waiting; work whose
// wrapper is gone is dropped; a failure of put-off work ends at the boundary.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/sliced_jobs.h"
#include "support/event_pump.h"
#include "support/fake_user_interaction.h"

namespace {

void HandleQueuedCalls() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

TEST(SlicedJobs, WithoutAJobTheWorkRunsAtOnce) {
    int runs = 0;
    const auto tick = WaitingForSlicedJobs([&] { ++runs; });
    EXPECT_FALSE(SlicedJobRunning());
    tick();
    tick();
    EXPECT_EQ(runs, 2);
}

TEST(SlicedJobs, CallsDuringJobsRunOnceAfterTheLastInTheirOrder) {
    std::string log;
    const auto autosave = WaitingForSlicedJobs([&] { log += 'a'; });
    const auto info = WaitingForSlicedJobs([&] { log += 'i'; });
    {
        const tSlicedJob outer;
        info();
        {
            const tSlicedJob inner;  // another view's job started in a slice
            autosave();
            info();
            autosave();
        }
        EXPECT_TRUE(SlicedJobRunning());
        HandleQueuedCalls();
        EXPECT_EQ(log, "");  // the outer job still runs
    }
    EXPECT_EQ(log, "");  // queued, not run inside the job's end
    HandleQueuedCalls();
    EXPECT_EQ(log, "ia");
    autosave();
    EXPECT_EQ(log, "iaa");
}

TEST(SlicedJobs, AJobStartedBeforeTheTurnKeepsTheWorkWaiting) {
    int runs = 0;
    const auto tick = WaitingForSlicedJobs([&] { ++runs; });
    {
        const tSlicedJob job;
        tick();
    }
    std::optional<tSlicedJob> again;
    again.emplace();  // the restart of an interrupted run comes first
    HandleQueuedCalls();
    EXPECT_EQ(runs, 0);
    again.reset();
    HandleQueuedCalls();
    EXPECT_EQ(runs, 1);
}

TEST(SlicedJobs, WorkWhoseWrapperIsGoneIsDropped) {
    int runs = 0;
    {
        auto tick = WaitingForSlicedJobs([&] { ++runs; });
        const tSlicedJob job;
        tick();
        tick = nullptr;  // the timer and its owner are destroyed during the job
    }
    HandleQueuedCalls();
    EXPECT_EQ(runs, 0);
}

TEST(SlicedJobs, AFailureOfPutOffWorkEndsAtTheBoundary) {
    FakeUser().Reset();
    int after = 0;
    const auto failing = WaitingForSlicedJobs([] { RaiseError(QStringLiteral("Disk je plný.")); });
    const auto next = WaitingForSlicedJobs([&] { ++after; });
    {
        const tSlicedJob job;
        failing();
        next();
    }
    HandleQueuedCalls();
    EXPECT_EQ(after, 1);  // the work after the failed one still runs
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(FakeUser().fErrors[0], QStringLiteral("Disk je plný."));
}
