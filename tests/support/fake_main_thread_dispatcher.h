#pragma once
// A dispatcher whose queue the test runs: posted calls, and calls sent from
// other threads, wait until the test calls RunPending on the main thread, so
// a test decides exactly when worker results arrive. A send from the main
// thread runs at once, as in the program.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/main_thread_dispatcher.h"

class tFakeMainThreadDispatcher : public tMainThreadDispatcher {
public:
    void Post(std::function<void()> call) override {
        std::lock_guard lock(fMutex);
        fQueue.push_back(std::move(call));
        fChanged.notify_all();
    }

    void Send(std::function<void()> call) override {
        if (IsMainThread()) {
            call();
            return;
        }
        bool done = false;
        std::exception_ptr failure;
        std::unique_lock lock(fMutex);
        fQueue.push_back([&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard doneLock(fMutex);
            done = true;
            fChanged.notify_all();
        });
        fChanged.notify_all();
        fChanged.wait(lock, [&] { return done; });
        lock.unlock();
        if (failure) std::rethrow_exception(failure);
    }

    bool IsMainThread() const override { return std::this_thread::get_id() == fMain; }

    /// Runs the waiting calls in order, also those they queue themselves,
    /// until none is left; returns how many ran. A posted call's failure
    /// reaches the test.
    int RunPending() {
        int count = 0;
        for (;;) {
            std::function<void()> call;
            {
                std::lock_guard lock(fMutex);
                if (fQueue.empty()) return count;
                call = std::move(fQueue.front());
                fQueue.pop_front();
            }
            call();
            ++count;
        }
    }

    /// Waits until at least count calls are queued (a worker has posted or
    /// sent them); false when that does not happen within the time-out.
    bool WaitForPending(size_t count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        std::unique_lock lock(fMutex);
        return fChanged.wait_for(lock, timeout, [&] { return fQueue.size() >= count; });
    }

    /// Forgets the waiting calls (between tests).
    void Reset() {
        std::lock_guard lock(fMutex);
        fQueue.clear();
    }

private:
    std::mutex fMutex;
    std::condition_variable fChanged;
    std::deque<std::function<void()>> fQueue;
    std::thread::id fMain = std::this_thread::get_id();
};

/// The fake installed by the test main for the whole run.
tFakeMainThreadDispatcher& FakeDispatcher();
