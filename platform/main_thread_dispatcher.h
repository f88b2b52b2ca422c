#pragma once
// Hands work from worker threads to the main thread, where everything that
// touches windows and projects runs. Workers never show a window; they post
// their results, or send a call and wait for it.
#include <functional>

/// Runs calls on the main thread. The Qt implementation uses queued and
/// blocking-queued calls; tests install a fake whose queue the test runs.
class tMainThreadDispatcher {
public:
    virtual ~tMainThreadDispatcher() = default;
    /// Queues the call for the main thread and returns at once, also when
    /// called on the main thread. Calls posted by one thread run in the order
    /// posted. A failure raised by the call ends at the exception boundary.
    virtual void Post(std::function<void()> call) = 0;
    /// Runs the call on the main thread and waits until it has finished; on
    /// the main thread it runs at once. A failure raised by the call is raised
    /// again in the caller. The main thread must not be waiting for the
    /// caller meanwhile (joining it, say): that would never end.
    virtual void Send(std::function<void()> call) = 0;
    /// True on the main thread.
    virtual bool IsMainThread() const = 0;
};

/// Installs the dispatcher (not owned) before any worker starts; nullptr puts
/// the headless default back, which has no event loop and runs every call at
/// once on the calling thread, one call at a time.
void SetMainThreadDispatcher(tMainThreadDispatcher* dispatcher);
tMainThreadDispatcher& MainThreadDispatcher();

void PostToMainThread(std::function<void()> call);
void SendToMainThread(std::function<void()> call);
bool IsMainThread();
