#pragma once
// A wait of the main thread for work of other threads that never freezes
// the program and never spins: the main thread sleeps until a worker rings
// (or the limit passes) and meanwhile the event loop handles everything but
// user input, so the windows repaint and the calls workers post to the main
// thread run. Without an event loop (tools, benchmarks) it sleeps on the
// ring alone.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

/// Rung by workers when something the main thread may wait for has changed.
/// A ring is kept until a wait takes it, so a ring just before the wait
/// begins is not lost.
class tMainThreadWake {
public:
    /// Any thread.
    void Ring();
    /// Sleeps until rung or until the time; takes the ring. False at the time.
    bool WaitUntil(std::chrono::steady_clock::time_point aUntil);

private:
    std::mutex fMutex;
    std::condition_variable fRung;
    bool fRinging = false;
};

/// Waits until aDone answers true (asked on the calling thread before the
/// first sleep and after every wake), at most aLimit; true when aDone
/// answered true. On the thread of the application's event loop the loop
/// runs meanwhile without user input (a wait inside a drawing or a command
/// lets no click change the project under it); aWake may be nullptr there,
/// since a posted call wakes the loop too. Elsewhere aWake is needed to wake
/// the sleep before the limit.
bool WaitOnMainThread(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit,
                      tMainThreadWake* aWake);

/// How a wait in steps ended.
enum class tKonecCekani { Hotovo, Limit, Zastaveno };
/// WaitOnMainThread in steps of 50 ms, asking aPokracovat before each
/// whether to go on (a progress window that lets the user's click on its
/// stop button through): Zastaveno as soon as it answers false. Without
/// aPokracovat (empty) the plain wait: Hotovo or Limit.
tKonecCekani WaitOnMainThreadInSteps(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit,
                                     tMainThreadWake* aWake, const std::function<bool()>& aPokracovat);
