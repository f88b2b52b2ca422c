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

/// Thrown on a thread that works without the main thread (tBezHlavnihoVlakna)
/// where its work would send or post a call there: a question, a message, a
/// log line. Not a std::exception, so that no handler of failures takes it
/// for one; the work is then done again on the main thread.
struct tPotrebaHlavnihoVlakna {};

/// While it lives, this thread's calls for the main thread (and so every
/// user interaction of platform/user_interaction.h) are refused: they throw
/// tPotrebaHlavnihoVlakna and the refusal is remembered, also when someone
/// caught the exception. A worker that does on its own what the main thread
/// would do later (a project read ahead) learns so that its result differs
/// from the main thread's and leaves it.
class tBezHlavnihoVlakna {
public:
    tBezHlavnihoVlakna();
    ~tBezHlavnihoVlakna();
    tBezHlavnihoVlakna(const tBezHlavnihoVlakna&) = delete;
    tBezHlavnihoVlakna& operator=(const tBezHlavnihoVlakna&) = delete;
    /// Whether a call was refused while this scope lived.
    bool Odmitnuto() const { return fOdmitnuto; }
    /// Whether the calling thread is inside such a scope.
    static bool NaTomtoVlakne();
    /// Refuses on the calling thread when it is inside a scope (throws
    /// tPotrebaHlavnihoVlakna); nothing otherwise. For what reaches the
    /// user other than through the dispatcher (the message log).
    static void OdmitniVRozsahu();

private:
    bool fOdmitnuto = false;
    tBezHlavnihoVlakna* fPredchozi;
};

void PostToMainThread(std::function<void()> call);
void SendToMainThread(std::function<void()> call);
bool IsMainThread();
