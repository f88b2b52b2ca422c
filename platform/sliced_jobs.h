#pragma once
// Main-thread jobs that run in slices (a view's redraw yields to the event
// loop between its slices) and the work that must wait for them. Between two
// slices the event loop handles whatever is due, timer ticks included; a tick
// that saves, changes or reads a project in the middle of a drawing loop over
// its elements would see it half drawn, and a message box it shows would sit
// inside the job. Such work is wrapped with WaitingForSlicedJobs: while a job
// runs, calls are put off and run once after the last job has ended.
#include <functional>

/// One job running while the object lives (jobs may nest: a job's slice can
/// start another view's job). When the last one ends, the work put off
/// meanwhile is queued for the event loop, in the order it was first put off.
class tSlicedJob {
public:
    tSlicedJob();
    ~tSlicedJob();
    tSlicedJob(const tSlicedJob&) = delete;
    tSlicedJob& operator=(const tSlicedJob&) = delete;
};

/// True while any job runs. Main thread only.
bool SlicedJobRunning();

/// The work wrapped: called while no job runs, it runs at once; called while
/// a job runs, it runs once after the jobs have ended (further calls before
/// then are one with it). Once the wrapper is destroyed (its timer or its
/// owner gone) work still put off is dropped. A failure raised by work that
/// was put off ends at the exception boundary. Main thread only.
std::function<void()> WaitingForSlicedJobs(std::function<void()> aWork);
