/*
 * Counts the running jobs and keeps a list of wrapped work called meanwhile. The wrapper from
 * WaitingForSlicedJobs puts its work on the list once, however often it is called; the last
 * tSlicedJob to end runs RunPutOffWork, which posts the entries to the event loop. The list holds
 * weak references, so it does not keep the work alive.
 */
#include "platform/sliced_jobs.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>
#include <vector>

#include "platform/exception_boundary.h"

namespace {

/// A wrapped piece of work and whether a call of it is waiting.
struct tWaitingWork {
    std::function<void()> Work;
    bool Waiting = false;
};

int gRunningJobs = 0;
std::vector<std::weak_ptr<tWaitingWork>> gPutOff;

void RunPutOffWork() {
    std::vector<std::weak_ptr<tWaitingWork>> putOff;
    // Emptied by a swap, since work run directly below may add entries while the loop goes on.
    putOff.swap(gPutOff);
    for (const std::weak_ptr<tWaitingWork>& w : putOff) {
        auto run = [w] {
            const std::shared_ptr<tWaitingWork> p = w.lock();
            if (!p || !p->Waiting) return;
            if (SlicedJobRunning()) {  // a job started again before its turn came
                gPutOff.push_back(p);
                return;
            }
            // Cleared first, so that a call made during Work can be put off anew.
            p->Waiting = false;
            p->Work();
        };
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, Guarded(run), Qt::QueuedConnection);
        else
            Guarded(run)();
    }
}

}  // namespace

tSlicedJob::tSlicedJob() { ++gRunningJobs; }

tSlicedJob::~tSlicedJob() {
    if (--gRunningJobs == 0 && !gPutOff.empty()) RunPutOffWork();
}

bool SlicedJobRunning() { return gRunningJobs > 0; }

std::function<void()> WaitingForSlicedJobs(std::function<void()> aWork) {
    auto work = std::make_shared<tWaitingWork>();
    work->Work = std::move(aWork);
    return [work] {
        if (!SlicedJobRunning()) {
            work->Work();
            return;
        }
        if (work->Waiting) return;
        work->Waiting = true;
        gPutOff.push_back(work);
    };
}
