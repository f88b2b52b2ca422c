#pragma once
// A clean-up of a disk cache folder running on a thread of its own at a
// lower priority. The maintenance schedule creates one, starts it, polls its
// finished flag and frees it; a stop request (the program's exit) ends the
// walk between two folder entries. Finished and completed are told apart: a
// walk that was stopped or broken off by an error is finished but not
// complete, and only a complete one counts as a clean-up done.
#include <atomic>
#include <functional>
#include <shared_mutex>
#include <thread>

class tUklidCacheVlakno {
public:
    tUklidCacheVlakno() = default;
    /// Asks the thread to stop and waits for it. A derived class does the
    /// same in its own destructor (StopAndWait), before its fields go.
    virtual ~tUklidCacheVlakno();
    tUklidCacheVlakno(const tUklidCacheVlakno&) = delete;
    tUklidCacheVlakno& operator=(const tUklidCacheVlakno&) = delete;

    /// Runs Execute on the thread at a priority lower than normal. Called once.
    /// aPoKonci (may be empty) is called on that thread after the flags are
    /// set. Throws tQuvError when the thread cannot be made; when the lower
    /// priority cannot be set the thread stops before it does any work and
    /// the error is thrown too.
    void Spust(std::function<void()> aPoKonci = {});
    /// The thread should stop at the next folder entry.
    void ZadejUkonceni() {
        fUkoncit.store(true);
        PriUkonceni();
    }
    /// Waits until the thread has ended (nothing when it never started).
    void Pockej();
    /// ZadejUkonceni, then Pockej.
    void StopAndWait() {
        ZadejUkonceni();
        Pockej();
    }

    /// The thread has finished its work, completed or not. Any thread.
    bool Ukonceno() const;
    /// The clean-up ran to its end. Any thread.
    bool VseHotovo() const;

protected:
    /// The clean-up itself; returns normally only when it completed.
    /// Errors it raises end it as not completed and are swallowed.
    virtual void Execute() = 0;
    /// True once a stop was asked for; Execute checks it between entries.
    bool Terminated() const { return fUkoncit.load(); }
    /// Called with the stop request (any thread): passes it on to a
    /// clean-up that keeps its own stop flag.
    virtual void PriUkonceni() {}

private:
    void Beh(std::function<void()> aPoKonci);

    std::thread fVlakno;
    std::atomic<bool> fUkoncit{false};
    mutable std::shared_mutex fZamek;  // guards the two flags
    bool fUkonceno = false;
    bool fVseHotovo = false;
};
